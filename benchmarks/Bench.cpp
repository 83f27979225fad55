/*
 * Collects the cases in a map keyed by name while static objects are initialised, then runs all of
 * them, or those named as arguments, in the map's sorted order. Times are the best of several runs
 * and are mostly divided by the yardstick; memory comes from the status files that Linux keeps for
 * the process. A missed target is only marked in the printed line, and the exit status stays 0.
 */
#include "Bench.h"

#include "ReferenceDrawing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cstdio>
#include <malloc.h>
#include <map>

namespace {

// The map is local to a function because other files register their cases during static
// initialisation, whose order between files is not fixed.
std::map<QString, void (*)()>& benchmarks()
{
    static std::map<QString, void (*)()> listed;
    return listed;
}

// Linux gives these fields in kB: "VmRSS:  204800 kB" is cut to "204800" and comes back as 200.
double statusMebibytes(const QByteArray& field)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QByteArray text = status.readAll();
    return text.mid(text.indexOf(field) + field.size()).simplified().split(' ').first().toDouble() / 1024;
}

void resetPeakMemory()
{
    // Free heap pages go back to the kernel first, so that a later allocation from them counts as
    // growth. Writing 5 then lowers the recorded peak, VmHWM, to the memory held now.
    malloc_trim(0);
    QFile references("/proc/self/clear_refs");
    references.open(QIODevice::WriteOnly);
    references.write("5");
}

} // namespace

bool addBenchmark(const char* name, void (*run)())
{
    return benchmarks().emplace(name, run).second;
}

double secondsOf(const std::function<void()>& work, int runs)
{
    // `runs` must be at least 1, or this starting value is returned as the time.
    qint64 best = INT64_MAX;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return double(best) / 1e9;
}

double extraMemoryOf(const std::function<void()>& work)
{
    resetPeakMemory();
    const double before = statusMebibytes("VmRSS:");
    work();
    return statusMebibytes("VmHWM:") - before;
}

double yardstick()
{
    // Measured once, at the first call. `main` makes that call before the first case, so it never
    // falls inside a timed case.
    static const double seconds = [path = referenceDrawingPath().toStdString()] {
        DL_CreationAdapter keepNothing;
        return secondsOf([&] { DL_Dxf().in(path, &keepNothing); }, 3);
    }();
    return seconds;
}

void report(const QString& what, double figure, double target, const QString& unit)
{
    std::printf("  %-66s %9.3f %-3s  at most %-6g %s\n", qUtf8Printable(what), figure, qPrintable(unit), target,
                figure <= target ? "" : "MISSED");
    std::fflush(stdout);
}

void reportTime(const QString& what, double seconds, double target)
{
    report(what + " / yardstick", seconds / yardstick(), target);
}

QString benchPath(const QString& name)
{
    static const QTemporaryDir folder;
    return folder.filePath(name);
}

int main(int argc, char** argv)
{
    // These must be set before the application object exists, so that Qt's standard paths for
    // settings and data point into the temporary folder.
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qputenv(variable, benchPath(variable).toUtf8());
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    // On Unix, QApplication adopts the user's locale, which could turn the decimal point into a
    // comma.
    std::setlocale(LC_NUMERIC, "C");

    const QStringList chosen = QApplication::arguments().mid(1);
    // Names are checked before anything is measured, so a misspelt one costs no waiting.
    for (const QString& name : chosen) {
        if (!benchmarks().contains(name)) {
            std::fprintf(stderr, "There is no case named %s\n", qPrintable(name));
            return 1;
        }
    }
    std::printf("yardstick: %.3f s\n", yardstick());
    for (const auto& [name, run] : benchmarks()) {
        if (chosen.isEmpty() || chosen.contains(name)) {
            std::printf("%s\n", qPrintable(name));
            run();
        }
    }
}
