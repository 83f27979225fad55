/*
 * Fills a view's command map, which ties each command id to a handler and, for switches, to a test
 * that tells whether it is shown as checked. Three tables cover the regular cases: ids that send a
 * fixed command line, galleries whose line depends on the chosen item, and ids that toggle a pane.
 * The few commands that need code of their own are added one by one after them. Last come the
 * camera, layout and setting commands, which go into the same map.
 */
#include "view/commands/ViewCommands.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "ui/CMainFrame.h"
#include "view/CTessarIVView.h"
#include "view/commands/CameraCommands.h"
#include "view/commands/LayoutCommands.h"
#include "view/commands/SettingCommands.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

struct CommandLine {
    CommandId id;
    // Only the pointer is stored, so the text must last as long as the handlers do; string
    // literals do.
    const char* line;
};

// A command that needs nothing but a fixed line is added as a row here. Options follow the command
// name within the line, so "_ZOOM .5x " carries its factor along and "_ZOOM w " its choice of a
// window. The context menu has ids of its own, which is why _ERASE, _MOVE, _COPY and _ROTATE each
// appear twice.
constexpr CommandLine kCommandLines[] = {
    {ID_ZOOM_EXTEND, "_ZOOM e "},
    {ID_ZOOM_OUT, "_ZOOM .5x "},
    {ID_ZOOM_IN, "_ZOOM 2x "},
    {ID_ZOOM_WINDOWS, "_ZOOM w "},
    {ID_AFFICHAGE_BACKGROUND, "_BACKGROUND ON "},
    {ID_AFFICHAGE_BACKGROUND_OFF, "_BACKGROUND OFF "},
    {ID_BUTTONTEXTSTYLE, "_TEXTSTYLE "},
    {ID_BUTTONID, "_ID "},
    {ID_BUTTONDIST, "_DIST "},
    {ID_BUTTONMAP, "_TSSOLARIGNMAP "},
    {ID_BUTTON_TSSOLAR_ALIGNER, "_TSSOLARALIGN "},
    {ID_BUTTON_BATIMENT, "_TSSOLARBATIMENT "},
    {ID_BUTTON_BATIMENTPOLYGONE, "_TSSOLARBATIMENTPOLYGONE "},
    {ID_BUTTON_SILO, "_TSSOLARSILO "},
    {ID_BUTTON_ARBRE, "_TSSOLARARBRE "},
    {ID_BUTTONSHADOW, "_SHADOW "},
    {ID_BUTTON_TOITURERECTANGLE, "_TSSOLARTOITURERECTANGLE "},
    {ID_BUTTON_TOITUREPOLYGONE, "_TSSOLARTOITUREPOLYGONE "},
    {ID_BUTTONSECURITY, "_TSSOLARSECURITERECTANGLE "},
    {ID_BUTTON_CALEPINAGE, "_TSSOLARCALEPINAGE "},
    {ID_BUTTON_CALEPINAGESUP, "_TSSOLARCALEPINAGEERASE "},
    {ID_BUTTON_CALEPINAGENUM, "_TSSOLARCALEPINAGENUMEROTE "},
    {ID_BUTTON_CALEPINAGEBOM, "_TSSOLARCALEPINAGEBOM "},
    {ID_BUTTON_RENDEMENT, "_TSSOLARRENDEMENT "},
    {ID_BUTTONPOLYLINE, "_POLYLINE "},
    {ID_BUTTONRECTANGLE, "_RECTANGLE "},
    {ID_BUTTONRECTANGLEINCLINE, "_RECTANGLEINCLINE "},
    {ID_BUTTONTEXT, "_TEXT "},
    {ID_DESSINER_HACHURES, "_HATCH "},
    {ID_DESSINER_IMAGE, "_IMAGEATTACH "},
    {ID_BUTTONWIPEOUT, "_WIPEOUT "},
    {ID_BUTTONWIPEOUTFRAME, "_WIPEOUTFRAME "},
    {ID_BUTTONINSERTBLOCK, "_INSERT "},
    {ID_BUTTONBOX, "_3DBOX "},
    {ID_BUTTONSPHERE, "_3DSPHERE "},
    {ID_BUTTONCYLINDER, "_3DCYLINDER "},
    {ID_BUTTONCONE, "_3DCONE "},
    {ID_BUTTONTRUNCATEDCONE, "_3DTRUNCATEDCONE "},
    {ID_BUTTON_BODYEXTRUSION, "_BODYEXTRUSION "},
    {ID_BUTTONALIGNEDDIMENSION, "_ALIGNEDDIMENSION "},
    {ID_BUTTONROTATEDDIMENSION, "_ROTATEDDIMENSION "},
    {ID_BUTTON2LINEANGULARDIMENSION, "_2LINEANGULARDIMENSION "},
    {ID_BUTTONARCDIMENSION, "_ARCDIMENSION "},
    {ID_BUTTONDIAMETRICDIMENSION, "_DIAMETRICDIMENSION "},
    {ID_BUTTONRADIALDIMENSION, "_RADIALDIMENSION "},
    {ID_BUTTONLINEAIREDIAMETRIC, "_LINEAIREDIAMETRICDIMENSION "},
    {ID_BUTTON_DIMSTYLEMANAGER, "_DIMSTYLEMANAGER "},
    {ID_BUTTONMOVE, "_MOVE "},
    {ID_BUTTONROTATE, "_ROTATE "},
    {ID_BUTTONSCALE, "_SCALE "},
    {ID_BUTTONEXPLODE, "_EXPLODE "},
    {ID_BUTTONCOPY, "_COPY "},
    {ID_BUTTON_MIRROR, "_MIRROR "},
    {ID_BUTTON_CHAMFER, "_CHAMFER "},
    {ID_BUTTONERASE, "_ERASE "},
    {ID_BUTTONSENDRONT, "_FRONT "},
    {ID_BUTTONSENDBACK, "_BACK "},
    {ID_BUTTONCLOUDPOINT, "_TSPOINTCLOUD "},
    {ID_BUTTONMNTLOAD, "_MNTLOAD "},
    {ID_BUTTONMNTTRIANGUL, "_MNTTRIANGULE "},
    {ID_BUTTONSUBDIVISIONUP, "_MNTTSUBDIVISIONUP "},
    {ID_BUTTONSUBDIVISIONRESET, "_MNTTSUBDIVISIONRESET "},
    {ID_BUTTONISORECALC, "_MNTCALCISO "},
    {ID_BUTTONCOLORISERSETUP, "_MNTCOLORSETUP "},
    {ID_BUTTONCOLORISER, "_MNTCOLOR "},
    {ID_BUTTONMNTPARAMETERS, "_MNTPARAMETERS "},
    {ID_FILE_IMPORT_POINTS, "_IMPORTPOINTS "},
    {ID_FILE_EXPORT_RASTER, "_EXPORTRASTER "},
    {ID_FILE_EXPORT_POINTS, "_EXPORTPOINTS "},
    {ID_BUTTONEXPORTPOLYLINE, "_EXPORTPOLYLINE "},
    {ID_BUTTONEXPORTPOLYLINEPARAM, "_EXPORTPOLYLINEPARAM "},
    {ID_BUTTON_EXPLODEMTEXTS, "_EXPLODEMTEXTS "},
    {ID_BUTTON_BOUNDARY, "_BOUNDARY "},
    {ID_SOLAR_GOOGLE_MAP, "_TSSOLARGOOGLEMAP "},
    {ID_SOLAR_TOITURE, "_TSSOLARTOITURE "},
    {ID_SOLAR_STRING_PARCOURS, "_TSSOLARSTRINGPARCOURS "},
    {ID_PILE, "_TSPILE "},
    {ID_CONTEXT_ERASE, "_ERASE "},
    {ID_CONTEXT_MOVE, "_MOVE "},
    {ID_CONTEXT_COPY, "_COPY "},
    {ID_CONTEXT_ROTATE, "_ROTATE "},
    {ID_CONTEXT_ISOLATE, "_ISOLATE "},
    {ID_CONTEXT_HIDE, "_HIDE "},
    {ID_CONTEXT_UNISOLATE, "_UNISOLATE "},
    {ID_LAYOUT_VIEWPORT, "_VIEWPORT "},
};

/// The button sends the line of the item that was chosen last.
struct Gallery {
    CommandId id;
    // Indexed by the number of the chosen item, so the order must follow that of the gallery in
    // the ribbon. Items that share a command still need a line each, or the later ones would
    // shift.
    QStringList lines;
};

// Built at program start, since a QStringList cannot be constexpr here. The handlers keep
// references to these elements, so the table must stay static.
const Gallery kGalleries[] = {
    {ID_BUTTONLINE, {"_LINE", "_XLINE"}},
    {ID_BUTTONCIRCLE, {"_Circle ", "_Circle D ", "_Circle 2P ", "_Circle 3P "}},
    {ID_BUTTONARC, {"_ARC ", "_ARC C "}},
    // The command asks for an origin and then for two axis points, which an Enter keeps as they are: it serves both
    // the three-point and the origin-only choice.
    {ID_UCS, {"_UCS", "_UCS Gé", "_UCS", "_UCS"}},
};

// The same pane id serves the toggle and the check mark, so a button follows its pane even when
// the pane was opened or closed in some other way.
constexpr std::pair<CommandId, PaneId> kPaneSwitches[] = {
    {ID_CALQUES_PROPVIEW, PaneId::Layers},
    {ID_CONTEXT_PROPERTIES, PaneId::Properties},
    {ID_BUTTONEXPLORER, PaneId::ProjectTree},
    {ID_BUTTON_SUNPLOTLTDOCK, PaneId::SolarSettings},
};

void runGallery(CTessarIVView& view, const Gallery& gallery)
{
    const int choice = theApp().mainFrame()->RibbonChoice(gallery.id);
    // The choice is checked against this gallery's own list: the circle has four lines, so 0 to 3
    // send one. A negative or larger number sends nothing and only syncs the viewport from the
    // view.
    if (choice >= 0 && choice < gallery.lines.size())
        view.SendCommandLine(gallery.lines[choice]);
    else
        view.SyncViewportFromView();
}

void openInAssociatedApplication(const CTessarIVDoc& document)
{
    // A drawing without a path has no file to open, and the command does nothing. Nothing is saved
    // first, so the other application reads the file as it is on disk. fromLocalFile is needed
    // because a plain path with a drive letter would be parsed as a URL with a scheme.
    if (!document.GetPathName().isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(document.GetPathName()));
}

} // namespace

void addViewCommands(CTessarIVView& view)
{
    CommandMap& commands = view.commands();
    // Each lambda keeps a reference to the view and to a row of a static table. The loop variable
    // must stay a reference: a copy would be gone by the time the command runs.
    for (const CommandLine& entry : kCommandLines)
        commands.on(entry.id, [&] { view.SendCommandLine(entry.line); });
    for (const Gallery& gallery : kGalleries)
        commands.on(gallery.id, [&] { runGallery(view, gallery); });
    for (const auto& entry : kPaneSwitches) {
        commands.on(entry.first, [&] { theApp().mainFrame()->TogglePane(entry.second); });
        // Asked of the frame on each call and not remembered here, because the panes belong to the
        // main window and are shared by the views.
        commands.checkWhen(entry.first, [&] { return theApp().mainFrame()->IsPaneVisible(entry.second); });
    }

    commands.on(ID_FILE_IMPORT_PDF, [&] {
        view.SendCommandLine("_IMPORTPDF ");
        // Comes after the import line has been sent, as an imported PDF may bring layers that the
        // pane does not list yet.
        view.document().RefreshLayerPane();
    });
    commands.on(ID_BUTTONACAD, [&] { openInAssociatedApplication(view.document()); });
    // A carriage return and not a space: TypedInput ends the text on it even inside quotes or
    // brackets, where a space would be taken as part of the answer.
    commands.on(ID_CONTEXT_ENTER, [&] { view.TypeCharacter(u'\r'); });
    commands.on(ID_CONTEXT_ESCAPE, [&] { view.OnEscape(); });

    // These add to the same map, so an id should be handled in one of the groups only.
    addCameraCommands(view);
    addLayoutCommands(view);
    addSettingCommands(view);
}
