/*
 * Manages what the instances share and their calls to the host. Live instances form a list from
 * `newestInstance` through `older_`; the newest holds the application's window handle, hint event
 * and progress hook, and when it goes the next one takes them over. `Dismiss` unlinks an instance
 * and silences its calls through the wrappers here. `DestroyPlug` dismisses before it destroys,
 * and the destructor of the last instance releases the windows and timers.
 */
#include "plugin/VK_NativePlug.h"

#include "editor/SynthForm.h"
#include "plugin/Lifetime.h"
#include "runtime/ProcessWide.h"
#include "toolkit/MenuItem.h"
#include "toolkit/Module.h"

#include <algorithm>
#include <utility>

constinit TEvent<int, int> ProgressHook;

namespace {

constexpr int StoredEventID = 1;

/// The host draws "^.a" as an empty progress bar and "^.u" as a full one.
constexpr int ProgressSteps = 'u' - 'a';

constinit TProcessWide<std::string> pluginPath;
constinit TProcessWide<std::string> progressCaption;

constinit TNativeVelkinPlug* newestInstance = nullptr;
constinit TNotifyEvent savedOnHint; ///< The application's hint event from before the first instance.

void UnbindApplication() {
    Application().Handle = nullptr;
    Application().OnHint = savedOnHint;
    ProgressHook = {};
}

// Works from the end, so the first `keepCount` items stay in place. Each item leaves the menu
// before it is freed.
void RemoveItemsBeyond(TMenuItem& items, int keepCount) {
    while (items.Count() > keepCount) {
        TMenuItem& last = items.Item(items.Count() - 1);
        items.Remove(last);
        items.FreeComponent(&last);
    }
}

} // namespace

std::string& ProgressCaption() {
    return progressCaption.Get();
}

const std::string& PluginPath() {
    return pluginPath.Get();
}

void InitPluginPath(std::string_view libraryFileName) {
    pluginPath.Get() = libraryFileName.substr(0, libraryFileName.find_last_of("\\/") + 1);
}

void DestroyRemainingInstances() {
    // `DestroyPlug` unlinks the instance even when it cannot destroy it yet, so the loop always
    // moves on.
    while (newestInstance)
        newestInstance->DestroyPlug();
}

void DoneNativePlug() {
    pluginPath.Reset();
    progressCaption.Reset();
}

TNativeVelkinPlug::TNativeVelkinPlug(int tag, TPlugHost& host) : Host(host), older_(newestInstance) {
    HostTag = tag;
    Application().HostDrivesIdle = true;
    // Only the first instance may save the event; a later one would save the handler of an older
    // instance.
    if (!older_)
        savedOnHint = Application().OnHint;
    newestInstance = this;
    BindApplication();
}

TNativeVelkinPlug::~TNativeVelkinPlug() {
    // Does nothing after `DestroyPlug`, but is needed when a derived constructor throws: the
    // instance is in the list by then.
    Dismiss();
    EditorForm.reset();
    if (!newestInstance)
        ReleaseWindowsAndTimers();
}

void TNativeVelkinPlug::BindApplication() {
    Application().Handle = Host.MainWindow;
    Application().OnHint = Bind<&TNativeVelkinPlug::AppHintHandler>(this);
    ProgressHook = Bind<&TNativeVelkinPlug::ShowProgress>(this);
}

void TNativeVelkinPlug::Dismiss() {
    // A second call must stop here, because the search below would run off the end of the list for
    // an instance no longer in it.
    if (std::exchange(dismissed_, true))
        return;
    // Follows the links themselves rather than the instances, so the head needs no case of its
    // own.
    TNativeVelkinPlug** link = &newestInstance;
    while (*link != this)
        link = &(*link)->older_;
    *link = older_;

    if (newestInstance)
        newestInstance->BindApplication();
    else
        UnbindApplication();
}

void TNativeVelkinPlug::DestroyPlug() noexcept {
    Dismiss();
    // The host is free to unload us now, although it has yet to return to our code.
    if (!newestInstance && TCallbackScope::Active())
        PinModule();
    // While one of its operations is still running, the object must outlive it and is not
    // destroyed here.
    if (runningOperations_ == 0) {
        const TFPUExceptionMask mask;
        TVelkinPlug::DestroyPlug();
    }
}

void TNativeVelkinPlug::Idle() noexcept {
    RunOperation([] { Application().TrackMouse(); });
}

int TNativeVelkinPlug::HandleEvent(int eventID, int eventValue, int) noexcept {
    if (eventID == StoredEventID)
        EventValue = eventValue;
    return 0;
}

void TNativeVelkinPlug::RefreshParams() {
    // Reads each parameter and stores it again, which brings the control and whatever
    // `HandleParam` derives from the value into line.
    for (int index = 0; index < Info->ParamCount; ++index)
        HandleParam(index, HandleParam(index, 0, pfGetValue), pfSetValue | pfUpdateControl);
}

int TNativeVelkinPlug::HostCommand(THostCommand id, int index, int value) {
    // A dismissed instance gets 0, which `BuildParamMenu` takes for the end of the entries.
    return dismissed_ ? 0 : Host.HostCommand(HostTag, id, index, value);
}

void TNativeVelkinPlug::ParamChangedByEditor(int index, int value) {
    if (!dismissed_)
        Host.ParamChangedByEditor(HostTag, index, value);
}

void TNativeVelkinPlug::ShowHintText(const char* text) {
    if (!dismissed_)
        Host.ShowHostHint(HostTag, text);
}

void TNativeVelkinPlug::AppHintHandler(TObject*) {
    ShowHintText(std::string(GetLongHint(Application().Hint())).c_str());
}

void TNativeVelkinPlug::ShowHintBarText(const std::string& text) {
    // The pointer travels as an `int`, which can hold it only in a 32-bit build.
    HostCommand(hdShowHintBar, 0, text.empty() ? 0 : reinterpret_cast<int>(text.c_str()));
}

void TNativeVelkinPlug::ShowProgress(int position, int maximum) {
    std::string bar;
    if (maximum > 0) {
        // The position is first held between 0 and `maximum`. Then 50 of 200 gives step 5 of 20,
        // drawn as "^.f".
        const int step = PlugMulDiv(PlugMin(std::max(position, 0), maximum), ProgressSteps, maximum);
        bar = {'^', '.', static_cast<char>('a' + step)};
    }
    ShowHintBarText(bar + ProgressCaption());
}

void TNativeVelkinPlug::BuildParamMenu(TMenuItem& items, int paramIndex, int keepCount, TNotifyEvent onClick) {
    RunOperation([&] {
        RemoveItemsBeyond(items, keepCount);
        for (int number = 0;; ++number) {
            const auto* entry =
                reinterpret_cast<TParamMenuEntry*>(HostCommand(hdGetParamMenuEntry, paramIndex, number));
            // The host ends the list with a null entry. `dismissed_` is tested after each call,
            // because the instance may be dismissed during it.
            if (!entry || dismissed_)
                break;
            auto& item = items.Own<TMenuItem>();
            item.Caption = entry->EntryName ? entry->EntryName : "";
            // The entry's number in the host's list, which does not count the items kept before
            // it.
            item.Tag = number;
            item.SetChecked(entry->EntryFlags & meChecked);
            item.Enabled = !(entry->EntryFlags & meDisabled);
            item.OnClick = onClick;
            items.Add(item);
        }
    });
}
