#include "drawing/text/mtext/MTextScaling.h"

#include <QRegularExpression>

#include <cmath>

namespace {

constexpr double kLeastChange = 1e-9;
constexpr int kDigits = 12;

/// Replaces the first group of each match that has one.
template <class Change>
QString withGroupsChanged(const QString& text, const QRegularExpression& pattern, const Change& change)
{
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        if (match.capturedStart(1) >= 0) {
            result += text.mid(copied, match.capturedStart(1) - copied) + change(match.captured(1));
            copied = match.capturedEnd(1);
        }
    }
    return result + text.mid(copied);
}

} // namespace

QString withScaledLengths(const QString& contents, double factor)
{
    if (std::abs(factor - 1) < kLeastChange)
        return contents;
    // The first alternatives pass over an escaped backslash, and over the line spacing, which is a factor.
    static const QRegularExpression kCodeInUnits(R"(\\\\|\\[Hp]([^xX;\\]*)(?=;))");
    static const QRegularExpression kLength(R"(s[mae][\d.]*|([\d.]+))");
    return withGroupsChanged(contents, kCodeInUnits, [&](const QString& argument) {
        return withGroupsChanged(argument, kLength, [&](const QString& length) {
            return QString::number(length.toDouble() * factor, 'g', kDigits);
        });
    });
}
