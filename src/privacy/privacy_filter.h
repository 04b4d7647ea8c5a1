// The privacy filter: what identifies the machine or its user, found through
// the platform, and replaced in any text by a placeholder of its kind. Within
// one filter every distinct value keeps its number, so two drives' serials
// stay apart ("<serial 1>", "<serial 2>") in every output made with it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace halvix::privacy {

enum class IdentifierKind {
    Serial, ProductId, MacAddress, IpAddress, ComputerName, UserName, DomainName, Owner, Organisation, UserFolder
};

struct KindRow {
    IdentifierKind kind;
    const char* placeholder;  // the word inside "<... n>"
};
extern const std::array<KindRow, 10> kKinds;
const char* PlaceholderWord(IdentifierKind kind);

class PrivacyFilter {
public:
    struct Entry {
        IdentifierKind kind;
        std::string value;        // as found
        std::string placeholder;  // "<serial 2>"
    };

    // A value that identifies nothing (empty, blanks, one character repeated
    // such as a serial of "0" or "00000000") is not added: hiding it would
    // hide every such digit of the report instead.
    void add(IdentifierKind kind, std::string_view value);

    // Every added value replaced by its placeholder: letters compared ignoring
    // case, and only where the value stands alone (not inside a longer word or
    // number, so a computer named "VM" leaves "VMware" alone). Longer values
    // first, so that a user folder goes whole before the user name inside it.
    std::string apply(std::string_view text) const;

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
    std::vector<std::size_t> byLength_;  // indexes of entries_, longest value first
};

// Where each kind of identifier is read from. One row per source; a source
// may give several values (every drive's serial, every host address).
struct IdentifierSource {
    IdentifierKind kind;
    const char* what;  // for the documentation and the tests' messages
    std::vector<std::string> (*read)(platform::Platform& platform);
};
extern const std::vector<IdentifierSource> kIdentifierSources;

// Every source of the table read through the platform; a source that fails
// gives nothing.
PrivacyFilter FindIdentifiers(platform::Platform& platform);

}  // namespace halvix::privacy
