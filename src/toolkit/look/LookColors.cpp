/*
 * The table holds a row of colours for each look, and g_currentLook points to the row in use, at
 * first that of Tessar. applyLook moves the pointer, then gives the application a new
 * CTsVisualStyle and the palette that paletteOf makes from the row. The style reads currentLook
 * for what the palette does not carry, such as the hover and pressed colours.
 */
#include "toolkit/look/LookColors.h"

#include "toolkit/look/CTsVisualStyle.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace {

using enum ApplicationLook;

// clang-format off
constexpr LookColors kLooks[] = {
    // look, label
    // window  bar       barText   activeTab its text  ribbonTop its bottom frame    hover     pressed   accent    progress
    {Tessar, "&Tessar",
     0xffffff, 0xffffff, 0x000000, 0xa0c8e6, 0xffffff, 0xffffff, 0xffffff, 0xdcdcdc, 0xf3f7fc, 0xd5e7f5, 0x2b7cd3, 0xdc3232, 0},
    {Windows2000, "Windows &2000",
     0xd4d0c8, 0xd4d0c8, 0x000000, 0x0a246a, 0xffffff, 0xd4d0c8, 0xd4d0c8, 0x808080, 0xe6e3de, 0xbfbab0, 0x0a246a, 0x0a246a, 0},
    {OfficeXp, "Office &XP",
     0xefedde, 0xdbd8d1, 0x000000, 0xb6bdd2, 0x000000, 0xf9f8f7, 0xf9f8f7, 0xa6a6a6, 0xd4d8e6, 0xb6bdd2, 0x3a4f94, 0x3a4f94, 0},
    {WindowsXp, "&Windows XP",
     0xece9d8, 0x245edb, 0xffffff, 0xfcfcfe, 0x000000, 0xfcfcfe, 0xece9d8, 0xaca899, 0xfff0cf, 0xfbd88a, 0x316ac5, 0x2fb82f, 3},
    {Office2003, "Office 200&3",
     0xdceafc, 0x9ebef5, 0x000000, 0xffc06f, 0x000000, 0xe3efff, 0x9fbdea, 0x6a8ccb, 0xffeec2, 0xffc06f, 0x2a4fa0, 0xfe803e, 0},
    {VisualStudio2005, "Visual Studio 200&5",
     0xf3f2e7, 0xe5e5d7, 0x000000, 0xffffff, 0x000000, 0xfafaf6, 0xd6d5c0, 0xa3a37c, 0xc1d2ee, 0x98b5e2, 0x316ac5, 0x316ac5, 2},
    {VisualStudio2008, "Visual Studio 200&8",
     0xe9ecfa, 0xcdd3ea, 0x000000, 0xfbfcff, 0x000000, 0xfbfcff, 0xc9cde4, 0x979fbf, 0xceedfa, 0x99ccff, 0x2d7fd0, 0x3399ff, 2},
    {Office2007Blue, "Office 2007 (&bleu)",
     0xe3efff, 0xbfdbff, 0x15428b, 0xe6f0fb, 0x15428b, 0xe6f0fb, 0xc7d8ed, 0x8db2e3, 0xffe8a6, 0xffbd69, 0x3e6aaa, 0x4cae3c, 4},
    {Office2007Black, "Office 2007 (&noir)",
     0xe0e2e5, 0x535353, 0xffffff, 0xd9dce0, 0x000000, 0xd9dce0, 0xb4bbc5, 0x858a91, 0xffe8a6, 0xffbd69, 0x4c535c, 0xf0a030, 4},
    {Office2007Silver, "Office 2007 (&argent)",
     0xf0f1f2, 0xd0d4dd, 0x3c4249, 0xf5f7fa, 0x3c4249, 0xf5f7fa, 0xd5dbe7, 0xa9adb5, 0xffe8a6, 0xffbd69, 0x6f7889, 0x4cae3c, 4},
    {Office2007Aqua, "Office 2007 (a&qua)",
     0xe4f1f2, 0xa9d3d8, 0x0f4148, 0xeef8f8, 0x0f4148, 0xeef8f8, 0xc3e0e3, 0x78abb1, 0xdcf6ff, 0x9adcf0, 0x1f7f8c, 0x1f9fb0, 4},
    {Windows7, "Windows &7",
     0xf0f0f0, 0xdfe9f5, 0x1e395b, 0xfdfeff, 0x1e395b, 0xfdfeff, 0xdce7f5, 0xbac9db, 0xfdf2c8, 0xffe08a, 0x2f78c4, 0x06b025, 2},
};
// clang-format on

const LookColors* g_currentLook = &kLooks[0];

QPalette paletteOf(const LookColors& colors)
{
    const QColor window(colors.window);
    const QColor frame(colors.frame);
    // QPalette works out the remaining roles, the text colours among them, from these two.
    QPalette palette(window.darker(103), window);
    palette.setColor(QPalette::Base, Qt::white);
    // The factor is a percentage by which the brightness is divided: white goes from 255 to about
    // 243 at 105, and to about 234 at 109.
    palette.setColor(QPalette::AlternateBase, window.darker(105));
    palette.setColor(QPalette::Mid, frame);
    palette.setColor(QPalette::Midlight, window.darker(109));
    palette.setColor(QPalette::Highlight, QColor(colors.accent));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, Qt::gray);
    // Set for the disabled group alone; the calls above set their role in all groups.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x8a8f96));
    return palette;
}

/// Where no desktop names a font, Qt falls back on one so wide that the ribbon would lose its labels.
void replaceFallbackFont()
{
    // After the first change the family is no longer "Sans Serif", so further calls of applyLook
    // leave the font alone.
    constexpr int kPointSize = 9;
    if (QApplication::font().family() == "Sans Serif")
        QApplication::setFont(QFont("Liberation Sans", kPointSize));
}

} // namespace

std::span<const LookColors> allLooks()
{
    // The span points into a constant table, so it stays valid for as long as the program runs.
    return kLooks;
}

const LookColors& currentLook()
{
    return *g_currentLook;
}

void applyLook(ApplicationLook look)
{
    // Each value of ApplicationLook needs its row in kLooks: without one, find_if returns the end
    // of the table and the pointer names no look.
    g_currentLook = std::find_if(std::begin(kLooks), std::end(kLooks),
                                 [look](const LookColors& colors) { return colors.look == look; });
    replaceFallbackFont();
    // QApplication takes ownership of the style and deletes the one before. The palette follows,
    // so that the look's colours replace any that the new style brings.
    QApplication::setStyle(new CTsVisualStyle(look == Windows2000 ? "Windows" : "Fusion"));
    QApplication::setPalette(paletteOf(*g_currentLook));
    QToolTip::setPalette(QApplication::palette());
    // Two looks may differ in colours that are in no palette, so the windows are told to repaint.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->update();
}
