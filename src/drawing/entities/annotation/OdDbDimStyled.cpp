/*
 * Works out the dimension variables of an entity in three layers: those of its style, then the
 * overrides in its extended data, then the overall scale and the text style's height. Drawing code
 * uses the last layer, while editing and saving overrides work on the unscaled ones. Each setter
 * calls restyle before it changes anything, so write access is checked first and derived classes
 * hear of the change.
 */
#include "drawing/entities/annotation/OdDbDimStyled.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbDimStyleTableRecord.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"

namespace {

const QString kApplication = QStringLiteral("ACAD");

// Cuts out the run from the DSTYLE mark to the next closing brace and keeps the application's
// other items. With no mark both searches end at the end and nothing goes; with no brace all from
// the mark on goes.
OdResBufList withoutOverrides(OdResBufList items)
{
    const auto first = std::ranges::find(items, OdResBuf{1000, QStringLiteral("DSTYLE")});
    const auto last = std::find(first, items.end(), OdResBuf{1002, QStringLiteral("}")});
    items.erase(first, last == items.end() ? last : last + 1);
    return items;
}

} // namespace

OdDbDimVars OdDbDimStyled::styleVars() const
{
    // Without a style that opens, the header's current variables serve, and outside a database the
    // ISO-25 defaults.
    if (const auto style = m_style.open<OdDbDimStyleTableRecord>())
        return style->data();
    return contextDatabase() ? contextDatabase()->header().dim : OdDbDimVars::iso25();
}

OdDbDimVars OdDbDimStyled::dimVars() const
{
    OdDbDimVars variables = styleVars();
    const OdDbDatabase* database = m_style ? m_style.database() : contextDatabase();
    if (const OdResBufList* items = xData(kApplication); items && database)
        variables.applyOverrides(*items, *database);
    return variables;
}

OdDbDimVars OdDbDimStyled::scaledDimVars() const
{
    OdDbDimVars style = dimVars();
    // A scale of 0 or less counts as 1. A dimtxt of 2.5 at dimscale 10 becomes 25.
    for (double* size : {&style.dimasz, &style.dimexo, &style.dimexe, &style.dimdle, &style.dimtxt, &style.dimcen,
                         &style.dimtsz, &style.dimgap, &style.dimfxl})
        *size *= style.dimscale > 0 ? style.dimscale : 1;
    // Comes after the scaling on purpose: a text style with a fixed height of 3 gives 3 at any
    // dimscale.
    if (const auto text = style.dimtxsty.open<OdDbTextStyleTableRecord>(); text && text->data().textSize > 0)
        style.dimtxt = text->data().textSize;
    return style;
}

MTextBody OdDbDimStyled::textIn(const OdDbDimVars& scaled, const QString& contents)
{
    return {.contents = scaled.dimtxt > 0 ? contents : QString(),
            .textHeight = scaled.dimtxt,
            .attachment = OdDb::kMiddleCenter,
            .style = scaled.dimtxsty};
}

void OdDbDimStyled::setDimensionStyle(OdDbObjectId styleId)
{
    restyle();
    m_style = styleId;
}

void OdDbDimStyled::setDimVars(const OdDbDimVars& variables)
{
    restyle();
    // The old overrides go first, or they would pile up beside the new ones.
    OdResBufList items = xData(kApplication) ? withoutOverrides(*xData(kApplication)) : OdResBufList();
    std::ranges::copy(variables.overridesOf(styleVars()), std::back_inserter(items));
    setXData(kApplication, std::move(items));
}

void OdDbDimStyled::fileStyle(OdDbDxfFiler& file)
{
    // Files before R12 have no table of dimension styles to name one from.
    if (file.isReading() || (m_style.isValid() && file.since(OdDb::kR12)))
        file.symbol(3, m_style, OdDb::kDimStyleTable);
    if (file.isReading() && !m_style)
        m_style = file.database().findOrAddSymbol(OdDb::kDimStyleTable, "Standard");
}

void OdDbDimStyled::afterAppend()
{
    // A style from another database, or none at all, can't be kept here, so the current one takes
    // its place.
    if (m_style.database() != database())
        setDimensionStyle(database()->header().dimstyle);
}

void OdDbDimStyled::subSetDatabaseDefaults(const OdDbDatabase& database)
{
    setDimensionStyle(database.header().dimstyle);
}

void restyleUsersOf(OdDbObjectId dimStyleId)
{
    // Objects of other classes open as null and are passed over; only actual users of the style
    // are opened for writing.
    for (const OdDbObjectId id : dimStyleId.database()->liveObjects())
        if (const auto user = id.open<OdDbDimStyled>(); user && user->dimensionStyle() == dimStyleId)
            upgradeOpen(*user)->restyle();
}
