/*
 * Routes the engine's cell faults through its one listener slot into a single watch shared by the
 * whole binary, and hands back that watch's failure lines when a test ends.
 */
#include "support/cell_check.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/cell_check.h"
#include "support/site_watch.h"

namespace testing_support {

namespace {

SiteWatch& watch() {
    static SiteWatch w("cell case", KESTRAVA_CELLS_ALLOW, "tools/cells_allow.txt",
                       "KESTRAVA_CELL_SITES_OUT");
    return w;
}

// At the end of a whole run of the binary: an entry firing less than its count fails.
[[maybe_unused]] ::testing::Environment* const kWholeRun =
    ::testing::AddGlobalTestEnvironment(wholeRunCheckOf(watch));

}  // namespace

void startCellWatch() {
    watch().start();
    engine::CellCheck::setListener([](const engine::CellFault& fault) {
        watch().record({fault.file, fault.line, fault.node + ": " + fault.what});
    });
}

// The lambda shares ownership of the vector. faults_ must stay declared before before_, since the
// capture copies it while before_ is being initialised.
TakenCellFaults::TakenCellFaults()
    : faults_(std::make_shared<std::vector<engine::CellFault>>()),
      before_(engine::CellCheck::setListener(
          [faults = faults_](const engine::CellFault& fault) { faults->push_back(fault); })) {}

TakenCellFaults::~TakenCellFaults() {
    engine::CellCheck::setListener(std::move(before_));
}

std::vector<std::string> endCellWatch() {
    // Unhooked first, so no fault is recorded once the watch has ended.
    engine::CellCheck::setListener({});
    return watch().end();
}

}  // namespace testing_support
