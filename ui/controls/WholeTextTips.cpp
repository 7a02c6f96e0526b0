/*
 * Sets tooltips that show a whole text only when it is cut off. Item views get an event filter on
 * their viewport that decides cell by cell on each ToolTip event. Labels and line edits compare
 * the text's width with their room and set or clear their tooltip. A label does this once per
 * call; a field does it again on each text change.
 */
#include "WholeTextTips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolTip>

namespace cashvane {

namespace {

// Item views put a margin on each side of a cell's text, and cut off with
// "…" a text wider than what is left.
bool cellCutsOff(const QAbstractItemView& view, const QModelIndex& index)
{
    // The margin is per side, so with a focus-frame margin of 2 each side loses 3 pixels, and a
    // 100-pixel cell leaves 94 for the text.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const QString text = index.data(Qt::DisplayRole).toString();
    return view.fontMetrics().horizontalAdvance(text) > view.visualRect(index).width() - 2 * margin;
}

// A child of the view, so it is deleted with it; it filters the viewport because that is where the
// cells' ToolTip events arrive.
class CellTips final : public QObject {
public:
    explicit CellTips(QAbstractItemView& view)
        : QObject(&view)
        , view_(view)
    {
        view.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true for each ToolTip event keeps the view's own tooltip handling from also
        // acting.
        if (event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = view_.indexAt(help->pos());
        // Over empty space the index is invalid and its data is empty, so that case falls through
        // to hiding the tip.
        const QString own = index.data(Qt::ToolTipRole).toString();
        if (!own.isEmpty()) {
            // Passing the cell's rect ties the tip to that cell, so moving to another cell ends
            // it.
            QToolTip::showText(help->globalPos(), own, view_.viewport(), view_.visualRect(index));
        } else if (index.isValid() && cellCutsOff(view_, index)) {
            QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(),
                view_.viewport(), view_.visualRect(index));
        } else {
            // Hiding clears a tip still open from a cell that was cut off.
            QToolTip::hideText();
        }
        return true;
    }

private:
    QAbstractItemView& view_;
};

} // namespace

void showWholeTextsOnHover(QAbstractItemView& view)
{
    new CellTips(view);
}

void tipWhenCutOff(QLabel& label)
{
    // This compares against contentsRect, inside the frame, and is worked out once; a later text
    // or size change needs another call.
    const bool cut
        = label.fontMetrics().horizontalAdvance(label.text()) > label.contentsRect().width();
    label.setToolTip(cut ? label.text() : QString());
}

void tipWhenCutOff(QLineEdit& field)
{
    // The connection's context is the field itself, so the lambda's reference to it can't outlive
    // it.
    const auto update = [&field] {
        // A field keeps a small margin inside its frame on either side.
        constexpr int kInnerMargin = 4;
        const int room = field.contentsRect().width() - 2 * kInnerMargin;
        const bool cut = field.fontMetrics().horizontalAdvance(field.text()) > room;
        field.setToolTip(cut ? field.text() : QString());
    };
    QObject::connect(&field, &QLineEdit::textChanged, &field, update);
    // The first call covers text already set before the connection.
    update();
}

} // namespace cashvane
