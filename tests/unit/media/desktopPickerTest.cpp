// The desktop file dialogs themselves, with no picker double: a file chosen in the dialog
// is uploaded, a cancelled dialog says nothing was picked, and the save dialog (the same
// routine) gives the chosen path.
#include "mediaFixture.h"

#include "app/lockedFiles/platform/desktopDevicePicker.h"
#include "app/lockedFiles/uploads/mediaUploads.h"
#include "app/lockedFiles/uploads/uploadTarget.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
const std::string profileCommand = "common/media/profilePicture";

// The file dialog once it shows; null when none opens.
QFileDialog *shownFileDialog()
{
    QFileDialog *shown = nullptr;
    const bool opened = QTest::qWaitFor(
        [&] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QFileDialog *>(widget);
                    dialog && dialog->isVisible())
                    shown = dialog;
            return shown != nullptr;
        },
        5000);
    return opened ? shown : nullptr;
}

// A key press as a person's arrives: from the running event loop (the one that waits for the
// pick), not sent from outside it, so the dialog closes the way it does in the app.
void pressLater(QWidget *target, Qt::Key key)
{
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

// As a person does it: the full path typed into "File name", then Enter.
bool chooseByName(QFileDialog *dialog, const QString &path)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!name)
        return false;
    name->setFocus();
    name->setText(path);
    pressLater(name, Qt::Key_Return);
    return true;
}

class DesktopPickerTest : public MediaTest
{
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        DevicePicker::install(nullptr); // the desktop picker, not the fixture's double
    }

    UploadTarget target;
};

TEST_F(DesktopPickerTest, AFileChosenInTheDialogIsUploaded)
{
    server.answer(profileCommand, ScriptedAnswer::json(R"({"data":"1710000000-brand.jpg"})"));
    const QString path = writeFile(QStringLiteral("brand.png"), imageBytes(64, 48, "PNG"));

    QCoro::Task<> upload = uploadImage(&target, QStringLiteral("firstImage"), PhotoSource::gallery,
                                       QStringLiteral("profilePicture"));
    QFileDialog *dialog = shownFileDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(chooseByName(dialog, path));

    ASSERT_TRUE(waitForTask(std::move(upload)));
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.lastRequest().command, profileCommand);
    EXPECT_NE(server.lastRequest().body.find(R"(filename="picture.jpg")"), std::string::npos);
    EXPECT_EQ(target.imageName(QStringLiteral("firstImage")), "1710000000-brand.jpg");
    EXPECT_TRUE(target.isFileSelected());
    EXPECT_FALSE(target.isFileUploading());
    EXPECT_TRUE(banners.shown().empty());
}

TEST_F(DesktopPickerTest, ACancelledDialogSaysNoImageSelected)
{
    QCoro::Task<> upload = uploadImage(&target, QStringLiteral("firstImage"), PhotoSource::gallery,
                                       QStringLiteral("profilePicture"));
    QFileDialog *dialog = shownFileDialog();
    ASSERT_NE(dialog, nullptr);
    pressLater(dialog, Qt::Key_Escape);

    ASSERT_TRUE(waitForTask(std::move(upload)));
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"warning", "No Image Selected"}}));
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(target.isFileUploading());
    EXPECT_FALSE(target.isFileSelected());
}

TEST_F(DesktopPickerTest, TheSaveDialogGivesTheChosenPath)
{
    DesktopDevicePicker picker;
    const QString path = folder.filePath(QStringLiteral("bill-KDM9.pdf"));

    QCoro::Task<QString> pick =
        picker.pickSaveFile(QStringLiteral("bill-KDM9.pdf"), QStringLiteral("PDF (*.pdf)"));
    QFileDialog *dialog = shownFileDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(),
              QStringLiteral("bill-KDM9.pdf"));
    ASSERT_TRUE(chooseByName(dialog, path));

    EXPECT_EQ(waitForTask(std::move(pick)), std::optional(path));
}
} // namespace
