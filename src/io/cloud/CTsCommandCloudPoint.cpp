/*
 * Lets the user pick a file, converts it to a cloud file when its extension calls for that, and
 * attaches the result as a new entity. Conversion and attachment both come before the entity is
 * appended, so an OdError from either leaves no cloud in the drawing and is shown as a message.
 */
#include "io/cloud/CTsCommandCloudPoint.h"

#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/objects/OdDbDictionaryVar.h"
#include "drawing/formats/cloud/CloudConverter.h"
#include "drawing/formats/cloud/CloudFile.h"
#include "drawing/formats/cloud/OdDbPointCloudEx.h"
#include "io/cloud/OdPointCloudLasDataSource.h"
#include "io/cloud/TextCloudSources.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/dialogs/WaitCursor.h"

#include <QFileInfo>

namespace {

/// Null for a file that needs no conversion.
std::unique_ptr<OdPointCloudDataSource> sourceFor(const QString& path)
{
    // Only the last extension counts, in any case: "site.v2.LAZ" gives "laz".
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == "pts")
        return std::make_unique<OdPointCloudPtsDataSource>(path);
    if (extension == "las" || extension == "laz")
        return std::make_unique<OdPointCloudLasDataSource>(path);
    if (extension == "asc")
        return std::make_unique<OdPointCloudAscDataSource>(path);
    return nullptr;
}

/// Another program's file of that name could not be made again.
bool mayReplace(const QString& path)
{
    QFile old(path);
    // The tests run from left to right, so the question appears only for a file that can be read
    // and does not begin with the cloud signature. A missing file or an earlier conversion passes
    // silently.
    return !old.open(QIODevice::ReadOnly) || old.read(sizeof kCloudSignature).startsWith(kCloudSignature) ||
           AskMessageBox(FormatText("Le fichier %s vient d'un autre programme. Le remplacer ?", path)) ==
               QMessageBox::Yes;
}

void attachCloud(CTsCommandCommon& command, QString path)
{
    if (const auto source = sourceFor(path)) {
        const QString converted = withExtension(path, ".rcs");
        if (!mayReplace(converted))
            return;
        const WaitCursor waiting;
        command.ShowWarning(FormatText("Transformation de votre fichier %s", path));
        // The assignment in the argument is completed before the conversion starts, so the message
        // and the attachment below use the new file. The source is unaffected, having been built
        // from the original path.
        convertPointCloud(*source, path = converted);
        command.ShowWarning(FormatText("creation du fichier %s et affichage", path));
    }
    const auto cloud = command.NewEntity<OdDbPointCloudEx>();
    cloud->attach(path);
    command.Append(cloud);
    setDictionaryVariable(command.database(), "POINTCLOUDBOUNDARY", "0");
    setDictionaryVariable(command.database(), "POINTCLOUDPOINTSIZE", "1");
}

} // namespace

void TsCmd::CTsCommandCloudPoint::run(CTsCommandCommon& command)
{
    const QString path = ShowOpenFileDialog({"CloudPoint files (*.pcg *.rcs)", "Lidar files (*.las *.laz)",
                                             "Points files (*.pts)", "Ascii files (*.asc)", "All Files (*)"});
    if (path.isEmpty())
        return;
    try {
        attachCloud(command, path);
    } catch (const OdError& error) {
        ShowErrorBox(error.description());
    }
    // Reached after success and after a reported error alike, so that no progress text is left
    // standing.
    command.ShowWarning({});
}
