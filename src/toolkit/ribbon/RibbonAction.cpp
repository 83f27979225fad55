#include "toolkit/ribbon/RibbonAction.h"

#include "toolkit/look/CTsVisualStyle.h"
#include "toolkit/look/Pictures.h"

#include <QMenu>

namespace {

using Follows = RibbonElement::Follows;

QString withoutMnemonic(QString label)
{
    return label.remove('&');
}

QString withMnemonic(QString label, QChar key)
{
    const auto position = label.indexOf(key, 0, Qt::CaseInsensitive);
    return position < 0 ? label : label.insert(position, '&');
}

QString toolTipText(const QString& label, const QString& description, const QKeySequence& shortcut)
{
    QString text = "<nobr><b>" + withoutMnemonic(label).toHtmlEscaped() + "</b>";
    if (!shortcut.isEmpty())
        text += " (" + shortcut.toString(QKeySequence::NativeText) + ')';
    text += "</nobr>";
    return description.isEmpty() ? text : text + "<br>" + description.toHtmlEscaped();
}

} // namespace

RibbonAction::RibbonAction(RibbonElement element, QObject* parent) : QAction(parent), m_element(std::move(element))
{
    setSeparator(m_element.kind == RibbonElement::Kind::Separator);
    setShortcut(QKeySequence(m_element.shortcut));
    setIconVisibleInMenu(true);
    connect(this, &QAction::toggled, this, &RibbonAction::refresh);
    if (!m_element.items.empty())
        createPopup();
    refresh();
}

RibbonAction::~RibbonAction() = default;

void RibbonAction::createPopup()
{
    constexpr int kGalleryIconSize = 32;
    constexpr int kMenuIconSize = 24;
    const RibbonElement& first = m_element.items.front();
    m_popup = std::make_unique<QMenu>();
    m_popup->setToolTipsVisible(true);
    if (!first.icon.isEmpty())
        m_popup->setProperty(CTsVisualStyle::kIconSizeProperty, first.id == 0 ? kGalleryIconSize : kMenuIconSize);

    for (const RibbonElement& element : m_element.items) {
        auto* item = new RibbonAction(element, this);
        connect(item, &QAction::triggered, this, [this, index = int(m_items.size())] { setChoice(index); });
        m_items.push_back(item);
        addToPopup(*item);
    }
}

void RibbonAction::addToPopup(RibbonAction& item)
{
    QMenu* submenu = item.popup();
    if (!submenu) {
        m_popup->addAction(&item);
        return;
    }
    // The row of a submenu cannot be clicked, so the item's own command heads that submenu.
    QAction* firstRow = submenu->actions().front();
    submenu->insertAction(firstRow, &item);
    submenu->insertSeparator(firstRow);
    m_popup->addMenu(submenu);
}

int RibbonAction::commandId() const
{
    return m_element.id == 0 && owner() && !isSeparator() ? owner()->commandId() : m_element.id;
}

void RibbonAction::setChoice(int index)
{
    if (index < 0 || index >= std::ssize(m_items))
        return;
    m_choice = index;
    refresh();
}

void RibbonAction::setLabel(const QString& label)
{
    m_fixedLabel = label;
    refresh();
}

void RibbonAction::translate(const Translator& translator)
{
    m_translate = translator;
    refresh();
    for (RibbonAction* item : m_items)
        item->translate(translator);
}

void RibbonAction::setState(bool enabled, bool checked)
{
    setEnabled(enabled);
    if (checked)
        setCheckable(true);
    setChecked(checked);
}

RibbonAction* RibbonAction::findByLabel(const QString& label)
{
    if (!isSeparator() && withoutMnemonic(m_element.label) == withoutMnemonic(label))
        return this;
    for (RibbonAction* item : m_items) {
        if (RibbonAction* found = item->findByLabel(label))
            return found;
    }
    return nullptr;
}

void RibbonAction::refresh()
{
    const RibbonElement& face = m_element.follows == Follows::Nothing ? m_element : m_element.items[m_choice];
    const QString description = m_translate(face.description.isEmpty() ? m_element.description : face.description);
    QString label = m_translate(m_element.follows == Follows::PictureAndLabel ? face.label : m_element.label);
    if (!m_fixedLabel.isEmpty())
        label = QString(m_fixedLabel).replace("&", "&&");
    else if (owner() && owner()->element().follows == Follows::PictureAndLabel)
        label = description;
    else if (owner() && !m_element.keyTip.isNull())
        label = withMnemonic(label, m_element.keyTip);

    setText(label);
    setToolTip(toolTipText(label, label == description ? QString() : description, shortcut()));
    setIcon(namedIcon(isChecked() && !face.checkedIcon.isEmpty() ? face.checkedIcon : face.icon));
    if (m_popup) {
        m_popup->setTitle(label);
        m_popup->setIcon(icon());
    }
}
