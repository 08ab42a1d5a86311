#pragma once

// The host's half of the interface in VK_PlugClass.h.

#include <windows.h>

#include <cstdint>

/// The IDs of `TPlugHost::HostCommand`.
enum THostCommand {
    hdParamMenuChosen = 0,    ///< Index: the parameter. Value: the number of the entry.
    hdStateRestored = 2,      ///< A state has been loaded.
    hdGetParamMenuEntry = 18, ///< Index and value as above. Answers a `TParamMenuEntry`, or 0 after the last.
    hdShowHintBar = 22,       ///< Value: the address of a text, or 0 for an empty one.
};

enum TParamMenuFlag { meDisabled = 1, meChecked = 2 };

/// One of the host's entries in a knob's menu, valid until the next call to the host.
struct TParamMenuEntry {
    const char* EntryName = nullptr;
    std::int32_t EntryFlags = 0;
};

/// The host as a plug-in sees it. It is called on whichever thread it called the plug-in on.
/// The numbered slots only hold their places in the table.
class TPlugHost {
public:
    virtual int __stdcall HostCommand(int hostTag, int id, int index, int value) = 0;
    /// The user has turned a knob.
    virtual void __stdcall ParamChangedByEditor(int hostTag, int index, int value) = 0;
    /// The text is never null.
    virtual void __stdcall ShowHostHint(int hostTag, const char* text) = 0;
    virtual void __stdcall Slot3() {}
    virtual void __stdcall Slot4() {}
    virtual void __stdcall Slot5() {}
    virtual void __stdcall Slot6() {}
    /// Returns once no `Tick` runs. None starts until `UnlockProcessing`.
    virtual void __stdcall LockProcessing() = 0;
    virtual void __stdcall UnlockProcessing() = 0;
    virtual void __stdcall Slot9() {}
    virtual void __stdcall Slot10() {}
    virtual void __stdcall Slot11() {}
    virtual void __stdcall Slot12() {}
    virtual void __stdcall Slot13() {}
    virtual void __stdcall Slot14() {}
    virtual void __stdcall Slot15() {}
    virtual int __stdcall GetSongPosition() = 0;
    virtual void __stdcall Slot17() {}
    virtual void __stdcall Slot18() {}
    virtual void __stdcall OutputChanged(int hostTag, int index, int value) = 0;

    std::int32_t Reserved[2] = {};
    HWND MainWindow = nullptr;

protected:
    ~TPlugHost() = default;
};

/// Holds the host's processing lock for a scope.
class [[nodiscard]] TProcessingLock {
public:
    explicit TProcessingLock(TPlugHost& host) : host_(host) { host_.LockProcessing(); }
    TProcessingLock(const TProcessingLock&) = delete;
    TProcessingLock& operator=(const TProcessingLock&) = delete;
    ~TProcessingLock() { host_.UnlockProcessing(); }

private:
    TPlugHost& host_;
};
