#pragma once

#include "app/dataModels/core/record.h"

#include <cstdint>

namespace kovanta::records::pdfBuffer {

// An invoice file as the server renders it.
struct PdfServerBuffer : Record<PdfServerBuffer>
{
    std::string type;
    std::vector<std::uint8_t> data; // the file's bytes in order; each must be 0 to 255

    static constexpr auto fields()
    {
        return std::tuple{field("type", &PdfServerBuffer::type),
                          field("data", &PdfServerBuffer::data)};
    }
};

struct PdfBuffer : Record<PdfBuffer>
{
    PdfServerBuffer pdfServerBuffer;

    static constexpr auto fields()
    {
        return std::tuple{field("pdfServerBuffer", &PdfBuffer::pdfServerBuffer)};
    }
};

RecordResult<PdfBuffer> pdfBufferFromJson(std::string_view text);

} // namespace kovanta::records::pdfBuffer

namespace kovanta::records {
using pdfBuffer::PdfBuffer;
using pdfBuffer::pdfBufferFromJson;
} // namespace kovanta::records
