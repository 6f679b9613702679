/*
 * Reads a single PdfBuffer from JSON text, not a list, and instantiates Record for both it and its
 * nested PdfServerBuffer.
 */
#include "app/dataModels/pdfBuffer.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::pdfBuffer::PdfServerBuffer>;
template struct kovanta::records::Record<kovanta::records::pdfBuffer::PdfBuffer>;

namespace kovanta::records::pdfBuffer {

RecordResult<PdfBuffer> pdfBufferFromJson(std::string_view text)
{
    return readRecordText<PdfBuffer>(text);
}

} // namespace kovanta::records::pdfBuffer
