#pragma once

/// Registers the classes of the database itself. Further calls do nothing.
void registerDatabaseClasses();
