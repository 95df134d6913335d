/*
 * Gathers the faults reported during a test and turns those the allow list does not cover into
 * failure messages. Faults are kept between start and end; end also adds their lines to seen_,
 * which lasts over all tests. checkWholeRun then holds that total against the list, so it must
 * come after the last end.
 */
#include "support/site_watch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace testing_support {

namespace {

std::string binaryName() {
    return program_invocation_short_name;
}

// Ties the whole-run check to GoogleTest's global teardown, which comes after all tests. The watch
// is fetched through the function only then, not when this is built.
class WholeRunCheck : public ::testing::Environment {
  public:
    explicit WholeRunCheck(SiteWatch& (*watch)()) : watch_(watch) {}
    void TearDown() override { watch_().checkWholeRun(); }

  private:
    SiteWatch& (*watch_)();
};

}  // namespace

::testing::Environment* wholeRunCheckOf(SiteWatch& (*watch)()) {
    return new WholeRunCheck(watch);
}

// Cuts a path down to the part from its last src directory, or failing that its last tests
// directory: /work/src/ui/page.cpp becomes src/ui/page.cpp. Allow list entries must use this form
// to match.
std::string siteFile(const std::string& compiledPath) {
    for (const char* root : {"/src/", "/tests/"}) {
        const size_t at = compiledPath.rfind(root);
        if (at != std::string::npos) return compiledPath.substr(at + 1);
    }
    return compiledPath;
}

SiteWatch::SiteWatch(std::string name, std::string allowPath, std::string listName,
                     std::string sitesOutVar)
    : name_(std::move(name)),
      allowPath_(std::move(allowPath)),
      listName_(std::move(listName)),
      sitesOutVar_(std::move(sitesOutVar)) {}

const std::map<std::string, SiteWatch::AllowEntry>& SiteWatch::allowList() const {
    if (loaded_) return allow_;
    // Set before the file is opened, so an unreadable list is reported once and then counts as
    // empty.
    loaded_ = true;
    std::ifstream in(allowPath_);
    if (!in) {
        ADD_FAILURE() << name_ << ": cannot read " << allowPath_;
        return allow_;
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
            ADD_FAILURE() << name_ << ": unreadable line in the allow list: " << line;
            continue;
        }
        std::getline(fields >> std::ws, entry.reason);
        // Entries of other binaries are parsed too, but not kept. A file listed twice for this
        // binary takes its last entry.
        if (binary == self) allow_[file] = entry;
    }
    return allow_;
}

void SiteWatch::start() {
    on_ = true;
    anyTest_ = true;
    faults_.clear();
}

void SiteWatch::record(SiteFault fault) {
    if (on_) faults_.push_back(std::move(fault));
}

std::vector<std::string> SiteWatch::end() {
    on_ = false;
    std::vector<std::string> failures;
    const auto& allow = allowList();
    std::set<std::string> over;
    std::set<std::string> named;  // each call once a test
    for (const SiteFault& fault : faults_) {
        const std::string file = siteFile(fault.file);
        std::set<unsigned>& lines = seen_[file];
        lines.insert(fault.line);
        if (!named.insert(file + ":" + std::to_string(fault.line)).second) continue;
        const std::string where = file + ":" + std::to_string(fault.line) + ": " + fault.text;
        const auto entry = allow.find(file);
        if (entry == allow.end()) {
            // A file without an entry reports each of its lines, while one over its count is
            // reported once a test.
            failures.push_back(where);
        } else if (static_cast<int>(lines.size()) > entry->second.count &&
                   over.insert(file).second) {
            failures.push_back(where + " (the allow list lets " + file + " fire " +
                               std::to_string(entry->second.count) + " time(s))");
        }
    }
    faults_.clear();
    return failures;
}

void SiteWatch::checkWholeRun() const {
    if (!anyTest_) return;
    // A filtered or sharded run leaves tests out, so a site that stayed silent proves nothing
    // about its entry. Such a run writes no sites either.
    if (GTEST_FLAG_GET(filter) != "*" || std::getenv("GTEST_TOTAL_SHARDS") != nullptr) return;
    for (const auto& [file, entry] : allowList()) {
        const auto it = seen_.find(file);
        const int fired = it == seen_.end() ? 0 : static_cast<int>(it->second.size());
        if (fired == 0) {
            ADD_FAILURE() << name_ << ": " << listName_ << " lists " << binaryName() << " " << file
                          << ", which no longer fires: take the entry out";
        } else if (fired < entry.count) {
            ADD_FAILURE() << name_ << ": " << listName_ << " lets " << binaryName() << " " << file
                          << " fire " << entry.count << " time(s), now " << fired
                          << ": lower the count";
        }
    }
    if (const char* out = std::getenv(sitesOutVar_.c_str())) {
        // Appending lets several binaries share one output file.
        std::ofstream sites(out, std::ios::app);
        for (const auto& [file, lines] : seen_) {
            for (const unsigned line : lines)
                sites << binaryName() << ' ' << file << ' ' << line << '\n';
        }
    }
}

}  // namespace testing_support
