#pragma once

#include "Submission.h"

#include <QDialog>

// An entry window that adds a record to a list or edits one of its records.
// It remembers which, so that its Submit acts on the record it was opened
// with even after the list's selection moved on.
namespace cashvane {

class RecordDialog : public QDialog {
public:
    DialogMode mode() const { return mode_; }
    // The record it edits; kNoRecord in Add mode.
    int record() const { return record_; }

    // Record k of its list was removed, so records k and later now hold
    // other records than the window showed: its Submit would overwrite one.
    bool editsFrom(int k) const { return isVisible() && mode_ == DialogMode::Edit && record_ >= k; }

protected:
    RecordDialog(DialogMode mode, int record)
        : mode_(mode)
        , record_(mode == DialogMode::Add ? kNoRecord : record)
    {
    }

private:
    DialogMode mode_;
    int record_;
};

} // namespace cashvane
