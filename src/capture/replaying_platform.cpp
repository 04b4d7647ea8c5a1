#include "capture/replaying_platform.h"

#include "capture/capture_answers.h"
#include "common/error.h"

namespace halvix::capture {

namespace {

using namespace platform;

// Asks the capture; nullptr, or a null answer, is "not there".
struct Asker {
    CaptureIndex& index;
    const Codec& c() const { return index.codec(); }
    const Json* operator()(const char* i, const char* call, const Json& args = Json::object()) const {
        const Json* a = index.answer(i, call, args);
        return a && !a->is_null() ? a : nullptr;
    }
};

template <typename T>
T numberOr(const Json* a, T otherwise) {
    if (!a) return otherwise;
    if (!a->is_number()) throw Error("Capture: an answer that should be a number is not one");
    return a->get<T>();
}

bool boolOr(const Json* a, bool otherwise) {
    if (!a) return otherwise;
    if (!a->is_boolean()) throw Error("Capture: an answer that should be true or false is not one");
    return a->get<bool>();
}

class PlayKey : public RegistryKey {
public:
    PlayKey(std::string id, Asker ask) : id_(std::move(id)), ask_(ask) {}

    std::vector<RegistryName> subkeys() override { return names(ask_("RegistryKey", "subkeys", {{"key", id_}})); }
    std::vector<RegistryName> valueNames() override {
        return names(ask_("RegistryKey", "valueNames", {{"key", id_}}));
    }
    std::optional<RegistryValue> value(std::string_view name) override {
        const Json* a = ask_("RegistryKey", "value", {{"key", id_}, {"name", ask_.c().text(name)}});
        if (!a) return std::nullopt;
        return RegistryValueOf(*a);
    }
    std::optional<RegistryValue> value(const RegistryName& name) override {
        const Json* a = ask_("RegistryKey", "valueByName", {{"key", id_}, {"name", ToJson(ask_.c(), name)}});
        if (!a) return std::nullopt;
        return RegistryValueOf(*a);
    }
    std::unique_ptr<RegistryKey> open(std::string_view path, RegistryAccess access) override {
        return Opened(ask_("RegistryKey", "open",
                           {{"key", id_}, {"path", ask_.c().text(path)}, {"access", AccessName(access)}}),
                      ask_);
    }
    std::unique_ptr<RegistryKey> open(const RegistryName& name, RegistryAccess access) override {
        return Opened(ask_("RegistryKey", "openByName",
                           {{"key", id_}, {"name", ToJson(ask_.c(), name)}, {"access", AccessName(access)}}),
                      ask_);
    }
    bool deleteTree(const RegistryName&) override { return false; }  // a replay changes nothing

    static std::unique_ptr<RegistryKey> Opened(const Json* a, Asker ask) {
        if (!a) return nullptr;
        if (!a->is_string()) throw Error("Capture: a key's id is not a string");
        return std::make_unique<PlayKey>(a->get<std::string>(), ask);
    }

private:
    std::vector<RegistryName> names(const Json* a) const {
        std::vector<RegistryName> out;
        if (!a) return out;
        if (!a->is_array()) throw Error("Capture: a list of names is not a list");
        for (const Json& n : *a) out.push_back(RegistryNameOf(ask_.c(), n));
        return out;
    }
    std::string id_;
    Asker ask_;
};

class PlayRegistry : public Registry {
public:
    explicit PlayRegistry(Asker ask) : ask_(ask) {}
    std::vector<RegistryView> views() override {
        const Json* a = ask_("Registry", "views");
        if (!a) return {RegistryView::Own};
        std::vector<RegistryView> out;
        for (const Json& v : *a) {
            for (auto view : {RegistryView::Own, RegistryView::Bits64, RegistryView::Bits32})
                if (v == ViewName(view)) out.push_back(view);
        }
        if (out.empty()) out.push_back(RegistryView::Own);
        return out;
    }
    std::unique_ptr<RegistryKey> open(RootKey root, std::string_view path, RegistryAccess access,
                                      RegistryView view) override {
        return PlayKey::Opened(ask_("Registry", "open",
                                    {{"root", RootName(root)},
                                     {"path", ask_.c().text(path)},
                                     {"access", AccessName(access)},
                                     {"view", ViewName(view)}}),
                               ask_);
    }

private:
    Asker ask_;
};

class PlayNativeQuery : public NativeSystemQuery {
public:
    explicit PlayNativeQuery(Asker ask) : ask_(ask) {}
    // An unanswered query fails as the system does for a class it lacks.
    static constexpr std::int32_t kNotImplemented = static_cast<std::int32_t>(0xC0000002u);  // STATUS_NOT_IMPLEMENTED
    std::int32_t processorCount(std::uint8_t& count) override {
        const Json* a = ask_("NativeSystemQuery", "processorCount");
        if (!a) return kNotImplemented;
        count = a->at("count").get<std::uint8_t>();
        return a->at("status").get<std::int32_t>();
    }
    std::int32_t systemTime(std::int64_t& time) override { return timeOf("systemTime", time); }
    std::int32_t idleTime(std::int64_t& time) override { return timeOf("idleTime", time); }

private:
    std::int32_t timeOf(const char* call, std::int64_t& time) {
        const Json* a = ask_("NativeSystemQuery", call);
        if (!a) return kNotImplemented;
        time = a->at("time").get<std::int64_t>();
        return a->at("status").get<std::int32_t>();
    }
    Asker ask_;
};

class PlaySystem : public System {
public:
    explicit PlaySystem(Asker ask) : ask_(ask), native_(ask) {}
    VersionInfo version() override {
        const Json* a = ask("version");
        return a ? VersionOf(c(), *a) : VersionInfo{};
    }
    MemoryStatus memoryStatus() override {
        const Json* a = ask("memoryStatus");
        return a ? MemoryOf(*a) : MemoryStatus{};
    }
    SystemInfo systemInfo() override {
        const Json* a = ask("systemInfo");
        return a ? SystemInfoOf(*a) : SystemInfo{};
    }
    std::optional<PowerStatus> powerStatus() override {
        const Json* a = ask("powerStatus");
        if (!a) return std::nullopt;
        return PowerOf(*a);
    }
    std::optional<std::string> timeZoneStandardName() override { return optText(ask("timeZoneStandardName")); }
    std::uint32_t logicalDriveMask() override { return numberOr<std::uint32_t>(ask("logicalDriveMask"), 0); }
    std::string logicalDriveStrings() override { return textOr(ask("logicalDriveStrings")); }
    DriveType driveType(std::string_view root) override {
        return static_cast<DriveType>(numberOr<std::uint32_t>(ask("driveType", rootArg(root)), 1));  // no root dir
    }
    std::optional<DiskSpace> diskFreeSpaceEx(std::string_view root) override {
        const Json* a = ask("diskFreeSpaceEx", rootArg(root));
        if (!a) return std::nullopt;
        return DiskSpaceOf(*a);
    }
    std::optional<ClusterSpace> diskFreeSpace(std::string_view root) override {
        const Json* a = ask("diskFreeSpace", rootArg(root));
        if (!a) return std::nullopt;
        return ClusterSpaceOf(*a);
    }
    std::optional<VolumeInfo> volumeInformation(std::string_view root) override {
        const Json* a = ask("volumeInformation", rootArg(root));
        if (!a) return std::nullopt;
        return VolumeOf(c(), *a);
    }
    std::uint32_t setErrorMode(std::uint32_t mode) override {
        return numberOr<std::uint32_t>(ask("setErrorMode", {{"mode", mode}}), 0);
    }
    std::string fullPathName(std::string_view path) override {
        const Json* a = ask("fullPathName", {{"path", c().text(path)}});
        return a ? c().textOf(*a) : std::string(path);  // as when the call fails
    }
    PriorityClass processPriority() override {
        return static_cast<PriorityClass>(numberOr<std::uint32_t>(ask("processPriority"), 0x20));
    }
    void setProcessPriority(PriorityClass) override {}
    int threadPriority() override { return numberOr<int>(ask("threadPriority"), 0); }
    void setThreadPriority(int) override {}
    void sleep(std::uint32_t) override {}  // the readings around it are in the capture
    std::uint32_t tickCount() override { return numberOr<std::uint32_t>(ask("tickCount"), 0); }
    std::uint64_t clockMicroseconds() override { return numberOr<std::uint64_t>(ask("clockMicroseconds"), 0); }
    std::string windowsDirectory() override { return textOr(ask("windowsDirectory")); }
    std::string systemDirectory() override { return textOr(ask("systemDirectory")); }
    std::optional<std::string> computerName() override { return optText(ask("computerName")); }
    std::optional<std::string> userName() override { return optText(ask("userName")); }
    NativeSystemQuery* nativeSystemQuery() override {
        return boolOr(ask("nativeSystemQuery"), false) ? &native_ : nullptr;
    }
    std::optional<std::vector<std::uint8_t>> readLowMemory(std::uint32_t address, std::uint32_t length) override {
        const Json* a = ask("readLowMemory", {{"address", address}, {"length", length}});
        if (!a) return std::nullopt;
        return Codec::bytesOf(*a);
    }
    LocalTime localTime() override {
        const Json* a = ask("localTime");
        return a ? LocalTimeOf(*a) : LocalTime{};
    }
    std::vector<std::string> findFiles(std::string_view pattern) override {
        const Json* a = ask("findFiles", {{"pattern", c().text(pattern)}});
        return a ? TextListOf(c(), *a) : std::vector<std::string>{};
    }

private:
    const Codec& c() const { return ask_.c(); }
    const Json* ask(const char* call, const Json& args = Json::object()) const { return ask_("System", call, args); }
    Json rootArg(std::string_view root) const { return {{"root", c().text(root)}}; }
    std::string textOr(const Json* a) const { return a ? c().textOf(*a) : std::string(); }
    std::optional<std::string> optText(const Json* a) const {
        if (!a) return std::nullopt;
        return c().textOf(*a);
    }
    Asker ask_;
    PlayNativeQuery native_;
};

class PlayDevice : public Device {
public:
    PlayDevice(std::string id, Asker ask) : id_(std::move(id)), ask_(ask) {}
    bool ioControl(std::uint32_t code, const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out,
                   std::uint32_t outSize) override {
        const Json* a =
            ask_("Device", "ioControl", {{"device", id_}, {"code", code}, {"in", Codec::bytes(in)}, {"outSize", outSize}});
        out.resize(outSize);
        if (!a) return false;
        out = Codec::bytesOf(a->at("out"));
        return a->at("ok").get<bool>();
    }
    bool ioControlWithDataBuffer(std::uint32_t code, std::vector<std::uint8_t>& record, std::uint32_t inOutSize,
                                 std::size_t pointerOffset, std::vector<std::uint8_t>& data) override {
        const Json* a = ask_("Device", "ioControlWithDataBuffer",
                             {{"device", id_},
                              {"code", code},
                              {"record", Codec::bytes(record)},
                              {"inOutSize", inOutSize},
                              {"pointerOffset", pointerOffset},
                              {"data", Codec::bytes(data)}});
        if (!a) return false;
        record = Codec::bytesOf(a->at("record"));
        data = Codec::bytesOf(a->at("data"));
        return a->at("ok").get<bool>();
    }

private:
    std::string id_;
    Asker ask_;
};

class PlayDevices : public Devices {
public:
    explicit PlayDevices(Asker ask) : ask_(ask) {}
    std::unique_ptr<Device> open(const OpenRequest& request) override {
        const Json* a = ask_("Devices", "open", ToJson(ask_.c(), request));
        if (!a) return nullptr;
        return std::make_unique<PlayDevice>(a->get<std::string>(), ask_);
    }
    // A replay writes no files of the machine it replays.
    std::unique_ptr<OutputFile> createFile(std::string_view path, FileError& error) override {
        error = {5, std::string(path), "Access is denied"};  // ERROR_ACCESS_DENIED
        return nullptr;
    }

private:
    Asker ask_;
};

class PlayDisplay : public Display {
public:
    explicit PlayDisplay(Asker ask) : ask_(ask) {}
    int systemMetric(Metric metric) override {
        return numberOr<int>(ask_("Display", "systemMetric", {{"metric", static_cast<int>(metric)}}), 0);
    }
    int screenCaps(DeviceCap cap) override {
        return numberOr<int>(ask_("Display", "screenCaps", {{"cap", static_cast<int>(cap)}}), 0);
    }
    std::optional<DisplayDevice> displayDevice(std::uint32_t index) override {
        const Json* a = ask_("Display", "displayDevice", {{"index", index}});
        if (!a) return std::nullopt;
        return DisplayDeviceOf(ask_.c(), *a);
    }
    std::optional<std::array<std::uint8_t, 256>> keyboardState() override {
        const Json* a = ask_("Display", "keyboardState");
        if (!a) return std::nullopt;
        const auto bytes = Codec::bytesOf(*a);
        if (bytes.size() != 256) throw Error("Capture: the keyboard state is not 256 bytes");
        std::array<std::uint8_t, 256> out{};
        std::copy(bytes.begin(), bytes.end(), out.begin());
        return out;
    }

private:
    Asker ask_;
};

class PlayNetwork : public Network {
public:
    explicit PlayNetwork(Asker ask) : ask_(ask) {}
    static constexpr std::uint8_t kNetbiosNoAnswer = 0x40;  // NRC_SYSTEM: the system gave nothing
    std::optional<std::vector<NetworkAdapter>> adapters() override {
        const Json* a = ask_("Network", "adapters");
        if (!a) return std::nullopt;
        std::vector<NetworkAdapter> out;
        for (const Json& n : *a) out.push_back({ask_.c().textOf(n.at("description"))});
        return out;
    }
    std::optional<std::vector<std::string>> hostAddresses() override {
        const Json* a = ask_("Network", "hostAddresses");
        if (!a) return std::nullopt;
        return TextListOf(ask_.c(), *a);
    }
    std::uint8_t netbiosEnum(std::vector<std::uint8_t>& lanas) override {
        const Json* a = ask_("Network", "netbiosEnum");
        if (!a) return kNetbiosNoAnswer;
        lanas = Codec::bytesOf(a->at("lanas"));
        return a->at("rc").get<std::uint8_t>();
    }
    std::uint8_t netbiosReset(std::uint8_t lana) override {
        return numberOr<std::uint8_t>(ask_("Network", "netbiosReset", {{"lana", lana}}), kNetbiosNoAnswer);
    }
    std::uint8_t netbiosAdapterAddress(std::uint8_t lana, std::array<std::uint8_t, 6>& address) override {
        const Json* a = ask_("Network", "netbiosAdapterAddress", {{"lana", lana}});
        if (!a) return kNetbiosNoAnswer;
        const auto bytes = Codec::bytesOf(a->at("address"));
        if (bytes.size() != 6) throw Error("Capture: an adapter address is not 6 bytes");
        std::copy(bytes.begin(), bytes.end(), address.begin());
        return a->at("rc").get<std::uint8_t>();
    }
    std::optional<std::string> universalName(std::string_view localPath) override {
        const Json* a = ask_("Network", "universalName", {{"path", ask_.c().text(localPath)}});
        if (!a) return std::nullopt;
        return ask_.c().textOf(*a);
    }
    std::optional<std::string> defaultPrinter() override {
        const Json* a = ask_("Network", "defaultPrinter");
        if (!a) return std::nullopt;
        return ask_.c().textOf(*a);
    }

private:
    Asker ask_;
};

class PlayMultimedia : public Multimedia {
public:
    explicit PlayMultimedia(Asker ask) : ask_(ask) {}
    std::uint32_t waveOutDeviceCount() override {
        return numberOr<std::uint32_t>(ask_("Multimedia", "waveOutDeviceCount"), 0);
    }
    std::optional<std::string> waveOutProductName(std::uint32_t device) override {
        const Json* a = ask_("Multimedia", "waveOutProductName", {{"device", device}});
        if (!a) return std::nullopt;
        return ask_.c().textOf(*a);
    }
    std::optional<std::uint16_t> waveOutDriverVersion(std::uint32_t device) override {
        const Json* a = ask_("Multimedia", "waveOutDriverVersion", {{"device", device}});
        if (!a) return std::nullopt;
        return numberOr<std::uint16_t>(a, 0);
    }
    std::uint32_t mixerDeviceCount() override { return numberOr<std::uint32_t>(ask_("Multimedia", "mixerDeviceCount"), 0); }
    void messageBeep(std::uint32_t) override {}
    bool playSoundFileAsync(std::string_view) override { return false; }
    bool beep(std::uint32_t, std::uint32_t) override { return false; }
    std::uint32_t mciCommand(std::string_view) override { return 1; }  // MMSYSERR_ERROR

private:
    Asker ask_;
};

class PlayShell : public Shell {
public:
    explicit PlayShell(Asker ask) : ask_(ask) {}
    StartFailure open(const ShellOpenRequest&) override { return kNotStarted; }
    StartFailure run(std::string_view, int) override { return kNotStarted; }
    StartFailure whyNotFound(std::string_view) override { return kNotStarted; }
    void automation(std::string_view, const std::optional<std::string>&) override {
        throw Error("The shell is not called in a replay");
    }
    static constexpr const char* kNotStarted = "No program is started in a replay";
    std::optional<std::string> folderPath(ShellFolder folder) override {
        const Json* a =
            ask_("Shell", "folderPath", {{"folder", folder == ShellFolder::CommonStartup ? "commonStartup" : "startup"}});
        if (!a) return std::nullopt;
        return ask_.c().textOf(*a);
    }

private:
    Asker ask_;
};

class PlaySecurity : public Security {
public:
    explicit PlaySecurity(Asker ask) : ask_(ask) {}
    std::optional<std::vector<std::string>> tokenGroupSids() override {
        const Json* a = ask_("Security", "tokenGroupSids");
        if (!a) return std::nullopt;
        return TextListOf(ask_.c(), *a);
    }

private:
    Asker ask_;
};

class PlayWmi : public Wmi {
public:
    explicit PlayWmi(Asker ask) : ask_(ask) {}
    std::optional<WmiResult> query(std::string_view server, std::string_view nameSpace, std::string_view wql) override {
        const Codec& c = ask_.c();
        const Json* a =
            ask_("Wmi", "query", {{"server", c.text(server)}, {"namespace", c.text(nameSpace)}, {"wql", c.text(wql)}});
        if (!a) return std::nullopt;
        return WmiResultOf(c, *a);
    }

private:
    Asker ask_;
};

class PlayProcessor : public Processor {
public:
    explicit PlayProcessor(Asker ask) : ask_(ask) {}
    bool canToggleIdFlag() override { return boolOr(ask_("Processor", "canToggleIdFlag"), false); }
    CpuidResult cpuid(std::uint32_t leaf) override {
        const Json* a = ask_("Processor", "cpuid", {{"leaf", leaf}});
        return a ? CpuidOf(*a) : CpuidResult{};
    }
    std::uint64_t readTimeStampCounter() override {
        return numberOr<std::uint64_t>(ask_("Processor", "readTimeStampCounter"), 0);
    }

private:
    Asker ask_;
};

class PlayLocale : public Locale {
public:
    explicit PlayLocale(Asker ask) : ask_(ask) {}
    // Without an answer, the separators of the system's default locale.
    char decimalSeparator() override { return charOr(ask_("Locale", "decimalSeparator"), '.'); }
    char thousandSeparator() override { return charOr(ask_("Locale", "thousandSeparator"), ','); }
    std::string shortDate(const LocalTime& time) override {
        const Json* a = ask_("Locale", "shortDate", {{"time", ToJson(time)}});
        return a ? ask_.c().textOf(*a) : std::string();
    }
    std::string longTime(const LocalTime& time) override {
        const Json* a = ask_("Locale", "longTime", {{"time", ToJson(time)}});
        return a ? ask_.c().textOf(*a) : std::string();
    }
    int compare(const std::string& a, const std::string& b) override {
        const Json* r = ask_("Locale", "compare", {{"a", ask_.c().text(a)}, {"b", ask_.c().text(b)}});
        if (r) return r->get<int>();
        return a < b ? -1 : (b < a ? 1 : 0);  // a sort that was never asked for still needs an order
    }
    // The code page the capture's texts were written in, when it was not asked as such.
    std::uint32_t ansiCodePage() override {
        return numberOr<std::uint32_t>(ask_("Locale", "ansiCodePage"), ask_.c().codePage());
    }
    // A conversion the capture does not hold cannot be made here: the bytes
    // that are not ASCII become U+FFFD, marked as not converted.
    std::string ansiToUtf8(std::string_view text) override {
        const Json* a = ask_("Locale", "ansiToUtf8", {{"text", ask_.c().text(text)}});
        if (a && a->is_string()) return a->get<std::string>();
        std::string out;
        for (const char c : text) out += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : std::string("\xEF\xBF\xBD");
        return out;
    }

private:
    char charOr(const Json* a, char otherwise) const {
        if (!a) return otherwise;
        const std::string s = ask_.c().textOf(*a);
        return s.size() == 1 ? s[0] : otherwise;
    }
    Asker ask_;
};

class PlayDesktop : public Desktop {
public:
    explicit PlayDesktop(Asker ask) : ask_(ask) {}
    void monitorPower(WindowRef, std::intptr_t) override {}
    std::uint32_t mciCommand(std::string_view, WindowRef) override { return 1; }
    bool setBeep(bool) override { return false; }
    bool showTaskBar(bool) override { return false; }
    std::uint32_t mixerDeviceCount() override { return numberOr<std::uint32_t>(ask_("Desktop", "mixerDeviceCount"), 0); }
    std::uint32_t mixerOpen(std::uint32_t, MixerHandle& mixer) override {
        mixer = 0;
        return 1;  // MMSYSERR_ERROR
    }
    std::uint32_t mixerLineByComponentType(MixerHandle, std::uint32_t, std::uint32_t&) override { return 1; }
    std::uint32_t mixerControlByType(MixerHandle, std::uint32_t, std::uint32_t, std::uint32_t&) override { return 1; }
    std::uint32_t mixerSetBoolean(MixerHandle, std::uint32_t, bool) override { return 1; }
    void mixerClose(MixerHandle) override {}

private:
    Asker ask_;
};

}  // namespace

struct ReplayingPlatform::Parts {
    explicit Parts(Json doc)
        : document(std::move(doc)),
          index(document),
          registry({index}),
          system({index}),
          devices({index}),
          display({index}),
          network({index}),
          multimedia({index}),
          shell({index}),
          security({index}),
          wmi({index}),
          processor({index}),
          locale({index}),
          desktop({index}) {}
    Json document;  // the index points into it
    CaptureIndex index;
    PlayRegistry registry;
    PlaySystem system;
    PlayDevices devices;
    PlayDisplay display;
    PlayNetwork network;
    PlayMultimedia multimedia;
    PlayShell shell;
    PlaySecurity security;
    PlayWmi wmi;
    PlayProcessor processor;
    PlayLocale locale;
    PlayDesktop desktop;
    platform::Platform platform{registry, system,   devices, display,   network, multimedia,
                                shell,    security, wmi,     processor, locale,  desktop};
};

ReplayingPlatform::ReplayingPlatform(Json document) : parts_(std::make_unique<Parts>(std::move(document))) {}
ReplayingPlatform::~ReplayingPlatform() = default;
platform::Platform& ReplayingPlatform::platform() { return parts_->platform; }

}  // namespace halvix::capture
