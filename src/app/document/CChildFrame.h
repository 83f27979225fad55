// The window of one drawing. It owns the document and its view, and points the shared parts of the main window at
// them when it comes to the front.
#pragma once

#include <QMdiSubWindow>

#include <memory>

class CTessarIVDoc;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit CChildFrame(std::unique_ptr<CTessarIVDoc> document);
    ~CChildFrame() override;

    CTessarIVDoc& document() const { return *m_document; }

    /// Always maximised.
    void ActivateFrame();
    void OnMDIActivate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void updateTitle();

    std::unique_ptr<CTessarIVDoc> m_document;
};
