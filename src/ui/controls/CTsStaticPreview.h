// Shows a small sample drawing in a dialog, on white, through a device of its own.
#pragma once

#include <QFrame>

#include <memory>

class OdDbDatabase;
class OdGsLayoutHelper;

class CTsStaticPreview : public QFrame {
public:
    explicit CTsStaticPreview(QWidget* parent = nullptr);
    ~CTsStaticPreview() override;

    /// Zooms to the extents once, when the drawing is first painted and the size is known. It keeps the drawing alive.
    void SetDatabase(const OdDbDatabase& database);

    /// Draws the drawing anew, after a change to it.
    void Refresh();

    QSize sizeHint() const override { return {240, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<OdGsLayoutHelper> m_device;
    bool m_needsZoom = false;
};
