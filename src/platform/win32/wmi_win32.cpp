#include "platform/win32/wmi_win32.h"

#include <windows.h>
#include <oleauto.h>
#include <wbemidl.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win32/ansi_text.h"

namespace halvix::platform::win32 {

namespace {

// Releases a COM interface when it goes out of scope.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ~ComPtr() {
        if (p_) p_->Release();
    }
    T** out() { return &p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    T* get() const { return p_; }

private:
    T* p_ = nullptr;
};

class Bstr {
public:
    explicit Bstr(const std::wstring& s) : b_(SysAllocStringLen(s.data(), static_cast<UINT>(s.size()))) {}
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(b_); }
    BSTR get() const { return b_; }

private:
    BSTR b_;
};

std::string ansiFromBstr(BSTR b) { return b ? WideToAnsi(std::wstring_view(b, SysStringLen(b))) : std::string(); }

// A date as WMI writes its own datetime strings (yyyymmddHHMMSS.mmmmmm+UUU), so
// that both kinds of date read alike; automation dates carry no time zone.
std::string dateText(DATE date) {
    SYSTEMTIME st{};
    if (!VariantTimeToSystemTime(date, &st)) return {};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04u%02u%02u%02u%02u%02u.%06u+000", st.wYear, st.wMonth, st.wDay, st.wHour,
                  st.wMinute, st.wSecond, st.wMilliseconds * 1000u);
    return buffer;
}

std::string numberText(double value, int digits) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}

std::string elementText(VARTYPE type, const void* p, CIMTYPE cimType);

bool isPlainScalar(VARTYPE type) {
    switch (type) {
        case VT_I1: case VT_UI1: case VT_I2: case VT_UI2: case VT_I4: case VT_UI4: case VT_INT: case VT_UINT:
        case VT_I8: case VT_UI8: case VT_R4: case VT_R8: case VT_BOOL: case VT_BSTR: case VT_DATE: return true;
        default: return false;
    }
}

}  // namespace

// How a property value becomes text:
// - integers of every width in decimal; WMI hands uint32 over as a signed
//   VT_I4 and uint16 as VT_I4 too, so the CIM type decides the sign; 64-bit
//   integers already come as decimal strings;
// - reals in decimal with a point, as many digits as the type holds;
// - booleans as "True" or "False";
// - strings (datetime strings among them) as they are, in the ANSI code page;
// - automation dates in the datetime string form above;
// - arrays as their elements by these rules, separated by ", ";
// - null and empty as no value (nullopt);
// - anything else (embedded objects) through the automation conversion to a
//   string, or empty text when there is none.
std::optional<std::string> WmiValueText(const VARIANT& v, long cimType) {
    const VARTYPE type = V_VT(&v);
    if (type == VT_NULL || type == VT_EMPTY) return std::nullopt;
    if (type & VT_ARRAY) {
        SAFEARRAY* array = (type & VT_BYREF) ? *V_ARRAYREF(&v) : V_ARRAY(&v);
        const VARTYPE elementType = type & VT_TYPEMASK;
        LONG lower = 0, upper = -1;
        if (!array || SafeArrayGetDim(array) != 1 || FAILED(SafeArrayGetLBound(array, 1, &lower)) ||
            FAILED(SafeArrayGetUBound(array, 1, &upper)))
            return std::string();
        const CIMTYPE elementCim = cimType & ~CIM_FLAG_ARRAY;
        std::string out;
        void* data = nullptr;
        if (FAILED(SafeArrayAccessData(array, &data))) return std::string();
        const UINT size = SafeArrayGetElemsize(array);
        for (LONG i = 0; i <= upper - lower; ++i) {
            if (i > 0) out += ", ";
            out += elementText(elementType, static_cast<const char*>(data) + static_cast<std::size_t>(i) * size,
                               elementCim);
        }
        SafeArrayUnaccessData(array);
        return out;
    }
    if (!isPlainScalar(type)) {
        VARIANT converted;
        VariantInit(&converted);
        std::optional<std::string> out = std::string();
        if (SUCCEEDED(VariantChangeType(&converted, const_cast<VARIANT*>(&v), 0, VT_BSTR)))
            out = ansiFromBstr(V_BSTR(&converted));
        VariantClear(&converted);
        return out;
    }
    // The value's bytes start at the union, whatever the scalar type.
    return elementText(type, &V_I4(&v), cimType);
}

namespace {

std::string elementText(VARTYPE type, const void* p, CIMTYPE cimType) {
    auto as = [p](auto sample) {
        decltype(sample) x;
        std::memcpy(&x, p, sizeof x);
        return x;
    };
    switch (type) {
        case VT_I1: return std::to_string(as(static_cast<signed char>(0)));
        case VT_UI1: return std::to_string(as(static_cast<unsigned char>(0)));
        case VT_I2: return cimType == CIM_UINT16 ? std::to_string(as(std::uint16_t{}))
                                                : std::to_string(as(std::int16_t{}));
        case VT_UI2: return std::to_string(as(std::uint16_t{}));
        case VT_I4:
        case VT_INT:
            return cimType == CIM_UINT32 ? std::to_string(as(std::uint32_t{})) : std::to_string(as(std::int32_t{}));
        case VT_UI4:
        case VT_UINT: return std::to_string(as(std::uint32_t{}));
        case VT_I8: return std::to_string(as(std::int64_t{}));
        case VT_UI8: return std::to_string(as(std::uint64_t{}));
        case VT_R4: return numberText(as(float{}), 7);
        case VT_R8: return numberText(as(double{}), 15);
        case VT_BOOL: return as(VARIANT_BOOL{}) ? "True" : "False";
        case VT_BSTR: return ansiFromBstr(as(BSTR{}));
        case VT_DATE: return dateText(as(DATE{}));
        default: {
            // Elements of other types: let automation try, one value at a time.
            if (type == VT_VARIANT) return WmiValueText(*static_cast<const VARIANT*>(p), cimType).value_or(std::string());
            return {};
        }
    }
}

// "\\server\namespace"; "" and "." are this computer, reached without a server name.
std::wstring namespacePath(std::string_view server, std::string_view nameSpace) {
    std::wstring path;
    if (!server.empty() && server != ".") path = L"\\\\" + AnsiToWide(server) + L"\\";
    return path + AnsiToWide(nameSpace);
}

// WMI refuses most calls at the default identify level; impersonate, as the
// scripting locator does.
void allowImpersonation(IUnknown* proxy) {
    CoSetProxyBlanket(proxy, RPC_C_AUTHN_DEFAULT, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_CALL,
                      RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);
}

}  // namespace

std::optional<WmiResult> Win32Wmi::query(std::string_view server, std::string_view nameSpace, std::string_view wql) {
    // COM belongs to the calling thread, initialised once by the program: a
    // thread without it gets no locator, hence no result.
    ComPtr<IWbemLocator> locator;
    if (FAILED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                                reinterpret_cast<void**>(locator.out()))))
        return std::nullopt;

    ComPtr<IWbemServices> services;
    const Bstr path(namespacePath(server, nameSpace));
    if (FAILED(locator->ConnectServer(path.get(), nullptr, nullptr, nullptr, 0, nullptr, nullptr, services.out())))
        return std::nullopt;
    allowImpersonation(services.get());

    ComPtr<IEnumWbemClassObject> rows;
    const Bstr language(L"WQL");
    const Bstr text(AnsiToWide(wql));
    if (FAILED(services->ExecQuery(language.get(), text.get(), WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY,
                                   nullptr, rows.out())))
        return std::nullopt;
    allowImpersonation(rows.get());

    WmiResult result;
    for (;;) {
        ComPtr<IWbemClassObject> object;
        ULONG returned = 0;
        const HRESULT hr = rows->Next(static_cast<LONG>(WBEM_INFINITE), 1, object.out(), &returned);
        // Errors of the query itself (an unknown class) arrive here, with the first row.
        if (FAILED(hr)) return std::nullopt;
        if (returned == 0) break;

        SAFEARRAY* names = nullptr;
        if (FAILED(object->GetNames(nullptr, WBEM_FLAG_NONSYSTEM_ONLY, nullptr, &names)) || !names)
            return std::nullopt;
        WmiInstance instance;
        LONG lower = 0, upper = -1;
        SafeArrayGetLBound(names, 1, &lower);
        SafeArrayGetUBound(names, 1, &upper);
        for (LONG i = lower; i <= upper; ++i) {
            BSTR name = nullptr;
            if (FAILED(SafeArrayGetElement(names, &i, &name))) continue;
            VARIANT value;
            VariantInit(&value);
            CIMTYPE cimType = 0;
            // A property the provider names but cannot deliver is left out.
            if (SUCCEEDED(object->Get(name, 0, &value, &cimType, nullptr)))
                instance.properties.emplace_back(ansiFromBstr(name), WmiValueText(value, cimType));
            VariantClear(&value);
            SysFreeString(name);
        }
        SafeArrayDestroy(names);

        if (result.instances.empty())
            for (const auto& property : instance.properties) result.propertyNames.push_back(property.first);
        result.instances.push_back(std::move(instance));
    }
    return result;
}

}  // namespace halvix::platform::win32
