// The command line: "/AUTO file" and "/JSON file" (unattended mode) and
// "/CAPTURE file" (the system's answers recorded), each after an optional
// "/PRIVATE" (the privacy filter), and "/nocom"; all of it after an optional
// "/REPLAY capture" (the program shows the captured machine).
#pragma once

#include <string>
#include <vector>

namespace halvix::app {

class CommandLine {
public:
    // Arguments after the program's own path.
    explicit CommandLine(std::vector<std::string> args);

    // "/REPLAY file" first, the file not empty: its path; empty otherwise.
    const std::string& replayFile() const { return replayFile_; }
    // A single argument that is no switch (a file dropped on the program):
    // its path; empty otherwise.
    std::string soleFile() const;

    // Exactly two arguments after an optional "/PRIVATE", the first "/AUTO" or
    // "/JSON" in any case, the second not empty.
    bool isUnattended() const;
    const std::string& unattendedFile() const;  // valid when isUnattended()
    bool isJson() const;                        // "/JSON file"
    bool isPrivate() const;                     // "/PRIVATE" before a mode
    // "/PRIVATE" first, before a mode or alone (a normal start with View >
    // Hide Personal Data checked).
    bool hidesPersonalData() const;
    // Exactly two arguments after an optional "/PRIVATE", the first "/CAPTURE"
    // in any case, the second not empty.
    bool isCapture() const;
    const std::string& captureFile() const;  // valid when isCapture()
    // First argument "/nocom" in any case.
    bool noCom() const;

    // Splits a Windows command line the way the C runtime does (quotes group
    // blanks, backslashes before a quote escape it). The first word is the program.
    static std::vector<std::string> split(const std::string& commandLine);

private:
    std::size_t modeIndex() const { return isPrivate() ? 1 : 0; }
    std::vector<std::string> args_;  // after "/REPLAY file"
    std::string replayFile_;
};

}  // namespace halvix::app
