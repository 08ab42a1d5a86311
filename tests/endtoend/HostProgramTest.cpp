#include "harness/HostTest.h"

#include <cstdio>
#include <fstream>

namespace {

/// The exit code, and all that was printed.
using TOutcome = std::pair<int, std::string>;

TOutcome RunHost(const std::string& arguments) {
    const std::string command = "\"\"" + ProgramFolder() + "VelkinHost.exe\" --library \"" +
                                DistFile("VelkinPlug.dll") + "\" " + arguments + " 2>&1\"";
    std::FILE* pipe = _popen(command.c_str(), "rt");
    std::string output;
    for (int character; (character = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(character);
    return {_pclose(pipe), output};
}

} // namespace

TEST(HostProgram, PrintsTheOutputsAndKeepsItsStateInAFile) {
    const std::string state = "C:\\HostProgram.state";
    std::remove(state.c_str());
    EXPECT_EQ(RunHost("-a 0.25 -c 0.5 --ticks 3 --state " + state), TOutcome(0, "tick 0: 0.750 (49152)\n"));
    EXPECT_EQ(RunHost("--formula a*Int(SongTime)+b -b 0.125 --ticks 100 --state " + state),
              TOutcome(0, "tick 0: 0.125 (8192)\ntick 96: 0.375 (24576)\n"));

    std::ofstream(state) << "Someone's letter";
    EXPECT_EQ(RunHost("--ticks 1 --state " + state),
              TOutcome(1, "host: The file \"" + state + "\" is not a saved state\n"));
}

TEST(HostProgram, SaysInOneLineWhatIsWrong) {
    const std::pair<const char*, TOutcome> cases[] = {
        {"--library Missing.dll", {1, "host: Cannot load the library \"Missing.dll\"\n"}},
        {"--formula a+ --ticks 1", {1, "host: No output: the formula has an error, which the editor shows\n"}},
        {"-b 2", {2, "host: -b takes a number from 0 to 1, not \"2\"\n"}},
        {"--ticks", {2, "host: --ticks needs a value\n"}},
        {"--loud", {2, "host: Unknown option \"--loud\"; --help lists the options\n"}},
    };
    for (const auto& [arguments, outcome] : cases)
        EXPECT_EQ(RunHost(arguments), outcome);
}
