/*
 * Appends calls and takes them out by kind, under one mutex, so a call recorded meanwhile is
 * neither lost nor returned twice.
 */
#include "host/HostCall.h"

#include <algorithm>
#include <iterator>

void TCallLog::Record(const THostCall& call) {
    const std::scoped_lock lock(mutex_);
    calls_.push_back(call);
}

std::vector<THostCall> TCallLog::Take(THostCallKind kind) {
    const auto wanted = [kind](const THostCall& call) { return call.Kind == kind; };
    const std::scoped_lock lock(mutex_);
    std::vector<THostCall> taken;
    std::ranges::copy_if(calls_, std::back_inserter(taken), wanted);
    std::erase_if(calls_, wanted);
    return taken;
}
