/*
 * Spreads the ticks of one timer over a list of client methods. Adding a client starts the timer
 * and removing the last one stops it. Each pass first marks the clients that are due, so that the
 * list may change while it runs.
 */
#include "controls/timers/QuickSharedTimer.h"

TQuickSharedTimer::TQuickSharedTimer() {
    OnTimer = Bind<&TQuickSharedTimer::TickClients>(this);
}

bool TQuickSharedTimer::AddClient(TEvent<> method) {
    if (clients_.Find([&](const TClient& client) { return client.Method == method; }) < 0)
        clients_.NewRecord() = {method};
    SetEnabled(true);
    // A running timer stays enabled, so the list is emptied only when a start has failed.
    if (!Enabled())
        clients_.Clear();
    return Enabled();
}

void TQuickSharedTimer::RemoveClient(const void* object) {
    const int index = clients_.Find([&](const TClient& client) { return client.Method.Object() == object; });
    if (index < 0)
        return;
    clients_.Delete(index);
    if (clients_.Count() == 0)
        SetEnabled(false);
}

// A removal moves the last client down, so going downwards misses none; the mark keeps one from being called again.
void TQuickSharedTimer::TickClients(TObject*) {
    for (int index = 0; index < clients_.Count(); ++index)
        clients_.Get(index).Due = true;
    const TWeak alive(this);
    for (int index = clients_.Count() - 1; alive && index >= 0; --index) {
        // The count is tested again because a client may have removed several others.
        if (index < clients_.Count() && std::exchange(clients_.Get(index).Due, false))
            clients_.Get(index).Method();
    }
}
