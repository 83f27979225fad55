/*
 * Registers the class descriptors of the symbol tables, their records, the block and sequence
 * marks, the viewport and the objects kept in dictionaries. One of these classes, OdDbDictionary,
 * doubles as the sign that the work was done before. A new class of the database needs its own
 * line here, after that of its base class.
 */
#include "drawing/database/DatabaseClasses.h"

#include "drawing/database/OdDbMarks.h"
#include "drawing/database/layouts/OdDbLayout.h"
#include "drawing/database/objects/OdDbColor.h"
#include "drawing/database/objects/OdDbDictionaryVar.h"
#include "drawing/database/objects/OdDbDictionaryWithDefault.h"
#include "drawing/database/objects/OdDbGroup.h"
#include "drawing/database/objects/OdDbIdBuffer.h"
#include "drawing/database/objects/OdDbMaterial.h"
#include "drawing/database/objects/OdDbMlineStyle.h"
#include "drawing/database/objects/OdDbPlaceHolder.h"
#include "drawing/database/objects/OdDbScale.h"
#include "drawing/database/objects/OdDbSortentsTable.h"
#include "drawing/database/objects/OdDbXrecord.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbDimStyleTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/tables/OdDbLinetypeTableRecord.h"
#include "drawing/database/tables/OdDbRegAppTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/database/tables/OdDbUCSTableRecord.h"
#include "drawing/database/tables/OdDbVXTableRecord.h"
#include "drawing/database/views/OdDbBackground.h"
#include "drawing/database/views/OdDbViewTableRecord.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/database/views/OdDbViewportTableRecord.h"
#include "drawing/database/views/OdDbVisualStyle.h"

void registerDatabaseClasses()
{
    // OdDbDictionary is registered further down by this same function, so it is found here from
    // the second call on.
    if (OdDbDictionary::desc()->isRegistered())
        return;

    // Table kinds are counted from 0 and cast, which needs the enumeration to run without gaps up
    // to kSymbolTableCount. A further kind is covered by the loop, but its record class needs a
    // line below.
    for (int table = 0; table < OdDb::kSymbolTableCount; ++table)
        odrxRegisterClass(symbolTableClass(OdDb::SymbolTable(table)));
    OdDbBlockTableRecord::rxInit();
    OdDbLayerTableRecord::rxInit();
    OdDbTextStyleTableRecord::rxInit();
    OdDbLinetypeTableRecord::rxInit();
    OdDbViewTableRecord::rxInit();
    OdDbUCSTableRecord::rxInit();
    OdDbViewportTableRecord::rxInit();
    OdDbRegAppTableRecord::rxInit();
    OdDbDimStyleTableRecord::rxInit();
    OdDbVXTableRecord::rxInit();

    OdDbBlockBegin::rxInit();
    OdDbBlockEnd::rxInit();
    OdDbSequenceEnd::rxInit();
    OdDbViewport::rxInit();

    // Base classes come before the classes that extend them: OdDbDictionary before
    // OdDbDictionaryWithDefault, and OdDbPlotSettings before OdDbLayout.
    OdDbDictionary::rxInit();
    OdDbDictionaryWithDefault::rxInit();
    OdDbDictionaryVar::rxInit();
    OdDbPlaceHolder::rxInit();
    OdDbXrecord::rxInit();
    OdDbIdBuffer::rxInit();
    OdDbGroup::rxInit();
    OdDbSortentsTable::rxInit();
    OdDbScale::rxInit();
    OdDbMaterial::rxInit();
    OdDbColor::rxInit();
    OdDbMlineStyle::rxInit();
    OdDbPlotSettings::rxInit();
    OdDbLayout::rxInit();
    OdDbVisualStyle::rxInit();
    OdDbSolidBackground::rxInit();
    OdDbGradientBackground::rxInit();
}
