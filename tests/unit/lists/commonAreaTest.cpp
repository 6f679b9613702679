/*
 * Tests the form page's controller without a window: each test starts it with a map of arguments
 * and reads back its state. A table covers how mode and showDelete decide the title and the delete
 * button. The other tests cover the busy flag, which the page shares with the rest of the app
 * through global, and a start without arguments.
 */
#include "listsFixture.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"

namespace {

struct TitleCase
{
    const char *name;
    QString mode;
    bool showDelete;
    QString title;
    // Whether the button is expected, which is not the same as showDelete: it also takes the mode
    // "EDIT".
    bool deleteButton;
};

class CommonAreaTitleTest : public ListsTest, public ::testing::WithParamInterface<TitleCase>
{};

TEST_P(CommonAreaTitleTest, TitleAndDeleteButtonFollowTheMode)
{
    CommonAreaController page;
    page.start(
        {{"formTitle", "Staff Info"},
         {"formMode", GetParam().mode},
         {"formFields", QVariant::fromValue<QObject *>(new FormModel)},
         {"saveButtonTrigger", QVariant::fromValue<QObject *>(new FormAction({}, &page))},
         {"showDelete", GetParam().showDelete},
         {"deleteButtonTrigger", QVariant::fromValue<QObject *>(new FormAction({}, &page))}});
    EXPECT_EQ(page.pageTitle(), GetParam().title);
    EXPECT_EQ(page.showsDeleteButton(), GetParam().deleteButton);
}

// Only "EDIT" gives the "Edit" title; any other mode here falls back to "New", so "VIEW" with
// showDelete set gives "New Staff Info" and no delete button.
INSTANTIATE_TEST_SUITE_P(
    Modes, CommonAreaTitleTest,
    ::testing::Values(TitleCase{"NewWithDelete", "NEW", true, "New Staff Info", false},
                      TitleCase{"EditWithoutDelete", "EDIT", false, "Edit Staff Info", false},
                      TitleCase{"EditWithDelete", "EDIT", true, "Edit Staff Info", true},
                      TitleCase{"OtherMode", "VIEW", true, "New Staff Info", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ListsTest, FormPageReleasesTheBusyFlagOnceWhenItOpens)
{
    global->setIsProcessing(true); // left by an earlier action
    int saves = 0;
    CommonAreaController page;
    auto *form = new FormModel;
    // Read before start, which must change the global key and give the form that same new key.
    const int keyBefore = global->globalFormKey();
    page.start(
        {{"formTitle", "Brand"},
         {"formMode", "NEW"},
         {"formFields", QVariant::fromValue<QObject *>(form)},
         {"saveButtonTrigger", QVariant::fromValue<QObject *>(new FormAction(
                                   [&] {
                                       ++saves;
                                       // The action raises the flag itself and leaves it up, as a
                                       // save still running would. This is what makes the second
                                       // save() below do nothing.
                                       global->setIsProcessing(true);
                                   },
                                   &page))},
         {"showDelete", false},
         {"deleteButtonTrigger", QVariant::fromValue<QObject *>(new FormAction({}, &page))}});
    EXPECT_FALSE(page.isProcessing());
    EXPECT_NE(global->globalFormKey(), keyBefore);
    EXPECT_EQ(form->formKey(), global->globalFormKey());
    // The form was made without a parent; start makes the page its parent, so it is deleted with
    // the page.
    EXPECT_EQ(form->parent(), &page);

    page.save();
    page.save(); // while the first save runs
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(page.isProcessing());
}

TEST_F(ListsTest, FormPageWithoutArgumentsClosesAtOnce)
{
    CommonAreaController page;
    page.start({});
    EXPECT_EQ(pages->closed, 1);
    EXPECT_EQ(page.formFields(), nullptr);
}

} // namespace
