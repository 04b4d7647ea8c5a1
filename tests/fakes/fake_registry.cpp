#include "fakes/fake_registry.h"

#include <algorithm>
#include <stdexcept>

#include "common/text.h"

namespace halvix::fakes {

using platform::RegistryType;
using platform::RegistryValue;
using platform::RootKey;

namespace {

std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '\\') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

bool parseRoot(const std::string& name, RootKey& root) {
    static const std::pair<const char*, RootKey> roots[] = {
        {"HKEY_LOCAL_MACHINE", RootKey::LocalMachine}, {"HKLM", RootKey::LocalMachine},
        {"HKEY_CURRENT_USER", RootKey::CurrentUser},   {"HKCU", RootKey::CurrentUser},
        {"HKEY_CLASSES_ROOT", RootKey::ClassesRoot},   {"HKEY_USERS", RootKey::Users},
        {"HKEY_CURRENT_CONFIG", RootKey::CurrentConfig},
    };
    for (const auto& [n, r] : roots)
        if (text::equalsIgnoreCase(name, n)) {
            root = r;
            return true;
        }
    return false;
}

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
        if (s[i] == '\\' && i + 1 < s.size()) ++i;
        out += s[i++];
    }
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
        v.data.push_back(0);
    } else if (data.rfind("dword:", 0) == 0) {
        const auto n = static_cast<std::uint32_t>(std::stoul(std::string(data.substr(6)), nullptr, 16));
        v.type = RegistryType::Dword;
        v.data = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n >> 16),
                  static_cast<std::uint8_t>(n >> 24)};
    } else if (data.rfind("hex(", 0) == 0) {
        const auto close = data.find("):");
        if (close == std::string_view::npos) throw std::runtime_error("bad hex() value");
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

class FakeKey : public platform::RegistryKey {
public:
    explicit FakeKey(FakeRegistry::Node* node) : node_(node) {}
    std::vector<std::string> subkeyNames() override {
        std::vector<std::string> names;
        for (const auto& c : node_->children) names.push_back(c->name);
        return names;
    }
    std::vector<std::string> valueNames() override {
        std::vector<std::string> names;
        for (const auto& [n, v] : node_->values) names.push_back(n);
        return names;
    }
    std::optional<RegistryValue> value(std::string_view name) override {
        for (const auto& [n, v] : node_->values)
            if (text::equalsIgnoreCase(n, name)) return v;
        return std::nullopt;
    }

private:
    FakeRegistry::Node* node_;
};

}  // namespace

FakeRegistry::Node* FakeRegistry::Node::child(std::string_view n) const {
    for (const auto& c : children)
        if (text::equalsIgnoreCase(c->name, n)) return c.get();
    return nullptr;
}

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
        const std::string trimmed = text::trim(line);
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
        const std::string line = text::trim(raw);
        if (line.empty() || line[0] == ';' || line == "REGEDIT4" || line.rfind("Windows Registry Editor", 0) == 0)
            continue;
        if (line.front() == '[') {
            std::string path = line.substr(1, line.rfind(']') - 1);
            const bool remove = !path.empty() && path[0] == '-';
            if (remove) path.erase(0, 1);
            const auto slash = path.find('\\');
            RootKey root;
            if (!parseRoot(path.substr(0, slash), root)) throw std::runtime_error("unknown root: " + path);
            const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
            if (remove) {
                deleteTree(root, rest);
                key = nullptr;
            } else {
                key = create(root, rest);
            }
            continue;
        }
        if (!key) throw std::runtime_error("value outside a key: " + line);
        std::string name;
        std::size_t i = 0;
        if (line[0] == '@') {
            i = 1;
        } else if (line[0] == '"') {
            name = parseQuoted(line, i);
        } else {
            throw std::runtime_error("bad value line: " + line);
        }
        if (i >= line.size() || line[i] != '=') throw std::runtime_error("missing '=': " + line);
        const std::string data = line.substr(i + 1);
        auto& values = key->values;
        const auto existing = std::find_if(values.begin(), values.end(),
                                           [&](const auto& p) { return text::equalsIgnoreCase(p.first, name); });
        if (data == "-") {
            if (existing != values.end()) values.erase(existing);
            continue;
        }
        RegistryValue value = parseData(data);
        if (existing != values.end())
            existing->second = std::move(value);
        else
            values.emplace_back(name, std::move(value));
    }
}

std::unique_ptr<platform::RegistryKey> FakeRegistry::open(RootKey root, std::string_view path,
                                                          platform::RegistryAccess access) {
    openCalls.push_back({root, std::string(path), access});
    Node* node = find(root, path);
    if (!node) return nullptr;
    return std::make_unique<FakeKey>(node);
}

bool FakeRegistry::exists(RootKey root, std::string_view path) const { return find(root, path) != nullptr; }

bool FakeRegistry::deleteTree(RootKey root, std::string_view path) {
    auto parts = splitPath(path);
    if (parts.empty()) return false;
    const std::string leaf = parts.back();
    parts.pop_back();
    std::string parentPath;
    for (const auto& p : parts) parentPath += p + "\\";
    Node* parent = find(root, parentPath);
    if (!parent) return false;
    auto& kids = parent->children;
    const auto it = std::find_if(kids.begin(), kids.end(),
                                 [&](const auto& c) { return text::equalsIgnoreCase(c->name, leaf); });
    if (it == kids.end()) return false;
    kids.erase(it);
    return true;
}

}  // namespace halvix::fakes
