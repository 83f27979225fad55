// A document's console. It keeps the transcript of the document's output and passes that output on to the console
// pane. Where no view can answer a prompt, it shows the transcript in a dialog and asks there.
#pragma once

#include "drawing/editor/input/OdEdBaseIO.h"

#include <QStringList>

class CUserIOConsole : public OdEdBaseIO {
public:
    QString getString(const QString& prompt, OdEdOptions options, OdEdStringTracker* tracker) override;
    void putString(const QString& text) override;

    /// No line is longer than 128 characters.
    const QStringList& transcript() const { return m_transcript; }

private:
    void addLine(QStringView line);

    QStringList m_transcript;
};
