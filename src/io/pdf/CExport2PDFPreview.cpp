/*
 * Draws one page of a PDF file into an image and keeps that image, so that resizing the window
 * rescales it without reading the file again. A caller hands over the path with SetSource, the
 * names with FillLayouts, and then calls RenderBitmap itself; a later choice in the list renders
 * on its own. The dialog owns the file and deletes it.
 */
#include "io/pdf/CExport2PDFPreview.h"

#include "toolkit/dialogs/MessageBox.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <poppler-qt6.h>

CExport2PDFPreview::CExport2PDFPreview()
{
    setWindowTitle("PDF Preview");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    m_layouts = new QComboBox;
    m_layouts->setObjectName("previewLayout");
    top->addRow("Layout :", m_layouts);
    layout->addLayout(top);
    m_image = new QLabel;
    m_image->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_image->setMinimumSize(200, 200);
    layout->addWidget(m_image, 1);
    connect(m_layouts, &QComboBox::currentIndexChanged, this, [this] { RenderBitmap(); });
    resize(600, 700);
}

CExport2PDFPreview::~CExport2PDFPreview()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

void CExport2PDFPreview::SetSource(const QString& path)
{
    // With the same path again the file stays, since it is the one to show.
    if (path != m_path && !m_path.isEmpty())
        QFile::remove(m_path);
    m_path = path;
}

void CExport2PDFPreview::FillLayouts(const QStringList& names)
{
    // Clearing and refilling change the current index, and each change would render; the caller
    // renders once afterwards.
    const QSignalBlocker blocker(m_layouts);
    m_layouts->clear();
    m_layouts->addItems(names);
    m_layouts->setCurrentIndex(0);
}

bool CExport2PDFPreview::RenderBitmap()
{
    m_picture = {};
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(m_path);
    // The row is the page number, so the names must come in page order. An empty list gives -1,
    // taken as page 0.
    const int index = std::max(0, m_layouts->currentIndex());
    std::unique_ptr<Poppler::Page> page =
        document && !document->isLocked() && index < document->numPages() ? document->page(index) : nullptr;
    if (page) {
        document->setRenderHint(Poppler::Document::Antialiasing);
        document->setRenderHint(Poppler::Document::TextAntialiasing);
        // Drawn once as large as the screen; resizing only scales it.
        const QSizeF size = page->pageSizeF();
        const int screenHeight = screen() ? screen()->size().height() : 1000;
        // A page 842 points high on a screen 1080 pixels high gives about 92 dpi.
        const double dpi = std::clamp(screenHeight / size.height() * 72, 10.0, 300.0);
        m_picture = page->renderToImage(dpi, dpi);
    }
    if (m_picture.isNull()) {
        m_image->clear();
        ShowErrorBox("Unable to create preview", "PDF error");
        return false;
    }
    showPicture();
    return true;
}

void CExport2PDFPreview::showPicture()
{
    if (m_picture.isNull())
        return;
    m_image->setPixmap(
        QPixmap::fromImage(m_picture.scaled(m_image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void CExport2PDFPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    showPicture();
}
