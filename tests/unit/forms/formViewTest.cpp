/*
 * Draws forms with real QML in a window and reads the resulting items back by object name. The
 * harness builds a root item from inline QML text, collects warnings through a message handler,
 * and on teardown destroys the view before checking that none were collected. Derived fixtures
 * supply the form model; tests fill it, show it, then change the model or send key and mouse
 * events. Geometry is measured after waiting for a frame, because layouts settle late. The suites
 * run at widths of 700 and 1280.
 */
#include "app/dataModels/businessInfo.h"
#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/models/searchableDropDown.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/modules/dashboard/controllers/businessForms.h"
#include "app/theme/appLocale.h"
#include "app/theme/appResponsiveWidget.h"
#include "support/frameWait.h"
#include "support/signedInApp.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

// Pulls in the statically linked QML module; without this reference the linker may drop it and
// "import Kovanta" would not resolve.
Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

// Guards viewWarnings, because Qt can call a message handler from whichever thread logs.
std::mutex warningsMutex;
std::vector<std::string> viewWarnings;
// The handler that was active before the test, called by recordWarning and put back in TearDown.
QtMessageHandler earlierHandler = nullptr;

// Warnings from the form renderer, the form page or the entry fields fail the test.
void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The file in the context can be null, and a QML path may stand in the message text instead,
    // so both are joined and searched together.
    const QString where = QString::fromUtf8(context.file ? context.file : "") + message;
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (where.contains(QLatin1String("lockedFiles/forms/")) ||
         where.contains(QLatin1String("commonArea/")) ||
         where.contains(QLatin1String("entryShared/")))) {
        // Held only for the append; the earlier handler below runs after the lock is released.
        std::lock_guard lock(warningsMutex);
        viewWarnings.push_back(message.toStdString());
    }
    // Passes messages on whether recorded or not, so the usual log output stays complete.
    if (earlierHandler)
        earlierHandler(type, context, message);
}

nlohmann::ordered_json businessRecord()
{
    // Returned by value, so a test can blank or change entries before opening the form.
    return support::recordFixture("businessInfo");
}

// Searches depth first through the visual children, hidden ones included, and does not test the
// starting item itself.
QQuickItem *findItem(QQuickItem *from, const QString &name)
{
    // Accepting null lets lookups be nested: a missing frame yields a missing label instead of a
    // crash.
    if (!from)
        return nullptr;
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The first shown item of that name: a popup's items sit in the window's overlay.
QQuickItem *findShown(QQuickItem *from, const QString &name)
{
    // Needs a starting item that is not null, unlike findItem.
    for (QQuickItem *child : from->childItems()) {
        // Skips the hidden item together with everything below it, so a closed popup's content is
        // not found.
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findShown(child, name))
            return found;
    }
    return nullptr;
}

// Views drawn for real in an offscreen window of a given width.
class FormViewHarness : public ::testing::Test
{
protected:
    void SetUp() override
    {
        {
            // Starts from an empty list, so messages left from an earlier test are not counted
            // against this one.
            std::lock_guard lock(warningsMutex);
            viewWarnings.clear();
        }
        earlierHandler = qInstallMessageHandler(recordWarning);
        // The resource folder under which the engine looks for compiled-in QML modules.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    void TearDown() override
    {
        // The view goes first, while the handler is still installed, so warnings raised during its
        // destruction count too. The root leaves before the window that displays it.
        root.reset();
        window.reset();
        qInstallMessageHandler(earlierHandler);
        std::lock_guard lock(warningsMutex);
        // Comparing with an empty list, rather than checking emptiness, prints the collected
        // messages on failure.
        EXPECT_EQ(viewWarnings, std::vector<std::string>{}) << "QML warnings while shown";
    }

    // Creates the QML text's root with these properties, filling a window this wide.
    void show(qreal width, const QByteArray &qml, const QVariantMap &properties)
    {
        // Set before the QML is created, with the same number that sizes the window, so the first
        // bindings already run at the tested width.
        widths.setWindowWidth(width);
        window = std::make_unique<QQuickWindow>();
        window->resize(int(width), 700);
        QQmlComponent component(&engine);
        // The base URL is empty, so the text reaches its types through import statements, not
        // through files beside it.
        component.setData(qml, QUrl());
        // The properties are set before creation completes. The cast gives null both when creation
        // fails and when the root is not a visual item.
        root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
        // A failed ASSERT leaves only this function. Callers that go on to use the view wrap the
        // call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(root) << component.errorString().toStdString();
        // Sets the visual parent only; the root stays owned by the unique_ptr.
        root->setParentItem(window->contentItem());
        // Copied once, not bound: a test may later shrink the root without touching the window.
        root->setSize(window->size());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(waitForFrame(window.get())); // layouts settle
    }
    // Null when no item below the root has that name; the root itself is not considered.
    QQuickItem *item(const QString &name) const { return findItem(root.get(), name); }
    // The label of the field's frame.
    QQuickItem *labelOf(const QString &key) const
    {
        // The renderer names a field's frame "field " followed by its key, while the input inside
        // carries the bare key.
        return findItem(item(QStringLiteral("field ") + key), QStringLiteral("fieldLabel"));
    }

    AppResponsiveWidget widths;
    // Declared before the window and the root, so it is destroyed after them; QML items must not
    // outlive their engine.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root;
};

// The Business Info form on the generic form page.
class FormPageView : public FormViewHarness, public ::testing::WithParamInterface<qreal>
{
protected:
    // Takes its own copy of the record, builds the form from it and shows the page. Check it with
    // ASSERT_NO_FATAL_FAILURE, since form and page can still be null after a failure.
    void open(nlohmann::ordered_json record)
    {
        const auto business = kovanta::records::BusinessInfo::fromJson(record);
        ASSERT_TRUE(business.ok());
        page = std::make_unique<CommonAreaController>();
        form = businessForms::businessInfoForm(*business, nullptr, nullptr);
        // Objects travel as QObject pointers inside variants, the shape in which QML can receive
        // them from a map.
        const QVariantMap arguments{
            {"formTitle", "Business Info"},
            {"formMode", "EDIT"},
            {"formFields", QVariant::fromValue<QObject *>(form)},
            {"saveButtonTrigger", QVariant::fromValue<QObject *>(new FormAction({}, page.get()))},
            {"showDelete", false},
            {"deleteButtonTrigger",
             QVariant::fromValue<QObject *>(new FormAction({}, page.get()))}};
        show(GetParam(), "import QtQuick\nimport Kovanta\nCommonAreaView {}",
             {{"controller", QVariant::fromValue<QObject *>(page.get())},
              {"pageArguments", arguments}});
    }
    void TearDown() override
    {
        // Runs first because the view still refers to the page as its controller; the page may go
        // only once the view is gone.
        FormViewHarness::TearDown();
        page.reset();
    }

    std::unique_ptr<CommonAreaController> page;
    // Null until open has built the form. Tests change values through it and expect the view to
    // follow.
    FormModel *form = nullptr;
};

TEST_P(FormPageView, EveryFieldShowsItsLabelEmptyOrFilled)
{
    nlohmann::ordered_json record = businessRecord();
    // Blanked so that one form holds both filled fields and an empty one.
    record["businessWebsite"] = "";
    ASSERT_NO_FATAL_FAILURE(open(record));
    for (const char *key : {"businessName", "businessContact", "pinCode", "stockAge", "bankType",
                            "state", "termsConditions"}) {
        QQuickItem *label = labelOf(QLatin1String(key));
        ASSERT_NE(label, nullptr) << key;
        EXPECT_TRUE(label->isVisible()) << key;
        // An item can be visible and still have no height, which would show nothing.
        EXPECT_GT(label->height(), 0) << key;
        // The expected text comes from the model, so this checks the link between the two and not
        // a fixed wording.
        EXPECT_EQ(label->property("text").toString(), form->field(QLatin1String(key))->label())
            << key;
    }
    // An empty field shows its label over its placeholder, and keeps it once typed into.
    EXPECT_TRUE(labelOf(QStringLiteral("businessWebsite"))->isVisible());
    EXPECT_EQ(labelOf(QStringLiteral("businessWebsite"))->property("text").toString(),
              "Business Website");
    QQuickItem *website = item(QStringLiteral("businessWebsite"));
    ASSERT_NE(website, nullptr);
    EXPECT_EQ(website->property("placeholderText").toString(), "Business Website");

    // Changed through the model, not by keys. The label must survive the moment when the
    // placeholder gives way to text.
    form->field(QStringLiteral("businessWebsite"))->setValue(QStringLiteral("https://x.in"));
    EXPECT_TRUE(labelOf(QStringLiteral("businessWebsite"))->isVisible());
}

TEST_P(FormPageView, AnEmptyFieldWhoseHintIsNoNameStillShowsItsLabel)
{
    nlohmann::ordered_json record = businessRecord();
    record["businessEmail"] = "";
    ASSERT_NO_FATAL_FAILURE(open(record));
    QQuickItem *email = item(QStringLiteral("businessEmail"));
    ASSERT_NE(email, nullptr);
    // Here the placeholder is a sample value that does not tell what the field is, so the label
    // has to.
    EXPECT_EQ(email->property("placeholderText").toString(), "shop@example.com");
    QQuickItem *label = labelOf(QStringLiteral("businessEmail"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->property("text").toString(), "Business Email-Id");
}

TEST_P(FormPageView, StatePickIsDrawnLikeATextField)
{
    nlohmann::ordered_json record = businessRecord();
    record["state"] = "Atlantis"; // not offered: nothing chosen
    ASSERT_NO_FATAL_FAILURE(open(record));
    QQuickItem *state = item(QStringLiteral("state"));
    QQuickItem *city = item(QStringLiteral("city"));
    ASSERT_NE(state, nullptr);
    ASSERT_NE(city, nullptr);
    // A value outside the offered options leaves the text empty, which lets the placeholder show.
    EXPECT_EQ(state->property("text").toString(), QString());
    EXPECT_EQ(state->property("placeholderText").toString(), "Select State");
    EXPECT_TRUE(labelOf(QStringLiteral("state"))->isVisible());
    // The item a Qt Quick control draws behind its content; a control without it, or with a zero
    // size, would look like bare text.
    auto *frame = state->property("background").value<QQuickItem *>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_GT(frame->width(), 0);
    EXPECT_GT(frame->height(), 0);
    // The city field is the measure: equal padding and height make the two line up.
    EXPECT_EQ(state->property("leftPadding"), city->property("leftPadding"));
    EXPECT_EQ(state->height(), city->height());

    form->field(QStringLiteral("state"))->choose(QStringLiteral("Tamil Nadu"));
    // Read straight after the choice with no wait, so the text must follow the model through its
    // binding.
    EXPECT_EQ(state->property("text").toString(), "Tamil Nadu");
    EXPECT_TRUE(labelOf(QStringLiteral("state"))->isVisible());
}

// A field reached by Tab near the page's foot is scrolled in above the round Save, not
// under it.
TEST_P(FormPageView, AFieldReachedByTabStopsAboveTheSaveButton)
{
    ASSERT_NO_FATAL_FAILURE(open(businessRecord()));
    // Shortens the view alone, so part of the form surely lies below its foot at both widths; the
    // window keeps its height of 700.
    root->setHeight(420);
    ASSERT_TRUE(waitForFrame(window.get()));
    QQuickItem *view = item(QStringLiteral("formView"));
    QQuickItem *save = item(QStringLiteral("saveButton"));
    ASSERT_TRUE(view && save);
    // Taken in scene coordinates, which the field frames below are also mapped to, so the boxes
    // can be compared although their parents differ.
    const QRectF saveBox = save->mapRectToScene(QRectF(0, 0, save->width(), save->height()));
    // The first field whose frame starts out of sight below the form.
    QQuickItem *frame = nullptr;
    for (const FormField *f : form->fields()) {
        QQuickItem *candidate = item(QStringLiteral("field ") + f->key());
        QQuickItem *input = item(f->key());
        // QQuickTextInput is the class beneath QML's single-line text inputs, so other kinds of
        // field are passed over. The frame must start below the button's lower edge, or focusing
        // it might need no scrolling and prove nothing.
        if (candidate && input && input->inherits("QQuickTextInput") &&
            candidate->mapToScene(QPointF(0, 0)).y() > saveBox.bottom()) {
            frame = candidate;
            // The reason tells the view that focus came by Tab; no key is sent.
            input->forceActiveFocus(Qt::TabFocusReason);
            break;
        }
    }
    ASSERT_NE(frame, nullptr) << "no field starts below the window's foot";
    // The scroll set off by the focus change must be laid out before the frame is measured.
    ASSERT_TRUE(waitForFrame(window.get()));
    const QRectF box = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
    // The whole frame counts, not just its input, so a line of text peeking out above the button
    // is not enough.
    EXPECT_LT(box.bottom(), saveBox.top()) << frame->objectName().toStdString();
    // Scrolling too far would push the frame out over the top edge instead.
    EXPECT_GE(box.top(), view->mapToScene(QPointF(0, 0)).y());
}

// Tab into a filled box selects its text, so what is typed replaces it; a click does not.
TEST_P(FormPageView, AFilledBoxReachedByTabIsTypedOver)
{
    ASSERT_NO_FATAL_FAILURE(open(businessRecord()));
    ASSERT_TRUE(waitForFrame(window.get()));
    // Accepts only an editable single-line input that already holds text, and turns down null for
    // fields drawn without such an item.
    const auto filledBox = [](QQuickItem *input) {
        return input && input->inherits("QQuickTextInput") &&
               !input->property("readOnly").toBool() &&
               !input->property("text").toString().isEmpty();
    };
    // Two filled boxes in a row of the form's order.
    QQuickItem *first = nullptr;
    QQuickItem *second = nullptr;
    for (const FormField *f : form->fields()) {
        QQuickItem *input = item(f->key());
        if (!filledBox(input)) {
            // A field that does not qualify breaks the run, because Tab from the first must land
            // on the second. With filled, empty, filled, filled, the pair is the third and fourth.
            first = nullptr;
            continue;
        }
        if (first) {
            second = input;
            break;
        }
        first = input;
    }
    ASSERT_TRUE(first && second) << "no two filled boxes follow each other";
    // Focus as if by a click, which must leave the text unselected.
    first->forceActiveFocus(Qt::MouseFocusReason);
    // Focus can arrive after the call returns, so it is polled for up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->hasActiveFocus(); }, 2000));
    EXPECT_EQ(first->property("selectedText").toString(), QString());

    QTest::keyClick(window.get(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->hasActiveFocus(); }, 2000));
    // Equal only when the selection spans the entire text.
    EXPECT_EQ(second->property("selectedText"), second->property("text"));
    // Shift with Backtab is what a keyboard sends for Shift+Tab; going backwards must select as
    // well.
    QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->hasActiveFocus(); }, 2000));
    EXPECT_EQ(first->property("selectedText"), first->property("text"));
    QTest::keyClick(window.get(), Qt::Key_Z);
    // The single letter remains only if the key replaced the selection; otherwise it would be
    // added to the old text.
    EXPECT_EQ(first->property("text").toString(), QStringLiteral("z"));
}

TEST_P(FormPageView, SaveButtonLeavesTheLastFieldUncovered)
{
    ASSERT_NO_FATAL_FAILURE(open(businessRecord()));
    QQuickItem *view = item(QStringLiteral("formView"));
    QQuickItem *save = item(QStringLiteral("saveButton"));
    QQuickItem *last = item(QStringLiteral("field termsConditions"));
    ASSERT_TRUE(view && save && last);
    // Scrolled to the end, as a person does to reach the last field.
    const qreal end = view->property("contentHeight").toReal() - view->height();
    // Content shorter than the view gives a negative end, which is held at 0.
    view->setProperty("contentY", qMax<qreal>(0, end));
    ASSERT_TRUE(waitForFrame(window.get()));
    // Measured after the scroll, in scene coordinates, so it can be set against the button's top
    // edge.
    const qreal lastBottom = last->mapToScene(QPointF(0, last->height())).y();
    const qreal saveTop = save->mapToScene(QPointF(0, 0)).y();
    EXPECT_LT(lastBottom, saveTop);
}

// The width is cut to an integer for the name, giving "700" and "1280"; the text of the double
// would contain a point, which GoogleTest does not accept in names.
INSTANTIATE_TEST_SUITE_P(Widths, FormPageView, ::testing::Values(700.0, 1280.0),
                         [](const auto &info) { return std::to_string(int(info.param)); });

// The entry pages' fields: the label over a filled field, and the label as its name.
class EntryFieldsView : public FormViewHarness, public ::testing::WithParamInterface<qreal>
{};

TEST_P(EntryFieldsView, FilledEntryFieldsShowTheirLabels)
{
    FormModel form;
    form.add(field("loginUserName", "Username"));
    form.add(field("loginPassword", "Password", FieldKind::password));
    // The Column declares its own form property to receive the initial value, and the two fields
    // look up their models in it by key.
    show(GetParam(),
         "import QtQuick\nimport Kovanta\n"
         "Column { property FormModel form\n"
         "  EntryTextField { field: form.field(\"loginUserName\") }\n"
         "  EntryPasswordField { field: form.field(\"loginPassword\") } }",
         {{"form", QVariant::fromValue<QObject *>(&form)}});
    EXPECT_TRUE(labelOf(QStringLiteral("loginUserName"))->isVisible()) << "empty, it is named";
    // Filled after the view is shown, so the labels are tested across the change from empty to
    // filled.
    form.field("loginUserName")->setValue(QStringLiteral("9876543210"));
    form.field("loginPassword")->setValue(QStringLiteral("secret"));
    QQuickItem *user = labelOf(QStringLiteral("loginUserName"));
    QQuickItem *password = labelOf(QStringLiteral("loginPassword"));
    ASSERT_TRUE(user && password);
    EXPECT_TRUE(user->isVisible());
    EXPECT_EQ(user->property("text").toString(), "Username");
    EXPECT_TRUE(password->isVisible());
    EXPECT_EQ(password->property("text").toString(), "Password");
    // Shows that the value reached the input itself, not just that the label stayed.
    EXPECT_EQ(item(QStringLiteral("loginUserName"))->property("text").toString(), "9876543210");
}

// Picks and dates drawn by the renderer alone.
class PickFieldsView : public FormViewHarness, public ::testing::WithParamInterface<qreal>
{
protected:
    // Tests add their fields to form first and call this afterwards.
    void showForm()
    {
        // The root takes the object as "model" and binds it to the renderer's own form property.
        show(GetParam(),
             "import QtQuick\nimport Kovanta\n"
             "FormView { property FormModel model; form: model }",
             {{"model", QVariant::fromValue<QObject *>(&form)}});
    }
    // A member, not a local of the test, so it outlives the view that TearDown destroys.
    FormModel form;
};

// A picked entry reads as what it is: its main text in the field and its second line under.
TEST_P(PickFieldsView, APickedEntryShowsWhatItIs)
{
    // Of the entry's four texts, the third is what the field shows once picked and the fourth is
    // the line under it.
    form.add(field("secondPurchase", "Second Purchase", FieldKind::searchPick)
                 .withHint(QStringLiteral("Select Second Purchase"))
                 .options({QVariant::fromValue(SearchableDropDown{
                     QStringLiteral("s1"), QStringLiteral("rm7356789"), QStringLiteral("₹6,000.00"),
                     QStringLiteral("RM7 | 356789 | Samsung | Galaxy S21")})}));
    ASSERT_NO_FATAL_FAILURE(showForm());
    QQuickItem *picker = item(QStringLiteral("secondPurchase"));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(labelOf(QStringLiteral("secondPurchase"))->isVisible());
    // The second line's item exists before a pick but stays hidden, so no empty line is shown.
    EXPECT_EQ(
        findItem(item(QStringLiteral("field secondPurchase")), QStringLiteral("pickedSubText"))
            ->isVisible(),
        false);

    // Picks the very entry the model offers, so the value is sure to be one of its options.
    form.field("secondPurchase")->choose(form.field("secondPurchase")->options().first());
    EXPECT_EQ(picker->property("text").toString(), "₹6,000.00");
    QQuickItem *sub =
        findItem(item(QStringLiteral("field secondPurchase")), QStringLiteral("pickedSubText"));
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->property("text").toString(), "RM7 | 356789 | Samsung | Galaxy S21");
    EXPECT_TRUE(labelOf(QStringLiteral("secondPurchase"))->isVisible());
}

// A date range in a narrow column shows from its start, not scrolled to its end.
TEST_P(PickFieldsView, ADateRangeShowsFromItsStart)
{
    form.add(
        field("dateRange", "Date Range", FieldKind::dateRange)
            .withValue(QStringList{QStringLiteral("2026-11-17"), QStringLiteral("2026-12-17")}));
    ASSERT_NO_FATAL_FAILURE(showForm());
    // Narrow enough to put the text under pressure at both window widths.
    root->setWidth(296);
    ASSERT_TRUE(waitForFrame(window.get()));
    QQuickItem *range = item(QStringLiteral("dateRange"));
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->property("text").toString(), "Tue, 17-11-2026 - Thu, 17-12-2026");
    // A single-line input scrolls to keep its cursor in sight, so a cursor at 0 means the
    // beginning is showing.
    EXPECT_EQ(range->property("cursorPosition").toInt(), 0);
    // Moves only the end of the range. Setting new text may carry the cursor to the end, so its
    // position is checked again.
    form.field("dateRange")->pickRangeEnd(QDate(2026, 12, 18));
    EXPECT_EQ(range->property("text").toString(), "Tue, 17-11-2026 - Fri, 18-12-2026");
    EXPECT_EQ(range->property("cursorPosition").toInt(), 0);
}

// A date range longer than its field is read whole: it goes on over the next lines, and the
// field grows so that the next field is not run into.
TEST_P(PickFieldsView, ALongDateRangeIsReadWhole)
{
    form.add(
        field("dateRange", "Date Range", FieldKind::dateRange)
            .withValue(QStringList{QStringLiteral("2026-11-17"), QStringLiteral("2026-12-17")}));
    // Stands below the range, to be checked for overlap once the range grows.
    form.add(field("remarks", "Remarks"));
    ASSERT_NO_FATAL_FAILURE(showForm());
    // The same view is narrowed in steps, so the field must grow again without being rebuilt.
    for (const qreal width : {296.0, 200.0}) {
        SCOPED_TRACE(width);
        root->setWidth(width);
        ASSERT_TRUE(waitForFrame(window.get()));
        QQuickItem *range = item(QStringLiteral("dateRange"));
        // The lookup tolerates a null range, so both pointers can be asserted together on the next
        // line.
        QQuickItem *shown = findItem(range, QStringLiteral("shownText"));
        ASSERT_TRUE(range && shown);
        EXPECT_EQ(range->property("text").toString(), "Tue, 17-11-2026 - Thu, 17-12-2026");
        // The drawn text may hold no-break spaces, which keep parts of a date on one line; they
        // become plain spaces for the comparison.
        EXPECT_EQ(shown->property("text").toString().replace(QChar(0xa0), QChar(u' ')),
                  "Tue, 17-11-2026 - Thu, 17-12-2026");
        EXPECT_FALSE(shown->property("truncated").toBool());
        // Wrapped lines can still overflow when a piece cannot be broken, so the widest line is
        // measured too.
        EXPECT_LE(shown->property("contentWidth").toReal(), shown->width());
        const QRectF text = shown->mapRectToScene(shown->boundingRect());
        const QRectF box = range->mapRectToScene(QRectF(0, 0, range->width(), range->height()));
        EXPECT_TRUE(box.contains(text)) << "the text is drawn outside its field";
        // At 200 the text must wrap; at 296 the number of lines is left open.
        if (width == 200.0)
            EXPECT_GE(shown->property("lineCount").toInt(), 2);
        QQuickItem *next = item(QStringLiteral("field remarks"));
        ASSERT_NE(next, nullptr);
        // Boxes that merely touch do not intersect, so fields without a gap between them still
        // pass.
        EXPECT_FALSE(
            next->mapRectToScene(QRectF(0, 0, next->width(), next->height())).intersects(box))
            << "the grown field runs into the next one";
    }
}

// A field's hint ("IMEI/Unique Code") shows at its label's end once the field holds text and
// the focus, over no other field: the next field takes the first click.
TEST_P(PickFieldsView, AHintCoversNoFieldAndTakesNoClick)
{
    form.add(field("sku", "SKU").withHint(QStringLiteral("IMEI/Unique Code")));
    form.add(field("purchasePrice", "Purchase Price"));
    ASSERT_NO_FATAL_FAILURE(showForm());
    QQuickItem *sku = item(QStringLiteral("sku"));
    QQuickItem *price = item(QStringLiteral("purchasePrice"));
    QQuickItem *hint = findItem(item(QStringLiteral("field sku")), QStringLiteral("fieldHint"));
    ASSERT_TRUE(sku && price && hint);
    // While the field is empty, the hint serves as its placeholder.
    EXPECT_EQ(sku->property("placeholderText").toString(), "IMEI/Unique Code");

    sku->forceActiveFocus();
    // Sent to the window one key at a time, so they reach whichever item has the focus, as real
    // typing does.
    for (const char key : std::string("356789"))
        QTest::keyClick(window.get(), key);
    ASSERT_TRUE(waitForFrame(window.get()));
    EXPECT_EQ(form.field("sku")->text(), "356789");
    EXPECT_TRUE(hint->isVisible()) << "typed over, the hint is still readable";
    EXPECT_EQ(hint->property("text").toString(), "IMEI/Unique Code");
    const QRectF hintBox = hint->mapRectToScene(hint->boundingRect());
    const QRectF skuFrame =
        item(QStringLiteral("field sku"))
            ->mapRectToScene(QRectF(0, 0, item(QStringLiteral("field sku"))->width(),
                                    item(QStringLiteral("field sku"))->height()));
    EXPECT_TRUE(skuFrame.contains(hintBox)) << "the hint lies outside its own field";
    // Searched from the window's content item, because a popup sits in the overlay and not below
    // the root.
    EXPECT_EQ(findShown(window->contentItem(), QStringLiteral("hoverTip")), nullptr);

    // Clicks the middle of the price field. Scene coordinates equal window coordinates here, and
    // the click needs whole pixels.
    QTest::mouseClick(
        window.get(), Qt::LeftButton, {},
        price->mapToScene(QPointF(price->width() / 2, price->height() / 2)).toPoint());
    EXPECT_TRUE(price->hasActiveFocus()) << "the next field did not take its first click";
    ASSERT_TRUE(waitForFrame(window.get()));
    // Checked a frame after the click, once the focus has moved on to the price field.
    EXPECT_FALSE(hint->isVisible()) << "the hint outstays its field's focus";
}

// The range calendar draws whole weeks of the range's first month, today ringed and the
// chosen range marked: its ends, the days between, nothing outside. November 2026 begins on
// the app locale's first day of the week, so no week before it is drawn.
TEST_P(PickFieldsView, TheRangeCalendarMarksTodayAndTheRange)
{
    // Fixes the locale and the clock for this test and restores both in its destructor, which runs
    // even when an ASSERT leaves the test early.
    struct RunDay
    {
        RunDay()
            : earlier(QLocale())
        {
            QLocale::setDefault(appLocale(false));
            // The 25th lies in the month shown but outside the range of the 10th to the 20th, so
            // the ring for today cannot be mistaken for a range mark.
            AppClock::setFixed(QDateTime(QDate(2026, 11, 25), QTime(10, 0)));
        }
        ~RunDay()
        {
            AppClock::reset();
            QLocale::setDefault(earlier);
        }
        QLocale earlier;
    } runDay;
    form.add(
        field("dateRange", "Date Range", FieldKind::dateRange)
            .withValue(QStringList{QStringLiteral("2026-11-10"), QStringLiteral("2026-11-20")}));
    ASSERT_NO_FATAL_FAILURE(showForm());
    item(QStringLiteral("dateRange"))->forceActiveFocus();
    // Space opens the calendar from the keyboard, so the field needs the focus first.
    QTest::keyClick(window.get(), Qt::Key_Space);
    // The popup opens over some frames, so its grid is polled for up to five seconds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return findShown(window->contentItem(), QStringLiteral("calendarDays")); }, 5000));
    ASSERT_TRUE(waitForFrame(window.get()));

    QQuickItem *grid = findShown(window->contentItem(), QStringLiteral("calendarDays"));
    ASSERT_NE(grid, nullptr);
    QList<QQuickItem *> days;
    // The grid may have children that are not days; the name's prefix picks out the cells.
    for (QQuickItem *child : grid->childItems())
        if (child->objectName().startsWith(QLatin1String("day ")))
            days.append(child);
    // Five whole weeks: the 30 days of November and the first 5 of December. A leading week of
    // October would make it 42.
    ASSERT_EQ(days.size(), 35);
    // Day numbers in the names have no leading zero.
    EXPECT_EQ(days.first()->objectName(), "day 2026-11-1");
    EXPECT_EQ(days.last()->objectName(), "day 2026-12-5");
    // Seven a row, so the first row holds the month's first week.
    for (QQuickItem *day : days.mid(0, 7))
        EXPECT_EQ(day->y(), days.first()->y()) << day->objectName().toStdString();
    // The eighth cell starts the second row.
    EXPECT_GT(days.at(7)->y(), days.first()->y());

    struct DayCase
    {
        QString name;
        // 0 is outside the range, 1 between its ends, 2 an end.
        int mark;
        bool today;
    };
    // The 9th and the 21st sit directly beside the ends, where a comparison off by one day would
    // show.
    for (const DayCase &want :
         {DayCase{"day 2026-11-9", 0, false}, DayCase{"day 2026-11-10", 2, false},
          DayCase{"day 2026-11-15", 1, false}, DayCase{"day 2026-11-20", 2, false},
          DayCase{"day 2026-11-21", 0, false}, DayCase{"day 2026-11-25", 0, true}}) {
        QQuickItem *day = findShown(grid, want.name);
        ASSERT_NE(day, nullptr) << want.name.toStdString();
        EXPECT_EQ(day->property("mark").toInt(), want.mark) << want.name.toStdString();
        EXPECT_EQ(day->property("isToday").toBool(), want.today) << want.name.toStdString();
    }

    // A new start moves the marks at once.
    form.field("dateRange")->pickRangeStart(QDate(2026, 11, 12));
    // The range is now the 12th to the 14th: the 10th drops from 2 to 0, the 13th goes from 1 to 1
    // and the 14th from 1 to 2. No frame is awaited, so the marks must follow the model through
    // bindings.
    form.field("dateRange")->pickRangeEnd(QDate(2026, 11, 14));
    EXPECT_EQ(findShown(grid, QStringLiteral("day 2026-11-10"))->property("mark").toInt(), 0);
    EXPECT_EQ(findShown(grid, QStringLiteral("day 2026-11-13"))->property("mark").toInt(), 1);
    EXPECT_EQ(findShown(grid, QStringLiteral("day 2026-11-14"))->property("mark").toInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(Widths, PickFieldsView, ::testing::Values(700.0, 1280.0),
                         [](const auto &info) { return std::to_string(int(info.param)); });

INSTANTIATE_TEST_SUITE_P(Widths, EntryFieldsView, ::testing::Values(700.0, 1280.0),
                         [](const auto &info) { return std::to_string(int(info.param)); });

} // namespace
