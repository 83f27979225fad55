// The small parts from which the photovoltaic dialogs and the settings pane are built.
#pragma once

#include "solar/settings/SolarSettings.h"

#include <QList>
#include <QString>

#include <utility>

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

/// Labels with their fields, one under the other. A field without a label takes the whole row.
QGroupBox* formGroup(const QString& title, const QList<std::pair<QString, QWidget*>>& rows);
QGroupBox* fieldGroup(const QString& title, QWidget* field);

QLineEdit* namedEdit(const QString& name, const QString& text = {});
QLineEdit* digitsEdit(const QString& name, const QString& text = {});
/// With up to 15 significant digits.
QString realText(double value);

// These show a setting, and bear its name. Storing it is left to the caller.
QCheckBox* storedCheckBox(const QString& text, const SolarSetting<bool>& setting);
/// Two radio buttons, of which the first has the name.
QGroupBox* choiceGroup(const QString& title, const QString& onText, const QString& offText,
                       const SolarSetting<bool>& setting);

/// The sizes can be edited only while the box is ticked.
QGroupBox* islandControls(QCheckBox* isActive, QLineEdit* length, QLineEdit* width, QLineEdit* spacing);

/// Enter does not press it.
QPushButton* pickButton(const QString& name, const QString& text, const QString& icon);
/// Rows of four buttons, whose pictures are the ways of running through a field of modules: eight that wind to and
/// fro, and then four that go row by row.
QGroupBox* directionButtons(const QString& title, int rowCount);

QDialogButtonBox* closingButtons(QDialog& dialog, const QString& cancelText = "Annuler");
