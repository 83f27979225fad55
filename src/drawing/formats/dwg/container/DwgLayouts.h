// The three layouts behind DwgContainer, and what they share.
#pragma once

#include "drawing/formats/dwg/container/DwgContainer.h"

#include <functional>

#pragma pack(push, 1)
/// The first bytes of every file.
struct DwgFileStart {
    char signature[11] = {};
    std::uint8_t maintenance = 0;
    std::uint8_t layoutRevision = 0;
    std::uint32_t previewAddress = 0;
    std::uint8_t programVersion = 0;
    std::uint8_t programMaintenance = 0;
    std::uint16_t codePage = 0;
};

/// The same with what the paged layouts add.
struct DwgPagedFileStart {
    DwgFileStart common;
    std::uint8_t reserved = 0;
    std::uint8_t programVersion = 0;
    std::uint8_t programMaintenance = 0;
    std::uint32_t securityFlags = 0;
    std::uint32_t unused = 0;
    std::uint32_t summaryAddress = 0;
    std::uint32_t macrosAddress = 0;
    std::uint32_t headerAddress = 0x80;
    std::uint32_t appInfoAddress = 0;
    char padding[0x50] = {};
};
#pragma pack(pop)

DwgFileStart fileStartOf(const DwgContainer& container);
/// `addresses` tells where the data of each section starts.
DwgPagedFileStart pagedFileStartOf(const DwgContainer& container, std::map<QString, std::uint32_t> addresses);

/// How a paged layout stores a section.
struct DwgSectionPlan {
    QString name;
    /// Counted from 1, in the order that readers know.
    std::uint32_t number = 0;
    /// Other programs read these few straight from their address, so they are one page and not compressed.
    bool isPlain = false;
};

/// The container's sections in the order of the file. The preview, which is made as it is placed, is among them.
std::vector<DwgSectionPlan> planSections(const DwgContainer& container);

/// Throws unless a file of that size can hold so many bytes once they are decompressed.
void checkInflatedSize(std::uint64_t size, const QByteArray& file);

/// Names a section whose map is lost by how it starts. Empty when it is none that a recovery needs.
QString sectionNameByContent(QByteArrayView start);

/// Reads a paged file by its maps. Where they are lost, a recovery searches for the pages instead.
void readOrSearchPages(DwgDamage& damage, const std::function<void()>& read, const std::function<void()>& search);

constexpr qsizetype roundedUp(qsizetype size, qsizetype unit)
{
    return (size + unit - 1) / unit * unit;
}

void readFlatLayout(const QByteArray& file, DwgContainer& container, DwgDamage& damage);
void readLayout2004(const QByteArray& file, DwgContainer& container, DwgDamage& damage);
void readLayout2007(const QByteArray& file, DwgContainer& container, DwgDamage& damage);

QByteArray writeFlatLayout(const DwgContainer& container);
QByteArray writeLayout2004(const DwgContainer& container);
QByteArray writeLayout2007(const DwgContainer& container);
