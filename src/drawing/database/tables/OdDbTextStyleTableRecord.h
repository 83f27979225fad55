// A text style, or a shape file that linetypes and shapes use (such a record has no name).
#pragma once

#include "drawing/database/sink/OdGiPrimitives.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"

class OdDbTextStyleTableRecord : public OdDbSymbolTableRecord {
    ODRX_DECLARE(OdDbTextStyleTableRecord)

    struct Data {
        QString fileName = QStringLiteral("txt");
        QString bigFontFileName;
        /// 0 when each text has its own height.
        double textSize = 0;
        /// The height used last.
        double priorSize = 2.5;
        double xScale = 1;
        /// Radians.
        double obliquingAngle = 0;
        bool isShapeFile = false;
        bool isVertical = false;
        bool isBackwards = false;
        bool isUpsideDown = false;
    };

    const Data& data() const { return m_data; }
    Data& edit()
    {
        assertWriteEnabled();
        return m_data;
    }
    bool isShapeFile() const { return m_data.isShapeFile; }

    /// The files, and the typeface that the extended data may name.
    OdGiFont font() const;
    /// Drops the typeface of the font before, which would win over the new file.
    void setFileName(const QString& fileName);
    void setTypeface(const QString& typeface, bool isBold = false, bool isItalic = false);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    Data m_data;
};

/// The record of a shape file, by the file's name in any letter case; null when there is none.
OdDbObjectId findShapeFile(const OdDbDatabase& database, const QString& fileName);
OdDbObjectId findOrAddShapeFile(OdDbDatabase& database, const QString& fileName);
