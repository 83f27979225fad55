// A new drawing on a small device, with short ways to put things in it and to ask what the picture shows.
#pragma once

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"

#include <gtest/gtest.h>

inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kRed = 0xFFFF0000;
inline constexpr QRgb kGreen = 0xFF00FF00;
inline constexpr QRgb kBlue = 0xFF0000FF;

/// An entity that draws whatever a test tells it to.
class Figure : public OdDbEntity {
    ODRX_DECLARE(Figure)

    std::function<void(OdGiWorldDraw&)> world;
    std::function<void(OdGiWorldDraw&, const OdGiViewport&)> perView;

    bool subWorldDraw(OdGiWorldDraw& sink) const override
    {
        world(sink);
        return !perView;
    }
    void subViewportDraw(OdGiWorldDraw& sink, const OdGiViewport& viewport) const override { perView(sink, viewport); }
};

OdGePoint3dArray rectangle(double left, double bottom, double right, double top, double z = 0);
void drawFace(OdGiWorldDraw& sink, const OdGePoint3dArray& corners);
int countOf(const QImage& picture, QRgb colour);
/// The share of the pixels that plainly differ.
double differenceOf(const QImage& a, const QImage& b);

/// The view shows 0 to 200 by 0 to 100, one unit to a pixel, on black.
class Studio : public testing::Test {
protected:
    explicit Studio(OdGsDevice::Driver driver = OdGsDevice::Driver::Painter);

    OdGsView& view() const { return device->activeView(); }
    void lookAt(const OdGePoint3d& target, double fieldHeight, const OdGeVector3d& from = OdGeVector3d::kZAxis);
    /// Shows the current layout on a new device.
    void showLayout(const QSize& size);

    /// To `block`, or to model space. A colour of 0 leaves it by layer.
    OdDbObjectId add(const OdDbEntityPtr& entity, QRgb colour = 0, OdDbObjectId block = {});
    OdDbObjectId addFigure(std::function<void(OdGiWorldDraw&)> draw, QRgb colour = 0, OdDbObjectId block = {});
    OdDbObjectId addLine(const OdGePoint3d& from, const OdGePoint3d& to, QRgb colour = 0, OdDbObjectId block = {});
    OdDbObjectId addCircle(const OdGePoint3d& centre, double radius, QRgb colour = 0);
    /// A filled square of side 10.
    OdDbObjectId addSquare(const OdGePoint2d& centre, QRgb colour = 0, OdDbObjectId block = {});
    OdDbObjectId addReference(OdDbObjectId definition, const OdGePoint3d& position, OdDbObjectId block = {});
    OdDbObjectId newBlock(const QString& name) { return database->findOrAddSymbol(OdDb::kBlockTable, name); }
    OdDbObjectId newLayer(const QString& name, QRgb colour);
    static OdDbEntityPtr edit(OdDbObjectId id) { return id.safeOpenForWrite<OdDbEntity>(); }
    static OdDbLayerTableRecord::Data& editLayer(OdDbObjectId id)
    {
        return id.safeOpenForWrite<OdDbLayerTableRecord>()->edit();
    }

    QRgb colourAt(const OdGePoint3d& point) const;

    OdDbDatabasePtr database;
    std::unique_ptr<OdGsLayoutHelper> device;

private:
    OdGsDevice::Driver m_driver;
};
