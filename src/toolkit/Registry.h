#pragma once

#include <string>

/// Reads settings from the current user's registry as from an ini file: a section is a key, every value a string.
class TRegIniFile {
public:
    /// True for a string that holds an integer other than 0. `fallback` for anything that is not such a string.
    bool ReadBool(const std::string& section, const std::string& name, bool fallback) const;
};
