// What makes an ordinary entity (a solid, a mesh, a block reference) an element of the ground-works project: a data
// object in its extension dictionary, under the key of its kind. The kind is the class of the data object; the
// entity keeps its geometry. Each element has a short name, which labels it in the project tree, a long name and a
// description, and some kinds carry parameters of their own.
//
// Fields that nothing in this program uses are kept so that they reach the file again as they came.
#pragma once

#include "drawing/database/OdDbObject.h"

/// The part that the seven kinds of element share.
class CElementDatas : public OdDbObject {
public:
    QString GetShortName() const { return m_shortName; }
    void SetShortName(const QString& name) { change(m_shortName, name); }
    QString GetLongName() const { return m_longName; }
    void SetLongName(const QString& name) { change(m_longName, name); }
    QString GetDescription() const { return m_description; }
    void SetDescription(const QString& text) { change(m_description, text); }
    QString GetText4() const { return m_text4; }
    void SetText4(const QString& text) { change(m_text4, text); }
    QString GetText5() const { return m_text5; }
    void SetText5(const QString& text) { change(m_text5, text); }

    /// What the project tree derives from the element's solid, once. It lives only in memory, null after reading, so
    /// keeping one is no change of the drawing.
    OdRxObjectPtr GetCachedObject() const { return m_cachedObject; }
    void SetCachedObject(const OdRxObjectPtr& object) const { m_cachedObject = object; }

protected:
    void fileNames(OdDbDwgFiler& file) { file(m_shortName, m_longName, m_description); }
    /// Read from version 101 and 102 on.
    void fileLaterTexts(OdDbDwgFiler& file)
    {
        file.since(101, m_text4);
        file.since(102, m_text5);
    }

    QString m_shortName;
    QString m_longName;
    QString m_description;
    QString m_text4;
    QString m_text5;

private:
    mutable OdRxObjectPtr m_cachedObject;
};

/// The kinds whose record reached version 200, which added three values at its end.
class CElementDatas200 : public CElementDatas {
public:
    static constexpr std::int32_t kVersion = 200;

protected:
    /// The colour index that the kind's layer is given, and the real of the kind.
    CElementDatas200(std::int16_t colorIndex, double real) : m_colorIndex(colorIndex), m_real(real) {}
    void fileVersion200(OdDbDwgFiler& file) { file.since(kVersion, m_text6, m_colorIndex, m_real); }

    QString m_text6;
    std::int16_t m_colorIndex;
    double m_real;
};

class CObstacleDatas : public CElementDatas200 {
    ODRX_DECLARE(CObstacleDatas)
    static constexpr const char* kKey = "OBSTACLEDATA";

    CObstacleDatas() : CElementDatas200(1, 0.7) {}
    void fileDwg(OdDbDwgFiler& file) override;

private:
    double m_obstacleReal = 0;
    OdDbHandle m_obstacleHandle;
};

class CEnvironnementDatas : public CElementDatas200 {
    ODRX_DECLARE(CEnvironnementDatas)
    static constexpr const char* kKey = "ENVIRONNEMENTDATA";

    CEnvironnementDatas() : CElementDatas200(223, 0.5) {}
    void fileDwg(OdDbDwgFiler& file) override;

private:
    bool m_environmentFlag = false;
};

/// A working area.
class CEmpriseDatas : public CElementDatas200 {
    ODRX_DECLARE(CEmpriseDatas)
    static constexpr const char* kKey = "EMPRISEDATA";

    CEmpriseDatas() : CElementDatas200(5, 0.7) {}
    void fileDwg(OdDbDwgFiler& file) override;
};

/// A solid to be filled with grout.
class CSolideCibleInjectionDatas : public CElementDatas200 {
    ODRX_DECLARE(CSolideCibleInjectionDatas)
    static constexpr const char* kKey = "SOLIDECIBLEINJECTIONDATA";

    CSolideCibleInjectionDatas() : CElementDatas200(4, 0.7) {}
    void fileDwg(OdDbDwgFiler& file) override;

    double GetFanSpacing() const { return m_fanSpacing; }
    void SetFanSpacing(double spacing) { change(m_fanSpacing, spacing); }
    double GetBoreholeSpacing() const { return m_boreholeSpacing; }
    void SetBoreholeSpacing(double spacing) { change(m_boreholeSpacing, spacing); }
    /// Only valid solids are cut for the fan arrays' cut views. A newly classified one is not.
    bool GetValid() const { return m_isValid; }
    void SetValid(bool isValid) { change(m_isValid, isValid); }
    double GetVolume() const { return m_volume; }
    void SetVolume(double volume) { change(m_volume, volume); }

private:
    double m_fanSpacing = 0;
    double m_boreholeSpacing = 0;
    bool m_isValid = false;
    double m_volume = 0;
};

/// A body of the ground.
class CGeologieDatas : public CElementDatas200 {
    ODRX_DECLARE(CGeologieDatas)
    static constexpr const char* kKey = "GEOLOGIEDATA";

    CGeologieDatas() : CElementDatas200(3, 0.7) {}
    void fileDwg(OdDbDwgFiler& file) override;

    double GetBoreholeSpacing() const { return m_boreholeSpacing; }
    void SetBoreholeSpacing(double spacing) { change(m_boreholeSpacing, spacing); }
    double GetFanSpacing() const { return m_fanSpacing; }
    void SetFanSpacing(double spacing) { change(m_fanSpacing, spacing); }
    double GetMaxRadiusEffect() const { return m_maxRadiusEffect; }
    void SetMaxRadiusEffect(double radius) { change(m_maxRadiusEffect, radius); }
    double GetVoidRatio() const { return m_voidRatio; }
    void SetVoidRatio(double ratio) { change(m_voidRatio, ratio); }

private:
    double m_boreholeSpacing = 0;
    double m_fanSpacing = 0;
    double m_geologyReal = 0;
    double m_maxRadiusEffect = 0;
    double m_voidRatio = 0;
};

/// An element of no other kind. Its fourth and fifth texts were there from the start.
class COtherDatas : public CElementDatas200 {
    ODRX_DECLARE(COtherDatas)
    static constexpr const char* kKey = "OTHERDATA";

    COtherDatas() : CElementDatas200(223, 0.7) {}
    void fileDwg(OdDbDwgFiler& file) override;
};

/// An injection zone, in which fan arrays are laid out.
class CZoneDatas : public CElementDatas {
    ODRX_DECLARE(CZoneDatas)
    static constexpr const char* kKey = "ZONEDATA";
    static constexpr std::int32_t kVersion = 102;

    void fileDwg(OdDbDwgFiler& file) override;

private:
    std::array<double, 8> m_zoneReals = {};
};

/// The data of a sleeve. None of it has a meaning here; it is kept.
class CManchetteDatas : public OdDbObject {
    ODRX_DECLARE(CManchetteDatas)
    static constexpr std::int32_t kVersion = 1;

    void fileDwg(OdDbDwgFiler& file) override;

private:
    std::array<QString, 3> m_texts;
    std::array<double, 12> m_reals = {};
    /// 16 bits in the file.
    std::int32_t m_integer = 0;
};
