// A DWG file as its named sections, whatever holds them: a flat file up to 2000, compressed pages from 2004 on, and
// pages with error-correcting codes in 2007. Nothing here knows what the sections mean.
#pragma once

#include "drawing/database/filing/OdDbFileFormat.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

class DwgDamage;

namespace DwgSection {
inline const QString kVariables = "AcDb:Header";
inline const QString kAuxHeader = "AcDb:AuxHeader";
inline const QString kClasses = "AcDb:Classes";
inline const QString kObjectMap = "AcDb:Handles";
inline const QString kTemplate = "AcDb:Template";
inline const QString kFreeSpace = "AcDb:ObjFreeSpace";
inline const QString kObjects = "AcDb:AcDbObjects";
inline const QString kRevisions = "AcDb:RevHistory";
inline const QString kSummary = "AcDb:SummaryInfo";
inline const QString kPreview = "AcDb:Preview";
inline const QString kAppInfo = "AcDb:AppInfo";
inline const QString kAppHistory = "AcDb:AppInfoHistory";
inline const QString kDependencies = "AcDb:FileDepList";
inline const QString kMacros = "AcDb:VBAProject";
inline const QString kSecurity = "AcDb:Security";
inline const QString kSignature = "AcDb:Signature";
inline const QString kDataStore = "AcDb:AcDsPrototype_1b";
} // namespace DwgSection

/// Where an object lies in the section of objects.
struct DwgObjectPlace {
    std::uint64_t handle = 0;
    std::uint64_t offset = 0;
};

struct DwgContainer {
    OdDb::DwgVersion version{};
    std::uint8_t maintenance = 0;
    /// The maintenance release of the program that wrote the file, which decides the size of some fields.
    std::uint8_t programMaintenance = 0;
    std::uint16_t codePage = 0;
    /// A flat file has no section of objects: on reading, the whole file stands for it.
    std::map<QString, QByteArray> sections;

    // For writing only. The container makes the sections that hold addresses from these.
    std::vector<DwgObjectPlace> objectPlaces;
    /// A PNG file, or a BMP file without its first 14 bytes.
    QByteArray previewPicture;
    /// The 14 handles that a flat file repeats at its end.
    std::vector<std::uint64_t> keyHandles;

    /// Empty when the file has none.
    QByteArray section(const QString& name) const;
};

/// An empty container with the release numbers that we write for that version.
DwgContainer newDwgContainer(OdDb::DwgVersion version);

DwgContainer readDwgContainer(const QByteArray& file, DwgDamage& damage);
QByteArray writeDwgContainer(DwgContainer container);
