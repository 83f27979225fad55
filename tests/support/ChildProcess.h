// Runs a piece of a test in a process of its own, under limits that the test itself could not survive: a cap on
// memory or on the size of files, a deadline, or a kill at a chosen moment.
#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <sys/resource.h>

struct ChildLimits {
    /// Bytes of address space that the child may take beyond what it starts with. Ignored under the address
    /// sanitizer, which reserves more than any cap allows.
    std::optional<rlim_t> extraAddressSpace;
    /// The largest file that the child may write; writes beyond fail with EFBIG rather than raising SIGXFSZ.
    std::optional<rlim_t> fileSize;
    /// Past this the child is taken for hung and killed.
    std::chrono::milliseconds deadline = std::chrono::seconds(120);
    /// Killed with SIGKILL after this long, whatever it is doing.
    std::optional<std::chrono::microseconds> killAfter;
};

struct ChildOutcome {
    /// It returned from its work, or threw: then `message` is what it returned or threw.
    bool finished = false;
    bool threw = false;
    bool hung = false;
    /// A signal that ended it, other than the kill asked for; 0 when none did.
    int signal = 0;
    QByteArray message;
    /// How long it ran.
    std::chrono::microseconds elapsed{};

    /// For a failed expectation.
    std::string describe() const;
};

/// `work` runs in a forked copy of the test; what it returns, or the text of what it throws, comes back.
ChildOutcome runInChild(const std::function<QByteArray()>& work, const ChildLimits& limits = {});
