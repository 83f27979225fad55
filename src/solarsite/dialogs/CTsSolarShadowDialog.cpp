/*
 * Gathers the input for a drop shadow, has it drawn and remembers it. The constructor builds the
 * controls and fills them from the stored settings, and OnPickContour then supplies the contour
 * and reveals OK. On OK, accept turns the controls into a SunDay, has ComputeSunPositions make the
 * sun steps from it and passes them with the contour to DrawDropShadows. The settings are written
 * only after the drawing has succeeded, so a failed attempt leaves the stored values alone.
 */
#include "solarsite/dialogs/CTsSolarShadowDialog.h"

#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/PickInDrawing.h"
#include "commands/framework/SelectionFilters.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "solarsite/shadows/DropShadows.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/settings/CRegistryHelper.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kNoContour = "Aucun contour selectionné !";

// A setting's name with the text handed to ReadString as its default. Reading and writing share
// these entries, so a changed name applies to both.
struct StoredText {
    const char* name;
    const char* defaultValue;
};

constexpr StoredText kAngle{"Angle", "0.0"};
constexpr StoredText kHeight{"Hauteur", "1000.0"};
// The defaults of the three lists must be written exactly as their items are: "9" is an item of
// hours(), "09" would not be and would leave the list without a choice.
constexpr StoredText kStart{"Time", "9"};
constexpr StoredText kEnd{"Timefin", "19"};
constexpr StoredText kStep{"Timegap", "10"};
constexpr StoredText kLatitude{"Latitude", "46.1407990735489"};
constexpr StoredText kLongitude{"Longitude", "0.176585976509235"};
constexpr StoredText kYear{"Year", "2024"};
constexpr StoredText kMonth{"Month", "12"};
constexpr StoredText kDay{"Day", "21"};

QLineEdit* edit(const QString& name)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    return field;
}

QComboBox* list(const QString& name, const QStringList& items)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->setEditable(true);
    box->addItems(items);
    return box;
}

// The whole hours from 5 to 22, both included, without leading zeros.
QStringList hours()
{
    QStringList texts;
    for (int hour = 5; hour <= 22; ++hour)
        texts << QString::number(hour);
    return texts;
}

/// "." is the decimal mark; what is no number counts as 0.
double number(const QLineEdit& field)
{
    return field.text().trimmed().toDouble();
}

/// The text of the chosen item: one typed in that is not an item is no choice.
QString chosen(const QComboBox& box)
{
    // Qt::MatchFixedString alone ignores case; with Qt::MatchCaseSensitive only the exact text
    // counts. An empty result becomes 0 in a later toInt.
    return box.findText(box.currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0 ? box.currentText()
                                                                                               : QString();
}

// Selects the item with exactly this text. If there is none, the index is -1 and the edit field is
// emptied, so that chosen() also reports no choice.
void choose(QComboBox& box, const QString& text)
{
    const int index = box.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    box.setCurrentIndex(index);
    if (index < 0)
        box.setEditText({});
}

} // namespace

// The controls are created without a parent and get one when their layouts are installed, after
// which Qt deletes them with the dialog. The member pointers therefore own nothing.
CTsSolarShadowDialog::CTsSolarShadowDialog(CTsCommandCommon& command)
    : QDialog(frontWindow()),
      m_command(command),
      m_status(new QLabel(kNoContour)),
      m_latitude(edit("latitude")),
      m_longitude(edit("longitude")),
      m_angle(edit("angle")),
      m_height(edit("height")),
      m_startHour(list("startHour", hours())),
      m_endHour(list("endHour", hours())),
      m_step(list("step", {"0", "10", "20", "30"})),
      m_calendar(new QCalendarWidget)
{
    setWindowTitle("Dialog");
    m_status->setObjectName("contourStatus");
    m_calendar->setObjectName("date");

    auto* pick = new QPushButton("Selectionnez le contour");
    pick->setObjectName("pickContour");
    // Push buttons in a QDialog are auto-default, so without this Enter in a text field could
    // start a pick.
    pick->setAutoDefault(false);
    auto* contourGroup = new QGroupBox("Contour");
    auto* contourLayout = new QVBoxLayout(contourGroup);
    contourLayout->addWidget(pick);
    contourLayout->addWidget(m_status);

    // Puts one field into a titled group of its own; the group belongs to the layout it is added
    // to.
    const auto single = [](const QString& title, QWidget* field) {
        auto* group = new QGroupBox(title);
        (new QVBoxLayout(group))->addWidget(field);
        return group;
    };

    auto* parameters = new QGroupBox("Parametres");
    auto* form = new QFormLayout(parameters);
    form->addRow("Latitude:", m_latitude);
    form->addRow("Longitude", m_longitude);
    form->addRow("Départ (h)", m_startHour);
    form->addRow("Gap (mn)", m_step);
    form->addRow("Fin (h)", m_endHour);
    form->addRow(m_calendar);

    auto* buttons = new QDialogButtonBox;
    m_ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    // Shown by OnPickContour once there is a contour, so that the button cannot accept the dialog
    // before that.
    m_ok->setVisible(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(contourGroup);
    layout->addWidget(single("Hauteur", m_height));
    layout->addWidget(single("Angle entre nord et axe Y", m_angle));
    layout->addWidget(parameters);
    layout->addWidget(buttons);

    connect(pick, &QPushButton::clicked, this, [this] { pickInDrawing(*this, [this] { OnPickContour(); }); });
    // Runs last because it writes into controls that must exist by then.
    readSettings();
}

void CTsSolarShadowDialog::readSettings()
{
    const CRegistryHelper settings(CRegistryHelper::kSolarKey);
    const auto read = [&](const StoredText& value) { return settings.ReadString(value.name, value.defaultValue); };
    choose(*m_startHour, read(kStart));
    choose(*m_endHour, read(kEnd));
    choose(*m_step, read(kStep));
    m_latitude->setText(read(kLatitude));
    m_longitude->setText(read(kLongitude));
    m_angle->setText(read(kAngle));
    m_height->setText(read(kHeight));
    // A text that is no number becomes 0 and makes the date invalid, as does the "-1" that
    // storeSettings writes for a missing date. The calendar then keeps the date it already shows.
    const QDate date(read(kYear).toInt(), read(kMonth).toInt(), read(kDay).toInt());
    if (date.isValid())
        m_calendar->setSelectedDate(date);
}

void CTsSolarShadowDialog::storeSettings() const
{
    const CRegistryHelper settings(CRegistryHelper::kSolarKey);
    const QDate date = m_calendar->selectedDate();
    // Pads month and day, so March is stored as "03", which toInt reads back as 3.
    const auto twoDigits = [&](int value) { return date.isValid() ? QString::asprintf("%02d", value) : "-1"; };
    settings.WriteString(kHeight.name, m_height->text());
    settings.WriteString(kAngle.name, m_angle->text());
    // The lists are stored through chosen(), so a typed text that is not an item is saved as empty
    // text and not as typed.
    settings.WriteString(kStart.name, chosen(*m_startHour));
    settings.WriteString(kEnd.name, chosen(*m_endHour));
    settings.WriteString(kStep.name, chosen(*m_step));
    settings.WriteString(kLatitude.name, m_latitude->text());
    settings.WriteString(kLongitude.name, m_longitude->text());
    settings.WriteString(kYear.name, date.isValid() ? QString::number(date.year()) : "-1");
    settings.WriteString(kMonth.name, twoDigits(date.month()));
    settings.WriteString(kDay.name, twoDigits(date.day()));
}

void CTsSolarShadowDialog::OnPickContour()
{
    // The filter admits only OdDbPolyline, the class that DrawDropShadows opens the contour as.
    const OdDbSelectionSet picked =
        m_command.Select("Selectionnez le contour :", kSelectSinglePass, ClassFilter(OdDbPolyline::desc()));
    if (picked.isEmpty()) {
        m_status->setText(kNoContour);
        m_command.Print("\n Aucun contour selectionné !");
        return;
    }
    // If the selection holds several polylines, the last one is used.
    m_contour = picked.objectIdArray().back();
    m_status->setText("1 contour selectionné ...");
    m_ok->setVisible(true);
}

SunDay CTsSolarShadowDialog::sunDay() const
{
    const QDate date = m_calendar->selectedDate();
    SunDay day;
    day.latitude = number(*m_latitude);
    day.longitude = number(*m_longitude);
    day.year = date.year();
    day.month = date.month();
    day.day = date.day();
    // Without a choice this is 0, so the range starts at midnight.
    day.startHour = chosen(*m_startHour).toInt();
    // Without an end or a step there is nothing to step through.
    const QString end = chosen(*m_endHour);
    // An end equal to the start is an empty range, for which ComputeSunPositions returns no steps
    // and accept shows its message.
    day.endHour = end.isEmpty() ? day.startHour : end.toInt();
    // Both "0" and no choice give 0, which ComputeSunPositions treats as one position an hour.
    day.stepMinutes = chosen(*m_step).toInt();
    return day;
}

double CTsSolarShadowDialog::planAngle() const
{
    return number(*m_angle);
}

double CTsSolarShadowDialog::height() const
{
    return number(*m_height);
}

// Leaves the dialog open with its values after either failure, so the user can correct them and
// press OK again.
void CTsSolarShadowDialog::accept()
{
    const DropShadowInput input{m_contour, planAngle(), height(), ComputeSunPositions(sunDay())};
    // Empty when the sun stays below the horizon at every step, and also when the start is not
    // before the end, such as 19 to 9.
    if (input.steps.empty()) {
        ShowMessageBox("Le soleil ne se lève pas dans cet intervalle : aucune ombre portée.");
        return;
    }
    // Caught here because an exception must not leave a function that Qt calls as a slot.
    try {
        DrawDropShadows(m_command.database(), m_command.GetCurrentSpaceId(), input);
    } catch (const std::exception& error) {
        ShowErrorBox(failureText(error));
        return;
    }
    storeSettings();
    QDialog::accept();
}
