// Kernel services: version, memory, processors, time, power, drives, names,
// priorities and the native system-information query.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvix::platform {

enum class PlatformId : std::uint32_t { Win32s = 0, Windows9x = 1, WindowsNT = 2 };

struct VersionInfo {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t build = 0;  // as reported; 9x puts version bytes in the high word
    std::uint32_t platformId = 0;
    std::string servicePack;  // szCSDVersion
};

// Memory figures in bytes. The *Legacy fields are what the 32-bit record of
// GlobalMemoryStatus reports (capped by the system); the others are the full
// 64-bit figures of GlobalMemoryStatusEx, equal to the legacy ones where the
// system has no extended query.
struct MemoryStatus {
    std::uint32_t memoryLoad = 0;
    std::uint64_t totalPhys = 0;
    std::uint64_t availPhys = 0;
    std::uint64_t totalPageFile = 0;
    std::uint64_t availPageFile = 0;
    std::uint64_t totalVirtual = 0;
    std::uint64_t availVirtual = 0;
    std::uint32_t totalPhysLegacy = 0;
    std::uint32_t availPhysLegacy = 0;
    std::uint32_t totalPageFileLegacy = 0;
    std::uint32_t availPageFileLegacy = 0;
    std::uint32_t totalVirtualLegacy = 0;
    std::uint32_t availVirtualLegacy = 0;
};

struct SystemInfo {
    std::uint32_t numberOfProcessors = 0;
    std::uint32_t pageSize = 0;
    std::uint32_t allocationGranularity = 0;
    std::uint64_t minimumApplicationAddress = 0;
    std::uint64_t maximumApplicationAddress = 0;
};

struct PowerStatus {
    std::uint8_t acLineStatus = 255;
    std::uint8_t batteryFlag = 255;
};

struct DiskSpace {
    std::uint64_t totalBytes = 0;
    std::uint64_t freeBytesAvailable = 0;  // to the current user
    std::uint64_t totalFreeBytes = 0;
};

struct ClusterSpace {
    std::uint32_t sectorsPerCluster = 0;
    std::uint32_t bytesPerSector = 0;
    std::uint32_t freeClusters = 0;
    std::uint32_t totalClusters = 0;
};

struct VolumeInfo {
    std::string label;
    std::uint32_t serialNumber = 0;
    std::uint32_t maxComponentLength = 0;
    std::uint32_t flags = 0;
    std::string fileSystem;
};

// GetDriveType codes.
enum class DriveType : std::uint32_t {
    Unknown = 0, NoRootDir = 1, Removable = 2, Fixed = 3, Remote = 4, CdRom = 5, RamDisk = 6
};

constexpr std::uint32_t kSemFailCriticalErrors = 1;  // SEM_FAILCRITICALERRORS

enum class PriorityClass : std::uint32_t {
    Idle = 0x40, BelowNormal = 0x4000, Normal = 0x20, AboveNormal = 0x8000, High = 0x80, Realtime = 0x100
};
constexpr int kThreadPriorityTimeCritical = 15;

constexpr std::uint32_t kLowMemorySize = 0x100000;  // the first megabyte

// The native query (NtQuerySystemInformation) reached through module and export
// lookup. Each call queries one information class into a record of the build's
// native size and hands back the one field the logic uses; the result is the
// NTSTATUS (0 is success).
class NativeSystemQuery {
public:
    virtual ~NativeSystemQuery() = default;
    virtual std::int32_t processorCount(std::uint8_t& count) = 0;  // class 0
    virtual std::int32_t systemTime(std::int64_t& time) = 0;        // class 3
    virtual std::int32_t idleTime(std::int64_t& time) = 0;          // class 2
};

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, milliseconds = 0;
};

class System {
public:
    virtual ~System() = default;

    virtual VersionInfo version() = 0;
    virtual MemoryStatus memoryStatus() = 0;
    virtual SystemInfo systemInfo() = 0;
    virtual std::optional<PowerStatus> powerStatus() = 0;
    // Standard-time name converted to the ANSI code page; nullopt on failure.
    virtual std::optional<std::string> timeZoneStandardName() = 0;

    virtual std::uint32_t logicalDriveMask() = 0;
    virtual std::string logicalDriveStrings() = 0;  // GetLogicalDriveStrings: "C:\\\0D:\\\0\0"
    virtual DriveType driveType(std::string_view root) = 0;
    virtual std::optional<DiskSpace> diskFreeSpaceEx(std::string_view root) = 0;
    virtual std::optional<ClusterSpace> diskFreeSpace(std::string_view root) = 0;
    virtual std::optional<VolumeInfo> volumeInformation(std::string_view root) = 0;
    // SetErrorMode; returns the previous mode.
    virtual std::uint32_t setErrorMode(std::uint32_t mode) = 0;
    // GetFullPathName: "C:" gives the current directory of drive C. The path
    // itself when the call fails.
    virtual std::string fullPathName(std::string_view path) = 0;

    virtual PriorityClass processPriority() = 0;
    virtual void setProcessPriority(PriorityClass priority) = 0;
    virtual int threadPriority() = 0;
    virtual void setThreadPriority(int priority) = 0;
    virtual void sleep(std::uint32_t milliseconds) = 0;
    virtual std::uint32_t tickCount() = 0;
    // Microseconds from an arbitrary start, never going back: the performance
    // counter, or the tick count where the system has none.
    virtual std::uint64_t clockMicroseconds() = 0;

    virtual std::string windowsDirectory() = 0;
    virtual std::string systemDirectory() = 0;  // GetSystemDirectoryA; empty on failure
    // Computer and user names with the lengths the system reports (the user
    // name's terminating NUL already dropped); nullopt when the call fails.
    virtual std::optional<std::string> computerName() = 0;
    virtual std::optional<std::string> userName() = 0;

    // nullptr when the module "ntdll.dll" is not loaded or lacks the export.
    // The object stays valid for the life of the System.
    virtual NativeSystemQuery* nativeSystemQuery() = 0;

    // `length` bytes of the first megabyte of memory (real-mode memory, with the
    // BIOS at its top) from the linear address `address`; nullopt where the system
    // offers no way to read it (the NT family) or the range leaves the megabyte.
    virtual std::optional<std::vector<std::uint8_t>> readLowMemory(std::uint32_t address, std::uint32_t length) = 0;

    virtual LocalTime localTime() = 0;

    // The names a file search over the wildcard `pattern` finds, with every
    // attribute (hidden, system and directory entries, "." and ".." too), in
    // the order the file system gives them; empty when nothing matches.
    virtual std::vector<std::string> findFiles(std::string_view pattern) = 0;
};

}  // namespace halvix::platform
