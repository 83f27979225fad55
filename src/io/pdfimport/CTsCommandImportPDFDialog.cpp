/*
 * Shows the pages of a PDF file as thumbnails and gathers the page, scale, rotation and options of
 * an import. The list and the page field follow one another: the list sets the field through
 * currentChanged, and the field moves the list through selectPage. The constructor must build the
 * three groups before it calls enableDependents and loadFile, which use their controls. The page,
 * scale, rotation and options are read from the controls at each call, so the dialog has to stay
 * alive while the caller asks.
 */
#include "io/pdfimport/CTsCommandImportPDFDialog.h"

#include "app/text/NumberText.h"
#include "io/pdfimport/PdfPageList.h"
#include "toolkit/dialogs/DialogButtons.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

/// Around a thumbnail that fills the list alone.
constexpr int kListMargin = 50;
constexpr QSize kThumbnail{110, 140};

// The id of a button is its place in `labels`, and options() casts the checked id to an enum, so
// the labels have to stay in the order of the enum's values.
QButtonGroup* radioGroup(QWidget* owner, QBoxLayout* layout, std::initializer_list<const char*> labels, int checked)
{
    auto* group = new QButtonGroup(owner);
    for (int index = 0; const char* label : labels) {
        auto* button = new QRadioButton(label);
        button->setChecked(index == checked);
        layout->addWidget(button);
        group->addButton(button, index++);
    }
    return group;
}

} // namespace

QString askForPdfFile()
{
    return ShowOpenFileDialog({"PDF files (*.pdf)"}, "Select pdf file");
}

CTsCommandImportPDFDialog::CTsCommandImportPDFDialog(const QString& path, QWidget* parent)
    : QDialog(parent), m_path(path)
{
    setWindowTitle("Import PDF");
    auto* buttons = okCancelButtons(*this);

    auto* left = new QVBoxLayout;
    left->addWidget(createPageGroup(), 1);
    left->addWidget(createPlacementGroup());
    auto* layout = new QGridLayout(this);
    layout->addLayout(left, 0, 0);
    layout->addWidget(createOptionGroups(), 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    enableDependents();
    loadFile();
}

QWidget* CTsCommandImportPDFDialog::createPageGroup()
{
    m_pathEdit = new QLineEdit(m_path);
    m_pathEdit->setObjectName("path");
    m_pathEdit->setReadOnly(true);
    auto* browse = new QPushButton("...");
    browse->setObjectName("browse");
    connect(browse, &QPushButton::clicked, this, [this] {
        if (const QString path = askForPdfFile(); !path.isEmpty()) {
            m_path = path;
            m_pathEdit->setText(path);
            loadFile();
        }
    });

    m_pages = new PdfPageList(this);
    m_pageList = new QListView;
    m_pageList->setObjectName("pages");
    m_pageList->setViewMode(QListView::IconMode);
    m_pageList->setResizeMode(QListView::Adjust);
    m_pageList->setMovement(QListView::Static);
    m_pageList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pageList->setIconSize(kThumbnail);
    m_pageList->setMinimumSize(360, 300);
    m_pageList->setBackgroundRole(QPalette::Mid);
    m_pageList->setModel(m_pages);
    // setModel gives the view a new selection model, so this connection has to come after it.
    // setValue does not emit editingFinished, so the page field does not call back into the list.
    connect(m_pageList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    m_page->setValue(current.row() + 1);
            });

    m_total = new QLabel;
    m_page = new QSpinBox;
    m_page->setObjectName("page");
    m_page->setRange(1, 1);
    m_page->setKeyboardTracking(false);
    // Waits for Enter or the loss of focus: while 12 is being typed, the list does not jump to
    // page 1.
    connect(m_page, &QSpinBox::editingFinished, this, [this] { selectPage(m_page->value()); });

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_pathEdit, 1);
    pathRow->addWidget(browse);
    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(new QLabel("Page:"));
    pageRow->addWidget(m_page);
    pageRow->addStretch();
    pageRow->addWidget(m_total);

    auto* group = new QGroupBox("Page à importer");
    auto* column = new QVBoxLayout(group);
    column->addLayout(pathRow);
    column->addWidget(m_pageList, 1);
    column->addLayout(pageRow);
    return group;
}

QWidget* CTsCommandImportPDFDialog::createPlacementGroup()
{
    m_scale = new QLineEdit(FormatDouble(1));
    m_scale->setObjectName("scale");
    m_rotation = new QComboBox;
    m_rotation->setObjectName("rotation");
    // Angles other than the four listed can be typed.
    m_rotation->setEditable(true);
    m_rotation->addItems({"0", "90", "180", "270"});

    auto* group = new QGroupBox("Placement");
    auto* form = new QFormLayout(group);
    form->addRow("Echelle :", m_scale);
    form->addRow("Rotation :", m_rotation);
    return group;
}

QWidget* CTsCommandImportPDFDialog::createOptionGroups()
{
    const PdfImportOptions stored = PdfImportOptions::load();

    auto* layers = new QGroupBox("Calques");
    m_layers = radioGroup(this, new QVBoxLayout(layers),
                          {"Utiliser les calques PDF", "Créer des calques d'objets", "Calque actuel"}, stored.layers);

    auto* kinds = new QGroupBox("Objets à importer");
    auto* kindColumn = new QVBoxLayout(kinds);
    auto* treatment = new QGroupBox("Options");
    auto* treatmentColumn = new QVBoxLayout(treatment);
    // The rows have to cover every flag below kFlagCount: options() reads a box for each, and a
    // flag without a row would leave a null pointer.
    for (const PdfImportFlagRow& row : pdfImportFlagRows()) {
        auto* box = m_flags[row.flag] = new QCheckBox(row.label);
        box->setObjectName(QString("flag%1").arg(row.flag));
        box->setChecked(stored.flags[row.flag]);
        (std::string_view(row.setting) == "PDFIMPORTFILTER" ? kindColumn : treatmentColumn)->addWidget(box);
        // Connected after setChecked, because restoring a stored flag would otherwise call
        // enableDependents while some of the boxes that it uses are still null.
        connect(box, &QCheckBox::toggled, this, &CTsCommandImportPDFDialog::enableDependents);
    }

    auto* hyperlinks = new QGroupBox("Liens hypertexte");
    m_hyperlinks = radioGroup(
        this, new QVBoxLayout(hyperlinks),
        {"En tant que lien hypertexte appartenant à l'entité", "En tant que hachure de transparence", "Méthode mixte"},
        stored.hyperlinks);

    // Two columns, read downwards in the order of the tab key, so that the dialog fits a small screen.
    auto* widget = new QWidget;
    auto* columns = new QHBoxLayout(widget);
    columns->setContentsMargins({});
    for (const auto& groups : {std::initializer_list<QWidget*>{layers, kinds}, {treatment, hyperlinks}}) {
        auto* column = new QVBoxLayout;
        for (QWidget* group : groups)
            column->addWidget(group);
        column->addStretch();
        columns->addLayout(column);
    }
    return widget;
}

// A disabled box keeps its check mark, and options() still reports it.
void CTsCommandImportPDFDialog::enableDependents()
{
    m_flags[PdfImportOptions::kSolidFills]->setEnabled(m_flags[PdfImportOptions::kVectorGeometry]->isChecked());
    m_flags[PdfImportOptions::kPageBorderClipping]->setEnabled(m_flags[PdfImportOptions::kClipping]->isChecked());
}

void CTsCommandImportPDFDialog::loadFile()
{
    if (!m_pages->load(m_path, this)) {
        ShowErrorBox(
            QString("Le fichier %1 n'est pas un PDF lisible, ou son mot de passe n'a pas été donné.").arg(m_path));
        return;
    }
    m_total->setText(QString("Total: %1").arg(m_pages->pageCount()));
    // The upper bound never falls below the lower one, even with no pages. Narrowing the range
    // also pulls the old value in: page 7 becomes 3 in a file of three pages.
    m_page->setRange(1, std::max(1, m_pages->pageCount()));
    fitThumbnails();
    // Comes last, since fitThumbnails selects the page number left over from the file before.
    selectPage(1);
}

void CTsCommandImportPDFDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The viewport has its laid-out size once the dialog is shown, so the fit made during
    // construction is done again.
    fitThumbnails();
}

/// A single page fills the list; the pages of a longer file come as a row of thumbnails.
void CTsCommandImportPDFDialog::fitThumbnails()
{
    // A viewport of 360 by 300 gives a single page a box of 310 by 250.
    const QSize box =
        m_pages->pageCount() == 1 ? m_pageList->viewport()->size() - QSize(kListMargin, kListMargin) : kThumbnail;
    m_pageList->setIconSize(box);
    m_pages->setThumbnailBox(box);
    // The new sizes move the thumbnails, so the current page is scrolled back into view.
    selectPage(m_page->value());
}

void CTsCommandImportPDFDialog::selectPage(int page)
{
    // A page that the model does not have gives an invalid index, and the selection stays as it
    // is.
    const QModelIndex index = m_pages->index(page - 1);
    if (!index.isValid())
        return;
    m_pageList->setCurrentIndex(index);
    m_pageList->scrollTo(index);
}

const QString& CTsCommandImportPDFDialog::password() const
{
    return m_pages->password();
}

int CTsCommandImportPDFDialog::page() const
{
    return m_page->value();
}

// Positive once the dialog has been accepted, as accept turns other values away.
double CTsCommandImportPDFDialog::scale() const
{
    return ParseDouble(m_scale->text());
}

double CTsCommandImportPDFDialog::rotation() const
{
    return ParseDouble(m_rotation->currentText());
}

PdfImportOptions CTsCommandImportPDFDialog::options() const
{
    PdfImportOptions options;
    options.layers = PdfImportOptions::LayerUse(m_layers->checkedId());
    options.hyperlinks = PdfImportOptions::HyperlinkMethod(m_hyperlinks->checkedId());
    for (int flag = 0; flag < PdfImportOptions::kFlagCount; ++flag)
        options.flags[flag] = m_flags[flag]->isChecked();
    return options;
}

void CTsCommandImportPDFDialog::accept()
{
    // Enter in the page field shows that page, and leaves the dialog open.
    if (m_page->hasFocus()) {
        // The focus moves to the list, so that a second Enter gets past this branch to the checks
        // below.
        selectPage(m_page->value());
        m_pageList->setFocus();
        return;
    }
    // Written as a negation so that NaN is turned away along with zero and negative scales.
    if (!(scale() > 0))
        return ShowMessageBox("L'échelle doit être positive.");
    // Reached on acceptance alone, so a cancelled dialog leaves the remembered options as they
    // were.
    options().store();
    QDialog::accept();
}
