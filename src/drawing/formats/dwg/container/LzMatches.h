// What the two compressions of DWG share: finding repeats, and a checked output to replay them into.
#pragma once

#include <QByteArrayView>

#include <span>
#include <vector>

/// Bytes that are copied as they are, then a repeat of earlier bytes. Only a page's last step has no repeat.
struct LzStep {
    QByteArrayView literals;
    std::size_t length = 0;
    std::size_t distance = 0;
};

struct LzLimits {
    std::size_t leadingLiterals;
    std::size_t length;
    std::size_t distance;
};

/// Repeats are at least four bytes long.
std::vector<LzStep> findLzSteps(QByteArrayView page, const LzLimits& limits);

class LzOutput {
public:
    explicit LzOutput(std::span<char> page) : m_page(page) {}

    bool isFull() const { return m_size == m_page.size(); }
    /// Room for the next bytes. Throws eDamagedFile when the page has none.
    char* extend(std::size_t count);
    void repeat(std::size_t length, std::size_t distance);

private:
    std::span<char> m_page;
    std::size_t m_size = 0;
};
