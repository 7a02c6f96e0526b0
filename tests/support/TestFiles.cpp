/*
 * Helpers that let tests read and write whole files, run a body in a forked child under a
 * file-size limit, and start the command-line program. Failures show up as GoogleTest failures or
 * as a -1 status.
 */
#include "TestFiles.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cashvane::test {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // EXPECT is used here because an ASSERT cannot leave a function that returns a value, so a
    // failed open still returns whatever readAll gives.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

int runWithFileSizeLimit(long limitBytes, const std::function<int()>& body)
{
    // The limit and the ignored signal are set only in the forked child, so the test process keeps
    // its own. The body's result becomes the child's exit code.
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails instead of killing
        const rlimit limit { static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes) };
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(body());
    }
    int status = 0;
    // A failed fork, a failed wait and a child killed by a signal all give -1. No exit status in
    // 0..255 can equal it.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

CliRun runCli(const QStringList& arguments, const QString& outputFile)
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(CASHVANE_CLI_PATH), arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60'000))
        ADD_FAILURE() << "cashvane-cli did not finish";
    CliRun run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace cashvane::test
