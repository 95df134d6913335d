#include "support/size_check.h"

#include <gtest/gtest.h>

#include "engine/core/size_check.h"
#include "support/site_watch.h"

namespace testing_support {

namespace {

SiteWatch& watch() {
    static SiteWatch w("size case", KESTRAVA_SIZES_ALLOW, "tools/sizes_allow.txt",
                       "KESTRAVA_SIZE_SITES_OUT");
    return w;
}

// At the end of a whole run of the binary: an entry firing less than its count fails.
[[maybe_unused]] ::testing::Environment* const kWholeRun =
    ::testing::AddGlobalTestEnvironment(wholeRunCheckOf(watch));

}  // namespace

std::string sizeSiteFile(const std::string& compiledPath) {
    return siteFile(compiledPath);
}

void startSizeWatch() {
    watch().start();
    engine::SizeCheck::setListener([](const engine::SizeFault& fault) {
        watch().record({fault.file, fault.line, fault.node + ": " + fault.what});
    });
}

std::vector<std::string> endSizeWatch() {
    engine::SizeCheck::setListener({});
    return watch().end();
}

}  // namespace testing_support
