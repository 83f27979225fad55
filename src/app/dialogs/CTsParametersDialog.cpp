/*
 * Builds a property grid over the application settings, in which every item carries an onChanged
 * callback that writes its setting as soon as the item changes. The constructor notes the language
 * and driver in use before any edit, and accept compares them with the current ones to tell the
 * user when a restart is needed. Labels are written in French and go through Translate.
 */
#include "app/dialogs/CTsParametersDialog.h"

#include "app/CTessarIVApp.h"
#include "toolkit/dialogs/DialogButtons.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/propertygrid/PropertyGrid.h"
#include "toolkit/propertygrid/TypedProperties.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>

namespace {

/// In French.
struct Label {
    const char* name;
    const char* description;
};

PropertyGridItem& addItem(PropertyGridItem& group, const Label& label, const QVariant& value)
{
    return group.add(CTessarIVApp::Translate(label.name), value, CTessarIVApp::Translate(label.description));
}

void addChoice(PropertyGridItem& group, const Label& label, const QString& value, const QStringList& options,
               std::function<void(const QString&)> apply)
{
    PropertyGridItem& item = addItem(group, label, value);
    for (const QString& option : options)
        item.AddOption(option);
    // The user may only pick from the list, so apply receives one of the options.
    item.AllowEdit(false);
    // The callback outlives this call, so it keeps its own copy of apply.
    item.onChanged = [apply](const QVariant& chosen) { apply(chosen.toString()); };
}

PropertyGridItem& addSwitch(PropertyGridItem& group, const Label& label, Setting<bool>& setting)
{
    PropertyGridItem& item = addItem(group, label, setting.get());
    // Holds the setting by reference, so the setting must live as long as the grid item.
    item.onChanged = [&setting](const QVariant& isOn) { setting.set(isOn.toBool()); };
    return item;
}

void addBackground(PropertyGridItem& group, const char* name, Setting<QColor>& setting)
{
    const QString description = CTessarIVApp::Translate("Spécifie la couleur par defaut du fond d'écran");
    group
        .add<RgbColorProperty>(CTessarIVApp::Translate(name), setting, description,
                               QApplication::palette().color(QPalette::Button))
        .onChanged = [&setting](const QVariant& color) { setting.set(color.value<QColor>()); };
}

void askForRestart(const char* message)
{
    ShowMessageBox(CTessarIVApp::Translate(message), {}, QMessageBox::NoIcon);
}

} // namespace

CTsParametersDialog::CTsParametersDialog(QWidget* parent)
    : QDialog(parent),
      m_grid(new PropertyGrid),
      m_languageAtOpening(theApp().translator().language()),
      m_driverAtOpening(theApp().settings().graphicDriver)
{
    setWindowTitle("Setup");
    resize(600, 460);
    m_grid->EnableDescriptionArea(true);
    addGeneralGroup();
    addSaveGroup();
    if (!theApp().edition().photovoltaic)
        addIfcGroup();

    auto* buttons = okCancelButtons(*this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(buttons);
}

void CTsParametersDialog::addGeneralGroup()
{
    AppSettings& settings = theApp().settings();
    PropertyGridItem& group = m_grid->AddGroup("Parameters");
    addBackground(group, "Couleur Fond", settings.modelBackground);
    addBackground(group, "Couleur Fond Espace Papier", settings.paperBackground);

    // Both lists are in the order of the settings' values.
    const QStringList languages{"Français", "English"};
    // A driver's position here is the number stored in the settings, so reordering this list would
    // change the meaning of stored values. The list shown to the user has an order of its own: GDI
    // comes first there but is stored as 3.
    const QStringList drivers{"OpenGL", "DirectX", "OpenGLes2", "GDI"};
    addChoice(group, {"Langue", "Spécifie la langue de Tessar IV"},
              languages.at(m_languageAtOpening != CTsTranslate::kFrench), languages,
              [&settings, languages](const QString& language) {
                  settings.language.set(languages.indexOf(language));
                  // The translator follows at once, and accept reads the language back from it.
                  theApp().translator().setLanguage(settings.language);
              });
    // A stored number outside the list shows as an empty choice instead of failing.
    addChoice(group, {"Driver", "Spécifie le driver graphique de Tessar IV"}, drivers.value(m_driverAtOpening, ""),
              {"GDI", "DirectX", "OpenGL", "OpenGLes2"},
              [&settings, drivers](const QString& driver) { settings.graphicDriver.set(drivers.indexOf(driver)); });
}

void CTsParametersDialog::addSaveGroup()
{
    AppSettings& settings = theApp().settings();
    PropertyGridItem& group = m_grid->AddGroup(CTessarIVApp::Translate("Sauvegarde"));
    addChoice(group, {"Format", "Spécifie le format de sauvegarde Dwg ou Dxf"}, settings.saveFormat, {"Dwg", "Dxf"},
              [&settings](const QString& format) { settings.saveFormat.set(format); });
    // The setting holds the chosen text itself and not a position, so rewording an option changes
    // what is stored and leaves older values without a match.
    addChoice(group, {"Version", "Spécifie la version de sauvegarde"}, settings.saveVersion,
              {"AutoCAD 2018/2019/2020/2021", "AutoCAD 2013/2014/2015/2016/2017", "AutoCAD 2010/2011/2012",
               "AutoCAD 2007/2008/2009", "AutoCAD 2004/2005/2006", "AutoCAD 2000/2000i/2002",
               "AutoCAD 14, 14.01 (LT97 / LT98)", "AutoCAD 13 (LT95)", "AutoCAD 11/12 (LT R1/R2)"},
              [&settings](const QString& version) { settings.saveVersion.set(version); });
}

void CTsParametersDialog::addIfcGroup()
{
    AppSettings& settings = theApp().settings();
    PropertyGridItem& group = m_grid->AddGroup(CTessarIVApp::Translate("Paramètres IFC"));
    addSwitch(group, {"Décomposer", "Spécifie si les objets doivent être décomposés"}, settings.ifcExplode);
    addSwitch(group, {"Calques", "Spécifie si les objets doivent être répartis par calques"}, settings.ifcLayers);
    PropertyGridItem& byObjectType =
        addSwitch(group, {"Par type d'objet", "Nom du calque par type d'objet"}, settings.ifcLayersByObjectType);

    // The captured names are themselves references, so the lambda reaches the application's
    // settings and the grid's item after this function has returned. It reads the setting, so the
    // new value must be stored before propertyChanged is emitted.
    const auto followLayers = [&] { byObjectType.Enable(settings.ifcLayers); };
    connect(m_grid, &PropertyGrid::propertyChanged, this, followLayers);
    // The signal comes only with a change, so this call sets the state at opening: with layers
    // off, the item by object type starts disabled.
    followLayers();
}

void CTsParametersDialog::accept()
{
    // Compares with the value at opening, so switching to another language and back asks for
    // nothing. If both language and driver differ, the two messages come one after the other
    // before the dialog closes.
    if (theApp().translator().language() != m_languageAtOpening)
        askForRestart("Vous devez redémarrer l'application pour valider le changement de langue.");
    if (theApp().settings().graphicDriver != m_driverAtOpening)
        askForRestart("Vous devez redémarrer l'application pour valider le changement de Driver.");
    QDialog::accept();
}
