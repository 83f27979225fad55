// A drawing read from DXF and saved as DWG: what DWG keeps in another form, and what it cannot keep is named.
#include "DwgVersions.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/objects/NamedEntries.h"
#include "drawing/database/objects/OdDbColor.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbCircle.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::IsEmpty;

namespace {

OdSmartPtr<const OdDbEntity> firstEntity(const OdDbDatabase& drawing)
{
    return drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities().at(0);
}

} // namespace

TEST(DxfToDwg, AColourOfABookKeepsItsName)
{
    // DXF names the colour where DWG points at the book's colour object.
    OdCmColor color = OdCmEntityColor::fromRgb(226, 144, 0);
    // The colour's name is given first and the book's second, while the key of the ACAD_COLOR
    // entry and the last check below put the book first: RAL CLASSIC$RAL 1006.
    color.setNames("RAL 1006", "RAL CLASSIC");
    const OdDbDatabasePtr drawing = createDrawing();
    const auto object = OdDbColor::createObject();
    object->setColor(color);
    setNamedEntry(*drawing, "ACAD_COLOR", "RAL CLASSIC$RAL 1006", object);
    const auto circle = OdDbCircle::createObject();
    circle->setRadius(2);
    circle->setColor(color);
    drawing->getModelSpaceId().safeOpenForWrite<OdDbBlockTableRecord>()->appendOdDbEntity(circle);

    // The DWG saves start from what the DXF reader rebuilt, not from the objects made above, so
    // the colour has to come through both forms.
    const OdDbDatabasePtr fromDxf = readDrawing(writeDrawing(*drawing, {{OdDb::kDxf, OdDb::kR2004}}).bytes).database;
    for (const OdDb::DwgVersion version : kDwgVersionsSince2000) {
        // R2000 is the one version passed over, which leaves R2004 to R2018.
        if (version < OdDb::kR2004)
            continue;
        const DrawingWriteResult saved = writeDrawing(*fromDxf, {{OdDb::kDwg, version}});
        EXPECT_THAT(saved.losses, IsEmpty()) << version;
        const OdCmColor back = firstEntity(*readDrawing(saved.bytes).database)->color();
        EXPECT_EQ(back.rgb(), color.rgb()) << version;
        EXPECT_EQ(back.bookName() + '$' + back.colorName(), "RAL CLASSIC$RAL 1006") << version;
    }
}

TEST(DxfToDwg, TagsThatWeDoNotReadAreNamedAndStayInDxf)
{
    // Bars keep the pairs of code and value readable and become line ends, so no value may hold a
    // bar. The pair 95, 7 after the line's end point is the one that goes unread.
    const QByteArray dxf = QByteArray("0|SECTION|2|ENTITIES|0|LINE|5|2A|100|AcDbEntity|8|0|100|AcDbLine|10|0|20|0|30|0|"
                                      "11|1|21|1|31|0|95|7|0|ENDSEC|0|EOF|")
                               .replace('|', '\n');
    const OdDbDatabasePtr drawing = readDrawing(dxf).database;
    EXPECT_THAT(writeDrawing(*drawing, {{OdDb::kDwg, OdDb::kR2018}}).losses,
                Contains("Données lues en DXF que ce format ne garde pas, non enregistrées : 1 LINE"));
    const DrawingWriteResult asDxf = writeDrawing(*drawing, {{OdDb::kDxf, OdDb::kR2018}});
    EXPECT_THAT(asDxf.losses, IsEmpty());
    // The code is right-aligned to three columns, hence the blank before 95, and the line end may
    // be LF or CRLF. Finding 7 on the next line shows that the tag kept its value.
    EXPECT_TRUE(QString::fromLatin1(asDxf.bytes).contains(QRegularExpression("\\n 95\\r?\\n7\\r?\\n")));
}
