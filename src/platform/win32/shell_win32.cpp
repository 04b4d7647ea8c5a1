#include "platform/win32/shell_win32.h"

#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

#include "common/error.h"
#include "platform/win32/ansi_text.h"

namespace halvix::platform::win32 {

namespace {
const char* orNull(const std::string& s) { return s.empty() ? nullptr : s.c_str(); }

// The system's message for an error code, without its closing full stop and line end.
std::string systemMessage(DWORD code) {
    char buffer[512] = {};
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, buffer,
                             sizeof buffer, nullptr);
    while (n > 0 && (buffer[n - 1] == '\r' || buffer[n - 1] == '\n' || buffer[n - 1] == ' ' || buffer[n - 1] == '.'))
        --n;
    return std::string(buffer, n);
}

// A start's failure code as the system's text; the code itself where its message table has none.
std::string startFailureText(DWORD code) {
    std::string text = systemMessage(code);
    if (text.empty()) {
        char number[48];
        std::snprintf(number, sizeof number, "Error %lu", static_cast<unsigned long>(code));
        text = number;
    }
    return text;
}

// ShellExecute's own codes (SE_ERR_*) as the system errors they stand for;
// below 26 they are system error codes already, 0 is out of memory.
DWORD shellExecuteError(INT_PTR result) {
    switch (result) {
        case 0: return ERROR_NOT_ENOUGH_MEMORY;
        case SE_ERR_SHARE: return ERROR_SHARING_VIOLATION;
        case SE_ERR_ASSOCINCOMPLETE:
        case SE_ERR_NOASSOC: return ERROR_NO_ASSOCIATION;
        case SE_ERR_DDETIMEOUT:
        case SE_ERR_DDEFAIL:
        case SE_ERR_DDEBUSY: return ERROR_DDE_FAIL;
        case SE_ERR_DLLNOTFOUND: return ERROR_DLL_NOT_FOUND;
        default: return static_cast<DWORD>(result);
    }
}

// The system's text for an automation failure, as the error box shows it.
std::string automationErrorText(HRESULT hr) {
    const std::string text = systemMessage(static_cast<DWORD>(hr));
    if (!text.empty()) return text;
    // Texts of the dispatch errors that some systems' message tables lack.
    if (hr == DISP_E_UNKNOWNNAME) return "Unknown name";
    if (hr == DISP_E_MEMBERNOTFOUND) return "Member not found";
    if (hr == E_NOTIMPL) return "Not implemented";
    char code[64];
    std::snprintf(code, sizeof code, "OLE error %08lX", static_cast<unsigned long>(hr));
    return code;
}

// Balances CoInitialize for the length of one automation call.
struct ComScope {
    HRESULT hr = CoInitialize(nullptr);
    ~ComScope() {
        if (SUCCEEDED(hr)) CoUninitialize();
    }
};
}  // namespace

// Above 32 is success.
StartFailure Win32Shell::open(const ShellOpenRequest& request) {
    // An empty verb is the empty text (the default action), not a null verb.
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteA(reinterpret_cast<HWND>(request.owner),
                                                                request.verb.c_str(), request.file.c_str(),
                                                                orNull(request.parameters),
                                                                orNull(request.directory), request.show));
    if (result > 32) return std::nullopt;
    return startFailureText(shellExecuteError(result));
}

// Above 31 is success; below it the system error code (0: out of memory).
StartFailure Win32Shell::run(std::string_view commandLine, int show) {
    const std::string line(commandLine);
    const UINT result = WinExec(line.c_str(), static_cast<UINT>(show));
    if (result > 31) return std::nullopt;
    return startFailureText(result == 0 ? ERROR_NOT_ENOUGH_MEMORY : result);
}

StartFailure Win32Shell::whyNotFound(std::string_view file) {
    const std::string name(file);
    char path[MAX_PATH] = {};
    char* part = nullptr;
    SetLastError(ERROR_SUCCESS);
    const DWORD n = SearchPathA(nullptr, name.c_str(), nullptr, MAX_PATH, path, &part);
    if (n > 0 && n < MAX_PATH) return std::nullopt;
    const DWORD error = GetLastError();
    return startFailureText(error != ERROR_SUCCESS ? error : ERROR_FILE_NOT_FOUND);
}

// A new object per call: nothing is cached between clicks. Names are looked
// up ignoring case, as IDispatch::GetIDsOfNames does.
void Win32Shell::automation(std::string_view method, const std::optional<std::string>& argument) {
    ComScope com;
    CLSID clsid{};
    HRESULT hr = CLSIDFromProgID(L"Shell.Application", &clsid);
    if (FAILED(hr)) throw Error(automationErrorText(hr));
    IDispatch* shell = nullptr;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch, reinterpret_cast<void**>(&shell));
    if (FAILED(hr) || !shell) throw Error(automationErrorText(hr));
    std::wstring name(method.begin(), method.end());
    LPOLESTR names[] = {name.data()};
    DISPID id = 0;
    std::string description;
    hr = shell->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (SUCCEEDED(hr)) {
        VARIANT value;
        VariantInit(&value);
        DISPPARAMS params{};
        if (argument) {
            const std::wstring wide = AnsiToWide(*argument);
            value.vt = VT_BSTR;
            value.bstrVal = SysAllocString(wide.c_str());
            params.rgvarg = &value;
            params.cArgs = 1;
        }
        EXCEPINFO info{};
        hr = shell->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, &info, nullptr);
        VariantClear(&value);
        // The method's own failure: its description, else the text of its code.
        if (hr == DISP_E_EXCEPTION) {
            if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
            if (info.bstrDescription) description = WideToAnsi(info.bstrDescription);
            if (info.scode) hr = info.scode;
        }
        if (info.bstrSource) SysFreeString(info.bstrSource);
        if (info.bstrDescription) SysFreeString(info.bstrDescription);
        if (info.bstrHelpFile) SysFreeString(info.bstrHelpFile);
    }
    shell->Release();
    if (!description.empty()) throw Error(description);
    if (FAILED(hr)) throw Error(automationErrorText(hr));
}

// SHGetSpecialFolderLocation and SHGetPathFromIDListA are in every named
// system's shell32 (SHGetFolderPath and SHGetSpecialFolderPath are not).
std::optional<std::string> Win32Shell::folderPath(ShellFolder folder) {
    const int csidl = folder == ShellFolder::CommonStartup ? CSIDL_COMMON_STARTUP : CSIDL_STARTUP;
    LPITEMIDLIST list = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &list)) || !list) return std::nullopt;
    char path[MAX_PATH] = {};
    const bool ok = SHGetPathFromIDListA(list, path) && path[0];
    IMalloc* malloc = nullptr;
    if (SUCCEEDED(SHGetMalloc(&malloc)) && malloc) {
        malloc->Free(list);
        malloc->Release();
    }
    if (!ok) return std::nullopt;
    std::string result(path);
    if (result.size() > 3 && result.back() == '\\') result.pop_back();
    return result;
}

}  // namespace halvix::platform::win32
