#pragma once

// All that a host and a plug-in know of each other. Both objects are used through their tables of virtual operations,
// so the order of the declarations, the calling convention and the offsets of the fields must never change.
//
// "Window thread" is the thread on which the host makes the plug-in. `Tick` may run on another, the processing thread.

#include "plugin/VK_PlugHost.h"

#include <cstddef>
#include <cstdint>
#include <numbers>

struct ISequentialStream;

/// The parameter or output value that stands for 1.0.
inline constexpr int FullScale = 65536;

/// The logarithm of one cent's frequency ratio.
inline constexpr float LnCent = std::numbers::ln2 / 1200;

/// What a plug-in tells the host about itself. It never changes, and all instances share it.
struct TPlugInfo {
    std::uint32_t Word0 = 1;
    const char* LongName = nullptr;
    const char* ShortName = nullptr;
    std::uint32_t Flags = 0; ///< Only the host interprets these.
    std::int32_t ParamCount = 0;
    std::int32_t Word5 = 0;
    std::int32_t OutCtrlCount = 0;
    std::int32_t Word7 = 0;
    std::int32_t Reserved[30] = {};
};

/// The IDs of `TVelkinPlug::HandleCommand`, with the meaning of its value.
enum TPlugCommand {
    hcShowEditor = 0,     ///< The window to show the editor in, or 0 to hide it.
    hcPauseDisplay = 1,   ///< With `PauseDisplayBit`, ticks leave the editor alone.
    hcResendOutput = 2,   ///< The next tick reports the output even if it has not changed.
    hcResetMeter = 11,    ///< Acts only on 0.
    hcCommand12 = 12,     ///< A switch, on for 1.
    hcSetResolution = 14, ///< The address of a `TSongTiming`.
};

inline constexpr int PauseDisplayBit = 0x10;

struct TSongTiming {
    std::int32_t Reserved[2] = {};
    std::int32_t Resolution = 0; ///< Steps of the song position in one unit of song time.
};

/// The flags of `TVelkinPlug::HandleParam`.
enum TParamFlag {
    pfSetValue = 0x01,
    pfGetValue = 0x02,      ///< Counts only without `pfSetValue`.
    pfShowHint = 0x04,      ///< Sends the value to the host as a hint text.
    pfUpdateControl = 0x10, ///< Moves the knob, without telling the host.
    pfFromFraction = 0x20,  ///< The value is a 16.16 fraction of the knob's range.
};

/// The sections of `TVelkinPlug::GetItemName`.
enum TNameSection { nsParam = 0, nsOutCtrl = 7 };

/// A plug-in as the host sees it. Operations belong to the window thread unless they say otherwise.
///
/// The numbered slots are not part of any plug-in here and their arguments are unknown. Each takes the object off the
/// stack, does nothing and answers 0.
class TVelkinPlug {
public:
    TVelkinPlug(const TVelkinPlug&) = delete;
    TVelkinPlug& operator=(const TVelkinPlug&) = delete;

    /// The host's last call. No `Tick` may be running.
    virtual void __stdcall DestroyPlug() noexcept { delete this; }
    virtual int __stdcall HandleCommand(int id, int index, int value) noexcept = 0;
    virtual void __stdcall Idle() noexcept = 0;
    virtual void __stdcall TransferState(ISequentialStream* stream, int save) noexcept = 0;
    /// Copies at most 16 bytes, the terminator included. Leaves the buffer alone if there is no such item.
    virtual void __stdcall GetItemName(int section, int index, int value, char* name) noexcept = 0;
    virtual int __stdcall HandleEvent(int eventID, int eventValue, int flags) noexcept = 0;
    /// [any thread] Returns the value, as converted or read. Setting takes the host's processing lock.
    virtual int __stdcall HandleParam(int index, int value, int flags) noexcept = 0;
    virtual int __stdcall Slot7() noexcept { return 0; }
    virtual int __stdcall Slot8() noexcept { return 0; }
    virtual int __stdcall Slot9() noexcept { return 0; }
    virtual int __stdcall Slot10() noexcept { return 0; }
    virtual int __stdcall Slot11() noexcept { return 0; }
    virtual int __stdcall Slot12() noexcept { return 0; }
    virtual int __stdcall Slot13() noexcept { return 0; }
    /// [processing thread]
    virtual void __stdcall Tick() noexcept = 0;
    virtual int __stdcall Slot15() noexcept { return 0; }
    virtual int __stdcall Slot16() noexcept { return 0; }
    virtual int __stdcall Slot17() noexcept { return 0; }

    std::int32_t HostTag = 0; ///< The host's name for this instance.
    const TPlugInfo* Info = nullptr;
    HWND EditorHandle = nullptr; ///< Set by `hcShowEditor`.
    std::int32_t Reserved[33] = {};

protected:
    TVelkinPlug() = default;
    /// It takes table slots too, and so comes last.
    virtual ~TVelkinPlug() = default;
};

/// The library's one export. Null if the instance cannot be made. The host must outlive the instance.
extern "C" TVelkinPlug* __stdcall CreatePlugInstance(TPlugHost* host, int tag) noexcept;

/// a × b / c, truncated toward zero. The divisor must not be 0, and the quotient must fit.
constexpr int PlugMulDiv(int a, int b, int c) {
    return static_cast<int>(std::int64_t{a} * b / c);
}

constexpr int PlugMin(int a, int b) {
    return a < b ? a : b;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(TPlugHost, MainWindow) == 12);
static_assert(offsetof(TParamMenuEntry, EntryFlags) == 4);
static_assert(offsetof(TSongTiming, Resolution) == 8);

static_assert(offsetof(TVelkinPlug, HostTag) == 4);
static_assert(offsetof(TVelkinPlug, Info) == 8);
static_assert(offsetof(TVelkinPlug, EditorHandle) == 12);
static_assert(sizeof(TVelkinPlug) == 148);

static_assert(offsetof(TPlugInfo, LongName) == 4);
static_assert(offsetof(TPlugInfo, ShortName) == 8);
static_assert(offsetof(TPlugInfo, Flags) == 12);
static_assert(offsetof(TPlugInfo, ParamCount) == 16);
static_assert(offsetof(TPlugInfo, OutCtrlCount) == 24);
static_assert(offsetof(TPlugInfo, Reserved) == 32);
static_assert(sizeof(TPlugInfo) == 152);
#pragma GCC diagnostic pop
