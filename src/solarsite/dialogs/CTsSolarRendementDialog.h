// The monthly production of the modules: the site and the modules, a month list and a bar chart. OK also saves the
// chart as "Rendement.png" in the folder of the setting "YieldChartFolder".
#pragma once

#include "solarsite/yield/YieldReport.h"

#include <QDialog>

class CGraphCtrl;

class CTsSolarRendementDialog : public QDialog {
public:
    explicit CTsSolarRendementDialog(const YieldReport& report);

    /// The month's bar: orange for the least, yellow for the most.
    static QColor barColour(double value, double minimum, double maximum);
    /// "%.2f kWh".
    static QString monthText(double value);
    /// Where OK saves the chart.
    static QString chartPath();

    void accept() override;

private:
    CGraphCtrl* m_chart;
};
