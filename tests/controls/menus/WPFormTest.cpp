#include "controls/WPControl.h"
#include "harness/ToolkitTest.h"

namespace {

class WPForm : public TToolkitTest {
protected:
    WPForm() {
        Window.SetClientBounds(600, 200, 192, 192);
        Window.SetVisible(true);
    }

    void GiveBorder() {
        Window.SetBorder({4, 4, 4, 4});
        Window.SetBounds(600, 200, 200, 200);
    }

    LRESULT HitTest(TPoint inWindow) {
        return SendMessageA(Window.Handle(), WM_NCHITTEST, 0, PackPoint(Window.BoundsRect().TopLeft() + inWindow));
    }

    TRect Sized(WPARAM edge, TRect drag) {
        SendMessageA(Window.Handle(), WM_SIZING, edge, reinterpret_cast<LPARAM>(&drag));
        return drag;
    }

    TRect ClientOnScreen() {
        const TPoint corner = Window.ClientToScreen({});
        return TArea{corner.X, corner.Y, Window.ClientWidth(), Window.ClientHeight()}.Rect();
    }

    TCustomWPForm Window;
};

TEST_F(WPForm, ABorderGrowsRoundTheClientArea) {
    EXPECT_EQ(ClientOnScreen(), Window.BoundsRect());
    EXPECT_EQ(HitTest({0, 0}), HTCLIENT);
    Window.SetBorder({4, 6, 4, 6});
    EXPECT_EQ(Window.BoundsRect(), (TRect{596, 194, 796, 398}));
    EXPECT_EQ(ClientOnScreen(), (TRect{600, 200, 792, 392}));
}

TEST_F(WPForm, TheBorderAnswersForTheDimensionsThatCanChange) {
    GiveBorder();
    struct TCase {
        TPoint At;
        LRESULT Free, FixedHeight, FixedWidth;
    };
    const TCase cases[] = {
        {{13, 3}, HTTOPLEFT, HTCLIENT, HTTOP},           {{14, 3}, HTTOP, HTCLIENT, HTTOP},
        {{190, 196}, HTBOTTOMRIGHT, HTCLIENT, HTBOTTOM}, {{189, 196}, HTBOTTOM, HTCLIENT, HTBOTTOM},
        {{3, 190}, HTBOTTOMLEFT, HTLEFT, HTCLIENT},      {{196, 13}, HTTOPRIGHT, HTRIGHT, HTCLIENT},
        {{196, 14}, HTRIGHT, HTRIGHT, HTCLIENT},         {{4, 4}, HTCLIENT, HTCLIENT, HTCLIENT},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(testing::Message() << test.At.X << ", " << test.At.Y);
        Window.MinClient = {};
        EXPECT_EQ(HitTest(test.At), test.Free);
        Window.MinClient = {0, Window.MaxClient.Y};
        EXPECT_EQ(HitTest(test.At), test.FixedHeight);
        Window.MinClient = {Window.MaxClient.X, 0};
        EXPECT_EQ(HitTest(test.At), test.FixedWidth);
    }
}

TEST_F(WPForm, SizingSnapsToTheGridAndKeepsTheOppositeEdge) {
    Window.MinClient = {100, 100};
    Window.MaxClient = {300, 300};
    Window.SizeStep = {10, 20};
    Window.CollapsedClient = {40, 20};
    const std::tuple<WPARAM, TRect, TRect> cases[] = {
        {WMSZ_BOTTOMRIGHT, {0, 0, 69, 59}, {0, 0, 40, 20}},     {WMSZ_BOTTOMRIGHT, {0, 0, 70, 60}, {0, 0, 100, 100}},
        {WMSZ_BOTTOMRIGHT, {0, 0, 104, 110}, {0, 0, 100, 120}}, {WMSZ_TOPLEFT, {95, 91, 200, 200}, {90, 100, 200, 200}},
        {WMSZ_RIGHT, {0, 0, 64, 192}, {0, 0, 100, 192}},        {WMSZ_LEFT, {436, 0, 500, 192}, {400, 0, 500, 192}},
        {WMSZ_LEFT, {0, 0, 500, 192}, {200, 0, 500, 192}},
    };
    for (const auto& [edge, drag, expected] : cases)
        EXPECT_EQ(Sized(edge, drag), expected) << drag.Width() << " x " << drag.Height();
}

TEST_F(WPForm, FlickerFreeSizingLocksTheParentOnlyUntilTheStepIsDone) {
    // Only one window can be locked at a time.
    const auto locked = [&] { return !LockWindowUpdate(Window.Handle()) || !LockWindowUpdate(nullptr); };
    Window.SetParent(&Form);
    Window.Options.Include(wpNoFlickerSizing);

    Sized(WMSZ_RIGHT, {0, 0, 192, 192});
    EXPECT_FALSE(locked());
    Sized(WMSZ_RIGHT, {0, 0, 100, 192});
    EXPECT_TRUE(locked());
    PumpMessages();
    EXPECT_FALSE(locked());
}

TEST_F(WPForm, CollapsingAndRestoringKeepsTheLastFullSize) {
    GiveBorder();
    Window.MinClient = {100, 100};
    Window.CollapsedClient = {40, 20};
    Window.SetCaptionized(true);
    EXPECT_EQ(Window.BoundsRect(), (TRect{600, 200, 648, 228}));
    Window.SetLeft(500);
    Window.SetCaptionized(false);
    EXPECT_EQ(Window.BoundsRect(), (TRect{500, 200, 700, 400}));
}

TEST_F(WPForm, CannotBeMovedOutOfReach) {
    Window.SetBounds(-5000, 5000, 200, 200);
    EXPECT_EQ(Window.BoundsRect().TopLeft(), (TPoint{32 - 200, GetSystemMetrics(SM_CYSCREEN) - 16}));
    Window.SetParent(&Form);
    Window.SetBounds(5000, -5000, 200, 200);
    EXPECT_EQ(Window.BoundsRect().TopLeft(), (TPoint{400 - 32, -16}));
}

TEST_F(WPForm, MaximisedItsClientAreaCoversTheWorkAreaOrItsParent) {
    GiveBorder();
    TRect work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    Window.SetMaximized(true);
    EXPECT_EQ(ClientOnScreen(), work);
    EXPECT_EQ(HitTest({1, 1}), HTCLIENT);
    Window.SetBorder({9, 9, 9, 9});
    EXPECT_EQ(ClientOnScreen(), work);
    Window.SetMaximized(false);
    EXPECT_EQ(Window.BoundsRect(), (TRect{600, 200, 800, 400}));

    Window.SetParent(&Form);
    Window.SetMaximized(true);
    EXPECT_EQ(ClientOnScreen(), Form.BoundsRect());
}

} // namespace
