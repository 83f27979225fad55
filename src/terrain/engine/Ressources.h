// The codification file, "TsMNT.rsc": a tree of named values that says which surveyed points take part in a terrain.
//
//     [POINTS>]          ">" opens a list
//       [1>]
//         [INTEGRE] O
//       [<]              "<" closes it
//     [<]
#pragma once

#include <QByteArray>

#include <vector>

struct Ressource;

class Ressources {
public:
    /// Lines that are no entries are ignored, so any text gives a tree.
    static Ressources parse(const QByteArray& text);

    /// The first of that name; null when there is none.
    const Ressource* FindByName(const QByteArray& name) const;
    /// Empty when a name on the way is missing.
    QByteArray valueAt(std::initializer_list<QByteArray> path) const;
    bool integratesPoints(int code) const { return valueAt({"POINTS", QByteArray::number(code), "INTEGRE"}) == "O"; }

private:
    std::vector<Ressource> m_entries;
};

struct Ressource {
    QByteArray name;
    QByteArray value;
    Ressources children;
};
