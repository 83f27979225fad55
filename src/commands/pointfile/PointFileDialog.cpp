/*
 * Lets the user adjust how a point file is read while watching the effect, and then reads its
 * points for a command. The dialog works on the caller's PointFile: applyControls() writes the
 * controls into it before anything is shown or checked, so an accepted dialog has nothing more to
 * hand over. RefreshPreview() rebuilds the table, the row count and the message on left-out lines
 * from that same object. askForPointFile() owns the file and stores the settings after acceptance;
 * readPoints() comes later and reads with them.
 */
#include "commands/pointfile/PointFileDialog.h"

#include "app/text/IncrementLabel.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/files/WholeFile.h"
#include "toolkit/controls/CColorListCtrl.h"
#include "toolkit/controls/CTsNumEdit.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

constexpr int kRawLines = 10;
constexpr int kLongestRawLine = 999;
constexpr int kPreviewRows = 1000;
// Bounds the column boxes as well as the cells shown of a row.
constexpr int kMostColumns = 100;

// Indexed by axis, in the order of PointFileSettings::columns. The colour marks the axis's column
// in the preview.
constexpr struct {
    const char* label;
    const char* name;
    const char* outOfRange;
    QRgb color;
} kAxes[] = {
    {" X :", "ColX", "Colone X hors limites", qRgb(255, 204, 204)},
    {"Y :", "ColY", "Colone Y hors limites", qRgb(229, 255, 204)},
    {"Z :", "ColZ", "Colone Z hors limites", qRgb(204, 229, 255)},
};

QLineEdit* readOnlyEdit(const char* name, const QString& text = {})
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

CTsNumEdit* numberEdit(const char* name, double value)
{
    auto* edit = new CTsNumEdit;
    edit->setObjectName(name);
    edit->SetValue(value);
    return edit;
}

} // namespace

PointFileDialog::PointFileDialog(const QString& path, PointFile& file, QWidget* parent) : QDialog(parent), m_file(file)
{
    setWindowTitle("Importe un fichier de points XYZ pour Modèle de terrain.");
    m_preview = new CColorListCtrl;
    m_preview->setObjectName("preview");
    m_leftOut = new QLabel;
    m_leftOut->setObjectName("leftOut");
    // The message quotes lines of the file. As automatic text, a line with tags in it could be
    // shown as markup.
    m_leftOut->setTextFormat(Qt::PlainText);
    m_leftOut->setWordWrap(true);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton("Créer", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton("Quitter", QDialogButtonBox::RejectRole);

    auto* layout = new QGridLayout(this);
    // The three groups create the controls that the connections below refer to, so they must be
    // built first. Widgets made without a parent get one when a layout takes them.
    layout->addWidget(createFileGroup(path), 0, 0, 1, 2);
    layout->addWidget(createSeparatorGroup(), 1, 0);
    layout->addWidget(createColumnGroup(), 1, 1);
    layout->addWidget(m_preview, 2, 0, 1, 2);
    layout->addWidget(m_leftOut, 3, 0, 1, 2);
    layout->addWidget(buttons, 4, 0, 1, 2);
    layout->setRowStretch(2, 1);
    resize(680, 640);

    // The signals are connected after the controls have their first values. Otherwise setting one
    // would call RefreshPreview() while others are still null. The scale and the offset of Z have
    // no connection: applyControls() picks them up at its next call, at the latest in accept().
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_separators, &QButtonGroup::idClicked, this, &PointFileDialog::RefreshPreview);
    connect(m_hasColumnNames, &QCheckBox::toggled, this, &PointFileDialog::RefreshPreview);
    // Degrees that are no latitude and longitude leave lines out.
    connect(m_isWgs84, &QCheckBox::toggled, this, &PointFileDialog::RefreshPreview);
    for (QSpinBox* column : m_columns)
        connect(column, &QSpinBox::valueChanged, this, &PointFileDialog::RefreshPreview);
    // Nothing has sent a signal yet, so the first filling is asked for here.
    RefreshPreview();
}

QWidget* PointFileDialog::createFileGroup(const QString& path)
{
    auto* rawLines = new QPlainTextEdit;
    rawLines->setReadOnly(true);
    rawLines->setLineWrapMode(QPlainTextEdit::NoWrap);
    rawLines->setMaximumHeight(110);
    // The table keeps no blank lines, so an empty text means the end of the file. The column names
    // show up here as well, since line() doesn't skip them.
    for (int index = 0; index < kRawLines && !m_file.table().line(index).isEmpty(); ++index)
        rawLines->appendPlainText(m_file.table().line(index).left(kLongestRawLine));
    rawLines->moveCursor(QTextCursor::Start);

    auto* group = new QGroupBox("Fichier Point (XYZ)");
    auto* form = new QFormLayout(group);
    form->addRow(readOnlyEdit("path", path));
    // Filled by RefreshPreview(), as the number depends on the header box: 11 lines are 10 rows
    // once the first holds names.
    form->addRow("Nombre de lignes :", m_rowCount = readOnlyEdit("rowCount"));
    form->addRow(new QLabel("Seul une partie du fichier est affiché pour information"));
    form->addRow(rawLines);
    return group;
}

QWidget* PointFileDialog::createSeparatorGroup()
{
    auto* group = new QGroupBox("Séparateurs");
    auto* grid = new QGridLayout(group);
    m_separators = new QButtonGroup(this);
    // The labels stand in the order of PointFileSettings::Separator. The code becomes the button's
    // id, and applyControls() casts it back to the enum.
    for (int code = 0; const char* label : {"Tabulation", "Espace", "Point-virgule", "Virgule"}) {
        auto* button = new QRadioButton(label);
        // The separator is one of the four codes, so one button starts checked and checkedId() has
        // an answer from the first call on.
        button->setChecked(code == m_file.settings().separator);
        grid->addWidget(button, code / 2, code % 2);
        m_separators->addButton(button, code++);
    }
    m_hasColumnNames = new QCheckBox("le 1er enregistrement contient des noms de colonne.");
    m_hasColumnNames->setObjectName("FirstLine");
    m_hasColumnNames->setChecked(m_file.settings().hasColumnNames);
    grid->addWidget(m_hasColumnNames, 2, 0, 1, 2);
    return group;
}

QWidget* PointFileDialog::createColumnGroup()
{
    const PointFileSettings& settings = m_file.settings();
    auto* columns = new QHBoxLayout;
    for (int axis = 0; axis < 3; ++axis) {
        QSpinBox* column = m_columns[axis] = new QSpinBox;
        column->setObjectName(kAxes[axis].name);
        // The range comes before the value, because a spin box stops at 99 by default and would
        // cut a column of 100. The 0 can be entered, but accept() refuses it.
        column->setRange(0, kMostColumns);
        column->setValue(settings.columns[axis]);
        columns->addWidget(new QLabel(kAxes[axis].label));
        columns->addWidget(column, 1);
    }
    m_isWgs84 = new QCheckBox("Coordonnées lat.-long. WGS84");
    m_isWgs84->setChecked(settings.isWgs84);

    auto* group = new QGroupBox("Colonne");
    auto* form = new QFormLayout(group);
    form->addRow(columns);
    form->addRow("Echelle Z :", m_zScale = numberEdit("ZScale", settings.zScale));
    form->addRow("Décalage Z :", m_zOffset = numberEdit("Elevation", settings.zOffset));
    form->addRow(m_isWgs84);
    return group;
}

void PointFileDialog::applyControls()
{
    // The values follow the order of the members of PointFileSettings. The two flags, and likewise
    // the scale and offset, would swap without a compile error.
    m_file.setSettings({{m_columns[0]->value(), m_columns[1]->value(), m_columns[2]->value()},
                        PointFileSettings::Separator(m_separators->checkedId()),
                        m_hasColumnNames->isChecked(),
                        m_isWgs84->isChecked(),
                        m_zScale->GetValue(),
                        m_zOffset->GetValue()});
}

void PointFileDialog::RefreshPreview()
{
    applyControls();
    const CsvTable& table = m_file.table();
    m_rowCount->setText(QString::number(table.rowCount()));

    QStringList titles = {""};
    QList<QTreeWidgetItem*> rows;
    for (int row = 0; row < std::min(table.rowCount(), kPreviewRows); ++row) {
        // The row number takes column 0 of the view, so column 1 of the file is column 1 there.
        // The colouring below relies on this when it passes the settings' columns unchanged.
        const QStringList cells =
            QStringList(QString("%1").arg(row + 1, 5)) + table.cellTexts(row).mid(0, kMostColumns);
        // The titles grow to the longest row shown. The first is blank, for the row numbers, and
        // the second is "A", from which the others are counted on.
        while (titles.size() < cells.size())
            titles << (titles.size() == 1 ? "A" : IncrementLabel(titles.last()));
        rows << new QTreeWidgetItem(cells);
        for (int column = 0; column < cells.size(); ++column)
            rows.last()->setTextAlignment(column, Qt::AlignCenter);
    }

    // Clearing deletes the items of the last preview; the view takes ownership of the new ones
    // when they are added.
    m_preview->clear();
    m_preview->setColumnCount(int(titles.size()));
    m_preview->setHeaderLabels(titles);
    m_preview->addTopLevelItems(rows);
    for (int column = 0; column < titles.size(); ++column) {
        m_preview->headerItem()->setTextAlignment(column, Qt::AlignCenter);
        m_preview->setColumnWidth(column, column == 0 ? 50 : 110);
    }
    for (int axis = 0; axis < 3; ++axis)
        m_preview->SetColumnColor(kAxes[axis].color, m_file.settings().columns[axis]);
    // The whole file is read, not just the rows of the preview, so that a faulty line far down is
    // reported too. The points themselves are dropped.
    const QString leftOut = m_file.read().leftOutMessage();
    m_leftOut->setText(leftOut);
    m_leftOut->setVisible(!leftOut.isEmpty());
}

void PointFileDialog::accept()
{
    // The scale and offset of Z may have changed since the last preview.
    applyControls();
    const int columnCount = m_file.table().columnCount();
    for (int axis = 0; axis < 3; ++axis) {
        // The count is that of the longest line. In a file of two columns a Z column of 3 brings
        // the message for Z, and the dialog stays open.
        if (const int column = m_file.settings().columns[axis]; column < 1 || column > columnCount)
            return ShowMessageBox(kAxes[axis].outOfRange);
    }
    QDialog::accept();
}

std::optional<PointFile> askForPointFile()
{
    const QString path = ShowOpenFileDialog({"Fichier de points (*.Dat *.Txt *.Csv *Xyz)", "All Files (*)"});
    if (path.isEmpty())
        return std::nullopt;
    std::optional<PointFile> file;
    try {
        // The file is read and its format detected before the dialog exists, which needs a
        // PointFile to refer to. A failure ends here with a message.
        file.emplace(readWholeFile(path), PointFileSettings::load());
    } catch (const OdError& error) {
        ShowErrorBox(error.description());
        return std::nullopt;
    }
    if (PointFileDialog(path, *file, frontWindow()).exec() != QDialog::Accepted)
        return std::nullopt;
    // Reached only after acceptance, so quitting leaves the stored settings as they were.
    file->settings().store();
    return file;
}

OdGePoint3dArray readPoints(CTsCommandCommon& command, const PointFile& file)
{
    command.StartProgress("Read points", 0, file.table().rowCount());
    PointFileReading reading = file.read([&](int row) { command.SetProgress(row); });
    if (reading.leftOut() > 0)
        command.Print(reading.leftOutMessage());
    // A member of a local object is not moved by itself on return; without std::move the whole
    // array would be copied.
    return std::move(reading.points);
}
