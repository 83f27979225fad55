/*
 * Feeds the layers table from the drawing through Qt's model interface. Each cell is resolved in
 * two steps: its index picks a description from a fixed table of columns, and that description's
 * property and viewport decide which value of the layer record is read. The same pair gives the
 * sort key, so a viewport column sorts by what it shows. Rows are plain layer ids, and the only
 * thing derived from the drawing that is kept is the set of layers in use, which is dropped
 * whenever rows are loaded or inserted.
 */
#include "ui/layers/LayerListModel.h"

#include "app/CTessarIVApp.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/Purge.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "toolkit/look/Pictures.h"
#include "ui/layers/LayerEdits.h"
#include "ui/layers/LayerValueDialogs.h"

#include <QCollator>

#include <algorithm>
#include <map>

namespace {

using enum LayerColumn::Property;

// The order is that of the pane, and other code counts on it: Name stands at kNameColumn, the
// viewport's columns are contiguous, and Description comes last, right after them.
constexpr LayerColumn kColumns[] = {
    {State, "Etat", 20, "LayerViewstatusWidth"},
    {Name, "Nom", 150, "LayerViewNameWidth"},
    {On, "Actif", 25, "LayerViewOnWidth"},
    {Frozen, "Geler", 25, "LayerViewFreezeWidth"},
    {Locked, "Verrouiller", 25, "LayerViewlockWidth"},
    {Color, "Couleur", 25, "LayerViewColorWidth"},
    {Linetype, "Type de Ligne", 85, "LayerViewlinetypeWidth"},
    {LineWeight, "Epaisseur de ligne", 50, "LayerViewlineweightWidth"},
    {Transparency, "Transparence", 25, "LayerViewtransparencyWidth"},
    {PlotStyle, "Style de tracé", 35, "LayerViewplotstyleWidth"},
    {Plot, "Tracé", 40, "LayerViewplotWidth"},
    {Frozen, "Gel de la fenêtre", 25, nullptr, true},
    {Color, "Couleur de la fenêtre", 45, nullptr, true},
    {Linetype, "Type de ligne de la fenêtre", 85, nullptr, true},
    {LineWeight, "Epaisseur de ligne de la fenêtre", 50, nullptr, true},
    {Transparency, "Transparence de la fenêtre", 25, nullptr, true},
    {PlotStyle, "Style de tracé  de la fenêtre", 50, nullptr, true},
    {Description, "Description", 80},
};
constexpr int kAllColumns = std::size(kColumns);
constexpr int kViewportColumns = 6;
// With 18 entries, 6 of them for the viewport and Description behind these, the first viewport
// column is 18 - 6 - 1 = 11.
constexpr int kFirstViewportColumn = kAllColumns - kViewportColumns - 1;

/// Nothing for the columns that are sorted by their text.
std::optional<int> numberToSortBy(const OdDbLayerTableRecord& layer, LayerColumn::Property property,
                                  OdDbObjectId viewport)
{
    // Flags sort as 0 and 1, so in ascending order the layers that are on precede those that are
    // off. The answer's presence depends on the property alone, never on the layer, which lets
    // sort() test just one of two layers.
    switch (property) {
    case On:
        return layer.isOff();
    case Frozen:
        return isLayerFrozen(layer, viewport);
    case Locked:
        return layer.isLocked();
    case Color:
        return layer.color(viewport).colorIndex();
    case LineWeight:
        return layer.lineWeight(viewport);
    case Transparency:
        return layer.transparency(viewport).alpha();
    case Plot:
        return layer.isPlottable();
    default:
        return std::nullopt;
    }
}

} // namespace

void LayerListModel::load(OdDbDatabase* database, OdDbObjectIdArray layers)
{
    beginResetModel();
    m_layers = std::move(layers);
    // The set belongs to the drawing shown before; stateIconOf builds a new one when it next needs
    // it.
    m_layersInUse.reset();
    m_database = database;
    std::ranges::sort(m_layers, {}, symbolName);
    endResetModel();
}

void LayerListModel::updateColumns()
{
    // A false tilemode means that a layout is current, not the model tab. Without a drawing the
    // viewport columns go too.
    const bool isLayout = m_database && !m_database->header().tilemode;
    if (isLayout == m_hasViewportColumns)
        return;
    // 11 + 6 - 1 = 16, the last viewport column. The begin call has to precede the change of the
    // flag and the end call has to follow it, since columnCount() reads the flag and Qt expects
    // the old count until then.
    constexpr int kLast = kFirstViewportColumn + kViewportColumns - 1;
    isLayout ? beginInsertColumns({}, kFirstViewportColumn, kLast)
             : beginRemoveColumns({}, kFirstViewportColumn, kLast);
    m_hasViewportColumns = isLayout;
    isLayout ? endInsertColumns() : endRemoveColumns();
}

const LayerColumn& LayerListModel::column(int index) const
{
    // Without the viewport columns there are 12, and index 11 has to jump to entry 17,
    // Description. With them the last index is 17 already. Lower indexes match the table in both
    // cases.
    return kColumns[index == columnCount() - 1 ? kAllColumns - 1 : index];
}

OdDbObjectId LayerListModel::viewportOf(const LayerColumn& column) const
{
    // The null id makes the layer's accessors give its own value, so callers need no separate path
    // for ordinary columns.
    return column.isOfViewport && m_database ? activeViewportId(*m_database) : OdDbObjectId();
}

int LayerListModel::rowOf(OdDbObjectId layer) const
{
    const auto row = std::ranges::find(m_layers, layer);
    return row == m_layers.end() ? -1 : int(row - m_layers.begin());
}

void LayerListModel::insertLayer(int row, OdDbObjectId layer)
{
    // The caller picks the row, from 0 to rowCount(); nothing is sorted here, so a new layer can
    // stay where the user is looking.
    beginInsertRows({}, row, row);
    m_layers.insert(m_layers.begin() + row, layer);
    m_layersInUse.reset();
    endInsertRows();
}

int LayerListModel::rowCount(const QModelIndex& parent) const
{
    // Qt asks this for cells as well, and a cell of a flat table has no children.
    return parent.isValid() ? 0 : int(m_layers.size());
}

int LayerListModel::columnCount(const QModelIndex&) const
{
    return m_hasViewportColumns ? kAllColumns : kAllColumns - kViewportColumns;
}

QVariant LayerListModel::data(const QModelIndex& cell, int role) const
{
    // A layer that can no longer be opened leaves its row blank until the next load.
    const auto layer = layerAt(cell.row()).open<OdDbLayerTableRecord>();
    if (!layer)
        return {};
    const LayerColumn& shown = column(cell.column());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        const QString text = textOf(*layer, shown);
        // The nobr tag makes Qt read the tooltip as rich text and keep it on one line, so
        // characters of the name that would pass for markup are escaped.
        if (!text.isEmpty())
            return role == Qt::DisplayRole ? text : "<nobr>" + text.toHtmlEscaped();
    }
    if (role == Qt::DecorationRole) {
        if (const QIcon icon = iconOf(*layer, shown); !icon.isNull())
            return icon;
    }
    // In a drawing with colour-dependent plot styles the style follows from the colour, so it is
    // greyed as something not to be chosen.
    if (role == Qt::ForegroundRole && shown.property == PlotStyle && m_database->header().pstylemode)
        return QColor(Qt::gray);
    return {};
}

QString LayerListModel::textOf(const OdDbLayerTableRecord& layer, const LayerColumn& column) const
{
    const OdDbObjectId viewport = viewportOf(column);
    // Columns drawn as icons give an empty text, which data() turns into no value at all.
    switch (column.property) {
    case Name:
        return layer.getName();
    case Linetype:
        return symbolName(layer.linetypeObjectId(viewport));
    case LineWeight:
        return FormatLineWeight(layer.lineWeight(viewport));
    case Transparency:
        return QString::number(roundedPercent(layer.transparency(viewport)));
    case PlotStyle:
        return layer.plotStyleName(viewport);
    case Description:
        return layer.description();
    default:
        return {};
    }
}

QIcon LayerListModel::iconOf(const OdDbLayerTableRecord& layer, const LayerColumn& column) const
{
    switch (column.property) {
    case State:
        return stateIconOf(layer.objectId());
    case On:
        return namedIcon(layer.isOff() ? "layer-off" : "layer-on");
    case Frozen:
        return namedIcon(isLayerFrozen(layer, viewportOf(column)) ? "layer-frozen" : "layer-thawed");
    case Locked:
        return namedIcon(layer.isLocked() ? "layer-locked" : "layer-unlocked");
    case Color:
        return colorSwatch(layer.color(viewportOf(column)).rgb());
    case Plot:
        return namedIcon(layer.isPlottable() ? "print" : "layer-not-plotted");
    default:
        return {};
    }
}

QIcon LayerListModel::stateIconOf(OdDbObjectId layer) const
{
    // Being current takes precedence over being in use, and is answered without the costly pass
    // over the drawing.
    if (layer == m_database->header().clayer)
        return namedIcon("layer-current");
    if (!m_layersInUse)
        m_layersInUse = layersInUse(*m_database);
    return m_layersInUse->contains(layer) ? namedIcon("layer-in-use") : QIcon();
}

QVariant LayerListModel::headerData(int section, Qt::Orientation, int role) const
{
    // Keyed by property, so a viewport's column gets the same icon as the layer's own; properties
    // not listed have their title only.
    static const std::map<LayerColumn::Property, const char*> kIcons{
        {State, "layers"},        {On, "layer-on"},         {Frozen, "layer-frozen"},
        {Locked, "layer-locked"}, {Color, "color-palette"}, {Transparency, "style-x-ray"}};
    if (role == Qt::DecorationRole && kIcons.contains(column(section).property))
        return namedIcon(kIcons.at(column(section).property));
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    return CTessarIVApp::Translate(column(section).title);
}

/// The selection follows its layers.
template <class Less>
void LayerListModel::sortRows(Less isBefore)
{
    // Qt requires the persistent indexes to be remapped between these two signals. If a selected
    // layer moves from row 2 to row 0, before[2] still names it and rows gives 0 for it, so its
    // index follows.
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    const OdDbObjectIdArray before = m_layers;
    // Stable, so layers with equal keys keep their order: sorting by name and then by colour
    // leaves the names in order within each colour.
    std::ranges::stable_sort(m_layers, isBefore);
    std::unordered_map<OdDbObjectId, int> rows;
    for (int row = 0; row < rowCount(); ++row)
        rows[m_layers[row]] = row;
    for (const QModelIndex& cell : persistentIndexList())
        changePersistentIndex(cell, index(rows[before[cell.row()]], cell.column()));
    emit layoutChanged({}, VerticalSortHint);
}

void LayerListModel::sortByCodeUnits()
{
    // The same order as load() gives, in which "Z" comes before "a"; sort() on the name column
    // follows French collation instead.
    sortRows([](OdDbObjectId one, OdDbObjectId other) { return symbolName(one) < symbolName(other); });
}

void LayerListModel::sort(int columnIndex, Qt::SortOrder order)
{
    const LayerColumn& key = column(columnIndex);
    // Looked up once, so all comparisons of a sort refer to the same viewport.
    const OdDbObjectId viewport = viewportOf(key);
    const QCollator collator{QLocale(QLocale::French)};
    sortRows([&](OdDbObjectId oneId, OdDbObjectId otherId) {
        // Swapping the operands, unlike negating the result, keeps equal layers equal, as a stable
        // sort needs.
        if (order == Qt::DescendingOrder)
            std::swap(oneId, otherId);
        // A layer erased since the load still has its row and needs a key, hence the opening of
        // erased records too.
        const auto& one = *oneId.openEvenErased<OdDbLayerTableRecord>();
        const auto& other = *otherId.openEvenErased<OdDbLayerTableRecord>();
        if (const auto number = numberToSortBy(one, key.property, viewport))
            return number < numberToSortBy(other, key.property, viewport);
        // The state column has neither number nor text, so all its rows compare equal and sorting
        // by it moves nothing.
        return collator(textOf(one, key), textOf(other, key));
    });
}
