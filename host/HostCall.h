#pragma once

#include <mutex>
#include <string>
#include <vector>

enum THostCallKind { ckCommand, ckParamChanged, ckHint, ckLock, ckUnlock, ckSongPosition, ckOutput };

/// One call from a plug-in to the host. What the call has no argument for is 0 or empty.
struct THostCall {
    THostCallKind Kind;
    int Tag = 0;
    int Index = 0;
    int Value = 0;
    int Command = 0;
    std::string Text{}; ///< A hint, or the text of `hdShowHintBar`.

    bool operator==(const THostCall&) const = default;
};

/// Keeps calls for a later look. Any thread may use it.
class TCallLog {
public:
    void Record(const THostCall& call);

    /// Removes the calls of one kind from the log and returns them, oldest first.
    std::vector<THostCall> Take(THostCallKind kind);

private:
    std::mutex mutex_;
    std::vector<THostCall> calls_;
};
