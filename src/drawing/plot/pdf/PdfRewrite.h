// Reads a PDF that we wrote and writes it again through qpdf: encrypted, linearised, with packed objects. Its
// interface is plain standard C++, because qpdf's headers do not build as C++20 here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct PdfRewriteOptions {
    std::string userPassword;
    /// Without one, a file that has a user password gets a random owner password that nobody learns: an empty one
    /// would open the file in any reader without a question, and with every permission.
    std::string ownerPassword;
    /// 1 copy, 2 assemble, 4 annotate and fill forms, 8 fill forms, 16 modify, 32 print, 64 print in low quality.
    std::uint32_t permissions = 0;
    bool encrypts = false;
    bool linearises = false;
    std::string minimumVersion = "1.5";
};

/// Hands the new file to `write` piece by piece. Throws std::exception from qpdf when the file does not hold together.
void rewritePdf(const char* pdf, size_t size, const PdfRewriteOptions& options,
                const std::function<void(const unsigned char*, size_t)>& write);
