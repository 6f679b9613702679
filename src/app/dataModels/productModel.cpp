/*
 * Reads JSON text as a list of ProductModel, passing on the result of readRecordList unchanged.
 */
#include "app/dataModels/productModel.h"

#include "app/dataModels/core/recordCodec.h"

namespace kovanta::records::productModel {

RecordResult<std::vector<ProductModel>> productModelFromJson(std::string_view text)
{
    return readRecordList<ProductModel>(text);
}

} // namespace kovanta::records::productModel
