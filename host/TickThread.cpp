#include "host/TickThread.h"

TTickThread::TTickThread(std::chrono::microseconds period, std::function<void()> step)
    : thread_(&TTickThread::Run, this, period, std::move(step)) {}

TTickThread::~TTickThread() {
    stopping_ = true;
    thread_.join();
}

void TTickThread::Run(std::chrono::microseconds period, const std::function<void()>& step) const {
    for (auto due = std::chrono::steady_clock::now() + period; !stopping_; due += period) {
        step();
        // Even a thread that is late must let a waiting one have the processing lock.
        std::this_thread::yield();
        std::this_thread::sleep_until(due);
    }
}
