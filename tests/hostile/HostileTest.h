#pragma once

#include "harness/LibraryTest.h"

/// A fixture for a host that does all that the interface allows, at the worst moment, and some things that it does not.
class THostileTest : public TLibraryTest {
protected:
    TStateRecord State() const { return TStateRecord::Decode(Instance->SaveState()); }

    /// Puts a formula into the instance's field and presses Enter there. It needs no focus, and is far quicker than
    /// `Type`. The editor must have been shown or hidden once.
    void Enter(const std::string& formula) const;

    /// Starts the compile button's fade, which keeps a timer running until messages are pumped again.
    void StartFade();

    /// Takes the library through its editor, its menu, its graph and its timer.
    void UseEverything();

    /// For a test that ends its process or spoils it for others. This runs the test again in a process of its own,
    /// expects that to succeed in good time, and returns false. There, it returns true.
    bool InOwnProcess();
};

inline constexpr TPoint HostWindowAt = {20, 20};

/// A hidden window without a frame, at `HostWindowAt` on the screen.
HWND NewHostWindow();

/// The same bytes in every run.
std::string Noise(std::size_t size);
