/*
 * Finds the form's first usable field and has it emit focusRequested for its drawn cell.
 */
#include "formFocus.h"

#include "formField.h"
#include "formModel.h"

#include <algorithm>

bool focusFirstField(FormModel *form)
{
    if (!form)
        return false;
    const auto &fields = form->fields();
    const auto first = std::find_if(fields.begin(), fields.end(), [](const FormField *f) {
        return f->shown() && f->enabled() && !f->readOnly();
    });
    if (first == fields.end())
        return false;
    (*first)->requestFocus();
    // True means the request was emitted, not that focus moved.
    return true;
}
