/*
 * Splits a one-line postal address for display, at the first four or five digits that are followed
 * by spaces and letters.
 */
#include "solarsite/yield/YieldReport.h"

#include <QRegularExpression>

QString BreakAddressBeforePostcode(const QString& address)
{
    static const QRegularExpression kPostcodeAndTown(QString::fromUtf8("(\\d{4,5})\\s+([A-Za-z\u00C0-\u00FF\\s]+)"));
    const QRegularExpressionMatch match = kPostcodeAndTown.match(address);
    if (!match.hasMatch())
        return address;
    QString broken = address;
    // The break goes right before the digits, so the space that preceded them stays at the end of
    // the first line.
    broken.insert(match.capturedStart(1), '\n');
    return broken;
}
