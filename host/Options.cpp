/*
 * Turns the command line into a TOptions in one pass from left to right. ParseOptions reads an
 * option and then, if that option needs one, its value, which goes through ParseKnob or ParseCount
 * where a number is wanted. Bad input ends in an EUsageError that names the option. An option
 * given twice keeps its last value.
 */
#include "host/Options.h"

#include "plugin/VK_PlugClass.h"
#include "runtime/ByteStrings.h"
#include "runtime/Rounding.h"

// The 768 and VelkinPlug.dll in this text repeat ScreenshotTicks in Player.cpp and the default of
// TOptions::Library, so they must change together.
const char* const Usage = R"(Runs the Velkin formula controller as a music application would, and shows its editor.

  -a, -b, -c VALUE    set a knob, from 0 to 1
  --formula TEXT      use this formula instead of a+b+c
  --state FILE        load the plug-in's state from FILE, if it exists, and save it there at exit
  --ticks COUNT       open no window: run COUNT ticks, 96 to the beat, and print each new output
  --screenshot FILE   as --ticks (768 unless given), but with the window open, and save it as a PNG file
  --library FILE      the plug-in to load (VelkinPlug.dll)
  --help              show this text
)";

namespace {

int ParseKnob(const std::string& option, const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "0.5x" fails. NaN fails too, because both comparisons
    // with it are false.
    if (error == std::errc{} && stop == end && value >= 0 && value <= 1)
        return RoundToInt(value * FullScale);
    throw EUsageError(option + " takes a number from 0 to 1, not \"" + text + "\"");
}

int ParseCount(const std::string& option, const std::string& text) {
    // Text that is no integer becomes 0 and so shares the error for counts below 1.
    if (const int count = ParseInteger<int>(text).value_or(0); count > 0)
        return count;
    throw EUsageError(option + " takes a whole number above 0, not \"" + text + "\"");
}

} // namespace

TOptions ParseOptions(std::span<const char* const> arguments) {
    TOptions options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        // Moves next only when called, so --help consumes nothing. Whatever follows is taken as it
        // is: after --formula, "-a" is a formula and not a knob.
        const auto value = [&]() -> std::string {
            if (next == arguments.end())
                throw EUsageError(option + " needs a value");
            return *next++;
        };
        if (option == "-a" || option == "-b" || option == "-c")
            options.Knobs[option[1] - 'a'] = ParseKnob(option, value());
        else if (option == "--formula")
            options.Formula = value();
        else if (option == "--state")
            options.StateFile = value();
        else if (option == "--ticks")
            options.Ticks = ParseCount(option, value());
        else if (option == "--screenshot")
            options.ScreenshotFile = value();
        else if (option == "--library")
            options.Library = value();
        else if (option == "--help" || option == "-h")
            options.Help = true;
        else
            throw EUsageError("Unknown option \"" + option + "\"; --help lists the options");
    }
    return options;
}
