/*
 * Fills one command group with the general, import and export, and photovoltaic commands, and ties
 * two checks to the opening of a drawing. The constructor only pairs command classes with the
 * names they go by; the work of each command is in its own class. The module table lists this
 * class by name, and main hands that table over before it builds the application object. initApp
 * reaches that object through theApp(), so it can run only once the application exists, whereas
 * the constructor makes no use of it.
 */
#include "modules/CTessarCommandsModule.h"

#include "app/CTessarIVApp.h"
#include "app/ShellExtensions.h"
#include "commands/dimensions/CTsCommandDimStyleManager.h"
#include "commands/dimensions/CircleDimensionCommands.h"
#include "commands/dimensions/PointDimensionCommands.h"
#include "commands/draw/CTsCommandArc.h"
#include "commands/draw/CTsCommandBoundary.h"
#include "commands/draw/CTsCommandCircle.h"
#include "commands/draw/CTsCommandHatch.h"
#include "commands/draw/CTsCommandInsert.h"
#include "commands/draw/CTsCommandLine.h"
#include "commands/draw/CTsCommandPolyline.h"
#include "commands/draw/CTsCommandRectangle.h"
#include "commands/draw/CTsCommandRectangleIncline.h"
#include "commands/draw/CTsCommandWipeOut.h"
#include "commands/draw/CTsCommandXLine.h"
#include "commands/framework/SkeletonCommands.h"
#include "commands/inquiry/CTsCommandDist.h"
#include "commands/inquiry/CTsCommandId.h"
#include "commands/modify/CTsCommandCopy.h"
#include "commands/modify/CTsCommandErase.h"
#include "commands/modify/CTsCommandExplode.h"
#include "commands/modify/CTsCommandMirror.h"
#include "commands/modify/CTsCommandMove.h"
#include "commands/modify/CTsCommandPurgeBlock.h"
#include "commands/modify/CTsCommandRotate.h"
#include "commands/modify/CTsCommandScale.h"
#include "commands/modify/CornerCommands.h"
#include "commands/solids/BodyCommands.h"
#include "commands/solids/CTsCommand3DBox.h"
#include "commands/solids/SolidsOfRevolution.h"
#include "commands/text/CTsCommandText.h"
#include "commands/text/CTsCommandTextStyle.h"
#include "commands/view/CTsCommandBackground.h"
#include "commands/view/CTsCommandMultiView.h"
#include "commands/view/CTsCommandUCS.h"
#include "commands/view/CTsCommandViewPort.h"
#include "commands/view/CTsCommandWipeOutFrame.h"
#include "commands/view/CTsCommandZoom.h"
#include "commands/view/DrawOrderCommands.h"
#include "commands/view/IsolateCommands.h"
#include "io/cloud/CTsCommandCloudPoint.h"
#include "io/images/CTsCommandImageAttach.h"
#include "io/images/UnfoundAttachments.h"
#include "io/pdfimport/CTsCommandImportPDF.h"
#include "io/points/PointCommands.h"
#include "io/raster/CTsCommandExportRaster.h"
#include "io/xref/CTsCommandXrefMan.h"
#include "io/xref/XrefLoader.h"
#include "solar/commands/LayoutCommands.h"
#include "solar/commands/ObstacleCommands.h"
#include "solar/commands/PresentationCommands.h"
#include "solar/commands/RoofCommands.h"
#include "solar/commands/SafetyCommands.h"
#include "solarsite/commands/SiteCommands.h"

using namespace TsCmd;

// Each add takes the command's class as template argument, then two names. The first starts with
// an underscore throughout; the second is often French, sometimes a short form, and otherwise
// mostly the first without its underscore. No name occurs twice in the list, and a new command
// should keep it so.
CTessarCommandsModule::CTessarCommandsModule() : CommandModule("Tessar Commands")
{
    // Drawing
    add<CTsCommandLine>("_LINE", "_LINE");
    // The second name may be a translation, as here, so it cannot be worked out from the first by
    // dropping the underscore. A renamed command needs both strings looked at.
    add<CTsCommandPolyline>("_POLYLINE", "POLYLIGNE");
    add<CTsCommandXLine>("_XLINE", "DROITE");
    add<CTsCommandCircle>("_CIRCLE", "CERCLE");
    add<CTsCommandArc>("_ARC", "ARC");
    add<CTsCommandRectangle>("_RECTANGLE", "RECTANGLE");
    // A short second name shares nothing with the first, so a search for the long name does not
    // lead to RI. The same goes for EP, EPP, CM, ICONT, CR and CT further down.
    add<CTsCommandRectangleIncline>("_RECTANGLEINCLINE", "RI");
    add<CTsCommandInsert>("_INSERT", "INSERER");
    // Both names are identical, underscore included, as for _LINE, _3DBOX and _ZOOM. This call
    // therefore gives no form without the underscore.
    add<CTsCommandWipeOut>("_WIPEOUT", "_WIPEOUT");
    // Stands beside _WIPEOUT here, but its header is among those of the view commands.
    add<CTsCommandWipeOutFrame>("_WIPEOUTFRAME", "WIPEOUTFRAME");
    add<CTsCommandHatch>("_HATCH", "HACHURES");
    add<CTsCommandBoundary>("_BOUNDARY", "BOUNDARY");

    // Solids and bodies
    add<CTsCommand3DBox>("_3DBOX", "_3DBOX");
    add<CTsCommand3DSphere>("_3DSPHERE", "3DSPHERE");
    add<CTsCommand3DCylinder>("_3DCYLINDER", "3DCYLINDRE");
    add<CTsCommand3DCone>("_3DCONE", "3DCONE");
    add<CTsCommand3DTruncatedCone>("_3DTRUNCATEDCONE", "3DTRONCCONE");
    add<CTsCommandBody>("_BODY", "BODY");
    add<CTsCommandBodyExtrusion>("_BODYEXTRUSION", "BODYEXTRUSION");

    // Modifying
    add<CTsCommandErase>("_ERASE", "EFFACER");
    add<CTsCommandMove>("_MOVE", "DEPLACER");
    add<CTsCommandCopy>("_COPY", "COPIER");
    add<CTsCommandRotate>("_ROTATE", "ROTATION");
    add<CTsCommandScale>("_SCALE", "ECHELLE");
    add<CTsCommandMirror>("_MIRROR", "MIROIR");
    add<CTsCommandExplode>("_EXPLODE", "DECOMPOSE");
    // The names of _EXPLODE, and DECOMPOSE with it, are the beginnings of these two. Only a
    // comparison of whole names tells the commands apart.
    add<CTsCommandExplodeMTexts>("_EXPLODEMTEXTS", "DECOMPOSEMTEXTS");
    add<CTsCommandFillet>("_FILLET", "CONGE");
    add<CTsCommandChamfer>("_CHAMFER", "CHANFREIN");
    add<CTsCommandPurgeBlock>("_PURGEBLOCK", "PURGEBLOCK");

    // The view
    add<CTsCommandZoom>("_ZOOM", "_ZOOM");
    add<CTsCommandFront>("_FRONT", "DEVANT");
    add<CTsCommandBack>("_BACK", "DERRIERE");
    add<CTsCommandBackground>("_BACKGROUND", "BACKGROUND");
    add<CTsCommandMultiView>("_MULTIVIEW", "MULTIVIEW");
    add<CTsCommandViewPort>("_VIEWPORT", "VIEWPORT");
    // SCU is the French abbreviation for a user coordinate system, with the letters in another
    // order than in UCS.
    add<CTsCommandUCS>("_UCS", "SCU");
    add<CTsCommandIsolate>("_ISOLATE", "ISOLATE");
    add<CTsCommandHide>("_HIDE", "HIDE");
    add<CTsCommandUnIsolate>("_UNISOLATE", "UNISOLATE");

    // Texts and dimensions
    add<CTsCommandText>("_TEXT", "TEXTE");
    add<CTsCommandAlignedDimension>("_ALIGNEDDIMENSION", "ALIGNEDDIMENSION");
    add<CTsCommandRotatedDimension>("_ROTATEDDIMENSION", "ROTATEDDIMENSION");
    add<CTsCommand2LineAngularDimension>("_2LINEANGULARDIMENSION", "2LINEANGULARDIMENSION");
    add<CTsCommandArcDimension>("_ARCDIMENSION", "ARCDIMENSION");
    add<CTsCommandDiametricDimension>("_DIAMETRICDIMENSION", "DIAMETRICDIMENSION");
    // The names mix French and English, and the class is spelled the same way. The strings are
    // what name the command, so respelling them renames it, while respelling the class does not.
    add<CTsCommandLineaireDiametricDimension>("_LINEAIREDIAMETRICDIMENSION", "LINEAIREDIAMETRICDIMENSION");
    add<CTsCommandRadialDimension>("_RADIALDIMENSION", "RADIALDIMENSION");
    add<CTsCommandTextStyle>("_TEXTSTYLE", "TEXTSTYLE");
    add<CTsCommandDimStyleManager>("_DIMSTYLEMANAGER", "DIMSTYLEMANAGER");

    // Inquiry
    add<CTsCommandId>("_ID", "ID");
    add<CTsCommandDist>("_DIST", "DIST");

    // Point clouds
    add<CTsCommandCloudPoint>("_TSPOINTCLOUD", "TSPOINTCLOUD");

    // Pictures of the drawing
    add<CTsCommandExportRaster>("_EXPORTRASTER", "EXPORTRASTER");

    // Pictures and PDF pages
    add<CTsCommandImageAttach>("_IMAGEATTACH", "ATTACHEIMAGE");
    add<CTsCommandImportPDF>("_IMPORTPDF", "IMPORTPDF");
    add<CTsCommandXrefMan>("_XREFMAN", "XREFMAN");

    // Points and polylines in text files
    add<CTsCommandImportPoints>("_IMPORTPOINTS", "IMPORTPOINTS");
    add<CTsCommandExportPoints>("_EXPORTPOINTS", "EXPORTPOINTS");
    // EP is also the beginning of EPP on the next line, so the shorter name must be matched as a
    // whole. These two classes lack the leading C that the other command classes have.
    add<TsCommandExportPolyline>("_EXPORTPOLYLINE", "EP");
    add<TsCommandExportPolylineParam>("_EXPORTPOLYLINEPARAM", "EPP");

    // Roofs and panels
    add<CTsSolarToitureRectangle>("_TSSOLARTOITURERECTANGLE", "TSSOLARTOITURERECTANGLE");
    add<CTsSolarToiturePolygone>("_TSSOLARTOITUREPOLYGONE", "TSSOLARTOITUREPOLYGONE");
    add<CTsSolarToiture>("_TSSOLARTOITURE", "TSSOLARTOITURE");
    add<CTsSolarSecurity>("_TSSOLARSECURITY", "TSSOLARSECURITY");
    add<CTsSolarSecuriteRectangle>("_TSSOLARSECURITERECTANGLE", "TSSOLARSECURITERECTANGLE");
    add<CTsSolarBatiment>("_TSSOLARBATIMENT", "TSSOLARBATIMENT");
    add<CTsSolarBatimentPolygone>("_TSSOLARBATIMENTPOLYGONE", "TSSOLARBATIMENTPOLYGONE");
    add<CTsSolarSilo>("_TSSOLARSILO", "TSSOLARSILO");
    add<CTsSolarArbre>("_TSSOLARARBRE", "TSSOLARARBRE");
    // The second name is CM alone, while the erasing, numbering and bill commands that follow
    // spell out CALEPINAGE in theirs.
    add<CTsSolarCalepinage>("_TSSOLARCALEPINAGE", "CM");
    add<CTsSolarCalepinageErase>("_TSSOLARCALEPINAGEERASE", "CALEPINAGEEFFACE");
    add<CTsSolarCalepinageNumerote>("_TSSOLARCALEPINAGENUMEROTE", "CALEPINAGENUM");
    add<CTsSolarCalepinageBom>("_TSSOLARCALEPINAGEBOM", "CALEPINAGEBOM");
    add<CTsSolarStringParcours>("_TSSOLARSTRINGPARCOURS", "TSSOLARSTRINGPARCOURS");
    add<CTsSolar2D>("_TSSOLAR2D", "TSSOLAR2D");
    add<CTsSolar3D>("_TSSOLAR3D", "TSSOLAR3D");

    // The site
    add<CTsSolarImgContour>("_TSSOLARIMAGEOUTLINE", "ICONT");
    add<CTsSolarIgnMap>("_TSSOLARIGNMAP", "IGNMAP");
    add<CTsSolarGoogleMap>("_TSSOLARGOOGLEMAP", "GOOGLEMAP");
    // The second name ends in ER and the first does not, so they differ by more than the
    // underscore.
    add<CTsSolarAligner>("_TSSOLARALIGN", "TSSOLARALIGNER");
    add<CTsSolarRendement>("_TSSOLARRENDEMENT", "CR");
    // Without the TSSOLAR that the other first names of this group carry, this one shares its
    // namespace with the general commands: a general command could not also be called _SHADOW.
    add<CTsSolarShadow>("_SHADOW", "OMBRE");

    // Skeletons
    add<CTsCommandTemplate>("_TEMPLATE", "TEMPLATE");
    // A separate class from CTsCommandTemplate above, with its own pair of names; CT belongs to
    // this one and TEMPLATE to the other.
    add<CTsSolarTemplate>("_TSSOLARTEMPLATE", "CT");
}

// Adds its hooks with push_back and no check for earlier ones, so a second call would register
// both again.
void CTessarCommandsModule::initApp()
{
    // The override hides the base method, so without this call the base class's own part of the
    // start would not run.
    CommandModule::initApp();
    // Loaded references are not saved with a drawing, which keeps only their block and path, so
    // they have to be loaded anew after each opening. The list that loadXrefs returns names those
    // that could not be.
    theApp().extensions().drawingOpened.push_back(loadXrefs);
    theApp().extensions().drawingOpened.push_back(nameUnfoundAttachments);
}
