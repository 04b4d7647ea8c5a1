// The registry reader's type rules, over the REGEDIT4 fake that every other
// test loads its fixtures with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/error.h"
#include "fakes/fake_registry.h"
#include "readers/registry_reader.h"

namespace halvix {
namespace {

using platform::RegistryType;
using platform::RootKey;

constexpr const char* kExport = R"(REGEDIT4

[HKEY_LOCAL_MACHINE\SOFTWARE\Halvix Test]
@="default text"
"Path"="C:\\Program Files\\\"quoted\""
"Count"=dword:0000002a
"Blob"=hex:01,02,ff
"Modems"=hex(7):41,00,42,\
  00,00
"Expand"=hex(2):25,57,49,4e,25,00
"Empty"=hex(1):
"Zeta"="last"
"Alpha"="first listed after"

[HKEY_LOCAL_MACHINE\SOFTWARE\Halvix Test\Sub B]
[HKEY_LOCAL_MACHINE\SOFTWARE\Halvix Test\Sub A]
[HKEY_LOCAL_MACHINE\SOFTWARE\Halvix Test\Gone]
[-HKEY_LOCAL_MACHINE\SOFTWARE\Halvix Test\Gone]
)";

class RegistryReaderTest : public ::testing::Test {
protected:
    fakes::FakeRegistry registry{kExport};
    RegKey key = RegKey::open(registry, RootKey::LocalMachine, "\\software\\halvix test");
};

TEST_F(RegistryReaderTest, TextValuesAndTheirEscapes) {
    ASSERT_TRUE(key);
    EXPECT_EQ(key.readString(""), "default text");
    EXPECT_EQ(key.readString("PATH"), "C:\\Program Files\\\"quoted\"");
    EXPECT_EQ(key.readString("Expand"), "%WIN%");
    EXPECT_EQ(key.readString("Missing"), "") << "a missing value reads as empty text";
    // Found by fuzzing a capture: a text value of no bytes, not even its NUL,
    // was read through a null buffer.
    EXPECT_EQ(key.readString("Empty"), "");
}

TEST_F(RegistryReaderTest, NonTextValuesRaiseTheRegistryClassError) {
    try {
        key.readString("Count");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Invalid data type for 'Count'");
    }
    EXPECT_THROW(key.readString("Modems"), Error);
    EXPECT_EQ(key.readInteger("Count"), 42u);
    EXPECT_THROW(key.readInteger("Path"), Error);
    EXPECT_FALSE(key.readInteger("Missing"));
}

TEST_F(RegistryReaderTest, TextIfStringTakesOtherTypesAsAbsent) {
    EXPECT_EQ(key.readTextIfString("Path"), "C:\\Program Files\\\"quoted\"");
    EXPECT_EQ(key.readTextIfString("Expand"), "%WIN%");
    for (const char* name : {"Count", "Blob", "Modems", "Missing"}) EXPECT_EQ(key.readTextIfString(name), std::nullopt) << name;
}

TEST_F(RegistryReaderTest, RawBytesAcrossContinuationLinesAndTheBufferLimit) {
    const auto modems = key.raw("Modems");
    ASSERT_TRUE(modems);
    EXPECT_EQ(modems->type, RegistryType::MultiString);
    EXPECT_EQ(modems->data, (std::vector<std::uint8_t>{0x41, 0, 0x42, 0, 0}));
    EXPECT_EQ(key.readRawFitting("Blob", 3), (std::vector<std::uint8_t>{1, 2, 0xFF}));
    EXPECT_FALSE(key.readRawFitting("Blob", 2)) << "data longer than the buffer is not read";
}

TEST_F(RegistryReaderTest, EnumerationKeepsTheExportsOrderAndDeletedKeysAreGone) {
    EXPECT_EQ(key.valueNames(), (std::vector<std::string>{"", "Path", "Count", "Blob", "Modems", "Expand", "Empty", "Zeta", "Alpha"}));
    EXPECT_EQ(key.subkeyNames(), (std::vector<std::string>{"Sub B", "Sub A"}));
    EXPECT_FALSE(RegKey::open(registry, RootKey::LocalMachine, "SOFTWARE\\Halvix Test\\Gone"));
}

TEST_F(RegistryReaderTest, KeysAreOpenedForReadingOnly) {
    ASSERT_FALSE(registry.openCalls.empty());
    for (const auto& call : registry.openCalls) EXPECT_EQ(call.access, platform::RegistryAccess::Read);
}

// Each read is a call into the system (under Wine a round trip to its
// server): a text was read once to check its type and again for its text.
TEST_F(RegistryReaderTest, EachTextIsReadOnce) {
    const struct {
        const char* name;
        std::string (RegKey::*read)(std::string_view) const;
    } cases[] = {{"Zeta", &RegKey::readString},       {"Zeta", &RegKey::readTextOrEmpty},
                 {"Count", &RegKey::readTextOrEmpty}, {"Missing", &RegKey::readTextOrEmpty},
                 {"Missing", &RegKey::readString}};
    for (const auto& c : cases) {
        registry.valueReads = 0;
        (key.*c.read)(c.name);
        EXPECT_EQ(registry.valueReads, 1u) << c.name;
    }
    registry.valueReads = 0;
    EXPECT_EQ(key.readStringIfPresent("Zeta"), "last");
    EXPECT_EQ(key.readStringIfPresent("Missing"), std::nullopt);
    EXPECT_THROW(key.readStringIfPresent("Count"), Error);
    EXPECT_EQ(registry.valueReads, 3u);
}

TEST(FakeRegistry, NamesOutsideTheCodePageAndWithANulAreTheirOwnKeys) {
    fakes::FakeRegistry registry(R"(REGEDIT4
[HKEY_CURRENT_USER\K\Tool?]
"v"="question mark"
[HKEY_CURRENT_USER\K\Tool{U+4E00}]
"v"="one"
[HKEY_CURRENT_USER\K\Hid{U+0000}x]
"v"="nul"
)");
    const RegKey k = RegKey::open(registry, RootKey::CurrentUser, "K");
    const auto names = k.subkeys();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(k.subkeyNames(), (std::vector<std::string>{"Tool?", "Tool?", "Hid?x"}));
    EXPECT_NE(names[0], names[1]);
    EXPECT_EQ(k.subkey(names[0]).readString("v"), "question mark");
    EXPECT_EQ(k.subkey(names[1]).readString("v"), "one");
    EXPECT_EQ(k.subkey(names[2]).readString("v"), "nul");
    EXPECT_EQ(k.subkey("Tool?").readString("v"), "question mark");
}

TEST(FakeRegistry, DeleteTreeRemovesAKeyWithItsSubkeys) {
    fakes::FakeRegistry registry("REGEDIT4\n\n[HKEY_CURRENT_USER\\A\\B\\C]\n\"v\"=\"x\"\n");
    EXPECT_TRUE(registry.deleteTree(RootKey::CurrentUser, "A\\B"));
    EXPECT_TRUE(registry.exists(RootKey::CurrentUser, "A"));
    EXPECT_FALSE(registry.exists(RootKey::CurrentUser, "A\\B\\C"));
    EXPECT_FALSE(registry.deleteTree(RootKey::CurrentUser, "A\\B"));
}

}  // namespace
}  // namespace halvix
