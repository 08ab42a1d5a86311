// The mixing primitives and the interpolators. All times are CPU time, so a busy machine does little harm.

#include "BestTimeReporter.h"
#include "support/SoundProcs.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Values = 4096;
constexpr int Frames = 256;
// The taps double with each quality: 4 means 32 taps, 5 means 64, 6 means 128 and 7 means 256.
constexpr int FirstSincQuality = 4;
constexpr int SincTapCounts[] = {32, 64, 128, 256};

// Gets the address of the procedure variable, not its value, so the call uses what the variable
// holds after InitMixing, not what it held at registration.
void TimeGain(benchmark::State& state, const TGainProc* primitive, TCPUFeatures features) {
    // The x87 and SSE benchmarks share the same variables, so each must set them up for itself,
    // whatever ran before.
    InitMixing(features);
    const std::vector<float> source(Values, 0.25f);
    std::vector<float> dest(Values);
    for ([[maybe_unused]] auto round : state) {
        (*primitive)(source.data(), dest.data(), Values, 0.5f);
        benchmark::ClobberMemory();
    }
    // Makes the table show values per second.
    state.SetItemsProcessed(state.iterations() * Values);
}

void TimeResampling(benchmark::State& state, int quality) {
    SetResampleQuality(quality);
    // Two channels, hence twice the values; LastIndex below counts frames.
    const std::vector<std::int16_t> sample(2 * Values, 12345);
    std::vector<float> dest(2 * Frames);
    for ([[maybe_unused]] auto round : state) {
        // A new cursor makes every round cover the same frames. It starts at frame 2048, and a
        // step of one and a fraction takes it less than 512 frames further, so even 256 taps stay
        // within the 4096 frames.
        TSampleCursor cursor{
            .Data = sample.data(), .LastIndex = Values - 1, .PosInt = Values / 2, .StepInt = 1, .StepFrac = 0x16A09E66};
        benchmark::DoNotOptimize(ResampleStereo16(cursor, dest.data(), Frames));
    }
    state.SetItemsProcessed(state.iterations() * Frames);
}

std::string SincName(int taps) {
    return "Sinc/" + std::to_string(taps);
}

struct TRatioReporter : TBestTimeReporter {
    // Prints nothing if either benchmark was filtered out.
    void PrintRatio(const std::string& slow, const std::string& fast, const char* goal) const {
        if (Times.contains(slow) && Times.contains(fast))
            std::printf("%-15s takes %4.1f times as long as %-15s (goal: %s)\n", slow.c_str(),
                        Times.at(slow) / Times.at(fast), fast.c_str(), goal);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    const std::pair<std::string, const TGainProc*> primitives[] = {{"MixMono", &MixMono},
                                                                   {"ScaleBuffer", &ScaleBuffer}};
    for (const auto& [name, primitive] : primitives) {
        benchmark::RegisterBenchmark((name + "/x87").c_str(), TimeGain, primitive, TCPUFeatures{});
        benchmark::RegisterBenchmark((name + "/SSE").c_str(), TimeGain, primitive, TCPUFeatures{.SSE = true});
    }
    benchmark::RegisterBenchmark("Linear", TimeResampling, 1);
    benchmark::RegisterBenchmark("SixPoint", TimeResampling, 2);
    // Quality rises by one per tap count, so the order of SincTapCounts must follow that of the
    // qualities.
    for (int quality = FirstSincQuality; const int taps : SincTapCounts)
        benchmark::RegisterBenchmark(SincName(taps).c_str(), TimeResampling, quality++);

    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::puts("");
    for (const auto& [name, primitive] : primitives)
        reporter.PrintRatio(name + "/x87", name + "/SSE", "at least 2");
    // Compares 64 taps with 32, 128 with 64 and 256 with 128. The last pass asks for "Sinc/512",
    // which is not registered, and so prints nothing.
    for (const int taps : SincTapCounts)
        reporter.PrintRatio(SincName(2 * taps), SincName(taps), "about 2");
}
