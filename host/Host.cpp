/*
 * Passes ticks and idle time on to the registered plug-ins and answers their calls, reporting each
 * to OnCall first. One recursive mutex guards ticking and changes to the list, and is also the
 * lock that plug-ins take themselves, even from within a tick. Idle runs without it.
 */
#include "host/Host.h"

#include <algorithm>

void THost::Tick() {
    const std::scoped_lock lock(processing_);
    for (TVelkinPlug* plug : plugs_)
        plug->Tick();
    ++SongPosition;
}

void THost::Idle() {
    // Idle may remove plug-ins, so the loop walks a copy and skips those no longer listed, whose
    // pointers may dangle.
    for (TVelkinPlug* plug : std::vector(plugs_)) {
        if (std::ranges::count(plugs_, plug) > 0)
            plug->Idle();
    }
}

void THost::Add(TVelkinPlug& plug) {
    const std::scoped_lock lock(processing_);
    plugs_.push_back(&plug);
}

void THost::Remove(TVelkinPlug& plug) {
    const std::scoped_lock lock(processing_);
    std::erase(plugs_, &plug);
}

void THost::Report(const THostCall& call) const {
    if (OnCall)
        OnCall(call);
}

int THost::HostCommand(int hostTag, int id, int index, int value) {
    // Here the value is a pointer squeezed into an int, which needs a 32-bit build.
    const char* text = id == hdShowHintBar && value != 0 ? reinterpret_cast<const char*>(value) : "";
    Report({.Kind = ckCommand, .Tag = hostTag, .Index = index, .Value = value, .Command = id, .Text = text});
    if (id == hdGetParamMenuEntry && value >= 0 && value < std::ssize(ParamMenu))
        return reinterpret_cast<int>(&ParamMenu[value]);
    return 0;
}

void THost::ParamChangedByEditor(int hostTag, int index, int value) {
    Report({ckParamChanged, hostTag, index, value});
}

void THost::ShowHostHint(int hostTag, const char* text) {
    Report({.Kind = ckHint, .Tag = hostTag, .Text = text});
}

void THost::LockProcessing() {
    // Reported before waiting, so a blocked caller is heard too.
    Report({ckLock});
    processing_.lock();
}

void THost::UnlockProcessing() {
    Report({ckUnlock});
    processing_.unlock();
}

int THost::GetSongPosition() {
    Report({ckSongPosition});
    return SongPosition;
}

void THost::OutputChanged(int hostTag, int index, int value) {
    Report({ckOutput, hostTag, index, value});
}
