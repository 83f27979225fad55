// Shows a page of the PDF that the export would write, as poppler draws it, scaled into the window.
#pragma once

#include <QDialog>
#include <QImage>

class QComboBox;
class QLabel;

class CExport2PDFPreview : public QDialog {
public:
    CExport2PDFPreview();
    /// Removes the file that it shows.
    ~CExport2PDFPreview() override;

    /// The file of the last export; the one before is removed.
    void SetSource(const QString& path);
    void FillLayouts(const QStringList& names);
    /// Draws the chosen page anew; false, with a message, when the file cannot be read.
    bool RenderBitmap();
    const QImage& picture() const { return m_picture; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPicture();

    QString m_path;
    QComboBox* m_layouts;
    QLabel* m_image;
    QImage m_picture;
};
