#pragma once

// The library (or program) that this code is linked into, as opposed to the host's process.

#include "toolkit/Win32.h"

#include <cstdint>
#include <span>
#include <string>

HINSTANCE ModuleInstance();

/// The module's full file name, however long. If the code page cannot spell it, its short form where it has one.
std::string ModuleFileName();

/// The bytes of a raw-data resource, valid while the module is loaded. Throws `EStreamError` if there is none.
std::span<const std::uint8_t> ResourceBytes(const std::string& name);

/// Keeps the module loaded until the process ends, whoever frees it.
void PinModule();

/// Makes sure that this module has the named window class. It stays registered until `UnregisterWindowClasses`.
/// `cursor` names one of the system's cursors; null gives the class none.
void RegisterWindowClass(const char* name, WNDPROC procedure, UINT style = 0, const char* cursor = IDC_ARROW);

void UnregisterWindowClasses();
