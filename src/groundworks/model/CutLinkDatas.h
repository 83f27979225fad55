// What links an entity that a cut produced (the section of a solid in the cut view of a fan array) back to where it
// came from: the element of which the cut view was made, under whose item the project tree lists the entity, and the
// element whose section it is. Three classes share this shape, one per kind of cut view.
#pragma once

#include "drawing/database/OdDbObject.h"

class CutLinkDatas : public OdDbObject {
public:
    static constexpr std::int32_t kVersion = 100;
    /// The kind of a fan array's cut.
    static constexpr std::uint8_t kFanArrayCut = 7;

    QString GetName() const { return m_name; }
    void SetName(const QString& name) { change(m_name, name); }
    /// The element of which the cut view was made.
    OdDbHandle GetSourceId() const { return m_source; }
    void SetSourceId(OdDbHandle handle) { change(m_source, handle); }
    /// The element whose section this is.
    OdDbHandle GetTargetId() const { return m_target; }
    void SetTargetId(OdDbHandle handle) { change(m_target, handle); }
    std::uint8_t GetKind() const { return m_kind; }
    void SetKind(std::uint8_t kind) { change(m_kind, kind); }

protected:
    /// The owner came with version 2, for the classes that have one.
    void fileLink(OdDbDwgFiler& file, OdDbHandle* owner);

private:
    QString m_name;
    OdDbHandle m_source;
    OdDbHandle m_target;
    std::uint8_t m_kind = 0;
};

/// A plain cut.
class CEltCoupeDatas : public CutLinkDatas {
    ODRX_DECLARE(CEltCoupeDatas)
    static constexpr const char* kKey = "ELTCOUPEDATA";

    void fileDwg(OdDbDwgFiler& file) override;
};

/// The cut of a fan.
class CEltCoupeAureoleDatas : public CutLinkDatas {
    ODRX_DECLARE(CEltCoupeAureoleDatas)
    static constexpr const char* kKey = "ELTCOUPEAUREOLEDATA";

    OdDbHandle GetOwnerId() const { return m_owner; }
    void SetOwnerId(OdDbHandle handle) { change(m_owner, handle); }
    void fileDwg(OdDbDwgFiler& file) override;

private:
    OdDbHandle m_owner;
};

/// The cut of a fan array.
class CEltCoupeReseauDatas : public CutLinkDatas {
    ODRX_DECLARE(CEltCoupeReseauDatas)
    static constexpr const char* kKey = "ELTCOUPERESEAUDATA";

    OdDbHandle GetOwnerId() const { return m_owner; }
    void SetOwnerId(OdDbHandle handle) { change(m_owner, handle); }
    void fileDwg(OdDbDwgFiler& file) override;

private:
    OdDbHandle m_owner;
};
