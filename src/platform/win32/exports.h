// Functions that some of the systems the program runs on lack (or export only
// as stubs that fail) are found at run time instead of being imported: an
// imported function that a system lacks stops the program from loading there.
// scripts/check_imports.sh holds the executables to that rule.
#pragma once

#include <windows.h>

namespace halvix::platform::win32 {

enum class ModuleLoad {
    IfLoaded,  // only a module the process has loaded already (never loads ntdll on 9x, for one)
    Load,      // load the module when it is not loaded; it then stays loaded for the life of the process
};

// The address of `name` in `module`, or nullptr when the module or the export is missing.
FARPROC FindExport(const char* module, const char* name, ModuleLoad load = ModuleLoad::IfLoaded);

// findExport typed as the function it is: `ExportOf<BOOL(WINAPI*)(LPMEMORYSTATUSEX)>(...)`.
template <typename Function>
Function ExportOf(const char* module, const char* name, ModuleLoad load = ModuleLoad::IfLoaded) {
    // Through void*: a direct cast between unrelated function types draws -Wcast-function-type.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(FindExport(module, name, load)));
}

}  // namespace halvix::platform::win32
