#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "formModel.h"

class ListPageController;

// A page with one form of its own (sign-in, sign-up, password reset): its form and its save.
class SingleFormController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Base of the single-form controllers")
    Q_PROPERTY(FormModel *builderFormKey READ builderFormKey CONSTANT)
public:
    explicit SingleFormController(QObject *parent = nullptr);
    ~SingleFormController() override;

    FormModel *builderFormKey() const { return m_form; }
    virtual void saveFormData() = 0;

    // The page's submit button.
    Q_INVOKABLE void submit();

private:
    FormModel *m_form;
};

// Opens the form of the tab the page shows: formEditReference back to "0", then
// myFormTab1/2/3 of the selected tab with the mode and the record's id.
void prepareInputForm(ListPageController &controller, const QString &formMode,
                      const QString &editReference = {});
// The save of the forms on the generic form page and the cart page: validates the open form
// (every field shows its message) and, when valid, runs saveFormData1 while tab 1 is shown,
// else saveFormData2.
void innerPageValidation(ListPageController &controller);
// The same for a single-form page: its own form, then saveFormData.
void outerPageValidation(SingleFormController &controller);
