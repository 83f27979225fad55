/*
 * Asks for a place, a height, a rotation and a string, and writes each answer straight into one
 * OdDbText, which is appended at the end. The justification stored in that text decides which of
 * the later questions are put. The prompts share the last point of the OdDbUserIO, so their order
 * matters. A style or height goes into the header variables as soon as it is settled, before the
 * text itself is in the drawing.
 */
#include "commands/text/CTsCommandText.h"

#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/DrawingUnits.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/text/OdDbText.h"

namespace {

using namespace OdDb;

// In the order of the keywords "Justify Style", since keywordIndex() is compared with these
// values.
enum Keyword { kJustify, kStyle };

struct Justification {
    const char* keyword;
    TextHorzMode horizontal;
    TextVertMode vertical;
    /// Null for those that run between two points.
    const char* prompt;
};

// The place in this array is also the keyword index: askJustifiedPlace builds its keyword list
// from it and looks the answer up in it. "TL", for instance, is index 5 and gives kTextLeft with
// kTextTop.
constexpr Justification kJustifications[] = {
    {"Align", kTextAlign, kTextBase, nullptr},
    {"Fit", kTextFit, kTextBase, nullptr},
    {"Center", kTextCenter, kTextBase, "Specify center point of text: "},
    {"Midle", kTextMid, kTextBase, "Specify middle point of text: "},
    {"Right", kTextRight, kTextBase, "Specify right endpoint of text baseline: "},
    {"TL", kTextLeft, kTextTop, "Specify top-left point of text: "},
    {"TC", kTextCenter, kTextTop, "Specify top-center point of text: "},
    {"TR", kTextRight, kTextTop, "Specify top-right point of text: "},
    {"ML", kTextLeft, kTextVertMid, "Specify middle-left point of text: "},
    {"MC", kTextCenter, kTextVertMid, "Specify middle point of text: "},
    {"MR", kTextRight, kTextVertMid, "Specify middle-right point of text: "},
    {"BL", kTextLeft, kTextBottom, "Specify bottom-left point of text: "},
    {"BC", kTextCenter, kTextBottom, "Specify bottom-center point of text: "},
    {"BR", kTextRight, kTextBottom, "Specify bottom-right point of text: "},
};

/// The text as far as it has been typed, and a caret after it.
class StringTracker : public OdEdStringTracker {
public:
    // The text is shared with the caller, not copied, so what is typed ends up in the entity that
    // askText appends. The caret is a clone, and so has the height and rotation the text has at
    // this moment.
    explicit StringTracker(const OdSmartPtr<OdDbText>& text) : m_text(text), m_caret(cloneOf(*text))
    {
        m_caret->setHorizontalMode(kTextLeft);
        m_caret->setVerticalMode(kTextBottom);
        showOnly({m_text, m_caret});
        setValue({});
    }

    void setValue(const QString& typed) override
    {
        m_text->setTextString(typed);
        // The caret moves to the last bounding point of the text, which has to be measured after
        // the new string is set.
        m_caret->setAlignmentPoint(m_text->getBoundingPoints().back());
    }

    void setCursor(bool isShown) override { m_caret->setTextString(isShown ? "I" : ""); }

private:
    OdSmartPtr<OdDbText> m_text;
    OdSmartPtr<OdDbText> m_caret;
};

QString listOfStyles(const OdDbDatabase& database)
{
    QString list = "Text styles: ";
    for (OdDbObjectId id : openTable(database, kTextStyleTable)->recordIds())
        list += "\n" + symbolName(id) + (id == database.header().textstyle ? " (current text style)" : "");
    return list;
}

// Loops until a usable style is named; an empty answer keeps the current one. An unknown name, or
// a style flagged as a shape file, brings the question back without a message.
void askStyle(CTsCommandCommon& command)
{
    OdDbDatabase& database = command.database();
    while (true) {
        const QString name =
            command.io().getString("Enter style name or [?] <" + symbolName(database.header().textstyle) + ">: ");
        if (name.isEmpty())
            return;
        if (name == u"?")
            command.Print(listOfStyles(database));
        const auto style = database.findSymbol(kTextStyleTable, name).open<OdDbTextStyleTableRecord>();
        if (style && !style->isShapeFile()) {
            database.editHeader().textstyle = style->objectId();
            return;
        }
    }
}

void askJustifiedPlace(OdDbUserIO& io, OdDbText& text)
{
    // Prompt and keywords both come from the table, so a new row there needs no change here.
    QStringList keywords;
    for (const Justification& justification : kJustifications)
        keywords << justification.keyword;
    const Justification& chosen =
        kJustifications[io.getKeyword("Enter an option [" + keywords.join(u'/') + "]: ", keywords.join(u' '))];

    text.setHorizontalMode(chosen.horizontal);
    text.setVerticalMode(chosen.vertical);
    if (chosen.prompt) {
        text.setPosition(io.getPoint(chosen.prompt));
        // A single point serves as both position and alignment point; lastPoint() is read after
        // getPoint has set it.
        text.setAlignmentPoint(io.lastPoint());
        return;
    }
    text.setPosition(io.getPoint("Specify first end point of text base line: "));
    text.setAlignmentPoint(io.getPoint("Specify second end point of text base line: ", kRubberBand));
    // Two equal points give no direction. The error is not caught by run, which stops cancellation
    // alone, so it ends the command.
    if (text.position().isEqualTo(text.alignmentPoint()))
        throw OdError(eDegenerateGeometry, "Ces points ne définissent pas de ligne de base.");
}

OdSmartPtr<OdDbText> askPlace(CTsCommandCommon& command)
{
    while (true) {
        // A new text is made on each round, so the one returned was created after any change of
        // style.
        const auto text = command.NewEntity<OdDbText>();
        text->setNormal(command.GetUcsNormal());
        try {
            // A keyword arrives as an exception: Style changes the header and asks again, Justify
            // goes on to place this same text.
            text->setPosition(command.io().getPoint("Specify start point of text or [Justify/Style]: ",
                                                    {.keywords = "Justify Style"}));
        } catch (const OdEdKeyword& keyword) {
            if (keyword.keywordIndex() == kStyle) {
                askStyle(command);
                continue;
            }
            askJustifiedPlace(command.io(), *text);
        }
        return text;
    }
}

/// It becomes the drawing's TEXTSIZE.
double askHeight(CTsCommandCommon& command)
{
    OdDbDatabase& database = command.database();
    // A height above 0 in the style is fixed and is used without a question; 0 leaves it to the
    // user, with the last TEXTSIZE proposed.
    double height = database.header().textstyle.safeOpen<OdDbTextStyleTableRecord>()->data().textSize;
    if (height <= 0) {
        const double proposed = database.header().textsize;
        height = command.io().getDist("Specify height <" + formatDrawingLength(database, proposed) + ">: ",
                                      {.options = kFromLastPoint | kNotZero | kNotNegative, .defaultValue = proposed});
    }
    database.editHeader().textsize = height;
    return height;
}

void askText(CTsCommandCommon& command)
{
    OdDbUserIO& io = command.io();
    const auto text = askPlace(command);
    // Kept because the height prompt may move the last point, from which the angle is then
    // measured.
    const OdGePoint3d anchor = io.lastPoint();
    // An aligned text gets its size and direction from its two points, so neither is asked. A
    // fitted one gets its direction from them, but still needs a height.
    if (text->horizontalMode() != kTextAlign)
        text->setHeight(askHeight(command));
    if (text->horizontalMode() != kTextAlign && text->horizontalMode() != kTextFit) {
        io.setLastPoint(anchor);
        const double angle =
            io.getAngle("Specify rotation angle of text <0>: ", {.options = kFromLastPoint, .defaultValue = 0});
        text->setRotation(rotationInPlane(command.GetUcs(), angle));
    }
    // Comes after height and rotation, which the caret copies. The result of getString is not
    // used: the tracker has already put the string into the text.
    StringTracker tracker(text);
    io.getString("Specify text string: ", kAllowSpaces | kNotEmpty, &tracker);
    command.Append(text);
}

} // namespace

void TsCmd::CTsCommandText::run(CTsCommandCommon& command)
{
    try {
        askText(command);
    } catch (const OdEdCancel&) {
        // The style and the height that were chosen stay.
    }
}
