// The %% codes of texts: %%d, %%p and %%c for the degree, plus-minus and diameter signs, %%% and %%nnn for a
// character, and %%u, %%o and %%k, which switch a line under, over or through the text on and off.
#pragma once

#include <QString>

#include <vector>

enum class TextRule { Under, Over, Through };

/// The height of the line above the baseline, in text heights.
constexpr double heightOfRule(TextRule rule)
{
    return rule == TextRule::Under ? -0.2 : rule == TextRule::Over ? 1.2 : 0.5;
}

struct DecodedText {
    /// The characters `from` up to but not including `to` carry a line.
    struct Ruled {
        TextRule rule;
        qsizetype from;
        qsizetype to;
    };

    QString characters;
    std::vector<Ruled> rules;
};

DecodedText decodeSpecialCodes(const QString& text);
