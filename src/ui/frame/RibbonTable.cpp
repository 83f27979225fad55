/*
 * Describes the ribbon and the buttons of the status bar as plain data; no widget is created here.
 * An element may hold a list of further elements, elements make up panels, and panels make up
 * categories. ribbonLayout() joins the parts common to all editions with the categories whose
 * condition holds, while statusBarLayout() returns a flat list of its own. Small helpers set the
 * optional fields that the positional rows leave out. Rows and panels needed in several places are
 * defined once and copied, so a change to one of them shows wherever it is used.
 */
#include "ui/frame/RibbonTable.h"

#include "app/settings/Edition.h"
#include "toolkit/look/LookColors.h"
#include "ui/CommandId.h"

namespace {

using enum RibbonElement::Kind;
using Follows = RibbonElement::Follows;
using Items = std::vector<RibbonElement>;

// Takes the element by value, so a shared constant can be passed: withKeyTip('-', kZoomOut)
// returns a copy with the tip and leaves kZoomOut itself without one, which is the form the status
// bar gets.
RibbonElement withKeyTip(char key, RibbonElement element)
{
    // The parameter is a single Latin-1 character, so a tip of two letters cannot be set through
    // this helper.
    element.keyTip = QLatin1Char(key);
    return element;
}

// Returns the changed element so that the helpers nest: the print row gets its key tip from the
// inner call and Ctrl+P from the outer one. Each helper sets a different field, so the order of
// nesting makes no difference.
RibbonElement withShortcut(const QString& shortcut, RibbonElement element)
{
    element.shortcut = shortcut;
    return element;
}

// Gives the element a name that does not depend on its label. The edit fields and check boxes of
// the contour panel have one, so their French labels can be reworded while the names stay the
// same.
RibbonElement named(const QString& objectName, RibbonElement element)
{
    element.objectName = objectName;
    return element;
}

// Adds the icon for the checked state; the icon in the row itself remains the one for the
// unchecked state. The ortho switch, for example, has "ortho-off" in its row and gets "ortho" from
// this call.
RibbonElement whenChecked(const QString& icon, RibbonElement element)
{
    element.checkedIcon = icon;
    return element;
}

// Sets the starting state only. The flag is part of the data handed out, so showing the element
// later is up to whoever holds the control made from it.
RibbonElement hiddenAtFirst(RibbonElement element)
{
    element.startsHidden = true;
    return element;
}

// One element a line: kind, command, label, icon, description.
// clang-format off

RibbonElement fileMenu()
{
    // Values are matched by position, so the item list has to stay in sixth place, after the
    // description. The root has ID_NONE and serves only to hold the list. The print row shows that
    // an element can have both a command of its own and items, and that lists can be nested to a
    // further level. A separator needs nothing but its kind.
    return {Large, ID_NONE, "Fichier", "file-open", "", {
        withShortcut("Ctrl+N", {Large, ID_FILE_NEW, "&Nouveau", "file-new", "Crée un dessin vide"}),
        withShortcut("Ctrl+O", {Large, ID_FILE_OPEN, "&Ouvrir...", "file-open", "Ouvre un dessin existant"}),
        withShortcut("Ctrl+S", {Large, ID_FILE_SAVE, "&Enregistrer", "file-save", "Enregistre le dessin actif"}),
        {Large, ID_FILE_SAVE_AS, "Enregistrer &sous...", "file-save-as", "Enregistre le dessin sous un autre nom ou dans un autre format"},
        withShortcut("Ctrl+P", withKeyTip('P', {Large, ID_FILE_PRINT, "Imprimer", "print", "Afficher l'aperçu du document et l'imprimer", {
            {Large, ID_FILE_PRINT_DIRECT, "&Imprimer rapidement", "print-quick", "Imprime sans ouvrir de boîte de dialogue"},
            {Large, ID_FILE_PRINT_PREVIEW, "Aperçu &de l'impression", "print-preview", "Montre les pages avant de les imprimer"},
            {Large, ID_FILE_PRINT_SETUP, "Config&uration de l'impression", "print-setup", "Choisit l'imprimante et le papier"}}})),
        {Separator},
        {Large, ID_FILE_CLOSE, "&Fermer", "file-close", "Ferme le dessin actif"},
        {Separator},
        {Large, ID_FILE_RECOVER, "Réparer", "file-recover", "Ouvre un dessin endommagé et le répare"},
        {Separator},
        {Large, ID_APP_EXIT, "&Quitter", "exit", "Quitte l'application"}}};
}

Items quickAccess()
{
    // Ctrl+Z and Ctrl+Y are given here and nowhere else in the table, so a row that is moved has
    // to take its withShortcut() along. The labels are kept although the rows are IconOnly.
    return {
        hiddenAtFirst(withShortcut("Ctrl+Z", {IconOnly, ID_EDIT_UNDO, "Annuler", "undo", "Annule la dernière commande"})),
        withShortcut("Ctrl+Y", {IconOnly, ID_EDIT_REDO, "Rétablir", "redo", "Rétablit la dernière commande annulée"})};
}

// The same for each edition, like the file menu and the quick access row: ribbonLayout() adds it
// without testing a condition.
Items tabRow()
{
    // Starts without items, since the looks come from allLooks() and are appended one by one
    // below.
    RibbonElement looks{IconOnly, ID_NONE, "Aspe&ct de l'application", "color-palette"};
    // The command is ID_FIRST_LOOK plus the number of items already in the list, which is read
    // before push_back() adds the new one. It therefore equals the position of the look: the first
    // gets ID_FIRST_LOOK, the third ID_FIRST_LOOK + 2. The ids that follow ID_FIRST_LOOK must stay
    // free for as many looks as allLooks() returns, and a look inserted in the middle shifts the
    // commands of those after it.
    for (const LookColors& look : allLooks())
        looks.items.push_back({Small, ID_FIRST_LOOK + int(looks.items.size()), look.label});
    // The list takes a copy of looks, so its items have to be complete by now. The about button
    // and the first item of its list share ID_APP_ABOUT and so stand for the same command.
    return {
        {IconOnly, ID_WINDOW_MANAGER, "Fenêtres...", "windows", "Active, enregistre ou ferme les dessins ouverts"},
        looks,
        withKeyTip('A', {IconOnly, ID_APP_ABOUT, "A propos de Tessar", "help", "", {
            {Small, ID_APP_ABOUT, "A propos de Tessar", "information", "Affiche la version de l'application"},
            {Separator},
            {Small, ID_CHECK_UPDATE, "Recherche mise à jour ...", "update", "Recherche une version plus récente"}}})};
}

// These constants are used in more than one place: the zoom rows and kRegen in the view category
// and the status bar, kSnapMode and kSetup in the view and solar categories. As objects at
// namespace scope they are constructed before main() runs, so the layout functions must not be
// called from a static initialiser in another source file, which might run earlier.
const RibbonElement kZoomExtents{Large, ID_ZOOM_EXTEND, "Etendue", "zoom-extents", "Affiche tout le dessin"};
// Small applies to the ribbon. FrameStatusBar chooses the button size from the command id instead,
// so there this row becomes a button with an icon only.
const RibbonElement kZoomOut{Small, ID_ZOOM_OUT, "Zoom Out", "zoom-out", "Éloigne la vue"};
const RibbonElement kZoomIn{Small, ID_ZOOM_IN, "Zoom In", "zoom-in", "Rapproche la vue"};
const RibbonElement kZoomWindow{Small, ID_ZOOM_WINDOWS, "Zoom Windows", "zoom-window", "Agrandit une zone rectangulaire"};
const RibbonElement kRegen{Small, ID_AFFICHAGE_REGEN, "Regen", "regen", "Recalcule et redessine la vue"};
// This and kSetup open the settings panels of two categories, whose third rows differ; that is why
// the two rows are shared and not the whole panel.
const RibbonElement kSnapMode{Small, ID_OPTIONS_SNAPPING, "Snap Mode", "snap", "Règle l'accrochage aux objets"};
const RibbonElement kSetup{Small, ID_BUTTONPARAMETERS, "Setup", "settings", "Règle les options de l'application"};

// Used by the view and solar categories. A combined edition can have both, so the same command may
// have a button in each, and code that searches for a button by its command can meet more than
// one.
RibbonPanelLayout panesPanel()
{
    return {"Panneaux", {
        {Small, ID_VIEW_PROPERTIES, "Propriétés", "properties", "Affiche ou masque les propriétés de la sélection"},
        {Small, ID_CALQUES_PROPVIEW, "Calques", "layers", "Affiche ou masque la liste des calques"},
        {Small, ID_VIEW_CONSOLE, "Console", "console", "Affiche ou masque la console de commandes"}}};
}

// Shared in the same way as panesPanel(): an entry added here appears in both categories that use
// it.
RibbonPanelLayout utilitiesPanel()
{
    return {"Utilitaires", {
        {Small, ID_BUTTONACAD, "AutoCAD", "open-external", "Ouvre le fichier du dessin dans l'application qui lui est associée"},
        {Small, ID_BUTTONID, "Coordonnées Point", "point-coordinates", "Affiche les coordonnées d'un point"},
        {Small, ID_BUTTONDIST, "Distance", "distance", "Mesure la distance entre deux points"}}};
}

// Depends on isGeneral in ribbonLayout(), so it is absent from an edition that is photovoltaic and
// not combined. Whatever such an edition needs from here has to be in solarCategory() as well.
RibbonCategoryLayout viewCategory()
{
    // The lists are of two sorts. Under Multiview, Ortho and Isometrique each item has its own
    // command. Under SCU the items have ID_NONE and only the parent has a command, so an item
    // cannot be recognised by its id; treat the order of that list as significant. The Follows
    // value comes after the items, in seventh place. Where it is given, the parent starts with the
    // icon of its first item, "view-top" for Ortho for instance, so a new first item calls for a
    // new parent icon too.
    return {"Affichage", {
        {"Affichage", {
            kZoomExtents, withKeyTip('-', kZoomOut), withKeyTip('+', kZoomIn), kZoomWindow, kRegen,
            {Small, ID_ORBIT3DCENTER, "Pivot", "pivot", "Choisit le point autour duquel la vue tourne"},
            {Small, ID_PERSPECTIVE, "Perspective", "perspective", "Passe de la projection parallèle à la perspective, et inversement"},
            {Large, ID_BUTTON_MULTIVIEW, "Multiview", "viewports-1", "Revient à une seule fenêtre, ou partage la vue", {
                {Large, ID_MULTIVIEW_2_VERTICAL, "Deux: Vertical", "viewports-2-vertical"},
                {Large, ID_MULTIVIEW_2_HORIZONTAL, "Deux: Horizontal", "viewports-2-horizontal"},
                {Large, ID_MULTIVIEW_3_RIGHT, "Troix: Droite", "viewports-3-right"},
                {Large, ID_MULTIVIEW_3_LEFT, "Troix: Gauche", "viewports-3-left"},
                {Large, ID_MULTIVIEW_3_ABOVE, "Troix: Haut", "viewports-3-above"},
                {Large, ID_MULTIVIEW_3_BELOW, "Troix: Bas", "viewports-3-below"},
                {Large, ID_MULTIVIEW_3_VERTICAL, "Troix: Vertical", "viewports-3-vertical"},
                {Large, ID_MULTIVIEW_3_HORIZONTAL, "Troix: Horizontal", "viewports-3-horizontal"},
                {Large, ID_MULTIVIEW_4_EQUAL, "Quatre: Egale", "viewports-4-equal"},
                {Large, ID_MULTIVIEW_4_RIGHT, "Quatre: Droite", "viewports-4-right"},
                {Large, ID_MULTIVIEW_4_LEFT, "Quatre: Gauche", "viewports-4-left"}}}}},
        {"Rendu", {
            {Large, ID_AFFICHAGE_BACKGROUND, "Arrière-plan", "background", "Met un dégradé derrière le dessin", {
                {Large, ID_AFFICHAGE_BACKGROUND_OFF, "Off", "background-off", "Retire le dégradé"}}},
            {Separator},
            {Small, ID_AFFICHAGE_OMBRAGE2DWIREFRAME, "Filaire", "style-wireframe", "Montre toutes les arêtes"},
            {Small, ID_AFFICHAGE_OMBRAGEHIDDEN, "Caché", "style-hidden", "Masque les arêtes cachées"},
            {Small, ID_AFFICHAGE_OMBRAGE_GOURAUDSHADED, "Ombré", "style-shaded", "Colore et éclaire les faces"},
            {Small, ID_AFFICHAGE_OMBRAGE_CONCEPTUAL, "Conceptuel", "style-conceptual", "Colore les faces en tons chauds et froids"},
            {Small, ID_BUTTONXRAY, "X-ray", "style-x-ray", "Rend les faces transparentes"},
            {Small, ID_AFFICHAGE_OMBRAGE_SHADEOFGRAY, "Nuance de Gris", "style-grey", "Éclaire les faces en gris"},
            {Small, ID_BUTTONSKETCHY, "Sketch", "style-sketch", "Dessine les arêtes comme à main levée"},
            {Small, ID_AFFICHAGE_OMBRAGE_LISTE, "Liste...............", "style-list", "Choisit parmi tous les styles visuels du dessin"}}},
        {"SCU", {
            {Large, ID_UCS, "SCU", "ucs", "", {
                {Large, ID_NONE, "SCU", "ucs", "Commande SCU"},
                {Large, ID_NONE, "SCG", "ucs-world", "Système de coordonnées Général"},
                {Large, ID_NONE, "SCU 3 Points", "ucs-3-points", "Définit l'origine et l'orientation du SCU courant à l'aide de 3 points et se place dans la vue."},
                {Large, ID_NONE, "SCU Origine", "ucs-origin", "Définit l'origine du SCU courant à l'aide d'un points et se place dans la vue."}},
             Follows::Picture}}},
        {"Vue", {
            {Large, ID_BUTTONORTHO, "Ortho", "view-top", "Regarde le dessin selon un axe", {
                {Small, ID_VIEW_TOP, "Haut", "view-top"},
                {Small, ID_VIEW_BOTTOM, "Bas", "view-bottom"},
                {Small, ID_VIEW_LEFT, "Gauche", "view-left"},
                {Small, ID_VIEW_RIGHT, "Droite", "view-right"},
                {Small, ID_VIEW_FRONT, "Devant", "view-front"},
                {Small, ID_VIEW_BACK, "derrière", "view-back"}},
             Follows::Picture},
            {Large, ID_BUTTONISO, "Isometrique", "view-south-west", "Regarde le dessin depuis un coin", {
                {Small, ID_VIEW_SW, "SW", "view-south-west"},
                {Small, ID_VIEW_SE, "SE", "view-south-east"},
                {Small, ID_VIEW_NW, "NW", "view-north-west"},
                {Small, ID_VIEW_NE, "NE", "view-north-east"}},
             Follows::Picture}}},
        panesPanel(),
        {"Paramètres", {
            kSnapMode, kSetup,
            {Small, ID_BUTTONTEXTSTYLE, "Style de texte", "text-style", "Crée et modifie les styles de texte"}}},
        utilitiesPanel(),
        {"Version", {
            {Large, ID_CHECK_UPDATE, "Mise à jour", "update", "Recherche une version plus récente"}}}}};
}

// Has to be usable alone: with photovoltaic set and combined not set, the other categories all
// drop out. That is why it brings its own copies of the panes, the settings and the utilities.
RibbonCategoryLayout solarCategory()
{
    // The settings panel ends with the switch for the photovoltaic settings where the view
    // category has the text styles, so an edition with this category alone has no button for text
    // styles. The panel named "Affichage" here shares only its label with the view category; its
    // two rows have commands of their own.
    return {"SunplotLT", {
        {"GeoService", {
            {Large, ID_BUTTONMAP, "I.G.N. Map", "map", "Insère la vue aérienne et le cadastre du site"}}},
        {"Orientation", {
            {Large, ID_BUTTON_TSSOLAR_ALIGNER, "Aligner", "compass", "Aligne le site sur une direction"}}},
        {"Environnement", {
            {Large, ID_BUTTON_BATIMENT, "Bâtiment", "building", "Crée un bâtiment rectangulaire"},
            {Large, ID_BUTTON_BATIMENTPOLYGONE, "Bâtiment Polygone", "building-polygon", "Crée un bâtiment à partir de son contour"},
            {Large, ID_BUTTON_SILO, "Silo", "silo", "Crée un silo"},
            {Large, ID_BUTTON_ARBRE, "Arbre", "tree", "Plante un arbre"},
            {Large, ID_BUTTONSHADOW, "Ombre portée", "shadow", "Calcule les ombres portées"}}},
        {"Préparation", {
            {Large, ID_BUTTON_TOITURERECTANGLE, "Toiture Rectangle", "roof", "Crée une toiture rectangulaire"},
            {Large, ID_BUTTON_TOITUREPOLYGONE, "Toiture Polygone", "roof-polygon", "Crée une toiture à partir de son contour"},
            {Large, ID_BUTTONSECURITY, "Security", "safety-zone", "Réserve une zone de sécurité sans panneaux"}}},
        {"Implantation", {
            {Large, ID_BUTTON_CALEPINAGE, "Calepinage", "solar-layout", "Dispose les panneaux sur une toiture"},
            {IconOnly, ID_BUTTON_CALEPINAGESUP, "Supprimer", "solar-erase", "Supprime des panneaux"},
            {IconOnly, ID_BUTTON_CALEPINAGENUM, "Numéroter", "solar-number", "Numérote les panneaux"},
            {IconOnly, ID_BUTTON_CALEPINAGEBOM, "Nomenclature", "solar-parts-list", "Dresse la nomenclature des panneaux"}}},
        {"Rendement", {
            {Large, ID_BUTTON_RENDEMENT, "Calcul", "solar-yield", "Calcule la production mensuelle"}}},
        panesPanel(),
        {"Paramètres", {
            kSnapMode, kSetup,
            {Small, ID_BUTTON_SUNPLOTLTDOCK, "SunplotLT", "solar-settings", "Affiche ou masque les paramètres photovoltaïques"}}},
        utilitiesPanel(),
        {"Affichage", {
            {Large, ID_BUTTON_2D, "2D", "site-2d", "Montre le site en plan"},
            {Large, ID_BUTTON_3D, "3D", "site-3d", "Montre le site en volume"}}}}};
}

// Also depends on isGeneral, as do the categories that follow.
RibbonCategoryLayout drawCategory()
{
    // Lines, circles and arcs each have one command on the parent and ID_NONE on the items, as in
    // the SCU list, so a new variant is best added at the end, where it moves no other. They use
    // Follows::PictureAndLabel, not Picture, because their items differ in label as well as in
    // icon. The wipeout row is the other sort: its single item has its own command and no Follows
    // value is given.
    return {"Dessiner", {
        {"2D", {
            {Large, ID_BUTTONLINE, "Ligne", "line", "", {
                {Large, ID_NONE, "Ligne", "line", "Crée des lignes droites"},
                {Large, ID_NONE, "XLigne", "construction-line", "Dessine une ligne Infinie"}},
             Follows::PictureAndLabel},
            {Large, ID_BUTTONCIRCLE, "Cercle", "circle-radius", "", {
                {Large, ID_NONE, "Cercle Rayon", "circle-radius", "Crée un cercle à l'aide d'un centre et d'un rayon"},
                {Large, ID_NONE, "Cercle Diam.", "circle-diameter", "Crée un cercle à l'aide d'un centre et d'un diamètre"},
                {Large, ID_NONE, "ercle 2 pts", "circle-2-points", "Créer un cercle à l'aide de 2 points"},
                {Large, ID_NONE, "Circle 3 pts", "circle-3-points", "Créer un cercle à l'aide de 3 points"}},
             Follows::PictureAndLabel},
            {Large, ID_BUTTONARC, "Arc", "arc-3-points", "", {
                {Large, ID_NONE, "Arc 3 points", "arc-3-points", "Crée un Arc à l'aide de 3 points"},
                {Large, ID_NONE, "Arc centre", "arc-centre", "Crée un Arc à l'aide d'un centre et de 2 points"}},
             Follows::PictureAndLabel},
            {Large, ID_BUTTONPOLYLINE, "Polyligne", "polyline", "Crée une suite de segments d'un seul tenant"},
            {Small, ID_BUTTONRECTANGLE, "Rectangle", "rectangle", "Crée un rectangle à l'aide de deux coins"},
            {Small, ID_BUTTONRECTANGLEINCLINE, "Rectangle Incliné", "rectangle-inclined", "Crée un rectangle à l'aide d'un côté et d'une largeur"},
            {Small, ID_BUTTONTEXT, "Texte", "text", "Crée une ligne de texte"},
            {Small, ID_DESSINER_HACHURES, "Hachures", "hatch", "Hachure une zone fermée"},
            {Small, ID_DESSINER_IMAGE, "Inserer Image", "image", "Attache une image au dessin"},
            {Small, ID_BUTTONWIPEOUT, "Masque", "wipeout", "Masque ce qui se trouve sous un polygone", {
                {Small, ID_BUTTONWIPEOUTFRAME, "Contour", "wipeout-frame", "Affiche ou cache le contour des masques"}}}}},
        {"Insérer", {
            {Large, ID_BUTTONINSERTBLOCK, "Block", "block", "Insère un bloc"}}},
        {"3D", {
            {Large, ID_BUTTONBOX, "Boîte", "box", "Crée une boîte"},
            {Small, ID_BUTTONSPHERE, "Sphère", "sphere", "Crée une sphère"},
            {Small, ID_BUTTONCYLINDER, "Cylindre", "cylinder", "Crée un cylindre"},
            {Small, ID_BUTTONCONE, "Cône", "cone", "Crée un cône"},
            {Large, ID_BUTTONTRUNCATEDCONE, "Tronc de Cône", "truncated-cone", "Crée un tronc de cône"},
            {Large, ID_BUTTON_BODYEXTRUSION, "Extrusion", "extrusion", "Donne une épaisseur à un contour"}}},
        {"Cotation", {
            {Large, ID_BUTTONALIGNEDDIMENSION, "Alignée", "dimension-aligned", "Cote la distance entre deux points"},
            {Small, ID_BUTTONROTATEDDIMENSION, "Lineaire", "dimension-linear", "Cote une distance horizontale ou verticale"},
            {Small, ID_BUTTON2LINEANGULARDIMENSION, "Angle 2 Lignes", "dimension-angular", "Cote l'angle entre deux lignes"},
            {Small, ID_BUTTONARCDIMENSION, "Arc", "dimension-arc", "Cote la longueur d'un arc"},
            {Small, ID_BUTTONDIAMETRICDIMENSION, "Diamètre", "dimension-diameter", "Cote un diamètre"},
            {Small, ID_BUTTONRADIALDIMENSION, "Rayon", "dimension-radius", "Cote un rayon"},
            {Small, ID_BUTTONLINEAIREDIAMETRIC, "Diamètre Linéaire", "dimension-linear-diameter", "Cote un diamètre comme une distance"},
            {Large, ID_BUTTON_DIMSTYLEMANAGER, "Styles Manager", "dimension-style", "Crée et modifie les styles de cote"}}}}};
}

RibbonCategoryLayout modifyCategory()
{
    // Flat rows throughout: no element has items, and each has its own id, so the order within a
    // panel can change without affecting which command a button stands for.
    return {"Modification", {
        {"Modifier", {
            {Large, ID_BUTTONMOVE, "Déplacer", "move", "Déplace des objets"},
            {Large, ID_BUTTONROTATE, "Rotation", "rotate", "Fait tourner des objets autour d'un point"},
            {Large, ID_BUTTONSCALE, "Echelle", "scale", "Agrandit ou réduit des objets"},
            {Large, ID_BUTTONEXPLODE, "Décompose", "explode", "Sépare un objet composé en ses éléments"},
            {Large, ID_BUTTONCOPY, "Copier", "copy", "Copie des objets"},
            {Large, ID_BUTTON_MIRROR, "Miroir", "mirror", "Crée le symétrique d'objets par rapport à un axe"},
            {Large, ID_BUTTON_CHAMFER, "Chanfrein", "chamfer", "Coupe l'angle entre deux lignes"}}},
        {"Effacer", {
            {Large, ID_BUTTONERASE, "Effacer", "erase", "Efface des objets"}}},
        {"Ordre de tracé", {
            {Large, ID_BUTTONSENDRONT, "En Avant", "bring-to-front", "Place des objets devant les autres"},
            {Large, ID_BUTTONSENDBACK, "En Arrière", "send-to-back", "Place des objets derrière les autres"}}},
        {"Outils", {
            {Large, ID_XREF_MANAGER, "XRef Manager", "external-reference", "Gère les références externes"}}}}};
}

// Needs edition.terrain as well as isGeneral, so a terrain edition that is photovoltaic and not
// combined does not get it.
RibbonCategoryLayout terrainCategory()
{
    // The edit fields and check boxes are wrapped in named(), while the buttons are identified by
    // their command alone. A check box row still fills the place of the icon, so that its
    // description stays in fifth place.
    return {"Nuage de points", {
        {"Point Cloud", {
            {Large, ID_BUTTONCLOUDPOINT, "Point Cloud", "point-cloud", "Attache un nuage de points"}}},
        {"Réseaux triangulés irréguliers", {
            {Large, ID_BUTTONMNTLOAD, "Charge Fichier", "terrain-load", "Charge les points d'un terrain"},
            {Large, ID_BUTTONMNTTRIANGUL, "Triangulation", "triangulation", "Applique la triangulation sur les points chargés"},
            {Large, ID_BUTTONSUBDIVISIONUP, "Lissage", "terrain-smooth", "Subdivise le terrain pour le lisser"},
            {Large, ID_BUTTONSUBDIVISIONRESET, "Reset", "terrain-reset", "Annule le lissage"}}},
        {"Iso Lignes", {
            named("IsoGap", {Edit, ID_EDITGAP, "Équidistance", "contour-interval", "Différence d'altitude entre deux courbes"}),
            named("DistTextIso", {Edit, ID_EDITGAPTEXT, "Distance", "contour-text-spacing", "Distance entre deux textes le long d'une courbe"}),
            named("HeightTextIso", {Edit, ID_EDITHEIGHTTEXT, "Hauteur", "text-height", "Hauteur du texte"}),
            {Separator},
            named("IsColoredIsoline", {CheckBox, ID_CHECKISCOLORISED, "Couleur", "", "Colore les courbes selon leur altitude"}),
            named("IsTextIso", {CheckBox, ID_CHECKTEXT, "Text", "", "Écrit l'altitude sur les courbes"}),
            named("IsMntFlat", {CheckBox, ID_CHECKFLAT, "2D", "", "Dessine les courbes à plat"}),
            {Large, ID_BUTTONISORECALC, "Calcul", "contours", "Calcule les courbes de niveau"}}},
        {"Couleur", {
            {Large, ID_BUTTONCOLORISERSETUP, "Setup", "terrain-color-setup", "Règle les couleurs des altitudes"},
            {Large, ID_BUTTONCOLORISER, "Coloriser", "terrain-color", "Colore le terrain selon l'altitude"}}},
        {"Paramètres", {
            {Large, ID_BUTTONMNTPARAMETERS, "Paramètres", "terrain-settings", "Règle les calques et les textes du terrain"}}}}};
}

RibbonCategoryLayout exchangeCategory()
{
    // "Pdf" and "Points" occur in both panels with different commands, such as ID_FILE_IMPORT_PDF
    // and ID_FILE_EXPORT_PDF. A label is therefore not enough to find a row; use the id.
    return {"Import/Export", {
        {"Import", {
            {Large, ID_FILE_IMPORT_PDF, "Pdf", "import-pdf", "Importe une page d'un fichier PDF"},
            {Large, ID_FILE_IMPORT_POINTS, "Points", "import-points", "Importe un fichier de points"}}},
        {"Export", {
            {Large, ID_FILE_EXPORT_PDF, "Pdf", "export-pdf", "Exporte le dessin en PDF"},
            {Large, ID_FILE_EXPORT_RASTER, "Raster", "export-raster", "Exporte le dessin en image"},
            {Large, ID_FILE_EXPORT_POINTS, "Points", "export-points", "Exporte des points dans un fichier"},
            {Large, ID_BUTTONEXPORTPOLYLINE, "Polyligne", "export-polyline", "Exporte les sommets d'une polyligne"},
            {Large, ID_BUTTONEXPORTPOLYLINEPARAM, "Polyligne Param", "export-polyline-steps", "Exporte des points pris le long d'une polyligne"}}}}};
}

RibbonCategoryLayout toolsCategory()
{
    // "Outils" is the label of this category, of one of its panels and of a panel in
    // modifyCategory(), so labels do not identify panels either.
    return {"Outils", {
        {"Décompose", {
            {Large, ID_BUTTON_EXPLODEMTEXTS, "MTexts", "explode-text", "Décompose les textes multilignes"}}},
        {"Outils", {
            {Large, ID_BUTTON_BOUNDARY, "Contours", "boundary", "Trace le contour d'une zone fermée"}}}}};
}

RibbonCategoryLayout groundWorksCategory()
{
    // The smallest case shows the nesting. From the inside out, the closing braces end the
    // element, the element list, the panel, the panel list and the category; even a single button
    // needs all five.
    return {"Brenvik", {
        {"Panneaux", {
            {Large, ID_BUTTONEXPLORER, "Explorateur", "project-tree", "Affiche ou masque l'arbre du projet"}}}}};
}

} // namespace

// Takes no edition, so the zoom and regen buttons are there even when the view category is left
// out.
std::vector<RibbonElement> statusBarLayout()
{
    // The first three rows are switches with an icon for each state. ID_STATUS_SPACE is the one id
    // that FrameStatusBar tests for, to make a Small button; the others become IconOnly. The zoom
    // constants are copied without the key tips that viewCategory() adds.
    return {
        whenChecked("space-paper", {Small, ID_STATUS_SPACE, "Space", "space-model", "Passe de l'espace objet à l'espace papier, et inversement"}),
        whenChecked("ortho", {IconOnly, ID_STATUS_ORTHO, "Ortho", "ortho-off", "Limite le curseur à l'horizontale et à la verticale"}),
        whenChecked("ucs", {IconOnly, ID_STATUS_UCS_ICON, "Icône SCU", "ucs-off", "Affiche ou masque les axes du système de coordonnées"}),
        {Separator}, kZoomExtents, kZoomWindow, kZoomOut, kZoomIn, {Separator}, kRegen};
}

// clang-format on

RibbonLayout ribbonLayout(const Edition& edition)
{
    // False only for an edition that is photovoltaic and not combined: !true || false gives false.
    // Without photovoltaics the first half is true, and with combined set the second half is.
    const bool isGeneral = !edition.photovoltaic || edition.combined;
    // Holds pointers to the functions, not finished categories, so one that is not offered is
    // never built. The size of the array follows from its rows, so a new category needs just its
    // function and a row here. The order of the rows is the order in the layout.
    const std::pair<RibbonCategoryLayout (*)(), bool> categories[] = {
        {viewCategory, isGeneral},
        {solarCategory, edition.offersPhotovoltaic()},
        {drawCategory, isGeneral},
        {modifyCategory, isGeneral},
        {terrainCategory, isGeneral && edition.terrain},
        {exchangeCategory, isGeneral},
        {toolsCategory, isGeneral},
        {groundWorksCategory, isGeneral && edition.offersGroundWorks()},
    };
    // The members are filled by position: the empty braces hold the third place so that tabRow()
    // reaches the fourth. The categories are added below.
    RibbonLayout layout{fileMenu(), quickAccess(), {}, tabRow()};
    // A category left out leaves no gap. With isGeneral true and the solar, terrain and ground
    // works conditions false, the result is view, draw, modify, exchange and tools, so draw comes
    // second; with solar offered it comes third. An index into layout.categories therefore does
    // not identify a category across editions.
    for (const auto& [category, isOffered] : categories) {
        if (isOffered)
            layout.categories.push_back(category());
    }
    return layout;
}
