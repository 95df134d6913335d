#include "support/place_check.h"

#include <gtest/gtest.h>

#include "engine/widgets/place_check.h"
#include "support/site_watch.h"

namespace testing_support {

namespace {

SiteWatch& watch() {
    static SiteWatch w("place case", KESTRAVA_PLACES_ALLOW, "tools/places_allow.txt",
                       "KESTRAVA_PLACE_SITES_OUT");
    return w;
}

// At the end of a whole run of the binary: an entry firing less than its count fails.
[[maybe_unused]] ::testing::Environment* const kWholeRun =
    ::testing::AddGlobalTestEnvironment(wholeRunCheckOf(watch));

}  // namespace

void startPlaceWatch() {
    watch().start();
    engine::PlaceCheck::start([](const engine::PlaceFault& fault) {
        watch().record(
            {fault.file, fault.line, fault.node + ": " + fault.what + "; holder " + fault.holder});
    });
}

std::vector<std::string> endPlaceWatch() {
    engine::PlaceCheck::stop();
    return watch().end();
}

}  // namespace testing_support
