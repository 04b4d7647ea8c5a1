// System over Win32.
#pragma once

#include "platform/system.h"
#include "platform/windows_version.h"

namespace halvix::platform::win32 {

// The version query (GetVersionExA with the 148-byte record), and its classification.
VersionInfo QueryVersion();
WindowsVersion RunningWindows();

class Win32System : public System {
public:
    VersionInfo version() override;
    MemoryStatus memoryStatus() override;
    SystemInfo systemInfo() override;
    std::optional<PowerStatus> powerStatus() override;
    std::optional<std::string> timeZoneStandardName() override;
    std::uint32_t logicalDriveMask() override;
    std::string logicalDriveStrings() override;
    DriveType driveType(std::string_view root) override;
    std::optional<DiskSpace> diskFreeSpaceEx(std::string_view root) override;
    std::optional<ClusterSpace> diskFreeSpace(std::string_view root) override;
    std::optional<VolumeInfo> volumeInformation(std::string_view root) override;
    std::uint32_t setErrorMode(std::uint32_t mode) override;
    std::string fullPathName(std::string_view path) override;
    PriorityClass processPriority() override;
    void setProcessPriority(PriorityClass priority) override;
    int threadPriority() override;
    void setThreadPriority(int priority) override;
    void sleep(std::uint32_t milliseconds) override;
    std::uint32_t tickCount() override;
    std::uint64_t clockMicroseconds() override;
    std::string windowsDirectory() override;
    std::string systemDirectory() override;
    std::optional<std::string> computerName() override;
    std::optional<std::string> userName() override;
    NativeSystemQuery* nativeSystemQuery() override;
    std::optional<std::vector<std::uint8_t>> readLowMemory(std::uint32_t address, std::uint32_t length) override;
    LocalTime localTime() override;
    std::vector<std::string> findFiles(std::string_view pattern) override;
};

}  // namespace halvix::platform::win32
