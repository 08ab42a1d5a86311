#pragma once

#include "plugin/StateStream.h"
#include "plugin/VK_PlugClass.h"
#include "runtime/Event.h"
#include "support/SysTools.h"
#include "toolkit/Callback.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class TMenuItem;
class TSynthEditorForm;

inline constexpr std::array<std::string_view, 4> PitchUnitNames = {" octave", " semitone", " cent", " Hz"};

/// Shows a position and its maximum in the host's hint bar, followed by the `ProgressCaption`.
extern TEvent<int, int> ProgressHook;
std::string& ProgressCaption();

/// The folder of the library file, ending in a path separator.
const std::string& PluginPath();

void InitPluginPath(std::string_view libraryFileName);
/// For a host that frees the library first. The windows of its instances would call code that is no longer there.
void DestroyRemainingInstances();
void DoneNativePlug();

/// The base of our plug-ins. It ties the toolkit to the host: the newest instance lends it the host's main window and
/// carries its hints, and the last one to go takes the library's hidden windows and timers with it.
///
/// The host may destroy an instance from inside a callback. The instance then sends nothing more under its tag, and
/// is freed when its outermost operation returns; whoever called that operation must check that it is still there.
class TNativeVelkinPlug : public TVelkinPlug {
public:
    TPlugHost& Host;
    std::unique_ptr<TSynthEditorForm> EditorForm; ///< Made by the descendant.
    int SampleRate = 44100;
    int EventValue = 0; ///< Of the host's last event with the ID 1.

    void __stdcall DestroyPlug() noexcept override;
    /// Does the toolkit's mouse tracking, as it has no message loop of its own to do that in.
    void __stdcall Idle() noexcept override;
    int __stdcall HandleEvent(int eventID, int eventValue, int flags) noexcept override;

    /// Has `HandleParam` store every parameter anew and move its knob.
    void RefreshParams();

    /// A command to the host, under this instance's tag.
    int HostCommand(THostCommand id, int index = 0, int value = 0);
    void ParamChangedByEditor(int index, int value);
    /// [any thread]
    void ShowHintText(const char* text);
    void ShowHintBarText(const std::string& text);
    void ShowProgress(int position, int maximum);

    /// Replaces all but the first `keepCount` children of `items` by the host's entries for a parameter.
    /// An item's `Tag` is the number of its entry.
    void BuildParamMenu(TMenuItem& items, int paramIndex, int keepCount, TNotifyEvent onClick);

protected:
    TNativeVelkinPlug(int tag, TPlugHost& host);
    ~TNativeVelkinPlug() override;

    bool OnWindowThread() const { return GetCurrentThreadId() == windowThread_; }

    /// [any thread] Runs the body of an operation, with the instance kept alive and floating-point exceptions masked.
    /// A failure ends the body and nothing else: the interface has no way to tell the host of it.
    template <class Body>
    void RunOperation(Body&& body) noexcept {
        const TFPUExceptionMask mask;
        if (!OnWindowThread())
            return IgnoreFailure(body);
        const TCallbackScope scope(mask.CallersWord());
        ++runningOperations_;
        IgnoreFailure(body);
        if (--runningOperations_ == 0 && dismissed_)
            delete this;
    }

    template <class Body>
    static void IgnoreFailure(Body&& body) noexcept {
        try {
            body();
        } catch (...) {
        }
    }

private:
    void BindApplication();
    void Dismiss();
    void AppHintHandler(TObject* sender);

    const DWORD windowThread_ = GetCurrentThreadId();
    TNativeVelkinPlug* older_; ///< The next in the list of the instances that the host has not destroyed.
    int runningOperations_ = 0;
    bool dismissed_ = false; ///< The host has called `DestroyPlug`.
};
