/*
 * Holds the parsed command line, where an empty optional means that the option was not given,
 * which keeps a knob set to 0 apart from one left alone.
 */
#pragma once

#include "runtime/Exceptions.h"

#include <array>
#include <optional>
#include <span>
#include <string>

class EUsageError : public EException {
public:
    using EException::EException;
};

struct TOptions {
    std::string Library = "VelkinPlug.dll";
    // Index 0 is -a, 1 is -b and 2 is -c.
    std::array<std::optional<int>, 3> Knobs; ///< As parameter values.
    std::optional<std::string> Formula;
    std::optional<std::string> StateFile;
    std::optional<std::string> ScreenshotFile;
    std::optional<int> Ticks;
    bool Help = false;
};

extern const char* const Usage;

/// Takes the arguments after the program's name. Throws `EUsageError`.
TOptions ParseOptions(std::span<const char* const> arguments);
