#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "app/main_commands.h"
#include "app/main_window_texts.h"
#include "summary/summary_rows.h"

namespace halvix::app {
namespace {

// The main window's components by name, as the start-up texts make them.
struct FakeMainWindow : TextTarget {
    FakeMainWindow() {
        for (const ComponentText& t : MainWindowStartTexts()) texts[t.component] = t.text;
    }
    bool setText(const std::string& component, const std::string& text) override {
        auto it = texts.find(component);
        if (it == texts.end()) return false;
        it->second = text;
        ++writes;
        return true;
    }
    std::map<std::string, std::string> texts;
    int writes = 0;
};

std::map<std::string, std::string> asMap(const std::vector<ComponentText>& texts) {
    std::map<std::string, std::string> out;
    for (const ComponentText& t : texts) out[t.component] = t.text;
    return out;
}

// Left at their start-up texts by the English table.
const std::set<std::string> kEnglishAtStart = {
    "QuickPrint1", "SystemResourceMeters1", "FindComputer1", "GroupPolicy1", "English1", "French1", "Save2",
    "InfotoClipboard1", "Print2", "ExporttoHTML2", "CPUmeter1", "ransparentBackground2", "Label1", "Label2"};

// tests/fixtures/languages/main_window.txt, written down independently of the
// program's table: one line per component, its texts at start, in English
// and in French, nothing where the language leaves it alone.
struct ExpectedTexts {
    std::string component;
    std::string atStart;
    std::optional<std::string> english, french;
};

// UTF-8 to code page 1252, which holds every character of these texts at its
// Latin-1 code.
std::string toCodePage1252(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else if ((b == 0xC2 || b == 0xC3) && i + 1 < utf8.size()) {
            out += static_cast<char>(((b & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            ADD_FAILURE() << "a character beyond Latin-1 in the fixture: " << utf8;
        }
    }
    return out;
}

std::optional<std::string> quoted(const std::string& field, const std::string& line) {
    if (field == "-") return std::nullopt;
    EXPECT_TRUE(field.size() >= 2 && field.front() == '"' && field.back() == '"') << line;
    return toCodePage1252(field.substr(1, field.size() - 2));
}

std::vector<ExpectedTexts> expectedTexts() {
    std::ifstream in(std::string(HALVIX_FIXTURES) + "/languages/main_window.txt", std::ios::binary);
    EXPECT_TRUE(in) << "no fixture under " << HALVIX_FIXTURES;
    std::vector<ExpectedTexts> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string f; std::getline(split, f, '\t');) fields.push_back(f);
        if (fields.size() != 4) {
            ADD_FAILURE() << "not four fields: " << line;
            continue;
        }
        out.push_back({fields[0], quoted(fields[1], line).value_or(""), quoted(fields[2], line),
                       quoted(fields[3], line)});
    }
    return out;
}

TEST(MainWindowTexts, EveryCellAsWrittenDown) {
    const std::vector<ExpectedTexts> expected = expectedTexts();
    ASSERT_EQ(expected.size(), 128u) << "74 menu items, 11 tool buttons, 29 labels, 14 English keeps at start";
    const auto start = asMap(MainWindowStartTexts());
    const auto english = asMap(MainWindowTexts(Language::English));
    const auto french = asMap(MainWindowTexts(Language::French));
    std::set<std::string> listed;
    for (const ExpectedTexts& e : expected) {
        listed.insert(e.component);
        ASSERT_TRUE(start.count(e.component)) << "no start text for " << e.component;
        EXPECT_EQ(start.at(e.component), e.atStart) << e.component << " at start";
        struct Column {
            const char* name;
            const std::map<std::string, std::string>& table;
            const std::optional<std::string>& text;
        };
        for (const Column& c : {Column{"English", english, e.english}, Column{"French", french, e.french}}) {
            const auto it = c.table.find(e.component);
            if (!c.text)
                EXPECT_EQ(it, c.table.end()) << c.name << " must leave " << e.component << " alone";
            else if (it == c.table.end())
                ADD_FAILURE() << c.name << " lacks " << e.component;
            else
                EXPECT_EQ(it->second, *c.text) << c.name << ": " << e.component;
        }
    }
    // Nothing beyond what is written down.
    for (const auto* table : {&start, &english, &french})
        for (const auto& [component, text] : *table) EXPECT_TRUE(listed.count(component)) << component;
}

TEST(MainWindowTexts, EachLanguageListsItsComponentsOnce) {
    const auto start = asMap(MainWindowStartTexts());
    for (Language language : {Language::English, Language::French}) {
        std::set<std::string> seen;
        for (const ComponentText& t : MainWindowTexts(language)) {
            EXPECT_TRUE(seen.insert(t.component).second) << "twice: " << t.component;
            EXPECT_TRUE(start.count(t.component)) << "not a main window component: " << t.component;
            if (language == Language::English) {
                EXPECT_FALSE(kEnglishAtStart.count(t.component)) << t.component;
            }
        }
        // 74 menu entries, 11 tool buttons, 29 row labels; English leaves ExporttoHTML1 alone,
        // French names the 13 that English keeps at start (all but the English item).
        EXPECT_EQ(seen.size(), language == Language::English ? 113u : 127u);
        EXPECT_EQ(seen.count("ExporttoHTML1"), language == Language::English ? 0u : 1u);
    }
    EXPECT_EQ(start.size(), 114u + kEnglishAtStart.size());
}

TEST(MainWindowTexts, StartTextsOfTheRowsAreTheSheetsCaptions) {
    const auto start = asMap(MainWindowStartTexts());
    for (const summary::SummaryRow& row : summary::kSummaryRows)
        EXPECT_EQ(start.at(summary::LabelComponentName(row.number)), row.caption) << row.number;
}

// Whatever came before, the last language chosen decides every text: its own
// where its table lists the component, else the start-up text.
TEST(MainWindowTexts, EveryComponentAfterEachSequenceOfLanguages) {
    const auto english = asMap(MainWindowTexts(Language::English));
    const auto french = asMap(MainWindowTexts(Language::French));
    const FakeMainWindow atStart;
    const std::vector<std::vector<Language>> sequences = {{Language::English},
                                                          {Language::French},
                                                          {Language::French, Language::English},
                                                          {Language::English, Language::French},
                                                          {Language::French, Language::English, Language::French}};
    for (const auto& s : sequences) {
        FakeMainWindow window;
        for (Language l : s) EXPECT_TRUE(ApplyLanguage(l, window).empty());
        const auto& last = s.back() == Language::English ? english : french;
        for (const auto& [component, text] : window.texts) {
            const auto it = last.find(component);
            EXPECT_EQ(text, it != last.end() ? it->second : atStart.texts.at(component))
                << s.size() << " languages, the last " << (s.back() == Language::English ? "English" : "French")
                << ": " << component;
        }
    }
}

// What a French user saw named wrongly or left in English.
TEST(MainWindowTexts, FrenchNamesEachRowsData) {
    FakeMainWindow window;
    ApplyLanguage(Language::French, window);
    const std::pair<const char*, const char*> cases[] = {
        {"Desc1", "Windows"},
        {"Desc5", "Vitesse du processeur"},
        {"Desc6", "Cartes son"},
        {"Desc17", "Lecteurs de disque - libre"},
        {"Desc21", "Fabricant"},
        {"Desc22", "Produit"},
        {"Desc23", "Num\xE9ro de s\xE9rie"},
        {"Startup1", "D\xE9marrage"},
        {"ToolButton7", "M\xE9moire"},
        {"Save1", "Enregistrer"},
        {"QuickPrint1", "Impression rapide"},
        {"Label2", "D\xE9tails"},
    };
    for (const auto& [component, text] : cases) EXPECT_EQ(window.texts.at(component), text) << component;
}

TEST(MainWindowTexts, TheDesignedCasesAfterEnglishAndFrench) {
    FakeMainWindow window;
    ApplyLanguage(Language::English, window);
    struct Case {
        const char* component;
        const char* text;
    };
    for (const Case& c : std::initializer_list<Case>{{"Refresh1", "&System"},
                                                     {"Save1", "Save"},
                                                     {"ExporttoHTML1", "Export to HTML"},
                                                     {"Desc10", "Network Adapter"},
                                                     {"Desc19", "Firewire"},
                                                     {"Desc20", "PCMCIA (Laptops)"},
                                                     {"Desc29", "Modem"},
                                                     {"ToolButton1", "System"},
                                                     {"Label1", "Item"}})
        EXPECT_EQ(window.texts.at(c.component), c.text) << "English: " << c.component;

    ApplyLanguage(Language::French, window);
    for (const Case& c : std::initializer_list<Case>{{"Help1", "&?"},
                                                     {"ExporttoHTML1", "Exporter (HTML)"},
                                                     {"ScrollDown1", "D\xE9" "filement vers le bas"},
                                                     {"ScrollUp1", "D\xE9" "filement vers le haut"}})
        EXPECT_EQ(window.texts.at(c.component), c.text) << "French: " << c.component;

    ApplyLanguage(Language::English, window);
    EXPECT_EQ(window.texts.at("ExporttoHTML1"), "Export to HTML");  // not in the English table: the start-up text
    EXPECT_EQ(window.texts.at("QuickPrint1"), "Quick Print");
    EXPECT_EQ(window.texts.at("Help1"), "&Help");
}

TEST(MainWindowTexts, TheSameLanguageTwiceChangesNothingTheSecondTime) {
    for (Language language : {Language::English, Language::French}) {
        FakeMainWindow window;
        ApplyLanguage(language, window);
        const auto once = window.texts;
        ApplyLanguage(language, window);
        EXPECT_EQ(window.texts, once);
    }
}

TEST(MainWindowTexts, AccentedTextsAreCodePage1252Bytes) {
    const auto french = asMap(MainWindowTexts(Language::French));
    // e acute E9, e grave E8, a circumflex E2, E acute C9.
    EXPECT_EQ(french.at("MemoryInfo1"), std::string("M\xE9moire"));
    EXPECT_EQ(french.at("askManager1"), std::string("Gestionnaire des t\xE2" "ches"));
    EXPECT_EQ(french.at("Refresh1"), std::string("&Syst\xE8me"));
    EXPECT_EQ(french.at("SysEdit1"), std::string("\xC9" "diteur de configuration syst\xE8me"));
    const std::string label = french.at("Desc8");
    EXPECT_EQ(label, "R\xE9solution de l'\xE9" "cran");
    EXPECT_EQ(label.size(), 21u);  // one byte per character
}

// Alt and the letter after "&" opens a menu of the bar: one letter each, in both languages.
TEST(MainWindowTexts, EachMenuOfTheBarHasAnAccessKeyOfItsOwn) {
    for (Language language : {Language::English, Language::French}) {
        FakeMainWindow window;
        ApplyLanguage(language, window);
        std::set<char> keys;
        for (const MenuLayout& menu : MainMenuBarLayout()) {
            const std::string& caption = window.texts.at(menu.menu);
            const auto amp = caption.find('&');
            ASSERT_NE(amp, std::string::npos) << caption;
            ASSERT_LT(amp + 1, caption.size()) << caption;
            EXPECT_EQ(caption.find('&', amp + 1), std::string::npos) << caption;
            const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[amp + 1])));
            EXPECT_TRUE(keys.insert(key).second) << "a second menu on " << key << ": " << caption;
        }
    }
}

TEST(ApplyTexts, ReportsTheComponentsTheTargetLacks) {
    struct Partial : TextTarget {
        bool setText(const std::string& component, const std::string&) override { return component != "Help1"; }
    } target;
    EXPECT_EQ(ApplyLanguage(Language::French, target), std::vector<std::string>{"Help1"});
}

}  // namespace
}  // namespace halvix::app
