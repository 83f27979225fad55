/*
 * Makes the multi-line text value a drawing entity and hands filing, drawing and transforms on to
 * it. `edit` checks for write access and notes that the text must be measured; `afterModify` then
 * measures once and stores the size for files. After loading, columns that older files keep as
 * separate linked texts are gathered into this one. Exploding runs the same layout as drawing, but
 * makes single-line texts and lines of it.
 */
#include "drawing/entities/text/OdDbMText.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/text/Lettering.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/text/mtext/MTextLayout.h"

ODRX_DEFINE(OdDbMText, OdDbEntity, {.name = "AcDbMText", .dxfName = "MTEXT", .dwgType = 44, .since = OdDb::kR13})

namespace {

enum Grip { kLocationGrip, kWidthGrip };

using Columns = MTextBody::Columns;

/// The items between the texts NAME_BEGIN and NAME_END of extended data.
struct ItemGroup {
    OdResBufList::const_iterator begin;
    OdResBufList::const_iterator end;
};

std::optional<ItemGroup> groupOf(const OdResBufList& items, const QString& name)
{
    const auto isMark = [&](const char* suffix) {
        return [mark = name + suffix](const OdResBuf& item) { return item.code == 1000 && item.text() == mark; };
    };
    const auto begin = std::ranges::find_if(items, isMark("_BEGIN"));
    // The search goes on from the opening mark, so a missing opening mark also ends here with
    // nothing found. The group returned leaves out both marks.
    const auto end = std::find_if(begin, items.end(), isMark("_END"));
    if (end == items.end())
        return std::nullopt;
    return ItemGroup{std::next(begin), end};
}

/// Pairs of a code, as a word, and its value, of which the heights of the columns are a count and that many reals.
std::optional<Columns> legacyColumnsOf(const ItemGroup& group)
{
    Columns columns;
    // Steps by pairs and stops before a last item that has no partner.
    for (auto item = group.begin; item != group.end && std::next(item) != group.end; item += 2) {
        const OdResBuf& value = *std::next(item);
        switch (item->integer()) {
        case 75:
            // Clamped before the cast, so that the type is one of the three that exist.
            columns.type = Columns::Type(std::clamp<std::int64_t>(value.integer(), Columns::kNone, Columns::kDynamic));
            break;
        case 79:
            columns.hasAutoHeight = value.integer() != 0;
            break;
        case 76:
            columns.count = int(std::clamp<std::int64_t>(value.integer(), 0, 200));
            break;
        case 78:
            columns.isFlowReversed = value.integer() != 0;
            break;
        case 48:
            columns.width = value.real();
            break;
        case 49:
            columns.gutter = value.real();
            break;
        case 50: {
            // The stated count is held to the items that are left. For the items 50, 2, 10.0, 8.0
            // it is 2: both reals are taken, and the item moves on by 2 here and by 2 more in the
            // loop.
            const auto count = std::min<std::int64_t>(std::max<std::int64_t>(value.integer(), 0),
                                                      std::distance(std::next(item, 2), group.end));
            for (std::int64_t i = 0; i < count; ++i)
                columns.heights.push_back(std::next(item, 2 + i)->real());
            item += count;
            break;
        }
        default:
            // After an unknown code it is unclear where the next pair starts, so the whole group
            // is given up.
            return std::nullopt;
        }
    }
    return columns;
}

/// Where the grip for the width lies along the text, in widths.
double widthGripShare(OdDb::AttachmentPoint attachment)
{
    // Indexed by the remainder, hence the order right, left, centre: top right is 3 and gives -1,
    // top left is 1 and gives 1, top centre is 2 and gives 0.5.
    constexpr double kByColumn[] = {-1, 1, 0.5};
    return kByColumn[attachment % 3];
}

} // namespace

MTextBody& OdDbMText::edit()
{
    assertWriteEnabled();
    // Only noted here, so that several changes in a row cost one layout, in `afterModify`.
    m_needsMeasuring = true;
    return m_body;
}

double OdDbMText::rotation() const
{
    // Measured from the plane's own X axis, the same one that `setRotation` turns from, so the two
    // agree.
    return normal().perpVector().angleTo(direction(), normal());
}

void OdDbMText::setNormal(const OdGeVector3d& normal)
{
    edit().normal = normal.normal();
    // The old direction may not lie in the new plane; the placement gives its projection onto it.
    m_body.direction = m_body.placement().xAxis();
}

void OdDbMText::setRotation(double radians)
{
    edit().direction = normal().perpVector().rotatedBy(radians, normal());
}

void OdDbMText::setTextHeight(double height)
{
    // The right side is evaluated first, so a refused height throws before the text is marked as
    // changed.
    edit().textHeight = checkedSize(height);
}

std::array<OdGePoint3d, 4> OdDbMText::getBoundingPoints() const
{
    return cornersOf(m_body.box(contextDatabase()), m_body.placement());
}

void OdDbMText::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    m_body.fileDwg(file);
}

void OdDbMText::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbMText");
    // Some files give the width of the columns here, under the code of an entity's linetype scale.
    file.leave(48);
    const auto fileColumns = [&] { fileEmbeddedObject(file, [&] { m_body.fileDxfColumns(file); }); };
    if (file.isReading())
        fileColumns();
    m_body.fileDxf(file);
    if (file.isWriting() && file.since(OdDb::kR2018) && m_body.columns.type != MTextBody::Columns::kNone)
        fileColumns();
}

void OdDbMText::afterLoad()
{
    const OdResBufList* acad = xData("ACAD");
    const std::optional<ItemGroup> info = acad ? groupOf(*acad, "ACAD_MTEXT_COLUMN_INFO") : std::nullopt;
    const std::optional<ItemGroup> linked = info ? groupOf(*acad, "ACAD_MTEXT_COLUMNS") : std::nullopt;
    // Columns that the file has already given in the newer way win over the extended data.
    if (!linked || m_body.columns.type != Columns::kNone)
        return;
    std::optional<Columns> columns = legacyColumnsOf(*info);
    // Static columns are each as they are shown; so is a text that has no other column.
    if (!columns || columns->type != Columns::kDynamic || !(columns->width > 0))
        return;
    std::vector<OdSmartPtr<OdDbMText>> others;
    for (auto item = linked->begin; item != linked->end; ++item) {
        const OdDbObjectId id = item->code == 1005 ? database()->getOdDbObjectId(item->handle()) : OdDbObjectId();
        // A text listed twice, or this text itself, is skipped; its contents would otherwise be
        // added again, and this text could erase itself.
        const bool isNew = std::ranges::none_of(others, [&](const auto& other) { return other->objectId() == id; });
        if (id && id != objectId() && isNew && id.open<OdDbMText>())
            others.push_back(id.openForWrite<OdDbMText>());
    }
    // Nothing has been changed up to here, so the extended data stays whole as well.
    if (others.empty())
        return;

    // Each column may hold its own part of the text; the others are often empty.
    for (const auto& other : others) {
        // The order of the list is the order of the columns, and so of the joined contents.
        m_body.contents += other->contents();
        other->erase();
    }
    // Automatic heights make listed ones meaningless; otherwise the list decides the count, as it
    // does when reading DXF.
    if (columns->hasAutoHeight || columns->heights.empty())
        columns->heights.clear();
    else
        columns->count = int(columns->heights.size());
    // Used only if the entity itself gave no height; the first real in the group is taken.
    if (const std::optional<ItemGroup> height = groupOf(*acad, "ACAD_MTEXT_DEFINED_HEIGHT");
        height && m_body.definedHeight == 0) {
        const auto value =
            std::find_if(height->begin, height->end, [](const OdResBuf& item) { return item.code == 1040; });
        if (value != height->end)
            m_body.definedHeight = value->real();
    }
    // Without this the layout would be handed an empty list of column heights.
    if (!columns->hasAutoHeight && columns->heights.empty())
        columns->hasAutoHeight = true;
    m_body.columns = *columns;
    // Measured last, since the layout needs the joined contents, the height and the columns.
    m_body.storedSize = m_body.box(database()).diagonal();

    // The groups of the columns are now said by the text itself: the rest of its extended data stays.
    const auto endOfColumnGroup = [&](OdResBufList::const_iterator item) {
        // A group whose closing mark is missing is not recognised, so its items are kept.
        for (const QString name : {"ACAD_MTEXT_COLUMN_INFO", "ACAD_MTEXT_COLUMNS", "ACAD_MTEXT_DEFINED_HEIGHT"}) {
            if (item->code == 1000 && item->text() == name + "_BEGIN") {
                return std::find_if(item, acad->end(), [&](const OdResBuf& mark) {
                    return mark.code == 1000 && mark.text() == name + "_END";
                });
            }
        }
        return acad->end();
    };
    OdResBufList rest;
    for (auto item = acad->begin(); item != acad->end(); ++item) {
        if (const auto end = endOfColumnGroup(item); end != acad->end())
            item = end;
        else
            rest.push_back(*item);
    }
    setXData("ACAD", std::move(rest));
}

void OdDbMText::afterAppend()
{
    // A style from another drawing cannot be used here, so the current text style takes its place.
    if (m_body.style.database() != database())
        m_body.style = database()->header().textstyle;
}

void OdDbMText::afterModify()
{
    // The flag is cleared as it is read. A transform does not need it, since it scales the stored
    // size itself.
    if (std::exchange(m_needsMeasuring, false))
        m_body.storedSize = m_body.box(database()).diagonal();
}

bool OdDbMText::subWorldDraw(OdGiWorldDraw& sink) const
{
    m_body.draw(sink);
    return true;
}

OdResult OdDbMText::subTransformBy(const OdGeMatrix3d& matrix)
{
    // The body leaves its fields alone when it refuses a matrix that would flatten it.
    return m_body.transformBy(matrix, staysReadableInMirrors(*this)) ? eOk : eDegenerateGeometry;
}

OdDbEntityPtr OdDbMText::subGetTransformedCopy(const OdGeMatrix3d& matrix) const
{
    const OdSmartPtr<OdDbMText> copy = cloneOf(*this);
    // The copy is mirrored in full, whatever MIRRTEXT says.
    return copy->m_body.transformBy(matrix, false) ? copy : nullptr;
}

OdResult OdDbMText::subExplode(OdDbEntityPtrArray& parts) const
{
    const MTextLayout layout = m_body.layOut(contextDatabase());
    const OdGeMatrix3d toWorld = m_body.placement();
    for (const auto& [string, format, position] : layout.runs) {
        const auto text = createPart<OdDbText>();
        text->setColor(format.color.value_or(color()));
        text->setTextStyle(textStyle());
        // A single-line text reads "%%" as the start of a code, and "%%%" as one percent sign. So
        // "%%d" becomes "%%%%%%d", which shows "%%d" and not a degree sign.
        text->setTextString(string.contains(u"%%") ? QString(string).replace("%", "%%%") : string);
        text->setNormal(toWorld.zAxis());
        text->setPosition(toWorld * position.atHeight());
        text->setRotation(rotation());
        text->setHeight(format.height);
        // The tracking is folded into the width factor: 0.8 with a tracking of 1.5 gives 1.2.
        text->setWidthFactor(format.widthFactor * format.tracking);
        text->setOblique(format.obliquing);
        parts.push_back(text);
    }
    for (const MTextLayout::Stroke& stroke : layout.strokes) {
        const auto line = createPart<OdDbLine>();
        line->setColor(stroke.color.value_or(color()));
        line->setStartPoint(toWorld * stroke.from.atHeight());
        line->setEndPoint(toWorld * stroke.to.atHeight());
        parts.push_back(line);
    }
    return eOk;
}

OdGePoint3dArray OdDbMText::subGetGripPoints() const
{
    // A text that is not wrapped has no width to drag, so it has the one grip.
    if (!(width() > 0))
        return {location()};
    // With a width of 10 the grip lies at 10 for left, 5 for centred and -10 for right attachment.
    return {location(), m_body.placement() * OdGePoint3d{width() * widthGripShare(attachment()), 0, 0}};
}

void OdDbMText::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    // If both grips are moved, the text moves as a whole and keeps its width.
    if (std::ranges::count(indexes, kLocationGrip) > 0)
        return setLocation(location() + offset);
    // Only movement along the text counts. A centred text grows to both sides, so dragging by 1
    // widens it by 2; with right attachment, dragging by -1 widens it by 1.
    const double growth = offset.dotProduct(m_body.placement().xAxis()) / widthGripShare(attachment());
    // Kept at one text height or more, so that the grip cannot be dragged to a width of zero,
    // which would turn off wrapping.
    setWidth(std::max(width() + growth, textHeight()));
    if (m_body.columns.type != MTextBody::Columns::kNone)
        m_body.columns.width = width();
}

void OdDbMText::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    if (mode == OdDb::kOsModeIns)
        points.push_back(location());
}

void OdDbMText::subSetDatabaseDefaults(const OdDbDatabase& database)
{
    edit().style = database.header().textstyle;
    // A header without a positive text size leaves the height as it was.
    if (database.header().textsize > 0)
        m_body.textHeight = database.header().textsize;
}
