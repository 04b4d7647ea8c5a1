/*
 * Wraps the interfaces of a real platform so that a question from the program goes to the system
 * first, is then written to the capture log with its arguments and answer, and comes back to the
 * program unchanged. Calls that would make a sound, start a program or alter the desktop stop
 * here, unlogged, with a failure result. Opened registry keys and devices are wrapped in turn and
 * known in the log by short ids, so later questions can name the object they were put to. The
 * recorders share one log and only borrow the real platform, so both must outlive them and the
 * keys and devices they hand out.
 */
#include "capture/recording_platform.h"

#include <map>

#include "capture/capture_answers.h"
#include "common/error.h"

namespace halvix::capture {

namespace {

using namespace platform;

// Holds the log by reference, so copies are cheap and write to the same log; that is why the
// recorders take it by value. The call is const because writing through the reference doesn't
// change the Recorder itself, which lets const methods record too.
struct Recorder {
    CaptureLog& log;
    const Codec& c() const { return log.codec(); }
    void operator()(const char* i, const char* call, Json args, Json answer) const {
        log.record(i, call, std::move(args), std::move(answer));
    }
};

// Codes an absent answer as a null Json and hands a present one to `f`. An empty list or string
// that is present therefore stays distinct from null, and `f` never has to deal with absence.
template <typename T, typename F>
Json optional(const std::optional<T>& v, F f) {
    return v ? f(*v) : Json();
}

// Keys are named in the capture by an id; the same key opened the same way
// again keeps its id, so that a replay finds its answers whichever opening
// of it the program uses.
struct KeyIds {
    std::map<std::string, std::string> bySignature;
    int next = 1;
    // The counter moves only when the signature is new. Three openings with signatures A, B, A
    // give k1, k2 and k1 again, and the next new one gets k3. The empty string put in by emplace
    // is a placeholder, replaced before anyone sees it.
    std::string idFor(const std::string& signature) {
        auto [it, added] = bySignature.emplace(signature, "");
        if (added) it->second = std::string(1, 'k').append(std::to_string(next++));
        return it->second;
    }
};

// Owns the real key and puts its own id into the arguments of each question, so equal value names
// under different keys remain separate questions. It refers to the KeyIds of the registry that
// opened it and so must not outlive that registry.
class RecKey : public RegistryKey {
public:
    RecKey(std::unique_ptr<RegistryKey> real, std::string id, Recorder rec, KeyIds& ids)
        : real_(std::move(real)), id_(std::move(id)), rec_(rec), ids_(ids) {}

    std::vector<RegistryName> subkeys() override {
        auto names = real_->subkeys();
        rec_("RegistryKey", "subkeys", {{"key", id_}}, namesJson(names));
        return names;
    }
    std::vector<RegistryName> valueNames() override {
        auto names = real_->valueNames();
        rec_("RegistryKey", "valueNames", {{"key", id_}}, namesJson(names));
        return names;
    }
    std::optional<RegistryValue> value(std::string_view name) override {
        auto v = real_->value(name);
        rec_("RegistryKey", "value", {{"key", id_}, {"name", rec_.c().text(name)}}, valueJson(v));
        return v;
    }
    // Recorded as "valueByName", apart from the overload above, because the name is coded
    // differently here: as a RegistryName through ToJson rather than as plain text. The two
    // openings below are kept apart in the same way.
    std::optional<RegistryValue> value(const RegistryName& name) override {
        auto v = real_->value(name);
        rec_("RegistryKey", "valueByName", {{"key", id_}, {"name", ToJson(rec_.c(), name)}}, valueJson(v));
        return v;
    }
    std::unique_ptr<RegistryKey> open(std::string_view path, RegistryAccess access) override {
        return opened(real_->open(path, access), "open",
                      {{"key", id_}, {"path", rec_.c().text(path)}, {"access", AccessName(access)}});
    }
    std::unique_ptr<RegistryKey> open(const RegistryName& name, RegistryAccess access) override {
        return opened(real_->open(name, access), "openByName",
                      {{"key", id_}, {"name", ToJson(rec_.c(), name)}, {"access", AccessName(access)}});
    }
    bool deleteTree(const RegistryName&) override { return false; }  // a capture only reads

    // The one place where a key gets its id, used for keys opened from a root and for keys opened
    // from another key. Takes ownership of `real`; a null `real` is a failed opening, which is
    // recorded as a null answer, uses up no id and is passed on as null.
    static std::unique_ptr<RegistryKey> wrap(std::unique_ptr<RegistryKey> real, const char* interface,
                                             const char* call, Json args, Recorder rec, KeyIds& ids) {
        if (!real) {
            rec(interface, call, std::move(args), Json());
            return nullptr;
        }
        // The id must be worked out before `args` is moved into the log on the next line. For a
        // subkey the arguments hold the id of its parent, so the signature stands for the whole
        // way down from the root: a root opening gives k1, "X" below it k2, and repeating both
        // gives k1 and k2 again. Interface and call are part of the signature, so the same key
        // reached through open and through openByName gets two ids.
        const std::string id = ids.idFor(std::string(interface) + "\n" + call + "\n" + rec.c().canonical(args));
        rec(interface, call, std::move(args), id);
        return std::make_unique<RecKey>(std::move(real), id, rec, ids);
    }

private:
    std::unique_ptr<RegistryKey> opened(std::unique_ptr<RegistryKey> real, const char* call, Json args) {
        return wrap(std::move(real), "RegistryKey", call, std::move(args), rec_, ids_);
    }
    Json namesJson(const std::vector<RegistryName>& names) const {
        // Starts as an array rather than a default Json, so that a key without names is recorded
        // as an empty list and not as null.
        Json j = Json::array();
        for (const auto& n : names) j.push_back(ToJson(rec_.c(), n));
        return j;
    }
    Json valueJson(const std::optional<RegistryValue>& v) const {
        return v ? ToJson(rec_.c(), *v) : Json();
    }

    std::unique_ptr<RegistryKey> real_;
    std::string id_;
    Recorder rec_;
    KeyIds& ids_;
};

// Records openings from a root and hands out RecKey objects, which go on recording by themselves.
class RecRegistry : public Registry {
public:
    RecRegistry(Registry& real, Recorder rec) : real_(real), rec_(rec) {}
    std::vector<RegistryView> views() override {
        auto v = real_.views();
        Json j = Json::array();
        for (auto view : v) j.push_back(ViewName(view));
        rec_("Registry", "views", {}, j);
        return v;
    }
    // All four arguments belong to the question, so the same path opened with another access or in
    // another view is a different signature and gets an id of its own.
    std::unique_ptr<RegistryKey> open(RootKey root, std::string_view path, RegistryAccess access,
                                      RegistryView view) override {
        return RecKey::wrap(real_.open(root, path, access, view), "Registry", "open",
                            {{"root", RootName(root)},
                             {"path", rec_.c().text(path)},
                             {"access", AccessName(access)},
                             {"view", ViewName(view)}},
                            rec_, ids_);
    }

private:
    Registry& real_;
    Recorder rec_;
    // One numbering for all keys opened through this registry, at whatever depth; the keys refer
    // to it, so it has to stay in place while any of them is alive.
    KeyIds ids_;
};

// Each answer here has two parts, the status returned and the value left in the reference
// parameter. Both are recorded together whatever the status, so after a failed call the log holds
// whatever value the parameter had then.
class RecNativeQuery : public NativeSystemQuery {
public:
    RecNativeQuery(NativeSystemQuery& real, Recorder rec) : real_(real), rec_(rec) {}
    std::int32_t processorCount(std::uint8_t& count) override {
        const auto status = real_.processorCount(count);
        rec_("NativeSystemQuery", "processorCount", {}, {{"status", status}, {"count", count}});
        return status;
    }
    std::int32_t systemTime(std::int64_t& time) override {
        const auto status = real_.systemTime(time);
        rec_("NativeSystemQuery", "systemTime", {}, {{"status", status}, {"time", time}});
        return status;
    }
    std::int32_t idleTime(std::int64_t& time) override {
        const auto status = real_.idleTime(time);
        rec_("NativeSystemQuery", "idleTime", {}, {{"status", status}, {"time", time}});
        return status;
    }

private:
    NativeSystemQuery& real_;
    Recorder rec_;
};

class RecSystem : public System {
public:
    RecSystem(System& real, Recorder rec) : real_(real), rec_(rec) {}

private:
    // These helpers turn an answer into Json for got(). Those declared `auto` must stand before
    // the methods that use them, since their return type is known only once their body has been
    // seen.
    const Codec& c() const { return rec_.c(); }
    Json rootArg(std::string_view root) const { return {{"root", c().text(root)}}; }
    static auto same() {
        return [](const auto& v) { return Json(v); };
    }
    // The returned lambda keeps `this`, so it is good only while this object lives; got() calls it
    // at once and doesn't store it.
    auto text() const {
        return [this](const std::string& v) { return c().text(v); };
    }
    auto optText() const {
        return [this](const std::optional<std::string>& v) { return v ? c().text(*v) : Json(); };
    }
    // Serves the questions without arguments. The real call is written as the `value` argument and
    // so has finished before this body runs; the answer is then recorded and returned. A question
    // that has arguments must call rec_ itself, as the ones below do, or its arguments would be
    // missing from the log.
    template <typename T, typename F>
    T got(const char* call, T value, F toJson) {
        rec_("System", call, {}, toJson(value));
        return value;
    }


public:

    VersionInfo version() override { return got("version", real_.version(), [&](auto& v) { return ToJson(c(), v); }); }
    MemoryStatus memoryStatus() override {
        return got("memoryStatus", real_.memoryStatus(), [](auto& v) { return ToJson(v); });
    }
    SystemInfo systemInfo() override { return got("systemInfo", real_.systemInfo(), [](auto& v) { return ToJson(v); }); }
    std::optional<PowerStatus> powerStatus() override {
        // The outer lambda sees the optional and the inner one only a status that is present, so a
        // missing power status is recorded as null.
        return got("powerStatus", real_.powerStatus(), [](auto& v) { return optional(v, [](auto& p) { return ToJson(p); }); });
    }
    std::optional<std::string> timeZoneStandardName() override {
        return got("timeZoneStandardName", real_.timeZoneStandardName(), optText());
    }
    std::uint32_t logicalDriveMask() override { return got("logicalDriveMask", real_.logicalDriveMask(), same()); }
    std::string logicalDriveStrings() override { return got("logicalDriveStrings", real_.logicalDriveStrings(), text()); }
    // The drive type is recorded as the number of its enumerator, so those numbers are part of the
    // capture's format; the same holds for processPriority.
    DriveType driveType(std::string_view root) override {
        const DriveType t = real_.driveType(root);
        rec_("System", "driveType", rootArg(root), static_cast<std::uint32_t>(t));
        return t;
    }
    std::optional<DiskSpace> diskFreeSpaceEx(std::string_view root) override {
        auto v = real_.diskFreeSpaceEx(root);
        rec_("System", "diskFreeSpaceEx", rootArg(root), optional(v, [](auto& d) { return ToJson(d); }));
        return v;
    }
    std::optional<ClusterSpace> diskFreeSpace(std::string_view root) override {
        auto v = real_.diskFreeSpace(root);
        rec_("System", "diskFreeSpace", rootArg(root), optional(v, [](auto& d) { return ToJson(d); }));
        return v;
    }
    std::optional<VolumeInfo> volumeInformation(std::string_view root) override {
        auto v = real_.volumeInformation(root);
        rec_("System", "volumeInformation", rootArg(root), optional(v, [&](auto& d) { return ToJson(c(), d); }));
        return v;
    }
    // This setting does reach the real system, since the answer is the mode that was in force
    // before and can only come from there. The caller gets that previous mode back and can restore
    // it with a second call, which is recorded as well.
    std::uint32_t setErrorMode(std::uint32_t mode) override {
        const auto previous = real_.setErrorMode(mode);
        rec_("System", "setErrorMode", {{"mode", mode}}, previous);
        return previous;
    }
    std::string fullPathName(std::string_view path) override {
        auto v = real_.fullPathName(path);
        rec_("System", "fullPathName", {{"path", c().text(path)}}, c().text(v));
        return v;
    }
    PriorityClass processPriority() override {
        const auto p = real_.processPriority();
        rec_("System", "processPriority", {}, static_cast<std::uint32_t>(p));
        return p;
    }
    // The clock measurement needs the real priorities and the real sleep; the
    // capture holds its readings (counter and tick count), not the waits.
    void setProcessPriority(PriorityClass priority) override { real_.setProcessPriority(priority); }
    int threadPriority() override { return got("threadPriority", real_.threadPriority(), same()); }
    void setThreadPriority(int priority) override { real_.setThreadPriority(priority); }
    void sleep(std::uint32_t milliseconds) override { real_.sleep(milliseconds); }
    // Nothing is cached: every reading is a record of its own, so a loop that polls this or
    // clockMicroseconds adds one record per pass. The record is written after the reading, so its
    // cost falls between that reading and the next.
    std::uint32_t tickCount() override { return got("tickCount", real_.tickCount(), same()); }
    std::uint64_t clockMicroseconds() override {
        return got("clockMicroseconds", real_.clockMicroseconds(), same());
    }
    std::string windowsDirectory() override { return got("windowsDirectory", real_.windowsDirectory(), text()); }
    std::string systemDirectory() override { return got("systemDirectory", real_.systemDirectory(), text()); }
    std::optional<std::string> computerName() override { return got("computerName", real_.computerName(), optText()); }
    std::optional<std::string> userName() override { return got("userName", real_.userName(), optText()); }
    // Only whether the interface exists is recorded here, as true or false; its own questions are
    // recorded by the wrapper. The pointer returned belongs to this object and the caller must not
    // delete it.
    NativeSystemQuery* nativeSystemQuery() override {
        NativeSystemQuery* q = real_.nativeSystemQuery();
        rec_("System", "nativeSystemQuery", {}, q != nullptr);
        if (!q) return nullptr;
        // The wrapper is kept between calls, so the caller gets the same pointer as long as the
        // real system gives the same one. If the real pointer changes, a new wrapper replaces the
        // old, and pointers to the old one handed out earlier are no longer valid.
        if (!native_ || nativeReal_ != q) {
            native_ = std::make_unique<RecNativeQuery>(*q, rec_);
            nativeReal_ = q;
        }
        return native_.get();
    }
    // Address and length together are the question, so two overlapping ranges are recorded as two
    // separate answers. Memory that can't be read gives null, which differs from an empty block.
    std::optional<std::vector<std::uint8_t>> readLowMemory(std::uint32_t address, std::uint32_t length) override {
        auto v = real_.readLowMemory(address, length);
        rec_("System", "readLowMemory", {{"address", address}, {"length", length}},
             optional(v, [](auto& b) { return Codec::bytes(b); }));
        return v;
    }
    LocalTime localTime() override { return got("localTime", real_.localTime(), [](auto& v) { return ToJson(v); }); }
    std::vector<std::string> findFiles(std::string_view pattern) override {
        auto v = real_.findFiles(pattern);
        rec_("System", "findFiles", {{"pattern", c().text(pattern)}}, TextList(c(), v));
        return v;
    }

private:
    System& real_;
    Recorder rec_;
    std::unique_ptr<RecNativeQuery> native_;
    // The object that `native_` wraps, kept to notice when the real system returns another one. It
    // is not owned, and the two are always set together.
    NativeSystemQuery* nativeReal_ = nullptr;
};

// Owns the real device and names it by id in every record. It has its own copy of the id and
// doesn't refer back to the RecDevices that opened it, but it still needs the log.
class RecDevice : public Device {
public:
    RecDevice(std::unique_ptr<Device> real, std::string id, Recorder rec)
        : real_(std::move(real)), id_(std::move(id)), rec_(rec) {}
    bool ioControl(std::uint32_t code, const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out,
                   std::uint32_t outSize) override {
        // The arguments are coded before the call, so `in` is recorded as it was sent even if the
        // caller passes one vector for both directions. What `out` held beforehand is not part of
        // the question; what it holds afterwards is recorded whether or not the call succeeded.
        Json args = {{"device", id_}, {"code", code}, {"in", Codec::bytes(in)}, {"outSize", outSize}};
        const bool ok = real_->ioControl(code, in, out, outSize);
        rec_("Device", "ioControl", std::move(args), {{"ok", ok}, {"out", Codec::bytes(out)}});
        return ok;
    }
    bool ioControlWithDataBuffer(std::uint32_t code, std::vector<std::uint8_t>& record, std::uint32_t inOutSize,
                                 std::size_t pointerOffset, std::vector<std::uint8_t>& data) override {
        // `record` and `data` go both ways, so their contents must be copied into the arguments
        // before the real call overwrites them. If `record` goes in as 01 02 and comes back as 01
        // FF, the arguments hold 01 02 and the answer 01 FF; coding them after the call would put
        // the result into the question.
        Json args = {{"device", id_},
                     {"code", code},
                     {"record", Codec::bytes(record)},
                     {"inOutSize", inOutSize},
                     {"pointerOffset", pointerOffset},
                     {"data", Codec::bytes(data)}};
        const bool ok = real_->ioControlWithDataBuffer(code, record, inOutSize, pointerOffset, data);
        rec_("Device", "ioControlWithDataBuffer", std::move(args),
             {{"ok", ok}, {"record", Codec::bytes(record)}, {"data", Codec::bytes(data)}});
        return ok;
    }

private:
    std::unique_ptr<Device> real_;
    std::string id_;
    Recorder rec_;
};

class RecDevices : public Devices {
public:
    RecDevices(Devices& real, Recorder rec) : real_(real), rec_(rec) {}
    // A request that fails is recorded with a null answer and uses up no id. The same request
    // opened again gets the same id, so its control calls are recorded under one name whichever
    // opening they came through.
    std::unique_ptr<Device> open(const OpenRequest& request) override {
        Json args = ToJson(rec_.c(), request);
        auto device = real_.open(request);
        if (!device) {
            rec_("Devices", "open", std::move(args), Json());
            return nullptr;
        }
        // Must come before `args` is moved into the log. The arguments alone are enough as a
        // signature, since devices are opened through this one call only.
        const std::string id = ids_.idFor(rec_.c().canonical(args));
        rec_("Devices", "open", std::move(args), id);
        return std::make_unique<RecDevice>(std::move(device), id, rec_);
    }
    // Files the program writes are its own output, not an answer of the system.
    std::unique_ptr<OutputFile> createFile(std::string_view path, FileError& error) override {
        return real_.createFile(path, error);
    }

private:
    Devices& real_;
    Recorder rec_;
    // Numbers devices as KeyIds does keys, but with the letter d, so that a device id and a key id
    // can't be mistaken for each other in a capture.
    struct Ids {
        std::map<std::string, std::string> bySignature;
        int next = 1;
        std::string idFor(const std::string& s) {
            auto [it, added] = bySignature.emplace(s, "");
            if (added) it->second = std::string(1, 'd').append(std::to_string(next++));
            return it->second;
        }
    } ids_;
};

class RecDisplay : public Display {
public:
    RecDisplay(Display& real, Recorder rec) : real_(real), rec_(rec) {}
    // The metric is recorded as its enumerator's number, as is the capability in screenCaps;
    // renumbering either enum would change what existing captures are asked for.
    int systemMetric(Metric metric) override {
        const int v = real_.systemMetric(metric);
        rec_("Display", "systemMetric", {{"metric", static_cast<int>(metric)}}, v);
        return v;
    }
    int screenCaps(DeviceCap cap) override {
        const int v = real_.screenCaps(cap);
        rec_("Display", "screenCaps", {{"cap", static_cast<int>(cap)}}, v);
        return v;
    }
    std::optional<DisplayDevice> displayDevice(std::uint32_t index) override {
        auto v = real_.displayDevice(index);
        rec_("Display", "displayDevice", {{"index", index}}, optional(v, [&](auto& d) { return ToJson(rec_.c(), d); }));
        return v;
    }
    std::optional<std::array<std::uint8_t, 256>> keyboardState() override {
        auto v = real_.keyboardState();
        rec_("Display", "keyboardState", {}, optional(v, [](auto& k) { return Codec::bytes(std::span(k)); }));
        return v;
    }

private:
    Display& real_;
    Recorder rec_;
};

class RecNetwork : public Network {
public:
    RecNetwork(Network& real, Recorder rec) : real_(real), rec_(rec) {}
    // Of each adapter only the description goes into the log, though the program receives the
    // whole list from the system. A field that a replay is to give back has to be added here. No
    // answer is recorded as null, a machine without adapters as an empty list.
    std::optional<std::vector<NetworkAdapter>> adapters() override {
        auto v = real_.adapters();
        rec_("Network", "adapters", {}, optional(v, [&](auto& list) {
                 Json j = Json::array();
                 for (const auto& a : list) j.push_back({{"description", rec_.c().text(a.description)}});
                 return j;
             }));
        return v;
    }
    std::optional<std::vector<std::string>> hostAddresses() override {
        auto v = real_.hostAddresses();
        rec_("Network", "hostAddresses", {}, optional(v, [&](auto& list) { return TextList(rec_.c(), list); }));
        return v;
    }
    // The return code and the list are recorded together even when the code reports an error;
    // netbiosAdapterAddress does the same with its six bytes. An address the real call didn't fill
    // in is recorded with the bytes the caller passed.
    std::uint8_t netbiosEnum(std::vector<std::uint8_t>& lanas) override {
        const auto rc = real_.netbiosEnum(lanas);
        rec_("Network", "netbiosEnum", {}, {{"rc", rc}, {"lanas", Codec::bytes(lanas)}});
        return rc;
    }
    std::uint8_t netbiosReset(std::uint8_t lana) override {
        const auto rc = real_.netbiosReset(lana);
        rec_("Network", "netbiosReset", {{"lana", lana}}, rc);
        return rc;
    }
    std::uint8_t netbiosAdapterAddress(std::uint8_t lana, std::array<std::uint8_t, 6>& address) override {
        const auto rc = real_.netbiosAdapterAddress(lana, address);
        rec_("Network", "netbiosAdapterAddress", {{"lana", lana}},
             {{"rc", rc}, {"address", Codec::bytes(std::span(address))}});
        return rc;
    }
    std::optional<std::string> universalName(std::string_view localPath) override {
        auto v = real_.universalName(localPath);
        rec_("Network", "universalName", {{"path", rec_.c().text(localPath)}}, v ? rec_.c().text(*v) : Json());
        return v;
    }
    std::optional<std::string> defaultPrinter() override {
        auto v = real_.defaultPrinter();
        rec_("Network", "defaultPrinter", {}, v ? rec_.c().text(*v) : Json());
        return v;
    }

private:
    Network& real_;
    Recorder rec_;
};

// Counts, names and versions are asked and recorded. The four calls that could make a sound don't
// reach the real system and leave no record.
class RecMultimedia : public Multimedia {
public:
    RecMultimedia(Multimedia& real, Recorder rec) : real_(real), rec_(rec) {}
    std::uint32_t waveOutDeviceCount() override {
        const auto n = real_.waveOutDeviceCount();
        rec_("Multimedia", "waveOutDeviceCount", {}, n);
        return n;
    }
    std::optional<std::string> waveOutProductName(std::uint32_t device) override {
        auto v = real_.waveOutProductName(device);
        rec_("Multimedia", "waveOutProductName", {{"device", device}}, v ? rec_.c().text(*v) : Json());
        return v;
    }
    std::optional<std::uint16_t> waveOutDriverVersion(std::uint32_t device) override {
        auto v = real_.waveOutDriverVersion(device);
        rec_("Multimedia", "waveOutDriverVersion", {{"device", device}}, v ? Json(*v) : Json());
        return v;
    }
    std::uint32_t mixerDeviceCount() override {
        const auto n = real_.mixerDeviceCount();
        rec_("Multimedia", "mixerDeviceCount", {}, n);
        return n;
    }
    void messageBeep(std::uint32_t) override {}
    bool playSoundFileAsync(std::string_view) override { return false; }
    bool beep(std::uint32_t, std::uint32_t) override { return false; }
    std::uint32_t mciCommand(std::string_view) override { return kRefused; }

    static constexpr std::uint32_t kRefused = 1;  // MMSYSERR_ERROR

private:
    Multimedia& real_;
    Recorder rec_;
};

class RecShell : public Shell {
public:
    RecShell(Shell& real, Recorder rec) : real_(real), rec_(rec) {}
    // The three calls that return a StartFailure give the same fixed text without looking at their
    // arguments, so the program sees a failed start and not a silent success.
    StartFailure open(const ShellOpenRequest&) override { return kNotStarted; }
    StartFailure run(std::string_view, int) override { return kNotStarted; }
    StartFailure whyNotFound(std::string_view) override { return kNotStarted; }
    // This call returns nothing and so can't report failure as the others do; it throws instead,
    // and the program can't go on as if it had worked.
    void automation(std::string_view, const std::optional<std::string>&) override {
        throw Error("The shell is not called while capturing");
    }
    static constexpr const char* kNotStarted = "No program is started while capturing";
    std::optional<std::string> folderPath(ShellFolder folder) override {
        auto v = real_.folderPath(folder);
        // Any value other than CommonStartup is written as "startup", so a folder added to the
        // enum needs a name of its own here, or its path would be recorded under that of another
        // folder.
        rec_("Shell", "folderPath", {{"folder", folder == ShellFolder::CommonStartup ? "commonStartup" : "startup"}},
             v ? rec_.c().text(*v) : Json());
        return v;
    }

private:
    Shell& real_;
    Recorder rec_;
};

class RecSecurity : public Security {
public:
    RecSecurity(Security& real, Recorder rec) : real_(real), rec_(rec) {}
    std::optional<std::vector<std::string>> tokenGroupSids() override {
        auto v = real_.tokenGroupSids();
        rec_("Security", "tokenGroupSids", {}, optional(v, [&](auto& l) { return TextList(rec_.c(), l); }));
        return v;
    }

private:
    Security& real_;
    Recorder rec_;
};

class RecWmi : public Wmi {
public:
    RecWmi(Wmi& real, Recorder rec) : real_(real), rec_(rec) {}
    // Server, namespace and query text together are the question; the same query sent to another
    // namespace is recorded separately. A query without a result is null.
    std::optional<WmiResult> query(std::string_view server, std::string_view nameSpace, std::string_view wql) override {
        auto v = real_.query(server, nameSpace, wql);
        const Codec& c = rec_.c();
        rec_("Wmi", "query", {{"server", c.text(server)}, {"namespace", c.text(nameSpace)}, {"wql", c.text(wql)}},
             optional(v, [&](auto& r) { return ToJson(c, r); }));
        return v;
    }

private:
    Wmi& real_;
    Recorder rec_;
};

class RecProcessor : public Processor {
public:
    RecProcessor(Processor& real, Recorder rec) : real_(real), rec_(rec) {}
    bool canToggleIdFlag() override {
        const bool v = real_.canToggleIdFlag();
        rec_("Processor", "canToggleIdFlag", {}, v);
        return v;
    }
    CpuidResult cpuid(std::uint32_t leaf) override {
        const auto r = real_.cpuid(leaf);
        rec_("Processor", "cpuid", {{"leaf", leaf}}, ToJson(r));
        return r;
    }
    // The counter is read before anything is written, so recording doesn't lengthen the reading
    // itself, but it does add to the distance from this reading to the next.
    std::uint64_t readTimeStampCounter() override {
        const auto v = real_.readTimeStampCounter();
        rec_("Processor", "readTimeStampCounter", {}, v);
        return v;
    }

private:
    Processor& real_;
    Recorder rec_;
};

class RecLocale : public Locale {
public:
    RecLocale(Locale& real, Recorder rec) : real_(real), rec_(rec) {}
    // The codec takes text, so the single character is wrapped in a string of length one before it
    // is coded; thousandSeparator does the same.
    char decimalSeparator() override {
        const char v = real_.decimalSeparator();
        rec_("Locale", "decimalSeparator", {}, rec_.c().text(std::string(1, v)));
        return v;
    }
    char thousandSeparator() override {
        const char v = real_.thousandSeparator();
        rec_("Locale", "thousandSeparator", {}, rec_.c().text(std::string(1, v)));
        return v;
    }
    // The time to be formatted is part of the question, here and in longTime, so the answer
    // belongs to exactly that time. Another time, even on the same day, is a question of its own.
    std::string shortDate(const LocalTime& time) override {
        auto v = real_.shortDate(time);
        rec_("Locale", "shortDate", {{"time", ToJson(time)}}, rec_.c().text(v));
        return v;
    }
    std::string longTime(const LocalTime& time) override {
        auto v = real_.longTime(time);
        rec_("Locale", "longTime", {{"time", ToJson(time)}}, rec_.c().text(v));
        return v;
    }
    // The order of the two strings counts: compare("a", "b") and compare("b", "a") are two
    // questions with two records, and neither is worked out from the other.
    int compare(const std::string& a, const std::string& b) override {
        const int v = real_.compare(a, b);
        rec_("Locale", "compare", {{"a", rec_.c().text(a)}, {"b", rec_.c().text(b)}}, v);
        return v;
    }
    std::uint32_t ansiCodePage() override {
        const auto v = real_.ansiCodePage();
        rec_("Locale", "ansiCodePage", {}, v);
        return v;
    }
    // The argument is in the system's code page and goes through the codec like other text. The
    // answer is already UTF-8 and is recorded as it stands.
    std::string ansiToUtf8(std::string_view text) override {
        auto v = real_.ansiToUtf8(text);
        rec_("Locale", "ansiToUtf8", {{"text", rec_.c().text(text)}}, v);
        return v;
    }

private:
    Locale& real_;
    Recorder rec_;
};

// Every call of the desktop utilities changes the system; a capture changes nothing.
class RecDesktop : public Desktop {
public:
    RecDesktop(Desktop& real, Recorder rec) : real_(real), rec_(rec) {}
    void monitorPower(WindowRef, std::intptr_t) override {}
    std::uint32_t mciCommand(std::string_view, WindowRef) override { return kRefused; }
    bool setBeep(bool) override { return false; }
    bool showTaskBar(bool) override { return false; }
    std::uint32_t mixerDeviceCount() override {
        const auto n = real_.mixerDeviceCount();
        rec_("Desktop", "mixerDeviceCount", {}, n);
        return n;
    }
    // Sets the handle to 0 so that the caller doesn't go on with an uninitialised one. The line
    // and control calls below leave their output parameter untouched, so a caller must check the
    // return code before using it.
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

    static constexpr std::uint32_t kRefused = 1;  // MMSYSERR_ERROR

private:
    Desktop& real_;
    Recorder rec_;
};

}  // namespace

// Holds the recorders together with the Platform that presents them as one. Each recorder gets its
// own Recorder on the same log, so the records of all interfaces arrive there in the order of the
// calls.
struct RecordingPlatform::Parts {
    Parts(platform::Platform& real, CaptureLog& log)
        : registry(real.registry, {log}),
          system(real.system, {log}),
          devices(real.devices, {log}),
          display(real.display, {log}),
          network(real.network, {log}),
          multimedia(real.multimedia, {log}),
          shell(real.shell, {log}),
          security(real.security, {log}),
          wmi(real.wmi, {log}),
          processor(real.processor, {log}),
          locale(real.locale, {log}),
          desktop(real.desktop, {log}) {}
    RecRegistry registry;
    RecSystem system;
    RecDevices devices;
    RecDisplay display;
    RecNetwork network;
    RecMultimedia multimedia;
    RecShell shell;
    RecSecurity security;
    RecWmi wmi;
    RecProcessor processor;
    RecLocale locale;
    RecDesktop desktop;
    // Must stay the last member: members are built in order of declaration, and this one is made
    // from the recorders above. The list is matched by position to the members of Platform; as the
    // recorders implement different interfaces, a wrong order doesn't compile.
    platform::Platform platform{registry, system,   devices, display,   network, multimedia,
                                shell,    security, wmi,     processor, locale,  desktop};
};

RecordingPlatform::RecordingPlatform(platform::Platform& real, CaptureLog& log)
    : parts_(std::make_unique<Parts>(real, log)) {}
// Defined here rather than in the class because deleting the Parts needs its complete type, which
// only this file has.
RecordingPlatform::~RecordingPlatform() = default;
// The reference points into the Parts, so it and whatever was obtained through it must not be used
// after this object is gone.
platform::Platform& RecordingPlatform::platform() { return parts_->platform; }

}  // namespace halvix::capture
