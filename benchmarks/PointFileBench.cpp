/*
 * Writes a million pseudo-random rows under a header to a semicolon-separated file, then times the
 * import through the program's own command and dialog. Building the file and opening the new
 * drawing are not timed.
 */
#include "Bench.h"
#include "BenchProgram.h"
#include "drawing/database/files/WholeFile.h"

#include <random>

BENCHMARK(points)
{
    constexpr int kRows = 1'000'000;
    std::mt19937 random(1);
    std::uniform_real_distribution coordinate(0.0, 10'000.0);
    QByteArray survey = "X;Y;Z\n";
    for (int row = 0; row < kRows; ++row)
        survey +=
            QString::asprintf("%.3f;%.3f;%.3f\n", coordinate(random), coordinate(random), coordinate(random) / 100)
                .toLatin1();
    writeWholeFile(benchPath("points.csv"), survey);

    BenchProgram program;
    program.run("new");
    reportTime("import a million rows as points",
               program.secondsOf("type _IMPORTPOINTS\nfile $SCRATCH/points.csv\npress Créer"), 3);
}
