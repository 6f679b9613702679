/*
 * Turns one catalogue record, as JSON, into the map of display texts its row shows. `texts` picks
 * the name key by row kind, fills the entries that all kinds share, then adds those of the kind at
 * hand. The small readers above it look a key up and answer with empty text when it is absent or
 * of an unfit type, so a partial record still gives a row. Nothing is kept between calls.
 */
#include "catalogueRows.h"

#include "app/lockedFiles/uploads/mediaPath.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"

#include <nlohmann/json.hpp>

namespace catalogueRows {

namespace {
using Json = nlohmann::ordered_json;

// Strings pass as they are, whole numbers as their plain digits (18 gives "18") and other numbers
// through decimalText. Null, booleans, arrays and objects give empty text.
QString textOf(const Json &record, const char *key)
{
    const auto found = record.find(key);
    if (found == record.end())
        return {};
    if (found->is_string())
        return QString::fromStdString(found->get<std::string>());
    // Tested before is_number, which is true for integers too: the other order would send whole
    // numbers through decimalText.
    if (found->is_number_integer())
        return QString::fromStdString(found->dump());
    if (found->is_number())
        return decimalText(found->get<double>());
    return {};
}

// A price as the row shows it: the real number's text in rupees ("1500" reads as 1500.0).
QString priceOf(const Json &record, const char *key)
{
    const auto found = record.find(key);
    // A price held as a string gives no text here, unlike in textOf.
    if (found == record.end() || !found->is_number())
        return {};
    return indianPriceFormat(decimalText(found->get<double>())).value_or(QString());
}

QString photoOf(const Json &record)
{
    const QString file = textOf(record, "profileImage");
    return file.isEmpty() ? QString() : prepareMediaPath(QStringLiteral("profilePicture"), file);
}
} // namespace

QString colourCount(int count)
{
    return QString::number(count) +
           (count >= 2 ? QStringLiteral(" Colors") : QStringLiteral(" Color"));
}

QVariantMap texts(Kind kind, const nlohmann::ordered_json &record)
{
    QVariantMap row;
    // Anything but an object gives an empty map, without even the shared keys.
    if (!record.is_object())
        return row;
    const char *nameKey = kind == Kind::model         ? "modelName"
                          : kind == Kind::productType ? "typeName"
                          : kind == Kind::method      ? "methodName"
                                                      : "valueName";
    const QString name = textOf(record, nameKey);
    row.insert(QStringLiteral("title"), name);
    row.insert(QStringLiteral("avatarName"), name);
    row.insert(QStringLiteral("photo"), kind == Kind::method ? QString() : photoOf(record));
    row.insert(QStringLiteral("editOnTap"), kind == Kind::model);
    switch (kind) {
    case Kind::model: {
        row.insert(QStringLiteral("subtitle"), textOf(record, "modelNumber"));
        const auto brand = record.find("brand");
        // The name is read only from a brand embedded as an object. A bare id leaves it empty, and
        // the detail of a model with two colours then reads " | 2 Colors".
        const QString brandName =
            brand != record.end() && brand->is_object() ? textOf(*brand, "valueName") : QString();
        const auto colours = record.find("pcolors");
        const int count = colours != record.end() && colours->is_array() ? int(colours->size()) : 0;
        row.insert(QStringLiteral("detail"),
                   brandName + QStringLiteral(" | ") + colourCount(count));
        row.insert(QStringLiteral("dealerPrice"), priceOf(record, "dealerPrice"));
        row.insert(QStringLiteral("sellingPrice"), priceOf(record, "sellingPrice"));
        break;
    }
    case Kind::productType:
        row.insert(QStringLiteral("hsnBadge"), textOf(record, "hsn"));
        row.insert(QStringLiteral("gstBadge"), textOf(record, "gstPercent") + QStringLiteral("%"));
        break;
    case Kind::namedValue:
    case Kind::method:
        row.insert(QStringLiteral("subtitle"), textOf(record, "remarks"));
        break;
    }
    return row;
}

} // namespace catalogueRows
