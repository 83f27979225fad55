#include "drawing/plot/pdf/PdfRewrite.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

namespace {

/// As many random bits as the file's key, from the source that qpdf draws that key from, written as hexadecimal
/// digits: a text that a password may hold whatever the reader's encoding.
std::string randomOwnerPassword()
{
    constexpr size_t kKeyBytes = 32; // AES-256
    unsigned char bytes[kKeyBytes];
    QUtil::initializeWithRandomBytes(bytes, kKeyBytes);
    return QUtil::hex_encode(std::string(reinterpret_cast<const char*>(bytes), kKeyBytes));
}

class Handing : public Pipeline {
public:
    explicit Handing(const std::function<void(const unsigned char*, size_t)>& write)
        : Pipeline("export", nullptr), m_write(write)
    {}
    void write(const unsigned char* data, size_t length) override { m_write(data, length); }
    void finish() override {}

private:
    const std::function<void(const unsigned char*, size_t)>& m_write;
};

} // namespace

void rewritePdf(const char* pdf, size_t size, const PdfRewriteOptions& options,
                const std::function<void(const unsigned char*, size_t)>& write)
{
    QPDF document;
    document.processMemoryFile("export", pdf, size);
    QPDFWriter writer(document);
    Handing out(write);
    writer.setOutputPipeline(&out);
    writer.setCompressStreams(false);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setMinimumPDFVersion(options.minimumVersion);
    writer.setLinearization(options.linearises);
    // Never shown, logged or kept: it lives as long as this call.
    const std::string owner = options.encrypts && options.ownerPassword.empty() && !options.userPassword.empty()
                                  ? randomOwnerPassword()
                                  : options.ownerPassword;
    if (options.encrypts) {
        const std::uint32_t allow = options.permissions;
        const qpdf_r3_print_e print = allow & 32 ? qpdf_r3p_full : allow & 64 ? qpdf_r3p_low : qpdf_r3p_none;
        // Both boxes of annotations say "with form filling": each grants the two.
        const bool annotates = allow & (4 | 8);
        writer.setR6EncryptionParameters(options.userPassword.c_str(), owner.c_str(), allow & 1, allow & 1, allow & 2,
                                         annotates, annotates, allow & 16, print, true);
    }
    writer.write();
}
