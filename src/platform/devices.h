// Files and devices opened by path, with device I/O control. The logic builds
// request bytes itself; this layer only carries them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvix::platform {

// The CreateFile flags the logic passes through unchanged.
namespace access {
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kGenericRead = 0x80000000u;
constexpr std::uint32_t kGenericWrite = 0x40000000u;
}  // namespace access
namespace share {
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kRead = 1;
constexpr std::uint32_t kWrite = 2;
}  // namespace share
namespace disposition {
constexpr std::uint32_t kCreateNew = 1;
constexpr std::uint32_t kOpenExisting = 3;
}  // namespace disposition

struct OpenRequest {
    std::string path;
    std::uint32_t access = 0;
    std::uint32_t share = 0;
    std::uint32_t disposition = disposition::kOpenExisting;
};

class Device {
public:
    virtual ~Device() = default;  // closes the handle
    // DeviceIoControl: sends `in`, receives up to outSize bytes into `out`
    // (resized to outSize before the call, so in-place requests pass the same
    // bytes in both). False when the request fails.
    virtual bool ioControl(std::uint32_t code, const std::vector<std::uint8_t>& in,
                           std::vector<std::uint8_t>& out, std::uint32_t outSize) = 0;
    // For requests whose data buffer lies outside the input record (SCSI pass-through
    // direct): the record goes in `record`, the data buffer in `data`. The layer
    // places the buffer's address into the record at `pointerOffset` with the
    // build's pointer size.
    virtual bool ioControlWithDataBuffer(std::uint32_t code, std::vector<std::uint8_t>& record,
                                         std::uint32_t inOutSize, std::size_t pointerOffset,
                                         std::vector<std::uint8_t>& data) = 0;
};

// A text file created or replaced, written in pieces. Errors carry the system's
// code and message so that callers can show the run-time library's texts.
struct FileError {
    std::uint32_t code = 0;
    std::string fullPath;
    std::string systemMessage;  // the system's text for the code, without a final period
};

class OutputFile {
public:
    virtual ~OutputFile() = default;  // closes
    virtual std::optional<FileError> write(std::string_view bytes) = 0;
};

class Devices {
public:
    virtual ~Devices() = default;
    // nullptr when the path does not open.
    virtual std::unique_ptr<Device> open(const OpenRequest& request) = 0;

    // The user's own files, which are never a question about the machine: a
    // program showing a capture writes and reads them where it runs.
    // Creates or replaces a file; a relative name is taken relative to the current directory.
    virtual std::unique_ptr<OutputFile> createFile(std::string_view path, FileError& error) = 0;
    // The first `limit` + 1 bytes of a file at the most (so that the caller sees
    // one that is larger than it takes); nullopt when it cannot be read.
    virtual std::optional<std::string> readFile(std::string_view path, std::size_t limit, FileError& error) = 0;
};

}  // namespace halvix::platform
