/*
 * Lists the dimension styles in a tree and edits the sizes of the current one in a grid, with a
 * sample drawing as preview. The dialog keeps no selection of its own: the drawing's header says
 * which style is current, and the methods ask it afresh. Picking a row writes the header and
 * rebuilds grid and preview; an edited value goes to the style in the drawing and to its copy in
 * the sample, so that both stay alike. The sample must exist before a style is first shown.
 */
#include "commands/dimensions/CTsCommandDimStyleManagerDialog.h"

#include "app/text/FormatText.h"
#include "commands/dimensions/DimensionSample.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbDimStyleTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/editor/input/TypedValues.h"
#include "drawing/entities/annotation/OdDbDimStyled.h"
#include "toolkit/dialogs/DialogButtons.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/look/Pictures.h"
#include "toolkit/propertygrid/PropertyGrid.h"
#include "ui/controls/CTsStaticPreview.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr struct {
    const char* name;
    // A pointer to member, so that the same code can read or write the variable in a style record
    // and in a header.
    double OdDbDimVars::*variable;
    const char* description;
} kVariables[] = {
    {"DIMSCALE", &OdDbDimVars::dimscale,
     "Ajuste la taille globale des éléments de cote (flèches, texte, lignes de repère) en fonction de l'échelle du "
     "dessin."},
    {"DIMTXT", &OdDbDimVars::dimtxt, "Définit la hauteur du texte des cotes."},
    {"DIMALTF", &OdDbDimVars::dimaltf,
     "Facteur d'échelle pour les unités alternatives. Utilisé pour multiplier les unités de dessin pour obtenir les "
     "unités alternatives."},
    {"DIMALTRND", &OdDbDimVars::dimaltrnd,
     "Arrondi des cotes alternatives. Détermine jusqu'à quelle valeur les cotes alternatives seront arrondies."},
    {"DIMASZ", &OdDbDimVars::dimasz,
     "Taille des flèches des cotes. Définit la taille des symboles utilisés comme flèches dans les cotes."},
    {"DIMCEN", &OdDbDimVars::dimcen,
     "Taille des marques de centre et des lignes d'axe. Contrôle la taille des lignes d'axe et des marques de centre."},
    {"DIMDLE", &OdDbDimVars::dimdle,
     "Longueur de dépassement de ligne de cote. Spécifie la longueur par laquelle les lignes de cote dépassent les "
     "flèches."},
    {"DIMDLI", &OdDbDimVars::dimdli,
     "Espacement entre les lignes de cote. Définit la distance verticale entre les lignes de cote successives."},
};

QString valueText(OdDbObjectId styleId, double OdDbDimVars::*variable)
{
    // Opens the record at each call, so the text shows what is stored and not what was typed.
    return FormatText("%f", styleId.safeOpen<OdDbDimStyleTableRecord>()->data().*variable);
}

} // namespace

CTsCommandDimStyleManagerDialog::CTsCommandDimStyleManagerDialog(OdDbDatabase& database, QWidget* parent)
    : QDialog(parent),
      m_database(database),
      m_currentName(new QLabel),
      m_tree(new QTreeWidget),
      m_grid(new PropertyGrid),
      m_preview(new CTsStaticPreview)
{
    setWindowTitle("Dimension Style Manager");
    layOut();
    // The sample and the tree share this list, so each listed style is also handed to the sample.
    const OdDbObjectIdArray styles = openTable(database, OdDb::kDimStyleTable)->recordIds();
    m_sample = createDimensionSample(styles);
    fillTree(styles);
    nameCurrentStyle();
    showCurrentStyle();
}

void CTsCommandDimStyleManagerDialog::layOut()
{
    m_currentName->setObjectName("currentStyle");
    // Otherwise QLabel might take a style name that contains tags for rich text.
    m_currentName->setTextFormat(Qt::PlainText);
    m_tree->setObjectName("styles");
    m_tree->setHeaderHidden(true);
    m_grid->EnableDescriptionArea(true);

    auto* setCurrent = new QPushButton("Définir courant");
    // In a QDialog push buttons are auto-default, so Enter in another field could press this one.
    setCurrent->setAutoDefault(false);
    auto* buttons = okCancelButtons(*this);
    // The picked style is already current in the header by then; the button brings the heading up
    // to date.
    connect(setCurrent, &QPushButton::clicked, this, &CTsCommandDimStyleManagerDialog::nameCurrentStyle);

    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel("Style courrant :"));
    heading->addWidget(m_currentName, 1);
    auto* layout = new QGridLayout(this);
    layout->addLayout(heading, 0, 0, 1, 3);
    layout->addWidget(m_tree, 1, 0, 2, 1);
    layout->addWidget(m_grid, 1, 1, 2, 1);
    layout->addWidget(m_preview, 1, 2);
    layout->addWidget(setCurrent, 2, 2, Qt::AlignLeft);
    layout->addWidget(buttons, 3, 0, 1, 3);
    // Tree, grid and preview share the spare width as 2 : 3 : 3.
    for (int column = 0; int stretch : {2, 3, 3})
        layout->setColumnStretch(column++, stretch);
    // Tree and grid span rows 1 and 2. Spare height goes to row 1, so the preview grows and the
    // button below it does not.
    layout->setRowStretch(1, 1);
    setMinimumSize(880, 420);
}

void CTsCommandDimStyleManagerDialog::fillTree(const OdDbObjectIdArray& styles)
{
    auto* root = new QTreeWidgetItem(m_tree, {"dimension style"});
    root->setIcon(0, namedIcon("folder"));
    // Enabled but not selectable, as the root stands for no style.
    root->setFlags(Qt::ItemIsEnabled);
    root->setExpanded(true);
    for (OdDbObjectId style : styles) {
        auto* item = new QTreeWidgetItem(root, {symbolName(style)});
        item->setIcon(0, namedIcon("dimension-style"));
        if (style == currentStyle())
            m_tree->setCurrentItem(item);
    }
    // Connected after the filling, so that setCurrentItem() above does not rebuild the grid; the
    // constructor shows the first style itself. The list is captured by value because the
    // constructor's own ends with it.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this, root, styles](QTreeWidgetItem* item) {
        // Children were added in the order of the list, so a row's index is also the style's;
        // sorting the tree would break this. The root and a null item give -1 and are ignored.
        if (const int index = root->indexOfChild(item); index >= 0) {
            setCurrentDimStyle(styles[index]);
            showCurrentStyle();
        }
    });
}

void CTsCommandDimStyleManagerDialog::showCurrentStyle()
{
    m_grid->RemoveAll();
    PropertyGridItem& group = m_grid->AddGroup("Style");
    for (const auto& entry : kVariables) {
        PropertyGridItem& row = group.add(entry.name, valueText(currentStyle(), entry.variable), entry.description);
        // The references captured here outlive the loop: entry lies in the static table, and row
        // belongs to the grid. It must keep its address while further rows are added.
        row.onChanged = [&](const QVariant&) { changeVariable(entry.variable, row); };
    }
    // The sample takes on the style before the preview is given it.
    showStyleIn(*m_sample, sampleStyle());
    m_preview->SetDatabase(*m_sample);
}

void CTsCommandDimStyleManagerDialog::nameCurrentStyle()
{
    m_currentName->setText(symbolName(currentStyle()));
}

void CTsCommandDimStyleManagerDialog::changeVariable(double OdDbDimVars::*variable, PropertyGridItem& row)
{
    // Text without a number is not refused but takes the value of a default LeadingNumber. An
    // entry of -2.5 passes for DIMCEN and is turned down for DIMTXT.
    const double value = parseLeadingNumber(row.GetValue().toString().trimmed()).value_or(LeadingNumber()).value;
    // A negative centre mark asks for centre lines.
    if (value < 0 && variable != &OdDbDimVars::dimcen) {
        // Nothing has been written yet, so this brings back the value from before the edit.
        row.SetValue(valueText(currentStyle(), variable));
        return ShowMessageBox(FormatText("%s ne peut pas être négatif.", row.name()));
    }
    // The drawing's style and its counterpart in the sample get the same value, each through its
    // own database.
    for (OdDbObjectId style : {currentStyle(), sampleStyle()}) {
        style.safeOpenForWrite<OdDbDimStyleTableRecord>()->edit().*variable = value;
        // The header holds the variables separately from the style record. As the edited style is
        // the current one, the two have to agree.
        style.database()->editHeader().dim.*variable = value;
        // Comes after both writes, so that the dimensions are redone with the new value.
        restyleUsersOf(style);
    }
    row.SetValue(valueText(currentStyle(), variable));
    nameCurrentStyle();
    // Not a mere refresh: the sample has another size now.
    m_preview->SetDatabase(*m_sample);
}

OdDbObjectId CTsCommandDimStyleManagerDialog::currentStyle() const
{
    return m_database.header().dimstyle;
}

// The search goes by name, because an object id is good only in its own database.
OdDbObjectId CTsCommandDimStyleManagerDialog::sampleStyle() const
{
    // A style whose name no table takes has no copy.
    const OdDbObjectId copy = m_sample->findSymbol(OdDb::kDimStyleTable, symbolName(currentStyle()));
    return copy ? copy : m_sample->header().dimstyle;
}
