#include "drawing/modeler/payload/PayloadGrammar.h"

#include "drawing/modeler/payload/PayloadCodecs.h"

#include <map>
#include <string_view>

namespace {

using enum PayloadField::Kind;

/// One letter for each field: p pointer, i integer, d real, s string, P position, V vector, r one end of a range,
/// { a block in braces, and the flags of kSpellings. "(500 d)" is a real from version 500 on.
const std::map<QByteArray, std::string_view> kLayouts = {
    {"body", "ppp"},
    {"lump", "ppp"},
    {"shell", "ppp(107 p)p"},
    {"face", "pppppfSC"},
    {"loop", "ppp"},
    {"coedge", "ppppfp(21800 i)p"},
    {"edge", "p(500 d)p(500 d)ppf(500 s)"},
    {"vertex", "p(21200 i)p"},
    {"point", "P"},
    {"transform", "VVVVdRMH"},
    {"straight", "PVrr"},
    {"ellipse", "PVVdrr"},
    {"intcurve", "f{rr"},
    {"pcurve", "if{dd"},
    {"plane", "PVVvrrrr"},
    {"cone", "PVVdrrdd(400 d)frrrr"},
    {"sphere", "PdVVvrrrr"},
    {"torus", "PVddVvrrrr"},
    {"spline", "f{rrrr"},
    {"rgb_color", "pppddd"},
    {"integer_attrib", "ppp123(700 4)si"},
    {"int64_attrib", "ppp123(700 4)sq"},
    {"real_attrib", "ppp123(700 4)sd"},
    {"string_attrib", "ppp123(700 4)ss"},
    {"name_attrib", "ppp123(700 4)s"},
};

struct Spelling {
    PayloadField::Kind kind;
    QByteArrayList words;
};

const std::map<char, Spelling> kSpellings = {
    {'f', {kLogical, {"forward", "reversed"}}},
    {'v', {kLogical, {"forward_v", "reverse_v"}}},
    {'r', {kLogical, {"I", "F"}}},
    {'t', {kLogical, {"F", "T"}}},
    {'S', {kLogical, {"single", "double"}}},
    {'C', {kLogical, {"out", "in"}}},
    {'R', {kLogical, {"no_rotate", "rotate"}}},
    {'M', {kLogical, {"no_reflect", "reflect"}}},
    {'H', {kLogical, {"no_shear", "shear"}}},
    {'E', {kChoice, {"full", "summary", "none", "historical"}}},
    {'O', {kChoice, {"open", "closed", "periodic"}}},
    {'N', {kChoice, {"none", "full", "lower", "upper"}}},
    {'1', {kChoice, {"lose", "keep", "copy", "custom"}}},
    {'2', {kChoice, {"lose", "keep_kept", "keep_lost", "keep_one", "keep_all", "custom"}}},
    {'3', {kChoice, {"lose", "ignore", "apply", "custom"}}},
    {'4', {kChoice, {"lose", "keep", "copy", "custom"}}},
};

const std::map<char, PayloadField::Kind> kPlainKinds = {
    {'p', kPointer}, {'s', kString}, {'i', kInteger}, {'q', kLongInteger}, {'d', kReal}};

std::string_view layoutOf(const QByteArray& name)
{
    const auto found = kLayouts.find(name);
    return found == kLayouts.end() ? std::string_view() : found->second;
}

/// Moves fields from what was read to the record. Each step takes a field only if it can be what is expected.
class Typist {
public:
    Typist(PayloadRecord& record, int version)
        : m_in(std::exchange(record.fields, {})), m_out(record.fields), m_version(version)
    {}

    bool follow(std::string_view layout)
    {
        for (size_t i = 0; i < layout.size(); ++i) {
            if (layout[i] == '(')
                i = layout.find(m_version >= std::atoi(&layout[i + 1]) ? ' ' : ')', i);
            else if (layout[i] != ')' && !take(layout[i]))
                return false;
        }
        return true;
    }

    void finish(char flag)
    {
        while (m_at < m_in.size())
            takeByLooks(flag);
    }

private:
    bool isNext(PayloadField::Kind kind, size_t ahead = 0) const
    {
        return m_at + ahead < m_in.size() && m_in[m_at + ahead].kind == kind;
    }

    bool takeAs(PayloadField::Kind kind)
    {
        m_out.push_back(std::move(m_in[m_at++]));
        m_out.back().kind = kind;
        return true;
    }

    bool take(char letter)
    {
        if (letter == '{')
            return takeBlock();
        if (letter == 'P' || letter == 'V')
            return takeVector(letter == 'P' ? kPosition : kVector);
        if (const auto plain = kPlainKinds.find(letter); plain != kPlainKinds.end()) {
            const PayloadField::Kind kind = plain->second;
            return (isNext(kind) || (isNext(kUntypedNumber) && kind != kPointer && kind != kString)) && takeAs(kind);
        }
        return takeFlag(kSpellings.at(letter)) && (letter != 'r' || m_out.back().number == 0 || take('d'));
    }

    bool takeVector(PayloadField::Kind kind)
    {
        if (isNext(kPosition) || isNext(kVector))
            return takeAs(kind);
        if (!isNext(kUntypedNumber) || !isNext(kUntypedNumber, 1) || !isNext(kUntypedNumber, 2))
            return false;
        m_out.push_back({.kind = kind, .vector = {m_in[m_at].number, m_in[m_at + 1].number, m_in[m_at + 2].number}});
        m_at += 3;
        return true;
    }

    /// The oldest text has numbers in place of words.
    bool takeFlag(const Spelling& spelling)
    {
        const bool isNumbered = isNext(spelling.kind) || (isNext(kUntypedNumber) && m_version < PayloadVersion::kR2000);
        const qsizetype value = isNumbered      ? m_in[m_at].whole()
                                : isNext(kWord) ? spelling.words.indexOf(m_in[m_at].text)
                                                : -1;
        if (value < 0 || value >= spelling.words.size())
            return false;
        m_out.push_back({spelling.kind, double(value), spelling.words[value]});
        ++m_at;
        return true;
    }

    bool isSplineAt(size_t at) const
    {
        return at < m_in.size() && m_in[at].kind == kWord && (m_in[at].text == "nubs" || m_in[at].text == "nurbs");
    }

    bool isWholeNumber(size_t ahead = 0) const
    {
        return (isNext(kInteger, ahead) || isNext(kUntypedNumber, ahead)) &&
               m_in[m_at + ahead].number == std::trunc(m_in[m_at + ahead].number);
    }

    bool isSurfaceSplineAt(size_t at) const
    {
        const auto isNumber = [&](size_t field) {
            return field < m_in.size() && (m_in[field].kind == kInteger || m_in[field].kind == kUntypedNumber);
        };
        return isSplineAt(at) && isNumber(at + 1) && isNumber(at + 2);
    }

    /// Whether the spline that follows is given in full. Our own text once wrote it as a bare number, which is taken
    /// for it only where it can be nothing else: before a spline at the head of a definition, or before that of a
    /// surface.
    bool takeChoice(bool isAtHead)
    {
        const bool isBare = isNext(kUntypedNumber) && isWholeNumber() &&
                            (isAtHead ? isSplineAt(m_at + 1) : isSurfaceSplineAt(m_at + 1));
        if (!isBare)
            return take('E');
        m_in[m_at].kind = kChoice;
        if (take('E'))
            return true;
        m_in[m_at].kind = kUntypedNumber;
        return false;
    }

    /// The definition of a free-form curve or surface: its name, the version of its own fields, the choice of
    /// whether the spline that stands for it follows, and that spline; then anything. A definition that is worked out
    /// from other shapes, such as a blend, may give its own fields first and its choice and spline after them.
    bool takeBlock()
    {
        constexpr int kDeepest = 32;
        if (!isNext(kOpen) || m_depth == kDeepest)
            return false;
        takeAs(kOpen);
        const bool isOnSurface = isNext(kWord) && m_in[m_at].text == "exppc";
        const bool isReference = isNext(kWord) && m_in[m_at].text == "ref";
        if (isNext(kWord))
            takeAs(kWord);
        if (isReference) {
            take('i');
        } else {
            if (isWholeNumber() && !isSplineAt(m_at + 1))
                take('i');
            takeChoice(true);
            if (takeSpline(isOnSurface ? 2 : 3) != Spline::kNone)
                take('d');
        }
        ++m_depth;
        while (m_at < m_in.size() && !isNext(kClose))
            takeByLooks('r');
        --m_depth;
        return isNext(kClose) && takeAs(kClose);
    }

    enum class Spline { kNone, kCurve, kSurface };

    /// A curve's points have `curveDimension` coordinates, a surface's three.
    Spline takeSpline(int curveDimension)
    {
        if (!isSplineAt(m_at))
            return Spline::kNone;
        const bool isRational = m_in[m_at].text == "nurbs";
        takeAs(kWord);
        const size_t degrees = m_out.size();
        if (!take('i'))
            return Spline::kNone;
        const bool isSurface = take('i');
        if (isSurface && isRational && isNext(kWord))
            takeAs(kWord);
        if (!follow(isSurface ? "OONNii" : "Oi"))
            return Spline::kNone;
        const size_t directions = isSurface ? 2 : 1, knotCounts = m_out.size() - directions;
        double numbers = (isSurface ? 3 : curveDimension) + isRational;
        for (size_t direction = 0; direction < directions; ++direction) {
            double points = 1 - m_out[degrees + direction].number;
            for (double knots = m_out[knotCounts + direction].number; knots > 0 && follow("di"); --knots)
                points += m_out.back().number;
            numbers *= points;
        }
        while (numbers > 0 && take('d'))
            --numbers;
        return isSurface ? Spline::kSurface : Spline::kCurve;
    }

    void takeByLooks(char flag)
    {
        const size_t before = m_at;
        // The choice and spline of a definition that gives them after its own fields, and the fit of that spline; a
        // curve here is one on a surface.
        if ((isSplineAt(m_at + 1) && takeChoice(false)) || takeBlock())
            return;
        if (const Spline spline = takeSpline(2); spline == Spline::kSurface)
            take('d');
        if (m_at > before)
            return;
        const PayloadField& field = m_in[m_at];
        if (field.kind == kUntypedNumber) {
            bool isWhole = false;
            field.text.toInt(&isWhole);
            takeAs(isWhole ? kInteger : kReal);
        } else if (const std::string_view layout = layoutOf(field.text); field.kind == kWord && !layout.empty()) {
            takeAs(kWord);
            follow(layout);
        } else if (!take(flag) && m_at == before) {
            takeAs(field.kind);
        }
    }

    std::vector<PayloadField> m_in;
    std::vector<PayloadField>& m_out;
    int m_version;
    size_t m_at = 0;
    int m_depth = 0;
};

} // namespace

size_t commonFieldCount(const QByteArray& type, int version)
{
    static const QByteArrayList patterned{"body",   "lump", "shell",  "subshell", "wire",  "face",   "loop",
                                          "coedge", "edge", "vertex", "point",    "curve", "pcurve", "surface"};
    if (version < PayloadVersion::kIdentifiers)
        return 1;
    return patterned.contains(type.mid(type.lastIndexOf('-') + 1)) ? 3 : 2;
}

void applyGrammar(PayloadRecord& record, int version)
{
    const size_t common = commonFieldCount(record.type, version);
    if (record.type == "transform" && record.fields.size() == common + 1 && record.fields.back().kind == kString) {
        const std::vector<PayloadField> fields = readTextFields(record.fields.back().text);
        record.fields.pop_back();
        record.fields.insert(record.fields.end(), fields.begin(), fields.end());
    }
    const std::string_view own = layoutOf(record.type.split('-').front());
    Typist typist(record, version);
    if (typist.follow(std::string_view("pip").substr(0, common)))
        typist.follow(own.empty() ? layoutOf(record.baseType()) : own);
    typist.finish(record.baseType() == "attrib" ? 't' : 'r');
}
