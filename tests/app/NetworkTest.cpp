/*
 * Runs the update check and the image download against a web server inside the test. Each server
 * answers the requests it expects and turns others into a failure or a trap, so a wrong request
 * shows in the result.
 */
#include "app/network/HttpGet.h"
#include "drawing/database/OdDbHostAppServices.h"
#include "program/ProgramTest.h"
#include "support/LocalWebServer.h"

using Network = ProgramTest;

TEST_F(Network, UpdateCheckTellsCurrentFromOutdatedFromFailed)
{
    const auto check = [&](const QString& server) {
        app().settings().updateServer.set(server);
        return run("ribbon Affichage > Version > Mise à jour").filter("box: ").join('|');
    };
    const QString failed = "box: La recherche de mise à jour a échoué.";
    // Commas and points both separate the parts of a version. In the padded answer the version and
    // blanks fill 11 + 88 = 99 characters, and the text after them must not spoil the comparison.
    const std::pair<QByteArray, QString> cases[] = {
        {LocalWebServer::ok("4,1,24,2412\r\n"), R"(box: La version que vous utilisez est à jour\n 4.1.24.2412)"},
        {LocalWebServer::ok("4.1.24.2412" + QByteArray(88, ' ') + "cut"),
         "box: La version que vous utilisez est à jour"},
        {LocalWebServer::ok("5.0.0.1"), R"(box: La version que vous utilisez n'est pas à jour\n votre version: )"
                                        R"(4.1.24.2412\nLa version en telechargement: 5.0.0.1)"},
        {LocalWebServer::ok("<html>Please log in"), failed},
        {LocalWebServer::ok("4.\xFF"), failed},
        {LocalWebServer::notFound(), failed},
    };
    QString stoppedServer;
    for (const auto& [response, message] : cases) {
        const LocalWebServer server([response = response](const QByteArray& request) {
            const bool isExpected = request.startsWith("GET /Users/Release.php ") && request.contains("Vigilo");
            return isExpected ? response : LocalWebServer::notFound();
        });
        // The server ends with this pass of the loop, so after the loop its address stands for a
        // host that no longer answers.
        stoppedServer = server.host();
        // Compares the beginning only, since the box may say more after the expected text.
        EXPECT_EQ(check(server.host()).left(message.size()), message);
    }
    EXPECT_EQ(check(stoppedServer).left(failed.size()), failed);
    EXPECT_EQ(check("").left(failed.size()), failed);
}

TEST_F(Network, ImagesAreDownloadedFromTheWebOnlyAndDeletedAtExit)
{
    const QByteArray secret = "file://" + scratchFile("secret", "password").toUtf8();
    // A redirect within the web is followed. Any path other than the two known ones redirects to a
    // local file, whose contents must not come back as an image.
    const LocalWebServer server([&](const QByteArray& request) {
        if (request.startsWith("GET /moved"))
            return LocalWebServer::redirect("/plan.png");
        return request.startsWith("GET /plan.png") ? LocalWebServer::ok("pixels") : LocalWebServer::redirect(secret);
    });
    const auto find = [&](const QString& path, auto hint) {
        return odHostAppServices().findFile("HTTP://" + server.host() + path, &database(), hint);
    };
    app();

    const QString copy = find("/moved", OdDbHostAppServices::kEmbeddedImageFile);
    EXPECT_EQ(fileContents(copy), "pixels");
    EXPECT_EQ(find("/trap", OdDbHostAppServices::kEmbeddedImageFile), "");
    EXPECT_EQ(find("/plan.png", OdDbHostAppServices::kXRefDrawing), "");
    // The body "pixels" has 6 bytes, one over the limit, and the download throws rather than
    // return a shortened body.
    EXPECT_THROW(httpGet("http://" + server.host() + "/plan.png", {.maxBytes = 5}), OdError);

    run("restart");
    EXPECT_FALSE(QFile::exists(copy));
}
