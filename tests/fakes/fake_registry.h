// An in-memory registry loaded from REGEDIT4 text. Keys and values enumerate
// in the order the text gives them (so tests can pin registry order); names
// match ignoring case, as on Windows.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace halvix::fakes {

class FakeRegistry : public platform::Registry {
public:
    FakeRegistry() = default;
    explicit FakeRegistry(std::string_view regedit4) { load(regedit4); }

    // Adds the keys and values of a REGEDIT4 export ("[-key]" deletes a key).
    void load(std::string_view regedit4);

    std::unique_ptr<platform::RegistryKey> open(platform::RootKey root, std::string_view path,
                                                platform::RegistryAccess access) override;
    bool deleteTree(platform::RootKey root, std::string_view path) override;

    bool exists(platform::RootKey root, std::string_view path) const;

    struct OpenCall {
        platform::RootKey root;
        std::string path;
        platform::RegistryAccess access;
    };
    std::vector<OpenCall> openCalls;

    struct Node {
        std::string name;
        std::vector<std::unique_ptr<Node>> children;
        std::vector<std::pair<std::string, platform::RegistryValue>> values;
        Node* child(std::string_view n) const;
    };

private:
    Node* find(platform::RootKey root, std::string_view path) const;
    Node* create(platform::RootKey root, std::string_view path);
    std::map<platform::RootKey, std::unique_ptr<Node>> roots_;
};

}  // namespace halvix::fakes
