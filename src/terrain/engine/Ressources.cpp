/*
 * Reads bracketed lines into a tree of named values and looks values up by a path of names. The
 * text is first cut into entries; each is added to the innermost open list, and its markers then
 * decide whether a list opens or closes. Lookups take the first match at each level and try no
 * later namesake.
 */
#include "terrain/engine/Ressources.h"

#include <QList>

#include <algorithm>

namespace {

/// The rest of a longer line counts as another line.
constexpr int kLongestLine = 254;
/// Deeper lists are read as part of this level, so that no file can exhaust the stack.
constexpr std::size_t kDeepestList = 64;

bool isMarker(char character)
{
    return character == '<' || character == '-' || character == '>';
}

// Cuts at the first marker after another character, but leading markers stay: `1>` gives `1`,
// `-5>` gives `-5`, and `<` stays `<`.
QByteArray withoutMarkers(const QByteArray& name)
{
    const auto firstLetter = std::ranges::find_if_not(name, isMarker);
    return name.left(std::find_if(firstLetter, name.end(), isMarker) - name.begin());
}

QByteArrayList entryLines(const QByteArray& text)
{
    QByteArrayList lines;
    for (const QByteArray& line : text.split('\n')) {
        for (qsizetype start = 0; start < line.size(); start += kLongestLine) {
            if (const QByteArray piece = line.mid(start, kLongestLine).trimmed(); piece.startsWith('['))
                lines << piece.mid(1);
        }
    }
    return lines;
}

} // namespace

Ressources Ressources::parse(const QByteArray& text)
{
    Ressources root;
    struct OpenList {
        Ressources* list;
        /// Its entry was also the last of its own list.
        bool endsParent;
    };
    // The list pointers stay valid because only the innermost list grows: an outer vector gets no
    // entry, and so does not move, until the lists inside it are closed.
    std::vector<OpenList> open = {{&root, false}};

    for (QByteArray line : entryLines(text)) {
        while (line.startsWith(']'))
            line.remove(0, 1);
        const QByteArray name = line.left(std::ranges::find(std::as_const(line), ']') - line.cbegin());
        Ressource& entry =
            open.back().list->m_entries.emplace_back(withoutMarkers(name), line.mid(name.size() + 1).trimmed());

        if (name.contains('>') && open.size() < kDeepestList) {
            open.push_back({&entry.children, name.contains('<')});
            continue;
        }
        // A closed list whose entry was its parent's last closes the parent too. Closing the root
        // ends the reading.
        for (bool closes = name.contains('<'); closes; open.pop_back())
            closes = open.back().endsParent;
        if (open.empty())
            break;
    }
    return root;
}

const Ressource* Ressources::FindByName(const QByteArray& name) const
{
    const auto entry = std::ranges::find(m_entries, name, &Ressource::name);
    return entry == m_entries.end() ? nullptr : &*entry;
}

QByteArray Ressources::valueAt(std::initializer_list<QByteArray> path) const
{
    const Ressource* entry = nullptr;
    for (const QByteArray& name : path) {
        entry = (entry ? entry->children : *this).FindByName(name);
        if (!entry)
            return {};
    }
    return entry ? entry->value : QByteArray();
}
