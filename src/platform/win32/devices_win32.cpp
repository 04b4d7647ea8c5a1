#include "platform/win32/devices_win32.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace halvix::platform::win32 {

namespace {

std::string systemMessage(DWORD code) {
    char* text = nullptr;
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
    std::string out = n && text ? std::string(text, n) : std::string();
    if (text) LocalFree(text);
    // The run-time library's texts drop the system's trailing blanks and period.
    while (!out.empty() && (static_cast<unsigned char>(out.back()) <= ' ' || out.back() == '.')) out.pop_back();
    return out;
}

std::string fullPathOf(std::string_view path) {
    const std::string p(path);
    char buffer[MAX_PATH * 2] = {};
    const DWORD n = GetFullPathNameA(p.c_str(), sizeof buffer, buffer, nullptr);
    return n > 0 && n < sizeof buffer ? std::string(buffer, n) : p;
}

class Win32Device : public Device {
public:
    explicit Win32Device(HANDLE handle) : handle_(handle) {}
    ~Win32Device() override { CloseHandle(handle_); }

    bool ioControl(std::uint32_t code, const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out,
                   std::uint32_t outSize) override {
        // Requests that use one buffer both ways get a copy in `out` first.
        out.resize(outSize);
        std::vector<std::uint8_t> input = in;
        DWORD returned = 0;
        return DeviceIoControl(handle_, code, input.empty() ? nullptr : input.data(),
                               static_cast<DWORD>(input.size()), out.empty() ? nullptr : out.data(), outSize,
                               &returned, nullptr) != FALSE;
    }

    bool ioControlWithDataBuffer(std::uint32_t code, std::vector<std::uint8_t>& record, std::uint32_t inOutSize,
                                 std::size_t pointerOffset, std::vector<std::uint8_t>& data) override {
        if (record.size() < pointerOffset + sizeof(void*) || record.size() < inOutSize) return false;
        void* address = data.data();
        std::memcpy(record.data() + pointerOffset, &address, sizeof address);
        DWORD returned = 0;
        return DeviceIoControl(handle_, code, record.data(), inOutSize, record.data(), inOutSize, &returned,
                               nullptr) != FALSE;
    }

private:
    HANDLE handle_;
};

class Win32File : public OutputFile {
public:
    Win32File(HANDLE handle, std::string fullPath) : handle_(handle), fullPath_(std::move(fullPath)) {}
    ~Win32File() override { CloseHandle(handle_); }
    std::optional<FileError> write(std::string_view bytes) override {
        DWORD written = 0;
        if (!WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            written != bytes.size()) {
            const DWORD code = GetLastError() ? GetLastError() : ERROR_DISK_FULL;
            return FileError{code, fullPath_, systemMessage(code)};
        }
        return std::nullopt;
    }

private:
    HANDLE handle_;
    std::string fullPath_;
};

}  // namespace

std::unique_ptr<Device> Win32Devices::open(const OpenRequest& request) {
    const HANDLE h = CreateFileA(request.path.c_str(), request.access, request.share, nullptr, request.disposition,
                                 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<Win32Device>(h);
}

std::unique_ptr<OutputFile> Win32Devices::createFile(std::string_view path, FileError& error) {
    const std::string p(path);
    const HANDLE h = CreateFileA(p.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        error = FileError{code, fullPathOf(path), systemMessage(code)};
        return nullptr;
    }
    return std::make_unique<Win32File>(h, fullPathOf(path));
}

std::optional<std::string> Win32Devices::readFile(std::string_view path, std::size_t limit, FileError& error) {
    const std::string p(path);
    const HANDLE h = CreateFileA(p.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                 nullptr);
    auto failed = [&](DWORD code) {
        error = FileError{code, fullPathOf(path), systemMessage(code)};
        return std::nullopt;
    };
    if (h == INVALID_HANDLE_VALUE) return failed(GetLastError());
    std::string bytes;
    char buffer[65536];
    while (bytes.size() <= limit) {
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(sizeof buffer, limit + 1 - bytes.size()));
        if (!ReadFile(h, buffer, want, &got, nullptr)) {
            const DWORD code = GetLastError();
            CloseHandle(h);
            return failed(code);
        }
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    CloseHandle(h);
    return bytes;
}

}  // namespace halvix::platform::win32
