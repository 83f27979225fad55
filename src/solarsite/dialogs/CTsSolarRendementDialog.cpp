#include "solarsite/dialogs/CTsSolarRendementDialog.h"

#include "drawing/database/files/WholeFile.h"
#include "drawing/database/runtime/OdError.h"
#include "toolkit/controls/CGraphCtrl.h"
#include "toolkit/dialogs/DialogButtons.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/settings/CRegistryHelper.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStandardPaths>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

// Together, with the margins, narrower than a 1366-point screen. The chart keeps room for "Septembre" under its bar.
constexpr int kAddressWidth = 170;
constexpr int kMonthListWidth = 180;
constexpr QSize kChartSize{800, 300};

QLabel* value(const QString& name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

/// The field and its unit on one row.
QWidget* withUnit(QLabel* field, const QString& unit)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(new QLabel(unit));
    return row;
}

QString twoDecimals(double number)
{
    return QString::asprintf("%.2f", number);
}

} // namespace

CTsSolarRendementDialog::CTsSolarRendementDialog(const YieldReport& report)
    : QDialog(frontWindow()), m_chart(new CGraphCtrl)
{
    setWindowTitle("production mensuelle (en kWh) ");
    m_chart->setObjectName("chart");
    const auto& months = report.months;
    const double minimum = *std::min_element(months.begin(), months.end());
    const double maximum = *std::max_element(months.begin(), months.end());

    auto* information = new QGroupBox("Informations");
    auto* site = new QFormLayout(information);
    site->addRow("Latitude :", value("latitude", QString::asprintf("%.3f", report.site.latitude)));
    site->addRow("Longitude :", value("longitude", QString::asprintf("%.3f", report.site.longitude)));
    site->addRow("Code INSEE :", value("communeCode", report.site.communeCode));
    QLabel* address = value("address", BreakAddressBeforePostcode(report.site.address));
    address->setWordWrap(true);
    address->setMinimumWidth(kAddressWidth);
    site->addRow("Adresse :", address);
    site->addRow("Neige :", value("snowZone", report.site.snowZone));
    site->addRow("Vent :", value("windRegion", report.site.windRegion));
    site->addRow("sismicite :", value("seismicZone", report.site.seismicZone));

    auto* list = new QTreeWidget;
    list->setObjectName("months");
    list->setRootIsDecorated(false);
    list->setHeaderLabels({"Mois", "Energie Moy."});
    list->headerItem()->setTextAlignment(1, Qt::AlignRight);
    for (std::size_t month = 0; month < months.size(); ++month) {
        auto* row = new QTreeWidgetItem(list, {kMonthNames[month], monthText(months[month])});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->setMinimumWidth(kMonthListWidth);

    auto* computation = new QGroupBox("Calcul Rendement");
    auto* computed = new QFormLayout(computation);
    computed->addRow("Minimum :", value("minimum", QString::asprintf("%.3f", minimum)));
    computed->addRow("Maximum :", value("maximum", QString::asprintf("%.3f", maximum)));
    computed->addRow(list);

    const ModuleSummary& modules = report.modules;
    auto* panels = new QGroupBox("Panneaux");
    auto* panel = new QFormLayout(panels);
    panel->addRow("Module :", value("moduleName", modules.name));
    panel->addRow("Longueur :", withUnit(value("moduleLength", twoDecimals(modules.length)), "m"));
    panel->addRow("Largeur :", withUnit(value("moduleWidth", twoDecimals(modules.width)), "m"));
    panel->addRow("Surface :", withUnit(value("moduleArea", twoDecimals(modules.area())), "m²"));
    panel->addRow("Pun :", withUnit(value("modulePower", twoDecimals(modules.power)), "W"));
    panel->addRow("UOC :", value("moduleUoc", twoDecimals(modules.uoc)));
    panel->addRow("VOC :", value("moduleVoc", twoDecimals(modules.voc)));
    panel->addRow("efficacité :", withUnit(value("moduleEfficiency", twoDecimals(modules.efficiency)), "%"));
    panel->addRow("Nombre :", value("moduleCount", QString::number(modules.count)));

    m_chart->SetAxisLabel("kWh");
    for (std::size_t month = 0; month < months.size(); ++month)
        m_chart->AddBar(months[month], int(months[month]), barColour(months[month], minimum, maximum),
                        kMonthNames[month]);
    m_chart->SetBackgroundColor(Qt::white);
    m_chart->SetAxisColor(Qt::black);
    m_chart->SetTextColor(Qt::blue);
    m_chart->setMinimumSize(kChartSize);

    auto* buttons = okCancelButtons(*this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(information, 0, 0);
    layout->addWidget(computation, 0, 1, 2, 1);
    layout->addWidget(panels, 1, 0);
    layout->addWidget(m_chart, 0, 2, 2, 1);
    layout->addWidget(buttons, 2, 0, 1, 3);
    layout->setColumnStretch(2, 1);
}

QColor CTsSolarRendementDialog::barColour(double value, double minimum, double maximum)
{
    const double span = std::trunc(maximum) - std::trunc(minimum);
    // All months alike are all the colour of the least.
    const float level = span > 0 ? std::clamp(float((std::trunc(value) - std::trunc(minimum)) / span), 0.0f, 1.0f) : 0;
    return QColor(int(253 - level), int(138 + 114 * level), int(1 + 2 * level));
}

QString CTsSolarRendementDialog::monthText(double value)
{
    return QString::asprintf("%.2f kWh", value);
}

QString CTsSolarRendementDialog::chartPath()
{
    const QString folder =
        CRegistryHelper(CRegistryHelper::kSolarKey)
            .ReadString("YieldChartFolder", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return QDir(folder).filePath("Rendement.png");
}

void CTsSolarRendementDialog::accept()
{
    const QString path = chartPath();
    try {
        writeWholePicture(path, m_chart->Picture());
    } catch (const OdError&) {
        ShowErrorBox(
            QString("Le graphique n'a pas pu être enregistré dans « %1 ».").arg(QDir::toNativeSeparators(path)));
    }
    QDialog::accept();
}
