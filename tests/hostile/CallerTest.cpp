// The library runs on the host's threads, in whatever condition the host keeps them.

#include "host/HostStream.h"
#include "hostile/HostileTest.h"
#include "runtime/ScopeExit.h"

#include <bit>
#include <cfloat>
#include <clocale>
#include <filesystem>
#include <thread>

using Caller = THostileTest;

namespace {

/// The x87 bits of an invalid operation, a division by zero and an overflow, as masks and as flags.
constexpr std::uint16_t Traps = 0x000D;

std::uint16_t ControlWord() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetControlWord(std::uint16_t word) {
    asm volatile("fnclex; fldcw %0" : : "m"(word));
}

/// What would have trapped. Not every emulator does, but all keep the flags.
std::uint16_t RaisedTraps() {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=m"(status));
    return status & Traps;
}

/// Raises each of the `Traps`, as a host's own arithmetic may under a word that masks them.
void RaiseTraps() {
    volatile long double zero = 0;
    volatile long double value = zero / zero;
    value = 1 / zero;
    value = LDBL_MAX;
    value = value * 2;
}

/// Calls a function of the Windows convention with the stack `offset` bytes off a multiple of 16.
/// Compiled code would set the stack right before the call.
template <class... Args>
int CallMisaligned(int offset, const void* function, Args... args) {
    const int words[4] = {int(args)...};
    const int* arguments = words;
    asm volatile("mov %%esp, %%esi; and $-16, %%esp; sub %%ecx, %%esp;"
                 "push 12(%%edx); push 8(%%edx); push 4(%%edx); push (%%edx);"
                 "call *%%eax; mov %%esi, %%esp"
                 : "+a"(function), "+c"(offset), "+d"(arguments)
                 :
                 : "esi", "memory", "cc");
    return reinterpret_cast<int>(function);
}

/// Copies dist/ to a folder, and returns the name of the library there.
std::filesystem::path Install(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "Artwork");
    for (const char* file : {"VelkinPlug.dll", "DefaultInfo.rtf", "Artwork\\Back.bmp"})
        EXPECT_TRUE(CopyFileW(std::filesystem::path(DistFile(file)).c_str(), (folder / file).c_str(), FALSE));
    return folder / "VelkinPlug.dll";
}

} // namespace

TEST_F(Caller, WithUnmaskedExceptionsIsNeverTrappedAndKeepsItsControlWord) {
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"unload", [&] { Unload(); }},
        {"load", [&] { Load(); }},
        {"show", [&] { Open(*Instance); }},
        {"state", [&] { Instance->LoadState(TStateRecord{.Formula = "1/a + 1e308*10", .Page = 1}.Encode()); }},
        {"compile", [&] { Enter("a/b + sqrt(-1) + trunc(1e300)"); }},
        {"harmless", [&] { Enter("a/2 + b"); }}, // The two before would have trapped, and are off.
        {"parameter", [&] { Instance->Plug().HandleParam(0, INT_MIN, pfFromFraction | pfUpdateControl | pfShowHint); }},
        {"resolution", [&] { Instance->SetResolution(0); }},
        {"drag", [&] { DragUp(0, 20), Release(); }},
        {"menu", [&] { UseMenu(0, [] { PressKey('R'); }); }},
        {"fade", [&] { StartFade(); }},
        {"paint", [&] { std::thread([&] { Host.Tick(); }).join(), PumpMessages(); }},
    };
    const std::uint16_t masked = ControlWord();
    const std::uint16_t unmasked = masked & ~Traps;
    const TScopeExit restore([&] { SetControlWord(masked); });
    for (const auto& [name, step] : steps) {
        SetControlWord(unmasked);
        step();
        EXPECT_EQ(RaisedTraps(), 0) << name;
        EXPECT_EQ(ControlWord(), unmasked) << name;
    }
    EXPECT_FALSE(ErrorLineIsRed());

    // A tick alone leaves the exceptions masked.
    SetControlWord(masked);
    Enter("1/b");
    SetControlWord(unmasked);
    Host.Tick();
    EXPECT_EQ(ControlWord() & Traps, Traps);
    EXPECT_EQ(Tick(), FullScale);
}

TEST_F(Caller, KeepsTheExceptionsThatItCollectsAcrossItsProcessing) {
    // A host may gather the exceptions of its own arithmetic over a whole block, and a call of ours in between must not
    // clear them.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"read", [&] { Instance->Param(0); }},
        {"set", [&] { Instance->Plug().HandleParam(0, FullScale / 3, pfSetValue | pfUpdateControl | pfShowHint); }},
        {"command", [&] { Instance->Command(hcResendOutput); }},
        {"save", [&] { Instance->SaveState(); }},
        {"load", [&] { Instance->SetFormula("a/3 + 1/b"); }},
        {"idle", [&] { Host.Idle(); }},
        {"drag", [&] { DragUp(0, 20), Release(); }},
    };
    Open(*Instance);
    const TScopeExit restore([word = ControlWord()] { SetControlWord(word); });
    for (const auto& [name, step] : steps) {
        SetControlWord(ControlWord() | Traps);
        RaiseTraps();
        step();
        EXPECT_EQ(RaisedTraps(), Traps) << name;
    }
}

TEST_F(Caller, NeedsToAlignItsStackToFourBytesOnly) {
    enum { Destroy, Command, Idle, Transfer, Param = 6, TickOnce = 14 };
    Open(*Instance);
    Instance->ShowEditor(nullptr);
    for (const int offset : {0, 4, 8, 12}) {
        const int plug = CallMisaligned(offset, reinterpret_cast<void*>(Library->Factory()), &Host, 9);
        void** table = *reinterpret_cast<void***>(plug);
        THostStream stream(TStateRecord{.Formula = "Tension(a, 3) * 0.75 * cos(b)", .Page = 1}.Encode());
        CallMisaligned(offset, table[Command], plug, hcShowEditor, 0, Window.Handle());
        CallMisaligned(offset, table[Transfer], plug, &stream, false);
        CallMisaligned(offset, table[Param], plug, 0, FullScale / 2, pfSetValue | pfUpdateControl | pfShowHint);
        CallMisaligned(offset, table[TickOnce], plug);
        CallMisaligned(offset, table[Idle], plug);
        CallMisaligned(offset, table[Transfer], plug, &stream, true);
        EXPECT_EQ(Tick(), FullScale / 2) << offset;

        // An exception has to find its way up such a stack, too.
        THostStream empty;
        CallMisaligned(offset, table[Transfer], plug, &empty, false);
        CallMisaligned(offset, table[Destroy], plug);
    }
}

TEST_F(Caller, WithADecimalCommaFindsNumbersUnchanged) {
    const LCID former = GetThreadLocale();
    const TScopeExit restore([&] {
        std::setlocale(LC_ALL, "C");
        SetThreadLocale(former);
    });
    ASSERT_TRUE(std::setlocale(LC_ALL, "German"));
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    SetThreadLocale(MAKELANGID(LANG_GERMAN, SUBLANG_DEFAULT));
    Unload();
    Load();

    const std::string formula = "min(0.25,1) + a";
    Open(*Instance);
    Enter(formula);
    DragUp(0, 64);
    EXPECT_EQ(TakeHint(), "^^0.500^50%");
    Release();
    EXPECT_EQ(Tick(), 49152);
    EXPECT_EQ(State().Formula, formula);
}

TEST_F(Caller, MayInstallTheLibraryInAnyFolder) {
    const auto looks = [&] {
        Open(*Instance);
        return Picture({0, 0, 269, 161});
    };
    const auto expected = looks();
    const std::wstring longName(100, L'x');
    const std::wstring folders[] = {
        L"C:\\Program Files\\My plug-ins (32 bit)",
        L"C:\\Caf\u00E9",
        L"C:\\\u041C\u0443\u0437\u044B\u043A\u0430 \u97F3\u697D", // Letters that the code page does not have.
        L"C:\\" + longName + L"\\" + longName + L"\\" + longName,
    };
    Unload();
    for (const std::wstring& folder : folders) {
        SCOPED_TRACE(testing::PrintToString(folder));
        ASSERT_FALSE(LibraryIsLoaded());
        HMODULE library = LoadLibraryW(Install(folder).c_str());
        ASSERT_TRUE(library);
        Instance.emplace(Host, std::bit_cast<TPlugFactory>(GetProcAddress(library, "CreatePlugInstance")));
        EXPECT_TRUE(looks() == expected);
        Instance.reset();
        FreeLibrary(library);
    }
}
