#include "drawing/database/proxy/ProxyGraphics.h"
#include "drawing/database/sink/OdGiExtentsSink.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/formats/DrawingFile.h"
#include "support/SampleDrawings.h"

namespace {

/// Measures a picture and keeps where each of its texts stands.
class TextLines : public OdGiExtentsSink {
public:
    using OdGiExtentsSink::OdGiExtentsSink;

    void text(const OdGiText& text) override
    {
        OdGiExtentsSink::text(text);
        m_texts.push_back(text.placement);
    }

    /// How many lines the texts stand on: those whose baselines lie less than half a text height apart share one.
    int lineCount() const
    {
        std::vector<double> baselines;
        double height = 0;
        for (const OdGeMatrix3d& placement : m_texts) {
            const OdGeVector3d up = placement.yAxis();
            height = std::max(height, up.length());
            baselines.push_back((placement * OdGePoint3d()).asVector().dotProduct(up.normal()));
        }
        std::ranges::sort(baselines);
        int count = baselines.empty() ? 0 : 1;
        for (std::size_t i = 1; i < baselines.size(); ++i)
            count += baselines[i] - baselines[i - 1] > height / 2;
        return count;
    }

private:
    std::vector<OdGeMatrix3d> m_texts;
};

} // namespace

// The writing program stores a picture of each multileader: ours keeps its texts on as many lines, and covers the same
// area but for the widths of the fonts.
TEST(MLeaderPictures, AgreeWithThoseOfTheWritingProgram)
{
    REQUIRE_SAMPLES();
    registerStandardClasses();
    int compared = 0;
    for (const SampleDrawing& sample : sampleDrawings("dwg/")) {
        if (!sample.counts.contains("MULTILEADER"))
            continue;
        const OdDbDatabasePtr drawing = readDrawingFile(sample.path()).database;
        for (const auto& entity : drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
            if (entity->dxfName() != "MULTILEADER" || entity->properties().proxyGraphics.isEmpty())
                continue;
            SCOPED_TRACE(qPrintable(sample.name + ' ' + entity->handle().toString()));
            TextLines ours(drawing.get());
            entity->subWorldDraw(ours);
            TextLines stored(drawing.get());
            ProxyGraphics::play(entity->properties().proxyGraphics, stored);
            EXPECT_EQ(ours.lineCount(), stored.lineCount());
            const double tolerance = 0.03 * stored.extents().diagonal().length();
            EXPECT_LE(ours.extents().min.distanceTo(stored.extents().min), tolerance);
            EXPECT_LE(ours.extents().max.distanceTo(stored.extents().max), tolerance);
            ++compared;
        }
    }
    EXPECT_GE(compared, 15);
}
