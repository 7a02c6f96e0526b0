#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

// Files read and written whole. A write goes to a temporary file beside the
// target that replaces it only once every byte is on disk, so a failure
// leaves the old file as it was; a read stops at a limit, so no file can
// make the program hold more than it means to.
namespace cashvane {

// The numbers are the error codes the report export shows ("Error Code: 2").
enum class WriteOutcome {
    Written = 0,
    NotCreated = 1, // the temporary file could not be made: no permission, no folder
    NotWritten = 2, // it was made, but the bytes or the final rename did not go through
};

struct WriteFailure {
    WriteOutcome outcome = WriteOutcome::NotCreated; // never Written
    QString reason; // the cause in words
};

Result<void, WriteFailure> writeWholeFile(const QString& path, const QByteArray& bytes);

// Written, or the outcome of the failure, for callers that report it by number.
WriteOutcome outcomeOf(const Result<void, WriteFailure>& written);

// Why a file was not read. Each caller words the refusal for its own file.
enum class ReadProblem {
    Missing, // nothing is at the path
    BrokenLink, // a link that leads to no file: a loop or a lost target
    Folder,
    NotRegular, // a device, a pipe or a socket, which could block or never end
    TooLarge, // more than the limit
    Unreadable, // it would not open, or a read failed
};

// Whether anything but a regular file is read: a command line may be handed
// a pipe on purpose, a program opening its own files never is.
enum class FileKinds {
    RegularOnly,
    Any, // whatever the system opens; a folder then fails to open
};

struct ReadFailure {
    ReadProblem problem = ReadProblem::Unreadable;
    QString reason; // the system's words, for Missing, BrokenLink and Unreadable; else empty
    qint64 size = -1; // for TooLarge, the size when it was known before reading
};

// Whether the read failed for that problem.
bool failedFor(const Result<QByteArray, ReadFailure>& read, ReadProblem problem);

// The whole file at `path`, at most `limit` bytes of it. A regular file
// larger than the limit is refused before a byte is read; anything else is
// read in pieces, so a file that claims no size (a device, a pipe) is read
// too, and nothing near the limit is reserved in advance.
Result<QByteArray, ReadFailure> readWholeFile(
    const QString& path, qint64 limit, FileKinds kinds = FileKinds::RegularOnly);

} // namespace cashvane
