/*
 * Sets up the golden cicada tests and gives them their shared tools. `SetUp` builds on the dungeon
 * fixture, then fixes the server clock and the role level, starts the event traces and supplies
 * the pictures and item rows that the scripted prizes name. `resultStep` writes a message that
 * relies on that clock and those rows. The remaining helpers step the frames, read back what the
 * peer received and look up text in a node tree by name.
 */
#include "game/goldencicada/cicada_fixture.h"

#include "base/lazy_loader.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "common/richlabel/rich_label.h"
#include "config/enums_tables.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/goldencicada/golden_cicada_const.h"
#include "support/skeleton_files.h"

namespace cicada_testing {

using engine::Value;

void CicadaTest::SetUp() {
    DungeonTest::SetUp();
    net.setServerTime(static_cast<double>(kNow));
    setRole("lev", Value(105));
    trace(game::GoldenCicadeEvents::MAININFO);
    trace(game::GoldenCicadeEvents::BATTLEVO);
    trace(game::GoldenCicadeEvents::OPENCARD);
    recordLink("RankCtrl.openMainView");
    // The icons of the assets the prices and rewards name: rich text draws only a picture that
    // is there.
    for (const int64_t code : {1, 3, 44})
        testing_support::writePng(writableDir() / "resource" / "common" /
                                  (config::EnumsTables::assetKey(code) + ".png"));
    // File lookups are cached, so a picture looked for before it was written could still count as
    // absent without this.
    engine::FileUtils::getInstance().purgeCachedEntries();
    // The prizes of resultStep: 30001 a quality-4 item, the shown ones of quality 2.
    for (int64_t bid = 30001; bid <= 30004; ++bid) {
        Value row = Value::table();
        row.set("bid", Value(bid));
        row.set("name", Value("奖品" + std::to_string(bid)));
        // 30001 differs in quality from the other three, so a test can tell its name by colour.
        row.set("quality", Value(bid == 30001 ? 4 : 2));
        base::Config::get("ItemData").set(bid, row);
    }
}

void CicadaTest::advance(double seconds) {
    constexpr double kFrame = 1.0 / 30;
    // The small margin absorbs rounding in the repeated sum: 0.1 seconds gives three frames, where
    // a sum a hair under 0.1 would add a fourth. A part of a frame counts as a whole one, so 0.25
    // runs eight.
    for (double t = 0; t < seconds - 1e-9; t += kFrame)
        step(kFrame);
}

std::vector<int64_t> CicadaTest::ids(uint16_t number) {
    drain();
    std::vector<int64_t> out;
    // A number the catalogue lacks yields an empty list, which looks the same as no request sent.
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Client);
    for (const test_peer::Frame& f : peer.received()) {
        if (f.number != number || !cls) continue;
        const auto decoded = base::MessageCodec::decode(*cls, f.body.data(), f.body.size());
        // A body that can't be decoded, or has no `id`, is listed as -1, so the size of the list
        // still counts the requests.
        out.push_back(decoded ? (*decoded)["id"].toInt(-1) : -1);
    }
    return out;
}

engine::NodePtr CicadaTest::findIn(const engine::NodePtr& root, const std::string& name) {
    // Searches depth first and returns the first node of that name, or null when the root is null,
    // no longer live or holds none.
    if (!root || !engine::isLive(root)) return nullptr;
    if (root->getName() == name) return root;
    for (const auto& child : root->getChildren())
        if (auto hit = findIn(child, name)) return hit;
    return nullptr;
}

std::string CicadaTest::textOf(const engine::NodePtr& root, const std::string& name) {
    const engine::NodePtr node = findIn(root, name);
    if (const auto* l = dynamic_cast<const engine::Label*>(node.get())) return l->getString();
    if (const auto* r = dynamic_cast<const common::RichLabel*>(node.get())) return r->getString();
    if (const auto* a = dynamic_cast<const engine::TextAtlas*>(node.get())) return a->getString();
    return "<none>";
}

std::string CicadaTest::resultStep(int64_t left, int64_t price, int64_t rise) {
    std::string paid;
    // Ids run from 12 and prices climb by `rise`: a price of 10 with a rise of 5 gives card 12 at
    // 10, card 13 at 15 and card 14 at 20.
    for (int64_t k = 0; k < 3; ++k)
        paid += R"(, {"id": )" + std::to_string(12 + k) + R"(, "assets": 1, "asset_cnt": )" +
                std::to_string(price + rise * k) +
                R"(, "bid": 0, "cnt": 0, "star": 0, "quality": 0})";
    return R"({"send": 19810, "fields": {"wave": 4, "score": 900, "end_time": )" +
           std::to_string(kNow + left) + R"(, "rewards": [{"bid": 44, "cnt": 50}],
      "rewards2": [{"id": 11, "assets": 0, "asset_cnt": 0, "bid": 30001, "cnt": 1, "star": 2, "quality": 3})" +
           paid + R"(],
      "items": [], "leader_rewards": [],
      "show_rewards": [{"id": 1, "bid": 30002, "cnt": 2, "star": 0, "quality": 0},
                       {"id": 2, "bid": 30003, "cnt": 3, "star": 0, "quality": 0},
                       {"id": 3, "bid": 30004, "cnt": 4, "star": 0, "quality": 0}]}})";
}

}  // namespace cicada_testing
