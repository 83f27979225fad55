// The program's one way of asking a web server for something: a GET that returns when it is done. Only http and https
// are spoken, also after a redirect, and every answer is bounded in size and in time.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

struct HttpOptions {
    std::chrono::milliseconds connectTime{10'000};
    std::chrono::milliseconds totalTime{60'000};
    qsizetype maxBytes = 128 << 20;
    /// A longer answer is cut to `maxBytes`; otherwise it is a failure.
    bool cutLongAnswer = false;
    const char* userAgent = "TessarIV";
};

/// The body of the answer. Throws an OdError that gives the reason, also for a status of 400 or more.
QByteArray httpGet(const QString& url, const HttpOptions& options = {});
