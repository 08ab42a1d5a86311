#pragma once

#include "controls/QuickPopup.h"
#include "controls/popup/QuickPopupMenuWindow.h"
#include "harness/ToolkitTest.h"
#include "toolkit/Application.h"

#include <algorithm>
#include <deque>

/// Opens a real menu over the form and steers it from inside its own loop.
class TMenuTest : public TToolkitTest {
protected:
    using TStep = std::function<void()>;
    using TCaptions = std::vector<std::string>;

    static constexpr TPoint PopupPoint = {150, 150};
    static constexpr TPoint BesideTheMenu = {110, 110}; ///< On the form.

    TMenuTest();
    ~TMenuTest() override;

    /// Appends items whose clicks are noted in `Clicked`.
    void Fill(TMenuItem& parent, const TCaptions& captions);
    void Fill(const TCaptions& captions) { Fill(Menu->Items(), captions); }
    /// "Entry 0", "Entry 1" and so on.
    void FillNumbered(int count);
    /// One, More > (Two, Deeper > (Three)), Last.
    void FillThreeLevels();
    TQuickMenuItem& Item(const std::string& caption);

    /// Calls `open`, and takes one step each time that a menu's loop has run out of messages. Each step must be
    /// reached. A menu that is still open after the last is closed, and then the waiting messages are dispatched. True
    /// if the steps had closed the menu themselves.
    bool Steer(const TStep& open, const std::vector<TStep>& steps);
    bool Run(const std::vector<TStep>& steps);

    // Steps.
    TStep Until(const std::function<bool()>& condition);
    TStep UntilWindows(int count);
    static TStep Keys(const std::vector<WORD>& keys);
    TStep PointAt(const std::string& caption);
    static TStep PointAt(TPoint screenPoint);
    static TStep Buttons(const std::vector<DWORD>& flags);
    static TStep LeftClick() { return Buttons({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}); }
    /// The selected captions of all windows, with "" for none.
    TStep Expect(const TCaptions& path);

    TQuickPopupMenuWindow& Window(int level = 0) const { return *Menu->Windows().at(level); }
    /// On the screen. The item must be in an open window.
    TPoint CentreOf(const std::string& caption);

    std::unique_ptr<TQuickPopupMenu> Menu = std::make_unique<TQuickPopupMenu>();
    TCaptions Clicked;

private:
    void Idle(TObject* sender, bool& done);
    void NoteClick(TObject* item);

    std::deque<TStep> steps_;
    std::function<bool()> awaited_;
    UINT doubleClickTime_ = GetDoubleClickTime();
    DWORD waitStart_ = 0;
    bool leftOpen_ = false;
};
