#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

/// The processing thread: it repeats a step for as long as this object lives.
class TTickThread {
public:
    /// Steps that fall behind are caught up on. With a period of 0 they follow as fast as they can.
    TTickThread(std::chrono::microseconds period, std::function<void()> step);
    TTickThread(const TTickThread&) = delete;
    TTickThread& operator=(const TTickThread&) = delete;
    ~TTickThread();

private:
    void Run(std::chrono::microseconds period, const std::function<void()>& step) const;

    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};
