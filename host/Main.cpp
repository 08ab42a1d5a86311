/*
 * Parses the options, then prints the help or runs the player. Exceptions become a message on the
 * error stream and exit code 2 for bad usage or 1 for other failures.
 */
#include "host/Player.h"

#include <cstdio>

namespace {

enum TExitCode { ecSuccess, ecFailure, ecBadUsage };

TExitCode Report(const std::exception& error, TExitCode code) {
    // Keeps earlier output ahead of the message.
    std::fflush(stdout);
    std::fprintf(stderr, "host: %s\n", error.what());
    return code;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const TOptions options = ParseOptions({argv + 1, argv + argc});
        if (options.Help)
            std::fputs(Usage, stdout);
        else
            TPlayer(options).Run();
        return ecSuccess;
    } catch (const EUsageError& error) {
        return Report(error, ecBadUsage);
    } catch (const std::exception& error) {
        return Report(error, ecFailure);
    }
}
