// A point cloud in a drawing. The drawing holds only the path of its file and where it is placed; each view reads as
// many points as it can show. Without its file it is drawn as a box.
#pragma once

#include "drawing/database/OdDbEntity.h"

class CloudFile;

class OdDbPointCloudEx : public OdDbEntity {
    ODRX_DECLARE(OdDbPointCloudEx)

    /// Puts the cloud on its source's coordinates. Throws OdError if the file is no cloud of ours.
    void attach(const QString& path);

    const QString& sourcePath() const { return m_path; }
    /// Another way to the same file, as when the drawing moves.
    void setSourcePath(const QString& path) { change(m_path, path); }
    /// From the coordinates of the file.
    const OdGeMatrix3d& placement() const { return m_placement; }
    /// Where the least corner of the cloud has come to lie.
    OdGePoint3d location() const { return m_placement * m_extents.min; }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;
    void subViewportDraw(OdGiWorldDraw& sink, const OdGiViewport& viewport) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdGePoint3dArray subGetGripPoints() const override { return {location()}; }

private:
    /// Null when it is missing or damaged.
    CloudFile* cloud() const;

    QString m_path;
    OdGeMatrix3d m_placement;
    OdGeExtents3d m_extents{{}, {}};
    mutable std::optional<std::shared_ptr<CloudFile>> m_cloud;
};
