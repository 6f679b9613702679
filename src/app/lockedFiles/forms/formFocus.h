#pragma once

class FormModel;

// Gives the keyboard focus to the form's first field that takes typing or a pick (a form
// that opens, so that the first key goes there); false when it has none.
bool focusFirstField(FormModel *form);
