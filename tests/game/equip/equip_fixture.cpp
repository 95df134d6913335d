/*
 * Prepares equipment tests on top of the bag store's test and turns what happened into strings
 * that can be compared. Item rows and the role come first, then bags are sent as server messages,
 * and the code under test works on the records these leave in the store. Events gather in `fired`,
 * which sending a bag empties, so a trace covers what came after the last bag. Sounds are read
 * from the engine's call record, and reading them clears it.
 */
#include "game/equip/equip_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/platform/call_record.h"
#include "game/battle/screen_fixture.h"
#include "game/equip/equip_events.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/view/equipforge_panel.h"
#include "game/role/role_ctrl.h"

namespace equip_testing {

using engine::Value;
namespace Ev = game::EquipEvents;

namespace {

constexpr const char* kSounds[] = {"c_fangkui", "c_qianghuashibai"};

std::string text(const Value& v) {
    if (v.isNil()) return "nil";
    if (v.isBool()) return v.toBool() ? "true" : "false";
    if (!v.isTable()) return v.toText();
    std::string out = "[";
    for (int64_t i = 1; i <= v.size(); ++i) {
        if (i > 1) out += ",";
        const Value& e = v[i];
        if (!e.isTable()) {
            out += text(e);
            continue;
        }
        // A table inside the list shrinks to the values of these keys, in this order and without
        // their names: {"num": 20, "id": 36003, "type": 1} reads "{36003 1 20}".
        std::string fields;
        for (const char* k : {"id", "assets_code", "state", "code", "type", "num", "val", "value",
                              "item_bid", "coin"}) {
            if (e[k].isNil()) continue;
            fields += (fields.empty() ? "" : " ") + text(e[k]);
        }
        out += "{" + fields + "}";
    }
    return out + "]";
}

}  // namespace

void EquipTest::SetUp() {
    BagTest::SetUp();
    for (const char* name : kSounds) {
        const auto dir = writableDir() / "sound" / "common";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / (std::string(name) + ".mp3")) << "mp3";
    }
    recordEvents({Ev::CHECK_EQUIP_UPDAT, Ev::CHECK_TABBAR_STATUS, Ev::UPDATE_EQUIP_STRENGTH,
                  Ev::FAIL_EQUIP_STRENGTH, Ev::UPDATE_EQUIP_REFINE, Ev::EQUIP_INLAY_SUCCESS,
                  Ev::JEWEL_REMOVE_SUCCESS, Ev::JEWEL_UPDATE_LEV, Ev::EQUIP_XILIAN_SUCCESS,
                  Ev::EQUIP_LIANSHEN_SUCCESS, Ev::EQUIP_GOLD_MATRIAL, Ev::GET_GOODS_PRICE,
                  Ev::GET_XILIXN_TAO, game::EquipFuseComposeEvent::REFRESH_DATA,
                  game::PartnerEquipTipsEvent::XIANGQIAN_TIPS, game::PartnerEquipTipsEvent::COST,
                  "GuiderConst.DATA_CHANGE"});
    // Calls recorded while setting up are dropped, so the first sounds() reports the test's own.
    engine::CallRecord::clear();
}

void EquipTest::role(int64_t lev, int64_t coin, int64_t career) {
    makeRole({{"lev", Value(lev)}, {"coin", Value(coin)}, {"career", Value(career)}});
}

// Durability follows the level, 400 at level 40, so a preview that takes it from the next row can
// be told from one that keeps the old value.
void EquipTest::equipRow(int64_t bid, int64_t lev, int64_t type, const std::string& next) {
    itemRow(bid, {{"lev", Value(lev)},
                  {"type", Value(type)},
                  {"durable", Value(lev * 10)},
                  {"next_bid", battle_testing::json(next)}});
}

void EquipTest::bag(int64_t code, const std::string& itemsJson) {
    // The bag's earlier records go first, so the bag holds exactly these.
    std::string gone;
    for (const int64_t id : ids(code))
        gone +=
            (gone.empty() ? "" : ",") + std::string(R"({"item_id": )") + std::to_string(id) + "}";
    const std::string bagCode = std::to_string(code);
    play(R"([{"send": 10503, "fields": {"code": )" + bagCode + R"(, "del_ids_arr": [)" + gone +
         R"(]}}, {"send": 10502, "fields": {"bag_code": )" + bagCode + R"(, "items": )" +
         itemsJson + "}}]");
    // Events from the two messages are dropped here, which makes bag() the last preparation before
    // a traced action.
    fired.clear();
}

common::GoodsVoPtr EquipTest::held(int64_t bag, int64_t id) const {
    return data().getBagItemById(bag, id);
}

// The fixed id 900 is what traces of these records show; a heroBid above 0 makes the record a
// partner's item, otherwise it is the role's.
common::GoodsVoPtr EquipTest::loose(int64_t bid, int64_t intensify, int64_t heroBid) {
    auto vo = common::GoodsVo::New();
    vo->id = 900;
    vo->bid = bid;
    vo->intensify_lev = intensify;
    vo->hero_bid = heroBid;
    vo->object =
        heroBid > 0 ? common::RoleConstants::Object::Hero : common::RoleConstants::Object::Role;
    return vo;
}

void EquipTest::table(const char* name, const std::string& json) {
    replaceTable(name, battle_testing::json(json));
}

std::vector<std::string> EquipTest::equipTrace() const {
    std::vector<std::string> out;
    for (const auto& f : fired) {
        // A name without a dot stays whole, since npos + 1 is 0; "GuiderConst.DATA_CHANGE" becomes
        // "DATA_CHANGE".
        std::string line = f.event.substr(f.event.find('.') + 1);
        // The quotes' last argument, the request's ticket, differs from run to run.
        size_t shown = f.args.size();
        if (f.event == Ev::EQUIP_GOLD_MATRIAL) shown = std::min<size_t>(shown, 4);
        if (f.event == Ev::GET_GOODS_PRICE) shown = std::min<size_t>(shown, 2);
        for (size_t i = 0; i < shown; ++i)
            line += " " + text(f.args[i]);
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> EquipTest::sounds() {
    std::vector<std::string> out;
    for (const auto& c : engine::CallRecord::calls("audio.playEffect")) {
        const std::string path = c.args.at(0).toText();
        const auto slash = path.find_last_of('/');
        const auto dot = path.find_last_of('.');
        // A path ending in "common/c_fangkui.mp3" gives "c_fangkui".
        out.push_back(path.substr(slash + 1, dot - slash - 1));
    }
    engine::CallRecord::clear();
    return out;
}

std::string EquipTest::forgeShown() {
    step(1.0 / 60);
    const auto window = game::EquipForgeCtrl::getInstance().getEquipForgePanel();
    if (!window || !window->isOpen()) return "";
    const Value id = window->getSelectedEquipId();
    // An open window with nothing selected reads as the tab and a trailing space, which keeps it
    // apart from the "" of a closed one.
    return window->getCurTabbarName().toText() + " " + (id.isNil() ? "" : id.toText());
}

}  // namespace equip_testing
