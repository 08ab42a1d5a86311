#pragma once

#include <string>

/// Reads settings from the current user's registry as from an ini file: a section is a key, every value a string.
class TRegIniFile {
public:
    /// True for a string that holds a decimal integer other than 0, with blanks or a sign before it if need be.
    /// `fallback` for anything that is not such a string.
    bool ReadBool(const std::string& section, const std::string& name, bool fallback) const;
};
