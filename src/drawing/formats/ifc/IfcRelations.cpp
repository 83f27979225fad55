/*
 * Sorts the references of one parsed line by the place each stands at, after looking up the line's
 * keyword in a fixed table. A row of the table holds bit masks of places, one mask for each kind
 * that relatedOf can report. relatedOf finds the row, then tests the place of each reference
 * against those masks, keeping the order of the line and any repeats. A line without a row, or one
 * that is not sound, gives an empty list.
 */
#include "drawing/formats/ifc/IfcRelations.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

namespace {

constexpr unsigned at(int place)
{
    return 1u << place;
}

/// The places of a relation's own list, from 0, that hold what it joins: every relation starts with its id, owner,
/// name and description. The same in IFC 2x3 and IFC 4.
struct Relation {
    // In capitals, because isSameKeyword raises only the file's side.
    std::string_view keyword;
    unsigned objects = 0;
    unsigned objectsOrTypes = 0;
    unsigned types = 0;
};

// The masks follow the order of the fields, and one left out is 0, which matches no place:
// IFCRELASSIGNSTOPRODUCT has an object at place 6 and an object or type at place 4.
constexpr Relation kRelations[] = {
    {"IFCRELAGGREGATES", at(4) | at(5)},
    {"IFCRELNESTS", at(4) | at(5)},
    {"IFCRELCONTAINEDINSPATIALSTRUCTURE", at(4) | at(5)},
    {"IFCRELREFERENCEDINSPATIALSTRUCTURE", at(4) | at(5)},
    {"IFCRELVOIDSELEMENT", at(4) | at(5)},
    {"IFCRELFILLSELEMENT", at(4) | at(5)},
    {"IFCRELPROJECTSELEMENT", at(4) | at(5)},
    {"IFCRELINTERFERESELEMENTS", at(4) | at(5)},
    {"IFCRELCOVERSBLDGELEMENTS", at(4) | at(5)},
    {"IFCRELCOVERSSPACES", at(4) | at(5)},
    {"IFCRELSPACEBOUNDARY", at(4) | at(5)},
    {"IFCRELSPACEBOUNDARY1STLEVEL", at(4) | at(5)},
    {"IFCRELSPACEBOUNDARY2NDLEVEL", at(4) | at(5)},
    // After the geometry of the connection.
    {"IFCRELCONNECTSELEMENTS", at(5) | at(6)},
    {"IFCRELCONNECTSPATHELEMENTS", at(5) | at(6)},
    {"IFCRELCONNECTSWITHREALIZINGELEMENTS", at(5) | at(6) | at(7)},
    {"IFCRELCONNECTSPORTTOELEMENT", at(4) | at(5)},
    {"IFCRELCONNECTSPORTS", at(4) | at(5) | at(6)},
    {"IFCRELCONNECTSSTRUCTURALMEMBER", at(4) | at(5)},
    {"IFCRELCONNECTSWITHECCENTRICITY", at(4) | at(5)},
    {"IFCRELCONNECTSSTRUCTURALACTIVITY", at(4) | at(5)},
    // The system that serves them is a group.
    {"IFCRELSERVICESBUILDINGS", at(5)},
    // Of a type, its occurrences.
    {"IFCRELDEFINESBYTYPE", at(4), 0, at(5)},
    {"IFCRELDECLARES", 0, 0, at(5)},
    {"IFCRELDEFINESBYPROPERTIES", 0, at(4)},
    {"IFCRELASSOCIATESMATERIAL", 0, at(4)},
    {"IFCRELASSOCIATESCLASSIFICATION", 0, at(4)},
    {"IFCRELASSOCIATESDOCUMENT", 0, at(4)},
    {"IFCRELASSOCIATESLIBRARY", 0, at(4)},
    {"IFCRELASSOCIATESAPPROVAL", 0, at(4)},
    {"IFCRELASSOCIATESCONSTRAINT", 0, at(4)},
    {"IFCRELASSIGNSTOGROUP", 0, at(4)},
    {"IFCRELASSIGNSTOGROUPBYFACTOR", 0, at(4)},
    {"IFCRELASSIGNSTOPRODUCT", at(6), at(4)},
};

bool isSameKeyword(std::string_view keyword, std::string_view wanted)
{
    // The sizes are compared first because std::equal reads as many characters of `wanted` as
    // `keyword` has.
    return keyword.size() == wanted.size() &&
           std::equal(keyword.begin(), keyword.end(), wanted.begin(),
                      [](char c, char w) { return std::toupper((unsigned char)c) == w; });
}

} // namespace

std::vector<std::pair<int, IfcRelated>> relatedOf(const StepInstance& line)
{
    std::vector<std::pair<int, IfcRelated>> related;
    if (!line.isSound)
        return related;
    const auto relation = std::find_if(std::begin(kRelations), std::end(kRelations), [&](const Relation& known) {
        return isSameKeyword(line.keyword, known.keyword);
    });
    if (relation == std::end(kRelations))
        return related;
    for (const auto& [place, number] : line.references) {
        // The masks at(4) | at(5) make 48: a number at place 1 gives bit 2 and is passed over, one
        // at place 5 gives 32 and is kept. A place outside 0 to 31 gets 0, since shifting that far
        // is undefined.
        const unsigned bit = place >= 0 && place < 32 ? at(place) : 0;
        if (relation->objects & bit)
            related.emplace_back(number, IfcRelated::kObject);
        else if (relation->objectsOrTypes & bit)
            related.emplace_back(number, IfcRelated::kObjectOrType);
        else if (relation->types & bit)
            related.emplace_back(number, IfcRelated::kType);
    }
    return related;
}
