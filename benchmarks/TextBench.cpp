/*
 * Times how long single-line and multi-line texts take to give their extents; the texts, no two
 * alike, are made before the clock starts.
 */
#include "Bench.h"
#include "drawing/entities/text/OdDbMText.h"
#include "drawing/entities/text/OdDbText.h"

namespace {

// The report titles spell this number out and must change with it.
constexpr int kTexts = 20'000;

template <class Text>
double secondsToMeasure(void (Text::*setText)(const QString&))
{
    std::vector<OdSmartPtr<Text>> texts;
    for (int i = 0; i < kTexts; ++i) {
        texts.push_back(Text::createObject());
        (texts.back().get()->*setText)(QString("Pieu n° %1 à %2 m").arg(i).arg(i * 0.37));
    }
    return secondsOf([&] { std::ranges::for_each(texts, [](const auto& text) { text->getGeomExtents(); }); }, 3);
}

} // namespace

BENCHMARK(text)
{
    reportTime("measure 20,000 texts", secondsToMeasure(&OdDbText::setTextString), 0.05);
    reportTime("lay out 20,000 multi-line texts", secondsToMeasure(&OdDbMText::setContents), 0.1);
}
