#pragma once

#include "host/Host.h"
#include "host/PlugLibrary.h"

#include <string>

/// One plug-in in a host, which ticks it for as long as this object lives. Its tag is the host's next, from 1 on.
/// It may be destroyed from inside a callback, also one that a call through it has caused.
class TPlugInstance {
public:
    /// Throws `EException` if the plug-in refuses.
    TPlugInstance(THost& host, TPlugFactory factory);
    TPlugInstance(const TPlugInstance&) = delete;
    TPlugInstance& operator=(const TPlugInstance&) = delete;
    ~TPlugInstance();

    TVelkinPlug& Plug() const { return *plug_; }
    int Tag() const { return plug_->HostTag; }

    void Command(TPlugCommand id, int value = 0) const { plug_->HandleCommand(id, 0, value); }
    void SetResolution(int resolution) const;
    /// Null hides the editor.
    void ShowEditor(HWND parent) const { Command(hcShowEditor, reinterpret_cast<int>(parent)); }

    /// [any thread]
    int Param(int index) const { return plug_->HandleParam(index, 0, pfGetValue); }
    /// [any thread] Also moves the knob.
    void SetParam(int index, int value) const { plug_->HandleParam(index, value, pfSetValue | pfUpdateControl); }

    std::string SaveState() const;
    void LoadState(std::string bytes) const;
    /// The interface has no call for this, so it goes by way of the saved state.
    void SetFormula(std::string formula) const;

private:
    THost& host_;
    TVelkinPlug* plug_;
};
