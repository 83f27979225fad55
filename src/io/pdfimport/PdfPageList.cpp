/*
 * Opens a PDF through Poppler's Qt interface and serves its pages to a Qt view, one row a page,
 * with the page number as text and a small picture as decoration. load() swaps in a new document
 * only once that is open and unlocked. data() draws pictures on demand into a cache by row, which
 * load() and setThumbnailBox() empty inside a model reset.
 */
#include "io/pdfimport/PdfPageList.h"

#include <poppler-qt6.h>

#include <QInputDialog>
#include <QPixmap>

namespace {

/// For the run of the program, as a reader keeps them.
QStringList& knownPasswords()
{
    static QStringList passwords;
    return passwords;
}

std::unique_ptr<Poppler::Document> unlocked(const QString& path, QString& password, QWidget* parent)
{
    auto document = Poppler::Document::load(path);
    if (!document || !document->isLocked()) {
        password.clear();
        return document;
    }
    for (const QString& known : knownPasswords()) {
        // unlock() answers whether the document is still locked, so false means that the password
        // worked. It is tried as the owner's and as the user's.
        if (!document->unlock(known.toUtf8(), known.toUtf8())) {
            password = known;
            return document;
        }
    }
    bool isGiven = false;
    const QString asked =
        QInputDialog::getText(parent, "Mot de passe", "Mot de passe de " + path, QLineEdit::Password, {}, &isGiven);
    if (!isGiven || document->unlock(asked.toUtf8(), asked.toUtf8()))
        return nullptr;
    knownPasswords() << asked;
    password = asked;
    return document;
}

} // namespace

PdfPageList::PdfPageList(QObject* parent) : QAbstractListModel(parent) {}

// The header only declares Poppler::Document, and the unique_ptr can delete it only where its type
// is complete.
PdfPageList::~PdfPageList() = default;

bool PdfPageList::load(const QString& path, QWidget* parent)
{
    QString password;
    auto document = unlocked(path, password, parent);
    if (!document)
        return false;
    beginResetModel();
    m_document = std::move(document);
    m_document->setRenderHint(Poppler::Document::Antialiasing);
    m_document->setRenderHint(Poppler::Document::TextAntialiasing);
    m_password = password;
    m_thumbnails.clear();
    endResetModel();
    return true;
}

int PdfPageList::pageCount() const
{
    return m_document ? m_document->numPages() : 0;
}

void PdfPageList::setThumbnailBox(QSize box)
{
    beginResetModel();
    m_box = box;
    m_thumbnails.clear();
    endResetModel();
}

int PdfPageList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : pageCount();
}

QVariant PdfPageList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return QString::number(index.row() + 1);
    if (role != Qt::DecorationRole)
        return {};
    if (const auto found = m_thumbnails.find(index.row()); found != m_thumbnails.end())
        return found->second;
    const auto page = m_document->page(index.row());
    if (!page)
        return {};
    const QSizeF points = page->pageSizeF();
    constexpr double kPointsPerInch = 72;
    // The smaller ratio keeps the whole page in the box: for 595 x 842 points in 120 x 150 pixels,
    // 150 / 842 gives about 12.8 dpi and a picture of about 106 x 150.
    const double dpi = kPointsPerInch * std::min(m_box.width() / std::max(points.width(), 1.0),
                                                 m_box.height() / std::max(points.height(), 1.0));
    QImage picture = page->renderToImage(dpi, dpi);
    if (picture.isNull()) {
        // A page that cannot be drawn gets a blank sheet, cached like the others so that it is not
        // tried again at each repaint.
        picture = QImage(m_box, QImage::Format_RGB32);
        picture.fill(Qt::white);
    }
    return m_thumbnails[index.row()] = QPixmap::fromImage(picture);
}
