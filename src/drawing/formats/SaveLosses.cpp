/*
 * Counts losses in a map of maps, by kind and then by type name, so that repeated notes merge and
 * lines() needs no sorting of its own.
 */
#include "drawing/formats/SaveLosses.h"

#include "drawing/database/OdDbObject.h"

void SaveLosses::note(const QString& what, const OdDbObject& object)
{
    note(what, object.dxfName());
}

void SaveLosses::note(const QString& what, const QString& name)
{
    ++m_counts[what][name];
}

QStringList SaveLosses::lines() const
{
    QStringList lines;
    for (const auto& [what, counts] : m_counts) {
        QStringList names;
        for (const auto& [name, count] : counts)
            names << QString("%1 %2").arg(count).arg(name);
        lines << what + " : " + names.join(", ");
    }
    return lines;
}
