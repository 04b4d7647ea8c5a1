#include "platform/win32/system_win32.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "platform/win32/ansi_text.h"
#include "platform/win32/exports.h"

namespace halvix::platform::win32 {

namespace {

// NtQuerySystemInformation, found by name in the already loaded ntdll.dll.
using NtQuerySystemInformationFn = LONG(WINAPI*)(ULONG infoClass, PVOID buffer, ULONG length, PULONG returned);

// The three records in their native layout for this build: class 0 is 44 bytes
// in a 32-bit program and 64 in a 64-bit one (pointer-sized fields).
struct BasicInformation {
    ULONG reserved;
    ULONG timerResolution;
    ULONG pageSize;
    ULONG numberOfPhysicalPages;
    ULONG lowestPhysicalPageNumber;
    ULONG highestPhysicalPageNumber;
    ULONG allocationGranularity;
    ULONG_PTR minimumUserModeAddress;
    ULONG_PTR maximumUserModeAddress;
    ULONG_PTR activeProcessorsAffinityMask;
    CCHAR numberOfProcessors;
};
static_assert(sizeof(BasicInformation) == (sizeof(void*) == 8 ? 64 : 44));

struct TimeOfDayInformation {
    LARGE_INTEGER bootTime;
    LARGE_INTEGER currentTime;
    LARGE_INTEGER timeZoneBias;
    ULONG timeZoneId;
    ULONG reserved;
};
static_assert(sizeof(TimeOfDayInformation) == 32);

constexpr ULONG kPerformanceInformationSize = 312;  // idle time is the first field

class NtQuery : public NativeSystemQuery {
public:
    explicit NtQuery(NtQuerySystemInformationFn fn) : fn_(fn) {}
    std::int32_t processorCount(std::uint8_t& count) override {
        BasicInformation info{};
        const LONG status = fn_(0, &info, sizeof info, nullptr);
        count = static_cast<std::uint8_t>(info.numberOfProcessors);
        return status;
    }
    std::int32_t systemTime(std::int64_t& time) override {
        TimeOfDayInformation info{};
        const LONG status = fn_(3, &info, sizeof info, nullptr);
        time = info.currentTime.QuadPart;
        return status;
    }
    std::int32_t idleTime(std::int64_t& time) override {
        alignas(8) unsigned char buffer[kPerformanceInformationSize] = {};
        const LONG status = fn_(2, buffer, sizeof buffer, nullptr);
        LARGE_INTEGER idle;
        memcpy(&idle, buffer, sizeof idle);
        time = idle.QuadPart;
        return status;
    }

private:
    NtQuerySystemInformationFn fn_;
};

}  // namespace

VersionInfo Win32System::version() { return QueryVersion(); }

WindowsVersion RunningWindows() { return ClassifyWindows(QueryVersion()); }

VersionInfo QueryVersion() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;  // 148
    VersionInfo v;
    if (!GetVersionExA(&info)) return v;
    v.major = info.dwMajorVersion;
    v.minor = info.dwMinorVersion;
    v.build = info.dwBuildNumber;
    v.platformId = info.dwPlatformId;
    v.servicePack = info.szCSDVersion;
    return v;
}

MemoryStatus Win32System::memoryStatus() {
    MemoryStatus m;
    MEMORYSTATUS legacy{};
    legacy.dwLength = sizeof legacy;
    GlobalMemoryStatus(&legacy);
    m.memoryLoad = legacy.dwMemoryLoad;
    m.totalPhysLegacy = static_cast<std::uint32_t>(legacy.dwTotalPhys);
    m.availPhysLegacy = static_cast<std::uint32_t>(legacy.dwAvailPhys);
    m.totalPageFileLegacy = static_cast<std::uint32_t>(legacy.dwTotalPageFile);
    m.availPageFileLegacy = static_cast<std::uint32_t>(legacy.dwAvailPageFile);
    m.totalVirtualLegacy = static_cast<std::uint32_t>(legacy.dwTotalVirtual);
    m.availVirtualLegacy = static_cast<std::uint32_t>(legacy.dwAvailVirtual);
    m.totalPhys = legacy.dwTotalPhys;
    m.availPhys = legacy.dwAvailPhys;
    m.totalPageFile = legacy.dwTotalPageFile;
    m.availPageFile = legacy.dwAvailPageFile;
    m.totalVirtual = legacy.dwTotalVirtual;
    m.availVirtual = legacy.dwAvailVirtual;
    // Windows 2000 and later: the 9x family and NT4 keep the legacy figures above.
    static const auto ex =
        ExportOf<BOOL(WINAPI*)(LPMEMORYSTATUSEX)>("kernel32.dll", "GlobalMemoryStatusEx");
    MEMORYSTATUSEX full{};
    full.dwLength = sizeof full;
    if (ex && ex(&full)) {
        m.memoryLoad = full.dwMemoryLoad;
        m.totalPhys = full.ullTotalPhys;
        m.availPhys = full.ullAvailPhys;
        m.totalPageFile = full.ullTotalPageFile;
        m.availPageFile = full.ullAvailPageFile;
        m.totalVirtual = full.ullTotalVirtual;
        m.availVirtual = full.ullAvailVirtual;
    }
    return m;
}

SystemInfo Win32System::systemInfo() {
    SYSTEM_INFO si{};
    GetSystemInfo(&si);
    SystemInfo out;
    out.numberOfProcessors = si.dwNumberOfProcessors;
    out.pageSize = si.dwPageSize;
    out.allocationGranularity = si.dwAllocationGranularity;
    out.minimumApplicationAddress = reinterpret_cast<std::uintptr_t>(si.lpMinimumApplicationAddress);
    out.maximumApplicationAddress = reinterpret_cast<std::uintptr_t>(si.lpMaximumApplicationAddress);
    return out;
}

std::optional<PowerStatus> Win32System::powerStatus() {
    // Windows 95 and 2000 on, not NT4: there the status is unknown.
    static const auto get = ExportOf<BOOL(WINAPI*)(LPSYSTEM_POWER_STATUS)>("kernel32.dll", "GetSystemPowerStatus");
    SYSTEM_POWER_STATUS status{};
    if (!get || !get(&status)) return std::nullopt;
    return PowerStatus{status.ACLineStatus, status.BatteryFlag};
}

std::optional<std::string> Win32System::timeZoneStandardName() {
    TIME_ZONE_INFORMATION tz{};
    if (GetTimeZoneInformation(&tz) == TIME_ZONE_ID_INVALID) return std::nullopt;
    int length = 0;
    while (length < 32 && tz.StandardName[length] != 0) ++length;
    return WideToAnsi(std::wstring_view(tz.StandardName, static_cast<std::size_t>(length)));
}

std::uint32_t Win32System::logicalDriveMask() { return GetLogicalDrives(); }

std::string Win32System::logicalDriveStrings() {
    char buffer[256] = {};
    const DWORD n = GetLogicalDriveStringsA(255, buffer);
    if (n == 0 || n > 255) return std::string(2, '\0');
    return std::string(buffer, n + 1);
}

DriveType Win32System::driveType(std::string_view root) {
    return static_cast<DriveType>(GetDriveTypeA(std::string(root).c_str()));
}

std::optional<DiskSpace> Win32System::diskFreeSpaceEx(std::string_view root) {
    ULARGE_INTEGER available{}, total{}, totalFree{};
    if (!GetDiskFreeSpaceExA(std::string(root).c_str(), &available, &total, &totalFree)) return std::nullopt;
    return DiskSpace{total.QuadPart, available.QuadPart, totalFree.QuadPart};
}

std::optional<ClusterSpace> Win32System::diskFreeSpace(std::string_view root) {
    DWORD spc = 0, bps = 0, freeC = 0, totalC = 0;
    if (!GetDiskFreeSpaceA(std::string(root).c_str(), &spc, &bps, &freeC, &totalC)) return std::nullopt;
    return ClusterSpace{spc, bps, freeC, totalC};
}

std::optional<VolumeInfo> Win32System::volumeInformation(std::string_view root) {
    char label[256] = {}, fs[256] = {};
    DWORD serial = 0, maxLen = 0, flags = 0;
    if (!GetVolumeInformationA(std::string(root).c_str(), label, 255, &serial, &maxLen, &flags, fs, 255))
        return std::nullopt;
    return VolumeInfo{label, serial, maxLen, flags, fs};
}

std::uint32_t Win32System::setErrorMode(std::uint32_t mode) { return SetErrorMode(mode); }

std::string Win32System::fullPathName(std::string_view path) {
    const std::string p(path);
    char buffer[MAX_PATH] = {};
    const DWORD n = GetFullPathNameA(p.c_str(), sizeof buffer, buffer, nullptr);
    return n > 0 && n < sizeof buffer ? std::string(buffer, n) : p;
}

PriorityClass Win32System::processPriority() {
    return static_cast<PriorityClass>(GetPriorityClass(GetCurrentProcess()));
}

void Win32System::setProcessPriority(PriorityClass priority) {
    SetPriorityClass(GetCurrentProcess(), static_cast<DWORD>(priority));
}

int Win32System::threadPriority() { return GetThreadPriority(GetCurrentThread()); }

void Win32System::setThreadPriority(int priority) { SetThreadPriority(GetCurrentThread(), priority); }

void Win32System::sleep(std::uint32_t milliseconds) { Sleep(milliseconds); }

std::uint32_t Win32System::tickCount() { return GetTickCount(); }

std::uint64_t Win32System::clockMicroseconds() {
    LARGE_INTEGER frequency{}, count{};
    if (QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0 && QueryPerformanceCounter(&count)) {
        const auto f = static_cast<std::uint64_t>(frequency.QuadPart);
        const auto c = static_cast<std::uint64_t>(count.QuadPart);
        // In two parts, so that the count times a million cannot overflow.
        return c / f * 1000000u + c % f * 1000000u / f;
    }
    return static_cast<std::uint64_t>(GetTickCount()) * 1000u;
}

std::string Win32System::windowsDirectory() {
    char buffer[MAX_PATH + 1] = {};
    const UINT n = GetWindowsDirectoryA(buffer, MAX_PATH);
    return n > 0 && n <= MAX_PATH ? std::string(buffer, n) : std::string();
}

std::string Win32System::systemDirectory() {
    char buffer[MAX_PATH + 1] = {};
    const UINT n = GetSystemDirectoryA(buffer, MAX_PATH);
    return n > 0 && n <= MAX_PATH ? std::string(buffer, n) : std::string();
}

std::optional<std::string> Win32System::computerName() {
    char buffer[101] = {};
    DWORD size = 100;
    if (!GetComputerNameA(buffer, &size)) return std::nullopt;
    return std::string(buffer, size);
}

std::optional<std::string> Win32System::userName() {
    char buffer[101] = {};
    DWORD size = 100;  // on return counts the terminating NUL
    if (!GetUserNameA(buffer, &size)) return std::nullopt;
    return std::string(buffer, size > 0 ? size - 1 : 0);
}

NativeSystemQuery* Win32System::nativeSystemQuery() {
    static NtQuery* query = [] {
        const auto fn = ExportOf<NtQuerySystemInformationFn>("ntdll.dll", "NtQuerySystemInformation");
        return fn ? new NtQuery(fn) : nullptr;
    }();
    return query;
}

std::optional<std::vector<std::uint8_t>> Win32System::readLowMemory(std::uint32_t address, std::uint32_t length) {
    if (address > kLowMemorySize || length > kLowMemorySize - address) return std::nullopt;
    // The 9x family maps the first megabyte (real-mode memory, the BIOS ROM at its top)
    // into every process at its linear address. The NT family gives user mode no such
    // view: there the memory is not touched at all.
    if (!RunningWindows().is9x()) return std::nullopt;
    const void* source = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(address));
    if (length == 0 || IsBadReadPtr(source, length)) return std::nullopt;
    std::vector<std::uint8_t> bytes(length);
    std::memcpy(bytes.data(), source, length);
    return bytes;
}

LocalTime Win32System::localTime() {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    return LocalTime{st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
}

std::vector<std::string> Win32System::findFiles(std::string_view pattern) {
    std::vector<std::string> names;
    const std::string p(pattern);
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA(p.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do names.emplace_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

}  // namespace halvix::platform::win32
