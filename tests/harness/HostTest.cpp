/*
 * Lets a test watch a plug-in through the calls it makes to its host. The constructor hooks the
 * host so that each call lands in `Calls`, and the helpers then take one kind of call out of that
 * log and reduce it to what a test compares. The remaining functions locate files, build notes and
 * print records when an expectation fails.
 */
#include "harness/HostTest.h"

THostTest::THostTest() {
    MovePointer({1000, 900});
    Host.OnCall = [this](const THostCall& call) {
        // Logged first, so calls that `InsideCall` provokes appear after the one that caused them.
        Calls.Record(call);
        if (InsideCall)
            InsideCall(call);
    };
}

std::optional<int> THostTest::Tick() {
    Host.Tick();
    const std::vector<THostCall> outputs = Calls.Take(ckOutput);
    return outputs.empty() ? std::nullopt : std::optional(outputs.back().Value);
}

std::vector<THostCall> THostTest::TakeCommands(THostCommand id) {
    std::vector<THostCall> commands = Calls.Take(ckCommand);
    std::erase_if(commands, [id](const THostCall& call) { return call.Command != id; });
    return commands;
}

std::optional<std::string> THostTest::TakeHint() {
    const std::vector<THostCall> hints = Calls.Take(ckHint);
    return hints.empty() ? std::nullopt : std::optional(hints.back().Text);
}

std::string ProgramFolder() {
    char name[MAX_PATH];
    // The call that fills `name` also returns the length, and both are done before the string is
    // constructed.
    const std::string path(name, GetModuleFileNameA(nullptr, name, MAX_PATH));
    return path.substr(0, path.rfind('\\') + 1);
}

std::string DistFile(const std::string& name) {
    return ProgramFolder() + "..\\..\\..\\dist\\" + name;
}

std::string RichText(const std::string& text) {
    // The text is inserted as it stands, so a backslash or brace in it would act as markup.
    return "{\\rtf1\\ansi " + text + "}";
}

// GoogleTest finds this overload by the argument's type.
void PrintTo(const THostCall& call, std::ostream* out) {
    *out << testing::PrintToString(std::tie(call.Kind, call.Tag, call.Index, call.Value, call.Command, call.Text));
}

void PrintTo(const TStateRecord& state, std::ostream* out) {
    *out << testing::PrintToString(std::tie(state.Version, state.Params, state.Formula, state.Notes, state.Page));
}
