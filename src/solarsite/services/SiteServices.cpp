/*
 * Builds request URLs from the configured addresses and fetches them with httpGet, with wider
 * limits for pictures than for service answers.
 */
#include "solarsite/services/SiteServices.h"

#include "app/network/HttpGet.h"
#include "drawing/database/runtime/OdError.h"
#include "toolkit/settings/CRegistryHelper.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

// The shift by 20 counts in MiB: 16 here, 64 for a picture.
constexpr HttpOptions kServiceRequest{.connectTime = 10s, .totalTime = 30s, .maxBytes = 16 << 20};
constexpr HttpOptions kPictureDownload{.connectTime = 10s, .totalTime = 60s, .maxBytes = 64 << 20};

} // namespace

QString SiteService::address() const
{
    QString value = CRegistryHelper(CRegistryHelper::kSolarKey).ReadString(setting, defaultAddress).trimmed();
    // Paths are appended directly, so one starting with "/" would otherwise get a double slash.
    while (value.endsWith('/'))
        value.chop(1);
    return value;
}

QByteArray requestFromService(const SiteService& service, const QString& path)
{
    const QString url = service.address() + path;
    try {
        return httpGet(url, kServiceRequest);
    } catch (const OdError& error) {
        // Rethrown so that the message names the service and the address in use.
        throw OdError(
            eCantOpenFile,
            QString("Pas de réponse de %1 (%2) : %3").arg(service.description, service.address(), error.what()));
    }
}

QByteArray downloadPicture(const QString& url)
{
    return httpGet(url, kPictureDownload);
}
