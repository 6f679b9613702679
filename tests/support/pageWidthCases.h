#pragma once

// Layout tables over a few pages at a phone's, a tablet's and a desktop's width:
//
//     using Case = support::PageCase<SalePage>;
//     class FloatingOverSalePages : public SaleTest,
//                                   public
//                                   ::testing::WithParamInterface<support::PageAtWidth<Case>>
//     INSTANTIATE_TEST_SUITE_P(Pages, FloatingOverSalePages,
//                              ::testing::Combine(::testing::Values(Case{"Bills",
//                              SalePage::bills}),
//                                                 support::layoutWidths()),
//                              support::pageAtWidthName);

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>

namespace support {

// One page of a table: its name (the test's own) and which page.
template <class Page> struct PageCase
{
    const char *name;
    Page page;
};

template <class Page> void PrintTo(const PageCase<Page> &page, std::ostream *out)
{
    *out << page.name;
}

// A case at a window width.
template <class Case> using PageAtWidth = std::tuple<Case, int>;

inline auto layoutWidths()
{
    return ::testing::Values(700, 1024, 1280);
}

// "<page>_<width>".
inline constexpr auto pageAtWidthName = [](const auto &info) {
    return std::string(std::get<0>(info.param).name) + "_" +
           std::to_string(std::get<1>(info.param));
};

} // namespace support
