#include "groundworks/model/dialogs/CBrenvikCommandProjectInfoDialog.h"

#include "app/CTessarIVApp.h"
#include "groundworks/model/dialogs/ProjectInfoPages.h"
#include "toolkit/dialogs/DialogButtons.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/look/Pictures.h"
#include "toolkit/propertygrid/PropertyGrid.h"
#include "toolkit/settings/SettingsSection.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>

namespace {

const SettingsSection kPlacement("BRENVIKPROJECTINFODIALOG");
constexpr const char* kPlacementName = "904";
constexpr int kSmallestPane = 40;

} // namespace

CBrenvikCommandProjectInfoDialog::CBrenvikCommandProjectInfoDialog(OdDbDatabase& database, QWidget* parent)
    : QDialog(parent),
      m_database(database),
      m_copy(ProjectInfoWorkingCopy::load(database)),
      m_pages(new QTreeWidget),
      m_grid(new PropertyGrid)
{
    setWindowTitle("Informations & Config Projet");
    setObjectName("projectInfoDialog");
    setSizeGripEnabled(true);

    auto* defaults = new QPushButton("Default");
    defaults->setObjectName("defaultButton");
    defaults->setToolTip("Rebuilds the page shown");
    auto* layerDefaults = new QPushButton("Calques Default");
    layerDefaults->setObjectName("layersDefaultButton");
    layerDefaults->setToolTip("Gives every project layer its default name");
    connect(defaults, &QPushButton::clicked, this, &CBrenvikCommandProjectInfoDialog::FillPropertyGrid);
    connect(layerDefaults, &QPushButton::clicked, this, &CBrenvikCommandProjectInfoDialog::OnLayersDefault);

    m_pages->setObjectName("projectPages");
    m_pages->setHeaderHidden(true);
    auto* root = new QTreeWidgetItem(m_pages, {kProjectPage});
    root->setIcon(0, namedIcon("project-tree"));
    for (const QString& page : projectInfoPageNames())
        new QTreeWidgetItem(root, {page});
    root->setExpanded(true);
    // By the mouse or the keyboard alike.
    connect(m_pages, &QTreeWidget::currentItemChanged, this, &CBrenvikCommandProjectInfoDialog::FillPropertyGrid);

    m_grid->setObjectName("projectGrid");
    m_grid->EnableDescriptionArea(true);
    m_grid->EnableHeaderCtrl(false);
    m_grid->MarkModifiedProperties(true);

    auto* split = new QSplitter;
    split->setObjectName("InnerSplit");
    split->addWidget(m_pages);
    split->addWidget(m_grid);
    split->setChildrenCollapsible(false);
    m_pages->setMinimumWidth(kSmallestPane);
    m_grid->setMinimumWidth(kSmallestPane);
    split->setStretchFactor(1, 1);
    split->setSizes({230, 760});

    auto* side = new QVBoxLayout;
    side->addWidget(defaults);
    side->addWidget(layerDefaults);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(side);
    top->addWidget(split, 1);

    auto* buttons = okCancelButtons(*this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);

    resize(1040, 600);
    setMinimumSize(sizeHint());
    restoreGeometry(kPlacement.ReadBytes(kPlacementName));
    m_pages->setCurrentItem(root);
}

CBrenvikCommandProjectInfoDialog::~CBrenvikCommandProjectInfoDialog()
{
    if (!isMinimized())
        kPlacement.WriteBytes(kPlacementName, saveGeometry());
}

void CBrenvikCommandProjectInfoDialog::FillPropertyGrid()
{
    if (const QTreeWidgetItem* page = m_pages->currentItem())
        fillProjectInfoPage(*m_grid, page->text(0), m_copy, m_database);
}

void CBrenvikCommandProjectInfoDialog::OnLayersDefault()
{
    m_copy.resetLayers();
    FillPropertyGrid();
}

void CBrenvikCommandProjectInfoDialog::accept()
{
    const QStringList refusals = m_copy.apply(m_database);
    if (!refusals.isEmpty())
        ShowMessageBox(refusals.join('\n'), windowTitle(), QMessageBox::Warning);
    QDialog::accept();
}
