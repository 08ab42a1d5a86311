// What the editor draws on every animation frame, as a share of that frame.

#include "BestTimeReporter.h"
#include "bitmaps/Blending.h"
#include "bitmaps/Lines.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr double FrameNanoseconds = 24e6;
constexpr int GraphWidth = 254;
constexpr int GraphHeight = 41;
constexpr int GraphSegments = 1024;

// View comes first because its layout gives Memory its size, and Bits then points into Memory. A
// copy would still point at the pixels of the object it was copied from.
struct TNoise {
    TNoise(int width, int height) : View{MakeDIBLayout(width, height, 24)}, Memory(View.Size()) {
        // The generator has its default seed, so every run draws on the same noise.
        std::ranges::generate(Memory, std::minstd_rand());
        View.Bits = Memory.data();
    }

    TPixelView View;
    std::vector<std::uint8_t> Memory;
};

/// Four segments make one pixel of width. `output` gives the formula's value, 0..1, at each point.
template <class Output>
void TimeGraph(benchmark::State& state, Output output) {
    // The points are worked out before the timed loop, so the formula's own cost is not measured.
    // An output of 1 lands on row 0 and an output of 0 on row 40.
    std::vector<float> ys;
    // One point more than there are segments, since segment i ends at ys[i + 1].
    for (int i = 0; i <= GraphSegments; ++i)
        ys.push_back((GraphHeight - 1) * (1 - output(i)));
    const TNoise graph(GraphWidth, GraphHeight);
    for (auto _ : state) {
        for (int i = 0; i < GraphSegments; ++i) {
            // x runs from -2 to 253.75, so the first eight segments start left of the bitmap and
            // exercise clipping.
            const float x = i / 4.0f - 2;
            DrawLine24(graph.View, graph.View.Bounds(), 1, 0xB9E4EE, x, ys[i], x + 0.25f, ys[i + 1]);
        }
        // Makes the compiler treat the pixels as read, or it could drop the drawing.
        benchmark::ClobberMemory();
    }
}

void SineGraph(benchmark::State& state) {
    TimeGraph(state, [](int i) { return 0.5 + 0.5 * std::sin(i / 20.0); });
}

void RandomGraph(benchmark::State& state) {
    TimeGraph(state, [random = std::minstd_rand()](int) mutable { return random() % 1000 / 999.0; });
}

/// The worst that a formula can do: every segment crosses the whole height.
void ZigzagGraph(benchmark::State& state) {
    // Gives 0 and 1 in turn, which is row 40, row 0, row 40 and so on.
    TimeGraph(state, [](int i) { return i % 2; });
}

void Fade(benchmark::State& state) {
    const TNoise strip(90, 10);
    const TNoise scratch(45, 10);
    for (auto _ : state) {
        BlendDIB24(strip.View, {45, 0, 90, 10}, strip.View, {}, scratch.View, {}, 100);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(SineGraph);
BENCHMARK(RandomGraph);
BENCHMARK(ZigzagGraph);
BENCHMARK(Fade);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    TBestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::puts("");
    // The goal of 1% is 240,000 ns. A benchmark that the command line filtered out has no entry
    // and so no line.
    for (const auto& [name, nanoseconds] : reporter.Times)
        std::printf("%-12s takes %6.3f%% of a 24 ms frame (goal: under 1%%)\n", name.c_str(),
                    100 * nanoseconds / FrameNanoseconds);
}
