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

/// Where the grip for the width lies along the text, in widths.
double widthGripShare(OdDb::AttachmentPoint attachment)
{
    constexpr double kByColumn[] = {-1, 1, 0.5};
    return kByColumn[attachment % 3];
}

} // namespace

MTextBody& OdDbMText::edit()
{
    assertWriteEnabled();
    m_needsMeasuring = true;
    return m_body;
}

double OdDbMText::rotation() const
{
    return normal().perpVector().angleTo(direction(), normal());
}

void OdDbMText::setNormal(const OdGeVector3d& normal)
{
    edit().normal = normal.normal();
    m_body.direction = m_body.placement().xAxis();
}

void OdDbMText::setRotation(double radians)
{
    edit().direction = normal().perpVector().rotatedBy(radians, normal());
}

void OdDbMText::setTextHeight(double height)
{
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

void OdDbMText::afterAppend()
{
    if (m_body.style.database() != database())
        m_body.style = database()->header().textstyle;
}

void OdDbMText::afterModify()
{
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
    return m_body.transformBy(matrix, staysReadableInMirrors(*this)) ? eOk : eDegenerateGeometry;
}

OdDbEntityPtr OdDbMText::subGetTransformedCopy(const OdGeMatrix3d& matrix) const
{
    const OdSmartPtr<OdDbMText> copy = cloneOf(*this);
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
        text->setTextString(string.contains(u"%%") ? QString(string).replace("%", "%%%") : string);
        text->setNormal(toWorld.zAxis());
        text->setPosition(toWorld * position.atHeight());
        text->setRotation(rotation());
        text->setHeight(format.height);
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
    if (!(width() > 0))
        return {location()};
    return {location(), m_body.placement() * OdGePoint3d{width() * widthGripShare(attachment()), 0, 0}};
}

void OdDbMText::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    if (std::ranges::count(indexes, kLocationGrip) > 0)
        return setLocation(location() + offset);
    const double growth = offset.dotProduct(m_body.placement().xAxis()) / widthGripShare(attachment());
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
    if (database.header().textsize > 0)
        m_body.textHeight = database.header().textsize;
}
