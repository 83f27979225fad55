// Chooses the page of a PDF file to import, and how: the scale and rotation, the layers, the kinds of objects and the
// treatment of each. The options are remembered; the scale, rotation and page start afresh each time.
#pragma once

#include "io/pdfimport/PdfImportOptions.h"

#include <QDialog>

class PdfPageList;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QSpinBox;

class CTsCommandImportPDFDialog : public QDialog {
public:
    CTsCommandImportPDFDialog(const QString& path, QWidget* parent);

    const QString& path() const { return m_path; }
    const QString& password() const;
    /// Counted from 1.
    int page() const;
    double scale() const;
    /// Degrees.
    double rotation() const;
    PdfImportOptions options() const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createPageGroup();
    QWidget* createPlacementGroup();
    QWidget* createOptionGroups();
    void loadFile();
    void fitThumbnails();
    void selectPage(int page);
    void enableDependents();

    QString m_path;
    QLineEdit* m_pathEdit = nullptr;
    PdfPageList* m_pages = nullptr;
    QListView* m_pageList = nullptr;
    QLabel* m_total = nullptr;
    QSpinBox* m_page = nullptr;
    QLineEdit* m_scale = nullptr;
    QComboBox* m_rotation = nullptr;
    QButtonGroup* m_layers = nullptr;
    QButtonGroup* m_hyperlinks = nullptr;
    std::array<QCheckBox*, PdfImportOptions::kFlagCount> m_flags{};
};

/// The file dialog of the import.
QString askForPdfFile();
