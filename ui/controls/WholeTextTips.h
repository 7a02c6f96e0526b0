#pragma once

class QAbstractItemView;
class QLabel;
class QLineEdit;

// A text cut off by its control's width shows whole in a tooltip when the
// pointer rests on it; a text that fits shows none. A cell with a tooltip of
// its own shows that instead. The lists and the tree
// decide cell by cell as the pointer moves; a label and a field decide each
// time their text changes.
namespace cashvane {

void showWholeTextsOnHover(QAbstractItemView& view);

// For a label or field whose text is set after this: call again, or let the
// field's own change do it.
void tipWhenCutOff(QLabel& label);
void tipWhenCutOff(QLineEdit& field);

} // namespace cashvane
