#pragma once

#include "model/Result.h"

#include <QString>

// The sample profile ships beside the program, read-only once installed and
// shared by every user of the machine. Whoever takes it to practise with
// works on a copy of their own in their data folder: the profile can be
// bound to that copy, reopened from it and saved into it, and the shipped
// file is only ever read.
namespace cashvane {

// Copies the shipped sample into dataDir under its own file name, and gives
// the path of the copy. A file of that name that differs from the sample (a
// copy the user changed) is kept, and the copy takes the next free name:
// "Sam_Reyes-2.cfp", and so on. A refusal is one sentence naming the file and
// the cause.
Result<QString> copySample(const QString& shippedPath, const QString& dataDir);

} // namespace cashvane
