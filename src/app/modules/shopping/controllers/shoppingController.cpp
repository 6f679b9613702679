/*
 * Runs a cart page from opening to closing and passes its user actions to the host. start takes
 * the arguments, prepares the item form and the button, and attaches the page to the host, which
 * can then set the side form, the speed dial and the closing through the public methods. The host,
 * cart, forms and page are held in QPointers because they can be destroyed separately, so methods
 * test them before use. The button state is not kept here but read from the global controller.
 */
#include "shoppingController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/forms/buttonState.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formFocus.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/routes/navigator.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QTimer>

Q_LOGGING_CATEGORY(lcShopping, "kovanta.shopping")

namespace {

// Gives null when the key is missing, the value holds no QObject or the object is of another
// class, so one null test covers all three.
template <class T> T *argument(const QVariantMap &arguments, const char *key)
{
    return qobject_cast<T *>(arguments.value(QLatin1String(key)).value<QObject *>());
}
} // namespace

// The speed dial and the scaffold are children of this object and are destroyed with it, which is
// why plain pointers are enough for them.
ShoppingController::ShoppingController(QObject *parent)
    : QObject(parent)
    , m_global(appGlobal())
    , m_speedDial(new SpeedDialActions(this))
    , m_scaffold(new CartScaffold(this))
{
    if (m_global) {
        connect(m_global, &GlobalController::buttonStateChanged, this,
                &ShoppingController::buttonStateChanged);
    }
}

ShoppingController::~ShoppingController() = default;

void ShoppingController::start(const QVariantMap &arguments, QObject *page)
{
    m_page = page;
    if (!takeArguments(arguments)) {
        // Nothing to show: leave again once the page is on the stack.
        QTimer::singleShot(0, this, [this] { closeIfOnTop(); });
        return;
    }
    if (m_global) {
        // The key is renewed before it is read, so the item form gets the new one.
        m_global->renewGlobalFormKey();
        if (m_form)
            m_form->setFormKey(m_global->globalFormKey());
    }
    setButtonIdle();
    m_host->attachCartPage(this);
    connect(m_cart, &CartListModel::countChanged, this, &ShoppingController::showsSpeedDialChanged);
    QTimer::singleShot(speedDialDelay, this, [this] { fillSpeedDial(); });
    // The page's title, mode, form, host and cart have no other change signal, so this must come
    // after takeArguments has set them.
    emit started();
    emit showsSpeedDialChanged();
}

bool ShoppingController::takeArguments(const QVariantMap &arguments)
{
    m_arguments = arguments;
    m_host = argument<CartHostController>(arguments, "baseController");
    m_cart = argument<CartListModel>(arguments, "baseCart");
    m_saveButtonTrigger = argument<FormAction>(arguments, "saveButtonTrigger");
    // All three are required, though the save action is only tested for being there.
    if (!m_host || !m_cart || !m_saveButtonTrigger) {
        if (!arguments.isEmpty())
            qCDebug(lcShopping) << "cart page opened without its host, cart or save action";
        // Some of the arguments may have been usable. Clearing the host makes pageShown, addToCart
        // and saveBill do nothing until the page closes.
        m_host = nullptr;
        m_cart = nullptr;
        return false;
    }
    m_formTitle = arguments.value(QStringLiteral("formTitle")).toString();
    m_formMode = arguments.value(QStringLiteral("formMode")).toString();
    // Only the exact mode "EDIT" gives "Edit ": with the title "Sale" it makes "Edit Sale", while
    // "NEW" or an empty mode makes "New Sale".
    m_pageTitle =
        (m_formMode == QLatin1String("EDIT") ? QStringLiteral("Edit ") : QStringLiteral("New ")) +
        m_formTitle;
    m_form = argument<FormModel>(arguments, "formFields");
    if (m_form)
        m_form->setParent(this); // the item form lives as long as its page
    return true;
}

void ShoppingController::pageShown()
{
    if (!m_host)
        return;
    setButtonIdle();
    // The cashier types or scans the first code at once.
    focusFirstField(m_form);
}

void ShoppingController::sideFormOpened()
{
    focusFirstField(m_sideForm);
}

void ShoppingController::setButtonIdle()
{
    prepareButtonState(QStringLiteral("idle"));
}

void ShoppingController::fillSpeedDial()
{
    // The host may have gone during the delay before this call.
    if (m_host)
        m_speedDial->replace(m_host->cartActions());
}

void ShoppingController::addToCart()
{
    if (m_host)
        m_host->addToCart();
}

void ShoppingController::saveBill()
{
    // Any other state, such as "loading", drops the press, so pressing again during a save does
    // not start a second one once the state has changed. Without a global controller the state
    // reads as idle and the press goes through.
    if (m_host && buttonState() == QLatin1String("idle"))
        m_host->saveFormData1();
}

void ShoppingController::renewSideFormKey()
{
    // The form gets the new key before the signal goes out. With no form yet, the number is kept
    // and setSideFormFields gives it to the next one.
    ++m_sideFormKey;
    if (m_sideForm)
        m_sideForm->setFormKey(m_sideFormKey);
    emit sideFormKeyChanged();
}

void ShoppingController::setSideFormFields(FormModel *form)
{
    // Without this return, setting the same form again would schedule the deletion of the form
    // still in use.
    if (form == m_sideForm)
        return;
    // Deleted later rather than at once, so the old form still exists while listeners move to the
    // new one.
    if (m_sideForm)
        m_sideForm->deleteLater();
    m_sideForm = form;
    if (form) {
        form->setParent(this);
        form->setFormKey(m_sideFormKey);
    }
    emit sideFormFieldsChanged();
}

void ShoppingController::setSpeedDialActions(std::vector<SpeedDialAction> actions)
{
    m_speedDial->replace(std::move(actions));
}

void ShoppingController::closeAfterSave()
{
    m_scaffold->closeEndDrawer();
    QTimer::singleShot(closeAfterSaveDelay, this, [this] { closeIfOnTop(); });
}

bool ShoppingController::isOnTop() const
{
    const Navigator *navigator = Navigator::instance();
    // Falls back to the parent when start was given no page or the page item has been destroyed.
    // With neither, the page never counts as on top and is not closed.
    QObject *page = m_page ? m_page.data() : parent();
    return navigator && page && navigator->currentPage() == page;
}

void ShoppingController::closeIfOnTop()
{
    // m_closing is never reset, so several waiting timers navigate back once at most. The
    // navigator needs no test below because isOnTop has just found it.
    if (m_closing || !isOnTop())
        return;
    m_closing = true;
    Navigator::instance()->back();
}

bool ShoppingController::showsSpeedDial() const
{
    return m_cart && !m_cart->isEmpty();
}

QString ShoppingController::buttonState() const
{
    return m_global ? m_global->buttonState() : QStringLiteral("idle");
}
