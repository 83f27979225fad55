/*
 * Reads LAS and LAZ points through functions looked up by name in a library loaded at run time.
 * Each pass over a file binds them, opens the file, hands over one point after another and closes
 * the file, also when a point or the visitor throws.
 */
#include "io/cloud/OdPointCloudLasDataSource.h"

#include "cloudex/Cloudex.h"
#include "drawing/database/files/FileSearch.h"
#include "drawing/database/runtime/OdError.h"

#include <QFile>
#include <QLibrary>
#include <QScopeGuard>

namespace {

class CCCloudexDll {
    template <class Function>
    Function* bind(const char* name)
    {
        // Runs once for each function; loading a library that is already loaded simply succeeds.
        if (!m_library.load())
            throw OdError(eLoadFailed, "Impossible de charger Cloudex.dll");
        const auto function = reinterpret_cast<Function*>(m_library.resolve(name));
        if (!function)
            throw OdError(eLoadFailed, QString("Impossible de trouver l'adresse pour %1").arg(name));
        return function;
    }

    // Must be declared before the function pointers: members are initialised in order of
    // declaration, and bind uses the library. QLibrary does not unload on destruction.
    QLibrary m_library{dataFolders().last() + "/Cloudex"};

public:
    decltype(&openLas) Open = bind<decltype(openLas)>("openLas");
    decltype(&closeLas) Close = bind<decltype(closeLas)>("closeLas");
    decltype(&getNumberPoint) GetNumberPoint = bind<decltype(getNumberPoint)>("getNumberPoint");
    decltype(&getPoint) GetPoint = bind<decltype(getPoint)>("getPoint");
};

} // namespace

void OdPointCloudLasDataSource::forEachPoint(const Visitor& visit)
{
    const CCCloudexDll reader;
    if (!reader.Open(QFile::encodeName(m_path).constData()))
        throw OdError(eCantOpenFile, QString("Impossible d'ouvrir « %1 » : ce fichier LAS ou LAZ est illisible, "
                                             "endommagé ou d'un format non pris en charge")
                                         .arg(m_path));
    // Set only after a successful open, so a refused file is not closed.
    const auto close = qScopeGuard(reader.Close);

    // Brings 16-bit values down to 8 bits. Colours are integers and truncate, so 32768 gives 127
    // and 65535 gives 254; the intensity is a double and keeps 127.5.
    const auto eightBits = [](auto value) { return value * 255 / 65536; };
    for (int read = 0, count = reader.GetNumberPoint(); read < count; ++read) {
        OdGePoint3d at;
        double intensity = 0;
        std::int32_t red = 0, green = 0, blue = 0;
        // The points before the damaged one have already been visited when this throws.
        if (!reader.GetPoint(&at.x, &at.y, &at.z, &intensity, &red, &green, &blue))
            throw OdError(eDamagedFile,
                          QString("« %1 » est endommagé après %2 points sur %3").arg(m_path).arg(read).arg(count));
        visit({at, qRgb(eightBits(red), eightBits(green), eightBits(blue)), float(eightBits(intensity))});
    }
}
