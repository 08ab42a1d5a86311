#pragma once

#include <array>
#include <atomic>

class TDIB;

/// The latest outputs, as a line that scrolls to the left. One thread adds to it while another draws it; a drawing
/// that a new point overtakes is off by that point.
class TOutputGraph {
public:
    /// While this is off the graph stands still.
    std::atomic<bool> GraphRunning = true;

    /// The line starts flat, at half height.
    TOutputGraph();

    /// [processing thread] Takes an output from 0 to 1.
    void Add(float level) noexcept;

    /// Draws into a 24-bit bitmap, four outputs to the pixel, with the newest at `width`.
    void Draw(TDIB& bitmap, int width, int height) const;

private:
    std::array<std::atomic<float>, 1024> meterGraph_; ///< A ring of y coordinates.
    std::atomic<unsigned> meterGraphPos_ = 0;         ///< The slot for the next.
};
