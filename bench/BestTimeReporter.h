#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>

/// Prints the usual table and keeps the best time of each benchmark, for a summary at the end.
class TBestTimeReporter : public benchmark::ConsoleReporter {
public:
    TBestTimeReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            double& best = Times.try_emplace(run.run_name.function_name, run.GetAdjustedCPUTime()).first->second;
            best = std::min(best, run.GetAdjustedCPUTime());
        }
    }

    /// In nanoseconds, by name.
    std::map<std::string, double> Times;
};
