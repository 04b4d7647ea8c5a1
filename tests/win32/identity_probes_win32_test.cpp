// The identity probes against the real system layer, compared with what the
// system answers to direct calls made here.
#include <gtest/gtest.h>

#include <windows.h>
#include <iphlpapi.h>
#include <mmsystem.h>
#include <oleauto.h>
#include <wbemidl.h>
#include <winspool.h>


#include <string>
#include <vector>

#include "file_printer.h"
#include "platform/win32/win32_platform.h"
#include "summary/identity_probes.h"
#include "summary/summary_rows.h"
#include "summary/summary_sheet.h"

namespace halvix::summary {
namespace {

using platform::win32::Win32Platform;

std::string narrow(BSTR b) {
    if (!b) return {};
    const int n = WideCharToMultiByte(CP_ACP, 0, b, static_cast<int>(SysStringLen(b)), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, b, static_cast<int>(SysStringLen(b)), out.data(), n, nullptr, nullptr);
    return out;
}

// Every instance of a class, each as the string values of the named
// properties ("NULL" for null), through the class enumeration rather than a query.
std::vector<std::vector<std::string>> instancesOf(const wchar_t* wmiClass, const std::vector<const wchar_t*>& names) {
    std::vector<std::vector<std::string>> out;
    IWbemLocator* locator = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                                reinterpret_cast<void**>(&locator))))
        return out;
    IWbemServices* services = nullptr;
    BSTR ns = SysAllocString(L"root\\cimv2");
    if (SUCCEEDED(locator->ConnectServer(ns, nullptr, nullptr, nullptr, 0, nullptr, nullptr, &services))) {
        CoSetProxyBlanket(services, RPC_C_AUTHN_DEFAULT, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_CALL,
                          RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);
        BSTR cls = SysAllocString(wmiClass);
        IEnumWbemClassObject* e = nullptr;
        if (SUCCEEDED(services->CreateInstanceEnum(cls, WBEM_FLAG_FORWARD_ONLY, nullptr, &e))) {
            IWbemClassObject* o = nullptr;
            ULONG got = 0;
            while (SUCCEEDED(e->Next(static_cast<LONG>(WBEM_INFINITE), 1, &o, &got)) && got == 1) {
                std::vector<std::string> row;
                for (const wchar_t* name : names) {
                    VARIANT v;
                    VariantInit(&v);
                    std::string text = "NULL";
                    if (SUCCEEDED(o->Get(name, 0, &v, nullptr, nullptr)) && V_VT(&v) != VT_NULL &&
                        SUCCEEDED(VariantChangeType(&v, &v, 0, VT_BSTR)))
                        text = narrow(V_BSTR(&v));
                    VariantClear(&v);
                    row.push_back(text);
                }
                out.push_back(row);
                o->Release();
            }
            e->Release();
        }
        SysFreeString(cls);
        services->Release();
    }
    SysFreeString(ns);
    locator->Release();
    return out;
}

std::string rowValue(Win32Platform& w, int row) {
    MemorySheet sheet;
    RefreshOptions options;
    RowFiller filler(w.platform, sheet, options, row);
    kSummaryRows[row - 1].fill(filler);
    return sheet.value(row);
}

TEST(IdentityProbesWin32, WmiRowsMatchTheClassesLastInstance) {
    Win32Platform w;
    struct Case {
        int row;
        const wchar_t* wmiClass;
        const wchar_t* property;
    } cases[] = {
        {21, L"Win32_BIOS", L"Manufacturer"},
        {22, L"Win32_ComputerSystemProduct", L"Name"},
        {23, L"Win32_BIOS", L"SerialNumber"},
    };
    for (const auto& c : cases) {
        const auto instances = instancesOf(c.wmiClass, {c.property});
        ASSERT_FALSE(instances.empty()) << c.row;
        std::string expected = instances.back()[0];
        if (expected == "NULL") expected.clear();
        EXPECT_EQ(rowValue(w, c.row), expected) << c.row;
    }
    // Wine's own firmware values, where no tables describe the machine.
    EXPECT_FALSE(rowValue(w, 21).empty());
}

TEST(IdentityProbesWin32, MotherboardIsTheOneBaseBoard) {
    Win32Platform w;
    const auto boards = instancesOf(L"Win32_BaseBoard", {L"Manufacturer", L"Product"});
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(rowValue(w, 28), boards[0][0] + " " + boards[0][1]);
}

TEST(IdentityProbesWin32, WmiLayerNumbersAndFailures) {
    Win32Platform w;
    // uint32 arrives as a signed automation integer; the layer writes it in decimal.
    const auto speeds = instancesOf(L"Win32_Processor", {L"MaxClockSpeed"});
    ASSERT_FALSE(speeds.empty());
    const auto result = w.wmi.query("", "root\\CIMV2", "SELECT MaxClockSpeed FROM Win32_Processor");
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->instances.size(), speeds.size());
    ASSERT_FALSE(result->instances[0].properties.empty());
    EXPECT_EQ(result->instances[0].properties[0].first, "MaxClockSpeed");
    EXPECT_EQ(result->instances[0].properties[0].second, speeds[0][0]);

    // Windows refuses an unknown class; Wine answers it with no instances.
    const auto unknown = w.wmi.query("", "root\\cimv2", "SELECT * FROM Win32_NoSuchClass");
    EXPECT_TRUE(!unknown || unknown->instances.empty());
    EXPECT_FALSE(w.wmi.query("", "root\\nosuchnamespace", "SELECT * FROM Win32_BIOS").has_value());
    EXPECT_EQ(QueryWMIProperty(w.platform, ".", "Win32_BIOS", "NoSuchProperty"), "");
}

TEST(IdentityProbesWin32, WmiValuesAsText) {
    using platform::win32::WmiValueText;
    struct Case {
        const char* name;
        VARTYPE type;
        long long integer;  // for the integer and boolean types
        double real;
        long cimType;
        std::optional<std::string> text;
    } cases[] = {
        {"uint32 over signed I4", VT_I4, -1, 0, CIM_UINT32, "4294967295"},
        {"sint32", VT_I4, -1, 0, CIM_SINT32, "-1"},
        {"uint8", VT_UI1, 200, 0, CIM_UINT8, "200"},
        {"sint8 over I2", VT_I2, -5, 0, CIM_SINT8, "-5"},
        {"uint16 over I4", VT_I4, 65535, 0, CIM_UINT16, "65535"},
        {"true", VT_BOOL, VARIANT_TRUE, 0, CIM_BOOLEAN, "True"},
        {"false", VT_BOOL, VARIANT_FALSE, 0, CIM_BOOLEAN, "False"},
        {"real64", VT_R8, 0, 2.5, CIM_REAL64, "2.5"},
        {"real32", VT_R4, 0, 0.1, CIM_REAL32, "0.1"},
        {"null", VT_NULL, 0, 0, CIM_STRING, std::nullopt},
        {"empty", VT_EMPTY, 0, 0, CIM_STRING, std::nullopt},
    };
    for (const auto& c : cases) {
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = c.type;
        switch (c.type) {
            case VT_I4: V_I4(&v) = static_cast<LONG>(c.integer); break;
            case VT_UI1: V_UI1(&v) = static_cast<BYTE>(c.integer); break;
            case VT_I2: V_I2(&v) = static_cast<SHORT>(c.integer); break;
            case VT_BOOL: V_BOOL(&v) = static_cast<VARIANT_BOOL>(c.integer); break;
            case VT_R8: V_R8(&v) = c.real; break;
            case VT_R4: V_R4(&v) = static_cast<float>(c.real); break;
            default: break;
        }
        EXPECT_EQ(WmiValueText(v, c.cimType), c.text) << c.name;
    }

    VARIANT s;
    VariantInit(&s);
    V_VT(&s) = VT_BSTR;
    V_BSTR(&s) = SysAllocString(L"20261220221500.000000+000 caf\u00e9");
    EXPECT_EQ(WmiValueText(s, CIM_DATETIME), "20261220221500.000000+000 caf\xE9");
    VariantClear(&s);

    SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, 2);
    LONG i = 0;
    BSTR first = SysAllocString(L"BIOS A");
    BSTR second = SysAllocString(L"BIOS B");
    SafeArrayPutElement(array, &i, first);
    i = 1;
    SafeArrayPutElement(array, &i, second);
    SysFreeString(first);
    SysFreeString(second);
    VARIANT a;
    VariantInit(&a);
    V_VT(&a) = VT_ARRAY | VT_BSTR;
    V_ARRAY(&a) = array;
    EXPECT_EQ(WmiValueText(a, CIM_STRING | CIM_FLAG_ARRAY), "BIOS A, BIOS B");
    VariantClear(&a);

    SAFEARRAY* numbers = SafeArrayCreateVector(VT_I4, 0, 3);
    LONG* data = nullptr;
    SafeArrayAccessData(numbers, reinterpret_cast<void**>(&data));
    data[0] = 1;
    data[1] = -2;
    data[2] = 3;
    SafeArrayUnaccessData(numbers);
    VARIANT n;
    VariantInit(&n);
    V_VT(&n) = VT_ARRAY | VT_I4;
    V_ARRAY(&n) = numbers;
    EXPECT_EQ(WmiValueText(n, CIM_UINT32 | CIM_FLAG_ARRAY), "1, 4294967294, 3");
    VariantClear(&n);

    VARIANT d;
    VariantInit(&d);
    V_VT(&d) = VT_DATE;
    SYSTEMTIME st{2026, 12, 0, 20, 22, 15, 30, 0};
    SystemTimeToVariantTime(&st, &V_DATE(&d));
    EXPECT_EQ(WmiValueText(d, CIM_DATETIME), "20261220221530.000000+000");
}

TEST(IdentityProbesWin32, PowerRowsFollowTheSystemPowerStatus) {
    Win32Platform w;
    SYSTEM_POWER_STATUS s{};
    ASSERT_TRUE(GetSystemPowerStatus(&s));
    const char* ac = s.ACLineStatus == 0 ? "OffLine" : s.ACLineStatus == 1 ? "OnLine" : "Unknown";
    EXPECT_EQ(rowValue(w, 24), ac);
    const std::string battery = rowValue(w, 27);
    if (s.BatteryFlag == 128)
        EXPECT_EQ(battery, "No Battery");
    else if (s.BatteryFlag == 8)
        EXPECT_EQ(battery, "Charging");
    else
        EXPECT_NE(battery, "No Battery");
}

// Writes the modem list into this process's view of the registry and takes it
// away again.
class UnimodemKey {
public:
    UnimodemKey() {
        DWORD disposition = 0;
        created_ = RegCreateKeyExA(HKEY_LOCAL_MACHINE, kPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                                   &disposition) == ERROR_SUCCESS;
        isNew_ = disposition == REG_CREATED_NEW_KEY;
    }
    ~UnimodemKey() {
        if (!created_) return;
        RegDeleteValueA(key_, "Friendly Name");
        RegCloseKey(key_);
        if (isNew_) RegDeleteKeyA(HKEY_LOCAL_MACHINE, kPath);
    }
    bool set(const std::string& bytes, DWORD type) {
        return RegSetValueExA(key_, "Friendly Name", 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                              static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
    }
    bool ok() const { return created_; }

private:
    static constexpr const char* kPath = "SOFTWARE\\Microsoft\\Ras\\Tapi Devices\\Unimodem";
    HKEY key_ = nullptr;
    bool created_ = false;
    bool isNew_ = false;
};

TEST(IdentityProbesWin32, ModemsFromTheUnimodemFriendlyNames) {
    Win32Platform w;
    {
        UnimodemKey key;
        ASSERT_TRUE(key.ok());
        ASSERT_TRUE(key.set(std::string("Modem A\0Standard 56000 bps Modem\0\0", 34), REG_MULTI_SZ));
        EXPECT_EQ(rowValue(w, 29), "Modem A\rStandard 56000 bps Modem\r");
    }
    EXPECT_EQ(rowValue(w, 29), "Not detected");
}

// A PostScript printer printing to a file, added for one test and removed
// again; the previous default printer comes back afterwards.
TEST(IdentityProbesWin32, DefaultPrinterFromThePrinterList) {
    Win32Platform w;
    std::string name;
    {
        wintest::FilePrinter printer("Halvix Test Printer", "FILE:");
        name = printer.name();
        ASSERT_TRUE(printer.ok()) << GetLastError();
        printer.makeDefault();
        // Windows 9x lists a printer once per port, as "<name> on <port>".
        OSVERSIONINFOA v{};
        v.dwOSVersionInfoSize = sizeof v;
        GetVersionExA(&v);
        EXPECT_EQ(rowValue(w, 12), v.dwPlatformId == VER_PLATFORM_WIN32_NT ? name : name + " on FILE:");
    }
    HANDLE gone = nullptr;
    EXPECT_FALSE(OpenPrinterA(const_cast<char*>(name.c_str()), &gone, nullptr));
    char device[256] = {};
    GetProfileStringA("windows", "device", "", device, sizeof device);
    if (device[0] == '\0') {
        EXPECT_EQ(rowValue(w, 12), "");
    }
}

TEST(IdentityProbesWin32, DevicesAndMetrics) {
    Win32Platform w;
    // The sound row follows the wave-out device count.
    EXPECT_EQ(rowValue(w, 6) == "Not detected", waveOutGetNumDevs() == 0);
    const std::string mouse = rowValue(w, 15);
    if (GetSystemMetrics(SM_MOUSEPRESENT))
        EXPECT_NE(mouse.find("Mouse Present"), std::string::npos) << mouse;
    else
        EXPECT_EQ(mouse, "");
    // Wine reports its adapters; each entry is a trimmed description.
    const std::string adapters = GetNetworkAdapters(w.platform);
    ULONG size = 0;
    if (GetAdaptersInfo(nullptr, &size) == ERROR_BUFFER_OVERFLOW) {
        EXPECT_FALSE(adapters.empty());
        EXPECT_EQ(adapters.substr(adapters.size() - 3), " | ");
        EXPECT_EQ(adapters.find("  |"), std::string::npos) << adapters;
        EXPECT_EQ(adapters.find("|  "), std::string::npos) << adapters;
        EXPECT_GT(adapters[0], ' ') << adapters;
    }
    // No default printer unless one is configured.
    char device[256] = {};
    GetProfileStringA("windows", "device", "", device, sizeof device);
    if (device[0] == '\0') {
        EXPECT_EQ(rowValue(w, 12), "");
    }
    // NT 6 and later read the BIOS row from the registry as NT 5 does (Wine
    // gives only the identifier); the legacy BIOS area is not read there.
    OSVERSIONINFOA v{};
    v.dwOSVersionInfoSize = sizeof v;
    GetVersionExA(&v);
    if (v.dwPlatformId == VER_PLATFORM_WIN32_NT && v.dwMajorVersion >= 6) {
        EXPECT_EQ(rowValue(w, 25).rfind("AT compatible", 0), 0u) << rowValue(w, 25);
    }
}

TEST(IdentityProbesWin32, LowMemoryIsReadOnlyWithinTheMegabyteAndNeverOnTheNtFamily) {
    Win32Platform w;
    OSVERSIONINFOA v{};
    v.dwOSVersionInfoSize = sizeof v;
    ASSERT_TRUE(GetVersionExA(&v));
    if (v.dwPlatformId == VER_PLATFORM_WIN32_NT) {
        EXPECT_FALSE(w.system.readLowMemory(kBiosStringsStart, platform::kLowMemorySize - kBiosStringsStart));
    }
    EXPECT_FALSE(w.system.readLowMemory(0xFFFFF, 2));       // runs past the megabyte
    EXPECT_FALSE(w.system.readLowMemory(0xFFFFFFFF, 0x10));  // wraps around
    EXPECT_FALSE(w.system.readLowMemory(platform::kLowMemorySize, 0));
}

}  // namespace
}  // namespace halvix::summary
