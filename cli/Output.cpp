/*
 * Writes results to standard output or a file, and failures as one line on standard error. Each
 * function returns the exit status its caller hands back.
 */
#include "Output.h"

#include "model/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cashvane::cli {

int writeOutput(std::string_view text)
{
    // Both a short write and the flush are checked, because buffered bytes may only fail to leave
    // at the flush. errno then names the cause.
    const bool whole = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) != 0 || !whole)
        return fail(QStringLiteral("cannot write to standard output: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return kSuccess;
}

int writeResult(const std::optional<QString>& path, const QByteArray& bytes)
{
    if (!path)
        return writeOutput(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    const Result<void, WriteFailure> written = writeWholeFile(*path, bytes);
    if (!written.ok())
        return fail(QStringLiteral("cannot write \"%1\": %2").arg(*path, written.reason()));
    return kSuccess;
}

int fail(const QString& line)
{
    QString single = line;
    // Newlines become spaces, so the report stays on one line whatever reason text it is given.
    single.replace(u'\n', u' ');
    std::fprintf(stderr, "cashvane-cli: %s\n", single.toLocal8Bit().constData());
    return kFailure;
}

} // namespace cashvane::cli
