#pragma once

#include <QVariantMap>
#include <nlohmann/json_fwd.hpp>

// The catalogue's row kinds and the texts one row shows, so that the one row view only lays
// them out.
namespace catalogueRows {

enum class Kind {
    model,       // picture, name, number, "brand | n Colors", the two prices; a tap edits
    namedValue,  // brands, colours, finance companies: picture, name, remarks, pencil
    productType, // picture, name, the HSN and GST badges, pencil
    method,      // payment methods: always the name's avatar, name, remarks, pencil
};

// {"photo": the picture's media address ("" shows the avatar), "avatarName", "title",
//  "subtitle", "detail" (models: "Samsung | 3 Colors"), "dealerPrice", "sellingPrice"
//  (rupee texts, models only), "hsnBadge", "gstBadge" (product types only), "editOnTap"
//  (the row itself opens the edit form; otherwise its pencil does)}. Missing keys of the
// record read as empty.
QVariantMap texts(Kind kind, const nlohmann::ordered_json &record);

// " Color" for none or one, " Colors" for two or more, after the count.
QString colourCount(int count);

} // namespace catalogueRows
