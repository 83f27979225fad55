// The map in which the user finds the site and captures it. The page "TsGeoService/TsGeoService.html" shows the
// aerial view and the parcels; its "Capturer" sends one message, from which the pictures are written next to the
// drawing and placed at their UTM position. The dialog then closes itself.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "solarsite/site/MapCapture.h"

#include <QDialog>

class OdDbDatabase;
class QWebEngineView;

/// What the page sees of the program: it posts the capture, and reports what went wrong.
class MapPageBridge : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE void postMessage(const QString& text) { emit posted(text); }
    Q_INVOKABLE void report(const QString& text) { emit reported(text); }

signals:
    void posted(const QString& text);
    void reported(const QString& text);
};

class CTsGeoServiceDlg : public QDialog {
public:
    CTsGeoServiceDlg(OdDbDatabase& database, OdDbObjectId space);

    /// Whether a map picture was written and placed.
    bool isCaptured() const { return m_isCaptured; }
    const MapCapture& capture() const { return m_capture; }
    /// The last message's origin box, which nothing acts on: the setting "isGeoreference" decides.
    bool origin() const { return m_origin; }

    QWebEngineView& view() const { return *m_view; }
    /// The page with the service addresses of the settings.
    static QUrl pageUrl();

private:
    void takeMessage(const QString& message);

    OdDbDatabase& m_database;
    OdDbObjectId m_space;
    QWebEngineView* m_view = nullptr;
    MapCapture m_capture;
    bool m_isCaptured = false;
    bool m_origin = false;
};
