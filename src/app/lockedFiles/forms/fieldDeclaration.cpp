/*
 * Gives each field kind the fixed text by which QML picks a delegate. The names are a contract
 * with QML: renaming one here without its counterpart there leaves the kind unmatched. The switch
 * has no default branch, which lets compilers warn about a kind added without a name.
 */
#include "fieldDeclaration.h"

QString fieldKindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::text:
        return QStringLiteral("text");
    case FieldKind::number:
        return QStringLiteral("number");
    case FieldKind::password:
        return QStringLiteral("password");
    case FieldKind::multiLine:
        return QStringLiteral("multiLine");
    case FieldKind::dropDown:
        return QStringLiteral("dropDown");
    case FieldKind::searchPick:
        return QStringLiteral("searchPick");
    case FieldKind::chips:
        return QStringLiteral("chips");
    case FieldKind::typeAhead:
        return QStringLiteral("typeAhead");
    case FieldKind::date:
        return QStringLiteral("date");
    case FieldKind::dateRange:
        return QStringLiteral("dateRange");
    case FieldKind::toggle:
        // The one name that differs from its enumerator.
        return QStringLiteral("switch");
    case FieldKind::tickBox:
        return QStringLiteral("tickBox");
    case FieldKind::imageUpload:
        return QStringLiteral("imageUpload");
    case FieldKind::imageList:
        return QStringLiteral("imageList");
    case FieldKind::phone:
        return QStringLiteral("phone");
    case FieldKind::pin:
        return QStringLiteral("pin");
    }
    // Reached only by a value outside the enumeration, which then draws as a plain text field.
    return QStringLiteral("text");
}
