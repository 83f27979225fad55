/*
 * Turns linetype definitions into dashes and dashes back into text. Reading a file only cuts it
 * into names, descriptions and raw patterns; loading picks the wanted ones and gives each to a
 * PatternReader, which splits the pattern, fills the dashes and throws on a bad field. One
 * transaction spans the whole load and is committed after the last definition, so a throw on the
 * way never reaches the commit.
 */
#include "drawing/formats/lin/LinetypeFile.h"

#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/files/CodePage.h"
#include "drawing/database/files/FileSearch.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/tables/OdDbLinetypeTableRecord.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/database/undo/OdDbTransaction.h"
#include "drawing/text/Shapes.h"

#include <QLocale>

using namespace OdDb;

namespace {

/// Splits at the commas outside brackets and quotes.
QStringList splitFields(const QString& text)
{
    // Starts with one empty field, so even an empty text gives a field and callers may take the
    // first without a test.
    QStringList fields{QString()};
    bool isQuoted = false;
    int depth = 0;
    for (QChar character : text) {
        // Brackets inside quotes do not count. A,12,["a,b",Standard],-3 gives four fields, the
        // third being the whole bracket.
        isQuoted ^= character == u'"';
        depth += isQuoted ? 0 : (character == u'[') - (character == u']');
        if (character == u',' && !isQuoted && depth == 0)
            fields.emplace_back();
        else
            fields.back() += character;
    }
    for (QString& field : fields)
        field = field.trimmed();
    return fields;
}

class PatternReader {
public:
    PatternReader(OdDbDatabase& database, const LinetypeDefinition& definition)
        : m_database(database), m_definition(definition)
    {}

    OdDbLinetypeTableRecord::Data read() const
    {
        QStringList fields = splitFields(m_definition.pattern);
        const QString alignment = fields.takeFirst().toUpper();
        // A pattern holds at most 255 fields after its alignment letter, symbols included.
        if ((alignment != u"A" && alignment != u"S") || fields.size() > UINT8_MAX)
            fail(alignment);
        OdDbLinetypeTableRecord::Data data{m_definition.description, {}, alignment == u"S"};
        for (const QString& field : fields) {
            // A symbol belongs to the dash before it: in A,12,-3,["GAZ",Standard],-8 the text
            // joins the dash of -3, and three dashes result. A bracket with no dash before it
            // falls through to number() and fails. Empty fields, as from a trailing comma, are
            // skipped.
            if (field.startsWith(u'[') && field.endsWith(u']') && !data.dashes.empty())
                readSymbol(data.dashes.back(), splitFields(field.mid(1, field.size() - 2)));
            else if (!field.isEmpty())
                data.dashes.emplace_back().length = number(field);
        }
        if (data.dashes.empty())
            fail(m_definition.pattern);
        return data;
    }

private:
    [[noreturn]] void fail(const QString& field) const
    {
        throw OdError(eInvalidInput,
                      QString("Définition incorrecte du type de ligne « %1 » : « %2 »").arg(m_definition.name, field));
    }

    double number(const QString& text) const
    {
        bool isNumber = false;
        const double value = text.toDouble(&isNumber);
        if (!isNumber || !std::isfinite(value))
            fail(text);
        return value;
    }

    /// Degrees, unless "r" or "g" follows for radians or grads.
    double angle(const QString& text) const
    {
        if (text.isEmpty() || !text.back().isLetter())
            return toRadians(number(text));
        const QChar unit = text.back().toLower();
        // "50g" gives 50 * pi / 200, an eighth of a turn. Letters other than r and g are dropped
        // and the number is read as degrees.
        return number(text.chopped(1)) * (unit == u'r' ? 1 : unit == u'g' ? kPi / 200 : toRadians(1));
    }

    void readSymbol(OdDbLinetypeDash& dash, const QStringList& fields) const
    {
        // splitFields returns at least one field, so the first exists; value(1) is empty when
        // there is no second.
        const QString& subject = fields[0];
        const QString source = fields.value(1);
        // The length test keeps a lone quote from serving as both ends.
        if (subject.size() >= 2 && subject.startsWith(u'"') && subject.endsWith(u'"')) {
            dash.flags = OdDbLinetypeDash::kText;
            dash.text = withoutUnicodeEscapes(subject.mid(1, subject.size() - 2));
            dash.style = m_database.findSymbol(kTextStyleTable, source);
            // A style that is unnamed or unknown gives way to the drawing's current text style.
            if (!dash.style || source.isEmpty())
                dash.style = m_database.header().textstyle;
        } else if (const int shape =
                       subject.toInt() > 0 ? subject.toInt() : shapeNumber(source, subject, &m_database)) {
            // A positive number is used as the shape number directly; anything else is looked up
            // by name in the source file.
            dash.flags = OdDbLinetypeDash::kShape;
            dash.shapeNumber = std::int16_t(shape);
            dash.style = findOrAddShapeFile(m_database, source);
        } else {
            // The dash keeps its length and stays without a symbol; its placement fields are not
            // checked.
            return;
        }
        for (const QString& field : fields.mid(2))
            readPlacement(dash, field);
    }

    void readPlacement(OdDbLinetypeDash& dash, const QString& field) const
    {
        // Without an equals sign the value is empty, which number() rejects.
        const QString key = field.section(u'=', 0, 0).trimmed().toUpper();
        const QString value = field.section(u'=', 1).trimmed();
        if (key == u"S") {
            dash.scale = number(value);
        } else if (key == u"X" || key == u"Y") {
            (key == u"X" ? dash.offset.x : dash.offset.y) = number(value);
        } else if (key == u"R" || key == u"A" || key == u"U") {
            dash.rotation = angle(value);
            // Added to the flags, which already say whether the dash holds a text or a shape;
            // readSymbol must set those first.
            dash.flags |= key == u"A"   ? OdDbLinetypeDash::kAbsoluteRotation
                          : key == u"U" ? OdDbLinetypeDash::kUpright
                                        : 0;
        } else {
            fail(field);
        }
    }

    OdDbDatabase& m_database;
    const LinetypeDefinition& m_definition;
};

QString numberText(double value)
{
    // The shortest digits that read back as the same double, and no exponent: 0.1 is written as
    // 0.1.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString dashText(const OdDbLinetypeDash& dash)
{
    // Without a style or a symbol the dash is written as its length alone.
    const auto style = dash.style.open<OdDbTextStyleTableRecord>();
    if (!style || !(dash.flags & (OdDbLinetypeDash::kText | OdDbLinetypeDash::kShape)))
        return numberText(dash.length);
    const QString subject = dash.flags & OdDbLinetypeDash::kText
                                ? QString("\"%1\",%2").arg(dash.text, style->getName())
                                : QString::number(dash.shapeNumber) + u',' + style->data().fileName;
    // Absolute wins when both flags are set.
    const QString rotation = dash.flags & OdDbLinetypeDash::kAbsoluteRotation ? "A"
                             : dash.flags & OdDbLinetypeDash::kUpright        ? "U"
                                                                              : "R";
    // All values go in with one call: with chained calls, a "%1" inside the dash's text would be
    // taken for a placeholder. The angle is in degrees without a letter, as angle() reads it.
    return QString("%1,[%2,S=%3,%4=%5,X=%6,Y=%7]")
        .arg(numberText(dash.length), subject, numberText(dash.scale), rotation, numberText(toDegrees(dash.rotation)),
             numberText(dash.offset.x), numberText(dash.offset.y));
}

} // namespace

QString standardLinetypeFile()
{
    return findDataFile("linetypes.lin");
}

std::vector<LinetypeDefinition> readLinetypeFile(const QString& path)
{
    std::vector<LinetypeDefinition> definitions;
    // A Windows line end becomes two breaks, and the empty line between them adds nothing to a
    // pattern.
    for (const QString& untrimmed : decodeTextFile(readWholeFile(path)).replace(u'\r', u'\n').split(u'\n')) {
        // Old files end in a Ctrl+Z.
        const QString line = QString(untrimmed).remove(u'\x1A').trimmed();
        // The description is all that follows the first comma, further commas included. Later
        // lines are joined to the pattern until the next star, so it may span several; lines
        // before the first star are ignored.
        if (line.startsWith(u'*'))
            definitions.push_back({line.mid(1).section(u',', 0, 0).trimmed(), line.section(u',', 1), {}});
        else if (!line.startsWith(u';') && !definitions.empty())
            definitions.back().pattern += line;
    }
    return definitions;
}

void loadLineTypeFile(OdDbDatabase& database, const QString& name, const QString& path)
{
    std::vector<LinetypeDefinition> definitions = readLinetypeFile(path);
    // Names match without regard to case or outer spaces. For "*" all stay, and the error below
    // then means that the file defines none.
    if (name != u"*")
        std::erase_if(definitions,
                      [&](const auto& other) { return other.name.compare(name.trimmed(), Qt::CaseInsensitive) != 0; });
    if (definitions.empty())
        throw OdError(eKeyNotFound, QString("Type de ligne « %1 » introuvable dans %2").arg(name, path));

    OdDbTransaction transaction(database);
    const OdDbHeaderVariables& header = database.header();
    for (const LinetypeDefinition& definition : definitions) {
        // The record is added before its pattern is read, so a wrong pattern must leave through
        // the transaction without a commit.
        const OdDbObjectId id = database.findOrAddSymbol(kLinetypeTable, definition.name);
        // These three keep their own definition; a pattern that the file gives for them is not
        // even parsed.
        if (id == header.linetypeByLayer || id == header.linetypeByBlock || id == header.linetypeContinuous)
            continue;
        // Parsed in full before the record is opened, so it never holds half a pattern.
        const OdDbLinetypeTableRecord::Data data = PatternReader(database, definition).read();
        id.safeOpenForWrite<OdDbLinetypeTableRecord>()->edit() = data;
    }
    transaction.commit();
}

QString linetypeFileText(const OdDbObjectIdArray& linetypeIds)
{
    QString text;
    for (OdDbObjectId id : linetypeIds) {
        const auto linetype = id.safeOpen<OdDbLinetypeTableRecord>();
        const OdDbLinetypeTableRecord::Data& data = linetype->data();
        QStringList fields{data.isScaledToFit ? "S" : "A"};
        std::ranges::transform(data.dashes, std::back_inserter(fields), dashText);
        if (!data.dashes.empty())
            text += QString("*%1,%2\n%3\n").arg(linetype->getName(), data.description, fields.join(u','));
    }
    return text;
}
