#include "drawing/database/files/FileSearch.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(FileSearch, ARelativePathFoundFromTheOldFolderLeadsToTheSameFileFromTheNewOne)
{
    const QTemporaryDir root;
    const QString old = root.filePath("project/old");
    touch(old + "/img/site.png");
    touch(old + "/beside.png");
    touch(root.filePath("project/shared/plan.pdf"));

    struct Case {
        const char* stored;
        QString newFolder;
        std::optional<QString> expected;
    };
    const QString sibling = root.filePath("project/new");
    const QString deeper = old + "/deep/er";
    const QString elsewhere = "/" + QFileInfo(root.path()).fileName() + "-elsewhere/plans";
    const Case cases[] = {
        {"img/site.png", sibling, "../old/img/site.png"},
        {"./img/site.png", deeper, "../../img/site.png"},
        {"img\\site.png", sibling, "..\\old\\img\\site.png"},
        // The file's own letter case is the one that is stored.
        {"IMG\\SITE.PNG", deeper, "..\\..\\img\\site.png"},
        {"../shared/plan.pdf", deeper, "../../../shared/plan.pdf"},
        // Found beside the drawing by its name alone, as it is shown.
        {"scans/beside.png", sibling, "../old/beside.png"},
        // Folders that share only the root have no relative path worth the name.
        {"img/site.png", elsewhere, old + "/img/site.png"},
        // Copied into a drawing that has no folder yet.
        {"img\\site.png", "", old + "/img/site.png"},
        {"gone/site.png", sibling, std::nullopt},
        {"/srv/plans/site.png", sibling, "/srv/plans/site.png"},
        {"C:\\plans\\site.png", sibling, "C:\\plans\\site.png"},
        {"\\\\server\\plans\\site.png", sibling, "\\\\server\\plans\\site.png"},
        {"", sibling, ""},
    };
    for (const Case& test : cases)
        EXPECT_EQ(rerootStoredPath(test.stored, old, test.newFolder), test.expected)
            << test.stored << " to " << test.newFolder.toStdString();
}
