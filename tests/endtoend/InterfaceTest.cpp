// A real host has never seen our headers. These tests go by table positions and byte offsets, as it does.

#include "harness/LibraryTest.h"
#include "host/HostStream.h"
#include "runtime/ByteStrings.h"

#include <cstring>
#include <set>

using Interface = TLibraryTest;

namespace {

template <class T>
T At(const void* base, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(base) + offset, sizeof value);
    return value;
}

template <class... Args>
int Call(void* object, int position, Args... args) {
    return At<int(__stdcall*)(void*, Args...)>(At<void*>(object, 0), 4 * position)(object, args...);
}

/// A host that notes the position and the leading numbers of every call. Any position that it lacks would crash.
struct TRawHost {
    template <int Position, class... Args>
    static int __stdcall Operation(TRawHost* self, Args... args) {
        self->Calls.push_back({Position, args...});
        return Position == 16 ? 24 : 0;
    }

    template <int Position, class... Args>
    void Offer() {
        Operations[Position] = reinterpret_cast<void*>(&Operation<Position, Args...>);
    }

    explicit TRawHost(HWND mainWindow) : MainWindow(mainWindow) {
        Offer<0, int, int, int, int>();
        Offer<1, int, int, int>();
        Offer<2, int, int>();
        Offer<7>();
        Offer<8>();
        Offer<16>();
        Offer<19, int, int, int>();
    }

    void** Table = Operations;
    int Unknown[2] = {};
    HWND MainWindow;
    void* Operations[20] = {};
    std::vector<std::vector<int>> Calls;
};

} // namespace

TEST_F(Interface, TheLibraryHasOneExportAndImportsOnlyFromWindows) {
    const auto* image = reinterpret_cast<const char*>(GetModuleHandleA("VelkinPlug.dll"));
    const auto* exports = DirectoryOf<IMAGE_EXPORT_DIRECTORY>(image, IMAGE_DIRECTORY_ENTRY_EXPORT);
    EXPECT_STREQ(image + exports->Name, "VelkinPlug.dll");
    EXPECT_EQ(exports->NumberOfFunctions, 1u);

    const std::set<std::string> windows = {"advapi32.dll", "gdi32.dll",   "kernel32.dll", "msvcrt.dll",
                                           "ole32.dll",    "shell32.dll", "user32.dll",   "winmm.dll"};
    for (auto* import = DirectoryOf<IMAGE_IMPORT_DESCRIPTOR>(image, IMAGE_DIRECTORY_ENTRY_IMPORT); import->Name;
         ++import)
        EXPECT_TRUE(windows.contains(LowerCase(image + import->Name))) << image + import->Name;
}

TEST_F(Interface, BothTablesAndAllFieldsAreWhereAHostExpectsThem) {
    using TCalls = std::vector<std::vector<int>>;
    TRawHost host(Window.Handle());
    void* plug = Library->Factory()(reinterpret_cast<TPlugHost*>(&host), 5);
    const auto callsSince = [&] { return std::exchange(host.Calls, {}); };

    EXPECT_EQ(At<int>(plug, 4), 5);
    const void* info = At<void*>(plug, 8);
    EXPECT_EQ(info, Instance->Plug().Info);
    EXPECT_EQ(At<int>(info, 0), 1);
    EXPECT_STREQ(At<const char*>(info, 4), "Velkin formula controller");
    EXPECT_STREQ(At<const char*>(info, 8), "Formula ctrl");
    EXPECT_EQ((At<std::array<int, 35>>(info, 12)), (std::array<int, 35>{0x00400060, 3, 0, 1}));

    callsSince();
    THostStream stream(TStateRecord{.Formula = "SongTime + b"}.Encode());
    Call(plug, 3, &stream, 0);
    EXPECT_EQ(callsSince().at(0), (std::vector{0, 5, 2, 0, 0}));
    const int timing[] = {0, 0, 96};
    EXPECT_EQ(Call(plug, 1, 14, 0, timing), 0);
    EXPECT_EQ(Call(plug, 6, 1, 1000, 1), 1000);
    Call(plug, 14);
    EXPECT_EQ(callsSince(), (TCalls{{7}, {8}, {16}, {19, 5, 0, 17384}}));

    EXPECT_EQ(Call(plug, 5, 1, 2, 3), 0);
    for (const int unimplemented : {7, 8, 9, 10, 11, 12, 13, 15, 16, 17})
        EXPECT_EQ(Call(plug, unimplemented), 0);
    EXPECT_EQ(callsSince(), TCalls{});

    Window.Show(*Instance);
    Instance->ShowEditor(nullptr);
    Call(plug, 1, 0, 0, Window.Handle());
    EXPECT_EQ(GetParent(At<HWND>(plug, 12)), Window.Handle());
    MovePointer(ScreenPoint(Window.Handle(), KnobAt[2]));
    Call(plug, 2);
    EXPECT_EQ(callsSince().at(0).at(0), 2);
    SendMessageA(At<HWND>(plug, 12), WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(KnobAt[2].X, KnobAt[2].Y));
    EXPECT_EQ(callsSince().at(0), (std::vector{1, 5, 2, 32768}));

    EXPECT_EQ((At<std::array<int, 33>>(plug, 16)), (std::array<int, 33>{}));
    Call(plug, 0);
}

TEST_F(Interface, NamesParametersAndTheOutputAndNothingElse) {
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "^b^aa parameter"}, {0, 2, "^b^ac parameter"}, {7, 0, "Out"},      {0, 3, "untouched"},
        {0, -1, "untouched"},      {7, 1, "untouched"},       {3, 0, "untouched"}};
    for (const auto& [section, index, expected] : cases) {
        char name[16] = "untouched";
        Call(&Instance->Plug(), 4, section, index, 0, name);
        EXPECT_STREQ(name, expected);
    }
}

TEST_F(Interface, TheLastInstanceLeavesNoWindowAndTheLibraryUnloads) {
    Open(*Instance);
    UseMenu(0, [] { PressKey(VK_ESCAPE); });
    PointAt(CompileButtonAt);
    Host.Idle();
    Instance.reset();
    for (const char* windowClass :
         {"TWinControl", "TWPControl", "TQuickPopupMenuWindow", "TTimerWindow", "TUtilityWindow"})
        EXPECT_EQ(CountWindows(windowClass), 0) << windowClass;
    Library.reset();
    EXPECT_FALSE(LibraryIsLoaded());
    PumpMessages();
}
