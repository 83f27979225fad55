// A note, which is a text or a block, with any number of leaders. It holds its whole geometry and a copy of its
// style's settings, so it is drawn without the style.
#pragma once

#include "drawing/entities/annotation/multileader/MLeaderContext.h"

class OdDbBlockReference;
class PartList;

class OdDbMLeader : public OdDbEntity {
    ODRX_DECLARE(OdDbMLeader)

    const MLeader::Context& context() const { return m_context; }
    const MLeader::Settings& settings() const { return m_settings; }
    OdDbObjectId styleId() const { return m_style; }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    /// The note, then the points of the lines.
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    /// Before the 2010 format, where a line has its own arrowhead.
    struct Arrowhead {
        std::int32_t lineIndex = 0;
        OdDbObjectId block;
    };
    /// The value of one attribute of the block.
    struct Label {
        OdDbObjectId definition;
        QString text;
        std::int16_t index = 0;
        double width = 0;
    };

    PartList parts() const;
    MTextBody textBody() const;
    /// Of the text as drawn, in its plane: the space that the frame holds.
    OdGeExtents2d textBox(const MTextBody& body) const;
    OdSmartPtr<OdDbBlockReference> blockReference() const;
    void addRoot(PartList& parts, const MLeader::Root& root) const;
    void addTextRule(PartList& parts, const MLeader::Root& root, const OdGePoint3d& landing) const;
    void transformNote(const OdGeMatrix3d& matrix);
    void fileDxfSettings(OdDbDxfFiler& file);

    MLeader::Context m_context;
    MLeader::Settings m_settings;
    OdDbObjectId m_style;
    /// One bit for each setting that differs from the style's.
    std::int32_t m_overrides = 0;
    std::vector<Arrowhead> m_arrowheads;
    std::vector<Label> m_labels;
    bool m_isTextDirectionNegative = false;
    std::int16_t m_alignmentInEditor = 0;
    std::int16_t m_textJustification = 1;
    bool m_extendsToText = false;
};
