#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/speedDialActions.h"
#include "app/lockedFiles/stockLines/cartListModel.h"
#include "cartHostController.h"
#include "cartScaffold.h"

#include <chrono>

class GlobalController;

// The cart page shared by the billing flows (sale, other sale, purchase). The controller
// that opens it, its host (CartHostController), supplies the item form, the cart, the
// speed-dial actions, the billing side form and the save; the page arranges them.
//
// Arguments: "formTitle", "formMode" ("NEW"), "formFields" (the item form, a FormModel),
// "saveButtonTrigger" (a FormAction, never run here), "baseController" (the host) and
// "baseCart" (the host's CartListModel).
class ShoppingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY started)
    Q_PROPERTY(QString formTitle READ formTitle NOTIFY started)
    Q_PROPERTY(QString formMode READ formMode NOTIFY started)
    Q_PROPERTY(FormModel *formFields READ formFields NOTIFY started)
    Q_PROPERTY(CartHostController *baseController READ baseController NOTIFY started)
    Q_PROPERTY(CartListModel *baseCart READ baseCart NOTIFY started)
    // The "Save Bill" speed dial shows while the cart holds a line.
    Q_PROPERTY(bool showsSpeedDial READ showsSpeedDial NOTIFY showsSpeedDialChanged)
    Q_PROPERTY(SpeedDialActions *speedDialActions READ speedDialActions CONSTANT)
    Q_PROPERTY(CartScaffold *scaffoldKey READ scaffoldKey CONSTANT)
    Q_PROPERTY(int sideFormKey READ sideFormKey NOTIFY sideFormKeyChanged)
    Q_PROPERTY(FormModel *sideFormFields READ sideFormFields NOTIFY sideFormFieldsChanged)
    // The app-wide button state: the side form's save button.
    Q_PROPERTY(QString buttonState READ buttonState NOTIFY buttonStateChanged)

public:
    // The host's speed-dial actions come this long after the page opened.
    static constexpr std::chrono::milliseconds speedDialDelay{500};
    // After a save, the side bar closes at once and the page this long after.
    static constexpr std::chrono::milliseconds closeAfterSaveDelay{200};

    explicit ShoppingController(QObject *parent = nullptr);
    ~ShoppingController() override;

    // The page opened with these arguments (page: the page item, to know whether it is still
    // the page on top). Without usable arguments the page closes at once. Renews the item
    // form's key, sets the button state idle (once per opening, never per render) and, after
    // speedDialDelay, asks the host for its speed-dial actions.
    Q_INVOKABLE void start(const QVariantMap &arguments, QObject *page = nullptr);
    // The page is shown again after a page on top of it closed: the button is usable again.
    Q_INVOKABLE void pageShown();
    // The side drawer has opened: its first field takes the focus, for the keyboard.
    Q_INVOKABLE void sideFormOpened();
    // The item form's "Add To Cart": the host's addToCart.
    Q_INVOKABLE void addToCart();
    // The side form's save button: the host's saveFormData1, only while the button is idle.
    Q_INVOKABLE void saveBill();

    // What hosts do on the page.
    void renewSideFormKey();
    // The billing side form; the page takes it (the previous one goes) and gives it the
    // current side-form key.
    void setSideFormFields(FormModel *form);
    void setSpeedDialActions(std::vector<SpeedDialAction> actions);
    // After a successful save: closes the end drawer now and the page closeAfterSaveDelay
    // later, if it is then still the page on top.
    void closeAfterSave();
    // Navigates back only while this page is the page on top (never closes another page).
    void closeIfOnTop();
    bool isOnTop() const;

    QString pageTitle() const { return m_pageTitle; }
    QString formTitle() const { return m_formTitle; }
    QString formMode() const { return m_formMode; }
    FormModel *formFields() const { return m_form; }
    CartHostController *baseController() const { return m_host; }
    CartListModel *baseCart() const { return m_cart; }
    bool showsSpeedDial() const;
    SpeedDialActions *speedDialActions() const { return m_speedDial; }
    CartScaffold *scaffoldKey() const { return m_scaffold; }
    int sideFormKey() const { return m_sideFormKey; }
    FormModel *sideFormFields() const { return m_sideForm; }
    QString buttonState() const;
    const QVariantMap &arguments() const { return m_arguments; }

signals:
    void started();
    void showsSpeedDialChanged();
    void sideFormKeyChanged();
    void sideFormFieldsChanged();
    void buttonStateChanged();

private:
    bool takeArguments(const QVariantMap &arguments);
    void fillSpeedDial();
    void setButtonIdle();

    QPointer<GlobalController> m_global;
    QPointer<QObject> m_page;
    QVariantMap m_arguments;
    QString m_pageTitle;
    QString m_formTitle;
    QString m_formMode = QStringLiteral("NEW");
    QPointer<FormModel> m_form;
    QPointer<FormAction> m_saveButtonTrigger;
    QPointer<CartHostController> m_host;
    QPointer<CartListModel> m_cart;
    SpeedDialActions *m_speedDial;
    CartScaffold *m_scaffold;
    int m_sideFormKey = 0;
    QPointer<FormModel> m_sideForm;
    bool m_closing = false;
};
