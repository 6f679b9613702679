// The settings panel's staff card and version, and the side menu's support buttons.
#include "dashboardController.h"

#include "app/dataModels/singleStaffInfo.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/uploads/mediaPath.h"
#include "app/lockedFiles/utils/launcher.h"
#include "supportContact.h"

namespace {
QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// Null when there is no global controller or it holds no staff; the staff getters below then give
// an empty text. The pointer is borrowed, so each getter reads it at once and keeps nothing.
const kovanta::records::SingleStaffInfo *signedInStaff()
{
    const GlobalController *app = appGlobal();
    return app && app->currentStaff() ? &*app->currentStaff() : nullptr;
}
} // namespace

QString DashboardController::staffName() const
{
    const auto *staff = signedInStaff();
    return staff ? text(staff->staffName) : QString();
}

QString DashboardController::staffContact() const
{
    const auto *staff = signedInStaff();
    return staff ? text(staff->staffContact) : QString();
}

QString DashboardController::staffAccessName() const
{
    const auto *staff = signedInStaff();
    return staff ? text(staff->accessLevel.accessName) : QString();
}

QString DashboardController::staffImageUrl() const
{
    const auto *staff = signedInStaff();
    const QString image = staff ? text(staff->profileImage).trimmed() : QString();
    // A picture name of blanks only is empty after the trim, and the text "null" counts as no
    // picture too. Without this test either would be made into a media path that leads to no
    // picture.
    if (image.isEmpty() || image == QLatin1String("null"))
        return {};
    return prepareMediaPath(QStringLiteral("profilePicture"), image);
}

QString DashboardController::versionText() const
{
    const GlobalController *app = appGlobal();
    // A missing controller or a missing "version" entry both end as an empty text, which selects
    // the version built into the program. A package version of "1.2.0" reads "v1.2.0".
    const QString version =
        app ? app->packageInfo().value(QStringLiteral("version")).toString() : QString();
    return QStringLiteral("v") +
           (version.isEmpty() ? QStringLiteral(KOVANTA_APP_VERSION) : version);
}

void DashboardController::openSupportPage()
{
    const QString page = QStringLiteral(KOVANTA_SUPPORT_PAGE);
    // The page is fixed when the program is built; a build without one shows a warning and never
    // reaches the launcher.
    if (page.isEmpty()) {
        myMaterialBanner(QStringLiteral("Support Page Not Available"), QStringLiteral("warning"));
        return;
    }
    launchInBrowser(page);
}

void DashboardController::callSupport()
{
    const QString number = QStringLiteral(KOVANTA_SUPPORT_PHONE);
    // As with the support page, a build without a number warns instead of starting a call.
    if (number.isEmpty()) {
        myMaterialBanner(QStringLiteral("Support Number Not Available"), QStringLiteral("warning"));
        return;
    }
    makePhoneCall(number);
}
