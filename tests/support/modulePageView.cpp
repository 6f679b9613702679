/*
 * Ties a real page window to the test's own registry. showWindow has to come first, as it sets up
 * the form pages, the common controller and the window that push then loads pages into.
 */
#include "modulePageView.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/listPage/formPages.h"

#include <gtest/gtest.h>

ModulePageView::ModulePageView(MainBinding &registry)
    : navigator(&registry)
    , m_registry(registry)
{}

void ModulePageView::showWindow(int width, int height)
{
    FormPages::install(nullptr); // the real navigator this time
    m_registry.lazyPut<CommonAreaController>();
    ASSERT_TRUE(view.open(width, height)) << view.error().toStdString();
}

bool ModulePageView::push(const char *file, QObject *controller)
{
    // The file is relative to the modules folder, and the controller travels as a plain QObject
    // pointer.
    return view.pushPage(
        QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/app/modules/") + QString::fromUtf8(file)),
        {{QStringLiteral("controller"), QVariant::fromValue(controller)}});
}

void ModulePageView::expectNoWarnings() const
{
    // Compared with an empty list, so that a failure prints the warnings themselves.
    EXPECT_EQ(view.warnings(), std::vector<std::string>{}) << "QML warnings while the view was up";
}
