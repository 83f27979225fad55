// The Reed-Solomon codes of the 2007 container: blocks of 255 bytes, the data first and its parity last.
// Reading takes the data as it stands; the checksums tell whether it is damaged.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <vector>

class ReedSolomon {
public:
    static constexpr qsizetype kBlockSize = 255;

    /// 239 data bytes a block: for the file header and the maps.
    static const ReedSolomon& forMaps();
    /// 251 data bytes a block.
    static const ReedSolomon& forData();

    qsizetype dataSize() const { return m_dataSize; }
    qsizetype blockCount(qsizetype byteCount) const { return (byteCount + m_dataSize - 1) / m_dataSize; }

    /// The parity bytes of each block in turn. `data` is whole blocks.
    QByteArray parity(QByteArrayView data) const;
    /// The blocks with their parity, dealt out a byte from each in turn. `data` is whole blocks.
    QByteArray interleave(QByteArrayView data) const;
    /// The data of interleaved blocks.
    QByteArray deinterleave(QByteArrayView blocks) const;

private:
    ReedSolomon(qsizetype dataSize, unsigned fieldPolynomial);

    qsizetype m_dataSize;
    /// For each coefficient of the generator after the leading one, its product with every byte.
    std::vector<std::array<uchar, 256>> m_products;
};
