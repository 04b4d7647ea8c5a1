// Running a Unix command from a test (file_printer.h): it runs, and it leaves
// the test program's own handles alone.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "file_printer.h"

namespace halvix::wintest {
namespace {

// Leaves `handle` in the stack below the caller, where the frames of the
// next calls lie: what an uninitialised record there would hold.
__attribute__((noinline)) void fillStackBelow(HANDLE handle) {
    volatile HANDLE slots[16384];
    for (auto& slot : slots) slot = handle;
}

// For a Unix program Wine hands back stale stack contents as the process and
// thread handles; closing them once closed the registry's handle of
// HKEY_CURRENT_USER, and every later printer test failed.
TEST(UnixScript, RunsAndClosesNoHandleOfTheProgram) {
    const PrintFolder folder("halvix-unix-script");
    const HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    fillStackBelow(event);
    const auto output = runUnixScript("echo ran", folder.unix, folder.windows);
    ASSERT_TRUE(output.has_value()) << "the script did not finish";
    EXPECT_EQ(*output, "ran\n");
    EXPECT_EQ(WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the event's handle was closed";
    CloseHandle(event);
}

}  // namespace
}  // namespace halvix::wintest
