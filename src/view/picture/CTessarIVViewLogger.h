// The log of a view's graphics device: "Log.txt" in the user's own cache folder, and the debug output
// (QT_LOGGING_RULES="tessar.view.debug=true").
#pragma once

#include <QFile>

class CTessarIVViewLogger {
public:
    static QString filePath();

    /// Starts the file afresh. When that fails, entries go to the debug output alone.
    void open();

    void message(const QString& text) { write("Message: " + text); }
    void warning(const QString& text) { write("Warning: " + text); }
    void error(const QString& text) { write("Error: " + text); }

private:
    void write(const QString& line);

    QFile m_file;
};
