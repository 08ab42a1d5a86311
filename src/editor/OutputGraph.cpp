#include "editor/OutputGraph.h"

#include "bitmaps/DIB.h"

namespace {

/// The y of an output of 0. That of 1 is 0.
constexpr float Baseline = 40;
constexpr int PointsPerPixel = 4;
/// The line begins this many pixels out of sight, so that its loose end does not show.
constexpr int LeadIn = 2;
constexpr TDIBColor LineColor = 0xB9E4EE;

} // namespace

TOutputGraph::TOutputGraph() {
    for (std::atomic<float>& y : meterGraph_)
        y.store(Baseline / 2, std::memory_order_relaxed);
}

void TOutputGraph::Add(float level) noexcept {
    if (!GraphRunning)
        return;
    const unsigned slot = meterGraphPos_.load(std::memory_order_relaxed);
    meterGraph_[slot].store(Baseline - Baseline * level, std::memory_order_relaxed);
    meterGraphPos_.store((slot + 1) % meterGraph_.size(), std::memory_order_release);
}

void TOutputGraph::Draw(TDIB& bitmap, int width, int height) const {
    const int count = (width + LeadIn) * PointsPerPixel;
    const unsigned oldest = meterGraphPos_.load(std::memory_order_acquire) - count;
    const int middle = height / 2;
    float x = -LeadIn;
    float y = middle;
    for (int i = 0; i < count; ++i) {
        const float nextX = x + 1.0f / PointsPerPixel;
        const float nextY = meterGraph_[(oldest + i) % meterGraph_.size()].load(std::memory_order_relaxed);
        bitmap.DrawLine(1, LineColor, x, y, nextX, nextY);
        x = nextX;
        y = nextY;
    }
}
