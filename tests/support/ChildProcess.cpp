/*
 * Forks the test, runs the work in the child and brings the outcome back by two ways: the text
 * through a pipe, and the manner of its end through the wait status. The child sets its limits,
 * works, writes its answer and exits inside beChild(). Meanwhile the parent loops in runInChild(),
 * emptying the pipe, looking for the child's end and killing it when its time is up.
 */
#include "support/ChildProcess.h"

#include <QFile>

#include <csignal>
#include <exception>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang tells of the sanitizer through __has_feature, GCC through the macro tested below.
#define TESSAR_TEST_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TESSAR_TEST_UNDER_ASAN 1
#endif

namespace {

#ifndef TESSAR_TEST_UNDER_ASAN
/// Of this process, from the kernel's own count.
rlim_t addressSpaceInUse()
{
    QFile status("/proc/self/statm");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The first field of statm is the total size in pages: 25000 pages of 4096 bytes make
    // 102400000.
    return rlim_t(status.readLine().split(' ').value(0).toULongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
}
#endif

void writeAll(int fd, const QByteArray& bytes)
{
    // A pipe may take only part of the bytes, so each round goes on from where the last one
    // stopped. An error ends it without a report.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written <= 0)
            return;
        done += written;
    }
}

enum ExitCode { kReturned = 0, kThrew = 3 };

[[noreturn]] void beChild(const std::function<QByteArray()>& work, const ChildLimits& limits, int answer)
{
#ifndef TESSAR_TEST_UNDER_ASAN
    if (limits.extraAddressSpace) {
        // The limit counts the whole address space, including what the fork inherited: with 200 MB
        // in use and 50 MB extra, the cap is 250 MB.
        const rlim_t cap = addressSpaceInUse() + *limits.extraAddressSpace;
        const rlimit limit{cap, cap};
        setrlimit(RLIMIT_AS, &limit);
    }
#endif
    if (limits.fileSize) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{*limits.fileSize, *limits.fileSize};
        // The limit is for regular files, so the answer can still go through the pipe.
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // A crash may be just what the test is after, and should leave no dump behind.
    const rlimit noCoreFile{0, 0};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    int code = kReturned;
    QByteArray message;
    try {
        message = work();
    } catch (const std::exception& error) {
        message = error.what();
        code = kThrew;
    } catch (...) {
        message = "an exception of no standard type";
        code = kThrew;
    }
    writeAll(answer, message);
    // Nothing of the parent's is torn down twice.
    _exit(code);
}

} // namespace

std::string ChildOutcome::describe() const
{
    // Asked first, because a hung child was also ended by a signal.
    if (hung)
        return "hung after " + std::to_string(elapsed.count() / 1000) + " ms";
    if (signal)
        return std::string("died of ") + strsignal(signal) + " after " + std::to_string(elapsed.count() / 1000) + " ms";
    return (threw ? "threw: " : "returned: ") + message.toStdString();
}

ChildOutcome runInChild(const std::function<QByteArray()>& work, const ChildLimits& limits)
{
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for the child");
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("no child process");
    if (child == 0) {
        close(pipe[0]);
        // Does not return, so all that follows is the parent's alone.
        beChild(work, limits, pipe[1]);
    }
    close(pipe[1]);
    // Without this, read() would wait for the child to write, and neither the deadline nor
    // killAfter would be looked at.
    fcntl(pipe[0], F_SETFL, O_NONBLOCK);

    ChildOutcome outcome;
    const auto drain = [&] {
        char buffer[4096];
        for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;)
            outcome.message.append(buffer, got);
    };
    const auto elapsed = [&] {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    };
    bool killedOnPurpose = false;
    int status = 0;
    for (;;) {
        // The pipe holds a limited amount: a child with a long message would block in writeAll()
        // and never exit if the parent read only at the end.
        drain();
        if (waitpid(child, &status, WNOHANG) == child)
            break;
        // Once this kill is sent, the deadline no longer applies. The loop goes on until waitpid()
        // has collected the child, so no zombie is left.
        if (limits.killAfter && !killedOnPurpose && elapsed() >= *limits.killAfter) {
            kill(child, SIGKILL);
            killedOnPurpose = true;
        } else if (!killedOnPurpose && elapsed() >= limits.deadline) {
            kill(child, SIGKILL);
            outcome.hung = true;
        }
        // Fine enough for the kills to fall anywhere in a write of a few milliseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(limits.killAfter ? 50 : 2000));
    }
    // The child may have written its last bytes between the drain above and its exit.
    drain();
    close(pipe[0]);
    outcome.elapsed = elapsed();
    // After the kill asked for by killAfter, finished stays false and signal stays 0, which tells
    // it from a crash.
    if (WIFEXITED(status)) {
        outcome.finished = true;
        outcome.threw = WEXITSTATUS(status) == kThrew;
    } else if (WIFSIGNALED(status) && !killedOnPurpose && !outcome.hung) {
        outcome.signal = WTERMSIG(status);
    }
    return outcome;
}
