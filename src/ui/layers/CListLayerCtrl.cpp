/*
 * Shows the layers of a LayerListModel as a grid, and turns mouse input into signals without
 * changing a layer itself. A press records the selection before Qt alters it, and the click that
 * follows uses this record to decide which layers are meant. Clicks on the name column lead to
 * renaming through a timer, those on other columns to cellClicked. When the model is about to be
 * reset, forgetRows() drops the state that belongs to the old rows. Column widths are kept in the
 * settings.
 */
#include "ui/layers/CListLayerCtrl.h"

#include "app/settings/AppSettings.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"
#include "toolkit/controls/CInPlaceEdit.h"
#include "toolkit/controls/CTSHeaderCtrl.h"
#include "toolkit/look/LookColors.h"
#include "toolkit/settings/SettingsSection.h"
#include "ui/layers/LayerCellClick.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <set>
#include <unordered_set>

namespace {

// Serves both as the narrowest section and as the limit below which a stored width is ignored.
constexpr int kLeastWidth = 20;
constexpr std::chrono::milliseconds kSlowClickTime{500};

class GridLinesDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override
    {
        // The icons are drawn for a light ground.
        QStyleOptionViewItem pale = option;
        pale.state &= ~QStyle::State_HasFocus;
        pale.palette.setColor(QPalette::Highlight, currentLook().pressed);
        pale.palette.setColor(QPalette::HighlightedText, Qt::black);
        // The base class paints first, so that its background does not cover the grid lines. Each
        // cell draws only its bottom and right edges, as its neighbours supply the other two.
        QStyledItemDelegate::paint(painter, pale, cell);
        painter->setPen(option.palette.color(QPalette::Midlight));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& cell) const override
    {
        constexpr int kPadding = 8;
        // The height depends on the font alone: a font 16 pixels high gives rows of 24. It is the
        // same for each cell, as setUniformRowHeights() requires.
        return {QStyledItemDelegate::sizeHint(option, cell).width(), option.fontMetrics.height() + kPadding};
    }
};

} // namespace

CListLayerCtrl::CListLayerCtrl(QWidget* parent)
    : QTreeView(parent), m_model(new LayerListModel(this)), m_header(new CTSHeaderCtrl(this))
{
    setObjectName("layers");
    setHeader(m_header);
    setModel(m_model);
    setItemDelegate(new GridLinesDelegate(this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    m_header->setSectionsClickable(true);
    m_header->setSectionsMovable(true);
    m_header->setStretchLastSection(false);
    m_header->setMinimumSectionSize(kLeastWidth);
    // The columns get their first widths before sectionResized is connected to storeWidth(), so
    // opening the pane writes no settings.
    CreateColumns();

    // QTreeView connects this signal to its own column sizing in setHeader(). That connection has
    // to go, or both would set the width.
    disconnect(m_header, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
    connect(m_header, &QHeaderView::sectionHandleDoubleClicked, this, &CListLayerCtrl::AutoSizeColumn);
    connect(m_header, &QHeaderView::sectionClicked, this, &CListLayerCtrl::sortBy);
    connect(m_header, &QHeaderView::sectionResized, this, &CListLayerCtrl::storeWidth);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, &CListLayerCtrl::forgetRows);
    connect(this, &QAbstractItemView::clicked, this, &CListLayerCtrl::onClick);
    m_renameTimer.setSingleShot(true);
    m_renameTimer.setInterval(kSlowClickTime);
    connect(&m_renameTimer, &QTimer::timeout, this, [this] { EditSubLabel(m_layerToRename); });
}

// Run again whenever the layout changes, since the model's columns may then differ. A column
// without a width setting counts as 0 and gets its default width, as does one with a stored width
// below kLeastWidth.
void CListLayerCtrl::CreateColumns()
{
    m_model->updateColumns();
    const SettingsSection profile(kSettingsSection);
    for (int i = 0; i < m_model->columnCount(); ++i) {
        const LayerColumn& column = m_model->column(i);
        const int stored = column.widthSetting ? profile.ReadInt(column.widthSetting) : 0;
        setColumnWidth(i, stored < kLeastWidth ? column.width : stored);
    }
    viewport()->update();
}

void CListLayerCtrl::storeWidth(int column)
{
    if (const char* setting = m_model->column(column).widthSetting)
        SettingsSection(kSettingsSection).WriteInt(setting, columnWidth(column));
}

// Measures the heading and the text of every row, not just the visible ones. With a heading of 40
// pixels and a longest text of 95, the column becomes 105 wide. Cells without text count as 0.
void CListLayerCtrl::AutoSizeColumn(int column)
{
    constexpr int kMargin = 10;
    const auto widthOf = [this](const QVariant& text) { return fontMetrics().horizontalAdvance(text.toString()); };
    int width = widthOf(m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole));
    for (int row = 0; row < m_model->rowCount(); ++row)
        width = std::max(width, widthOf(m_model->index(row, column).data()));
    setColumnWidth(column, width + kMargin);
}

void CListLayerCtrl::forgetRows()
{
    m_renameTimer.stop();
    m_layerToRename = {};
    m_selectionBeforeClick.clear();
    m_sortColumn = -1;
    m_header->SetSortArrow(m_sortColumn, true);
    if (m_edit) {
        // The box is disconnected before it is finished, so closing it this way asks for no
        // renaming.
        m_edit->disconnect(this);
        m_edit->finish();
    }
}

void CListLayerCtrl::sortBy(int column)
{
    // This reads the previous sort column, so it must come before the assignment below. A first
    // click on a column sorts upwards, a second downwards, a third upwards again. After a reset
    // m_sortColumn is -1, so any column starts upwards.
    m_isAscending = column != m_sortColumn || !m_isAscending;
    m_sortColumn = column;
    m_header->SetSortArrow(column, m_isAscending);
    m_model->sort(column, m_isAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

OdDbObjectIdArray CListLayerCtrl::selectedLayers() const
{
    // The selection can consist of several ranges in any order, and more than one can touch the
    // same row. The set gives each row once, sorted from top to bottom.
    std::set<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.insert(row);
    }
    OdDbObjectIdArray layerIds;
    for (const int row : rows)
        layerIds.push_back(m_model->layerAt(row));
    return layerIds;
}

// Joins neighbouring rows into one range each. If rows 1, 2 and 4 of five are wanted, the inner
// loop stops at 3 and gives the range 1 to 2, then stops at 5 and gives 4 to 4. Ids without a row
// are ignored, and an empty array clears the selection.
void CListLayerCtrl::selectLayers(const OdDbObjectIdArray& layerIds)
{
    const std::unordered_set<OdDbObjectId> wanted(layerIds.begin(), layerIds.end());
    const auto isWanted = [&](int row) { return row < m_model->rowCount() && wanted.contains(m_model->layerAt(row)); };
    QItemSelection selection;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int first = row;
        while (isWanted(row))
            ++row;
        if (row > first)
            selection.select(m_model->index(first, 0), m_model->index(row - 1, m_model->columnCount() - 1));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

int CListLayerCtrl::FindLayerItem(const QString& name) const
{
    const OdDbDatabase* database = m_model->database();
    return database ? m_model->rowOf(database->findSymbol(OdDb::kLayerTable, name)) : -1;
}

void CListLayerCtrl::EditSubLabel(OdDbObjectId layerId)
{
    // The menu can call this while the timer still runs, which would otherwise open a second box.
    m_renameTimer.stop();
    const int row = m_model->rowOf(layerId);
    if (row < 0 || symbolName(layerId) == "0")
        return;
    const QModelIndex cell = m_model->index(row, LayerListModel::kNameColumn);
    // Scrolling comes first because visualRect() gives the position in the viewport at that
    // moment. The intersection then cuts off what lies outside.
    scrollTo(cell);
    m_edit = new CInPlaceEdit(viewport(), visualRect(cell) & viewport()->rect(), symbolName(layerId));
    // The box is tied to the layer's id and not its row, because sorting can move the row. The
    // name is read again at the end, and an unchanged or empty one is not passed on.
    connect(m_edit, &CInPlaceEdit::ended, this, [this, layerId](const std::optional<QString>& name) {
        if (name && !name->isEmpty() && *name != symbolName(layerId))
            emit renameRequested(layerId, *name);
    });
}

void CListLayerCtrl::mousePressEvent(QMouseEvent* event)
{
    m_renameTimer.stop();
    // This has to precede the base class, which reduces a multiple selection to the pressed row on
    // a plain press.
    m_selectionBeforeClick = selectedLayers();
    QTreeView::mousePressEvent(event);
}

void CListLayerCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click of a double click may have started the timer, and the name box would then
    // open although the user wanted to make the layer current.
    m_renameTimer.stop();
    QTreeView::mouseDoubleClickEvent(event);
}

void CListLayerCtrl::onClick(const QModelIndex& cell)
{
    const OdDbObjectId layerId = m_model->layerAt(cell.row());
    if (cell.column() == LayerListModel::kNameColumn) {
        m_layerToRename = layerId;
        if (selectedLayers() == OdDbObjectIdArray{layerId})
            m_renameTimer.start();
        return;
    }

    // A click on one of several selected rows is meant for them all, and they stay selected.
    OdDbObjectIdArray targets{layerId};
    // With A, B and C selected, a click on a cell of B targets all three, while a click on D
    // targets D alone.
    if (m_selectionBeforeClick.size() > 1 && std::ranges::count(m_selectionBeforeClick, layerId) > 0) {
        targets = m_selectionBeforeClick;
        selectLayers(targets);
    }
    const LayerColumn& column = m_model->column(cell.column());
    emit cellClicked({column.property, m_model->viewportOf(column), layerId, targets});
}
