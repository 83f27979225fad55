#include "app/text/RepairUtf8Text.h"

#include "drawing/database/files/CodePage.h"

#include <vector>

namespace {

/// In the order of repair, which decides what becomes of a name that was misread twice.
constexpr QStringView kRepairedCharacters = u"áÀäÄãåÅæÆçÇéÉèÈêÊëËìÌîÎïñÑóÓòÒôÔöÖõÕøØœŒßúÚùÙûÛüÜ€’‚ƒ„…"
                                            u"‡ˆ‰Š‹Ž‘“•–—˜™š›žŸ¡¢£¤¥¦§¨©ª«¬®¯°±²³´µ¶·¸¹º»¼½¾¿à†”âÂÃí";

struct Repair {
    QString misread;
    QChar character;
};

std::vector<Repair> listRepairs()
{
    constexpr QChar kNoBreakSpace = QChar::Nbsp;
    std::vector<Repair> repairs;
    for (const QChar character : kRepairedCharacters) {
        // The last byte of a closing quote is no Windows-1252 character, so it was dropped.
        const QString misread = character == u'”' ? QString("â€") : CodePage().decode(QString(character).toUtf8());
        repairs.push_back({misread, character});
        // Some programs have since turned the no-break space into an ordinary one.
        if (misread.endsWith(kNoBreakSpace))
            repairs.push_back({misread.chopped(1) + ' ', character});
    }
    return repairs;
}

} // namespace

QString RepairUtf8Text(QString name)
{
    static const std::vector<Repair> repairs = listRepairs();
    for (const Repair& repair : repairs)
        name.replace(repair.misread, repair.character);
    return name;
}
