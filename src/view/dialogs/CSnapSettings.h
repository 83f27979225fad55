// The dialog that switches object snapping on and off, and chooses its modes.
#pragma once

#include "drawing/database/OdDbEntity.h"

#include <QDialog>

#include <map>

class QCheckBox;

class CSnapSettings : public QDialog {
public:
    /// Bit n of the modes stands for the OdDb::OsnapMode of that number.
    CSnapSettings(bool isSnapOn, unsigned modes, QWidget* parent);

    bool isSnapOn() const;
    unsigned modes() const;

private:
    QCheckBox* m_isSnapOn;
    std::map<OdDb::OsnapMode, QCheckBox*> m_modes;
};

/// The marker of that mode, as the view shows it.
QIcon snapIcon(OdDb::OsnapMode mode);
