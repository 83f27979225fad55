// An edit box or a check box of the ribbon. The edit box sends its command when the user has finished typing.
#pragma once

#include <QWidget>

class RibbonAction;

class RibbonField : public QWidget {
public:
    RibbonField(RibbonAction& action, QWidget* parent);

private:
    void createEdit(RibbonAction& action);
    void createCheckBox(RibbonAction& action);
};
