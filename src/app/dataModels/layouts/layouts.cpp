// fromJson / toJson of every shared layout, instantiated once for the whole library.

#include "app/dataModels/core/recordCodec.h"
#include "app/dataModels/layouts/productLayouts.h"
#include "app/dataModels/layouts/productTypeLayouts.h"
#include "app/dataModels/layouts/stockLayouts.h"

namespace kovanta::records::layouts {

using ProductTypeFlagFirst = ProductTypeWithFlag<FlagAt::first>;
using CatalogueProduct = Product<ProductTypeWithoutFlag, PcolorsAt::fourth>;
using SaleProduct = Product<ProductTypeFlagFirst, PcolorsAt::fourth>;

} // namespace kovanta::records::layouts

namespace kovanta::records {

// The member functions are defined only in recordCodec.h, so a layout whose fromJson or toJson is
// called needs an instantiation in some .cpp. A new FlagAt or PcolorsAt combination is a new type
// and needs its own line.
template struct Record<layouts::ProductTypeWithoutFlag>;
template struct Record<layouts::ProductTypeWithFlag<layouts::FlagAt::afterProfileImage>>;
template struct Record<layouts::ProductTypeWithFlag<layouts::FlagAt::first>>;
template struct Record<layouts::ProductTypeWithFlag<layouts::FlagAt::last>>;

// Both of these have "pcolors" fourth; they differ in the product type, which lacks
// "useInPreOwned" in the first and starts with it in the second.
template struct Record<layouts::CatalogueProduct>;
template struct Record<layouts::SaleProduct>;
template struct Record<layouts::Product<layouts::ProductTypeWithoutFlag, layouts::PcolorsAt::last>>;

// Each product argument makes a separate stock type.
template struct Record<layouts::StockOrderA<layouts::CatalogueProduct>>;
template struct Record<layouts::StockOrderA<
    layouts::Product<layouts::ProductTypeWithoutFlag, layouts::PcolorsAt::last>>>;
template struct Record<layouts::StockOrderB<layouts::SaleProduct>>;
template struct Record<layouts::StockOrderC<layouts::CatalogueProduct>>;

} // namespace kovanta::records
