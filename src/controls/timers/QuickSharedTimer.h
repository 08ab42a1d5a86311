#pragma once

#include "controls/QuickLists.h"
#include "controls/timers/QuickCustomTimer.h"

/// One timer that calls many clients, and runs only while it has any.
class TQuickSharedTimer : public TQuickCustomTimer {
public:
    TQuickSharedTimer();

    /// A method is registered once, however often it is added. False if the timer could not be started.
    bool AddClient(TEvent<> method);
    /// Removes the first method of that object, if there is one.
    void RemoveClient(const void* object);

    /// Calls each client once, the latest first. A client may add and remove any clients; new ones wait for the next
    /// tick.
    void TickClients(TObject* sender);

private:
    struct TClient {
        TEvent<> Method;
        bool Due = false; ///< Still to be called in the current pass.
    };

    TBufList<TClient> clients_{false};
};
