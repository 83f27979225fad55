// The harness of ./bench. A case measures the program beside a yardstick in the same run and reports the ratio, so
// that the figures mean the same on any machine.
#pragma once

#include <QString>

#include <functional>

/// BENCHMARK(dxf) { ... } declares a case, which `./bench dxf` runs alone.
#define BENCHMARK(name)                                                                                                \
    static void name##Benchmark();                                                                                     \
    [[maybe_unused]] static const bool name##IsListed = addBenchmark(#name, name##Benchmark);                          \
    static void name##Benchmark()

bool addBenchmark(const char* name, void (*run)());

/// Wall-clock seconds: the best of so many runs.
double secondsOf(const std::function<void()>& work, int runs = 1);
/// The most memory that the process holds during `work` beyond what it held before, in MiB.
double extraMemoryOf(const std::function<void()>& work);
/// The seconds that dxflib takes to stream the reference drawing, keeping nothing.
double yardstick();

/// Prints a figure beside the most that it should be.
void report(const QString& what, double figure, double target, const QString& unit = "x");
/// The same for a time, as a multiple of the yardstick.
void reportTime(const QString& what, double seconds, double target);

/// A path in a folder that lasts as long as the run.
QString benchPath(const QString& name);
