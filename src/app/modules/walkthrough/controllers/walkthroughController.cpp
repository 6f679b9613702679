/*
 * Steps through a fixed table of slides: the table's size bounds the page number, and the
 * last-page test and the dots are worked out from that number, so one change signal refreshes them
 * all.
 */
#include "walkthroughController.h"

#include "app/lockedFiles/utils/assetUrl.h"
#include "app/routes/navigator.h"

#include <QVariantMap>
#include <array>

namespace {
struct Slide
{
    const char *image;
    const char *title;
};
// The order here is the order shown. A new slide needs the array size raised too; the bounds, dots
// and last page follow from it.
constexpr std::array<Slide, 3> slideTable{{
    {"assets/images/sduser.svg", "Very User \nfriendly"},
    {"assets/images/sdreport.svg", "Monthly report \n on hand"},
    {"assets/images/sdclip.svg", "Management made easy"},
}};
} // namespace

WalkthroughController::WalkthroughController(QObject *parent)
    : QObject(parent)
    , m_button(new EntryButton(this))
{}

void WalkthroughController::onReady()
{
    m_button->reset();
}

void WalkthroughController::setCurrentPage(int page)
{
    // A refused number leaves the page as it is and sends no signal, so next on page 2 asks for 3
    // and does nothing.
    if (page == m_currentPage || page < 0 || page >= int(slideTable.size()))
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

bool WalkthroughController::isLastPage() const
{
    return m_currentPage == int(slideTable.size()) - 1;
}

QVariantList WalkthroughController::slides()
{
    QVariantList list;
    for (const Slide &slide : slideTable)
        list.append(QVariantMap{{QStringLiteral("image"), assetUrl(QLatin1String(slide.image))},
                                {QStringLiteral("title"), QString::fromUtf8(slide.title)}});
    return list;
}

// Page 1 of the three slides gives false, true, false.
QVariantList WalkthroughController::buildDotIndicator() const
{
    QVariantList dots;
    for (int index = 0; index < int(slideTable.size()); ++index)
        dots.append(index == m_currentPage);
    return dots;
}

void WalkthroughController::next()
{
    setCurrentPage(m_currentPage + 1);
}

void WalkthroughController::getStarted()
{
    if (Navigator *navigator = Navigator::instance())
        navigator->replace(QStringLiteral("/login"));
}
