/*
 * Ties each row of a property grid to one application setting. Building a row leaves two functions
 * behind: one that passes an edit on to the setting, and one that stores the setting when OK is
 * pressed. Cancelling runs none of the storing functions.
 */
#include "terrain/dialogs/CTsCommandMNTParametersDialog.h"

#include "app/CTessarIVApp.h"
#include "app/text/NumberText.h"
#include "toolkit/dialogs/DialogButtons.h"
#include "toolkit/propertygrid/PropertyGrid.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

// Both functions made here hold the setting by reference, so it must outlive the dialog. The
// template is defined in this source file, which is enough as long as it is used nowhere else.
template <class T>
PropertyGridItem& CTsCommandMNTParametersDialog::bind(PropertyGridItem& group, const QString& name,
                                                      const QString& description, Setting<T>& setting)
{
    // Numbers are edited as texts, so that either decimal mark will do.
    PropertyGridItem& item = group.add(name, setting.get(), description);
    if constexpr (std::is_same_v<T, double>)
        item.SetValue(FormatDouble(setting));
    else if constexpr (std::is_same_v<T, int>)
        item.SetValue(FormatInt(setting));

    item.onChanged = [&setting](const QVariant& value) {
        // The setting's type picks the way back from the row: double and int are parsed from text,
        // other types are taken out of the QVariant directly.
        if constexpr (std::is_same_v<T, double>)
            setting.setUnstored(ParseDouble(value.toString()));
        else if constexpr (std::is_same_v<T, int>)
            setting.setUnstored(ParseInt(value.toString()));
        else
            setting.setUnstored(value.value<T>());
    };
    // Wrapping the call hides T, so settings of different types fit in one list.
    m_storers.push_back([&setting] { setting.store(); });
    return item;
}

CTsCommandMNTParametersDialog::CTsCommandMNTParametersDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Paramètres");
    auto* grid = new PropertyGrid;
    grid->EnableDescriptionArea(true);
    AppSettings& settings = theApp().settings();
    bind(grid->AddGroup("Modèle Numérique"), "Calques MNT", "Nom du calque des MNT", settings.layerMnt);

    PropertyGridItem& lines = grid->AddGroup("Isolignes");
    bind(lines, "Gap", "Espace entre les lignes", settings.isoGap);
    bind(lines, "Textes", "Avec ou sans les textes d'altitude", settings.isTextIso);
    bind(lines, "Distance Textes", "Distance entre les textes", settings.distTextIso);
    PropertyGridItem& precision = bind(lines, "Precision Textes", "Nombre de décimales", settings.precisionTextIso);
    for (const char* option : {"0", "1", "2", "3"})
        precision.AddOption(option);
    bind(lines, "Hauteur Textes", "Hauteur des textes", settings.heightTextIso);
    bind(lines, "A plat", "Isoligne en 3D", settings.isMntFlat);
    bind(lines, "En Couleur", "Isoligne en couleur", settings.isColoredIsoline);
    bind(lines, "Calques lignes", "Nom du calque des isolignes", settings.layerIsoLine);
    bind(lines, "Calques Textes", "Nom du calque des Textes des isolignes", settings.layerIsoText);

    auto* buttons = okCancelButtons(*this);

    auto* layout = new QVBoxLayout(this);
    // The grid was created without a parent; the layout gives it to the dialog, which then deletes
    // it.
    layout->addWidget(grid);
    layout->addWidget(buttons);
    resize(420, 480);
}

void CTsCommandMNTParametersDialog::accept()
{
    // Stores each bound setting, changed or not, in the order of the rows.
    for (const auto& store : m_storers)
        store();
    QDialog::accept();
}
