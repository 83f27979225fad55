// Linetype files (.lin): for each linetype a line "*NAME,description", then its pattern, such as
//
//     A,12,-3,["GAZ",Standard,S=2.5,R=0,X=0,Y=-1],-8,[BOX,shapes.shx,S=2],-3
#pragma once

#include "drawing/database/OdDbObjectId.h"

struct LinetypeDefinition {
    QString name;
    QString description;
    QString pattern;
};

/// The file that comes with the program; empty if it has been removed.
QString standardLinetypeFile();

/// Throws eCantOpenFile. Patterns are not checked until they are loaded.
std::vector<LinetypeDefinition> readLinetypeFile(const QString& path);

/// Loads the linetype of that name, or every one for "*", replacing those that the drawing has. A shape that is not
/// found is left out of its pattern. Throws, and changes nothing, when the name is missing or a pattern is wrong.
void loadLineTypeFile(OdDbDatabase& database, const QString& name, const QString& path);

/// The text of a file that defines these linetypes. Shapes are given by their numbers; unbroken lines are left out.
QString linetypeFileText(const OdDbObjectIdArray& linetypeIds);
