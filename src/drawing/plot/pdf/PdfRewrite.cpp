#include "drawing/plot/pdf/PdfRewrite.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

std::string rewritePdf(const std::string& pdf, const PdfRewriteOptions& options)
{
    QPDF document;
    document.processMemoryFile("export", pdf.data(), pdf.size());
    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.setCompressStreams(false);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setMinimumPDFVersion(options.minimumVersion);
    if (options.packsObjects)
        writer.setObjectStreamMode(qpdf_o_generate);
    writer.setLinearization(options.linearises);
    if (options.encrypts) {
        const std::uint32_t allow = options.permissions;
        const qpdf_r3_print_e print = allow & 32 ? qpdf_r3p_full : allow & 64 ? qpdf_r3p_low : qpdf_r3p_none;
        writer.setR6EncryptionParameters(options.userPassword.c_str(), options.ownerPassword.c_str(), allow & 1,
                                         allow & 1, allow & 2, allow & 4, allow & 8, allow & 16, print, true);
    }
    writer.write();
    const auto buffer = writer.getBufferSharedPointer();
    return {reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize()};
}
