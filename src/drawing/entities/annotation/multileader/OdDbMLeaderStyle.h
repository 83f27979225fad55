// A multileader style: an entry of the dictionary "ACAD_MLEADERSTYLE".
#pragma once

#include "drawing/entities/annotation/multileader/MLeaderFields.h"

// Holds the defaults of new multileaders as one data object, readable through data() and filled by
// the filing methods. A style built without reading a record has the values given here and in the
// shared settings.
class OdDbMLeaderStyle : public OdDbObject {
    ODRX_DECLARE(OdDbMLeaderStyle)

    struct Data : MLeader::Settings {
        QString description = QStringLiteral("Standard");
        QString defaultText;
        std::int16_t contentOrder = 1;
        std::int16_t leaderOrder = 0;
        std::int32_t mostPoints = 2;
        double firstSegmentAngle = 0;
        double secondSegmentAngle = 0;
        // The landing gap and the text height are not in the shared settings, because a
        // multileader keeps both in its context.
        double landingGap = 0.09;
        double textHeight = 0.18;
        double alignSpace = 0.18;
        double breakSize = 0.125;
        bool isTextAlwaysLeft = false;
        bool usesBlockScale = true;
        bool usesBlockRotation = true;
        bool hasChangedProperties = false;
        bool extendsToText = false;
    };

    const Data& data() const { return m_data; }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    void fileDxfLeader(OdDbDxfFiler& file);
    void fileDxfContent(OdDbDxfFiler& file);

    Data m_data;
};
