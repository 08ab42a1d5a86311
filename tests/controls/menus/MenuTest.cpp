/*
 * Drives a real popup menu through a list of steps. A menu's loop blocks its caller, so Steer only
 * queues the steps and opens the menu, and Idle, called when the application runs out of messages,
 * takes them one at a time. Until sets a condition that holds the queue back, and once the queue
 * is empty Idle closes what is still open. Items are found by their caption, which doubles as the
 * component name.
 */
#include "controls/menus/MenuTest.h"

namespace {

constexpr DWORD PatienceMs = 20'000;
// An idle loop sleeps until a message comes, so a timer message has it test the awaited condition
// again.
constexpr UINT WakeUpMs = 500;

} // namespace

TMenuTest::TMenuTest() {
    Application().OnIdle = Bind<&TMenuTest::Idle>(this);
    Menu->Items().AutoLineReduction = maManual;
    // Clicks of one test must not pair up with each other, or with those of the next.
    SetDoubleClickTime(1);
}

TMenuTest::~TMenuTest() {
    // The time was read by the member's initializer, before the constructor's body set it to 1.
    SetDoubleClickTime(doubleClickTime_);
    // Drops the theme changes of a test, which would otherwise colour the next one.
    DoneQuickPopup();
}

void TMenuTest::Fill(TMenuItem& parent, const TCaptions& captions) {
    for (const std::string& caption : captions) {
        auto& item = Menu->Own<TQuickMenuItem>();
        item.Name = item.Caption = caption;
        item.OnClick = Bind<&TMenuTest::NoteClick>(this);
        parent.Add(item);
    }
}

void TMenuTest::FillNumbered(int count) {
    for (int number = 0; number < count; ++number)
        Fill({"Entry " + std::to_string(number)});
}

void TMenuTest::FillThreeLevels() {
    Fill({"One", "More", "Last"});
    Fill(Item("More"), {"Two", "Deeper"});
    Fill(Item("Deeper"), {"Three"});
}

TQuickMenuItem& TMenuTest::Item(const std::string& caption) {
    TComponent* item = Menu->FindComponent(caption);
    if (!item)
        throw EException("No item " + caption);
    return CastComponent<TQuickMenuItem>(*item);
}

void TMenuTest::NoteClick(TObject* item) {
    Clicked.push_back(static_cast<TMenuItem*>(item)->Caption);
}

bool TMenuTest::Steer(const TStep& open, const std::vector<TStep>& steps) {
    steps_.assign(steps.begin(), steps.end());
    awaited_ = nullptr;
    leftOpen_ = false;
    open();
    EXPECT_EQ(steps_.size(), 0u) << "The menu closed early";
    PumpMessages();
    return !leftOpen_;
}

bool TMenuTest::Run(const std::vector<TStep>& steps) {
    return Steer([this] { Menu->Popup(PopupPoint); }, steps);
}

void TMenuTest::Idle(TObject*, bool& done) {
    if (awaited_ && !awaited_()) {
        if (GetTickCount() - waitStart_ < PatienceMs) {
            SetTimer(Form.Handle(), 1, WakeUpMs, nullptr);
            return;
        }
        ADD_FAILURE() << "Waited in vain, " << steps_.size() << " steps from the end";
    }
    awaited_ = nullptr;
    done = false;
    if (steps_.empty()) {
        leftOpen_ = CloseCurrentMenu();
        return;
    }
    // Taken off the queue before it runs, so that the count in a failure message is of the steps
    // still to come.
    const TStep step = std::move(steps_.front());
    steps_.pop_front();
    step();
}

TMenuTest::TStep TMenuTest::Until(const std::function<bool()>& condition) {
    // Nothing waits here: the next Idle tests the condition before it takes another step.
    return [=, this] {
        awaited_ = condition;
        waitStart_ = GetTickCount();
    };
}

TMenuTest::TStep TMenuTest::UntilWindows(int count) {
    return Until([=, this] { return std::ssize(Menu->Windows()) == count; });
}

TMenuTest::TStep TMenuTest::Keys(const std::vector<WORD>& keys) {
    return [=] { std::ranges::for_each(keys, PressKey); };
}

TMenuTest::TStep TMenuTest::PointAt(const std::string& caption) {
    // The item is looked up when the step runs, since its window may not be open when the list is
    // built.
    return [=, this] { MovePointer(CentreOf(caption)); };
}

TMenuTest::TStep TMenuTest::PointAt(TPoint screenPoint) {
    return [=] { MovePointer(screenPoint); };
}

TMenuTest::TStep TMenuTest::Buttons(const std::vector<DWORD>& flags) {
    return [=] {
        for (const DWORD flag : flags)
            SendMouse(flag);
    };
}

TMenuTest::TStep TMenuTest::Expect(const TCaptions& path) {
    return [=, this] {
        TCaptions selected;
        // One entry for each open window, so {"More", "Two"} fails also when a third one is open.
        for (const auto& window : Menu->Windows())
            selected.push_back(window->Selected() ? window->Selected()->Caption : "");
        EXPECT_EQ(selected, path) << steps_.size() << " steps from the end";
    };
}

TPoint TMenuTest::CentreOf(const std::string& caption) {
    for (const auto& window : Menu->Windows())
        if (const TRect rect = window->ItemRect(Item(caption)); rect != TRect{})
            return window->ClientToScreen({(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2});
    throw EException("No window shows " + caption);
}
