/*
 * Checks proposed CSV names against a table of paths: dots in folder names do not count, and a
 * path without any dot gives just ".csv".
 */
#include "io/points/ExportRoad.h"

#include <gtest/gtest.h>

TEST(ExportRoad, ProposesTheDrawingsNameCutAtTheFirstDotOfItsFileName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/plans/site.final.dwg", "/plans/site.csv"},
        {"/projects/v1.2/site.dwg", "/projects/v1.2/site.csv"},
        {"/plans/site", ".csv"},
        {"", ".csv"},
    };
    for (const auto& [drawing, proposed] : cases)
        EXPECT_EQ(proposedExportName(drawing), proposed) << drawing;
}
