/*
 * Rebuilds the tree of layer filters from xrecords nested in extension dictionaries, and decides
 * which layers the chosen filter lets through. root() reads the whole tree afresh, current() finds
 * in it the filter whose handle a dictionary variable holds, and acceptedLayers() tests each layer
 * against that one. Restrictions are handed down while the tree is read, so a filter can be tested
 * without its parents. Expressions are parsed again for each layer by a small recursive reader.
 */
#include "drawing/database/tables/OdLyLayerFilter.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/Purge.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/objects/OdDbDictionaryVar.h"
#include "drawing/database/objects/OdDbXrecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/tables/Wildcard.h"

#include <QRegularExpression>

namespace {

const QString kDictionary = QStringLiteral("ACLYDICTIONARY");
/// Holds the handle of the current filter.
const QString kCurrentVariable = QStringLiteral("TESSAR_LAYERFILTER");
// Bounds both the brackets within an expression and the nesting of filters, so that a drawing's
// content cannot exhaust the stack.
constexpr int kMaxDepth = 32;
enum Code { kClassCode = 1, kNameCode = 300, kExpressionCode = 301, kMemberCode = 330 };

// Evaluates one expression for one layer while parsing it: anyOf handles OR, allOf handles AND and
// so binds tighter, and term handles a bracket or a single comparison. It keeps a reference to the
// layer, which must outlive it.
class ExpressionReader {
public:
    ExpressionReader(const QString& expression, const OdDbLayerTableRecord& layer, bool isUsed)
        : m_layer(layer), m_isUsed(isUsed)
    {
        // Splits NAME=="MUR*" AND COLOR=="1" into NAME, ==, "MUR*", AND, COLOR, ==, "1". Quoted
        // text stays whole with its quotes, and characters that fit no token are passed over.
        static const QRegularExpression kToken(R"("[^"]*"|[=!]=|[()]|\w+)");
        for (const QRegularExpressionMatch& token : kToken.globalMatch(expression))
            m_tokens.push_back(token.captured());
    }

    bool matches() { return m_tokens.empty() || anyOf(0); }

private:
    // value() gives an empty string past the end, so a truncated expression runs out quietly
    // instead of reading out of range.
    QString take() { return m_tokens.value(m_next++); }

    bool skips(const char* token)
    {
        const bool isThere = m_tokens.value(m_next).compare(QLatin1String(token), Qt::CaseInsensitive) == 0;
        m_next += isThere;
        return isThere;
    }

    bool anyOf(int depth)
    {
        bool result = allOf(depth);
        // The right side is joined with |= and not ||, because it must be parsed even when the
        // result is already known; otherwise its tokens would be left for the wrong reader. allOf
        // does the same with &=.
        while (skips("OR"))
            result |= allOf(depth);
        return result;
    }

    bool allOf(int depth)
    {
        bool result = term(depth);
        while (skips("AND"))
            result &= term(depth);
        return result;
    }

    bool term(int depth)
    {
        // At the depth limit a bracket is no longer entered; it is taken as an unknown property
        // name instead.
        if (depth < kMaxDepth && skips("(")) {
            const bool result = anyOf(depth + 1);
            skips(")");
            return result;
        }
        const std::optional<QString> value = property(take().toUpper());
        // Any other operator counts as equality. For a layer MUR1, NAME!="MUR*" matches the
        // pattern and is negated, so the term is false.
        const bool isNegated = take() == u"!=";
        const QString pattern = take().remove(u'"');
        // A property that we don't know hides no layer.
        return !value || matchesWildcard(*value, pattern) != isNegated;
    }

    std::optional<QString> property(const QString& name) const
    {
        // Values are all text, since they are compared as wildcards: COLOR=="1,3" accepts either
        // index, and a weight of 25 reads "LineWeight025".
        const auto truth = [](bool value) { return QString(value ? "True" : "False"); };
        const int weight = m_layer.lineWeight();
        const std::pair<const char*, QString> properties[] = {
            {"NAME", m_layer.getName()},
            {"USED", truth(m_isUsed)},
            {"ON", truth(!m_layer.isOff())},
            {"OFF", truth(m_layer.isOff())},
            {"FROZEN", truth(m_layer.isFrozen())},
            {"LOCKED", truth(m_layer.isLocked())},
            {"PLOTTABLE", truth(m_layer.isPlottable())},
            {"NEWVPFROZEN", truth(m_layer.data().isFrozenInNewViewports)},
            {"COLOR", QString::number(m_layer.color().colorIndex())},
            {"LINETYPE", symbolName(m_layer.linetypeObjectId())},
            {"LINEWEIGHT",
             weight < 0 ? QString("ByLineWeightDefault") : QString("LineWeight%1").arg(weight, 3, 10, QChar('0'))},
            {"PLOTSTYLE", m_layer.plotStyleName()},
        };
        const auto* found = std::ranges::find_if(properties, [&](const auto& known) { return name == known.first; });
        return found == std::end(properties) ? std::nullopt : std::optional(found->second);
    }

    const OdDbLayerTableRecord& m_layer;
    bool m_isUsed;
    QStringList m_tokens;
    qsizetype m_next = 0;
};

OdLyLayerFilter filterFrom(const OdDbXrecord& record, const OdLyLayerFilter& parent)
{
    // Starts with the parent's expressions, which already include those of its own ancestors, and
    // adds the record's own behind them.
    OdLyLayerFilter filter{{}, record.objectId(), parent.expressions, {}, {}};
    for (const OdResBuf& item : record.data()) {
        // The class item has to come before the member items, as members are collected only once
        // the list exists.
        if (item.code == kClassCode && item.text() == u"AcLyLayerGroup")
            filter.members.emplace();
        else if (item.code == kNameCode)
            filter.name = item.text();
        else if (item.code == kExpressionCode)
            filter.expressions.push_back(item.text());
        else if (item.code == kMemberCode && filter.members)
            filter.members->push_back(item.id());
    }
    // A plain filter inside a group stays limited to the group's layers. A group has its own list
    // and drops the inherited expressions.
    if (!filter.members)
        filter.members = parent.members;
    else
        filter.expressions.clear();
    return filter;
}

void readNested(OdLyLayerFilter& parent, const OdDbObject& holder, std::unordered_set<OdDbObjectId>& seen,
                int depth = 0)
{
    const auto dictionary = holder.extensionEntry(kDictionary).open<OdDbDictionary>();
    if (!dictionary || depth == kMaxDepth)
        return;
    for (const OdDbDictionary::Entry& entry : dictionary->entries()) {
        // A record is read once even if several dictionaries hold it, which also ends any cycle.
        if (const auto record = entry.id.open<OdDbXrecord>(); record && seen.insert(entry.id).second) {
            parent.nested.push_back(filterFrom(*record, parent));
            // The reference to back() stays valid during the recursion, which adds only to the
            // child's own nested list.
            readNested(parent.nested.back(), *record, seen, depth + 1);
        }
    }
}

// Returns a pointer into the given tree, or null when no filter has the handle. The tree must
// outlive the pointer, so current() returns a copy.
const OdLyLayerFilter* findFilter(const OdLyLayerFilter& filter, const QString& handle)
{
    for (const OdLyLayerFilter& nested : filter.nested) {
        if (const OdLyLayerFilter* found = findFilter(nested, handle))
            return found;
    }
    return filter.id.handle().toString() == handle ? &filter : nullptr;
}

} // namespace

bool OdLyLayerFilter::filter(const OdDbLayerTableRecord& layer,
                             const std::unordered_set<OdDbObjectId>& usedLayers) const
{
    const auto matches = [&](const QString& expression) {
        return ExpressionReader(expression, layer, usedLayers.contains(layer.objectId())).matches();
    };
    // The member list is tested first, which spares layers outside the group any parsing. With
    // neither members nor expressions, as in the root, the layer passes.
    return (!members || std::ranges::count(*members, layer.objectId()) > 0) &&
           std::ranges::all_of(expressions, matches);
}

OdLyLayerFilter OdLyLayerFilterManager::root() const
{
    OdLyLayerFilter all;
    all.name = "Tous";
    std::unordered_set<OdDbObjectId> seen;
    readNested(all, *openTable(m_database, OdDb::kLayerTable), seen);
    return all;
}

OdLyLayerFilter OdLyLayerFilterManager::current() const
{
    const OdLyLayerFilter all = root();
    const OdLyLayerFilter* chosen =
        findFilter(all, dictionaryVariable(m_database, kCurrentVariable).value_or(QString()));
    return chosen ? *chosen : all;
}

void OdLyLayerFilterManager::setCurrent(const OdLyLayerFilter& filter)
{
    if (filter.id != current().id)
        setDictionaryVariable(m_database, kCurrentVariable, filter.id.handle().toString());
}

void OdLyLayerFilterManager::add(const OdLyLayerFilter& parent, const QString& name, const QString& expression)
{
    // The root has no record of its own, so its children hang from the layer table.
    const OdDbObjectId holder = parent.id ? parent.id : m_database.tableId(OdDb::kLayerTable);
    const OdDbObjectId dictionaryId =
        holder.safeOpenForWrite()->createExtensionDictionary()->findOrAddDictionary(kDictionary);
    const auto dictionary = dictionaryId.safeOpenForWrite<OdDbDictionary>();
    int number = 1;
    // Takes the lowest free number: with *A1 and *A3 present, the new key is *A2.
    while (dictionary->has(QString("*A%1").arg(number)))
        ++number;
    const auto record = OdDbXrecord::createObject();
    record->edit() = {{kClassCode, QString("AcLyLayerFilter")},
                      {90, std::int64_t(1)},
                      {kNameCode, name},
                      {kExpressionCode, expression}};
    dictionary->setAt(QString("*A%1").arg(number), record);
}

OdDbObjectIdArray OdLyLayerFilterManager::acceptedLayers() const
{
    const OdLyLayerFilter chosen = current();
    // Only the property USED needs this set, so it is gathered once for all layers, and not at all
    // when there is no expression to ask for it.
    const auto used = chosen.expressions.empty() ? std::unordered_set<OdDbObjectId>() : layersInUse(m_database);
    OdDbObjectIdArray ids;
    for (const auto& layer : openTable(m_database, OdDb::kLayerTable)->records<OdDbLayerTableRecord>()) {
        if (chosen.filter(*layer, used))
            ids.push_back(layer->objectId());
    }
    return ids;
}
