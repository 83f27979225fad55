/*
 * Fills an editable combo box with the names in a catalogue file and passes the fields of the
 * chosen line to a handler. The constructor loads the file, chooses an entry, announces it and
 * only then connects the signal, so the handler hears of the first choice once. The item texts
 * serve as keys into m_lines.
 */
#include "solar/dialogs/CatalogueCombo.h"

#include "app/text/NumberText.h"
#include "app/text/SplitCsvFields.h"
#include "drawing/database/files/CodePage.h"
#include "drawing/database/files/FileSearch.h"
#include "solar/settings/SolarSettings.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QFile>

CatalogueCombo::CatalogueCombo(const QString& name, const QString& fileName, int fieldCount,
                               const QString& rememberedType, TypeHandler onType)
{
    constexpr int kLeastCharacters = 10;
    setObjectName(name);
    setEditable(true);
    // Typed text must not become an item, since it would have no line in m_lines and at() would
    // throw.
    setInsertPolicy(NoInsert);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kLeastCharacters);
    load(fileName, fieldCount);
    // The search ignores case. A type that is not found gives -1, which becomes 0, the first name
    // in sorted order.
    setCurrentIndex(std::max(0, findText(rememberedType, Qt::MatchFixedString)));

    const auto announce = [this, onType = std::move(onType)](int index) {
        if (index >= 0)
            onType(m_lines.at(itemText(index)));
    };
    // The handler runs inside the constructor, so whatever it touches must exist by then. An empty
    // list has index -1 and announces nothing.
    announce(currentIndex());
    connect(this, &QComboBox::currentIndexChanged, this, announce);
}

CatalogueCombo*
CatalogueCombo::ofModules(const std::function<void(const QString&, const ModuleCatalogueEntry&)>& onType)
{
    // A line must have all nine fields, though only the first five are used.
    constexpr int kFieldCount = 9;
    const auto onLine = [onType](const QStringList& fields) {
        onType(fields[0],
               {ParseDouble(fields[1]), ParseDouble(fields[2]), ParseDouble(fields[3]), ParseDouble(fields[4])});
    };
    return new CatalogueCombo(SolarSettings::kModule.name, "Modules.csv", kFieldCount, SolarSettings::kModule.read(),
                              onLine);
}

QString CatalogueCombo::selectedType() const
{
    // Typing changes the text but not the index, so a difference between the two reveals a name
    // that was not chosen.
    return currentText() == itemText(currentIndex()) ? currentText() : QString();
}

void CatalogueCombo::load(const QString& fileName, int fieldCount)
{
    const QString path = findDataFile(fileName);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ShowErrorBox("Erreur lors de l'ouverture du fichier", fileName);

    QStringList names;
    while (!file.atEnd()) {
        const QStringList fields = SplitCsvFields(CodePage().decode(file.readLine()).remove('\n'));
        // A bad line is reported and skipped, and the reading goes on with the next.
        if (fields.size() != fieldCount) {
            ShowErrorBox("Erreur : nombre de champs incorrect", fileName);
            continue;
        }
        m_lines.try_emplace(fields[0], fields);
        names << fields[0];
    }
    names.sort(Qt::CaseInsensitive);
    addItems(names);
}
