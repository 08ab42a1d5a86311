#pragma once

#include "host/HostWindow.h"
#include "host/Options.h"

#include <atomic>

/// One run of the host program: a library, one instance set up as the options say, and a song that plays.
class TPlayer {
public:
    explicit TPlayer(TOptions options);

    /// Plays until the window is closed or the ticks are done, then saves the state. Throws `EException`.
    void Run();

private:
    void LoadStateFile(const std::string& fileName);
    void PlayInWindow();
    void Tick();
    bool Finished() const;
    void HandleCall(const THostCall& call);
    void ChooseMenuEntry(int param, int entry);

    TOptions options_;
    std::array<std::atomic<bool>, 3> sweeping_{}; ///< By parameter: the song moves it to and fro.
    std::atomic<bool> gotOutput_ = false;
    TPlugLibrary library_{options_.Library};
    THost host_;
    THostWindow window_{host_};
    TPlugInstance instance_{host_, library_.Factory()};
};
