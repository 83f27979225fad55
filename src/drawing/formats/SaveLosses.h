// What a save could not carry, told once for the console whatever the format: one line for each kind of loss, with
// how many objects of each type it struck.
#pragma once

#include <QString>
#include <QStringList>

#include <map>

class OdDbObject;

class SaveLosses {
public:
    /// `what` opens the line, as in kSavedSimpler.
    void note(const QString& what, const OdDbObject& object);
    /// For what has no object: "HEADER".
    void note(const QString& what, const QString& name);
    /// "what : 2 MTEXT, 1 SPLINE", the kinds in alphabetical order, as are the types of each.
    QStringList lines() const;

private:
    std::map<QString, std::map<QString, int>> m_counts;
};
