// Shows a point file as text and as a table, and lets the user say how it is to be read.
#pragma once

#include "commands/pointfile/PointFile.h"

#include <QDialog>

#include <optional>

class CColorListCtrl;
class CTsCommandCommon;
class CTsNumEdit;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class PointFileDialog : public QDialog {
public:
    /// It changes the settings of `file`.
    PointFileDialog(const QString& path, PointFile& file, QWidget* parent);

    void accept() override;

private:
    QWidget* createFileGroup(const QString& path);
    QWidget* createSeparatorGroup();
    QWidget* createColumnGroup();
    void applyControls();
    void RefreshPreview();

    PointFile& m_file;
    QLineEdit* m_rowCount = nullptr;
    QButtonGroup* m_separators = nullptr;
    QCheckBox* m_hasColumnNames = nullptr;
    QCheckBox* m_isWgs84 = nullptr;
    std::array<QSpinBox*, 3> m_columns{};
    CTsNumEdit* m_zScale = nullptr;
    CTsNumEdit* m_zOffset = nullptr;
    CColorListCtrl* m_preview = nullptr;
    /// The lines that the settings would leave out.
    QLabel* m_leftOut = nullptr;
};

/// Asks for a file, shows the dialog and stores its settings. Nothing when the user gives up or the file can't be read.
std::optional<PointFile> askForPointFile();
/// With the command's progress bar; the console says which lines were left out.
OdGePoint3dArray readPoints(CTsCommandCommon& command, const PointFile& file);
