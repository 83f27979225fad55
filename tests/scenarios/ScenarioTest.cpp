// Makes the test "<area>.<name>" of each file <area>/<name>.scenario. Among its steps a scenario says what it expects:
//
//     #> count: LINE=3       these lines are printed, in this order; "*" stands for any text
//     #! Unknown command     no line holds this
//
// A step that cannot be done fails the test, unless its "error: ..." is expected.
#include "program/ProgramTest.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

QRegularExpression patternOf(const QString& text, bool isWholeLine)
{
    const QString pattern = QRegularExpression::escape(text).replace("\\*", ".*");
    return QRegularExpression(isWholeLine ? QRegularExpression::anchoredPattern(pattern + "\\s*") : pattern);
}

class ScenarioTest : public ProgramTest {
public:
    explicit ScenarioTest(QString path) : m_path(std::move(path)) {}

private:
    void TestBody() override
    {
        const QString scenario = QString::fromUtf8(fileContents(m_path));
        if (scenario.contains("$SAMPLES")) {
            REQUIRE_SAMPLES();
        }
        tryRun({scenario});
        checkOutput(driver().expanded(scenario).split('\n'));
        if (HasFailure())
            std::cout << "The scenario printed:\n" << output().join('\n').toStdString() << std::endl;
    }

    void checkOutput(const QStringList& lines)
    {
        qsizetype lastMatch = -1;
        for (int i = 0; i < lines.size(); ++i) {
            const QString text = lines[i].mid(3).trimmed();
            if (lines[i].startsWith("#> ")) {
                lastMatch = output().indexOf(patternOf(text, true), lastMatch + 1);
                if (lastMatch < 0)
                    return fail(i, "Not printed: " + text);
            } else if (lines[i].startsWith("#! ") && !output().filter(patternOf(text, false)).isEmpty()) {
                fail(i, "Printed: " + text);
            }
        }
        if (lastMatch + 1 < output().size() && output().back().startsWith("error: "))
            fail(0, output().back());
    }

    void fail(int lineIndex, const QString& reason) const
    {
        ADD_FAILURE_AT(qPrintable(m_path), lineIndex + 1) << reason.toStdString();
    }

    QString m_path;
};

[[maybe_unused]] const bool kAreRegistered = [] {
    QDirIterator files(sourcePath("tests/scenarios"), {"*.scenario"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        testing::RegisterTest(file.dir().dirName().toUtf8(), file.baseName().replace('-', '_').toUtf8(), nullptr,
                              nullptr, __FILE__, __LINE__, [file] { return new ScenarioTest(file.filePath()); });
    }
    return true;
}();

} // namespace
