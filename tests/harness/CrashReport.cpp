// Windows and Wine both swallow some faults that happen inside a window procedure. A test must not survive one.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

namespace {

constexpr UINT CrashStatus = 70;

/// The system's own libraries probe memory and catch the fault themselves.
bool IsSystemModule(HMODULE module) {
    // An address outside any module gives null and does not count as system code, so a jump to a
    // wild address is reported.
    return module && module != GetModuleHandleA(nullptr) && module != GetModuleHandleA("VelkinPlug.dll");
}

HMODULE ModuleAt(const void* address) {
    HMODULE module = nullptr;
    // The lookup takes no reference, so there is nothing to release. If it fails, `module` stays
    // null.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const char*>(address), &module);
    return module;
}

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* pointers) {
    const EXCEPTION_RECORD& fault = *pointers->ExceptionRecord;
    std::printf("\nCrashed with exception %08lX at %p, in the module at %p\n", fault.ExceptionCode,
                fault.ExceptionAddress, static_cast<void*>(ModuleAt(fault.ExceptionAddress)));
    TerminateProcess(GetCurrentProcess(), CrashStatus);
    return EXCEPTION_CONTINUE_SEARCH;
}

LONG WINAPI ReportOwnFault(EXCEPTION_POINTERS* pointers) {
    const EXCEPTION_RECORD& fault = *pointers->ExceptionRecord;
    // Compares the top four bits with 0xC. An access violation, 0xC0000005, matches; a breakpoint,
    // 0x80000003, and a Visual C++ exception, 0xE06D7363, do not.
    const bool isFault = (fault.ExceptionCode & 0xF0000000) == ERROR_SEVERITY_ERROR;
    return isFault && !IsSystemModule(ModuleAt(fault.ExceptionAddress)) ? ReportCrash(pointers)
                                                                        : EXCEPTION_CONTINUE_SEARCH;
}

class TCrashReport : public testing::Environment {
    void SetUp() override {
        // Vectored handlers run before frame-based ones, so the fault is seen before a system
        // frame can swallow it.
        AddVectoredExceptionHandler(TRUE, ReportOwnFault);
        // Takes what no handler wanted, including faults inside system modules.
        SetUnhandledExceptionFilter(ReportCrash);
    }
};

// Registered during static initialization, before the tests run. GoogleTest owns and deletes the
// environment.
const auto* const crashReport = testing::AddGlobalTestEnvironment(new TCrashReport);

} // namespace
