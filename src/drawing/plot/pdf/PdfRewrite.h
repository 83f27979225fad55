// Reads a PDF that we wrote and writes it again through qpdf: encrypted, linearised, with packed objects. Its
// interface is plain standard C++, because qpdf's headers do not build as C++20 here.
#pragma once

#include <cstdint>
#include <string>

struct PdfRewriteOptions {
    std::string userPassword;
    std::string ownerPassword;
    /// 1 copy, 2 assemble, 4 annotate and fill forms, 8 fill forms, 16 modify, 32 print, 64 print in low quality.
    std::uint32_t permissions = 0;
    bool encrypts = false;
    bool linearises = false;
    bool packsObjects = false;
    std::string minimumVersion = "1.5";
};

/// Throws std::exception from qpdf when the file does not hold together.
std::string rewritePdf(const std::string& pdf, const PdfRewriteOptions& options);
