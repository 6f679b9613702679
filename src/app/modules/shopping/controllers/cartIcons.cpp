/*
 * Turns an icon choice into a data address holding the whole SVG drawing, so no image file has to
 * be found or shipped. The drawings are constant text, encoded anew on each call.
 */
#include "cartIcons.h"

#include <QByteArray>

namespace {
// 24 x 24 outlines, filled black; buttons recolour them.
const char *svgOf(CartIcon icon)
{
    switch (icon) {
    case CartIcon::save: // a floppy disk
        // The even-odd rule leaves the inner rectangle and circle as holes, whichever way their
        // outlines run.
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24"><path d="M4 3 H17 L21 7 V20 C21 20.6 20.6 21 20 21 H4 C3.4 21 3 20.6 3 20 V4 C3 3.4 3.4 3 4 3 Z M6 5 V9 H15 V5 Z M12 12 A3 3 0 1 0 12.01 12 Z" fill="#000" fill-rule="evenodd"/></svg>)";
    case CartIcon::cart: // a shopping cart
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24"><path d="M2 3 H5 L7.5 14 H18 L21 6 H7 L6.5 4 Z" fill="#000"/><circle cx="9" cy="19" r="2" fill="#000"/><circle cx="17" cy="19" r="2" fill="#000"/></svg>)";
    case CartIcon::basket: // a basket
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24"><path d="M9 3 L5.5 9 H2 V11 H3 L5 20 H19 L21 11 H22 V9 H18.5 L15 3 L13.3 4 L16.2 9 H7.8 L10.7 4 Z" fill="#000"/></svg>)";
    case CartIcon::exchange: // two opposite arrows
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24"><path d="M16 3 L21 8 L16 13 V9.5 H4 V6.5 H16 Z M8 11 V14.5 H20 V17.5 H8 V21 L3 16 Z" fill="#000"/></svg>)";
    }
    // Reached only by a value outside the enum; the address then carries no drawing.
    return "";
}
} // namespace

QUrl cartIconUrl(CartIcon icon)
{
    // Encoding is needed because the "#" of the fill colour would otherwise start the address's
    // fragment and cut the drawing short.
    return QUrl(QStringLiteral("data:image/svg+xml;base64,") +
                QString::fromLatin1(QByteArray(svgOf(icon)).toBase64()));
}
