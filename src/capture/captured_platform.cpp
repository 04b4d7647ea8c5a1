#include "capture/captured_platform.h"

#include <map>
#include <tuple>

#include "capture/answer_codings.h"
#include "common/error.h"

namespace halvix::capture {

namespace {

using namespace platform;
using coding::Bytes;
using coding::Char;
using coding::Cpuid;
using coding::Enum;
using coding::Field;
using coding::Fields;
using coding::FixedBytes;
using coding::Flag;
using coding::ListOf;
using coding::Maybe;
using coding::Memory;
using coding::Number;
using coding::Power;
using coding::RegistryViews;
using coding::Text;
using coding::Texts;
using coding::Utf8;
using coding::Version;
using coding::Volume;
using coding::AccessName;
using coding::FolderName;
using coding::RootName;
using coding::ViewName;

// Registry keys and devices are named in the capture by an id ("k1", "d1");
// the same thing opened the same way again keeps its id, so that a replay
// finds its answers whichever opening of it the program uses.
class HandleIds {
public:
    explicit HandleIds(char prefix) : prefix(prefix) {}
    std::string idFor(const std::string& signature) {
        auto [it, added] = bySignature.emplace(signature, "");
        if (added) it->second = std::string(1, prefix).append(std::to_string(next++));
        return it->second;
    }

private:
    char prefix;
    std::map<std::string, std::string> bySignature;
    int next = 1;
};

// An opened handle: its id, and while recording the system's own.
template <typename Real>
struct Handle {
    std::string id;
    std::unique_ptr<Real> real;
};

// How a question travels: recording asks the system and writes the answer
// down, replaying looks it up.
class Channel {
public:
    explicit Channel(CaptureLog& log) : log_(&log), codec_(log.codec()) {}
    explicit Channel(CaptureIndex& index) : index_(&index), codec_(index.codec()) {}

    bool recording() const { return log_ != nullptr; }
    const Codec& codec() const { return codec_; }

    // `askSystem` runs only while recording; a replay that lacks the answer
    // (or holds null) gives `absent`.
    template <typename C, typename Ask>
    typename C::Value answer(const char* interface, const char* call, Json args, Ask&& askSystem,
                             typename C::Value absent) {
        if (log_) {
            typename C::Value v = askSystem();
            log_->record(interface, call, std::move(args), C::encode(codec_, v));
            return v;
        }
        const Json* a = index_->answer(interface, call, args);
        if (!a || a->is_null()) return absent;
        try {
            return C::decode(codec_, *a);
        } catch (const Error& e) {
            throw Error(std::string("The capture's answer to ") + interface + "." + call + " is wrong: " + e.what());
        }
    }

    // A key or device opened: nullopt when it did not open.
    template <typename Real, typename Open>
    std::optional<Handle<Real>> open(const char* interface, const char* call, Json args, Open&& openReal,
                                     HandleIds& ids) {
        if (log_) {
            std::unique_ptr<Real> real = openReal();
            if (!real) {
                log_->record(interface, call, std::move(args), Json());
                return std::nullopt;
            }
            std::string id = ids.idFor(std::string(interface) + "\n" + call + "\n" + codec_.canonical(args));
            log_->record(interface, call, std::move(args), id);
            return Handle<Real>{std::move(id), std::move(real)};
        }
        const Json* a = index_->answer(interface, call, args);
        if (!a || a->is_null()) return std::nullopt;
        if (!a->is_string())
            throw Error(std::string("The capture's answer to ") + interface + "." + call + " is not an id");
        return Handle<Real>{a->get<std::string>(), nullptr};
    }

private:
    CaptureLog* log_ = nullptr;
    CaptureIndex* index_ = nullptr;
    const Codec& codec_;
};

// One interface through the channel. `real` is the system's while recording,
// nullptr while replaying: only the askSystem functions reach it.
template <typename Interface>
class Captured : public Interface {
protected:
    Captured(Channel& channel, Interface* real, const char* name) : ch_(channel), real_(real), name_(name) {}

    template <typename C, typename Ask>
    typename C::Value ask(const char* call, Json args, Ask&& askSystem, typename C::Value absent = {}) {
        return ch_.template answer<C>(name_, call, std::move(args), std::forward<Ask>(askSystem), std::move(absent));
    }
    Interface& real() { return *real_; }
    void reach(Interface* real) { real_ = real; }
    Json text(std::string_view s) const { return ch_.codec().text(s); }
    // Waits and priorities: the clock measurement needs the real ones while
    // recording; a replay has its readings and waits for nothing.
    template <typename F>
    void onlyWhileRecording(F f) {
        if (ch_.recording()) f();
    }

    Channel& ch_;

private:
    Interface* real_;
    const char* name_;
};

constexpr std::uint32_t kRefused = 1;  // MMSYSERR_ERROR

class CapturedKey : public Captured<RegistryKey> {
public:
    CapturedKey(Channel& ch, Handle<RegistryKey> h, HandleIds& ids)
        : Captured(ch, h.real.get(), "RegistryKey"), owned_(std::move(h.real)), id_(std::move(h.id)), ids_(ids) {}

    std::vector<RegistryName> subkeys() override {
        return ask<ListOf<coding::RegistryName>>("subkeys", key(), [&] { return real().subkeys(); });
    }
    std::vector<RegistryName> valueNames() override {
        return ask<ListOf<coding::RegistryName>>("valueNames", key(), [&] { return real().valueNames(); });
    }
    std::optional<RegistryValue> value(std::string_view name) override {
        return ask<Maybe<coding::RegistryValue>>("value", key({{"name", text(name)}}), [&] { return real().value(name); });
    }
    std::optional<RegistryValue> value(const RegistryName& name) override {
        return ask<Maybe<coding::RegistryValue>>("valueByName", key({{"name", nameJson(name)}}),
                                                 [&] { return real().value(name); });
    }
    std::unique_ptr<RegistryKey> open(std::string_view path, RegistryAccess access) override {
        return Open(ch_, ids_, "RegistryKey", "open", key({{"path", text(path)}, {"access", AccessName(access)}}),
                    [&] { return real().open(path, access); });
    }
    std::unique_ptr<RegistryKey> open(const RegistryName& name, RegistryAccess access) override {
        return Open(ch_, ids_, "RegistryKey", "openByName", key({{"name", nameJson(name)}, {"access", AccessName(access)}}),
                    [&] { return real().open(name, access); });
    }
    bool deleteTree(const RegistryName&) override { return false; }  // a capture changes nothing

    template <typename F>
    static std::unique_ptr<RegistryKey> Open(Channel& ch, HandleIds& ids, const char* interface, const char* call,
                                             Json args, F openReal) {
        auto h = ch.open<RegistryKey>(interface, call, std::move(args), openReal, ids);
        if (!h) return nullptr;
        return std::make_unique<CapturedKey>(ch, std::move(*h), ids);
    }

private:
    Json key(std::initializer_list<std::pair<const char*, Json>> more = {}) const {
        Json args = {{"key", id_}};
        for (const auto& [name, value] : more) args[name] = value;
        return args;
    }
    Json nameJson(const RegistryName& name) const { return coding::RegistryName::encode(ch_.codec(), name); }

    std::unique_ptr<RegistryKey> owned_;
    std::string id_;
    HandleIds& ids_;
};

class CapturedRegistry : public Captured<Registry> {
public:
    CapturedRegistry(Channel& ch, Registry* real) : Captured(ch, real, "Registry") {}
    std::vector<RegistryView> views() override {
        return ask<RegistryViews>("views", {}, [&] { return real().views(); }, {RegistryView::Own});
    }
    std::unique_ptr<RegistryKey> open(RootKey root, std::string_view path, RegistryAccess access,
                                      RegistryView view) override {
        return CapturedKey::Open(
            ch_, ids_, "Registry", "open",
            {{"root", RootName(root)}, {"path", text(path)}, {"access", AccessName(access)}, {"view", ViewName(view)}},
            [&] { return real().open(root, path, access, view); });
    }

private:
    HandleIds ids_{'k'};
};

class CapturedNativeQuery : public Captured<NativeSystemQuery> {
public:
    CapturedNativeQuery(Channel& ch, NativeSystemQuery* real) : Captured(ch, real, "NativeSystemQuery") {}
    // An unanswered query fails as the system does for a class it lacks.
    static constexpr std::int32_t kNotImplemented = static_cast<std::int32_t>(0xC0000002u);  // STATUS_NOT_IMPLEMENTED
    void answerFor(NativeSystemQuery* system) { reach(system); }

    std::int32_t processorCount(std::uint8_t& count) override {
        using Answer = Fields<Field<"status", Number<std::int32_t>>, Field<"count", Number<std::uint8_t>>>;
        const auto a = ask<Maybe<Answer>>("processorCount", {}, [&] {
            std::uint8_t n = count;
            const std::int32_t status = real().processorCount(n);
            return std::optional(std::tuple(status, n));
        });
        if (!a) return kNotImplemented;
        count = std::get<1>(*a);
        return std::get<0>(*a);
    }
    std::int32_t systemTime(std::int64_t& time) override {
        return timeOf("systemTime", time, [this](std::int64_t& t) { return real().systemTime(t); });
    }
    std::int32_t idleTime(std::int64_t& time) override {
        return timeOf("idleTime", time, [this](std::int64_t& t) { return real().idleTime(t); });
    }

private:
    template <typename F>
    std::int32_t timeOf(const char* call, std::int64_t& time, F query) {
        using Answer = Fields<Field<"status", Number<std::int32_t>>, Field<"time", Number<std::int64_t>>>;
        const auto a = ask<Maybe<Answer>>(call, {}, [&] {
            std::int64_t t = time;
            const std::int32_t status = query(t);
            return std::optional(std::tuple(status, t));
        });
        if (!a) return kNotImplemented;
        time = std::get<1>(*a);
        return std::get<0>(*a);
    }
};

class CapturedSystem : public Captured<System> {
public:
    CapturedSystem(Channel& ch, System* real) : Captured(ch, real, "System"), native_(ch, nullptr) {}

    VersionInfo version() override { return ask<Version>("version", {}, [&] { return real().version(); }); }
    MemoryStatus memoryStatus() override { return ask<Memory>("memoryStatus", {}, [&] { return real().memoryStatus(); }); }
    platform::SystemInfo systemInfo() override {
        return ask<coding::SystemInfo>("systemInfo", {}, [&] { return real().systemInfo(); });
    }
    std::optional<PowerStatus> powerStatus() override {
        return ask<Maybe<Power>>("powerStatus", {}, [&] { return real().powerStatus(); });
    }
    std::optional<std::string> timeZoneStandardName() override {
        return ask<Maybe<Text>>("timeZoneStandardName", {}, [&] { return real().timeZoneStandardName(); });
    }
    std::uint32_t logicalDriveMask() override {
        return ask<Number<std::uint32_t>>("logicalDriveMask", {}, [&] { return real().logicalDriveMask(); });
    }
    std::string logicalDriveStrings() override {
        return ask<Text>("logicalDriveStrings", {}, [&] { return real().logicalDriveStrings(); });
    }
    DriveType driveType(std::string_view root) override {
        return ask<Enum<DriveType>>("driveType", rootArg(root), [&] { return real().driveType(root); },
                                    DriveType::NoRootDir);
    }
    std::optional<platform::DiskSpace> diskFreeSpaceEx(std::string_view root) override {
        return ask<Maybe<coding::DiskSpace>>("diskFreeSpaceEx", rootArg(root), [&] { return real().diskFreeSpaceEx(root); });
    }
    std::optional<platform::ClusterSpace> diskFreeSpace(std::string_view root) override {
        return ask<Maybe<coding::ClusterSpace>>("diskFreeSpace", rootArg(root), [&] { return real().diskFreeSpace(root); });
    }
    std::optional<VolumeInfo> volumeInformation(std::string_view root) override {
        return ask<Maybe<Volume>>("volumeInformation", rootArg(root), [&] { return real().volumeInformation(root); });
    }
    // Passed on while recording: the drive probe's own error mode is the system's.
    std::uint32_t setErrorMode(std::uint32_t mode) override {
        return ask<Number<std::uint32_t>>("setErrorMode", {{"mode", mode}}, [&] { return real().setErrorMode(mode); });
    }
    std::string fullPathName(std::string_view path) override {
        return ask<Text>("fullPathName", {{"path", text(path)}}, [&] { return real().fullPathName(path); },
                         std::string(path));  // as when the call fails
    }
    PriorityClass processPriority() override {
        return ask<Enum<PriorityClass>>("processPriority", {}, [&] { return real().processPriority(); },
                                        PriorityClass::Normal);
    }
    void setProcessPriority(PriorityClass priority) override {
        onlyWhileRecording([&] { real().setProcessPriority(priority); });
    }
    int threadPriority() override { return ask<Number<int>>("threadPriority", {}, [&] { return real().threadPriority(); }); }
    void setThreadPriority(int priority) override {
        onlyWhileRecording([&] { real().setThreadPriority(priority); });
    }
    void sleep(std::uint32_t milliseconds) override {
        onlyWhileRecording([&] { real().sleep(milliseconds); });
    }
    std::uint32_t tickCount() override {
        return ask<Number<std::uint32_t>>("tickCount", {}, [&] { return real().tickCount(); });
    }
    std::uint64_t clockMicroseconds() override {
        return ask<Number<std::uint64_t>>("clockMicroseconds", {}, [&] { return real().clockMicroseconds(); });
    }
    std::string windowsDirectory() override {
        return ask<Text>("windowsDirectory", {}, [&] { return real().windowsDirectory(); });
    }
    std::string systemDirectory() override {
        return ask<Text>("systemDirectory", {}, [&] { return real().systemDirectory(); });
    }
    std::optional<std::string> computerName() override {
        return ask<Maybe<Text>>("computerName", {}, [&] { return real().computerName(); });
    }
    std::optional<std::string> userName() override {
        return ask<Maybe<Text>>("userName", {}, [&] { return real().userName(); });
    }
    NativeSystemQuery* nativeSystemQuery() override {
        NativeSystemQuery* system = nullptr;
        const bool there = ask<Flag>("nativeSystemQuery", {}, [&] {
            system = real().nativeSystemQuery();
            return system != nullptr;
        });
        if (!there) return nullptr;
        native_.answerFor(system);
        return &native_;
    }
    std::optional<std::vector<std::uint8_t>> readLowMemory(std::uint32_t address, std::uint32_t length) override {
        return ask<Maybe<Bytes>>("readLowMemory", {{"address", address}, {"length", length}},
                                 [&] { return real().readLowMemory(address, length); });
    }
    platform::LocalTime localTime() override {
        return ask<coding::LocalTime>("localTime", {}, [&] { return real().localTime(); });
    }
    std::vector<std::string> findFiles(std::string_view pattern) override {
        return ask<Texts>("findFiles", {{"pattern", text(pattern)}}, [&] { return real().findFiles(pattern); });
    }

private:
    Json rootArg(std::string_view root) const { return {{"root", text(root)}}; }
    CapturedNativeQuery native_;
};

class CapturedDevice : public Captured<Device> {
public:
    CapturedDevice(Channel& ch, Handle<Device> h)
        : Captured(ch, h.real.get(), "Device"), owned_(std::move(h.real)), id_(std::move(h.id)) {}

    bool ioControl(std::uint32_t code, const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out,
                   std::uint32_t outSize) override {
        using Answer = Fields<Field<"ok", Flag>, Field<"out", Bytes>>;
        auto a = ask<Maybe<Answer>>("ioControl",
                                    {{"device", id_}, {"code", code}, {"in", Codec::bytes(in)}, {"outSize", outSize}},
                                    [&] {
                                        const bool ok = real().ioControl(code, in, out, outSize);
                                        return std::optional(std::tuple(ok, out));
                                    });
        if (!a) {
            out.resize(outSize);
            return false;
        }
        out = std::move(std::get<1>(*a));
        return std::get<0>(*a);
    }
    bool ioControlWithDataBuffer(std::uint32_t code, std::vector<std::uint8_t>& record, std::uint32_t inOutSize,
                                 std::size_t pointerOffset, std::vector<std::uint8_t>& data) override {
        using Answer = Fields<Field<"ok", Flag>, Field<"record", Bytes>, Field<"data", Bytes>>;
        auto a = ask<Maybe<Answer>>("ioControlWithDataBuffer",
                                    {{"device", id_},
                                     {"code", code},
                                     {"record", Codec::bytes(record)},
                                     {"inOutSize", inOutSize},
                                     {"pointerOffset", pointerOffset},
                                     {"data", Codec::bytes(data)}},
                                    [&] {
                                        const bool ok =
                                            real().ioControlWithDataBuffer(code, record, inOutSize, pointerOffset, data);
                                        return std::optional(std::tuple(ok, record, data));
                                    });
        if (!a) return false;
        record = std::move(std::get<1>(*a));
        data = std::move(std::get<2>(*a));
        return std::get<0>(*a);
    }

private:
    std::unique_ptr<Device> owned_;
    std::string id_;
};

class CapturedDevices : public Captured<Devices> {
public:
    // `files`: the user's own, the system's while recording.
    CapturedDevices(Channel& ch, Devices* real, Devices* files) : Captured(ch, real, "Devices"), files_(files) {}
    std::unique_ptr<Device> open(const platform::OpenRequest& request) override {
        auto h = ch_.open<Device>("Devices", "open", coding::OpenRequest::encode(ch_.codec(), request),
                                  [&] { return real().open(request); }, ids_);
        if (!h) return nullptr;
        return std::make_unique<CapturedDevice>(ch_, std::move(*h));
    }
    // The user's files are not answers of the machine: never recorded, and
    // while replaying the files of the machine the program runs on, if any.
    std::unique_ptr<OutputFile> createFile(std::string_view path, FileError& error) override {
        if (files_) return files_->createFile(path, error);
        error = noFiles(path);
        return nullptr;
    }
    std::optional<std::string> readFile(std::string_view path, std::size_t limit, FileError& error) override {
        if (files_) return files_->readFile(path, limit, error);
        error = noFiles(path);
        return std::nullopt;
    }

private:
    static FileError noFiles(std::string_view path) { return {5, std::string(path), "Access is denied"}; }  // ERROR_ACCESS_DENIED
    Devices* files_;
    HandleIds ids_{'d'};
};

class CapturedDisplay : public Captured<Display> {
public:
    CapturedDisplay(Channel& ch, Display* real) : Captured(ch, real, "Display") {}
    int systemMetric(Metric metric) override {
        return ask<Number<int>>("systemMetric", {{"metric", static_cast<int>(metric)}},
                                [&] { return real().systemMetric(metric); });
    }
    int screenCaps(DeviceCap cap) override {
        return ask<Number<int>>("screenCaps", {{"cap", static_cast<int>(cap)}}, [&] { return real().screenCaps(cap); });
    }
    std::optional<platform::DisplayDevice> displayDevice(std::uint32_t index) override {
        return ask<Maybe<coding::DisplayDevice>>("displayDevice", {{"index", index}},
                                                 [&] { return real().displayDevice(index); });
    }
    std::optional<std::array<std::uint8_t, 256>> keyboardState() override {
        return ask<Maybe<FixedBytes<256>>>("keyboardState", {}, [&] { return real().keyboardState(); });
    }
};

class CapturedNetwork : public Captured<Network> {
public:
    CapturedNetwork(Channel& ch, Network* real) : Captured(ch, real, "Network") {}
    static constexpr std::uint8_t kNetbiosNoAnswer = 0x40;  // NRC_SYSTEM: the system gave nothing

    std::optional<std::vector<platform::NetworkAdapter>> adapters() override {
        return ask<Maybe<ListOf<coding::NetworkAdapter>>>("adapters", {}, [&] { return real().adapters(); });
    }
    std::optional<std::vector<std::string>> hostAddresses() override {
        return ask<Maybe<Texts>>("hostAddresses", {}, [&] { return real().hostAddresses(); });
    }
    std::uint8_t netbiosEnum(std::vector<std::uint8_t>& lanas) override {
        using Answer = Fields<Field<"rc", Number<std::uint8_t>>, Field<"lanas", Bytes>>;
        auto a = ask<Maybe<Answer>>("netbiosEnum", {}, [&] {
            const std::uint8_t rc = real().netbiosEnum(lanas);
            return std::optional(std::tuple(rc, lanas));
        });
        if (!a) return kNetbiosNoAnswer;
        lanas = std::move(std::get<1>(*a));
        return std::get<0>(*a);
    }
    std::uint8_t netbiosReset(std::uint8_t lana) override {
        return ask<Number<std::uint8_t>>("netbiosReset", {{"lana", lana}}, [&] { return real().netbiosReset(lana); },
                                         kNetbiosNoAnswer);
    }
    std::uint8_t netbiosAdapterAddress(std::uint8_t lana, std::array<std::uint8_t, 6>& address) override {
        using Answer = Fields<Field<"rc", Number<std::uint8_t>>, Field<"address", FixedBytes<6>>>;
        auto a = ask<Maybe<Answer>>("netbiosAdapterAddress", {{"lana", lana}}, [&] {
            const std::uint8_t rc = real().netbiosAdapterAddress(lana, address);
            return std::optional(std::tuple(rc, address));
        });
        if (!a) return kNetbiosNoAnswer;
        address = std::get<1>(*a);
        return std::get<0>(*a);
    }
    std::optional<std::string> universalName(std::string_view localPath) override {
        return ask<Maybe<Text>>("universalName", {{"path", text(localPath)}},
                                [&] { return real().universalName(localPath); });
    }
    std::optional<std::string> defaultPrinter() override {
        return ask<Maybe<Text>>("defaultPrinter", {}, [&] { return real().defaultPrinter(); });
    }
};

class CapturedMultimedia : public Captured<Multimedia> {
public:
    CapturedMultimedia(Channel& ch, Multimedia* real) : Captured(ch, real, "Multimedia") {}
    std::uint32_t waveOutDeviceCount() override {
        return ask<Number<std::uint32_t>>("waveOutDeviceCount", {}, [&] { return real().waveOutDeviceCount(); });
    }
    std::optional<std::string> waveOutProductName(std::uint32_t device) override {
        return ask<Maybe<Text>>("waveOutProductName", {{"device", device}},
                                [&] { return real().waveOutProductName(device); });
    }
    std::optional<std::uint16_t> waveOutDriverVersion(std::uint32_t device) override {
        return ask<Maybe<Number<std::uint16_t>>>("waveOutDriverVersion", {{"device", device}},
                                                 [&] { return real().waveOutDriverVersion(device); });
    }
    std::uint32_t mixerDeviceCount() override {
        return ask<Number<std::uint32_t>>("mixerDeviceCount", {}, [&] { return real().mixerDeviceCount(); });
    }
    void messageBeep(std::uint32_t) override {}
    bool playSoundFileAsync(std::string_view) override { return false; }
    bool beep(std::uint32_t, std::uint32_t) override { return false; }
};

class CapturedShell : public Captured<Shell> {
public:
    CapturedShell(Channel& ch, Shell* real) : Captured(ch, real, "Shell") {}
    StartFailure open(const ShellOpenRequest&) override { return notStarted(); }
    StartFailure run(std::string_view, int) override { return notStarted(); }
    StartFailure whyNotFound(std::string_view) override { return notStarted(); }
    void automation(std::string_view, const std::optional<std::string>&) override {
        throw Error("The shell is not called over a capture");
    }
    std::optional<std::string> folderPath(ShellFolder folder) override {
        return ask<Maybe<Text>>("folderPath", {{"folder", FolderName(folder)}}, [&] { return real().folderPath(folder); });
    }

private:
    StartFailure notStarted() const {
        return ch_.recording() ? "No program is started while capturing" : "No program is started in a replay";
    }
};

class CapturedSecurity : public Captured<Security> {
public:
    CapturedSecurity(Channel& ch, Security* real) : Captured(ch, real, "Security") {}
    std::optional<std::vector<std::string>> tokenGroupSids() override {
        return ask<Maybe<Texts>>("tokenGroupSids", {}, [&] { return real().tokenGroupSids(); });
    }
};

class CapturedWmi : public Captured<Wmi> {
public:
    CapturedWmi(Channel& ch, Wmi* real) : Captured(ch, real, "Wmi") {}
    std::optional<platform::WmiResult> query(std::string_view server, std::string_view nameSpace,
                                             std::string_view wql) override {
        return ask<Maybe<coding::WmiResult>>("query",
                                             {{"server", text(server)}, {"namespace", text(nameSpace)}, {"wql", text(wql)}},
                                             [&] { return real().query(server, nameSpace, wql); });
    }
};

class CapturedProcessor : public Captured<Processor> {
public:
    CapturedProcessor(Channel& ch, Processor* real) : Captured(ch, real, "Processor") {}
    bool canToggleIdFlag() override { return ask<Flag>("canToggleIdFlag", {}, [&] { return real().canToggleIdFlag(); }); }
    CpuidResult cpuid(std::uint32_t leaf) override {
        return ask<Cpuid>("cpuid", {{"leaf", leaf}}, [&] { return real().cpuid(leaf); });
    }
    std::uint64_t readTimeStampCounter() override {
        return ask<Number<std::uint64_t>>("readTimeStampCounter", {}, [&] { return real().readTimeStampCounter(); });
    }
};

class CapturedLocale : public Captured<Locale> {
public:
    CapturedLocale(Channel& ch, Locale* real) : Captured(ch, real, "Locale") {}
    // Without an answer, the separators of the system's default locale.
    char decimalSeparator() override {
        return ask<Char>("decimalSeparator", {}, [&] { return real().decimalSeparator(); }, '.');
    }
    char thousandSeparator() override {
        return ask<Char>("thousandSeparator", {}, [&] { return real().thousandSeparator(); }, ',');
    }
    std::string shortDate(const platform::LocalTime& time) override {
        return ask<Text>("shortDate", timeArg(time), [&] { return real().shortDate(time); });
    }
    std::string longTime(const platform::LocalTime& time) override {
        return ask<Text>("longTime", timeArg(time), [&] { return real().longTime(time); });
    }
    int compare(const std::string& a, const std::string& b) override {
        return ask<Number<int>>("compare", {{"a", text(a)}, {"b", text(b)}}, [&] { return real().compare(a, b); },
                                a < b ? -1 : (b < a ? 1 : 0));  // a sort never asked for still needs an order
    }
    // The code page the capture's texts were written in, when it was not asked as such.
    std::uint32_t ansiCodePage() override {
        return ask<Number<std::uint32_t>>("ansiCodePage", {}, [&] { return real().ansiCodePage(); }, ch_.codec().codePage());
    }
    // A conversion the capture does not hold cannot be made here: the bytes
    // that are not ASCII become U+FFFD, marked as not converted.
    std::string ansiToUtf8(std::string_view text) override {
        std::string unconverted;
        if (!ch_.recording())
            for (const char c : text) unconverted += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : "\xEF\xBF\xBD";
        return ask<Utf8>("ansiToUtf8", {{"text", this->text(text)}}, [&] { return real().ansiToUtf8(text); }, unconverted);
    }

private:
    Json timeArg(const platform::LocalTime& time) const { return {{"time", coding::LocalTime::encode(ch_.codec(), time)}}; }
};

// Every call of the desktop utilities changes the system; a capture changes nothing.
class CapturedDesktop : public Captured<Desktop> {
public:
    CapturedDesktop(Channel& ch, Desktop* real) : Captured(ch, real, "Desktop") {}
    void monitorPower(WindowRef, std::intptr_t) override {}
    std::uint32_t mciCommand(std::string_view, WindowRef) override { return kRefused; }
    bool setBeep(bool) override { return false; }
    bool showTaskBar(bool) override { return false; }
    std::uint32_t mixerOpen(std::uint32_t, MixerHandle& mixer) override {
        mixer = 0;
        return kRefused;
    }
    std::uint32_t mixerLineByComponentType(MixerHandle, std::uint32_t, std::uint32_t&) override { return kRefused; }
    std::uint32_t mixerControlByType(MixerHandle, std::uint32_t, std::uint32_t, std::uint32_t&) override {
        return kRefused;
    }
    std::uint32_t mixerSetBoolean(MixerHandle, std::uint32_t, bool) override { return kRefused; }
    void mixerClose(MixerHandle) override {}
};

}  // namespace

struct CapturedPlatform::Parts {
    // `system` is nullptr while replaying.
    Parts(Channel ch, platform::Platform* system, Devices* files)
        : channel(std::move(ch)),
          registry(channel, system ? &system->registry : nullptr),
          system(channel, system ? &system->system : nullptr),
          devices(channel, system ? &system->devices : nullptr, files),
          display(channel, system ? &system->display : nullptr),
          network(channel, system ? &system->network : nullptr),
          multimedia(channel, system ? &system->multimedia : nullptr),
          shell(channel, system ? &system->shell : nullptr),
          security(channel, system ? &system->security : nullptr),
          wmi(channel, system ? &system->wmi : nullptr),
          processor(channel, system ? &system->processor : nullptr),
          locale(channel, system ? &system->locale : nullptr),
          desktop(channel, system ? &system->desktop : nullptr) {}
    Channel channel;
    CapturedRegistry registry;
    CapturedSystem system;
    CapturedDevices devices;
    CapturedDisplay display;
    CapturedNetwork network;
    CapturedMultimedia multimedia;
    CapturedShell shell;
    CapturedSecurity security;
    CapturedWmi wmi;
    CapturedProcessor processor;
    CapturedLocale locale;
    CapturedDesktop desktop;
    platform::Platform platform{registry, system,   devices, display,   network, multimedia,
                                shell,    security, wmi,     processor, locale,  desktop};
};

CapturedPlatform::CapturedPlatform(platform::Platform& system, CaptureLog& log)
    : parts_(std::make_unique<Parts>(Channel(log), &system, &system.devices)) {}
CapturedPlatform::CapturedPlatform(CaptureIndex& index, platform::Devices* files)
    : parts_(std::make_unique<Parts>(Channel(index), nullptr, files)) {}
CapturedPlatform::~CapturedPlatform() = default;
platform::Platform& CapturedPlatform::platform() { return parts_->platform; }

}  // namespace halvix::capture
