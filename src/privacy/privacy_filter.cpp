/*
 * Collects the texts that identify the machine and its user, and replaces them in output by
 * numbered placeholders such as "<serial 1>". FindIdentifiers runs the sources in table order and
 * adds their values to a PrivacyFilter, which drops empty, meaningless and repeated ones. An
 * OutputFilter scans a text against that list, longest value first, and takes placeholders from a
 * numbering that several filters can share. The numbering is looked up by entry position, so
 * entries are appended and not moved. HidingFilter wraps the gathering and the filtering in
 * callables.
 */
#include "privacy/privacy_filter.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include "common/text.h"
#include "hardware/disk_info.h"
#include "hardware/disk_smart.h"
#include "readers/registry_reader.h"
#include "software/hdd_serial.h"
#include "software/personal_info.h"
#include "summary/identity_probes.h"

namespace halvix::privacy {

// Rows are found by kind, not by position, so their order is free. The words appear in the output
// inside the angle brackets.
const std::array<KindRow, 10> kKinds = {{
    {IdentifierKind::Serial, "serial"},
    {IdentifierKind::ProductId, "product ID"},
    {IdentifierKind::MacAddress, "MAC"},
    {IdentifierKind::IpAddress, "IP"},
    {IdentifierKind::ComputerName, "computer"},
    {IdentifierKind::UserName, "user"},
    {IdentifierKind::DomainName, "domain"},
    {IdentifierKind::Owner, "owner"},
    {IdentifierKind::Organisation, "organisation"},
    {IdentifierKind::UserFolder, "user folder"},
}};

const char* PlaceholderWord(IdentifierKind kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind) return row.placeholder;
    // A kind without a row still gets hidden, under this general word.
    return "private";
}

namespace {

// Only A to Z are folded, whatever the locale; bytes from 0x80 up come back unchanged, so accented
// letters must match exactly.
unsigned char lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// Letters, digits and every byte of the code page's upper half (accented letters).
bool isWordByte(unsigned char c) {
    // Hyphens and underscores are not word bytes, so the value "lab" is found in "lab_2" but not
    // in "labels".
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// One character repeated ("0", "00000000", "XXXX"): what an unset serial
// holds. A single letter is a name, though ("b" may be a user).
bool identifiesNothing(std::string_view value) {
    if (value.empty()) return true;
    const unsigned char c = static_cast<unsigned char>(value.front());
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
    if (letter && value.size() == 1) return false;
    // True when no byte differs from the first: "0000" holds nothing, "0001" does. A lone digit or
    // punctuation mark also ends up here and counts as nothing.
    return value.find_first_not_of(value.front()) == std::string_view::npos;
}

}  // namespace

// Trimming comes before the tests, so a value padded with blanks is compared, and later searched
// for, without them.
void PrivacyFilter::add(IdentifierKind kind, std::string_view raw) {
    const std::string value = text::Trim(raw);
    if (identifiesNothing(value)) return;
    for (const Entry& e : entries_)
        if (sameIgnoringCase(e.value, value)) return;  // the first kind it was found as stands
    entries_.push_back({kind, value});
    // byLength_ holds positions in entries_, not values. Sorting it leaves entries_ in the order
    // found, which the placeholder lookup relies on.
    byLength_.push_back(entries_.size() - 1);
    // Longest first, so that value() tries "LAB-7" before "LAB"; the stable sort keeps values of
    // equal length in the order found.
    std::stable_sort(byLength_.begin(), byLength_.end(), [this](std::size_t a, std::size_t b) {
        return entries_[a].value.size() > entries_[b].value.size();
    });
}

// Makes the same list with its values in another form. Entry i of the result is entry i of this
// list, so both can share one numbering; for that reason nothing is dropped here, not even a value
// that converts to empty or to a repeat.
PrivacyFilter PrivacyFilter::converted(const std::function<std::string(const Entry&)>& convert) const {
    PrivacyFilter out;
    for (const Entry& e : entries_) out.entries_.push_back({e.kind, convert(e)});
    out.byLength_.resize(out.entries_.size());
    for (std::size_t i = 0; i < out.byLength_.size(); ++i) out.byLength_[i] = i;
    // The order is worked out afresh, since a conversion may change the lengths.
    std::stable_sort(out.byLength_.begin(), out.byLength_.end(), [&out](std::size_t a, std::size_t b) {
        return out.entries_[a].value.size() > out.entries_[b].value.size();
    });
    return out;
}

OutputFilter::OutputFilter(const PrivacyFilter& identifiers)
    : identifiers_(identifiers), numbering_(std::make_shared<Numbering>()) {}

// Shares the numbering of `numberedWith`, so an identifier has the same placeholder in both
// filters. `converted` must list the same identifiers in the same order, as
// PrivacyFilter::converted does, because placeholders are stored by position.
OutputFilter::OutputFilter(const PrivacyFilter& converted, const OutputFilter& numberedWith)
    : identifiers_(converted), numbering_(numberedWith.numbering_) {}

const std::string& OutputFilter::placeholderOf(std::size_t entry) {
    std::vector<std::string>& placeholders = numbering_->placeholders;
    // The first filter to need a placeholder sizes the shared list; an empty string marks an entry
    // not shown yet.
    if (placeholders.size() < identifiers_.entries_.size()) placeholders.resize(identifiers_.entries_.size());
    std::string& placeholder = placeholders.at(entry);
    if (placeholder.empty()) {
        const IdentifierKind kind = identifiers_.entries_.at(entry).kind;
        // Numbers are given on first showing and counted per kind: if the fifth serial in the list
        // is the first to appear in the output, it becomes "<serial 1>" and keeps that number.
        // at() throws for a kind beyond the counters, so a new kind needs room there too.
        const int number = ++numbering_->shownOfKind.at(static_cast<std::size_t>(kind));
        placeholder = std::string("<") + PlaceholderWord(kind) + " " + std::to_string(number) + ">";
    }
    return placeholder;
}

// Walks the text once from left to right; at each position the first fitting value is replaced,
// otherwise one byte is copied.
std::string OutputFilter::value(std::string_view text) {
    const std::vector<PrivacyFilter::Entry>& entries = identifiers_.entries_;
    // Only a text that equals one of these exactly is passed through; a longer text that contains
    // one is still searched.
    if (entries.empty()) return std::string(text);
    // What a probe gives when the system gave nothing is the program's own text.
    for (const char* notFound : {"Not detected", "Not Detected", "Not Installed", "Unknown", "<info not available>"})
        if (text == notFound) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::optional<std::size_t> hit;
        // A value only matches where it is not glued to more of a word: the
        // byte before and after must not continue a word the value begins or ends with.
        const bool startsWord = i == 0 || !isWordByte(static_cast<unsigned char>(text[i - 1]));
        // The first fit is the longest one. With the computer "LAB-7" and the user "lab", the text
        // "LAB-7" becomes "<computer 1>" and not "<user 1>-7".
        for (std::size_t index : identifiers_.byLength_) {
            const PrivacyFilter::Entry& e = entries[index];
            const std::size_t n = e.value.size();
            // An empty value, which a conversion may leave, would match everywhere without moving
            // i forward. The second test keeps the comparison inside the text.
            if (n == 0 || n > text.size() - i) continue;
            if (isWordByte(static_cast<unsigned char>(e.value.front())) && !startsWord) continue;
            if (!sameIgnoringCase(text.substr(i, n), e.value)) continue;
            // The end is checked only if the value itself ends in a word byte; one that ends in
            // punctuation may be followed by anything.
            if (isWordByte(static_cast<unsigned char>(e.value.back())) && i + n < text.size() &&
                isWordByte(static_cast<unsigned char>(text[i + n])))
                continue;
            hit = index;
            break;
        }
        if (hit) {
            out += placeholderOf(*hit);
            // The scan resumes after the matched text and does not look into the placeholder, so a
            // user called "serial" does not alter "<serial 1>".
            i += entries[*hit].value.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

namespace {

using platform::Platform;
using platform::RootKey;

// Wraps a single reading as a source's result; an empty reading becomes an empty list.
std::vector<std::string> one(std::string value) {
    if (value.empty()) return {};
    return {std::move(value)};
}

// A missing key gives no values, so sources for NT and for 9x can both be tried on either system.
std::vector<std::string> registryText(Platform& p, const char* path, const char* name) {
    const RegKey key = RegKey::open(p.registry, RootKey::LocalMachine, path);
    if (!key) return {};
    return one(key.readTextOrEmpty(name));
}

std::vector<std::string> wmiText(Platform& p, const char* wmiClass, const char* property) {
    return one(summary::QueryWMIProperty(p, "", wmiClass, property));
}

// Despite the name, drives of all types are returned, as DriveEntries gives them; the callers
// below test the type themselves.
std::vector<std::string> fixedDriveLetters(Platform& p) {
    std::vector<std::string> drives;
    for (const std::string& entry : hardware::DriveEntries(p.system.logicalDriveStrings())) drives.push_back(entry);
    return drives;
}

std::vector<std::string> volumeSerials(Platform& p) {
    std::vector<std::string> out;
    for (const std::string& drive : fixedDriveLetters(p)) {
        const platform::DriveType type = p.system.driveType(drive + "\\");
        // A floppy or CD asked for its volume would wait for a disk to be inserted.
        if (type != platform::DriveType::Fixed && type != platform::DriveType::RamDisk) continue;
        // Zero is tested as a number, before VolumeSerialText turns it into text, so the result
        // does not depend on how that text is written.
        if (const auto volume = p.system.volumeInformation(drive + "\\"))
            if (volume->serialNumber != 0) out.push_back(hardware::VolumeSerialText(volume->serialNumber));
    }
    return out;
}

std::vector<std::string> smartSerials(Platform& p) {
    std::vector<std::string> out;
    for (const std::string& drive : fixedDriveLetters(p)) {
        const platform::DriveType type = p.system.driveType(drive + "\\");
        if (type != platform::DriveType::Fixed) continue;
        // This may find the same serial as the first hard disk's source; add() drops the repeat.
        const hardware::SmartSection smart = hardware::ReadSmartSection(p, drive[0], type);
        if (!smart.serial.empty()) out.push_back(smart.serial);
    }
    return out;
}

std::vector<std::string> hostAddresses(Platform& p) {
    std::vector<std::string> out;
    if (const auto addresses = p.network.hostAddresses())
        for (const std::string& a : *addresses)
            if (a.rfind("127.", 0) != 0 && a != "0.0.0.0") out.push_back(a);  // loopback names no machine
    return out;
}

// The profile folder: the shell's Startup folder up to the folder named after the user.
std::vector<std::string> userFolders(Platform& p) {
    const std::string user = software::ReadUserName(p);
    if (user.empty()) return {};
    std::vector<std::string> out;
    out.push_back("C:\\Documents and Settings\\" + user);  // where the startup list looks without the shell
    // Goes through the path one component at a time and cuts after the first that equals the user
    // name. For the user "lab", "C:\WINDOWS\Profiles\lab\Start Menu\Programs\Startup" gives
    // "C:\WINDOWS\Profiles\lab".
    if (const auto startup = p.shell.folderPath(platform::ShellFolder::Startup)) {
        std::size_t start = 0;
        while (start < startup->size()) {
            std::size_t end = startup->find('\\', start);
            if (end == std::string::npos) end = startup->size();
            if (sameIgnoringCase(std::string_view(*startup).substr(start, end - start), user)) {
                // The closing backslash is left off, so the folder matches with or without more
                // path behind it. Being longer than the user name, it is tried first and replaced
                // whole.
                out.push_back(startup->substr(0, end));
                break;
            }
            start = end + 1;
        }
    }
    return out;
}

constexpr const char* kNtCurrentVersion = "\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
constexpr const char* kCurrentVersion = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

}  // namespace

// The order matters: a value found by two sources keeps the kind of the earlier one, so a computer
// named like its user is shown as a computer.
const std::vector<IdentifierSource> kIdentifierSources = {
    {IdentifierKind::Serial, "BIOS serial number (Win32_BIOS)",
     [](Platform& p) { return wmiText(p, "Win32_BIOS", "SerialNumber"); }},
    {IdentifierKind::Serial, "board serial number (Win32_BaseBoard)",
     [](Platform& p) { return wmiText(p, "Win32_BaseBoard", "SerialNumber"); }},
    {IdentifierKind::Serial, "system serial number (Win32_ComputerSystemProduct)",
     [](Platform& p) { return wmiText(p, "Win32_ComputerSystemProduct", "IdentifyingNumber"); }},
    {IdentifierKind::Serial, "first hard disk's serial number",
     [](Platform& p) {
         // On failure ReadDriveSerial returns an error text instead of an empty string; it must
         // not enter the list as if it were a serial.
         const std::string serial = software::ReadDriveSerial(p);
         return serial == software::kDriveSerialError ? std::vector<std::string>() : one(serial);
     }},
    {IdentifierKind::Serial, "hard disks' serial numbers (IDENTIFY)", smartSerials},
    {IdentifierKind::Serial, "volume serial numbers", volumeSerials},
    {IdentifierKind::ProductId, "product ID", [](Platform& p) { return one(software::ReadProductId(p)); }},
    {IdentifierKind::ProductId, "product ID (NT)", [](Platform& p) { return registryText(p, kNtCurrentVersion, "ProductId"); }},
    {IdentifierKind::MacAddress, "adapter address (NetBIOS)", [](Platform& p) { return one(software::ReadMacAddress(p)); }},
    {IdentifierKind::IpAddress, "host addresses", hostAddresses},
    {IdentifierKind::ComputerName, "computer name", [](Platform& p) { return one(software::ReadComputerName(p)); }},
    {IdentifierKind::UserName, "user name", [](Platform& p) { return one(software::ReadUserName(p)); }},
    {IdentifierKind::DomainName, "logon domain",
     [](Platform& p) {
         return registryText(p, "\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon", "DefaultDomainName");
     }},
    {IdentifierKind::DomainName, "DNS domain",
     [](Platform& p) { return registryText(p, "\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters", "Domain"); }},
    {IdentifierKind::DomainName, "workgroup (9x)",
     [](Platform& p) { return registryText(p, "\\System\\CurrentControlSet\\Services\\VxD\\VNETSUP", "Workgroup"); }},
    {IdentifierKind::Owner, "registered owner", [](Platform& p) { return registryText(p, kNtCurrentVersion, "RegisteredOwner"); }},
    {IdentifierKind::Owner, "registered owner (9x)", [](Platform& p) { return registryText(p, kCurrentVersion, "RegisteredOwner"); }},
    {IdentifierKind::Organisation, "registered organisation",
     [](Platform& p) { return registryText(p, kNtCurrentVersion, "RegisteredOrganization"); }},
    {IdentifierKind::Organisation, "registered organisation (9x)",
     [](Platform& p) { return registryText(p, kCurrentVersion, "RegisteredOrganization"); }},
    {IdentifierKind::UserFolder, "user profile folder", userFolders},
};

// The try block stands inside the loop, so one failing source does not stop those after it. A
// source returns its whole list before anything is added, so one that throws adds nothing.
PrivacyFilter FindIdentifiers(platform::Platform& platform) {
    PrivacyFilter filter;
    for (const IdentifierSource& source : kIdentifierSources) {
        try {
            for (const std::string& value : source.read(platform)) filter.add(source.kind, value);
        } catch (const std::exception&) {
            // A source that cannot be read holds nothing to hide.
        }
    }
    return filter;
}

// Both callables keep a reference to `platform`, which must outlive them. They share `found`, a
// pointer to the current list: a later gathering puts a new list in its place and leaves the old
// one to the filters that hold it.
ValueHiding HidingFilter(platform::Platform& platform) {
    // Each showing keeps the identifiers it was made over, whatever is found later.
    auto found = std::make_shared<std::shared_ptr<const PrivacyFilter>>();
    // Needs *found to be set, which both callers see to first. Each call makes a new OutputFilter,
    // so numbering starts again at 1 for each showing.
    auto over = [found]() -> ValueFilter {
        std::shared_ptr<const PrivacyFilter> identifiers = *found;
        auto output = std::make_shared<OutputFilter>(*identifiers);
        // The returned filter holds the list as well as the OutputFilter, so the list lives as
        // long as the filter is in use.
        return [identifiers, output](std::string_view value) { return output->value(value); };
    };
    ValueHiding hiding;
    hiding.again = [&platform, found, over] {
        // The sources are read only if no list exists yet; later calls reuse it.
        if (!*found) *found = std::make_shared<const PrivacyFilter>(FindIdentifiers(platform));
        return over();
    };
    hiding.afterGathering = [&platform, found, over] {
        // Starts from a copy of the earlier list, so that a value which can no longer be read
        // stays hidden, and works from an empty one if nothing was gathered before.
        PrivacyFilter all = *found ? **found : PrivacyFilter();
        const PrivacyFilter now = FindIdentifiers(platform);
        // add() skips what is already known and appends the rest, so earlier entries keep their
        // position and kind.
        for (const PrivacyFilter::Entry& e : now.entries()) all.add(e.kind, e.value);
        *found = std::make_shared<const PrivacyFilter>(std::move(all));
        return over();
    };
    return hiding;
}

}  // namespace halvix::privacy
