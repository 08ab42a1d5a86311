#pragma once

#include <utility>

/// Runs an action when the scope ends, however it ends. The action must not throw.
template <class Action>
class [[nodiscard]] TScopeExit {
public:
    explicit TScopeExit(Action action) : action_(std::move(action)) {}
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;
    ~TScopeExit() { action_(); }

private:
    Action action_;
};
