// The forge's red-dot scan and the power formula over a bag as a real player has it: 8 worn
// items with strengthen levels, stars, breaches, grades, wash values and jewels; a main bag of
// 500 records with stones, jewels and spare equipment. The shipped design tables are loaded;
// only the item rows are written. Against the floor of a plain loop reading the same fields.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/platform/file_utils.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_events.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/login/denglu_mgr.h"
#include "game/role/role_ctrl.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "support/game_layer.h"

namespace fs = std::filesystem;
using common::GoodsVo;
using common::GoodsVoPtr;
using engine::Value;
using game::EquipCalculate;
using game::EquipForgeCalculate;
using Ext = GoodsVo::AttrExt;
namespace Bag = game::BackPackConst::Bag_Code;

namespace {

constexpr int kWorn = 8;
constexpr int kBagItems = 500;
constexpr int64_t kWornBid = 70000;   // worn bids 70000..70007, types 100..107
constexpr int64_t kNextStep = 100;    // the bid a worn item levels up to is 100 above it
constexpr int64_t kSpareBid = 71000;  // spare equipment in the main bag
// Jewel families of types 11..14, levels 1..10 (the shipped fuse chains).
constexpr int64_t kJewelBase[] = {37521, 37541, 37561, 37581};
// Stones and materials the shipped cost tables ask for.
constexpr int64_t kMaterials[] = {36001, 35050, 35042, 35043, 13001, 13005};

Value row(std::initializer_list<std::pair<const char*, Value>> fields) {
    Value r = Value::table();
    for (const auto& [k, v] : fields)
        r.set(k, v);
    return r;
}

void itemRows() {
    Value items = base::Config::get("ItemData");
    // The worn items and the items they level up to.
    for (int i = 0; i < 2 * kWorn; ++i) {
        const int64_t bid = kWornBid + i % kWorn + (i < kWorn ? 0 : kNextStep);
        items.set(bid,
                  row({{"bid", bid},
                       {"name", "装备"},
                       {"type", 100 + i % kWorn},
                       {"lev", 60 + 10 * (i % 3) + (i < kWorn ? 0 : 10)},
                       {"next_bid", i < kWorn ? Value::array({Value(bid + kNextStep)}) : Value()},
                       {"quality", 4},
                       {"condition", row({{"career", 1}})},
                       {"attr", row({{"atk_p", 300 + i},
                                     {"atk_s", 280},
                                     {"def_p", 150},
                                     {"def_s", 150},
                                     {"hp_max", 2000}})}}));
    }
    for (int i = 0; i < 40; ++i) {
        const int64_t bid = kSpareBid + i;
        items.set(bid, row({{"bid", bid},
                            {"name", "备用装备"},
                            {"type", 100 + i % 8},
                            {"lev", 30 + i},
                            {"quality", 1 + i % 5},
                            {"attr", row({{"atk_p", 100 + i}})}}));
    }
    for (int f = 0; f < 4; ++f) {
        for (int lev = 1; lev <= 10; ++lev) {
            const int64_t bid = kJewelBase[f] + lev - 1;
            items.set(bid, row({{"bid", bid},
                                {"name", "宝石"},
                                {"type", 11 + f},
                                {"lev", lev},
                                {"quality", 1 + lev / 3},
                                {"attr", row({{f % 2 ? "def_p" : "atk_p", 20 * lev}})}}));
        }
    }
    for (const int64_t bid : kMaterials)
        items.set(bid, row({{"bid", bid}, {"name", "材料"}, {"type", 5}, {"lev", 1}}));
}

GoodsVoPtr wornRecord(int i) {
    GoodsVoPtr vo = GoodsVo::New();
    vo->id = 500000 + i;
    vo->bid = kWornBid + i;
    vo->pos = i + 1;
    vo->quantity = 1;
    // Two items stand at their band's strengthen cap, ready to level up.
    vo->intensify_lev = i == 0 ? 11 : i == 2 ? 15 : 4 + i;
    vo->setAttrExtByCode(Ext::extract_rate, 90 + i);
    vo->setAttrExtByCode(Ext::equip_star_jie, i % 3);
    vo->setAttrExtByCode(Ext::equip_star_num, 2 + i % 4);
    vo->setAttrExtByCode(Ext::equip_breach_lev, i % 2);
    vo->setAttrExtByCode(Ext::lianshen_lev, 1 + i % 3);
    vo->setAttrExtByCode(Ext::xilian_skill, 0);
    Value wash = Value::table();
    for (const auto& [code, value] : {std::pair{106, 40 + i}, {105, 35}, {108, 20}}) {
        wash.append(row({{"code", code}, {"value", value}, {"state", 1}}));
    }
    vo->setAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr, wash);
    Value jewels = Value::table();
    for (int s = 0; s < 1 + i % 3; ++s)
        jewels.append(row({{"bid", kJewelBase[s] + i % 4}, {"pos", s + 1}}));
    vo->setGoodsAttr("jewel_list", jewels);
    return vo;
}

Value bagMessage(int64_t code, const std::vector<GoodsVoPtr>& records) {
    Value items = Value::table(static_cast<int>(records.size()));
    for (const GoodsVoPtr& vo : records)
        items.append(GoodsVo::wrap(vo));
    return row({{"bag_code", code}, {"items", items}});
}

std::vector<GoodsVoPtr> mainBag() {
    std::vector<GoodsVoPtr> out;
    for (int i = 0; i < kBagItems; ++i) {
        GoodsVoPtr vo = GoodsVo::New();
        vo->id = 600000 + i;
        vo->pos = i + 1;
        vo->quantity = 1 + i % 20;
        switch (i % 5) {
            case 0:  // stones and materials
                vo->bid = kMaterials[(i / 5) % std::size(kMaterials)];
                break;
            case 1:  // jewels of every family and level
            case 2:
                vo->bid = kJewelBase[(i / 5) % 4] + (i / 20) % 10;
                break;
            default:  // spare equipment
                vo->bid = kSpareBid + i % 40;
                vo->quantity = 1;
                vo->intensify_lev = i % 6;
                vo->setAttrExtByCode(Ext::extract_rate, 80 + i % 20);
        }
        out.push_back(vo);
    }
    return out;
}

struct Setup {
    fs::path writable;
    std::vector<GoodsVoPtr> worn;

    Setup() {
        const fs::path src(KESTRAVA_SOURCE_DIR);
        writable = bench_support::writableFolder("forge");
        auto& files = engine::FileUtils::getInstance();
        files.setSearchPaths({(src / "assets").lexically_normal().string()});
        files.setWritablePath(writable.string());
        engine::Log::setMinLevel(engine::LogLevel::Error);
        bench_support::loadGameLayer();
        itemRows();
        game::DengluMgr::getInstance().loginRole(7, "s1");
        services::GameNet::getInstance().deliver(
            10301, row({{"rid", 7}, {"srv_id", "s1"}, {"name", "甲"}, {"lev", 90}}));
        game::RoleVo* role = game::RoleCtrl::getInstance().getRoleVo();
        if (!role) {
            engine::logError("the own role was not made");
            std::abort();
        }
        for (const auto& [k, v] : {std::pair<const char*, Value>{"lev", Value(90)},
                                   {"coin", Value(50000000)},
                                   {"coupon", Value(200000)},
                                   {"career", Value(1)},
                                   {"sex", Value(1)}})
            role->setRoleAttribute(k, v);

        auto& bag = game::BackPackCtrl::getInstance();
        bag.handle_10502(bagMessage(Bag::BACKPACK, mainBag()));
        for (int i = 0; i < kWorn; ++i)
            worn.push_back(wornRecord(i));
        bag.handle_10502(bagMessage(Bag::ROLE_EQUIP, worn));
        // The stored records, as the scans see them.
        worn.clear();
        for (const auto& [id, vo] : bag.getData().getBagItemList(Bag::ROLE_EQUIP))
            worn.push_back(vo);
    }
    ~Setup() { fs::remove_all(writable); }
};

Setup& setup() {
    static Setup s;
    return s;
}

// The item dots one scan lights, by tab, so a fixture that lights none shows in the report.
std::map<std::string, int> itemDotsLit() {
    auto& events = services::GlobalEvent::getInstance();
    std::map<std::string, int> lit;
    const auto handle =
        events.Bind(game::EquipEvents::CHECK_EQUIP_UPDAT, [&lit](const services::EventArgs& args) {
            if (args.size() > 2 && args[2].isBool() && args[2].toBool()) ++lit[args[0].toText()];
        });
    EquipForgeCalculate::checkAllEquip(0);
    events.UnBind(handle);
    return lit;
}

void BM_ForgeCheckAllEquip(benchmark::State& state) {
    Setup& s = setup();
    if (s.worn.size() != kWorn) state.SkipWithError("the role does not wear the 8 items");
    for (auto _ : state)
        benchmark::DoNotOptimize(EquipForgeCalculate::checkAllEquip(0));
    state.SetItemsProcessed(state.iterations() * kWorn);
    for (const auto& [tab, count] : itemDotsLit())
        state.counters["lit_" + tab] = count;
}
BENCHMARK(BM_ForgeCheckAllEquip);

// The five scans checkAllEquip runs, one by one, to show where its time goes.
template <bool (*Scan)(int64_t)>
void BM_Scan(benchmark::State& state) {
    setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(Scan(0));
    state.SetItemsProcessed(state.iterations() * kWorn);
}
BENCHMARK(BM_Scan<&EquipForgeCalculate::checkIsUpdateLev>)->Name("BM_ScanLevelUp");
BENCHMARK(BM_Scan<&EquipForgeCalculate::checkIsUpdateStrength>)->Name("BM_ScanStrengthen");
BENCHMARK(BM_Scan<&EquipCalculate::checkIsUpdateLianshen>)->Name("BM_ScanLianshen");
BENCHMARK(BM_Scan<&EquipCalculate::checkIsInlayJewel>)->Name("BM_ScanInlay");
BENCHMARK(BM_Scan<&EquipForgeCalculate::checkIsUpdateStar>)->Name("BM_ScanStar");

void BM_CountEquipPowerOneItem(benchmark::State& state) {
    const GoodsVo& item = *setup().worn.back();
    int64_t power = 0;
    for (auto _ : state) {
        power = EquipForgeCalculate::countEquipPower(item);
        benchmark::DoNotOptimize(power);
    }
    if (power <= 0) state.SkipWithError("the item has no power");
}
BENCHMARK(BM_CountEquipPowerOneItem);

// The floor: the fields the scan reads, in a plain loop over the same records (the worn items'
// levels, extension values, jewels and rows; the main bag's bids and counts).
void BM_PlainReadOfScannedFields(benchmark::State& state) {
    Setup& s = setup();
    const auto& bag = game::BackPackCtrl::getInstance().getData().getBagItemList(Bag::BACKPACK);
    for (auto _ : state) {
        int64_t sum = 0;
        for (const GoodsVoPtr& vo : s.worn) {
            sum += vo->intensify_lev + config::ItemTable::get(vo->bid)["lev"].toInt();
            for (const int64_t code : {Ext::extract_rate, Ext::equip_star_jie, Ext::equip_star_num,
                                       Ext::equip_breach_lev, Ext::lianshen_lev})
                sum += vo->getAttrExtByCode(code);
            for (const Value& jewel : vo->getJewelLsit().elements())
                sum += jewel["bid"].toInt();
        }
        for (const auto& [id, vo] : bag)
            sum += vo->bid + vo->quantity;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kWorn);
}
BENCHMARK(BM_PlainReadOfScannedFields);

}  // namespace
