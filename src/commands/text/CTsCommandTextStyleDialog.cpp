/*
 * Shows the text styles in a grid and carries edits back to their records. One table of fields
 * drives the titles, the cells and the reading back, while m_styles ties each grid row to its
 * record by index. Adding and deleting change the database and both lists together, so Cancel does
 * not undo them. Cell edits stay in the grid until accept has checked every row, and are then
 * written row by row.
 */
#include "commands/text/CTsCommandTextStyleDialog.h"

#include "app/text/FormatText.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/Purge.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/editor/input/TypedValues.h"
#include "drawing/text/fonts/InstalledFonts.h"
#include "toolkit/controls/CTsGridListCtrlGroups.h"
#include "toolkit/dialogs/DialogButtons.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

using Data = OdDbTextStyleTableRecord::Data;

// Entry 0 of kFields sits in column kFileName, which is 2, so "Shape File" is column 3 and
// "BigFont Filename" column 10.
enum Column { kNumber, kName, kFileName };

constexpr double kNewWidthFactor = 0.75;

/// The columns from kFileName on.
constexpr struct {
    // Pointers to members let one loop handle text, numbers and flags: std::visit picks the
    // cellText or readCell overload for the type of the field.
    const char* title;
    std::variant<QString Data::*, double Data::*, bool Data::*> field;
} kFields[] = {
    {"Filename", &Data::fileName},
    {"Shape File", &Data::isShapeFile},
    {"Text Height", &Data::textSize},
    {"Width Factor", &Data::xScale},
    {"Obliquing Angle", &Data::obliquingAngle},
    {"Backwards", &Data::isBackwards},
    {"Vertical", &Data::isVertical},
    {"Upside Down", &Data::isUpsideDown},
    {"BigFont Filename", &Data::bigFontFileName},
};

QString cellText(const QString& text)
{
    return text;
}
QString cellText(double number)
{
    return FormatText("%f", number);
}
QString cellText(bool flag)
{
    return flag ? "True" : "False";
}

void readCell(const QString& cell, QString& text)
{
    text = cell;
}
void readCell(const QString& cell, bool& flag)
{
    // Whatever is not exactly the word for true counts as false.
    flag = cell == cellText(true);
}

// The number must come in holding the stored value, because the cell is compared with the text
// that value would show.
void readCell(const QString& cell, double& number)
{
    // A cell that was not edited shows fewer digits than the style has.
    if (cell != cellText(number))
        number = parseLeadingNumber(cell.trimmed()).value_or(LeadingNumber()).value;
}

// Edits a cell through a combo box. The base class moves the text between cell and combo, so the
// choices must be spelled as the cells are.
class ChoiceDelegate : public QStyledItemDelegate {
public:
    ChoiceDelegate(QStringList choices, bool allowsTyping, QObject* parent)
        : QStyledItemDelegate(parent), m_choices(std::move(choices)), m_allowsTyping(allowsTyping)
    {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* combo = new QComboBox(parent);
        combo->setObjectName("choice");
        combo->setEditable(m_allowsTyping);
        combo->addItems(m_choices);
        // Commits a choice as soon as it is picked, not when the editor loses focus. The cast is
        // needed because createEditor is const and the signal is not.
        connect(combo, &QComboBox::activated, this,
                [this, combo] { emit const_cast<ChoiceDelegate*>(this)->commitData(combo); });
        return combo;
    }

private:
    QStringList m_choices;
    bool m_allowsTyping;
};

const Data& dataOf(OdDbObjectId styleId)
{
    return styleId.safeOpen<OdDbTextStyleTableRecord>()->data();
}

} // namespace

CTsCommandTextStyleDialog::CTsCommandTextStyleDialog(OdDbDatabase& database, QWidget* parent)
    : QDialog(parent), m_database(database)
{
    // Grid and buttons are made first, since appendRow and showNameEntry use the widgets they
    // create.
    setWindowTitle("Styles de textes");
    createGrid();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(createButtons());
    for (OdDbObjectId style : openTable(database, OdDb::kTextStyleTable)->recordIds())
        appendRow(style);
    showNameEntry(false);
    resize(1220, 360);
}

void CTsCommandTextStyleDialog::createGrid()
{
    m_grid = new CTsGridListCtrlGroups;
    m_grid->setObjectName("styles");
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(m_grid->editTriggers() | QAbstractItemView::SelectedClicked);

    QStringList titles = {"#", "Name"};
    auto* flags = new ChoiceDelegate({cellText(true), cellText(false)}, false, m_grid);
    for (const auto& [title, field] : kFields) {
        // The size of titles is the column of the field about to be added: it starts at 2, so the
        // second field gets its delegate at column 3.
        if (std::holds_alternative<bool Data::*>(field))
            m_grid->setItemDelegateForColumn(int(titles.size()), flags);
        titles << title;
    }
    // The view does not own its delegates, so the grid is made their parent.
    m_grid->setItemDelegateForColumn(kFileName, new ChoiceDelegate(installedFontFiles(), true, m_grid));
    m_grid->setColumnCount(int(titles.size()));
    m_grid->setHorizontalHeaderLabels(titles);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // There are no rows yet, so this fits the columns to their titles. The fixed widths have to
    // follow, or it would override them.
    m_grid->resizeColumnsToContents();
    m_grid->setColumnWidth(kNumber, 40);
    m_grid->setColumnWidth(kName, 200);
    m_grid->setColumnWidth(kFileName, 200);
}

QLayout* CTsCommandTextStyleDialog::createButtons()
{
    const auto button = [this](const char* text, const auto& action) {
        auto* made = new QPushButton(text);
        // Push buttons in a dialog are auto-default and could take the Enter key; showNameEntry
        // decides which button gets it.
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, action);
        return made;
    };
    // A widget of its own, so that label, field and button are shown and hidden as one.
    m_nameEntry = new QWidget;
    auto* entry = new QHBoxLayout(m_nameEntry);
    entry->setContentsMargins({});
    entry->addWidget(new QLabel("Nom :"));
    entry->addWidget(m_name = new QLineEdit);
    entry->addWidget(m_add = button("Ajouter", [this] { addStyle(); }));
    m_name->setObjectName("name");

    auto* closing = okCancelButtons(*this);
    m_ok = closing->button(QDialogButtonBox::Ok);

    auto* row = new QHBoxLayout;
    row->addWidget(button("Supprimer", [this] { deleteStyle(); }));
    row->addWidget(m_new = button("Nouveau", [this] { showNameEntry(true); }));
    row->addWidget(m_nameEntry);
    row->addWidget(closing, 1);
    return row;
}

// Adds to m_styles and to the grid together; the two must stay in step, as a row number is used as
// the index into both.
void CTsCommandTextStyleDialog::appendRow(OdDbObjectId styleId)
{
    QStringList cells = {{}, symbolName(styleId)};
    for (const auto& column : kFields)
        cells << std::visit([&](auto field) { return cellText(dataOf(styleId).*field); }, column.field);

    const int row = m_grid->rowCount();
    m_styles.push_back(styleId);
    m_grid->insertRow(row);
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        // Number and name are read-only, so a style cannot be renamed here.
        item->setFlags(item->flags().setFlag(Qt::ItemIsEditable, column >= kFileName));
        m_grid->setItem(row, column, item);
    }
    // Numbers all rows again, which closes the gaps that deletions leave.
    for (int index = 0; index <= row; ++index)
        m_grid->item(index, kNumber)->setText(QString::number(index + 1));
}

// Enter adds the style while the name is being typed, and means OK otherwise.
void CTsCommandTextStyleDialog::showNameEntry(bool isShown)
{
    m_nameEntry->setVisible(isShown);
    m_new->setVisible(!isShown);
    (isShown ? m_add : m_ok)->setDefault(true);
    if (isShown)
        m_name->setFocus();
}

void CTsCommandTextStyleDialog::addStyle()
{
    const QString name = m_name->text();
    if (name.trimmed().isEmpty())
        return ShowMessageBox("Entrez le nom du nouveau style.");
    if (m_database.findSymbol(OdDb::kTextStyleTable, name))
        return ShowMessageBox(FormatText("Le style \"%s\" existe déjà.", name));
    try {
        const auto style = OdDbTextStyleTableRecord::createObject();
        style->setName(name);
        style->edit().xScale = kNewWidthFactor;
        // The record enters the table before its row is made. If add throws, no row appears and
        // the name entry stays open for another try.
        appendRow(openTableForWrite(m_database, OdDb::kTextStyleTable)->add(style));
        showNameEntry(false);
    } catch (const OdError& error) {
        ShowErrorBox(error.description());
    }
}

void CTsCommandTextStyleDialog::deleteStyle()
{
    if (m_grid->selectedItems().isEmpty())
        return ShowMessageBox("Selectionnez la ligne à effacer...");
    const int row = m_grid->selectedItems().front()->row();
    // Has to be asked before the erasure; a style in use keeps its record and its row.
    if (isInUse(m_styles[row]))
        return ShowMessageBox("Impossible d'effacer ce style de text");
    m_styles[row].erase();
    m_styles.erase(m_styles.begin() + row);
    m_grid->removeRow(row);
}

bool CTsCommandTextStyleDialog::isInUse(OdDbObjectId styleId) const
{
    // A style counts as in use when purge, given this one id, returns nothing.
    return purge(m_database, {styleId}).empty();
}

Data CTsCommandTextStyleDialog::editedData(int row) const
{
    // Starts from the stored data, so that fields without a column, and numbers whose cells were
    // not edited, keep their exact values.
    Data data = dataOf(m_styles[row]);
    // The index advances with kFields, in the order in which appendRow filled the cells.
    for (int index = kFileName; const auto& column : kFields)
        std::visit([&](auto field) { readCell(m_grid->item(row, index++)->text(), data.*field); }, column.field);
    return data;
}

QString CTsCommandTextStyleDialog::complaintAbout(int row) const
{
    // What a file brought is not held against the user.
    const Data& before = dataOf(m_styles[row]);
    const Data after = editedData(row);
    // A height of 0 passes: it makes the TEXT command ask for one. Each rule looks at changed
    // values alone, so a width factor loaded as 0 is let through, while changing 0.75 to 0 is
    // refused.
    if (after.textSize != before.textSize && after.textSize < 0)
        return "la hauteur ne peut pas être négative";
    if (after.xScale != before.xScale && after.xScale <= 0)
        return "le facteur de largeur doit être positif";
    if (after.fileName != before.fileName && after.fileName.trimmed().isEmpty())
        return "il manque le fichier de la police";
    // The use of the style is looked up last, and just when the flag has changed.
    if (after.isShapeFile != before.isShapeFile && (symbolName(m_styles[row]).isEmpty() || isInUse(m_styles[row])))
        return "\"Shape File\" ne peut pas changer pour un style utilisé ou sans nom";
    return {};
}

void CTsCommandTextStyleDialog::accept()
{
    // All rows are checked before the first is written, so a complaint about the last row leaves
    // the earlier ones untouched too.
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        if (const QString complaint = complaintAbout(row); !complaint.isEmpty()) {
            m_grid->selectRow(row);
            return ShowMessageBox(FormatText("Ligne %s (%s) : %s.", m_grid->item(row, kNumber)->text(),
                                             symbolName(m_styles[row]), complaint));
        }
    }
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const Data data = editedData(row);
        const auto style = m_styles[row].safeOpenForWrite<OdDbTextStyleTableRecord>();
        style->setFileName(data.fileName);
        // Assigned after setFileName, so the fields end up exactly as edited.
        style->edit() = data;
    }
    QDialog::accept();
}
