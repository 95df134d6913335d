/*
 * Sets the stage for the single-dungeon tests: SetUp lays Dungeon rows, the fly-up level link and
 * the server clock over the base fixture, and records then arrive as server messages through
 * sendRecord. A derived class picks the source of the rows through shippedRows, which SetUp asks
 * once. Screens are searched from the running scene, so a test needs no pointer to the window it
 * opened.
 */
#include "game/dungeon/vip_fixture.h"

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/richlabel/rich_label.h"
#include "config/config_loader.h"
#include "engine/core/director.h"
#include "engine/widgets/scroll_view.h"
#include "support/value_records.h"

namespace dungeon_testing {

using engine::Value;
using testing_support::record;

namespace {

// Tests a node before its children and returns the first match in depth-first order. A null or
// dead node ends its branch. A text key may be any part of describe(), while a name has to match
// whole.
engine::NodePtr search(const engine::NodePtr& node, const std::string& key, bool byText) {
    if (!engine::isLive(node)) return nullptr;
    if (byText ? node->describe().find(key) != std::string::npos : node->getName() == key)
        return node;
    std::vector<engine::NodePtr> children = node->getChildren();
    // A scroll view's content hangs on its inner container, which is added last and so searched
    // after the view's other children.
    if (auto scroll = std::dynamic_pointer_cast<engine::ScrollView>(node))
        children.push_back(scroll->getInnerContainer());
    for (const auto& child : children)
        if (auto found = search(child, key, byText)) return found;
    return nullptr;
}

}  // namespace

engine::NodePtr VipTest::find(const std::string& name, bool byText) {
    return search(engine::Director::getInstance().getRunningScene(), name, byText);
}

void VipTest::giveItemRows(std::initializer_list<int64_t> bids) {
    Value items = base::Config::get("ItemData");
    for (const int64_t bid : bids) {
        // Without the deep copy the two writes below would change item 10001's own row, and every
        // new id would share it.
        Value row = items[10001].deepCopy();
        row.set(1, Value(bid));
        row.set(2, Value("物品" + std::to_string(bid)));
        items.set(bid, row);
    }
    testing_support::ConfigTest::replaceTable("ItemData", items);
}

std::string VipTest::countLine(const engine::NodePtr& card) {
    const auto label = std::dynamic_pointer_cast<common::RichLabel>(
        card ? card->getChildByName("count_text") : nullptr);
    return label ? label->getString() : "<none>";
}

void VipTest::SetUp() {
    DungeonTest::SetUp();
    // The link reads flyLev on each call, so a test may change the level after SetUp.
    base::FeatureLinks::fill("FlyUpCtrl.getFlyUpLev",
                             [this](const std::vector<Value>&) { return Value(flyLev); });
    net.setServerTime(static_cast<double>(kNow));
    // The handle is taken before the shipped module is loaded, because Config::get gives the
    // shipped rows from then on; the chosen ones are copied into this table, which is put back.
    Value dungeons = base::Config::get("Dungeon");
    if (shippedRows()) {
        // The towers' and single dungeons' rows as the client ships them, beside the fixture's
        // others.
        config::ConfigLoader::loadDataModule("config/config_dungeon_new");
        const Value shipped = base::Config::get("Dungeon");
        // Each start covers seven ids, such as 40001 to 40007; an id without a shipped row is
        // skipped.
        for (const int64_t first : {40001, 70001, 70501})
            for (int64_t bid = first; bid < first + 7; ++bid)
                if (shipped[bid].isTable()) dungeons.set(bid, shipped[bid]);
        testing_support::ConfigTest::replaceTable("Dungeon", dungeons);
        return;
    }
    for (int64_t bid = 70001; bid <= 70006; ++bid)
        dungeons.set(bid, record({{"dung_id", Value(bid)},
                                  {"type", Value(10)},
                                  {"count", Value(1)},
                                  {"level_low", Value(60)},
                                  {"name", Value("西行" + std::to_string(bid))}}));
    for (int64_t bid = 70501; bid <= 70505; ++bid) {
        Value condition = Value::array({record({{"val", Value(3)}})});
        // The last row's condition is an empty table, so its val reads as nil.
        if (bid == 70505) condition = Value::array({Value::table()});
        dungeons.set(bid, record({{"dung_id", Value(bid)},
                                  {"type", Value(19)},
                                  {"count", Value(1)},
                                  {"level_low", Value(90)},
                                  {"extra_condition", condition},
                                  {"name", Value("飞升" + std::to_string(bid))}}));
    }
}

std::string VipTest::recordJson(int64_t bid, int64_t enter, int64_t buy, int64_t time,
                                int64_t finish) {
    return R"({"bid": )" + std::to_string(bid) + R"(, "enter_count": )" + std::to_string(enter) +
           R"(, "buy_count": )" + std::to_string(buy) + R"(, "time": )" + std::to_string(time) +
           R"(, "is_finish": )" + std::to_string(finish) + R"(, "vip_diamond_cnt": 0})";
}

void VipTest::sendRecord(int64_t bid, int64_t enter, int64_t buy, int64_t time, int64_t finish,
                         bool flyUp) {
    // Both series take the same record layout and differ in the message number alone.
    play(R"([{"send": )" + std::string(flyUp ? "21306" : "13080") + R"(, "fields": {"list": [)" +
         recordJson(bid, enter, buy, time, finish) + "]}}]");
}

}  // namespace dungeon_testing
