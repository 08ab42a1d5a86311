/*
 * Exercises what plugin instances share or owe the host: hint routing, progress display, the
 * parameter menu, and survival of destruction or exceptions inside a host callback. Tests act
 * through the fixture's Instance, then compare what the recorded host calls and commands contain.
 * InsideCall runs during a host call, which lets a test interfere in the middle of an operation.
 */
#include "editor/SynthRes.h"
#include "plugin/PlugTest.h"

#include <algorithm>

using BaseServices = TPlugTest;

TEST_F(BaseServices, HintsGoThroughTheNewestInstanceInWhateverOrderTheyDie) {
    // The fixture's own instance goes first, so that the three made below are the only candidates
    // for a hint.
    Instance.reset();
    int formerHints = 0;
    auto former = [&](TObject*) { ++formerHints; };
    Application().OnHint = TNotifyEvent::To(former);

    int hint = 0;
    std::array order = {0, 1, 2};
    do {
        std::map<int, TPlugInstance> instances;
        for (int i = 0; i < 3; ++i)
            instances.try_emplace(i, Host, CreatePlugInstance);
        for (const int dying : order) {
            const std::string text = std::to_string(++hint);
            Application().SetHint("short|" + text);
            // Keys rise in order of creation, so rbegin is the newest survivor. With the order 2,
            // 0, 1 the hints go to 2, then 1, then 1 again.
            const THostCall expected{.Kind = ckHint, .Tag = instances.rbegin()->second.Tag(), .Text = text};
            EXPECT_EQ(Calls.Take(ckHint), std::vector{expected});
            EXPECT_EQ(Application().Handle, Window.Handle());
            instances.erase(dying);
        }
        EXPECT_FALSE(ProgressHook);
        EXPECT_EQ(Application().Handle, nullptr);
    } while (std::ranges::next_permutation(order).found);

    Application().SetHint("afterwards");
    // The eighteen hints given while instances lived bypassed the former handler; it is back once
    // the last of them has died.
    EXPECT_EQ(formerHints, 1);
}

TEST_F(BaseServices, ProgressIsALetterBeforeTheCaption) {
    ProgressHook(1, 0);
    EXPECT_EQ(TakeCommands(hdShowHintBar).at(0).Value, 0);

    ProgressCaption() = "Saving";
    // The letter is 'a' plus position * 20 / maximum, held between a and u: 5 of 10 gives 10,
    // hence k. INT_MAX - 1 shows that the product must not overflow and that the fraction is cut,
    // giving 19, hence t. A maximum of zero leaves the bare caption.
    const std::tuple<int, int, const char*> cases[] = {{5, 10, "^.kSaving"},
                                                       {11, 10, "^.uSaving"},
                                                       {-3, 10, "^.aSaving"},
                                                       {INT_MAX - 1, INT_MAX, "^.tSaving"},
                                                       {5, 0, "Saving"}};
    for (const auto& [position, maximum, text] : cases) {
        ProgressHook(position, maximum);
        EXPECT_EQ(TakeCommands(hdShowHintBar).at(0).Text, text);
    }
}

TEST_F(BaseServices, ParamMenuReplacesAndFreesTheFormerEntries) {
    TMenuItem& menu = SynthResModule()->WheelMenu->Items();
    Host.ParamMenu = {{"Old"}, {"Older"}, {"Oldest"}};
    Plug().BuildParamMenu(menu, 0, 2, {});
    // Item 2 is the first host entry, after Reset and the separator; the weak pointer turns null
    // if the rebuild really frees it.
    const TWeak former(&menu.Item(2));

    Host.ParamMenu = {{"One", meChecked}, {nullptr, meDisabled}};
    Plug().BuildParamMenu(menu, 1, 2, {});
    EXPECT_FALSE(former);
    std::vector<std::tuple<std::string, int, bool, bool>> items;
    for (const TMenuItem* item : menu.Items())
        items.emplace_back(item->Caption, item->Tag, item->Checked(), item->Enabled);
    const decltype(items) expected = {
        {"&Reset", 0, false, true}, {"-", 0, false, true}, {"One", 0, true, true}, {"", 1, false, false}};
    EXPECT_EQ(items, expected);
}

TEST_F(BaseServices, TheHostMayDestroyTheInstanceInAnyCallback) {
    const std::function<void()> actions[] = {
        [&] { Editor().Wheel_b->ResetToDefault(); },
        [&] { Enter("SongTime"); },
        [&] { Instance->LoadState(TStateRecord{.Formula = "SongTime"}.Encode()); },
        [&] { Plug().BuildParamMenu(SynthResModule()->WheelMenu->Items(), 0, 2, {}); },
    };
    Host.ParamMenu = {{"One"}, {"Two"}};
    for (const auto& action : actions) {
        // Every call in turn is the fatal one, until the action ends without having made that many.
        for (int fatal = 1; fatal == 1 || !Instance; ++fatal) {
            // The previous callback refers to the calls counter of a round that has ended, so it
            // must go before the new instance calls the host.
            InsideCall = nullptr;
            Instance.emplace(Host, CreatePlugInstance);
            const TWeak editor(&Editor());
            int calls = 0;
            InsideCall = [&](const THostCall& call) {
                EXPECT_TRUE(Instance || call.Tag == 0) << "A call under the tag of a destroyed instance";
                if (++calls == fatal)
                    Instance.reset();
            };
            action();
            EXPECT_GT(calls, 0);
            // The editor must live exactly as long as its instance, even when that dies in the
            // middle of the action.
            EXPECT_EQ(editor != nullptr, Instance.has_value());
            EXPECT_EQ(Calls.Take(ckLock).size(), Calls.Take(ckUnlock).size());
        }
    }
}

TEST_F(BaseServices, NoExceptionReachesTheHost) {
    Instance->SetParam(0, FullScale);
    // An int is thrown because a handler for std::exception alone would let it through.
    InsideCall = [](const THostCall&) { throw 42; };
    EXPECT_EQ(Plug().HandleParam(0, 7, pfSetValue | pfShowHint), 7);
    Instance->LoadState(Instance->SaveState());
    Host.Tick();
    EXPECT_EQ(CreatePlugInstance(nullptr, 1), nullptr);
}
