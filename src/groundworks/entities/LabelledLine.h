// What fans and boreholes have alike: a line with the names of a project element, a label that faces the screen,
// and a few design values. Each class files these among its own fields, in the order of its record.
#pragma once

#include "drawing/entities/curves/OdDbLine.h"
#include "groundworks/entities/ScreenLabel.h"

// Holds the shared fields and leaves filing and drawing to the derived classes, which reach the
// protected members directly. A direct write there bypasses change(), through which the setters
// here pass.
class LabelledLine : public OdDbLine {
public:
    QString getShortName() const { return m_shortName; }
    QString getLongName() const { return m_longName; }
    QString getDescription() const { return m_description; }
    QString getCategory() const { return m_category; }
    // Neither this length nor the sleeves' height has a setter here; a derived class has to fill
    // them, or they stay 0.
    double getAnchorLength() const { return m_anchorLength; }
    double getSleevesHeight() const { return m_sleevesHeight; }
    bool getStrong() const { return m_strong; }
    bool getShowLabel() const { return m_showLabel; }
    bool getLabelShortName() const { return m_labelShortName; }
    double getLabelHeight() const { return m_labelHeight; }
    double getLabelOffsetX() const { return m_labelOffsetX; }
    double getLabelOffsetY() const { return m_labelOffsetY; }
    double getLabelRotation() const { return m_labelRotation; }
    bool getShowSpacingCircle() const { return m_showSpacingCircle; }
    // A reference to the live member, so a later draw can change what it shows; check wasDrawn()
    // before using it.
    const LabelFrame& lastLabelFrame() const { return m_lastLabel; }

    void setShortName(const QString& name) { change(m_shortName, name); }
    void setLongName(const QString& name) { change(m_longName, name); }
    void setDescription(const QString& text) { change(m_description, text); }
    void setCategory(const QString& text) { change(m_category, text); }
    void setStrong(bool isStrong) { change(m_strong, isStrong); }
    void setShowLabel(bool isShown) { change(m_showLabel, isShown); }
    void setLabelShortName(bool isShort) { change(m_labelShortName, isShort); }
    void setLabelHeight(double height) { change(m_labelHeight, height); }
    void setLabelOffsetX(double offset) { change(m_labelOffsetX, offset); }
    void setLabelOffsetY(double offset) { change(m_labelOffsetY, offset); }
    // In degrees, the unit that ScreenAxes::turnedBy takes.
    void setLabelRotation(double degrees) { change(m_labelRotation, degrees); }
    void setShowSpacingCircle(bool isShown) { change(m_showSpacingCircle, isShown); }

protected:
    QString m_shortName;
    QString m_longName;
    QString m_description;
    QString m_category;
    double m_anchorLength = 0;
    double m_sleevesHeight = 0;
    bool m_strong = false;
    bool m_showLabel = false;
    bool m_labelShortName = true;
    // A new label is 1 unit high; a stored 0 is a separate case, which shownLabelHeight turns into
    // 4.
    double m_labelHeight = 1.0;
    double m_labelOffsetX = 0;
    double m_labelOffsetY = 0;
    double m_labelRotation = 0;
    bool m_showSpacingCircle = false;
    // Mutable because drawing is const and yet has to leave the frame behind for a later explode.
    // It starts with a zero normal, which wasDrawn() reports as never drawn.
    mutable LabelFrame m_lastLabel;
};
