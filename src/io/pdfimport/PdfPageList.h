// The pages of a PDF file as thumbnails. A thumbnail is drawn when the list first shows it, so a long document opens
// at once.
#pragma once

#include <QAbstractListModel>
#include <QSize>

#include <map>
#include <memory>

namespace Poppler {
class Document;
}

class PdfPageList : public QAbstractListModel {
public:
    explicit PdfPageList(QObject* parent = nullptr);
    ~PdfPageList() override;

    /// False, with the list as it was, when the file cannot be read or its password is not given. Passwords that
    /// opened files before are tried first, then the user is asked.
    bool load(const QString& path, QWidget* parent);
    /// The one that opened the file; empty when it needed none.
    const QString& password() const { return m_password; }
    int pageCount() const;
    /// The size that the thumbnails fit in.
    void setThumbnailBox(QSize box);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::unique_ptr<Poppler::Document> m_document;
    QString m_password;
    QSize m_box{120, 150};
    mutable std::map<int, QPixmap> m_thumbnails;
};
