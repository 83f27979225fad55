// Exports the active drawing, or all open drawings, to one PDF file. It holds every setting of the export; the
// security dialog edits some in place, and the preview shows what they give.
#pragma once

#include "io/pdf/CCustomPDFPropertiesDialog.h"
#include "io/pdf/PdfExportRun.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class CExport2PDFPreview;
class OdDbDatabase;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

class CExport2PDFDialog : public QDialog {
public:
    CExport2PDFDialog(OdDbDatabase& database, std::vector<OdDbDatabase*> drawings, OdDbObjectIdArray selection,
                      QWidget* parent = nullptr);
    ~CExport2PDFDialog() override;

    void setOutputFile(const QString& path);
    /// The settings as the controls show them.
    PdfExportParams params() const;
    PdfExportChoice choice() const;
    /// Exports to a temporary file and shows it.
    void UpdatePreview();
    /// How often the preview was made: typing makes it once, when the typing stops.
    int previewCount() const { return m_previewCount; }

    void accept() override;

private:
    QCheckBox* addCheck(QWidget* parent, const QString& name, const QString& text, bool checked);
    void updateStates();
    /// A change that alters the picture: the preview follows, once the typing has stopped.
    void refreshPreview();
    void editCustomProperties();

    OdDbDatabase& m_database;
    std::vector<OdDbDatabase*> m_drawings;
    OdDbObjectIdArray m_selection;
    QString m_userPassword;
    QString m_ownerPassword;
    std::uint32_t m_permissions = 41;
    PdfCustomProperties m_custom;
    std::vector<PdfWatermark> m_watermarks;
    QStringList m_selectedLayouts;
    std::map<QString, QCheckBox*> m_checks;
    QLineEdit* m_output = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    QComboBox* m_format = nullptr;
    QComboBox* m_solid = nullptr;
    QComboBox* m_gradient = nullptr;
    QComboBox* m_other = nullptr;
    QComboBox* m_colours = nullptr;
    std::map<QString, QLineEdit*> m_texts;
    QButtonGroup* m_layouts = nullptr;
    QButtonGroup* m_drawingsChoice = nullptr;
    QWidget* m_drawingsGroup = nullptr;
    std::unique_ptr<CExport2PDFPreview> m_preview;
    QTimer m_previewTimer;
    int m_previewCount = 0;
};
