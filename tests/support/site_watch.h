#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// One fault a screen-test case saw, by the source line of the call that made it.
struct SiteFault {
    std::string file;  // as the compiler named it
    unsigned line = 0;
    std::string text;  // what the failure says after "file:line: "
};

// What the size and place cases of the screen tests share: the faults one test made fail it,
// unless the case's allow list still lists the file the call stands in. The list gives per test
// binary and source file how many distinct calls may still fire, with the reason
// ("binary file count reason", '#' for comments); a file over its count fails, and a whole run
// of a binary (no filter, no shards) fails on an entry that fires less than its count.
class SiteWatch {
  public:
    // `name` opens the messages ("size case"); `allowPath` is the list's file, `listName` how
    // the messages call it; with `sitesOutVar` set in the environment, a whole run appends the
    // calls it saw to the file it names ("binary file line").
    SiteWatch(std::string name, std::string allowPath, std::string listName,
              std::string sitesOutVar);

    void start();
    bool on() const { return on_; }
    void record(SiteFault fault);
    // One line per failure: each call once a test.
    std::vector<std::string> end();
    // At the end of the whole run of the binary.
    void checkWholeRun() const;

  private:
    struct AllowEntry {
        int count = 0;
        std::string reason;
    };
    const std::map<std::string, AllowEntry>& allowList() const;

    std::string name_;
    std::string allowPath_;
    std::string listName_;
    std::string sitesOutVar_;
    bool on_ = false;
    bool anyTest_ = false;
    std::vector<SiteFault> faults_;  // this test's
    // Every distinct call seen in this process, by file: "file" -> lines.
    std::map<std::string, std::set<unsigned>> seen_;
    mutable bool loaded_ = false;
    mutable std::map<std::string, AllowEntry> allow_;
};

// A test environment that runs the watch's whole-run check at the end of the run, for
// ::testing::AddGlobalTestEnvironment (gtest owns it).
::testing::Environment* wholeRunCheckOf(SiteWatch& (*watch)());

// The source file of a call as the lists name it: from "src/" or "tests/" on.
std::string siteFile(const std::string& compiledPath);

}  // namespace testing_support
