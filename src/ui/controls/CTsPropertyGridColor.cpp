#include "ui/controls/CTsPropertyGridColor.h"

#include "drawing/database/traits/OdCmColor.h"
#include "toolkit/look/Pictures.h"
#include "ui/dialogs/CTsColorManagerDialog.h"

namespace {

constexpr char kChooseOption[] = "Sélectionner une couleur ...";
constexpr char kNumberedPrefix[] = "Couleur ";
constexpr int kLastIndex = 255;

constexpr std::pair<int, const char*> kNamedColors[] = {
    {CTsPropertyGridColor::kVaried, "*VARIE*"},
    {OdCmEntityColor::kIndexByLayer, "DuCalque"},
    {OdCmEntityColor::kIndexByBlock, "DuBloc"},
    {1, "Rouge"},
    {2, "Jaune"},
    {3, "Vert"},
    {4, "Cyan"},
    {5, "Bleu"},
    {6, "Magenta"},
    {7, "Blanc"},
};

bool isNumbered(int index)
{
    return index > 7 && index <= kLastIndex;
}

std::optional<int> indexOfName(const QString& name)
{
    for (const auto& [index, known] : kNamedColors) {
        if (name == known)
            return index;
    }
    const int index = name.section(kNumberedPrefix, 1).toInt();
    return isNumbered(index) ? std::optional(index) : std::nullopt;
}

} // namespace

CTsPropertyGridColor::CTsPropertyGridColor(const QString& name, int index, const QString& description)
    : PropertyGridItem(name, index, description)
{
    AllowEdit(false);
    if (isNumbered(index))
        m_numberedColors.insert(index);
}

QString CTsPropertyGridColor::colorName(int index)
{
    for (const auto& [known, name] : kNamedColors) {
        if (known == index)
            return name;
    }
    return kNumberedPrefix + QString::number(index);
}

QStringList CTsPropertyGridColor::options() const
{
    QStringList options;
    for (const auto& [index, name] : kNamedColors)
        options << name;
    options << kChooseOption;
    for (const int index : m_numberedColors)
        options << colorName(index);
    return options;
}

QIcon CTsPropertyGridColor::optionIcon(const QString& option) const
{
    const std::optional<int> index = indexOfName(option);
    if (!index)
        return namedIcon("color-palette");
    return colorSwatch(odIndexColor(*index >= 1 && *index <= kLastIndex ? *index : kLastIndex));
}

std::optional<QVariant> CTsPropertyGridColor::parse(const QString& text)
{
    std::optional<int> index = indexOfName(text);
    if (text == kChooseOption) {
        CTsColorManagerDialog dialog(GetColorIndex());
        if (dialog.exec() == QDialog::Accepted)
            index = dialog.colorIndex();
    }
    if (!index || *index == kVaried)
        return std::nullopt;
    if (isNumbered(*index))
        m_numberedColors.insert(*index);
    return *index;
}
