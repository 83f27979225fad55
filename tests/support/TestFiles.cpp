/*
 * Resolves the paths of samples, repository files and scratch files, reads and writes them, and
 * runs other programs to their end. File errors are recorded as test failures without stopping the
 * test, while a program that cannot run is told through its result.
 */
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

QString samplePath(const QString& relativePath)
{
    // Without the variable, the samples are sought beside the repository.
    const QDir samples(qEnvironmentVariable("TESSAR_SAMPLES", sourcePath("../shared/samples")));
    return QDir::cleanPath(samples.absoluteFilePath(relativePath));
}

bool haveSamples()
{
    return QFile::exists(samplePath("expected.tsv"));
}

QString sourcePath(const QString& relativePath)
{
    return QDir(TESSAR_SOURCE_DIR).filePath(relativePath);
}

QString scratchPath(const QString& name)
{
    // Created on the first call and shared by all later ones, so equal names mean the same file
    // throughout the program.
    static const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    // Lets `name` hold folders, as in "a/b.dxf".
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    // On failure the test goes on with empty contents.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

QString scratchFile(const QString& name, const QByteArray& contents)
{
    QFile file(scratchPath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
    return file.fileName();
}

ToolResult runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // -1 waits without a time limit. A program that does not start or that crashes keeps the exit
    // code -1.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {.errors = program + ": " + process.errorString()};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

ToolResult runReader(const QString& script, const QStringList& arguments)
{
    // `scripts/setup --readers` installs the Node.js that the readers ask for; a machine without it tries its own.
    const QDir packages(sourcePath("tests/readers/node/node_modules"));
    // Without a matching package the name is empty, and `filePath` returns the absolute
    // "/bin/node" unchanged. If that cannot be run either, "node" is looked up on the PATH.
    const QString ownNode = packages.filePath(packages.entryList({"node-linux-*"}, QDir::Dirs).value(0) + "/bin/node");
    const QString node = QFileInfo(ownNode).isExecutable() ? ownNode : "node";
    const QString interpreter = script.endsWith(".py") ? "/usr/bin/python3" : node;
    return runTool(interpreter, QStringList(sourcePath("tests/readers/" + script)) + arguments);
}

// A line without "tags" gives an empty list, and a value that is not a JSON string becomes an
// empty text.
std::vector<std::pair<int, QString>> readerTags(const QJsonObject& line)
{
    std::vector<std::pair<int, QString>> tags;
    for (const QJsonValue& tag : line["tags"].toArray())
        tags.emplace_back(tag.toArray()[0].toInt(), tag.toArray()[1].toString());
    return tags;
}

// GoogleTest finds this overload by the argument's type and uses it to show texts in failure
// messages.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
