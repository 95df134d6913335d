#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/node.h"

#include "game/dungeon/dungeon_fixture.h"

namespace dungeon_testing {

// The dungeon client with the single dungeons: VIP rows 70001 to 70006 (count 1, level_low
// 60; 70007 has no row), fly-up rows 70501 to 70505 (count 1, level_low 90, fly-up level 3;
// 70505 names no fly-up level), the shipped reset prices (25 ingots for the VIP series, 30 for
// the fly-up one, two resets each) and sweep rows (480 s, 2 ingots a started minute), a role of
// level 30 at fly-up level `flyLev`, and the server clock at kNow.
class VipTest : public DungeonTest {
  protected:
    static constexpr int64_t kNow = 1'000'000;

    void SetUp() override;
    // A 13080 (21306 for fly-up) list of one record.
    void sendRecord(int64_t bid, int64_t enter, int64_t buy, int64_t time, int64_t finish,
                    bool flyUp = false);
    static std::string recordJson(int64_t bid, int64_t enter, int64_t buy, int64_t time,
                                  int64_t finish);

    // The first live node under the running scene (scroll views' contents included) whose name
    // is `name`, or, with byText, whose own text holds it.
    static engine::NodePtr find(const std::string& name, bool byText = false);
    // The text of the card's count line.
    static std::string countLine(const engine::NodePtr& card);

    // Whether the screens read the Dungeon rows the client ships (the demon towers, the single
    // dungeons), not the fixture's own.
    virtual bool shippedRows() const { return false; }
    // Item rows for ids the sample item table does not hold: copies of item 10001's row, each
    // under its own id and name.
    static void giveItemRows(std::initializer_list<int64_t> bids);

    int64_t flyLev = 0;
};

}  // namespace dungeon_testing
