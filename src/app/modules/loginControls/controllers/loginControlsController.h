#pragma once

#include "app/lockedFiles/listPage/listPageController.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <nlohmann/json_fwd.hpp>

class AccessLevelChoices;
class FormField;
class UploadTarget;

// Staff logins (tab 1, "AdminStaff") and access levels with their page and activity rights
// (tab 2, "AccessLevel"). Tab 1 can be narrowed to one access level.
class LoginControlsController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    // The "_id" of the level tab 1 is narrowed to; empty for all.
    Q_PROPERTY(QString accessLevelFilter READ accessLevelFilter NOTIFY accessLevelFilterChanged)
    // The filter's choices: {"value", "text"}, "All" (value "") first, then the loaded levels;
    // and the one the filter holds.
    Q_PROPERTY(QVariantList filterChoices READ filterChoices NOTIFY filterChoicesChanged)
    Q_PROPERTY(int filterChoiceIndex READ filterChoiceIndex NOTIFY filterChoiceIndexChanged)
    // The staff form shows its Password field.
    Q_PROPERTY(bool passwordEnabled READ passwordEnabled NOTIFY passwordEnabledChanged)
    // The staff photo of the open form (slot "firstImage", folder "profilePicture").
    Q_PROPERTY(UploadTarget *photo READ photo CONSTANT)

public:
    explicit LoginControlsController(QObject *parent = nullptr);
    ~LoginControlsController() override;

    // The page is on screen: the level list is asked for first, then the staff list. Once
    // per controller; the lists survive leaving and re-entering the page.
    Q_INVOKABLE void onReady();
    // Narrows tab 1 to the level with this "_id" among the loaded levels (all when none
    // matches or the text is empty) and reloads it.
    Q_INVOKABLE void filterHelper(const QString &value);

    // Tab 2's row menu: "PAGE_EDIT_CONTROLS" opens the page rights, "EDIT_CONTROLS" the
    // activity rights of the level.
    Q_INVOKABLE void initControlsForm(const QString &levelId, const QString &kind);
    // The activity rights form of a level (myFormTab3 is the page rights form).
    Q_INVOKABLE void myFormTab4(const QString &formMode, const QString &editReference = {});

    // The "_id" of a tab's row ("" outside the rows).
    Q_INVOKABLE QString recordId(int tabIndex, int row) const;
    // Row texts: "Administrator" for status 2, else "Custom"; only custom levels have a menu.
    Q_INVOKABLE static QString levelBadge(int status);
    Q_INVOKABLE static bool levelHasMenu(int status);

    std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const override;
    void myFormTab(int tabIndex, const QString &formMode, const QString &editReference) override;

    QString accessLevelFilter() const { return m_accessLevelFilter; }
    QVariantList filterChoices() const { return m_filterChoices; }
    int filterChoiceIndex() const;
    bool passwordEnabled() const { return m_passwordEnabled; }
    UploadTarget *photo() const { return m_photo; }
    bool isPageControlsForm() const { return m_isPageControlsForm; }
    bool isActivityControlsForm() const { return m_isActivityControlsForm; }

signals:
    void accessLevelFilterChanged();
    void filterChoicesChanged();
    void filterChoiceIndexChanged();
    void passwordEnabledChanged();

private:
    // The signed-in login's level allows this page; else "Limited Access!" shows.
    bool mayAdministerLogins() const;
    // A save of one of the page's forms, sent only while the login may administer logins.
    void submitAdministered(int tabIndex, const QString &command, const QString &method,
                            nlohmann::ordered_json body);
    void openStaffForm(const QString &formMode, const QString &editReference);
    void openLevelForm(const QString &formMode, const QString &editReference);
    void openPageAccessForm(const QString &levelId);
    void openActivityForm(const QString &levelId);
    void saveStaffForm();
    void takeFilterChoices();
    void setPasswordEnabled(bool enabled);
    void followLevelChoices(FormField *pick);

    AccessLevelChoices *m_levelChoices;
    UploadTarget *m_photo;
    QString m_accessLevelFilter;
    // "All", then the loaded levels: made once per change of the level tab, not per read.
    QVariantList m_filterChoices;
    bool m_passwordEnabled = false;
    // Which level form is open (each form carries its own save; these only tell).
    bool m_isPageControlsForm = false;
    bool m_isActivityControlsForm = false;
    bool m_ready = false;
};
