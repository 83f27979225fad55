// What the fuzz targets share: the application they run in, and the drawing and saving of what a reader gave.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

class OdDbDatabase;

/// The bytes that libFuzzer hands over, without a copy.
QByteArray fuzzBytes(const std::uint8_t* data, std::size_t size);

/// Gives the process the application that fonts and pictures need, on a display of its own, and the classes of
/// the drawing layer. Call it at the start of every input; only the first call does anything.
void startFuzzing();

/// A file of the given bytes that stays until the next call, for readers that want a path.
QString fuzzFile(const QByteArray& bytes, const QString& suffix);

/// Draws every layout of the drawing off-screen, then writes it as DWG and DXF to memory, as the program does with
/// a drawing that it has opened.
void drawAndSave(OdDbDatabase& database);
