#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/runtime/OdError.h"
#include "solar/CModuleEntity.h"
#include "solarsite/commands/SiteCommands.h"
#include "solarsite/dialogs/CTsSolarRendementDialog.h"
#include "solarsite/yield/MonthlyYield.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/dialogs/WaitCursor.h"

#include <QDate>

namespace {

constexpr double kStandardIrradiance = 1000; // W/m²

ModuleSummary summariseModules(const CTsCommandCommon& command)
{
    ModuleSummary summary;
    const auto modelSpace = command.database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
    for (OdDbObjectId id : modelSpace->entityIds()) {
        if (!id.open<CModuleEntity>())
            continue;
        // A module without a power is given one, which is kept.
        const auto module = id.safeOpenForWrite<CModuleEntity>();
        summary.efficiency = module->GetEfficacite(kStandardIrradiance);
        summary.name = module->GetModuleName();
        summary.length = module->GetLongueur() / 1000;
        summary.width = module->GetLargeur() / 1000;
        summary.power = module->GetPun();
        summary.uoc = module->GetUoc();
        summary.voc = module->GetVoc();
        ++summary.count;
    }
    return summary;
}

} // namespace

void TsCmd::CTsSolarRendement::run(CTsCommandCommon& command)
{
    const std::vector<SiteGeoreference> sites = CollectSiteGeoreferences(command.database(), kMapLayer);
    if (sites.empty()) {
        ShowMessageBox("Pas de georeferencement, calcul impossible !!!");
        return;
    }
    YieldReport report{.site = sites.back(), .modules = summariseModules(command)};
    if (report.modules.count == 0) {
        ShowMessageBox("Aucun module dans le dessin : il n'y a pas de production à calculer.");
        return;
    }
    report.year = QDate::currentDate().year() - 1;
    const double totalArea = report.modules.count * report.modules.area();
    {
        const WaitCursor wait;
        for (int month = 1; month <= 12; ++month) {
            double energy = 0;
            try {
                energy = ComputeMonthEnergy(report.site.latitude, report.site.longitude, report.year, month, totalArea,
                                            report.modules.efficiency / 100);
            } catch (const std::exception& error) {
                ShowErrorBox(QString("Calcul du rendement impossible : %1").arg(failureText(error)));
                return;
            }
            command.Print(
                FormatText("Énergie moyenne produite pour le mois de %s: %.3f kWh", kMonthNames[month - 1], energy));
            report.months[std::size_t(month - 1)] = energy;
        }
    }
    CTsSolarRendementDialog dialog(report);
    dialog.exec();
}
