#include "toolkit/Module.h"

#include "runtime/Exceptions.h"
#include "runtime/ProcessWide.h"

#include <optional>
#include <set>

/// The linker puts this symbol at the start of the module, and that address is the module's handle.
extern "C" IMAGE_DOS_HEADER __ImageBase; // NOLINT(bugprone-reserved-identifier)

namespace {

constinit TProcessWide<std::set<std::string, std::less<>>> windowClasses;

template <class Char>
std::basic_string<Char> WholeFileName(DWORD(WINAPI* getModuleFileName)(HMODULE, Char*, DWORD)) {
    for (DWORD size = MAX_PATH;; size *= 2) {
        std::basic_string<Char> name(size, '\0');
        const DWORD length = getModuleFileName(ModuleInstance(), name.data(), size);
        // A name that was cut off fills the buffer, with or without its terminator.
        if (length + 1 < size) {
            name.resize(length);
            return name;
        }
    }
}

std::optional<std::string> ShortFileName(const std::wstring& fileName) {
    wchar_t wide[MAX_PATH];
    char narrow[MAX_PATH];
    const DWORD length = GetShortPathNameW(fileName.c_str(), wide, MAX_PATH);
    if (length == 0 || length >= MAX_PATH ||
        !WideCharToMultiByte(CP_ACP, 0, wide, -1, narrow, MAX_PATH, nullptr, nullptr))
        return std::nullopt;
    return narrow;
}

} // namespace

HINSTANCE ModuleInstance() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::string ModuleFileName() {
    std::string name = WholeFileName(GetModuleFileNameA);
    if (GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES)
        return name;
    return ShortFileName(WholeFileName(GetModuleFileNameW)).value_or(name);
}

std::span<const std::uint8_t> ResourceBytes(const std::string& name) {
    HRSRC resource = FindResourceA(ModuleInstance(), name.c_str(), RT_RCDATA);
    if (!resource)
        throw EStreamError("Resource " + name + " not found");
    return {static_cast<const std::uint8_t*>(LockResource(LoadResource(ModuleInstance(), resource))),
            SizeofResource(ModuleInstance(), resource)};
}

void PinModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<const char*>(ModuleInstance()), &module);
}

void RegisterWindowClass(const char* name, WNDPROC procedure, UINT style, const char* cursor) {
    if (windowClasses.Get().contains(name))
        return;
    WNDCLASSA windowClass{};
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ModuleInstance();
    windowClass.hCursor = cursor ? LoadCursorA(nullptr, cursor) : nullptr;
    windowClass.lpszClassName = name;
    // Windows keeps the classes of a library that was unloaded from this address without shutting down.
    UnregisterClassA(name, ModuleInstance());
    if (!RegisterClassA(&windowClass))
        throw EOutOfResources("Cannot register the window class " + std::string(name));
    windowClasses.Get().insert(name);
}

void UnregisterWindowClasses() {
    for (const std::string& name : windowClasses.Get())
        UnregisterClassA(name.c_str(), ModuleInstance());
    windowClasses.Reset();
}
