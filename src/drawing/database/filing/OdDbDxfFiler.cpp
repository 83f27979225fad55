/*
 * Turns the field calls of an object into DXF tags, or answers the same calls from the tags of one
 * record held in memory. When writing, each value is appended to a single list. When reading, a
 * search finds an index within the current scope, and taking it marks the tag as read and moves
 * the cursor just past it; subclasses, variables, list items and groups can narrow that scope. The
 * read marks then decide which tags are kept as unread, and kept tags are merged into the written
 * ones after the object has filed its own.
 */
#include "drawing/database/filing/OdDbDxfFiler.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

constexpr int kSubclassCode = 100;
constexpr int kVariableCode = 9;
// Larger than any index, so that std::min of a failed search and another position gives the other
// position.
constexpr std::size_t kNotFound = SIZE_MAX;

bool isTag(const OdResBuf& tag, int code, const char* text)
{
    return tag.code == code && tag.holds<QString>() && std::get<QString>(tag.value) == QLatin1String(text);
}

/// Code 9 is an ordinary text in records, where it never begins with a dollar sign.
bool isMarker(const OdResBuf& tag)
{
    return tag.code == kSubclassCode || (tag.code == kVariableCode && tag.text().startsWith('$'));
}

/// The roundest number of degrees that gives these radians back, so that 30 is not written as 29.999999999999996.
double degreesOf(double radians)
{
    const double degrees = toDegrees(radians);
    const double rounded = std::round(degrees * 1e9) / 1e9;
    // The rounded value is tried first, then the plain conversion and its two neighbours, as a
    // round trip can miss by the last bit.
    for (double candidate : {rounded, degrees, std::nextafter(degrees, -HUGE_VAL), std::nextafter(degrees, HUGE_VAL)}) {
        if (toRadians(candidate) == radians)
            return candidate;
    }
    return degrees;
}

} // namespace

OdDbDxfFiler::OdDbDxfFiler(OdDbDatabase& database, OdDb::DwgVersion version)
    : m_database(database), m_version(version), m_isReading(false)
{}

// The scope is the whole record until a subclass or variable is entered. Members are initialised
// in the order of their declaration, so m_tags must stay declared before m_isRead and m_scope,
// which take their size from it.
OdDbDxfFiler::OdDbDxfFiler(OdDbDatabase& database, OdDb::DwgVersion version, OdResBufList tags)
    : m_database(database),
      m_version(version),
      m_isReading(true),
      m_tags(std::move(tags)),
      m_isRead(m_tags.size()),
      m_scope{0, m_tags.size()}
{}

std::size_t OdDbDxfFiler::find(int code)
{
    // Noted even if the search then fails: what counts for fields out of place is that the
    // subclass has such a field, not that this record filled it.
    if (code >= 0 && code < kFieldCodes && m_isWatched[code] && m_subclass != kNotFound)
        m_asked.emplace_back(m_subclass, code);
    if (m_scope.isInOrder)
        return nextCode() == code && !m_isRead[m_next] ? m_next : kNotFound;
    // A read tag never becomes unread again, so the start can move past it for good, which
    // shortens later searches.
    while (m_scope.begin < m_scope.end && m_isRead[m_scope.begin])
        ++m_scope.begin;
    for (std::size_t index = m_scope.begin; index < m_scope.end; ++index) {
        if (m_tags[index].code == code && !m_isRead[index])
            return index;
    }
    for (std::size_t index : m_adopted) {
        if (m_tags[index].code == code && !m_isRead[index])
            return index;
    }
    return kNotFound;
}

// The pointer goes into m_tags and holds only while that list is unchanged. The cursor follows the
// tag taken, even if unread tags stand before it.
const OdResBuf* OdDbDxfFiler::takeAt(std::size_t index)
{
    if (index == kNotFound)
        return nullptr;
    m_isRead[index] = true;
    m_next = index + 1;
    return &m_tags[index];
}

const OdResBuf* OdDbDxfFiler::take(int code)
{
    return takeAt(find(code));
}

// Takes the first unread marker of that name and limits the scope to what stands before the next
// marker of the same code. As the marker then counts as read, a second call with the same name
// enters the next such section.
bool OdDbDxfFiler::enterSection(int markerCode, const char* name)
{
    std::size_t marker = 0;
    while (marker < m_tags.size() && (m_isRead[marker] || !isTag(m_tags[marker], markerCode, name)))
        ++marker;
    if (marker == m_tags.size())
        return false;

    takeAt(marker);
    m_scope = {m_next, m_next};
    while (m_scope.end < m_tags.size() && m_tags[m_scope.end].code != markerCode)
        ++m_scope.end;
    return true;
}

bool OdDbDxfFiler::subclass(const char* name)
{
    if (isWriting()) {
        // Older formats get the fields without a marker; the result is still true, so that the
        // caller goes on to write them.
        if (m_version >= OdDb::kR13)
            m_tags.push_back({kSubclassCode, QString::fromLatin1(name)});
        return true;
    }
    // This also ends the reading in order that `items` leaves behind.
    m_scope = {0, m_tags.size()};
    m_subclass = kNotFound;
    if (!enterSection(kSubclassCode, name))
        return false;
    m_subclass = m_next - 1;
    return true;
}

bool OdDbDxfFiler::variable(const char* name)
{
    if (isWriting()) {
        m_tags.push_back({kVariableCode, QString::fromLatin1(name)});
        return true;
    }
    // Unlike a missing subclass, a missing variable leaves an empty scope, so that a read after it
    // cannot take the value of another variable.
    m_scope = {};
    m_subclass = kNotFound;
    return enterSection(kVariableCode, name);
}

template <class T>
bool OdDbDxfFiler::fileValue(int code, T& value, T (OdResBuf::*read)() const)
{
    if (isWriting()) {
        m_tags.push_back({code, value});
        return true;
    }
    const OdResBuf* tag = take(code);
    if (tag)
        value = (tag->*read)();
    return tag;
}

bool OdDbDxfFiler::integer(int code, std::int64_t& value)
{
    return fileValue(code, value, &OdResBuf::integer);
}

bool OdDbDxfFiler::operator()(int code, double& value)
{
    return fileValue(code, value, &OdResBuf::real);
}

bool OdDbDxfFiler::operator()(int code, QString& value)
{
    return fileValue(code, value, &OdResBuf::text);
}

bool OdDbDxfFiler::operator()(int code, OdDbHandle& handle)
{
    return fileValue(code, handle, &OdResBuf::handle);
}

bool OdDbDxfFiler::operator()(int code, OdDbObjectId& id)
{
    if (isWriting())
        return fileValue(code, id, &OdResBuf::id);
    const OdResBuf* tag = take(code);
    // A tag that already holds an id is used as it is. For a handle the database gives the id, and
    // the object itself need not have been read yet.
    if (tag)
        id = tag->holds<OdDbObjectId>() ? tag->id() : m_database.reserveId(tag->handle());
    return tag;
}

bool OdDbDxfFiler::operator()(int code, QByteArray& bytes)
{
    if (isWriting()) {
        constexpr int kBytesPerTag = 127;
        // 300 bytes go out as 127, 127 and 46. An empty array gives no tag, so reading it back
        // returns false and leaves the argument alone.
        for (qsizetype at = 0; at < bytes.size(); at += kBytesPerTag)
            m_tags.push_back({code, bytes.mid(at, kBytesPerTag)});
        return true;
    }
    if (!fileValue(code, bytes, &OdResBuf::bytes))
        return false;
    // Only tags that stand side by side are joined; one with the same code further on is left for
    // another call.
    while (nextCode() == code)
        bytes += takeAt(m_next)->bytes();
    return true;
}

bool OdDbDxfFiler::coordinates(int code, double& x, double& y, double* z)
{
    if (!(*this)(code, x))
        return false;
    if (isWriting()) {
        (*this)(code + 10, y);
        if (z)
            (*this)(code + 20, *z);
    } else if (nextCode() == code + 10) {
        // Looking further for a missing Z could take that of the next point.
        y = takeAt(m_next)->real();
        // A Z that the caller has no use for is still taken if the code is that of a point, or it
        // would be kept as an unread tag. After code 18 a 38 is left alone unless the scope gives
        // it to another call. A missing Z counts as 0.
        const double height =
            nextCode() == code + 20 && (z || odDxfIsPoint(code)) && code != 18 ? takeAt(m_next)->real() : 0;
        if (z)
            *z = height;
    } else {
        (*this)(code + 10, y);
        // Here Y did not follow X, so each coordinate is looked up by its own code, and one that
        // is missing keeps its old value.
        if (z)
            (*this)(code + 20, *z);
    }
    return true;
}

bool OdDbDxfFiler::operator()(int code, OdGePoint2d& point)
{
    return coordinates(code, point.x, point.y, nullptr);
}

bool OdDbDxfFiler::operator()(int code, OdGeVector2d& vector)
{
    return coordinates(code, vector.x, vector.y, nullptr);
}

bool OdDbDxfFiler::operator()(int code, OdGePoint3d& point)
{
    return coordinates(code, point.x, point.y, &point.z);
}

bool OdDbDxfFiler::operator()(int code, OdGeVector3d& vector)
{
    return coordinates(code, vector.x, vector.y, &vector.z);
}

void OdDbDxfFiler::skip(int code)
{
    if (isWriting())
        return;
    // In order, only the run of such tags that comes next is dropped, as the same code further on
    // may mean something else.
    if (m_scope.isInOrder) {
        while (take(code)) {
        }
        return;
    }
    for (std::size_t index = m_scope.begin; index < m_scope.end; ++index)
        m_isRead[index] |= m_tags[index].code == code;
}

bool OdDbDxfFiler::angle(int code, double& radians)
{
    double degrees = isWriting() ? degreesOf(radians) : 0;
    const bool done = (*this)(code, degrees);
    if (done && isReading())
        radians = toRadians(degrees);
    return done;
}

bool OdDbDxfFiler::optionalAngle(int code, double& radians)
{
    // `angle` leaves its argument alone when there is no tag, so the default has to be set before.
    if (isReading())
        radians = 0;
    return (isReading() || radians != 0) && angle(code, radians);
}

bool OdDbDxfFiler::color(OdCmColor& color, int code, int rgbCode, int nameCode)
{
    int index = isWriting() ? color.colorIndex() : 0;
    QRgb rgb = color.packed() & 0xFFFFFF;
    QString name = color.bookName().isEmpty() ? color.colorName() : color.bookName() + '$' + color.colorName();

    const bool hasIndex = (*this)(code, index);
    const bool hasRgb = (isReading() || (color.isByColor() && since(OdDb::kR2004))) && (*this)(rgbCode, rgb);
    // The index goes out in any case; the flag records that it had to stand in for a true colour.
    m_hasIndexedTrueColor |= hasIndex && isWriting() && color.isByColor() && !hasRgb;
    if (hasRgb)
        optional(nameCode, name);
    // If both are there the true colour wins, as the index can be a mere approximation of it.
    if (isReading() && hasRgb) {
        // BOOK$Red has its separator at 4, which gives the book BOOK and the name Red. Without a
        // separator the position is -1, so the whole text is the name and the book is empty.
        const qsizetype separator = name.indexOf('$');
        color = OdCmColor::fromRgb(rgb);
        color.setNames(name.mid(separator + 1), name.left(std::max<qsizetype>(separator, 0)));
    } else if (isReading() && hasIndex) {
        color = OdCmColor::fromIndex(index);
    }
    return hasIndex || hasRgb;
}

bool OdDbDxfFiler::symbol(int code, OdDbObjectId& id, OdDb::SymbolTable table)
{
    QString name = isWriting() ? symbolName(id) : QString();
    const bool done = (*this)(code, name);
    if (done && isReading())
        id = name.isEmpty() ? OdDbObjectId() : m_database.findOrAddSymbol(table, name);
    return done;
}

bool OdDbDxfFiler::longText(int code, int partCode, QString& text)
{
    if (isReading()) {
        // The pieces stand side by side; the same codes further on mean something else.
        const std::size_t first = std::min(find(partCode), find(code));
        if (first == kNotFound)
            return false;
        text.clear();
        for (m_next = first; nextCode() == partCode;)
            text += takeAt(m_next)->text();
        // For a text that was never cut, `first` is already the tag with `code`, and it is taken
        // here. If the last piece does not follow the others directly, it is searched for.
        if (const OdResBuf* last = nextCode() == code ? takeAt(m_next) : take(code))
            text += last->text();
        return true;
    }

    // Count what a character may take in the file: an escape in a code page, three bytes in UTF-8.
    constexpr int kBytesPerTag = 250;
    const int wideBytes = since(OdDb::kR2007) ? 3 : 7;
    qsizetype start = 0;
    for (qsizetype at = 0, bytes = 0; at < text.size(); ++at) {
        // Control characters and the caret count double, as DXF writes them as a caret and a
        // second character.
        const int size = text[at].unicode() >= 0x80 ? wideBytes : text[at] < ' ' || text[at] == '^' ? 2 : 1;
        // 600 plain letters are cut at 250 and 500, leaving 100 for `code`. No cut falls before a
        // low surrogate, as that would split a character, so a piece may run over the limit by
        // that half.
        if (bytes + size > kBytesPerTag && !text[at].isLowSurrogate()) {
            constant(partCode, text.mid(start, at - start));
            start = at;
            bytes = 0;
        }
        bytes += size;
    }
    // Written even when it is empty, so that an empty text still has its tag.
    constant(code, text.mid(start));
    return true;
}

// Reading leaves the scope in order and open to the end of the record, so call this after the
// other fields of the subclass. Binary tags are not joined again: each becomes an item.
void OdDbDxfFiler::items(OdResBufList& items)
{
    if (isWriting()) {
        // A copy, as the last branch moves the item away and the caller's list must stay whole.
        for (OdResBuf item : items) {
            if (auto* point = std::get_if<OdGePoint3d>(&item.value))
                (*this)(item.code, *point);
            else if (auto* bytes = std::get_if<QByteArray>(&item.value))
                (*this)(item.code, *bytes);
            else
                m_tags.push_back(std::move(item));
        }
        return;
    }

    // The items may themselves use the code of a subclass marker.
    m_scope = {m_scope.begin, m_tags.size(), true};
    for (m_next = m_scope.begin; m_next < m_scope.end;) {
        const int code = nextCode();
        if (m_isRead[m_next])
            ++m_next;
        else if (OdGePoint3d point; odDxfIsPoint(code) && (*this)(code, point))
            items.push_back({code, point});
        else
            items.push_back(*takeAt(m_next));
    }
}

void OdDbDxfFiler::forEachItem(int firstCode, const std::function<void()>& readItem)
{
    const Scope outer = m_scope;
    const auto restore = qScopeGuard([&] { m_scope = outer; });
    if (outer.isInOrder) {
        // An item that takes no tag leaves the cursor where it was, and that ends the loop instead
        // of repeating it forever.
        for (std::size_t start = kNotFound; start != m_next && find(firstCode) != kNotFound; readItem())
            start = m_next;
        return;
    }
    // The start of the next item is found before this one is read, so an item that lacks a field
    // cannot take its neighbour's. With 10 as the first code, the tags 10 20 40 10 20 give the
    // scopes 0 to 3 and 3 to 5, each without its end.
    for (std::size_t start = find(firstCode); start != kNotFound;) {
        m_scope = {start + 1, outer.end};
        const std::size_t following = find(firstCode);
        m_scope = {start, std::min(following, outer.end)};
        m_next = start;
        readItem();
        start = following;
    }
}

void OdDbDxfFiler::references(int code, OdDbObjectIdArray& ids)
{
    if (isReading()) {
        list(code, ids);
    } else {
        for (OdDbObjectId id : liveIds(ids))
            (*this)(code, id);
    }
}

void OdDbDxfFiler::inOrder(const std::function<void()>& fileFields)
{
    // Restores the earlier mode rather than clearing it, so that calls can be nested, and does so
    // even if a field throws.
    const auto restore = qScopeGuard([this, was = m_scope.isInOrder] { m_scope.isInOrder = was; });
    m_scope.isInOrder = true;
    fileFields();
}

bool OdDbDxfFiler::group(int openCode, const char* openText, int closeCode, const char* closeText,
                         const std::function<void()>& fileFields)
{
    if (isWriting()) {
        constant(openCode, QString(openText));
        fileFields();
        constant(closeCode, QString(closeText));
        return true;
    }

    const auto findMark = [this](std::size_t index, int code, const char* text) {
        while (index < m_scope.end && (m_isRead[index] || !isTag(m_tags[index], code, text)))
            ++index;
        return index;
    };
    const std::size_t open = findMark(m_scope.isInOrder ? m_next : m_scope.begin, openCode, openText);
    if (open >= m_scope.end || (m_scope.isInOrder && open != m_next))
        return false;
    // If there is no closing mark, this is the end of the scope, and the group reaches that far.
    const std::size_t close = findMark(open + 1, closeCode, closeText);

    // The new scope is not in order, so the fields between the marks may come in any sequence,
    // even if the group itself was read in order.
    const Scope outer = std::exchange(m_scope, {open + 1, close});
    takeAt(open);
    fileFields();
    // Whatever was not read has no meaning outside its group.
    m_scope = outer;
    // With marks at 4 and 9 the cursor goes to 10, and tags 4 to 9 count as read.
    m_next = std::min(close + 1, outer.end);
    std::fill(m_isRead.begin() + open, m_isRead.begin() + m_next, true);
    return true;
}

std::vector<std::size_t> OdDbDxfFiler::strays(std::span<const int> codes) const
{
    // Without a marker the whole record is the scope already.
    if (m_subclass == kNotFound)
        return {};
    const std::size_t ownEnd = m_scope.end;
    // The codes must lie below kFieldCodes, as std::bitset::set throws for a position outside its
    // range.
    std::bitset<kFieldCodes> isWanted;
    for (int code : codes)
        isWanted.set(code);
    for (std::size_t index = m_subclass + 1; index < ownEnd; ++index) {
        if (m_tags[index].code < kFieldCodes)
            isWanted.reset(m_tags[index].code);
    }

    std::vector<std::size_t> found;
    std::size_t marker = kNotFound;
    for (std::size_t index = 0; index < m_tags.size(); ++index) {
        const int code = m_tags[index].code;
        if (code == kSubclassCode)
            marker = index;
        // Passes over the current subclass: the loop's own increment then lands on its end.
        if (index == m_subclass) {
            index = ownEnd - 1;
            continue;
        }
        if (code < 0 || code >= kFieldCodes || !isWanted[code] || m_isRead[index])
            continue;
        // A subclass that was not read may be another program's, whose fields we do not know.
        const bool isLoose = marker == kNotFound ||
                             (m_isRead[marker] && std::ranges::find(m_asked, std::pair{marker, code}) == m_asked.end());
        if (isLoose) {
            // The first match settles a code, so at most one stray tag is adopted for each.
            found.push_back(index);
            isWanted.reset(code);
        }
    }
    return found;
}

void OdDbDxfFiler::outOfPlace(std::span<const int> codes, const std::function<void()>& fileFields)
{
    if (isReading())
        m_adopted = strays(codes);
    const auto forget = qScopeGuard([this] { m_adopted.clear(); });
    fileFields();
}

void OdDbDxfFiler::outOfPlaceAfterRecord(std::span<const int> codes, std::function<void()> fileFields)
{
    if (isWriting()) {
        fileFields();
        return;
    }
    // This has to happen before the following subclasses are read, because `find` notes only
    // watched codes.
    for (int code : codes)
        m_isWatched.set(code);
    m_deferred.push_back({codes, m_scope, m_subclass, std::move(fileFields)});
}

void OdDbDxfFiler::readDeferred()
{
    // The list is emptied first, so calling this again does not read the same fields twice.
    for (const Deferred& deferred : std::exchange(m_deferred, {})) {
        // Scope and subclass must be back in place before `strays` runs, as it takes the bounds of
        // the current subclass from them.
        m_scope = deferred.scope;
        m_subclass = deferred.subclass;
        m_next = deferred.scope.begin;
        m_adopted = strays(deferred.codes);
        // What is asked from here on decides nothing.
        m_isWatched.reset();
        const auto forget = qScopeGuard([this] { m_adopted.clear(); });
        deferred.fileFields();
    }
}

void OdDbDxfFiler::leave(int code)
{
    // Noted whether the code is watched or not, unlike in `find`, and without marking the tag as
    // read.
    if (isReading())
        m_asked.emplace_back(m_subclass, code);
}

int OdDbDxfFiler::nextCode() const
{
    return m_next < m_scope.end ? m_tags[m_next].code : -1;
}

const OdResBuf* OdDbDxfFiler::peek(int code) const
{
    // Neither the scope nor the read marks matter here.
    const auto tag = std::ranges::find(m_tags, code, &OdResBuf::code);
    return tag == m_tags.end() ? nullptr : &*tag;
}

bool OdDbDxfFiler::hasSubclass(const char* name) const
{
    return std::ranges::any_of(m_tags, [name](const OdResBuf& tag) { return isTag(tag, kSubclassCode, name); });
}

std::size_t OdDbDxfFiler::checkedCount(std::size_t count) const
{
    // A damaged count must not reach the resizing of a list. A negative one has become a huge
    // unsigned number and fails here too; the message turns it back into a negative.
    if (count > m_tags.size() - m_next)
        throw OdError(eBadDxfSequence, QString("Nombre d'éléments impossible : %1").arg(std::int64_t(count)));
    return count;
}

OdDbKeptTags OdDbDxfFiler::unreadTags() const
{
    OdDbKeptTags kept{m_version};
    const OdResBuf* pendingMarker = nullptr;
    for (std::size_t index = 0; index < m_tags.size(); ++index) {
        const OdResBuf& tag = m_tags[index];
        // A marker that was read is repeated only if something unread follows in its section, and
        // then once. If 100 and 10 were read and 70 was not, 100 and 70 are kept. An unread marker
        // is kept below like any other tag.
        if (isMarker(tag))
            pendingMarker = m_isRead[index] ? &tag : nullptr;
        if (m_isRead[index])
            continue;
        if (pendingMarker)
            kept.tags.push_back(*std::exchange(pendingMarker, nullptr));
        kept.tags.push_back(tag);
    }
    return kept;
}

void OdDbDxfFiler::addKeptTags(const OdDbKeptTags& kept)
{
    const bool fits = kept.version <= m_version;
    // Ends the tags that the object wrote itself. Subclasses appended below stay beyond it, so a
    // later run of the same name is not merged into them.
    std::size_t ownEnd = m_tags.size();
    for (auto run = kept.tags.begin(); run != kept.tags.end();) {
        const auto runEnd = std::find_if(run + 1, kept.tags.end(), isMarker);
        // Made anew for each run, since inserting into m_tags invalidates its iterators.
        const auto own = std::ranges::subrange(m_tags.begin(), m_tags.begin() + ownEnd);
        const auto insertOwn = [&](auto from, auto first) {
            ownEnd += runEnd - first;
            // The place is just before the next marker, that is, at the end of the section.
            m_tags.insert(std::find_if(from, own.end(), isMarker), first, runEnd);
        };

        if (!isMarker(*run)) {
            // Unmarked tags from before R13 may belong to any subclass, so they only return to a
            // record that has no markers.
            if (fits && (kept.version >= OdDb::kR13 || std::ranges::none_of(own, isMarker)))
                insertOwn(own.begin(), run);
            m_hasLeftOutKeptTags |= !fits;
        } else if (const auto marker = std::ranges::find(own, *run); marker != own.end()) {
            // The object has written this marker already, so only the tags after it are inserted.
            if (fits)
                insertOwn(marker + 1, run + 1);
            // A marker with nothing after it loses nothing.
            m_hasLeftOutKeptTags |= !fits && runEnd != run + 1;
        } else if (run->code == kSubclassCode ? m_version >= OdDb::kR13 : fits) {
            // A whole subclass that we don't know is the object's substance, in any version.
            m_tags.insert(m_tags.end(), run, runEnd);
        } else {
            m_hasLeftOutKeptTags |= !fits;
        }
        run = runEnd;
    }
}
