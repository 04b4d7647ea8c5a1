#include "platform/win32/exports.h"

namespace halvix::platform::win32 {

FARPROC FindExport(const char* module, const char* name, ModuleLoad load) {
    HMODULE handle = GetModuleHandleA(module);
    if (!handle && load == ModuleLoad::Load) {
        // A module that is not there fails quietly, without the system's error box.
        const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
        handle = LoadLibraryA(module);  // never freed: callers keep the addresses
        SetErrorMode(previous);
    }
    return handle ? GetProcAddress(handle, name) : nullptr;
}

}  // namespace halvix::platform::win32
