/*
 * Computes Reed-Solomon parity over a field of 256 elements and spreads blocks over each other
 * byte by byte. The constructor builds the generator polynomial and tabulates its products, so
 * that parity only needs lookups and XORs. interleave places the data of the blocks first and
 * their parity after it, and deinterleave picks out the data alone.
 */
#include "drawing/formats/dwg/container/ReedSolomon.h"

namespace {

uchar fieldProduct(unsigned a, unsigned b, unsigned fieldPolynomial)
{
    unsigned product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1)
            product ^= a;
        // The polynomial has bit 0x100 set, which cancels the bit shifted out and keeps `a` below
        // 256. With 0x11D, 0x80 times 2 gives 0x1D.
        a = a << 1 ^ (a & 0x80 ? fieldPolynomial : 0);
    }
    return uchar(product);
}

} // namespace

ReedSolomon::ReedSolomon(qsizetype dataSize, unsigned fieldPolynomial) : m_dataSize(dataSize)
{
    // The generator's roots are the powers of the primitive element from dataSize to 254.
    std::vector<uchar> generator{1};
    uchar root = 1;
    for (qsizetype power = 1; power < kBlockSize; ++power) {
        root = fieldProduct(root, 2, fieldPolynomial);
        if (power < dataSize)
            continue;
        generator.push_back(0);
        // Multiplies the generator by (x + root). Going downwards keeps generator[i - 1] at its
        // old value until it has been used.
        for (std::size_t i = generator.size() - 1; i > 0; --i)
            generator[i] ^= fieldProduct(generator[i - 1], root, fieldPolynomial);
    }
    // The leading coefficient is 1 and needs no table. What remains is one entry per parity byte:
    // 16 for 239 data bytes, 4 for 251.
    m_products.resize(generator.size() - 1);
    for (std::size_t i = 0; i < m_products.size(); ++i) {
        for (unsigned byte = 0; byte < 256; ++byte)
            m_products[i][byte] = fieldProduct(generator[i + 1], byte, fieldPolynomial);
    }
}

const ReedSolomon& ReedSolomon::forMaps()
{
    // The tables are built once, on first use.
    static const ReedSolomon code(239, 0x169);
    return code;
}

const ReedSolomon& ReedSolomon::forData()
{
    static const ReedSolomon code(251, 0x11D);
    return code;
}

QByteArray ReedSolomon::parity(QByteArrayView data) const
{
    const std::size_t paritySize = m_products.size();
    QByteArray result;
    for (qsizetype start = 0; start < data.size(); start += m_dataSize) {
        uchar remainder[kBlockSize] = {};
        for (const uchar byte : data.sliced(start, m_dataSize)) {
            // One step of a polynomial division: the remainder moves up by one byte, and the
            // generator times the byte that falls out is subtracted, which here is an XOR.
            const uchar factor = byte ^ remainder[0];
            // For the last i, remainder[i + 1] lies beyond the parity and stays zero, so a zero is
            // shifted in.
            for (std::size_t i = 0; i < paritySize; ++i)
                remainder[i] = remainder[i + 1] ^ m_products[i][factor];
        }
        result.append(QByteArrayView(remainder, qsizetype(paritySize)));
    }
    return result;
}

QByteArray ReedSolomon::interleave(QByteArrayView data) const
{
    const qsizetype count = data.size() / m_dataSize;
    QByteArray result(count * kBlockSize, Qt::Uninitialized);
    const auto deal = [count](QByteArrayView source, char* target) {
        const qsizetype each = source.size() / count;
        for (qsizetype block = 0; block < count; ++block) {
            // With two blocks, bytes 0 and 1 of the first go to offsets 0 and 2, those of the
            // second to 1 and 3.
            for (qsizetype i = 0; i < each; ++i)
                target[i * count + block] = source.data()[block * each + i];
        }
    };
    deal(data, result.data());
    deal(parity(data), result.data() + data.size());
    return result;
}

QByteArray ReedSolomon::deinterleave(QByteArrayView blocks) const
{
    const qsizetype count = blocks.size() / kBlockSize;
    QByteArray result(count * m_dataSize, Qt::Uninitialized);
    char* target = result.data();
    const char* source = blocks.data();
    for (qsizetype block = 0; block < count; ++block) {
        // Stopping at m_dataSize leaves out the parity, which starts at count * m_dataSize.
        for (qsizetype i = 0; i < m_dataSize; ++i)
            *target++ = source[i * count + block];
    }
    return result;
}
