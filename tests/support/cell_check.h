#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/cell_check.h"

namespace testing_support {

// The generated cell case of the screen tests: every item or reward cell handed data that names
// no item it can show (engine::CellCheck: a table without a bid, a bare number, a record or id
// of 0, an id with no row of the loaded tables), and every item icon looked up for such an id,
// fails the test that filled it, unless tools/cells_allow.txt still lists the file of the
// call that filled it, per test binary and source file with a count and the reason, as the size
// case's list does.
//
// The fixture starts a watch as a test starts and ends it after the test's screens are taken
// down; endCellWatch gives one line per failure.
void startCellWatch();
std::vector<std::string> endCellWatch();

// The test of a cell's own report: while it lives, the faults go to it and not to the watch.
class TakenCellFaults {
  public:
    TakenCellFaults();
    ~TakenCellFaults();
    TakenCellFaults(const TakenCellFaults&) = delete;
    TakenCellFaults& operator=(const TakenCellFaults&) = delete;
    const std::vector<engine::CellFault>& faults() const { return *faults_; }
    void clear() { faults_->clear(); }

  private:
    std::shared_ptr<std::vector<engine::CellFault>> faults_;
    engine::CellCheck::Listener before_;
};

}  // namespace testing_support
