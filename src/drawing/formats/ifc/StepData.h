// The instances of the data section of a STEP file, each checked alone for its syntax, so that where some bytes of
// the file are damaged the instances round them can still be read.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct StepInstance {
    /// #12 is 12. 0 where the number cannot be read.
    int id = 0;
    /// As the file writes it; empty where it cannot be read, and for an instance of several partial records.
    std::string_view keyword;
    /// From the "#" through the ";", or the damaged stretch.
    std::string_view text;
    bool isSound = false;
    /// Of a sound instance, each instance that it names, with the place of the parameter that names it (from 0).
    std::vector<std::pair<int, int>> references;
    /// Of a sound instance, the first character of each parameter of its own list: "#" for a reference.
    std::string kinds;
};

struct StepData {
    /// Up to the start of the data section, with its "DATA;". Empty where the file has no "DATA;" line.
    std::string_view header;
    /// In the order of the file. Whatever lies between instances and is none counts as a damaged instance.
    std::vector<StepInstance> instances;
    /// Whether the data section reaches its "ENDSEC": where it does not, the file was cut within it.
    bool isEnded = false;
};

/// Where the file has no "DATA;" line, as where its head is lost, the instances start with the first line that starts
/// one, and what lies before counts as a damaged instance. No instances where no line starts one.
StepData scanStepData(std::string_view file);
