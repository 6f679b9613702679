/*
 * Sends the opening and closing of form pages through one replaceable object, which by default
 * forwards to the navigator. While there is no navigator, open and close do nothing and pageOnTop
 * gives null.
 */
#include "formPages.h"

#include "app/routes/navigator.h"

#include <QQuickItem>

namespace {
class NavigatorFormPages final : public FormPages
{
public:
    void open(const QVariantMap &arguments) override
    {
        if (Navigator *navigator = Navigator::instance())
            navigator->push(QStringLiteral("/common-area"), arguments);
    }
    void close() override
    {
        if (Navigator *navigator = Navigator::instance())
            navigator->back();
    }
    QObject *pageOnTop() const override
    {
        const Navigator *navigator = Navigator::instance();
        return navigator ? navigator->currentPage() : nullptr;
    }
};

std::shared_ptr<FormPages> &installed()
{
    // Built on first use, so current never meets an empty pointer.
    static std::shared_ptr<FormPages> pages = std::make_shared<NavigatorFormPages>();
    return pages;
}
} // namespace

FormPages::~FormPages() = default;

FormPages &FormPages::current()
{
    // A caller should not keep this reference: install may destroy the object behind it.
    return *installed();
}

void FormPages::install(std::shared_ptr<FormPages> pages)
{
    installed() = pages ? std::move(pages) : std::make_shared<NavigatorFormPages>();
}
