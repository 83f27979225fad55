/*
 * Keeps a terrain with its mesh and files it in drawings. setTerrain takes over a triangulation
 * and derives from it the point and triangle lists that faces and extents read. fileDwg and its
 * helpers serve both reading and writing: they hand each field by reference to the filer, in one
 * fixed order that is the format itself. Whether the terrain was read back or made in this session
 * changes some of the values filed, so that flag is settled before the triangulation is reached.
 */
#include "terrain/CTessarMntDatas.h"

#include <algorithm>

ODRX_DEFINE(CTessarMntDatas, OdDbObject,
            {.name = "CTessarMntDatas",
             .dxfName = kKey,
             .appName = "TESSARMNTDBXAPP | Description: MNT parameters",
             .proxyFlags = 3071,
             .since = OdDb::kR2018,
             .maintenanceRelease = 55,
             .isCustom = true})

namespace {

constexpr int kDataVersion = 1;

/// The count is checked against what remains as the items come, so a false one allocates nothing.
template <class T, class FileItem>
void fileList(OdDbDwgFiler& file, std::vector<T>& items, FileItem fileItem, std::optional<std::int64_t> capacity = {})
{
    // On writing this is the list's size; on reading the filer replaces it with the count from the
    // record, and the loop then appends that many items.
    auto count = std::uint64_t(items.size());
    file(count);
    if (capacity)
        file.constant(*capacity);
    for (std::uint64_t i = 0; i < count; ++i)
        fileItem(file.isReading() ? items.emplace_back() : items[i]);
}

/// Every integer of this record that is wider than a byte takes 64 bits.
void fileWide(OdDbDwgFiler& file, std::array<std::int32_t, 3>& numbers)
{
    for (std::int32_t& number : numbers)
        file.bitLongLong(number);
}

/// What an array of records that grows by 5,000 would hold: it starts at 20,000 when triangulated, and at none when
/// read back from a drawing.
std::int64_t storeCapacity(int count, bool isRestored)
{
    constexpr int kStep = 5000;
    // Rounds up to whole steps: 12,000 points give 15,000 when restored but 20,000 when
    // triangulated, and 20,001 give 25,000 either way. A restored terrain without points gives 0.
    const int grown = (count + kStep - 1) / kStep * kStep;
    return isRestored ? grown : std::max(4 * kStep, grown);
}

void filePoint(OdDbDwgFiler& file, PointRecord& point)
{
    file.rawChar(point.isValid);
    file.rawChar(point.code);
    file.rawChar(point.auxiliaryWord);
    file.rawChar(point.isIntegrated);
    file.rawChar(point.number);
    file(point.position);
    file.bitLongLong(point.link);
}

void fileBreakLine(OdDbDwgFiler& file, BreakLine& line)
{
    file(line.firstWord, line.code);
    file.rawChar(line.isIntegrated);
    file(line.texts[0], line.texts[1]);
    fileList(file, line.vertices, [&](BreakLine::Vertex& vertex) {
        file.bitLongLong(vertex.number);
        file.bitLongLong(vertex.slot);
    });
}

void fileEngine(OdDbDwgFiler& file, TerrainEngine& engine, bool isRestored)
{
    // The texts are numbered from 1 and filed in this order, not in sequence. Sorting the list
    // would put texts in each other's place when an existing drawing is read.
    for (int number : {1, 3, 2, 6, 7, 5, 4})
        file(engine.headerTexts[number - 1]);
    file.bitLongLong(engine.headerInteger);
    for (double& real : engine.headerReals)
        file(real);
    fileList(
        file, engine.points.records, [&](PointRecord& point) { filePoint(file, point); },
        storeCapacity(engine.points.count(), isRestored));
    fileList(file, engine.breakLines, [&](BreakLine& line) { fileBreakLine(file, line); });
}

/// A triangulation that was read back counts no points of its own, since it was made before they were restored.
void fileTriangulation(OdDbDwgFiler& file, Triangulation& triangulation, bool isRestored)
{
    fileEngine(file, triangulation.engine, isRestored);
    fileList(file, triangulation.auxiliaryLists, [&](std::vector<AuxiliaryPoint>& list) {
        fileList(file, list, [&](AuxiliaryPoint& point) {
            file.bitLongLong(point.first);
            file.bitLongLong(point.second);
            file(point.position);
        });
    });
    file.constant<std::int64_t>(isRestored ? 0 : triangulation.engine.points.count());
    file(triangulation.realParameter);
    fileList(file, triangulation.triangles, [&](TriangleRecord& triangle) {
        file(triangle.flag);
        fileWide(file, triangle.vertices);
        fileWide(file, triangle.neighbours);
    });
}

} // namespace

OdSmartPtr<const CTessarMntDatas> CTessarMntDatas::of(const OdDbObject& mesh)
{
    const OdDbObjectId entry = mesh.extensionEntry(kKey);
    const auto datas = entry ? entry.safeOpen<CTessarMntDatas>() : nullptr;
    // Callers can test the pointer alone: whatever comes back has at least one triangle.
    return datas && !datas->m_triangles.empty() ? datas : nullptr;
}

void CTessarMntDatas::setTerrain(Triangulation triangulation, const OdGeVector3d& origin)
{
    assertWriteEnabled();
    // The flag decides which capacity and point count fileTriangulation files, so a new
    // triangulation has to reset it.
    m_isRestored = false;
    m_origin = origin;
    m_triangulation = std::move(triangulation);
    m_points.clear();
    // The points are copied from the member, because the argument was moved from just above. Their
    // order is kept, since the triangles refer to them by position.
    for (const PointRecord& record : m_triangulation.engine.points.records)
        m_points.push_back(record.position);
    m_triangles.clear();
    // The engine numbers its points from 1, while m_triangles holds indexes from 0: a triangle 1,
    // 2, 3 becomes 0, 1, 2.
    for (const TriangleRecord& triangle : m_triangulation.triangles)
        m_triangles.push_back({triangle.vertices[0] - 1, triangle.vertices[1] - 1, triangle.vertices[2] - 1});
}

std::vector<std::int32_t> CTessarMntDatas::faces() const
{
    std::vector<std::int32_t> faces;
    faces.reserve(4 * m_triangles.size());
    // Triangle 0, 1, 2 becomes 3, 0, 1, 2: the leading 3 is the number of corners, hence four
    // numbers per triangle.
    for (const auto& [a, b, c] : m_triangles)
        faces.insert(faces.end(), {3, a, b, c});
    return faces;
}

OdGeExtents3d CTessarMntDatas::extents() const
{
    OdGeExtents3d box;
    for (const OdGePoint3d& point : m_points)
        box.addPoint(point);
    return box;
}

void CTessarMntDatas::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.dataVersion(kDataVersion);
    file(m_origin);
    fileList(file, m_points, [&](OdGePoint3d& point) { file(point); });
    fileList(file, m_triangles, [&](std::array<std::int32_t, 3>& triangle) { fileWide(file, triangle); });
    // A filer that is not a file carries the flag along, so the object that receives the data is
    // filed as its source would be. A file does not store it: reading from one sets it, and
    // writing leaves it as it is. This must come before fileTriangulation, which uses the flag.
    if (!file.isFile())
        file(m_isRestored);
    else if (file.isReading())
        m_isRestored = true;
    fileTriangulation(file, m_triangulation, m_isRestored);

    // The cast turns a negative index into a huge one, so a single comparison covers both ends:
    // with 3 points, 0 to 2 pass while 3 and -1 fail.
    const auto isPoint = [this](std::int32_t index) { return std::size_t(index) < m_points.size(); };
    const auto hasPoints = [&](const auto& triangle) { return std::ranges::all_of(triangle, isPoint); };
    // Checked once everything has been read, since the triangles can only be judged against the
    // complete point list. Later code can then use the indexes without testing them.
    if (file.isReading() && !(std::ranges::all_of(m_triangles, hasPoints) && m_triangulation.isConsistent()))
        throw OdError(eDamagedFile, "Les triangles du terrain désignent des points qui n'existent pas");
}
