// The list of the types in a catalogue: a shipped file in Windows-1252, with one type a line, whose fields are
// separated by commas and begin with its name. A copy in the user's data folder takes the place of the shipped one.
#pragma once

#include <QComboBox>

#include <functional>
#include <map>

/// What is used of a line of "Modules.csv", in millimetres.
struct ModuleCatalogueEntry {
    double longueur = 0;
    double largeur = 0;
    double gapX = 0;
    double gapY = 0;
};

class CatalogueCombo : public QComboBox {
public:
    using TypeHandler = std::function<void(const QStringList& fields)>;

    /// Reads the file, and tells the user what is wrong with it. Chooses the remembered type, or else the first.
    /// `onType` hears of that choice and of each later one.
    CatalogueCombo(const QString& name, const QString& fileName, int fieldCount, const QString& rememberedType,
                   TypeHandler onType);
    static CatalogueCombo* ofModules(const std::function<void(const QString&, const ModuleCatalogueEntry&)>& onType);

    /// Empty when there is no type, or when the user has typed something else.
    QString selectedType() const;

private:
    void load(const QString& fileName, int fieldCount);

    /// Of lines with the same name, the first counts.
    std::map<QString, QStringList> m_lines;
};
