/*
 * Reads a file with a loaded module in a forked child and brings the model back through a file in
 * memory. The module is loaded before the fork, so a failure to load can still be thrown in the
 * program itself.
 */
#include "drawing/formats/foreign/ForeignReader.h"

#include "drawing/database/files/FileSearch.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/runtime/OdError.h"

#include <QFile>
#include <QLibrary>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Reader = decltype(&tessarReadForeignModel);

Reader loadReader(const QString& moduleName)
{
    QLibrary library(dataFolders().last() + '/' + moduleName);
    const auto reader = reinterpret_cast<Reader>(library.resolve("tessarReadForeignModel"));
    if (!reader)
        throw OdError(eLoadFailed, library.errorString());
    // The pointer stays valid after the QLibrary is gone, because its destructor does not unload.
    return reader;
}

[[noreturn]] void readInChild(Reader reader, const QString& path, const QByteArray& contents, QFile& answer)
{
    constexpr int kSecondsAtLeast = 60;
    constexpr int kBytesPerFurtherSecond = 20'000;
    // Processor time grows with the file: 2,000,000 bytes get 60 + 100 = 160 seconds.
    const rlim_t seconds = kSecondsAtLeast + contents.size() / kBytesPerFurtherSecond;
    const rlimit time{seconds, seconds};
    const rlimit noCoreFile{0, 0};
    setrlimit(RLIMIT_CPU, &time);
    setrlimit(RLIMIT_CORE, &noCoreFile);
    // The libraries chatter.
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);

    ForeignModel model;
    try {
        reader(path, contents, model);
    } catch (const std::exception& error) {
        model.failure = error.what();
    } catch (...) {
        _exit(EXIT_FAILURE);
    }
    QDataStream stream(&answer);
    stream << model;
    // _exit does not write out Qt's buffers, hence the flush, and it skips the exit handlers
    // inherited from the parent.
    _exit(answer.flush() && stream.status() == QDataStream::Ok ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

ForeignModel readForeignModel(const QString& moduleName, const QString& path)
{
    const QByteArray contents = readWholeFile(path);
    const Reader reader = loadReader(moduleName);

    QFile answer;
    const bool hasAnswerFile =
        answer.open(memfd_create("model", MFD_CLOEXEC), QIODevice::ReadWrite, QFile::AutoCloseHandle);
    const pid_t child = hasAnswerFile ? fork() : -1;
    if (child < 0)
        throw OdError(eLoadFailed, qt_error_string(errno));
    if (child == 0)
        readInChild(reader, path, contents, answer);

    // Stays nonzero if waiting itself fails, which then counts as a failed reading.
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Zero means a normal exit with success; a signal or an error code gives another value.
    if (status != 0)
        return {.failure = "La lecture du fichier a échoué : il est sans doute endommagé."};
    ForeignModel model;
    // Parent and child share one file offset, which the child left at the end.
    answer.seek(0);
    QDataStream stream(&answer);
    stream >> model;
    return model;
}
