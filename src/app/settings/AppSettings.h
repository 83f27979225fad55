// The table of the application's settings: section, name and default of each. They are read at start-up, and
// everyone then uses these members: `theApp().settings().isoGap`, `theApp().settings().isoGap.set(2.5)`.
#pragma once

#include "app/settings/Setting.h"

inline constexpr const char* kSettingsSection = "Settings";
inline constexpr const char* kOptionsSection = "options";

/// The values of `AppSettings::graphicDriver`.
enum GraphicDriverSetting { kDriverOpenGL = 0, kDriverDirectX = 1, kDriverOpenGLes2 = 2, kDriverGdi = 3 };

struct AppSettings {
    /// 0 French, 1 English.
    Setting<int> language{kSettingsSection, "Langue", 0};
    Setting<QColor> modelBackground{kSettingsSection, "Background", Qt::white};
    Setting<QColor> paperBackground{kSettingsSection, "MBackground", Qt::white};
    Setting<int> graphicDriver{kSettingsSection, "GraphicDriver", kDriverOpenGLes2};
    /// A host name, with ":port" where that is not 80.
    Setting<QString> updateServer{kSettingsSection, "UpdateServer", ""};

    // What becomes of the blocks of an imported IFC file.
    Setting<bool> ifcExplode{kSettingsSection, "isExplode", false};
    Setting<bool> ifcLayers{kSettingsSection, "isLayer", true};
    Setting<bool> ifcLayersByObjectType{kSettingsSection, "isParent", true};

    // Saving. Only the options dialog shows the format and the version: a drawing is saved in its own.
    Setting<QString> saveFormat{kSettingsSection, "Format", ".dwg"};
    Setting<QString> saveVersion{kSettingsSection, "Release", "AutoCAD 2018/2019/2020/2021"};
    Setting<bool> savePreview{kOptionsSection, "Save Preview", true};

    Setting<QString> recentCommand{kOptionsSection, "Recent Command", ""};
    Setting<QString> recentGs{kOptionsSection, "recent GS", ""};

    // Graphics devices and printing.
    Setting<bool> discardBackFaces{kOptionsSection, "Discard Back Faces", true};
    Setting<bool> blocksCache{kOptionsSection, "Enable Blocks Cache", false};
    Setting<bool> deviceMultithread{kOptionsSection, "Gs Device Multithread", false};
    Setting<int> regenThreads{kOptionsSection, "Mt Regen Threads Count", 4};
    Setting<bool> plotWithTransparency{kOptionsSection, "GDI Plot With Transparency", false};
    Setting<bool> preprocessRasters{kOptionsSection, "GDI Preprocess Rasters", false};
    Setting<bool> printViaBitmap{kOptionsSection, "Print/Preview via bitmap device", true};
    Setting<bool> softwareHlr{kOptionsSection, "Enable Software HLR", false};
    Setting<bool> ttfTextOut{kOptionsSection, "TTF TextOut", false};
    Setting<bool> ttfCache{kOptionsSection, "TTF Cache", false};
    Setting<bool> dynamicSubEntHighlight{kOptionsSection, "Dynamic Subentities Highlight", false};
    Setting<bool> gradientsAsBitmaps{kOptionsSection, "GDI Gradients as Bitmaps", true};
    Setting<bool> gradientsAsPolygons{kOptionsSection, "GDI Gradients as Polys", false};
    Setting<std::uint8_t> gradientsAsPolygonsThreshold{kOptionsSection, "GDI Gradients as Polys Threshold", 10};
    Setting<bool> fillTtfText{kOptionsSection, "Fill TTF text", true};

    // The terrain model.
    Setting<QString> layerMnt{kOptionsSection, "LayerMNT", "TsMNT"};
    Setting<double> isoGap{kOptionsSection, "IsoGap", 1.0};
    Setting<double> distTextIso{kOptionsSection, "DistTextIso", 50.0};
    Setting<double> heightTextIso{kOptionsSection, "HeightTextIso", 0.3};
    Setting<bool> isColoredIsoline{kOptionsSection, "IsColoredIsoline", true};
    Setting<bool> isMntFlat{kOptionsSection, "IsMntFlat", true};
    Setting<bool> isTextIso{kOptionsSection, "IsTextIso", true};
    Setting<QString> layerIsoLine{kOptionsSection, "LayerIsoLine", "TsIsoLine"};
    Setting<QString> layerIsoText{kOptionsSection, "LayerIsoText", "TsIsoText"};
    Setting<int> precisionTextIso{kOptionsSection, "PrecisionTextIso", 2};
};
