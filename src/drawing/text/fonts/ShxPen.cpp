/*
 * Runs the byte program of a shape and records the pen's way as strokes. The method draw starts
 * run, which reads a command at a time and hands it to obey; lines and arcs alike end in moveBy,
 * which adds the points. Subshapes share pen, scale and step budget with their caller. Operands
 * are read even for commands without effect, or they would be taken for commands. A pen draws
 * once, as its glyph is moved out.
 */
#include "drawing/text/fonts/ShxPen.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/text/fonts/ShxFace.h"

#include <utility>

namespace {

// The values are the command bytes themselves, 0 to 14, so the order is fixed.
enum Command {
    kEnd,
    kPenDown,
    kPenUp,
    kShrink,
    kGrow,
    kPush,
    kPop,
    kSubshape,
    kStep,
    kSteps,
    kOctantArc,
    kFractionalArc,
    kBulgeArc,
    kBulgeArcs,
    kVerticalOnly,
};

// Anticlockwise from the right. The longer side is 1, so a diagonal step is longer than a level
// one.
constexpr OdGeVector2d kDirections[16] = {{1, 0},  {1, .5},  {1, 1},  {.5, 1},   {0, 1},   {-.5, 1},
                                          {-1, 1}, {-1, .5}, {-1, 0}, {-1, -.5}, {-1, -1}, {-.5, -1},
                                          {0, -1}, {.5, -1}, {1, -1}, {1, -.5}};
constexpr double kOctant = kPi / 4;
constexpr double kChordAngle = kPi / 12;
constexpr int kDeepestSubshape = 8;

int readByte(ByteCursor& program)
{
    return program.read<std::uint8_t>();
}

int readWord(ByteCursor& program)
{
    const int high = readByte(program);
    return high << 8 | readByte(program);
}

OdGeVector2d readStep(ByteCursor& program)
{
    return {double(program.read<std::int8_t>()), double(program.read<std::int8_t>())};
}

} // namespace

Glyph ShxPen::draw(int number)
{
    try {
        run(number, 0);
    } catch (const OdError&) {
        // The program stops short of its end mark.
    }
    m_glyph.advance = m_pen.position.x;
    m_glyph.measureInk();
    return std::move(m_glyph);
}

void ShxPen::run(int number, int depth)
{
    const QByteArray bytes = m_face.program(number);
    ByteCursor program(bytes);
    // The budget falls with each command and each stroke, across subshapes, and so bounds programs
    // whose calls branch out.
    while (!program.atEnd() && --m_stepsLeft > 0) {
        const int code = readByte(program);
        if (code == kEnd)
            return;
        if (code != kVerticalOnly) {
            obey(code, program, depth);
            continue;
        }
        // The command after this one is obeyed only to consume its operands: nothing is drawn, and
        // pen and scale are put back.
        const State pen = m_pen;
        const OdGeVector2d scale = m_scale;
        m_isSkipping = true;
        obey(readByte(program), program, depth);
        m_isSkipping = false;
        m_pen = pen;
        m_scale = scale;
    }
}

void ShxPen::obey(int code, ByteCursor& program, int depth)
{
    switch (code) {
    case kPenDown:
    case kPenUp:
        m_pen.isDown = code == kPenDown;
        break;
    case kShrink:
        m_scale = m_scale / std::max(1, readByte(program));
        break;
    case kGrow:
        m_scale *= std::max(1, readByte(program));
        break;
    case kPush:
        m_pen.saved.push_back(m_pen.position);
        break;
    case kPop:
        if (!m_pen.saved.empty()) {
            m_pen.position = m_pen.saved.back();
            m_pen.saved.pop_back();
        }
        break;
    case kSubshape:
        runSubshape(program, depth);
        break;
    case kStep:
        moveBy(readStep(program));
        break;
    case kSteps:
        for (OdGeVector2d step = readStep(program); step != OdGeVector2d{}; step = readStep(program))
            moveBy(step);
        break;
    case kOctantArc: {
        const int radius = readByte(program);
        octantArc(radius, readByte(program), 0, 0);
        break;
    }
    case kFractionalArc: {
        const int startOffset = readByte(program);
        const int endOffset = readByte(program);
        const int radius = readWord(program);
        octantArc(radius, readByte(program), startOffset, endOffset);
        break;
    }
    case kBulgeArc: {
        const OdGeVector2d chord = readStep(program);
        bulgeArc(chord, program.read<std::int8_t>());
        break;
    }
    case kBulgeArcs:
        for (OdGeVector2d chord = readStep(program); chord != OdGeVector2d{}; chord = readStep(program))
            bulgeArc(chord, program.read<std::int8_t>());
        break;
    default:
        // The high four bits are the length, the low four the direction: 0x24 moves 2 units up.
        moveBy(kDirections[code & 15] * (code >> 4));
    }
}

void ShxPen::runSubshape(ByteCursor& program, int depth)
{
    // A shape that calls itself stops eight levels down.
    const bool mayRun = !m_isSkipping && depth < kDeepestSubshape;
    int number = m_face.kind() == ShxFace::Kind::Unicode ? readWord(program) : readByte(program);
    if (number != 0 || m_face.kind() != ShxFace::Kind::Big) {
        if (mayRun)
            run(number, depth + 1);
        return;
    }
    // A radical, squeezed into a box of the character's square.
    number = readWord(program);
    const OdGeVector2d corner = readStep(program);
    // A size of 10 in a font with capitals 20 high draws the radical at half scale. Unlike a plain
    // subshape, it leaves the caller's pen where it was.
    const OdGeVector2d size = readStep(program) / m_face.capitalHeight();
    const State pen = m_pen;
    const OdGeVector2d scale = std::exchange(m_scale, {m_scale.x * size.x, m_scale.y * size.y});
    m_pen.position += {corner.x * scale.x, corner.y * scale.y};
    m_pen.isDown = true;
    if (mayRun)
        run(number, depth + 1);
    m_pen = pen;
    m_scale = scale;
}

void ShxPen::moveBy(const OdGeVector2d& step)
{
    const OdGePoint2d from = m_pen.position;
    m_pen.position += {step.x * m_scale.x, step.y * m_scale.y};
    if (!m_pen.isDown || m_isSkipping || --m_stepsLeft <= 0)
        return;
    // A stroke goes on only if it ended exactly where the pen stood; otherwise a new contour
    // begins.
    if (m_glyph.contours.empty() || m_glyph.contours.back().back() != from)
        m_glyph.contours.push_back({from});
    m_glyph.contours.back().push_back(m_pen.position);
}

void ShxPen::turn(double radius, double startAngle, double sweep)
{
    // A chord spans at most 15 degrees: a sweep of 50 takes 4 chords of 12.5. The steps are
    // differences of spokes, so the arc starts at the pen and needs no centre.
    const int chords = std::max(1, int(std::ceil(std::abs(sweep) / kChordAngle)));
    const auto spoke = [&](int i) { return OdGeVector2d::fromAngle(startAngle + sweep * i / chords) * radius; };
    for (int i = 0; i < chords; ++i)
        moveBy(spoke(i + 1) - spoke(i));
}

// `octants` holds the sense in its top bit, the first octant in the next three and their count in the last three.
// The offsets are in 256ths of an octant, into the first and into the last.
void ShxPen::octantArc(double radius, int octants, int startOffset, int endOffset)
{
    const double sense = octants & 0x80 ? -1 : 1;
    // A count of 0 means the full circle. The byte 0x92 runs clockwise through 2 octants from 45
    // degrees, a sweep of -90.
    const int count = (octants & 7) == 0 ? 8 : octants & 7;
    const double start = startOffset / 256.0;
    // An end offset of 0 means the whole last octant. With 2 octants and offsets 64 and 128 the
    // arc goes from 0.25 to 1.5, a sweep of 1.25 octants.
    const double end = endOffset == 0 ? count : count - 1 + endOffset / 256.0;
    turn(radius, ((octants >> 4 & 7) + sense * start) * kOctant, sense * (end - start) * kOctant);
}

void ShxPen::bulgeArc(const OdGeVector2d& chord, int bulge)
{
    // A straight chord has no finite radius; the sine below would be zero.
    if (bulge == 0)
        return moveBy(chord);
    // A bulge of 127 is a half circle: over a chord of 2 to the right, the sweep is 180 degrees,
    // the radius 1 and the start angle -180, so the arc passes below the chord.
    const double sweep = 4 * std::atan(bulge / 127.0);
    const double radius = chord.length() / (2 * std::sin(std::abs(sweep) / 2));
    turn(radius, chord.angle() - sweep / 2 - std::copysign(kHalfPi, sweep), sweep);
}
