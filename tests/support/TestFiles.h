// Where tests find the sample files and their own fixtures, and how they run the independent readers.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

/// A file of the samples folder, which TESSAR_SAMPLES names.
QString samplePath(const QString& relativePath);
bool haveSamples();

/// Opens every test that reads samples. Without them the test is skipped, except in CI.
#define REQUIRE_SAMPLES()                                                                                              \
    if (!haveSamples()) {                                                                                              \
        ASSERT_NE(qgetenv("CI"), "true") << "The sample files are missing";                                            \
        GTEST_SKIP() << "The sample files are missing";                                                                \
    }

/// A file of the repository, such as "tests/readers/audit_dxf.py".
QString sourcePath(const QString& relativePath);

/// A path in a folder that lasts as long as the test program.
QString scratchPath(const QString& name);

QByteArray fileContents(const QString& path);
/// Writes a scratch file and returns its path.
QString scratchFile(const QString& name, const QByteArray& contents);

struct ToolResult {
    int exitCode = -1;
    QString output;
    QString errors;
};

/// Runs another program to its end.
ToolResult runTool(const QString& program, const QStringList& arguments);
/// Runs a script of tests/readers: ".py" with Debian's own Python, ".mjs" with the readers' own Node.js.
ToolResult runReader(const QString& script, const QStringList& arguments);

/// The DXF groups that a reader gives as "tags": [[code, value], ...], in their order.
std::vector<std::pair<int, QString>> readerTags(const QJsonObject& line);

void PrintTo(const QString& text, std::ostream* out);
