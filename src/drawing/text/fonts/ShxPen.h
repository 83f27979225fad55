// Runs the program of one shape and collects its strokes. A damaged program gives what it drew until then.
#pragma once

#include "drawing/text/fonts/Glyph.h"

class ByteCursor;
class ShxFace;

class ShxPen {
public:
    ShxPen(const ShxFace& face, double scale) : m_face(face), m_scale{scale, scale} {}

    Glyph draw(int number);

private:
    void run(int number, int depth);
    void obey(int code, ByteCursor& program, int depth);
    void runSubshape(ByteCursor& program, int depth);
    void moveBy(const OdGeVector2d& step);
    void turn(double radius, double startAngle, double sweep);
    void octantArc(double radius, int octants, int startOffset, int endOffset);
    void bulgeArc(const OdGeVector2d& chord, int bulge);

    struct State {
        OdGePoint2d position;
        bool isDown = true;
        std::vector<OdGePoint2d> saved;
    };

    const ShxFace& m_face;
    OdGeVector2d m_scale;
    State m_pen;
    Glyph m_glyph;
    /// Set while the arguments of a command for vertical text are read past.
    bool m_isSkipping = false;
    int m_stepsLeft = 20'000;
};
