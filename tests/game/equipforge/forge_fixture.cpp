/*
 * Prepares the state that forge tests start from and records what the forge reports back. The
 * builders work in layers: item() writes a config row, vo() and withJewels() shape a record, and
 * wear() or stock() brings goods into a bag through the same addItemInBagCode call. Ids for new
 * goods come from one shared counter, so worn items and stacks made here do not collide.
 */
#include "game/equipforge/forge_fixture.h"

#include <gtest/gtest.h>

#include "base/lazy_loader.h"
#include "game/backpack/back_pack_const.h"
#include "game/battle/screen_fixture.h"
#include "game/equip/equip_events.h"
#include "game/equipforge/equipforge_events.h"

namespace forge_testing {

using common::GoodsVo;
using common::GoodsVoPtr;
using engine::Value;
namespace Bag = game::BackPackConst::Bag_Code;
namespace Ev = game::EquipForgeEvents;

// The base fixture is set up before recording starts. An event must be named in this list, or
// recorded by the test itself, to show up in the traces; otherwise an expected event looks as if
// it never fired.
void ForgeTest::SetUp() {
    BagTest::SetUp();
    recordEvents({Ev::EQUIPFORGE_STRENGTH_EVT,
                  Ev::EQUIPFORGE_UPDATE_LEV,
                  Ev::EQUIPFORGE_RECAST_SUCCESS,
                  Ev::EQUIPFORGE_SAVE_RECAST,
                  Ev::EQUIPFORGE_RESONANCE_SUCC,
                  Ev::EQUIPFORGE_SAVE_RESONANCE,
                  Ev::EQUIPFORGE_BREACH_SUCC,
                  Ev::EQUIPFORGE_UPDATE_STAR,
                  Ev::EXCHANGE_PARTNER_EQUIP,
                  Ev::PARTNEREQUIP_ONEKEY_COST,
                  Ev::PARTNER_ARTIFACT_UPDATE_LEV,
                  Ev::UPDATE_PARTNER_RING_SUCC,
                  game::PartnerEvent::ARTIFACT_RESOLVE_SUCC,
                  game::PartnerEvent::ARTIFACT_EXTEND_SUCC,
                  game::EquipEvents::CHECK_EQUIP_UPDAT,
                  game::EquipEvents::CHECK_TABBAR_STATUS,
                  game::EquipEvents::UPDATE_EQUIP_LEV,
                  "NavContants.TISHI_FUN",
                  "PartnerEquipTips_createShengjiTips",
                  "PartnerEquipTips_createShengXingTips",
                  "BackPackEvent.PUT_ON_EQUIP",
                  "BackPackEvent.TAKE_OFF_EQUIP",
                  "BackPackEvent.ADD_GOODS",
                  "BackPackEvent.DELETE_GOODS"});
}

Value ForgeTest::json(const std::string& text) {
    return battle_testing::json(text);
}

// Changes the item passed in and returns it, so calls can be nested. With no bids the item gets an
// empty jewel list, not a missing one.
GoodsVoPtr ForgeTest::withJewels(GoodsVoPtr item, std::initializer_list<int64_t> bids) {
    Value list = Value::table();
    for (const int64_t bid : bids) {
        Value jewel = Value::table();
        jewel.set("bid", Value(bid));
        list.append(jewel);
    }
    item->setGoodsAttr("jewel_list", list);
    return item;
}

// The bid argument wins over one in the JSON, and name and quality are filled in only when absent.
// So item(1040, ...) without them gives "装备1040" with quality 1. A row already stored under that
// bid is replaced.
void ForgeTest::item(int64_t bid, const std::string& fields) {
    Value row = json(fields);
    row.set("bid", Value(bid));
    if (row["name"].isNil()) row.set("name", Value("装备" + std::to_string(bid)));
    if (row["quality"].isNil()) row.set("quality", Value(1));
    base::Config::get("ItemData").set(bid, row);
}

// Sets no id; wear() hands one out when the record enters a bag.
GoodsVoPtr ForgeTest::vo(int64_t bid, ExtPairs ext, int64_t intensify) {
    GoodsVoPtr out = GoodsVo::New();
    out->bid = bid;
    out->intensify_lev = intensify;
    for (const auto& [code, value] : ext)
        out->setAttrExtByCode(code, value);
    return out;
}

// Hero 0 means the role's own equipment bag, any other value the partner bag. A missing id is
// written into the caller's record too. The result is read back from the bag, so tests work with
// what the bag really holds.
GoodsVoPtr ForgeTest::wear(const GoodsVoPtr& record, int64_t hero) {
    if (record->id == 0) record->id = ++nextId_;
    record->hero_bid = hero;
    const int64_t bag = hero == 0 ? Bag::ROLE_EQUIP : Bag::HERO_EQUIP;
    Value add = Value::table();
    add.set("bag_code", Value(bag));
    add.set("items", Value::array({GoodsVo::wrap(record)}));
    data().addItemInBagCode(add);
    return data().getBagItemById(bag, record->id);
}

// Adds plain fields instead of a record. Two calls with the same bid send two entries with
// different ids.
void ForgeTest::stock(int64_t bid, int64_t count) {
    Value entry = Value::table();
    entry.set("id", Value(++nextId_));
    entry.set("bid", Value(bid));
    entry.set("quantity", Value(count));
    Value add = Value::table();
    add.set("bag_code", Value(Bag::BACKPACK));
    add.set("items", Value::array({entry}));
    data().addItemInBagCode(add);
}

void ForgeTest::role(int64_t lev, int64_t coin, int64_t coupon, int64_t career, int64_t sex) {
    makeRole({{"lev", Value(lev)},
              {"coin", Value(coin)},
              {"coupon", Value(coupon)},
              {"career", Value(career)},
              {"sex", Value(sex)}});
}

// Joins the first three arguments with spaces and writes a boolean third one as a word, so 2, 5
// and true become "2 5 true".
std::vector<std::string> ForgeTest::itemFlags() const {
    std::vector<std::string> out;
    for (const bag_testing::Fired& f : eventsNamed(game::EquipEvents::CHECK_EQUIP_UPDAT))
        out.push_back(f.args.at(0).toText() + " " + f.args.at(1).toText() + " " +
                      (f.args.at(2).isBool() ? (f.args.at(2).toBool() ? "true" : "false")
                                             : f.args.at(2).toText()));
    return out;
}

}  // namespace forge_testing
