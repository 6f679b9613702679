/*
 * Shows one brand's stock by tying a colour drop-down to the filters of the shared stock
 * controller. A pick goes from the form field to setFilterColor, which reloads; openedWith clears
 * both sides, then loads the given brand through filterHelper.
 */
#include "stockAuditDetailsController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/modules/catalogueShared/controllers/catalogueFields.h"
#include "app/routes/navigator.h"

namespace {
const QString colorKey = QStringLiteral("filterColor");

QVariantList colourFilterChoices()
{
    // The empty id stands for "All": stockWhere adds no colour clause for it.
    QVariantList choices{dropDownItem(QString(), QStringLiteral("All"))};
    choices.append(catalogueFields::colourChoices());
    return choices;
}
} // namespace

StockAuditDetailsController::StockAuditDetailsController(QObject *parent)
    : StockGroupsController(stockRows::Page::auditDetails, parent)
    , m_filterForm(new FormModel)
{
    m_filterForm->setParent(this);
    m_filterForm->add(field(colorKey, QStringLiteral("Color"), FieldKind::dropDown)
                          .options(colourFilterChoices())
                          .withValue(QString())
                          .span(CellSpans::full()));
    FormField *colour = m_filterForm->field(colorKey);
    // The comparison keeps a field change that matches the filter from starting a load.
    connect(colour, &FormField::valueChanged, this, [this, colour] {
        if (colour->pickedId() != filterColor())
            setFilterColor(colour->pickedId());
    });
}

StockAuditDetailsController::~StockAuditDetailsController() = default;

void StockAuditDetailsController::openedWith(const QVariantMap &arguments)
{
    if (arguments.isEmpty()) {
        if (Navigator *navigator = Navigator::instance())
            navigator->back();
        return;
    }
    // Each opening starts afresh, as a page of its own would.
    clearFilters();
    // clearFilters must come first: the filter is then already empty, so emptying the field does
    // not trigger a load for the previous brand.
    if (FormField *colour = m_filterForm->field(colorKey); !colour->pickedId().isEmpty())
        colour->setValue(QString());
    const QVariant brand = arguments.value(QStringLiteral("useBrand"));
    // An id that matches no brand leaves none chosen, and fetchDataTab then idles the tab without
    // a request.
    filterHelper(brand.isValid() && !brand.isNull() ? brand.toString() : QStringLiteral("null"));
}
