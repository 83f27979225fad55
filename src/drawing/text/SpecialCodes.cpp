/*
 * Turns text with %% codes into plain characters plus the ranges that carry a line. Unicode
 * escapes are resolved first, then one pass takes a code or a single character off the front at a
 * time. The ranges count decoded characters, so they index the result and not the source.
 */
#include "drawing/text/SpecialCodes.h"

#include "drawing/database/files/CodePage.h"

#include <algorithm>

namespace {

constexpr QStringView kSymbolCodes = u"dpc%";
constexpr QStringView kSymbols = u"°±⌀%";
/// In the order of `TextRule`.
constexpr QStringView kRuleCodes = u"uok";
constexpr int kLongestNumber = 3;
constexpr int kFirstLegacySymbol = 127;

QString characterOfNumber(int number)
{
    // Numbers 127, 128 and 129 give °, ± and ⌀.
    if (number >= kFirstLegacySymbol && number < kFirstLegacySymbol + 3)
        return kSymbols[number - kFirstLegacySymbol];
    return number < 256 ? CodePage().decode(QByteArray(1, char(number))) : QString(QChar(number));
}

void toggle(DecodedText& text, TextRule rule)
{
    // Only the newest range of a rule can still be open, which a negative end marks.
    const auto open = std::find_if(text.rules.rbegin(), text.rules.rend(), [&](auto& r) { return r.rule == rule; });
    if (open != text.rules.rend() && open->to < 0)
        open->to = text.characters.size();
    else
        text.rules.push_back({rule, text.characters.size(), -1});
}

} // namespace

DecodedText decodeSpecialCodes(const QString& text)
{
    const QString source = text.contains(u'\\') ? withoutUnicodeEscapes(text) : text;
    if (!source.contains(u"%%"))
        return {source};

    DecodedText decoded;
    for (QStringView rest = source; !rest.isEmpty();) {
        // A %% with nothing after it is no code and is copied as it stands.
        const QChar code = rest.size() > 2 && rest.startsWith(u"%%") ? rest[2].toLower() : QChar();
        qsizetype length = 3;
        if (kSymbolCodes.contains(code)) {
            decoded.characters += kSymbols[kSymbolCodes.indexOf(code)];
        } else if (kRuleCodes.contains(code)) {
            toggle(decoded, TextRule(kRuleCodes.indexOf(code)));
        } else if (code.isDigit()) {
            // At most three digits belong to the code: %%0651 gives A and then the digit 1.
            while (length < std::min<qsizetype>(rest.size(), 2 + kLongestNumber) && rest[length].isDigit())
                ++length;
            decoded.characters += characterOfNumber(rest.sliced(2, length - 2).toInt());
        } else {
            decoded.characters += rest.front();
            length = 1;
        }
        rest = rest.sliced(length);
    }
    // A line that is not switched off runs to the end of the text.
    for (DecodedText::Ruled& ruled : decoded.rules)
        if (ruled.to < 0)
            ruled.to = decoded.characters.size();
    return decoded;
}
