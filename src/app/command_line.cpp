#include "app/command_line.h"

#include "common/text.h"

namespace halvix::app {

bool CommandLine::isPrivate() const {
    return args_.size() == 3 && text::EqualsIgnoreCase(args_[0], "/PRIVATE");
}

bool CommandLine::hidesPersonalData() const {
    return !args_.empty() && text::EqualsIgnoreCase(args_[0], "/PRIVATE");
}

bool CommandLine::isUnattended() const {
    const std::size_t i = modeIndex();
    return args_.size() == i + 2 &&
           (text::EqualsIgnoreCase(args_[i], "/AUTO") || text::EqualsIgnoreCase(args_[i], "/JSON")) &&
           !args_[i + 1].empty();
}

bool CommandLine::isJson() const { return isUnattended() && text::EqualsIgnoreCase(args_[modeIndex()], "/JSON"); }

const std::string& CommandLine::unattendedFile() const { return args_.at(modeIndex() + 1); }

bool CommandLine::isCapture() const {
    const std::size_t i = modeIndex();
    return args_.size() == i + 2 && text::EqualsIgnoreCase(args_[i], "/CAPTURE") && !args_[i + 1].empty();
}

const std::string& CommandLine::captureFile() const { return args_.at(modeIndex() + 1); }

bool CommandLine::noCom() const { return !args_.empty() && text::EqualsIgnoreCase(args_[0], "/nocom"); }

std::vector<std::string> CommandLine::split(const std::string& commandLine) {
    std::vector<std::string> words;
    std::size_t i = 0;
    const std::size_t n = commandLine.size();
    bool first = true;
    while (true) {
        while (i < n && (commandLine[i] == ' ' || commandLine[i] == '\t')) ++i;
        if (i >= n) break;
        std::string word;
        bool quoted = false;
        if (first) {
            // The program name ends at the closing quote or the first blank; no escapes.
            if (commandLine[i] == '"') {
                ++i;
                while (i < n && commandLine[i] != '"') word += commandLine[i++];
                if (i < n) ++i;
            } else {
                while (i < n && commandLine[i] != ' ' && commandLine[i] != '\t') word += commandLine[i++];
            }
            words.push_back(word);
            first = false;
            continue;
        }
        while (i < n && (quoted || (commandLine[i] != ' ' && commandLine[i] != '\t'))) {
            std::size_t slashes = 0;
            while (i < n && commandLine[i] == '\\') {
                ++slashes;
                ++i;
            }
            if (i < n && commandLine[i] == '"') {
                word.append(slashes / 2, '\\');
                if (slashes % 2 == 1) {
                    word += '"';
                    ++i;
                } else if (quoted && i + 1 < n && commandLine[i + 1] == '"') {
                    word += '"';  // "" inside quotes is a literal quote
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                word.append(slashes, '\\');
                if (i < n && (quoted || (commandLine[i] != ' ' && commandLine[i] != '\t'))) word += commandLine[i++];
            }
        }
        words.push_back(word);
    }
    return words;
}

}  // namespace halvix::app
