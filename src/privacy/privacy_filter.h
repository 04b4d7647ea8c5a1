// The privacy filter: what identifies the machine or its user, found through
// the platform, and replaced inside the values the system gave by a
// placeholder of its kind. Within one output every distinct value keeps its
// number, so two drives' serials stay apart ("<serial 1>", "<serial 2>").
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/value_filter.h"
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
        std::string value;  // as found
    };

    // A value that identifies nothing (empty, blanks, one character repeated
    // such as a serial of "0" or "00000000"; a single letter is a name) is not
    // added: hiding it would hide every such digit of the report instead.
    void add(IdentifierKind kind, std::string_view value);

    // The same identifiers, each value converted (to UTF-8, say), entry for
    // entry; an entry converted to the empty text is never looked for.
    PrivacyFilter converted(const std::function<std::string(const Entry&)>& convert) const;

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

private:
    friend class OutputFilter;
    std::vector<Entry> entries_;
    std::vector<std::size_t> byLength_;  // indexes of entries_, longest value first
};

// One output's filter (a file, the clipboard, a window's sheet, a document):
// it is given the values the system gave, one at a time in the order the
// output shows them, never the program's own words around them. Placeholders
// are numbered from 1 per kind in the order they first appear in the output,
// and a value keeps its number wherever it appears again.
class OutputFilter {
public:
    explicit OutputFilter(const PrivacyFilter& identifiers);
    // The same output over the identifiers converted (PrivacyFilter::converted):
    // one numbering for both, whichever of them shows a value first.
    OutputFilter(const PrivacyFilter& converted, const OutputFilter& numberedWith);

    // Every identifier inside the value replaced by its placeholder: letters
    // compared ignoring case, and only where the identifier stands alone (not
    // inside a longer word or number, so a computer named "VM" leaves "VMware"
    // alone). Longer values first, so that a user folder goes whole before
    // the user name inside it.
    std::string value(std::string_view gathered);

    // The placeholder of one identifier of the filter, numbered as value() numbers it.
    const std::string& placeholderOf(std::size_t entry);

private:
    struct Numbering {
        std::vector<std::string> placeholders;                               // by entry; empty until first shown
        std::array<int, std::tuple_size_v<decltype(kKinds)>> shownOfKind{};  // placeholders given, by kind
    };
    const PrivacyFilter& identifiers_;
    std::shared_ptr<Numbering> numbering_;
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

// What the windows show while Hide Personal Data is checked: each showing
// numbers its placeholders from 1. The identifiers are looked for at the
// first showing and again after each gathering; what was found once stays
// hidden, so values shown since an address changed keep their placeholder.
ValueHiding HidingFilter(platform::Platform& platform);

}  // namespace halvix::privacy
