#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace host {

/// One KEY=VALUE of the command line.
struct Assignment {
    std::string key;
    std::string value;
};

/// What the command line asks for. An empty path is an option that was not given.
struct Options {
    std::string game;
    std::vector<Assignment> fields;
    std::vector<Assignment> moduleOptions;
    std::filesystem::path configFile;
    int player = 1;
    std::filesystem::path dataRoot;
    std::string servicesAddress = "127.0.0.1";
    std::filesystem::path journalFile;
    glm::ivec2 size{540, 960};
    std::optional<std::uint64_t> seed;
    bool headless = false;
    bool verbose = false;
    bool lockstep = false;
    std::filesystem::path scriptFile;
    std::filesystem::path statsFile;

    std::filesystem::path DataFolder() const { return dataRoot / ("player" + std::to_string(player)); }
};

/// Empty when only help was asked for, which has then been written. Throws StartError.
std::optional<Options> ParseOptions(std::vector<std::string> arguments, std::ostream& help);

/// Throws StartError unless each is KEY=VALUE.
std::vector<Assignment> ParseAssignments(const std::vector<std::string>& texts);

}  // namespace host
