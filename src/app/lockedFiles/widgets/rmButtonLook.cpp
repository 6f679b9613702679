/*
 * Turns the state string into one row of a constant table, from which the label, icon, colour and
 * busy flag are read. The getters look the row up on each call, so nothing derived is stored that
 * could go stale. The setters share one signal, which makes QML read all the bound properties
 * again together.
 */
#include "rmButtonLook.h"

#include <array>

struct RmButtonLook::Look
{
    const char16_t *state;
    enum class Label { CallerText, Failed, None } label;
    enum class Icon { Caller, Cancel, CheckCircle, None } icon;
    QRgb colour;
    bool busy;
};

namespace {
using Look = RmButtonLook::Look;
constexpr QRgb blue = 0xFF2196F3;     // Material blue
constexpr QRgb red300 = 0xFFE57373;   // Material red, shade 300
constexpr QRgb green400 = 0xFF66BB6A; // Material green, shade 400

// The idle row must stay first, because look() falls back to the front row.
constexpr std::array<Look, 4> looks = {{
    {u"idle", Look::Label::CallerText, Look::Icon::Caller, blue, false},
    {u"loading", Look::Label::None, Look::Icon::None, blue, true},
    {u"fail", Look::Label::Failed, Look::Icon::Cancel, red300, false},
    {u"success", Look::Label::None, Look::Icon::CheckCircle, green400, false},
}};

const QString iconFolder = QStringLiteral("qrc:/qt/qml/Kovanta/assets/widgetIcons/");
} // namespace

RmButtonLook::RmButtonLook(QObject *parent)
    : QObject(parent)
    , m_idleIcon(iconFolder + QStringLiteral("send.svg"))
{}

void RmButtonLook::setButtonState(const QString &state)
{
    // Writing an equal value emits nothing, so bindings are not evaluated again for it.
    if (state == m_buttonState)
        return;
    m_buttonState = state;
    emit lookChanged();
}

void RmButtonLook::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit lookChanged();
}

void RmButtonLook::setIdleIcon(const QUrl &icon)
{
    if (icon == m_idleIcon)
        return;
    m_idleIcon = icon;
    emit lookChanged();
}

// A state such as "done" matches no row and gets the idle one: blue, with the caller's text and
// icon.
const RmButtonLook::Look &RmButtonLook::look() const
{
    for (const Look &candidate : looks) {
        if (m_buttonState == QStringView(candidate.state))
            return candidate;
    }
    return looks.front();
}

QString RmButtonLook::label() const
{
    switch (look().label) {
    case Look::Label::CallerText:
        return m_text;
    case Look::Label::Failed:
        return QStringLiteral("Failed");
    case Look::Label::None:
        break;
    }
    return {};
}

QUrl RmButtonLook::iconSource() const
{
    switch (look().icon) {
    case Look::Icon::Caller:
        return m_idleIcon;
    case Look::Icon::Cancel:
        return QUrl(iconFolder + QStringLiteral("cancel.svg"));
    case Look::Icon::CheckCircle:
        return QUrl(iconFolder + QStringLiteral("checkCircle.svg"));
    case Look::Icon::None:
        break;
    }
    return {};
}

QColor RmButtonLook::colour() const
{
    return QColor::fromRgba(look().colour);
}

bool RmButtonLook::busy() const
{
    return look().busy;
}

// Compares the name and not the row, since an unknown state shares the idle row: "done" looks idle
// but gives false here.
bool RmButtonLook::pressable() const
{
    return m_buttonState == QLatin1String("idle");
}
