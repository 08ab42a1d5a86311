#pragma once

#include "host/HostCall.h"
#include "plugin/VK_PlugClass.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

/// Stands in for the music application: it answers its plug-ins' calls, ticks them and keeps the song position.
class THost final : public TPlugHost {
public:
    /// Ticks in a beat. Each moves the song on by one step.
    static constexpr int Resolution = 96;

    std::atomic<int> SongPosition = 0;

    /// The entries that the host offers in every knob's menu.
    std::vector<TParamMenuEntry> ParamMenu;

    /// Hears of every call, on the caller's thread, before it is answered. Change it only while nothing ticks.
    std::function<void(const THostCall&)> OnCall;

    /// [any thread] Ticks every instance under the processing lock, then moves the song on.
    void Tick();

    /// Gives every instance its idle time. An instance may be destroyed meanwhile.
    void Idle();

    int __stdcall HostCommand(int hostTag, int id, int index, int value) override;
    void __stdcall ParamChangedByEditor(int hostTag, int index, int value) override;
    void __stdcall ShowHostHint(int hostTag, const char* text) override;
    /// The thread that holds the lock may take it again.
    void __stdcall LockProcessing() override;
    void __stdcall UnlockProcessing() override;
    int __stdcall GetSongPosition() override;
    void __stdcall OutputChanged(int hostTag, int index, int value) override;

private:
    friend class TPlugInstance;

    void Add(TVelkinPlug& plug);
    void Remove(TVelkinPlug& plug);
    void Report(const THostCall& call) const;

    std::recursive_mutex processing_;
    std::vector<TVelkinPlug*> plugs_; ///< Changed by the window thread alone, under the processing lock.
    int lastTag_ = 0;
};
