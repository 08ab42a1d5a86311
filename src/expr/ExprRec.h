#pragma once

#include <array>
#include <bit>
#include <cstdint>

class TExprWord;
struct TExprRec;

/// Computes a word: reads the record's arguments and writes its `Result`.
/// It may run on the processing thread, so it must not allocate or wait.
using TExprFunc = void (*)(TExprRec& rec);

constexpr int MaxArgs = 4;

/// The not-a-number that stands for "no value": all its bits are set.
constexpr double NoValue = std::bit_cast<double>(~std::uint64_t{0});

/// One step of a compiled formula.
struct TExprRec {
    TExprFunc Routine = nullptr;
    TExprRec* Next = nullptr;
    double Result = 0;
    const TExprWord* Word = nullptr;
    void* Context = nullptr;                   ///< The parser's, stored just before the routine runs.
    std::array<const double*, MaxArgs> Args{}; ///< Constants, variables or the results of earlier records.
};
