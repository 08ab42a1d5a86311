#include "toolkit/FormReader.h"

#include "toolkit/DataModule.h"
#include "toolkit/Filer.h"

#include <gtest/gtest.h>

namespace {

struct TSample : TComponent {
    void DefineProperties(TFiler& filer) override;
    void ReadData(TStream& stream) { Data = stream.ReadValue<std::uint16_t>(); }
    void Loaded() override {
        WasLoading = Loading();
        FriendWhenLoaded = Friend;
        TComponent::Loaded();
    }

    std::uint8_t Small = 0;
    float Real = 0;
    std::string Text;
    TStringList Lines;
    int Data = 0;
    TNotifyEvent OnPing;
    TWeak<TSample> Friend;
    TSample* FriendWhenLoaded = nullptr;
    bool WasLoading = false;
};

void TSample::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    filer.Field("Small", Small);
    filer.Field("Real", Real);
    filer.Field("Text", Text);
    filer.Field("Lines", Lines);
    filer.Field("OnPing", OnPing);
    filer.Field("Friend", Friend);
    filer.Binary("Data", Bind<&TSample::ReadData>(this));
}

struct TModule : TDataModule {
    void Read(std::string_view text) {
        TFormReader reader;
        reader.Class<TSample>("TSample");
        reader.Class<TComponent>("TComponent");
        reader.Field("First", First);
        reader.Handler("Ping", Bind<&TModule::Ping>(this));
        reader.Handler("Count", Bind<&TModule::Count>(this));
        reader.Read(*this, text);
    }
    void Ping(TObject*) { ++Pings; }
    void Count(int) {}

    TSample* First = nullptr;
    int Pings = 0;
};

TEST(FormReader, SetsEveryKindOfValueBeforeLoaded) {
    TModule module;
    module.Read(R"(TModule Module { # A comment with { and "
        TSample First {
            Tag = -3  Small = 0xFF  Real = 0.25  Text = "say ""#1"""  Lines = ["a", ""]
            Data = <34 12>  OnPing = Ping  Friend = Second
        }
        TSample Second {}
    })");

    const TSample& first = *module.First;
    EXPECT_EQ(first.Tag, -3);
    EXPECT_EQ(first.Small, 255);
    EXPECT_EQ(first.Real, 0.25f);
    EXPECT_EQ(first.Text, "say \"#1\"");
    EXPECT_EQ(first.Lines, (TStringList{"a", ""}));
    EXPECT_EQ(first.Data, 0x1234);
    EXPECT_EQ(first.FriendWhenLoaded, module.FindComponent("Second"));
    EXPECT_TRUE(first.WasLoading);
    EXPECT_FALSE(first.Loading());
    first.OnPing(nullptr);
    EXPECT_EQ(module.Pings, 1);
}

TEST(FormReader, ReferencesIntoAnotherModuleWaitForIt) {
    constexpr const char* user = "TModule User { TSample First { Friend = Shared.First } }";
    TModule early, late;
    early.Read(user);
    TModule().Read(user); // Dies while its reference waits.
    EXPECT_FALSE(early.First->Friend);
    {
        TModule shared;
        shared.Read("TModule Shared { TSample First {} }");
        late.Read(user);
        EXPECT_EQ(early.First->Friend.Get(), shared.First);
        EXPECT_EQ(late.First->FriendWhenLoaded, shared.First);
    }
    EXPECT_FALSE(early.First->Friend);
}

TEST(FormReader, SaysWhatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {"TSample S { Size = 1 }", "S.Size: No such property"},
        {"TSample S { Small = 256 }", "S.Small: Invalid value \"256\""},
        {"TSample S { Text = word }", "S.Text: Invalid value \"word\""},
        {"TSample S { OnPing = Pong }", "S.OnPing: Unknown handler Pong"},
        {"TSample S { OnPing = Count }", "S.OnPing: Invalid value \"Count\""},
        {"TSample S { Friend = Nobody }", "M has no component Nobody"},
        {"TSample S { Friend = C } TComponent C {}", "Component \"C\" is of the wrong class"},
        {"TSample S { Data = @Missing }", "Resource Missing not found"},
        {"TOther S {}", "Unknown class TOther"},
        {"TSample S {\n Text = \"open }", "Expected a closing quote on line 2"},
        {"TSample S {", "Expected a name or a number on line 1"},
    };
    for (const auto& [body, message] : cases) {
        try {
            TModule().Read("TModule M { " + body + " }");
            ADD_FAILURE() << body;
        } catch (const EException& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

} // namespace
