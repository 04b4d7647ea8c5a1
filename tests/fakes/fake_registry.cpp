/*
 * Parses .reg text into an in-memory tree of nodes and answers registry calls from it. Loading
 * joins continued lines, then creates or deletes keys and values line by line; opening walks the
 * tree and hands out a FakeKey that borrows the node it found. Names are UTF-16 in the tree and
 * leave it as a pair: a readable form that can lose characters and an exact byte form used for
 * looking them up again. Nodes are owned through unique_ptr, so adding siblings never moves them,
 * but deleting a tree ends the life of its nodes and a FakeKey on one must not be used afterwards.
 */
#include "fakes/fake_registry.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/text.h"

namespace halvix::fakes {

using platform::RegistryAccess;
using platform::RegistryName;
using platform::RegistryType;
using platform::RegistryValue;
using platform::RegistryView;
using platform::RootKey;

namespace {

// A fixture's name: its bytes as Latin-1, "{U+XXXX}" as that code unit.
std::u16string nameFromFixture(std::string_view s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.substr(i, 3) == "{U+") {
            // Between the brace and the closing one lie "U+" and one to four hex digits, so the
            // number fits one char16_t. In "{U+20AC}" the distance is 7 and the unit is 0x20AC.
            // Other lengths are kept as literal text.
            const auto close = s.find('}', i);
            if (close != std::string_view::npos && close - i >= 4 && close - i <= 7) {
                out += static_cast<char16_t>(std::stoul(std::string(s.substr(i + 3, close - i - 3)), nullptr, 16));
                i = close;
                continue;
            }
        }
        // Going through unsigned char stops sign extension: byte 0xE9 must become U+00E9, not
        // U+FFE9, where char is signed.
        out += static_cast<char16_t>(static_cast<unsigned char>(s[i]));
    }
    return out;
}

// As the Win32 registry shows a name: "?" for what the code page (Latin-1
// here) lacks and for a NUL.
std::string shownName(const std::u16string& name) {
    std::string out;
    // Several different names can come out the same here, for instance U+20AC and U+0416 both as
    // "?", so lookups need the exact form.
    for (char16_t c : name) out += c != 0 && c < 0x100 ? static_cast<char>(c) : '?';
    return out;
}

// Lossless form, two bytes per unit with the low byte first: U+20AC becomes AC 20, "A" becomes 41
// 00. Embedded NULs survive because the string carries its length.
std::string exactName(const std::u16string& name) {
    std::string out;
    for (char16_t c : name) {
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    }
    return out;
}

// Inverse of exactName. An empty string gives the empty name, which is the key's default value; an
// odd last byte is dropped.
std::u16string fromExact(const std::string& exact) {
    std::u16string out;
    for (std::size_t i = 0; i + 1 < exact.size(); i += 2)
        out += static_cast<char16_t>(static_cast<unsigned char>(exact[i]) | static_cast<unsigned char>(exact[i + 1]) << 8);
    return out;
}

// Folds only a to z, so beyond ASCII the code units must match exactly.
bool sameName(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) return false;
    auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

// Empty parts are dropped, so leading, doubled and trailing backslashes don't matter and an empty
// path gives no parts, meaning the starting key itself. Splitting comes before decoding, so
// "{U+5C}" puts a backslash inside a name without dividing it.
std::vector<std::u16string> splitPath(std::string_view path) {
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.push_back(nameFromFixture(path.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

// Matches the whole root name in its long or short form; on false, root is left unset.
bool parseRoot(const std::string& name, RootKey& root) {
    static const std::pair<const char*, RootKey> roots[] = {
        {"HKEY_LOCAL_MACHINE", RootKey::LocalMachine}, {"HKLM", RootKey::LocalMachine},
        {"HKEY_CURRENT_USER", RootKey::CurrentUser},   {"HKCU", RootKey::CurrentUser},
        {"HKEY_CLASSES_ROOT", RootKey::ClassesRoot},   {"HKEY_USERS", RootKey::Users},
        {"HKEY_CURRENT_CONFIG", RootKey::CurrentConfig},
    };
    for (const auto& [n, r] : roots)
        if (text::EqualsIgnoreCase(name, n)) {
            root = r;
            return true;
        }
    return false;
}

// A comma ends a byte and other non-hex characters, such as the blanks left by joined lines, are
// skipped: "01, ff" gives 01 FF. The last byte needs no comma after it.
std::vector<std::uint8_t> parseHexBytes(std::string_view s) {
    std::vector<std::uint8_t> bytes;
    std::string digits;
    for (char c : s) {
        if (std::isxdigit(static_cast<unsigned char>(c))) {
            digits += c;
        } else if (c == ',') {
            if (!digits.empty()) bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits, nullptr, 16)));
            digits.clear();
        }
    }
    if (!digits.empty()) bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits, nullptr, 16)));
    return bytes;
}

// Reads a quoted string starting at s[i] == '"'; leaves i after the closing quote.
std::string parseQuoted(std::string_view s, std::size_t& i) {
    std::string out;
    ++i;
    while (i < s.size() && s[i] != '"') {
        // A backslash is dropped and the character after it taken as it is, so an escaped quote
        // doesn't end the string.
        if (s[i] == '\\' && i + 1 < s.size()) ++i;
        out += s[i++];
    }
    // Without a closing quote this leaves i beyond the end, so callers must check i against the
    // size before indexing.
    ++i;
    return out;
}

RegistryValue parseData(std::string_view data) {
    RegistryValue v;
    if (!data.empty() && data[0] == '"') {
        std::size_t i = 0;
        std::string s = parseQuoted(data, i);
        v.type = RegistryType::String;
        v.data.assign(s.begin(), s.end());
        // String data is stored with its terminating NUL, so "ab" is the three bytes 61 62 00. The
        // hex forms below get no terminator added.
        v.data.push_back(0);
    } else if (data.rfind("dword:", 0) == 0) {
        const auto n = static_cast<std::uint32_t>(std::stoul(std::string(data.substr(6)), nullptr, 16));
        v.type = RegistryType::Dword;
        // Lowest byte first: dword:00000102 is stored as 02 01 00 00.
        v.data = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n >> 16),
                  static_cast<std::uint8_t>(n >> 24)};
    } else if (data.rfind("hex(", 0) == 0) {
        const auto close = data.find("):");
        if (close == std::string_view::npos) throw std::runtime_error("bad hex() value");
        // The type number in the parentheses is itself hexadecimal; the bytes after it are stored
        // unchanged, whatever the type.
        v.type = static_cast<RegistryType>(std::stoul(std::string(data.substr(4, close - 4)), nullptr, 16));
        v.data = parseHexBytes(data.substr(close + 2));
    } else if (data.rfind("hex:", 0) == 0) {
        v.type = RegistryType::Binary;
        v.data = parseHexBytes(data.substr(4));
    } else {
        throw std::runtime_error("unknown value data: " + std::string(data));
    }
    return v;
}

// One refusing descendant is enough to block the whole subtree.
bool refusesDeletion(const FakeRegistry::Node& node) {
    if (node.refusesDeletion) return true;
    for (const auto& c : node.children)
        if (refusesDeletion(*c)) return true;
    return false;
}

// An open key: a borrowed node plus the root, path and view it was asked for. Path and view serve
// to record further opens and are passed on to subkeys; lookups go by the node alone.
class FakeKey : public platform::RegistryKey {
public:
    FakeKey(FakeRegistry& registry, FakeRegistry::Node* node, RootKey root, std::string path, RegistryView view)
        : registry_(registry), node_(node), root_(root), path_(std::move(path)), view_(view) {}
    std::vector<RegistryName> subkeys() override {
        std::vector<RegistryName> names;
        for (const auto& c : node_->children) names.push_back({shownName(c->name), exactName(c->name)});
        return names;
    }
    std::vector<RegistryName> valueNames() override {
        std::vector<RegistryName> names;
        for (const auto& [n, v] : node_->values) names.push_back({shownName(n), exactName(n)});
        return names;
    }
    // A plain name may use the "{U+XXXX}" notation, while a RegistryName is looked up by its exact
    // form and its text is ignored.
    std::optional<RegistryValue> value(std::string_view name) override { return find(nameFromFixture(name)); }
    std::optional<RegistryValue> value(const RegistryName& name) override { return find(fromExact(name.exact)); }
    std::unique_ptr<platform::RegistryKey> open(std::string_view path, RegistryAccess access) override {
        FakeRegistry::Node* node = node_;
        for (const auto& part : splitPath(path)) {
            node = node->child(part);
            if (!node) break;
        }
        // A missing part arrives here as a null node instead of returning early, so the failed
        // attempt is recorded too.
        return opened(node, path_ + "\\" + std::string(path), access);
    }
    std::unique_ptr<platform::RegistryKey> open(const RegistryName& name, RegistryAccess access) override {
        return opened(node_->child(fromExact(name.exact)), path_ + "\\" + name.text, access);
    }
    bool deleteTree(const RegistryName& name) override {
        auto& kids = node_->children;
        const std::u16string n = fromExact(name.exact);
        const auto it = std::find_if(kids.begin(), kids.end(), [&](const auto& c) { return sameName(c->name, n); });
        // The whole subtree is checked before anything is erased, so a refusal leaves the tree
        // complete.
        if (it == kids.end() || refusesDeletion(**it)) return false;
        kids.erase(it);
        return true;
    }

private:
    std::optional<RegistryValue> find(const std::u16string& name) const {
        // Counts lookups that find nothing as well.
        ++registry_.valueReads;
        for (const auto& [n, v] : node_->values)
            if (sameName(n, name)) return v;
        return std::nullopt;
    }
    std::unique_ptr<platform::RegistryKey> opened(FakeRegistry::Node* node, std::string path, RegistryAccess access) {
        // Must come before the checks, so that refused opens are recorded, and before path is
        // moved into the new key.
        registry_.recordOpen({root_, path, access, view_});
        // Only the node's own flag counts for delete access; a refusing descendant shows up later,
        // in deleteTree.
        if (!node || (access == RegistryAccess::Delete && node->refusesDeletion)) return nullptr;
        return std::make_unique<FakeKey>(registry_, node, root_, std::move(path), view_);
    }

    FakeRegistry& registry_;
    FakeRegistry::Node* node_;
    RootKey root_;
    std::string path_;
    RegistryView view_;
};

}  // namespace

FakeRegistry::Node* FakeRegistry::Node::child(const std::u16string& n) const {
    for (const auto& c : children)
        if (sameName(c->name, n)) return c.get();
    return nullptr;
}

// An empty path gives the root's node; a root that was never created gives null, like a missing
// key.
FakeRegistry::Node* FakeRegistry::find(RootKey root, std::string_view path) const {
    const auto it = roots_.find(root);
    if (it == roots_.end()) return nullptr;
    Node* node = it->second.get();
    for (const auto& part : splitPath(path)) {
        node = node->child(part);
        if (!node) return nullptr;
    }
    return node;
}

// Existing parts are reused and keep their first spelling. New ones go at the end, so subkeys are
// listed in the order they were created.
FakeRegistry::Node* FakeRegistry::create(RootKey root, std::string_view path) {
    auto& top = roots_[root];
    if (!top) top = std::make_unique<Node>();
    Node* node = top.get();
    for (const auto& part : splitPath(path)) {
        Node* next = node->child(part);
        if (!next) {
            node->children.push_back(std::make_unique<Node>());
            next = node->children.back().get();
            next->name = part;
        }
        node = next;
    }
    return node;
}

std::string RegistryFixture(const std::string& name) {
    const std::string path = std::string(HALVIX_FIXTURES) + "/registry/" + name + ".reg";
    // HALVIX_FIXTURES must be defined by the build as a string literal. Binary mode keeps the
    // bytes unchanged; load strips the carriage returns.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void FakeRegistry::loadFixture(const std::string& name) { load(RegistryFixture(name)); }

// Merges into the tree already there, so several texts can be loaded on top of each other. On a
// bad line it throws, with the changes from earlier lines still in place.
void FakeRegistry::load(std::string_view textIn) {
    // Join continuation lines (a trailing backslash) first.
    std::vector<std::string> lines;
    std::string current;
    std::size_t start = 0;
    while (start <= textIn.size()) {
        std::size_t end = textIn.find('\n', start);
        if (end == std::string_view::npos) end = textIn.size();
        std::string line(textIn.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = text::Trim(line);
        if (!trimmed.empty() && trimmed.back() == '\\') {
            current += trimmed.substr(0, trimmed.size() - 1);  // hex data continues on the next line
        } else {
            current += trimmed;
            lines.push_back(current);
            current.clear();
        }
        start = end + 1;
    }

    Node* key = nullptr;
    for (const std::string& raw : lines) {
        const std::string line = text::Trim(raw);
        if (line.empty() || line[0] == ';' || line == "REGEDIT4" || line.rfind("Windows Registry Editor", 0) == 0)
            continue;
        if (line.front() == '[') {
            // Searches for the last bracket, so a key name may contain "]" itself.
            std::string path = line.substr(1, line.rfind(']') - 1);
            const bool remove = !path.empty() && path[0] == '-';
            if (remove) path.erase(0, 1);
            const auto slash = path.find('\\');
            RootKey root;
            if (!parseRoot(path.substr(0, slash), root)) throw std::runtime_error("unknown root: " + path);
            const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
            if (remove) {
                deleteTree(root, rest);
                // The current key may have been inside the deleted tree. Clearing it also makes a
                // value line directly after a "[-...]" line throw.
                key = nullptr;
            } else {
                key = create(root, rest);
            }
            continue;
        }
        if (!key) throw std::runtime_error("value outside a key: " + line);
        std::u16string name;
        std::size_t i = 0;
        // "@" stands for the default value, whose name stays empty.
        if (line[0] == '@') {
            i = 1;
        } else if (line[0] == '"') {
            name = nameFromFixture(parseQuoted(line, i));
        } else {
            throw std::runtime_error("bad value line: " + line);
        }
        if (i >= line.size() || line[i] != '=') throw std::runtime_error("missing '=': " + line);
        const std::string data = line.substr(i + 1);
        auto& values = key->values;
        const auto existing = std::find_if(values.begin(), values.end(),
                                           [&](const auto& p) { return sameName(p.first, name); });
        // A bare "-" deletes the value; deleting one that doesn't exist is no error.
        if (data == "-") {
            if (existing != values.end()) values.erase(existing);
            continue;
        }
        RegistryValue value = parseData(data);
        // Replacing in place keeps the value's position and its first spelling.
        if (existing != values.end())
            existing->second = std::move(value);
        else
            values.emplace_back(name, std::move(value));
    }
}

std::vector<RegistryView> FakeRegistry::views() {
    if (twoViews) return {RegistryView::Bits64, RegistryView::Bits32};
    return {RegistryView::Own};
}

std::unique_ptr<platform::RegistryKey> FakeRegistry::open(RootKey root, std::string_view path, RegistryAccess access,
                                                          RegistryView view) {
    // Records the path as the caller gave it, before the redirection below and even if the open
    // fails.
    openCalls.push_back({root, std::string(path), access, view});
    std::string where(path);
    // Imitates WOW64 redirection: in the 32-bit view "Software\Vendor" is looked up as
    // "Software\Wow6432Node\Vendor". A fixture must therefore hold its 32-bit keys under
    // Wow6432Node.
    if (twoViews && view == RegistryView::Bits32 && root == RootKey::LocalMachine) {
        const auto parts = splitPath(path);
        if (!parts.empty() && sameName(parts[0], u"Software")) {
            std::size_t at = where.find_first_not_of('\\');
            at = where.find('\\', at);
            where = at == std::string::npos ? where + "\\Wow6432Node" : where.insert(at, "\\Wow6432Node");
        }
    }
    Node* node = find(root, where);
    if (!node || (access == RegistryAccess::Delete && node->refusesDeletion)) return nullptr;
    while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
    // The key gets the requested path, not the redirected one, without trailing backslashes so
    // that subkey paths join with a single one.
    return std::make_unique<FakeKey>(*this, node, root, std::string(path), view);
}

bool FakeRegistry::exists(RootKey root, std::string_view path) const { return find(root, path) != nullptr; }

// Does nothing when the key doesn't exist, so the key must be loaded first.
void FakeRegistry::refuseDeletion(RootKey root, std::string_view path) {
    if (Node* node = find(root, path)) node->refusesDeletion = true;
}

// Gives the same pair that a FakeKey lists for this name, ready to compare or to pass to open.
RegistryName FakeRegistry::nameOf(std::string_view fixtureName) {
    const std::u16string n = nameFromFixture(fixtureName);
    return {shownName(n), exactName(n)};
}

// Deletes directly, without looking at refusesDeletion, unlike the deletion through a FakeKey. A
// root itself can't be deleted: an empty path returns false.
bool FakeRegistry::deleteTree(RootKey root, std::string_view path) {
    auto parts = splitPath(path);
    if (parts.empty()) return false;
    const std::u16string leaf = parts.back();
    parts.pop_back();
    auto it = roots_.find(root);
    if (it == roots_.end()) return false;
    Node* parent = it->second.get();
    for (const auto& p : parts) {
        parent = parent->child(p);
        if (!parent) return false;
    }
    auto& kids = parent->children;
    const auto at = std::find_if(kids.begin(), kids.end(), [&](const auto& c) { return sameName(c->name, leaf); });
    if (at == kids.end()) return false;
    kids.erase(at);
    return true;
}

}  // namespace halvix::fakes
