/*
 * Reads and writes the import choices as integers in one settings section. The table ties a flag
 * to its check box, its setting and its bit, and both load and store loop over it, so a new flag
 * needs an enumerator and a row but no change to either. The filter value is kept inverted, which
 * load and store undo alike.
 */
#include "io/pdfimport/PdfImportOptions.h"

#include "toolkit/settings/SettingsSection.h"

namespace {

constexpr const char* kSection = "PdfImport";
constexpr const char* kFilter = "PDFIMPORTFILTER";
constexpr const char* kMode = "PDFIMPORTMODE";
constexpr const char* kMode2 = "PDFIMPORTMODE2";
/// Lineweights, joined segments, fills as hatches and the 2D optimisation.
constexpr int kDefaultMode = 46;

int defaultOf(const char* setting)
{
    return std::string_view(setting) == kMode ? kDefaultMode : 0;
}

} // namespace

const std::array<PdfImportFlagRow, PdfImportOptions::kFlagCount>& pdfImportFlagRows()
{
    using enum PdfImportOptions::Flag;
    // Give the setting as one of the constants above, not as a literal of the same text: load and
    // store compare these pointers by address.
    static const std::array<PdfImportFlagRow, PdfImportOptions::kFlagCount> rows = {{
        {kVectorGeometry, "Géométrie vectorielle", kFilter, 1},
        {kSolidFills, "Remplissages solides", kFilter, 4},
        {kTrueTypeText, "Textes TrueType", kFilter, 2},
        {kRasterImages, "Images raster", kFilter, 8},
        {kGradientFills, "Objets d'ombrage", kFilter, 16},
        {kAsBlock, "Importer en tant que bloc", kMode, 1},
        {kLineweight, "Appliquer les propriétés d'épaisseur de ligne", kMode, 2},
        {kJoinSegments, "Joindre les segments de ligne et d'arc", kMode, 4},
        {kSolidsToHatches, "Conversion de remplissages solides en hachures", kMode, 8},
        {kTextAsGeometry, "Importer du texte TrueType en tant que géométrie", kMode, 16},
        {kGeometryOptimization, "Utiliser l'optimisation de la géométrie 2D", kMode, 32},
        {kType3AsText, "Importer du texte Type3 en tant que texte TrueType", kMode, 64},
        {kRgbColor, "Importer la couleur en tant que couleur RVB", kMode, 128},
        {kInvalidTextAsGeometry, "Importer du texte TrueType non valide en tant que géométrie", kMode2, 1},
        {kClipping, "Utiliser le découpage", kMode2, 2},
        {kPageBorderClipping, "Utiliser la découpe de bordure de page", kMode2, 4},
        {kCombineText, "Combiner des objets texte", kMode2, 8},
        {kPdfTransparency, "Utiliser la transparence du flux PDF", kMode2, 16},
    }};
    return rows;
}

PdfImportOptions PdfImportOptions::load()
{
    const SettingsSection settings(kSection);
    PdfImportOptions options;
    // A value out of range goes to the nearest end, so 5 becomes 2 and the cast yields a named
    // enumerator.
    options.layers = LayerUse(std::clamp(settings.ReadInt("PDFIMPORTLAYERS", kPdfLayers), 0, 2));
    options.hyperlinks = HyperlinkMethod(std::clamp(settings.ReadInt("PDFIMPORTHYPERLINKMETHOD", kOnEntities), 0, 2));
    for (const PdfImportFlagRow& row : pdfImportFlagRows()) {
        const bool isSet = settings.ReadInt(row.setting, defaultOf(row.setting)) & row.bit;
        // With nothing stored, a filter of 0 turns its five kinds on, while mode 46 (2 + 4 + 8 +
        // 32) leaves bit 16 off.
        options.flags[row.flag] = row.setting == kFilter ? !isSet : isSet;
    }
    return options;
}

void PdfImportOptions::store() const
{
    const SettingsSection settings(kSection);
    settings.WriteInt("PDFIMPORTLAYERS", layers);
    settings.WriteInt("PDFIMPORTHYPERLINKMETHOD", hyperlinks);
    for (const char* setting : {kFilter, kMode, kMode2}) {
        int value = 0;
        for (const PdfImportFlagRow& row : pdfImportFlagRows()) {
            // A filter bit is written for a flag that is off, a mode bit for one that is on:
            // leaving out solid fills alone gives a filter of 4.
            if (row.setting == setting && flags[row.flag] != (setting == kFilter))
                value |= row.bit;
        }
        settings.WriteInt(setting, value);
    }
}
