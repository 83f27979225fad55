/*
 * Streams points from text files without keeping more than the current line of numbers. A small
 * reader splits lines into values and reports errors with the line number; the two formats differ
 * only in how they interpret the lines. Both take their values by position, so the lines must come
 * in the expected order.
 */
#include "io/cloud/TextCloudSources.h"

#include "drawing/database/runtime/OdError.h"

#include <QFile>

#include <algorithm>
#include <charconv>

namespace {

/// A text file as lines of numbers.
class NumberLines {
public:
    explicit NumberLines(const QString& path) : m_file(path)
    {
        if (!m_file.open(QIODevice::ReadOnly))
            throw OdError(eCantOpenFile, QString("Impossible d'ouvrir « %1 » : %2").arg(path, m_file.errorString()));
    }

    /// Of the next line that is not empty; a word counts as 0. Throws at the end of the file.
    const std::vector<double>& next()
    {
        // The counter also advances over blank lines, so errors name the true line of the file.
        // The returned vector is reused, and its contents last only until the next call.
        for (m_numbers.clear(); m_numbers.empty(); ++m_lineNumber) {
            if (m_file.atEnd())
                fail("le fichier est tronqué");
            split(m_file.readLine());
        }
        return m_numbers;
    }

    bool beganWithWord() const { return m_beganWithWord; }

    [[noreturn]] void fail(const QString& cause) const
    {
        throw OdError(eDamagedFile,
                      QString("« %1 », ligne %2 : %3").arg(m_file.fileName()).arg(m_lineNumber).arg(cause));
    }

private:
    void split(const QByteArray& line)
    {
        // Without the cast, bytes from 0x80 up could be negative and pass for blanks.
        const auto isBlank = [](char byte) { return uchar(byte) <= ' '; };
        for (const char* word = line.begin(); (word = std::find_if_not(word, line.end(), isBlank)) != line.end();) {
            const char* end = std::find_if(word, line.end(), isBlank);
            // from_chars refuses a leading plus sign, so it is skipped. The value added here
            // starts as 0 and stays so when the word is not a number.
            const auto result = std::from_chars(word + (*word == '+'), end, m_numbers.emplace_back());
            if (m_numbers.size() == 1)
                m_beganWithWord = result.ec == std::errc::invalid_argument;
            word = end;
        }
    }

    QFile m_file;
    std::vector<double> m_numbers;
    qint64 m_lineNumber = 0;
    bool m_beganWithWord = false;
};

std::int64_t wholeNumber(double value)
{
    // Converting a double too large for the integer type is undefined, hence the limit. NaN fails
    // the comparison and gives 0; 2.9 gives 2.
    return std::abs(value) < 1e15 ? std::int64_t(value) : 0;
}

} // namespace

void OdPointCloudPtsDataSource::forEachPoint(const Visitor& visit)
{
    NumberLines lines(m_path);
    // Lines beyond the announced number are ignored, while too few make next throw.
    for (std::int64_t left = wholeNumber(lines.next().front()); left > 0; --left) {
        const std::vector<double>& values = lines.next();
        if (values.size() < 3)
            lines.fail("trois coordonnées sont attendues");
        const auto byte = [&](int index) { return int(wholeNumber(values[index]) & 0xFF); };
        // Colour needs seven values, X Y Z intensity R G B; with fewer the point is red. A fourth
        // value is always taken as the intensity.
        visit({{values[0], values[1], values[2]},
               values.size() > 6 ? qRgb(byte(4), byte(5), byte(6)) : qRgb(255, 0, 0),
               values.size() > 3 ? float(values[3]) : 0});
    }
}

void OdPointCloudAscDataSource::forEachPoint(const Visitor& visit)
{
    NumberLines lines(m_path);
    // The name counts as 0 and the last value is the one wanted: "ncols 120" is read as 0 and 120.
    // The names themselves are not checked.
    const std::int64_t columns = wholeNumber(lines.next().back());
    const std::int64_t rows = wholeNumber(lines.next().back());
    // Braces guarantee evaluation from left to right, so the X line is read before the Y line.
    const OdGePoint2d corner{lines.next().back(), lines.next().back()};
    const double cellSize = lines.next().back();
    if (columns < 1 || rows < 1 || !(cellSize > 0))
        lines.fail("ce n'est pas une grille d'altitudes");

    // The line after the cell size is either the "no data" line or already the first heights. If
    // it begins with a word, its value is taken and the span emptied, so that the loop reads on.
    std::span<const double> heights = lines.next();
    std::optional<double> noData;
    if (lines.beganWithWord())
        noData = std::exchange(heights, {}).back();
    // The first row in the file is the northernmost. With 3 rows, a corner at (100, 200) and cells
    // of 10, the first height lies at (100, 220).
    for (std::int64_t row = rows - 1; row >= 0; --row) {
        for (std::int64_t column = 0; column < columns; ++column, heights = heights.subspan(1)) {
            // Rows need not match lines: a long line carries over into the next row, and a short
            // one is continued by the next line.
            if (heights.empty())
                heights = lines.next();
            // An empty optional differs from every number, so without a "no data" value all
            // heights are visited.
            if (heights.front() != noData)
                visit({(corner + OdGeVector2d{double(column), double(row)} * cellSize).atHeight(heights.front())});
        }
    }
}
