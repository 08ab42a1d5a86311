#include "harness/ToolkitTest.h"
#include "runtime/FPUControl.h"
#include "toolkit/Application.h"
#include "toolkit/Edit.h"
#include "toolkit/FormReader.h"
#include "toolkit/GraphicControl.h"
#include "toolkit/RichEdit.h"

#include <thread>

namespace {

constexpr TColor Red = 0x0000FF;

void Load(TRichEdit& edit, std::string_view content) {
    TMemoryStream stream({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
    edit.LoadFromStream(stream);
}

std::string Saved(TRichEdit& edit) {
    TMemoryStream stream;
    edit.SaveToStream(stream);
    return {stream.Bytes().begin(), stream.Bytes().end()};
}

TUniqueWindow MakeForeignWindow() {
    return TUniqueWindow(
        CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 600, 100, 400, 300, nullptr, nullptr, nullptr, nullptr));
}

/// A hidden form with a panel that fills it, as a plug-in's editor has.
struct Panel : TToolkitTest {
    Panel() {
        TFormReader reader;
        reader.Class<TWinControl>("TWinControl");
        reader.Class<TEdit>("TEdit");
        reader.Class<TRichEdit>("TRichEdit");
        reader.Field("Sheet", Sheet);
        reader.Field("Line", Line);
        reader.Field("Page", Page);
        reader.Read(Home, R"(TForm Home {
            BorderStyle = bsSingle  ClientWidth = 200  ClientHeight = 100
            TWinControl Sheet {
                Align = alClient
                TEdit Line { Width = 100  Height = 20  Text = "first" }
                TRichEdit Page { Top = 30  Width = 100  Height = 50  Color = clBlack  Font.Color = 0xD7D7D7 }
            }
        })");
    }

    TForm Home;
    TWinControl* Sheet = nullptr;
    TEdit* Line = nullptr;
    TRichEdit* Page = nullptr;
};

TEST_F(Panel, MovesIntoAForeignWindowAndBackWithoutItsFocus) {
    EXPECT_EQ(Home.ExistingHandle(), nullptr);
    const TUniqueWindow foreign = MakeForeignWindow();
    HWND window = Sheet->Handle();

    Sheet->SetParentWindow(foreign.get());
    EXPECT_EQ(GetParent(window), foreign.get());
    EXPECT_TRUE(IsWindowVisible(Line->Handle()));
    EXPECT_EQ(Sheet->BoundsRect(), (TRect{0, 0, 200, 100}));
    EXPECT_EQ(FindControl(foreign.get()), nullptr);
    Line->SetFocus();

    Sheet->SetParent(&Home);
    EXPECT_EQ(GetParent(window), Home.Handle());
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(GetFocus(), foreign.get());
    EXPECT_EQ(Sheet->BoundsRect(), (TRect{0, 0, 200, 100}));
}

TEST_F(Panel, KeepsLongTextsWhenTheForeignWindowIsDestroyedUnderIt) {
    const std::string line(40'000, 'x');
    Line->SetText(line);
    std::string page = "{\\rtf1 {\\b bold}";
    for (int i = 0; i < 700; ++i)
        page += std::string(99, 'y') + "\\par ";
    Load(*Page, page + "end}");
    const std::string saved = Saved(*Page);
    const int length = GetWindowTextLengthA(Page->Handle());
    ASSERT_GT(length, 70'000);

    Sheet->SetParentWindow(MakeForeignWindow().get());
    ASSERT_EQ(Sheet->ExistingHandle(), nullptr);
    EXPECT_TRUE(Line->Text() == line);
    EXPECT_TRUE(Saved(*Page) == saved);
    EXPECT_EQ(GetWindowTextLengthA(Page->Handle()), length) << "it must work without its parent, too";

    const TUniqueWindow next = MakeForeignWindow();
    Sheet->SetParentWindow(next.get());
    EXPECT_TRUE(IsWindowVisible(Page->Handle()));
    EXPECT_TRUE(Line->Text() == line);
    EXPECT_TRUE(Saved(*Page) == saved);
}

TEST_F(Panel, TextTypedOnAnEmptiedPageHasTheFontsColour) {
    for (const char* content : {"", "plain", "{\\rtf1 }"}) {
        Load(*Page, content);
        SendMessageA(Page->Handle(), WM_CHAR, 'q', 0);
        const std::string saved = Saved(*Page);
        EXPECT_NE(saved.find("\\red215"), std::string::npos) << saved;
    }
}

TEST_F(Panel, APageThatFollowsItsParentsFontKeepsItsFormattingThroughAMove) {
    Page->SetParentFont(true);
    Load(*Page, "{\\rtf1 plain {\\b\\fs40 loud}}");
    const std::string saved = Saved(*Page);

    const TUniqueWindow foreign = MakeForeignWindow();
    Sheet->SetParentWindow(foreign.get());
    Sheet->SetParent(&Home);
    EXPECT_EQ(Saved(*Page), saved);
}

TEST_F(Panel, KeyHandlersSeeRealKeysAndMayConsumeThem) {
    Sheet->SetParent(&Form);
    Line->SetText("");
    Line->SetFocus();
    bool entered = false;
    auto keyDown = [&](TObject*, WORD& key, TShiftState) { entered |= key == VK_RETURN; };
    auto keyPress = [](TObject*, char& key) { key = key == 'b' ? 0 : key; };
    Line->OnKeyDown = TKeyEvent::To(keyDown);
    Line->OnKeyPress = TKeyPressEvent::To(keyPress);

    TypeText("abc");
    PressKey(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return entered; }));
    EXPECT_EQ(Line->Text(), "ac");
}

struct TPatch : TGraphicControl {
    void Paint() override {
        Canvas.Brush.Color = Color();
        Canvas.FillRect({-50, -50, 500, 500});
    }
};

using Window = TToolkitTest;

TEST_F(Window, AControlPaintsInsideItsBoundsOnlyInAndOutOfAPaintPass) {
    auto& patch = Add<TPatch>(10, 20, 5, 5);
    patch.SetColor(Red);
    patch.Update();
    EXPECT_EQ(Pixel(Form, {10, 20}), Red);
    EXPECT_EQ(Pixel(Form, {15, 20}), clWhite);

    patch.SetLeft(30);
    patch.Update();
    EXPECT_EQ(Pixel(Form, {10, 20}), clWhite);

    patch.SetColor(clBlack);
    patch.Paint();
    EXPECT_EQ(Pixel(Form, {34, 24}), clBlack);
    EXPECT_EQ(Pixel(Form, {29, 24}), clWhite);
}

TEST_F(Window, ChildrenFollowTheirParentsSizeAndColour) {
    auto& top = Add<TPatch>(0, 0, 1, 10);
    auto& rest = Add<TWinControl>(0, 0, 1, 1);
    auto& corner = Add<TPatch>(380, 5, 10, 10);
    top.SetAlign(alTop);
    rest.SetAlign(alClient);
    corner.Anchors = {akRight, akTop, akBottom};
    corner.SetColor(clBlack);

    Form.SetBounds(100, 100, 500, 350);
    Form.SetColor(Red);
    EXPECT_EQ(top.BoundsRect(), (TRect{0, 0, 500, 10}));
    EXPECT_EQ(rest.BoundsRect(), (TRect{0, 10, 500, 350}));
    EXPECT_EQ(corner.BoundsRect(), (TRect{480, 5, 490, 65}));
    EXPECT_EQ(rest.Color(), Red);
    EXPECT_EQ(corner.Color(), clBlack);
}

TEST_F(Window, LosingTheFocusMayDestroyTheControl) {
    const std::function<void(TWinControl&)> losses[] = {
        [](TWinControl& control) { control.SetVisible(false); },
        [](TWinControl& control) { control.SetEnabled(false); },
        [](TWinControl& control) { control.SetParent(nullptr); },
        [](TWinControl& control) { control.RecreateWnd(); },
    };
    auto destroy = [&](TObject* control) { Form.FreeComponent(static_cast<TComponent*>(control)); };
    for (const auto& lose : losses) {
        auto& control = Add<TWinControl>(0, 0, 20, 20);
        control.SetFocus();
        control.OnExit = TNotifyEvent::To(destroy);
        lose(control);
        EXPECT_TRUE(Form.Controls().empty());
    }
}

TEST_F(Window, HandlersComputeUnderOurControlWordAndTheHostGetsItsOwnBack) {
    constexpr std::uint16_t hostsWord = 0x0C32; // Traps division by zero, truncates, and keeps 24 bits.
    std::uint16_t seen = 0;
    auto look = [&](TObject*) { seen = FPUControlWord(); };
    Form.OnClick = TNotifyEvent::To(look);

    const TFPUExceptionMask restore;
    SetFPUControlWord(hostsWord);
    Click(Form, {5, 5});
    EXPECT_EQ(FPUControlWord(), hostsWord);
    EXPECT_EQ(seen, NormalControlWord);
}

TEST_F(Window, ReleasedFormsGoWithTheirMessageOrWhenAskedAndLeaveNothing) {
    const auto release = [] {
        auto form = std::make_unique<TForm>();
        auto& edit = form->Own<TEdit>();
        edit.SetParent(form.get());
        form->SetVisible(true);
        form->Canvas.TextOut({}, "text");
        const TWeak watched(form.get());
        TForm::Release(std::move(form));
        return watched;
    };
    const auto first = release();
    EXPECT_TRUE(first);
    PumpMessages();
    EXPECT_FALSE(first);

    const int windows = CountWindows();
    const int objects = CountGdiObjects();
    for (int i = 0; i < 5; ++i) {
        release();
        TForm::FreeReleased();
    }
    EXPECT_EQ(CountWindows(), windows);
    EXPECT_LE(CountGdiObjects(), objects);
}

TEST_F(Window, IdleRunsTheCallsOfOtherThreads) {
    int calls = 0;
    auto count = [&] { ++calls; };
    std::thread([&] { TApplication::Synchronize(TEvent<>::To(count)); }).join();
    EXPECT_FALSE(Application().Idle(nullptr));
    EXPECT_TRUE(Application().Idle(nullptr));
    EXPECT_EQ(calls, 1);
}

} // namespace
