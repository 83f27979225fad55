#include "app/network/UpdateCheck.h"

#include "app/CTessarIVApp.h"
#include "app/network/HttpGet.h"
#include "drawing/database/runtime/OdError.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/dialogs/WaitCursor.h"

#include <QRegularExpression>

using namespace std::chrono_literals;

QString GetOwnVersionText()
{
    return TESSAR_VERSION;
}

QString GetLatestVersionText(const QString& server)
{
    if (server.isEmpty())
        throw OdError(eInvalidInput, "Aucun serveur de mise à jour n'est défini (réglage UpdateServer).");

    const WaitCursor waitCursor;
    const HttpOptions options{
        .connectTime = 3s, .totalTime = 6s, .maxBytes = 99, .cutLongAnswer = true, .userAgent = "Vigilo"};
    const QByteArray answer = httpGet("http://" + server + "/Users/Release.php", options);
    const QString version = QString::fromUtf8(answer.constData()).trimmed().replace(',', '.');

    // A hotel's login page is an answer too.
    static const QRegularExpression startsLikeVersion("^[0-9]");
    if (!version.contains(startsLikeVersion) || version.contains(QChar::ReplacementCharacter))
        throw OdError(eInvalidInput, "La réponse du serveur n'est pas un numéro de version.");
    return version;
}

void OnCheckUpdate()
{
    try {
        const QString latest = GetLatestVersionText(theApp().settings().updateServer);
        const QString own = GetOwnVersionText();
        if (latest == own)
            ShowMessageBox(FormatText("La version que vous utilisez est à jour\n %s", latest));
        else
            ShowMessageBox(FormatText("La version que vous utilisez n'est pas à jour\n votre version: %s\n"
                                      "La version en telechargement: %s",
                                      own, latest));
    } catch (const OdError& error) {
        ShowErrorBox("La recherche de mise à jour a échoué.\n" + error.description());
    }
}
