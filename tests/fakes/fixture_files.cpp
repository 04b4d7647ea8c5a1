#include "fakes/fixture_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/text.h"

namespace halvix::fakes {

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

CpuidDump SplitCpuidDump(const std::string& text) {
    CpuidDump dump;
    std::istringstream in(text);
    std::string* into = &dump.leaves;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (into == &dump.leaves && line == "----") {
            into = &dump.expected;
            continue;
        }
        *into += line + "\n";
    }
    return dump;
}

CpuidDump LoadCpuidFixture(const std::string& name) {
    const std::string path = std::string(HALVIX_FIXTURES) + "/cpuid/" + name + ".cpuid";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return SplitCpuidDump(ReadWholeFile(path));
}

std::string OpenRequestText(const platform::OpenRequest& request) {
    return request.path + text::Format(" access %X share %X disposition %X", request.access, request.share,
                                       request.disposition);
}

}  // namespace halvix::fakes
