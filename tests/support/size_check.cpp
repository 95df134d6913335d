#include "support/size_check.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/size_check.h"

namespace testing_support {

namespace {

struct AllowEntry {
    int count = 0;
    std::string reason;
};

// The entries of this binary, by source file.
using AllowList = std::map<std::string, AllowEntry>;

std::string binaryName() {
    return program_invocation_short_name;
}

const AllowList& allowList() {
    static const AllowList list = [] {
        AllowList out;
        std::ifstream in(KESTRAVA_SIZES_ALLOW);
        if (!in) {
            ADD_FAILURE() << "size case: cannot read " << KESTRAVA_SIZES_ALLOW;
            return out;
        }
        const std::string self = binaryName();
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string binary;
            std::string file;
            AllowEntry entry;
            if (!(fields >> binary >> file >> entry.count)) {
                ADD_FAILURE() << "size case: unreadable line in the allow list: " << line;
                continue;
            }
            std::getline(fields >> std::ws, entry.reason);
            if (binary == self) out[file] = entry;
        }
        return out;
    }();
    return list;
}

struct Watch {
    bool on = false;
    std::vector<engine::SizeFault> faults;  // this test's
    // Every distinct call seen in this process, by file: "file" -> lines.
    std::map<std::string, std::set<unsigned>> seen;
    bool anyTest = false;
};

Watch& watch() {
    static Watch w;
    return w;
}

// At the end of a whole run of the binary: an entry firing less than its count fails.
class WholeRunCheck : public ::testing::Environment {
  public:
    void TearDown() override {
        const Watch& w = watch();
        if (!w.anyTest) return;
        if (GTEST_FLAG_GET(filter) != "*" || std::getenv("GTEST_TOTAL_SHARDS") != nullptr) return;
        for (const auto& [file, entry] : allowList()) {
            const auto it = w.seen.find(file);
            const int fired = it == w.seen.end() ? 0 : static_cast<int>(it->second.size());
            if (fired == 0) {
                ADD_FAILURE() << "size case: tools/sizes_allow.txt lists " << binaryName() << " "
                              << file << ", which no longer fires: take the entry out";
            } else if (fired < entry.count) {
                ADD_FAILURE() << "size case: tools/sizes_allow.txt lets " << binaryName() << " "
                              << file << " fire " << entry.count << " time(s), now " << fired
                              << ": lower the count";
            }
        }
        if (const char* out = std::getenv("KESTRAVA_SIZE_SITES_OUT")) {
            std::ofstream sites(out, std::ios::app);
            for (const auto& [file, lines] : w.seen) {
                for (const unsigned line : lines)
                    sites << binaryName() << ' ' << file << ' ' << line << '\n';
            }
        }
    }
};

[[maybe_unused]] ::testing::Environment* const kWholeRun =
    ::testing::AddGlobalTestEnvironment(new WholeRunCheck);  // gtest owns it

}  // namespace

std::string sizeSiteFile(const std::string& compiledPath) {
    for (const char* root : {"/src/", "/tests/"}) {
        const size_t at = compiledPath.rfind(root);
        if (at != std::string::npos) return compiledPath.substr(at + 1);
    }
    return compiledPath;
}

void startSizeWatch() {
    Watch& w = watch();
    w.on = true;
    w.anyTest = true;
    w.faults.clear();
    engine::SizeCheck::setListener([](const engine::SizeFault& fault) {
        Watch& current = watch();
        if (current.on) current.faults.push_back(fault);
    });
}

std::vector<std::string> endSizeWatch() {
    Watch& w = watch();
    engine::SizeCheck::setListener({});
    w.on = false;
    std::vector<std::string> failures;
    const AllowList& allow = allowList();
    std::set<std::string> over;
    std::set<std::string> named;  // each call once a test
    for (const engine::SizeFault& fault : w.faults) {
        const std::string file = sizeSiteFile(fault.file);
        std::set<unsigned>& lines = w.seen[file];
        lines.insert(fault.line);
        if (!named.insert(file + ":" + std::to_string(fault.line)).second) continue;
        const std::string where =
            file + ":" + std::to_string(fault.line) + ": " + fault.node + ": " + fault.what;
        const auto entry = allow.find(file);
        if (entry == allow.end()) {
            failures.push_back(where);
        } else if (static_cast<int>(lines.size()) > entry->second.count &&
                   over.insert(file).second) {
            failures.push_back(where + " (the allow list lets " + file + " fire " +
                               std::to_string(entry->second.count) + " time(s))");
        }
    }
    w.faults.clear();
    return failures;
}

}  // namespace testing_support
