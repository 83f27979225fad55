/*
 * Moves the fields that DWG objects and entities share between memory and a file, with the same
 * calls for both directions. The filer writes the variable it is handed or puts the value read
 * into it, so the order of the calls is the layout of the file, and a flag must be filed before
 * the test that depends on it. Version tests choose the fields that a release has. Styles and
 * linetypes that do not reach the file fall back to a default or are flagged as absent.
 */
#include "drawing/formats/dwg/records/DwgCommonFields.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"

namespace {

using Properties = OdDbEntity::Properties;

/// Flags share a word with the index, and say what follows.
void fileEntityColor(OdDbDwgFiler& file, Properties& own)
{
    if (file.before(OdDb::kR2004))
        return file.color(own.color);

    enum : std::uint16_t { kIndex = 0x1FF, kHasTransparency = 0x2000, kIsFromBook = 0x4000, kIsTrueColor = 0x8000 };
    std::uint16_t word = 0;
    if (file.isWriting()) {
        // Index 1 with a transparency of its own gives 0x2001; on reading, the mask 0x1FF gives
        // back 1.
        word = own.color.colorIndex() | (own.transparency.isByLayer() ? 0 : kHasTransparency);
        if (own.color.isByColor())
            word |= kIsTrueColor | (file.reachesFile(own.colorObject) ? kIsFromBook : 0);
    }
    file.bitShort(word);
    std::uint32_t packed = file.isWriting() ? own.color.packed() : OdCmColor::fromIndex(word & kIndex).packed();
    // A colour from a book is followed by a reference in place of the packed value, so on reading
    // `packed` keeps what the index gave.
    if (word & kIsFromBook)
        file.hardPointer(own.colorObject);
    else if (word & kIsTrueColor)
        file.bitLong(packed);
    own.color = OdCmColor::fromPacked(packed);
    if (word & kHasTransparency)
        file.bitLong(own.transparency.packed);
}

/// The three standard linetypes have numbers of their own.
void fileLinetype(OdDbDwgFiler& file, OdDbObjectId& linetype)
{
    const OdDbHeaderVariables& header = file.database()->header();
    const OdDbObjectId standard[] = {header.linetypeByLayer, header.linetypeByBlock, header.linetypeContinuous};
    // 0 to 2 are places in `standard`, and 3, its size, says that a reference follows. A linetype
    // that does not reach the file is written as 0, ByLayer.
    std::size_t kind = file.reachesFile(linetype) ? std::ranges::find(standard, linetype) - standard : 0;
    file.twoBits(kind);
    if (kind == std::size(standard))
        file.hardPointer(linetype);
    else
        linetype = standard[kind];
}

void fileInheritance(OdDbDwgFiler& file, OdDb::Inherit& kind, OdDbObjectId id)
{
    // Changed through the reference, so that the caller's own test for ById then files no pointer.
    if (kind == OdDb::Inherit::ById && !file.reachesFile(id))
        kind = OdDb::Inherit::ByLayer;
    file.twoBits(kind);
}

void fileStyles(OdDbDwgFiler& file, Properties& own)
{
    if (file.since(OdDb::kR2007)) {
        fileInheritance(file, own.materialKind, own.material);
        file.rawChar(own.shadowMode);
        if (own.materialKind == OdDb::Inherit::ById)
            file.hardPointer(own.material);
    }
    fileInheritance(file, own.plotStyleKind, own.plotStyle);
    if (own.plotStyleKind == OdDb::Inherit::ById)
        file.hardPointer(own.plotStyle);
    if (file.before(OdDb::kR2010))
        return;
    for (OdDbObjectId* style : {&own.fullVisualStyle, &own.faceVisualStyle, &own.edgeVisualStyle}) {
        bool hasStyle = file.reachesFile(*style);
        file.bit(hasStyle);
        if (hasStyle)
            file.hardPointer(*style);
    }
}

} // namespace

void DwgCommonFields::fileOwnership(OdDbDwgFiler& file, bool isEntity)
{
    if (isEntity)
        file.twoBits(space);
    // An object that is not an entity files no such bits, so the value that `space` already holds
    // decides.
    if (space == kOwnerIsFiled)
        file.softPointer(owner);
    file.references(reactors, OdDb::kSoftPointer);
    // Before R2004 this stays false, and the reference is filed even when there is no dictionary.
    // Later versions have a bit that spares it.
    bool lacksDictionary = file.since(OdDb::kR2004) && !file.reachesFile(extensionDictionary);
    if (file.since(OdDb::kR2004))
        file.bit(lacksDictionary);
    if (!lacksDictionary)
        file.hardOwner(extensionDictionary);
    if (file.since(OdDb::kR2013))
        file.bit(hasStoredData);
}

void DwgCommonFields::fileEntity(OdDbDwgFiler& file)
{
    Properties& own = properties;
    if (file.before(OdDb::kR2000)) {
        bool isByLayer = !file.reachesFile(own.linetype) || own.linetype == file.database()->header().linetypeByLayer;
        file.bit(isByLayer);
        file.hardPointer(own.layer);
        if (isByLayer)
            own.linetype = file.database()->header().linetypeByLayer;
        else
            file.hardPointer(own.linetype);
    }
    if (file.before(OdDb::kR2004)) {
        file.bit(hasAdjacentNeighbours);
        // The two pointers are filed only when the neighbours are not adjacent, so the bit has to
        // come first.
        if (!hasAdjacentNeighbours) {
            file.softPointer(previous);
            file.softPointer(next);
        }
    }
    fileEntityColor(file, own);
    file.bitDouble(own.linetypeScale);
    if (file.since(OdDb::kR2000)) {
        file.hardPointer(own.layer);
        fileLinetype(file, own.linetype);
        fileStyles(file, own);
    }

    // Bit 0 set means hidden. The other bits are ignored on reading.
    std::uint16_t invisibility = !own.isVisible;
    file.bitShort(invisibility);
    own.isVisible = !(invisibility & 1);
    if (file.since(OdDb::kR2000)) {
        int weight = OdDb::lineWeightIndex(own.lineWeight);
        file.rawChar(weight);
        // This index is read as ByLayer too, without going through `lineWeightFromIndex`.
        constexpr int kAlsoByLayer = 28;
        own.lineWeight = weight == kAlsoByLayer ? OdDb::kLnWtByLayer : OdDb::lineWeightFromIndex(weight);
    }
}
