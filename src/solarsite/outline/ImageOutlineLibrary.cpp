/*
 * Runs the library's ImgOutLine function and returns either its outlines or an error text. The
 * library writes both into the same buffer, and only a result of 1 marks the text as outlines.
 * When the text says that the buffer is too small, the size is read from it and the call repeated.
 */
#include "solarsite/outline/ImageOutlineLibrary.h"

#include "drawing/database/files/FileSearch.h"
#include "imgoutline/ImgOutLine.h"

#include <QLibrary>
#include <QScopeGuard>

#include <charconv>
#include <vector>

namespace {

// Counted in char16_t units, not bytes.
constexpr std::int32_t kFirstBufferSize = 10240;
constexpr std::int32_t kBlurSize = 5;
constexpr double kBlurSigma = 1.5;
constexpr std::int32_t kCannyLow = 50;
constexpr std::int32_t kCannyHigh = 150;

const QString kResizeFailed = "Erreur inconnue lors de la tentative de redimensionnement du buffer";

/// Up to the null. The library writes plain ASCII.
std::string narrowed(const std::vector<char16_t>& buffer)
{
    std::string text;
    for (char16_t unit : buffer) {
        if (unit == u'\0')
            break;
        text.push_back(char(unit & 0xFF));
    }
    return text;
}

} // namespace

QString imageOutlineLibraryPath()
{
    return dataFolders().last() + "/libimgoutline.so";
}

ImageOutlineAnswer callImageOutline(const QString& libraryPath)
{
    QLibrary library(libraryPath.isEmpty() ? imageOutlineLibraryPath() : libraryPath);
    if (!library.load())
        return {{}, "Impossible de charger TsImgOutLineDll.dll"};
    // Runs on every return from here on. Nothing may point into the library afterwards, and the
    // answers are copies.
    const auto unload = qScopeGuard([&] { library.unload(); });
    const auto outline = reinterpret_cast<ImgOutLineFunction>(library.resolve("ImgOutLine"));
    if (!outline)
        return {{}, "Impossible de charger PFNImgOutLine"};

    std::vector<char16_t> buffer(kFirstBufferSize, u'\0');
    for (;;) {
        const std::int32_t result =
            outline(buffer.data(), std::int32_t(buffer.size()), kBlurSize, kBlurSigma, kCannyLow, kCannyHigh, 1, 1, 1);
        const std::string text = narrowed(buffer);
        if (result == 1)
            return {text, {}};
        if (text.find("Buffer too small") == std::string::npos) {
            // Converted from UTF-16 instead of using the narrowed text, so characters beyond one
            // byte survive.
            const auto end = std::find(buffer.begin(), buffer.end(), u'\0');
            return {{}, QString::fromUtf16(buffer.data(), end - buffer.begin())};
        }
        // The needed size follows the colon: "Buffer too small: 20480" makes the buffer grow from
        // 10240 to 20480 units.
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos)
            return {{}, kResizeFailed};
        std::size_t start = text.find_first_not_of(' ', colon + 1);
        if (start == std::string::npos)
            start = text.size();
        // std::from_chars skips no blanks, hence the search above; an empty rest is reported as an
        // error.
        std::int32_t required = 0;
        const auto [rest, error] = std::from_chars(text.data() + start, text.data() + text.size(), required);
        // A size that is no larger would ask for the same answer for ever.
        if (error != std::errc() || required <= std::int32_t(buffer.size()))
            return {{}, kResizeFailed};
        buffer.resize(std::size_t(required), u'\0');
    }
}
