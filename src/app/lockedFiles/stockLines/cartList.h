#pragma once

#include "cartLines.h"
#include "cartListModel.h"
#include "stockLineDisplay.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The row of a line of each kind: SaleStockDisplay, PurchaseStockDisplay (colour names from
// the app-wide colours) and OtherSaleDisplay.
StockLineDisplay cartRowDisplay(const SaleCart &line);
StockLineDisplay cartRowDisplay(const PurchaseCart &line);
StockLineDisplay cartRowDisplay(const OtherSaleCart &line);

// Banners of a refused line.
void refuseMissingProduct(); // "No Product Selected"
void refuseDuplicateSku();   // "Same SKU Already In Cart"

// A host's cart of one line kind. The host keeps it for the whole run (it outlives the cart
// page) and hands it to the page as "baseCart":
//
//     CartList<SaleCart> m_baseCart;                          // rows: cartRowDisplay
//     m_baseCart.addLine(selected ? std::optional(makeSaleCart(*selected, price, discount,
//                                                              hideSku))
//                                 : std::nullopt);
template <class T> class CartList final : public CartListModel
{
public:
    using Display = std::function<StockLineDisplay(const T &)>;

    explicit CartList(QObject *parent = nullptr)
        : CartList([](const T &line) { return cartRowDisplay(line); }, parent)
    {}
    // A host that draws its rows otherwise gives its own display.
    explicit CartList(Display display, QObject *parent = nullptr)
        : CartListModel(parent)
        , m_display(std::move(display))
    {}

    const std::vector<T> &lines() const { return m_lines; }

    bool containsSku(const std::string &sku) const
    {
        for (const T &line : m_lines) {
            if (lineSku(line) == sku)
                return true;
        }
        return false;
    }

    // Appends the line; one whose SKU is already a line of the cart is refused with the
    // error banner "Same SKU Already In Cart". True when appended.
    bool addLine(T line)
    {
        if (containsSku(lineSku(line))) {
            refuseDuplicateSku();
            return false;
        }
        beginAppendLine();
        m_lines.push_back(std::move(line));
        endAppendLine();
        return true;
    }
    // The same for a line made from the item form's selected product: none is refused with
    // "No Product Selected".
    bool addLine(std::optional<T> line)
    {
        if (!line) {
            refuseMissingProduct();
            return false;
        }
        return addLine(std::move(*line));
    }

    StockLineDisplay lineDisplay(int row) const override
    {
        if (row < 0 || row >= int(m_lines.size()))
            return {};
        return m_display(m_lines[std::size_t(row)]);
    }

protected:
    int lineCount() const override { return int(m_lines.size()); }
    void eraseLine(int row) override { m_lines.erase(m_lines.begin() + row); }
    void clearLines() override { m_lines.clear(); }

private:
    Display m_display;
    std::vector<T> m_lines;
};
