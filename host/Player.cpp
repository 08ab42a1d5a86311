/*
 * Plays a song to one plug-in instance, either in a plain loop or in a window with the ticks on a
 * thread of their own. The constructor prepares the instance; Run then routes the host's calls to
 * HandleCall, plays, and writes the files that were asked for. Tick and HandleCall share the sweep
 * flags, which are atomic because the window's messages and the ticks run on different threads.
 */
#include "host/Player.h"

#include "host/Screenshot.h"
#include "host/TickThread.h"
#include "runtime/ScopeExit.h"
#include "runtime/Streams.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int BeatsPerSecond = 2;
constexpr std::chrono::microseconds TickPeriod{1'000'000 / (BeatsPerSecond * THost::Resolution)};
constexpr int ScreenshotTicks = 8 * THost::Resolution;
constexpr int SweepTicks = 2 * THost::Resolution; ///< From one end of a knob to the other.

enum TMenuEntry { meMinimum, meMaximum, meSweep };

// A triangle wave: with SweepTicks at 192, position 0 gives 0, 96 about half of FullScale, 192 all
// of it, 288 half again, and 384 is back at 0.
int SweepValue(int position) {
    return PlugMulDiv(SweepTicks - std::abs(position % (2 * SweepTicks) - SweepTicks), FullScale, SweepTicks);
}

bool FileExists(const std::string& fileName) {
    return GetFileAttributesA(fileName.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ReadWholeFile(const std::string& fileName) {
    TFileStream file(fileName);
    std::string bytes(file.Size(), '\0');
    file.ReadBuffer(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

TPlayer::TPlayer(TOptions options) : options_(std::move(options)) {
    if (options_.ScreenshotFile && !options_.Ticks)
        options_.Ticks = ScreenshotTicks;
    // The order must match TMenuEntry, whose values index this list.
    host_.ParamMenu = {{"Set to mi&nimum"}, {"Set to ma&ximum"}, {"&Sweep with the song"}};
    instance_.SetResolution(THost::Resolution);

    // The state comes first, so that knobs and a formula given as options override what the file
    // holds.
    if (options_.StateFile && FileExists(*options_.StateFile))
        LoadStateFile(*options_.StateFile);
    for (int index = 0; index < std::ssize(options_.Knobs); ++index) {
        if (const auto value = options_.Knobs[index])
            instance_.SetParam(index, *value);
    }
    if (options_.Formula)
        instance_.SetFormula(*options_.Formula);
    instance_.Command(hcResendOutput);
}

/// A file that is no state must stop us, or it would be overwritten at exit.
void TPlayer::LoadStateFile(const std::string& fileName) {
    bool restored = false;
    host_.OnCall = [&](const THostCall& call) {
        restored |= call.Kind == ckCommand && call.Command == hdStateRestored;
    };
    // The callback refers to the local restored, so it must be gone on every way out, also when
    // LoadState throws.
    const TScopeExit stopListening([this] { host_.OnCall = nullptr; });
    instance_.LoadState(ReadWholeFile(fileName));
    if (!restored)
        throw EException("The file \"" + fileName + "\" is not a saved state");
}

void TPlayer::Run() {
    host_.OnCall = [this](const THostCall& call) { HandleCall(call); };
    if (options_.Ticks && !options_.ScreenshotFile) {
        while (!Finished())
            Tick();
    } else {
        PlayInWindow();
    }

    // PlayInWindow has joined the tick thread by now, so no tick runs while the state is saved.
    if (options_.StateFile) {
        const std::string state = instance_.SaveState();
        TFileStream(*options_.StateFile, fmCreate).Write(state.data(), state.size());
    }
    if (options_.ScreenshotFile) {
        SaveScreenshot(window_.Handle(), *options_.ScreenshotFile);
        std::printf("Saved a screenshot as %s\n", options_.ScreenshotFile->c_str());
    }
    // Thrown last, so that the state and the screenshot are written even for a formula with an
    // error.
    if (options_.Ticks && !gotOutput_)
        throw EException("No output: the formula has an error, which the editor shows");
}

void TPlayer::PlayInWindow() {
    window_.Show(instance_);
    const TTickThread thread(TickPeriod, [this] {
        if (!Finished())
            Tick();
    });
    // GetMessageA gives 0 for WM_QUIT and -1 for an error; both end the loop.
    for (MSG message; !Finished() && GetMessageA(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void TPlayer::Tick() {
    for (int index = 0; index < std::ssize(sweeping_); ++index) {
        if (sweeping_[index])
            instance_.SetParam(index, SweepValue(host_.SongPosition));
    }
    host_.Tick();
}

bool TPlayer::Finished() const {
    return options_.Ticks && host_.SongPosition >= *options_.Ticks;
}

void TPlayer::HandleCall(const THostCall& call) {
    if (call.Kind == ckOutput) {
        gotOutput_ = true;
        window_.SetOutput(call.Value);
        if (options_.Ticks)
            std::printf("tick %d: %s\n", host_.SongPosition.load(), OutputText(call.Value).c_str());
    } else if (call.Kind == ckHint) {
        window_.SetHint(call.Text);
    } else if (call.Kind == ckParamChanged) {
        // Ends the sweep of a knob that was changed, or the next tick would overwrite the new
        // value.
        sweeping_.at(call.Index) = false;
    } else if (call.Kind == ckCommand && call.Command == hdGetParamMenuEntry) {
        host_.ParamMenu[meSweep].EntryFlags = sweeping_.at(call.Index) ? meChecked : 0;
    } else if (call.Kind == ckCommand && call.Command == hdParamMenuChosen) {
        ChooseMenuEntry(call.Index, call.Value);
    }
}

void TPlayer::ChooseMenuEntry(int param, int entry) {
    // Choosing the sweep again switches it off and leaves the knob where it is. For the other
    // entries the flag is cleared before SetParam, so that later ticks do not overwrite the new
    // value.
    sweeping_.at(param) = entry == meSweep && !sweeping_.at(param);
    if (entry != meSweep)
        instance_.SetParam(param, entry == meMinimum ? 0 : FullScale);
}
