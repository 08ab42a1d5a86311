#pragma once

#include "harness/Desktop.h"
#include "host/HostWindow.h"
#include "host/PlugInstance.h"
#include "host/StateRecord.h"

#include <gtest/gtest.h>

#include <optional>

/// A fixture with our host, its window (hidden until `Show`) and a log of every call that a plug-in makes to it.
/// The pointer starts away from the window.
class THostTest : public testing::Test {
protected:
    THostTest();

    /// Ticks once, on this thread. Returns the output that was reported last since the previous look, if any.
    std::optional<int> Tick();
    /// Takes the logged calls of `HostCommand` that have the given ID, and drops those with any other.
    std::vector<THostCall> TakeCommands(THostCommand id);
    /// Takes the logged hints and returns the latest, if any.
    std::optional<std::string> TakeHint();

    TCallLog Calls;
    /// Runs inside every call to the host, after it was logged.
    std::function<void(const THostCall&)> InsideCall;
    THost Host;
    THostWindow Window{Host};
};

/// The folder of the running program, ending in a separator.
std::string ProgramFolder();

/// The full name of a file in dist/.
std::string DistFile(const std::string& name);

/// Plain notes in Rich Text Format.
std::string RichText(const std::string& text);

void PrintTo(const THostCall& call, std::ostream* out);
void PrintTo(const TStateRecord& state, std::ostream* out);
