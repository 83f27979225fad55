#pragma once

/// Registers every standard entity and object. Further calls do nothing.
void registerStandardClasses();
