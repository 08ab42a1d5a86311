/*
 * Starts the library's units at load and stops them at unload, in a fixed order. `ShutDown` deals
 * with the remaining instances before any unit, because destroying the last of them still runs
 * `ReleaseWindowsAndTimers`.
 */
#include "plugin/Lifetime.h"

#include "bitmaps/DIBmp.h"
#include "controls/QuickPopup.h"
#include "controls/QuickTimers.h"
#include "controls/buttons/Animation.h"
#include "controls/common/DragPointer.h"
#include "editor/SynthRes.h"
#include "plugin/PlugWords.h"
#include "plugin/VK_NativePlug.h"
#include "support/DSP_Smoothing.h"
#include "support/SoundProcs.h"
#include "support/SysTools.h"
#include "support/WinTools.h"
#include "toolkit/Module.h"
#include "toolkit/Toolkit.h"

void StartUp() {
    // Stays in force until the function returns, so the whole start-up below runs under it.
    const TFPUExceptionMask mask;
    const TCPUFeatures features = DetectCPUFeatures();
    InitSysTools(features);
    InitSmoothing(features);
    InitSoundProcs(features);
    InitBitmaps();
    InitDragPointer();
    InitPluginPath(ModuleFileName());
    InitPlugWords();
}

void ReleaseWindowsAndTimers() {
    CloseCurrentMenu();
    DoneAnimation();
    ReleaseTimerWindow();
    ReleaseToolkitWindows();
}

void ShutDown() noexcept {
    DestroyRemainingInstances();
    DoneSynthRes();
    DoneNativePlug();
    DoneQuickPopup();
    // `ReleaseWindowsAndTimers` may have made this call already, so it must bear repeating.
    DoneAnimation();
    DoneDragPointer();
    DoneQuickTimers();
    DoneBitmaps();
    DoneWinTools();
    DoneToolkit();
}
