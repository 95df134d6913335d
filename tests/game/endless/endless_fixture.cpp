/*
 * Prepares the endless tests on top of the dungeon fixture and gives them their helpers. Set-up
 * adds dungeon rows, sets the server time and binds listeners that turn events into text lines in
 * `events`. The helpers work in both directions: some build JSON pieces for a script to play,
 * others read back the frames the peer received or search the node tree by name or text.
 */
#include "game/endless/endless_fixture.h"

#include <gtest/gtest.h>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/text_atlas.h"
#include "game/endless/endless_const.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace endless_testing {

using engine::Value;
using testing_support::record;

void EndlessTest::SetUp() {
    DungeonTest::SetUp();
    Value dungeons = base::Config::get("Dungeon");
    // The three rows differ only in their id. Their lowest level is 1, so the level 30 role meets
    // it.
    for (int64_t bid : {50500, 50501, 50502})
        dungeons.set(bid, record({{"dung_id", Value(bid)},
                                  {"type", Value(12)},
                                  {"type_team", Value(1)},
                                  {"level_low", Value(1)},
                                  {"name", Value("八十一难")}}));
    net.setServerTime(kNow);
    auto& bus = services::GlobalEvent::getInstance();
    // Binds one listener that appends a line made of the given name and the event's arguments,
    // separated by spaces. A table is written as "{}", so a ranking event reads "MERGE_RANK
    // friend" and a hire list event "HIRE_LIST {}". The name is captured by value because the
    // listener outlives this call.
    const auto trace = [this, &bus](const char* event, const char* name) {
        bus.Bind(event, [this, name](const services::EventArgs& a) {
            std::string line = name;
            for (const Value& v : a)
                line += " " + (v.isTable() ? std::string("{}") : text(v));
            events.push_back(line);
        });
    };
    trace(game::EndLessConst::MINE_RECORD, "MINE_RECORD");
    trace(game::EndLessConst::MERGE_RANK, "MERGE_RANK");
    trace(game::EndLessConst::GAIN_STATUS, "GAIN_STATUS");
    trace(game::EndLessConst::HIRE_LIST, "HIRE_LIST");
}

void EndlessTest::TearDown() {
    DungeonTest::TearDown();
}

void EndlessTest::itemRow(int64_t bid, const std::string& name, int64_t quality) {
    Value row = Value::table();
    // Fills columns 1 to 31 with 0 first, so a reader of a column not set below finds a number and
    // not nil.
    for (int c = 1; c <= 31; ++c)
        row.append(Value(0));
    row.set(1, Value(bid));
    row.set(2, Value(name));
    row.set(6, Value(quality));
    base::Config::get("ItemData").set(bid, row);
}

void EndlessTest::advance(double seconds) {
    constexpr double kFrame = 1.0 / 30;
    // The small margin absorbs the rounding of the summed frames: 0.5 seconds gives 15 steps,
    // where an error just below 0.5 would add a sixteenth. A length that is no whole number of
    // frames is rounded up, so 0.05 seconds takes two.
    for (double t = 0; t < seconds - 1e-9; t += kFrame)
        step(kFrame);
}

std::vector<Value> EndlessTest::requests(uint16_t number) {
    // Takes in what is still under way first, so a request sent just before the call is counted.
    drain();
    std::vector<Value> out;
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Client);
    for (const test_peer::Frame& f : peer.received()) {
        if (f.number != number) continue;
        const auto decoded =
            cls ? base::MessageCodec::decode(*cls, f.body.data(), f.body.size()) : std::nullopt;
        // A frame that cannot be decoded, or whose number has no client class, still adds an empty
        // value, so the size of the result equals the number of frames received.
        out.push_back(decoded.value_or(Value()));
    }
    return out;
}

namespace {

// Reads the node's own text only, not that of its children; a node of another kind has none.
std::string ownText(const engine::Node& node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label->getString();
    if (const auto* rich = dynamic_cast<const common::RichLabel*>(&node)) return rich->getString();
    if (const auto* atlas = dynamic_cast<const engine::TextAtlas*>(&node))
        return atlas->getString();
    return "";
}

// Searches depth first, a parent before its children and siblings in order. A node that is not
// live is skipped with all below it. Names must match exactly, while a text need only contain the
// words, so where several texts hold them the tree order decides.
engine::NodePtr search(const engine::NodePtr& root, const std::string& name, bool byText) {
    if (!root || !engine::isLive(root)) return nullptr;
    if (byText ? ownText(*root).find(name) != std::string::npos : root->getName() == name)
        return root;
    for (const auto& child : root->getChildren())
        if (auto hit = search(child, name, byText)) return hit;
    return nullptr;
}

}  // namespace

engine::NodePtr EndlessTest::find(const std::string& name, bool byText) {
    return search(services::ViewManager::getInstance().getMainScene(), name, byText);
}

engine::NodePtr EndlessTest::findIn(const engine::NodePtr& root, const std::string& name) {
    return search(root, name, false);
}

std::string EndlessTest::textOf(const engine::NodePtr& root, const std::string& name) {
    const engine::NodePtr node = findIn(root, name);
    // The marker tells a missing node from one that is found but carries no text of its own.
    return node ? ownText(*node) : "<none>";
}

std::string EndlessTest::screen() {
    return engine::dumpScreenTree(*services::ViewManager::getInstance().getMainScene());
}

std::string EndlessTest::recordStep(int64_t startType, int64_t type, int64_t wave, int64_t rank,
                                    int64_t coin, int64_t goodsIndex, int64_t goodsFlag,
                                    const std::string& partners) {
    // Returns a single step without the surrounding brackets, so callers add them or join it with
    // other steps. The partners go in as raw JSON and must be a complete array.
    return R"({"send": 13074, "fields": {"start_type": )" + std::to_string(startType) +
           R"(, "type": )" + std::to_string(type) + R"(, "max_wave": )" + std::to_string(wave) +
           R"(, "rank": )" + std::to_string(rank) + R"(, "coin_status": )" + std::to_string(coin) +
           R"(, "partner_list": )" + partners + R"(, "goods_index": )" +
           std::to_string(goodsIndex) + R"(, "goods_flag": )" + std::to_string(goodsFlag) + "}}";
}

std::string EndlessTest::rankRow(int64_t rank, int64_t rid, const std::string& name, int64_t type,
                                 int64_t wave, const std::string& srv) {
    // Name and server id are placed between quotes without escaping, so they must not hold a quote
    // or a backslash. Level, sex and `carrer` are the same in every row.
    return R"({"rank": )" + std::to_string(rank) + R"(, "rid": )" + std::to_string(rid) +
           R"(, "srv_id": ")" + srv + R"(", "name": ")" + name +
           R"(", "lev": 40, "sex": 1, "carrer": 2, "type": )" + std::to_string(type) +
           R"(, "wave": )" + std::to_string(wave) + "}";
}

}  // namespace endless_testing
