#pragma once

// The life of the library as a whole: the one place that knows in which order its units start and stop.

/// At load. This and `ShutDown` run under the loader lock, so they start no thread, open no window and wait for
/// nothing.
void StartUp();

/// When the last instance has gone. Leaves nothing through which Windows could still call the library; whatever a new
/// instance needs is made again.
void ReleaseWindowsAndTimers();

/// At unload.
void ShutDown() noexcept;
