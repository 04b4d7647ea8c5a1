// An in-memory registry loaded from REGEDIT4 text. Keys and values enumerate
// in the order the text gives them (so tests can pin registry order); names
// match ignoring case, as on Windows.
//
// Names are held as the NT family holds them, in UTF-16: the text's bytes are
// taken as Latin-1, and "{U+XXXX}" in a key or value name stands for that code
// unit, so that a fixture can hold names outside the code page and names with
// a NUL ("Tool{U+4E00}", "Hid{U+0000}x"). Shown names have "?" for what the
// code page lacks, as the Win32 registry gives them.
//
// With twoViews set it stands for a 64-bit system seen by a 64-bit program:
// the 32-bit view of HKLM\Software is HKLM\Software\Wow6432Node, as there.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace halvix::fakes {

// The text of tests/fixtures/registry/<name>.reg.
std::string RegistryFixture(const std::string& name);

class FakeRegistry : public platform::Registry {
public:
    FakeRegistry() = default;
    explicit FakeRegistry(std::string_view regedit4) { load(regedit4); }

    // Adds the keys and values of a REGEDIT4 export ("[-key]" deletes a key).
    void load(std::string_view regedit4);
    // The export tests/fixtures/registry/<name>.reg.
    void loadFixture(const std::string& name);

    std::vector<platform::RegistryView> views() override;
    std::unique_ptr<platform::RegistryKey> open(platform::RootKey root, std::string_view path,
                                                platform::RegistryAccess access = platform::RegistryAccess::Read,
                                                platform::RegistryView view = platform::RegistryView::Own) override;

    // Paths as in a fixture, "{U+XXXX}" included, in the registry itself
    // (Wow6432Node spelt out).
    bool exists(platform::RootKey root, std::string_view path) const;
    bool deleteTree(platform::RootKey root, std::string_view path);
    // The key then refuses to be opened for deletion, as one whose access
    // control denies it to the user.
    void refuseDeletion(platform::RootKey root, std::string_view path);

    // The exact name of a fixture's name, as enumeration gives it.
    static platform::RegistryName nameOf(std::string_view fixtureName);

    bool twoViews = false;

    struct OpenCall {
        platform::RootKey root;
        std::string path;  // shown names; a key opened below another: the whole path
        platform::RegistryAccess access;
        platform::RegistryView view;
    };
    std::vector<OpenCall> openCalls;
    // Every read of a value, found or not: each is a call into the system.
    std::size_t valueReads = 0;

    struct Node {
        std::u16string name;
        std::vector<std::unique_ptr<Node>> children;
        std::vector<std::pair<std::u16string, platform::RegistryValue>> values;
        bool refusesDeletion = false;
        Node* child(const std::u16string& n) const;
    };

    void recordOpen(const OpenCall& call) { openCalls.push_back(call); }

private:
    Node* find(platform::RootKey root, std::string_view path) const;
    Node* create(platform::RootKey root, std::string_view path);
    std::map<platform::RootKey, std::unique_ptr<Node>> roots_;
};

}  // namespace halvix::fakes
