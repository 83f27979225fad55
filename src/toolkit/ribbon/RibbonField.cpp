/*
 * Puts an edit box or a check box in front of a RibbonAction and keeps the two in step. What the
 * user does in the control triggers the action, and the action's changed signal brings its text,
 * tooltip and state back to the control.
 */
#include "toolkit/ribbon/RibbonField.h"

#include "toolkit/ribbon/RibbonAction.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

RibbonField::RibbonField(RibbonAction& action, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 1, 4, 1);
    row->setSpacing(4);
    if (action.element().kind == RibbonElement::Kind::Edit)
        createEdit(action);
    else
        createCheckBox(action);
    // The name goes to the inner control, which the create method has just set as focus proxy, so
    // this must follow it.
    focusProxy()->setObjectName(action.element().objectName);

    const auto follow = [this, &action] {
        setEnabled(action.isEnabled());
        setToolTip(action.toolTip());
    };
    // The signal tells only of later changes, so the first state is fetched here.
    follow();
    connect(&action, &QAction::changed, this, follow);
}

void RibbonField::createEdit(RibbonAction& action)
{
    constexpr int kEditWidth = 70;
    constexpr int kIconSize = 20;
    auto* picture = new QLabel(this);
    picture->setPixmap(action.icon().pixmap(kIconSize));
    picture->setFixedWidth(kIconSize);
    auto* label = new QLabel(action.text(), this);
    auto* edit = new QLineEdit(this);
    edit->setFixedWidth(kEditWidth);
    edit->setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(edit);
    layout()->addWidget(picture);
    layout()->addWidget(label);
    layout()->addWidget(edit);
    connect(&action, &QAction::changed, label, [label, &action] { label->setText(action.text()); });
    connect(edit, &QLineEdit::editingFinished, &action, &QAction::trigger);
}

void RibbonField::createCheckBox(RibbonAction& action)
{
    auto* box = new QCheckBox(action.text(), this);
    box->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(box);
    layout()->addWidget(box);
    action.setCheckable(true);
    // Only a user's click emits clicked. The setChecked() below does not, so a state that comes
    // from the action never triggers the command again.
    connect(box, &QCheckBox::clicked, &action, &QAction::trigger);
    connect(&action, &QAction::changed, box, [box, &action] {
        box->setText(action.text());
        box->setChecked(action.isChecked());
    });
}
