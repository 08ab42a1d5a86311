#pragma once

// The words that the plug-in adds to the formula language. What they share is one per process.

#include "runtime/Geometry.h"

#include <atomic>
#include <cstdint>

class TExpressionParser;

/// Turns the host's song position into SongTime. It is 0 until some host names its resolution.
extern std::atomic<float> SongTimeScale;

/// The state of Rand. Nobody seeds it, so every process draws the same numbers.
extern std::atomic<std::uint32_t> RandSeed;

/// The part of the screen over which MouseX and MouseY run from 0 to 1. Only the start-up writes it.
extern TArea MouseArea;

/// The words that need neither a host nor Windows.
void RegisterMathFunctions(TExpressionParser& parser);

/// All the words. The parser's `Context` must be a `TNativeVelkinPlug`.
void RegisterPlugFunctions(TExpressionParser& parser);

/// Takes the area that the pointer is confined to now as the `MouseArea`.
void InitPlugWords();
