// The use kinds of appearances, events, the world and the special consumables.

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/goods_vo.h"
#include "common/split.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/source_constants.h"
#include "game/backpack/tips/back_pack_open_grid.h"
#include "game/backpack/tips/goods_rename_card.h"
#include "game/backpack/tips/goods_use_kinds.h"
#include "game/role/role_ctrl.h"
#include "game/scene/scene_model.h"
#include "game/title/title.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace game::goods_use {

using engine::Value;

namespace {

// ---- appearances

struct Appearance {
    const char* table;         // the surface table
    const char* model;         // the model that knows active surfaces
    bool firstBidOnly;         // matched by the first bid of item_bid only
    const char* tab;           // role window tab
    const char* subTab;        // its appearance sub-tab
    const char* request;       // the normal activation
    const char* timedRequest;  // the limited-time one, or nullptr
    bool thenDefault;          // the wing kinds go on with the default use path
};

// The surface id of the item, 0 when none matches, and the surface record.
std::pair<int64_t, Value> findSurface(const Appearance& a, int64_t itemBid) {
    // Stays 0 with a nil record when no surface names the item. The callback returns true to go on
    // to the next record and false to stop at the first match.
    std::pair<int64_t, Value> found{0, Value()};
    base::Config::get(a.table).forEach([&](const engine::Key& key, const Value& surface) {
        const Value bids = surface["item_bid"];
        if (!bids.isTable()) return true;
        bool match = false;
        if (a.firstBidOnly) {
            // Lists in these tables count from 1, so this is the first bid.
            match = bids[1].toInt() == itemBid;
        } else {
            for (const Value& b : bids.elements())
                match = match || b.toInt() == itemBid;
        }
        if (!match) return true;
        // The table key is the id when it is an integer; otherwise the record's own `id` field is
        // read.
        const int64_t id = key.isInt() ? key.asInt() : surface["id"].toInt();
        found = {id, surface};
        return false;
    });
    return found;
}

// Builds the handler for one appearance family. It finds the item's surface, and if that surface
// is already active it only shows it in the role window and sends nothing. Otherwise it selects
// the surface and sends the activation for the item's bid. The family record is captured by value
// because the handler lives on in the kind table.
KindFn appearance(Appearance a) {
    return [a](const UseCall& c) {
        const auto [id, surface] = findSurface(a, c.bid);
        // Ids up to 100, and the 0 of an item without a surface, skip both the active check and
        // the selection and go straight to the request.
        if (id > 100) {
            const std::string model = a.model;
            if (link(model + ".isActiveFashion", {Value(id)}).truthy()) {
                link(model + ".setSelectSurface", {Value(id)});
                openRoleWindow({Value(a.tab), Value(a.subTab)});
                return End::Close;
            }
            // An inactive surface is selected before its activation is sent. For example id 205
            // with is_time 0 selects 205 and then sends `request` with the item's bid, not with
            // 205.
            link(model + ".setSelectSurface", {Value(id)});
        }
        // The surface record decides which request goes out, not the name of the kind. A timed
        // surface in a family whose timedRequest is nullptr sends nothing here.
        const bool timed = surface["is_time"].toInt() == 1;
        if (timed && a.timedRequest) {
            link(a.timedRequest, {Value(c.bid)});
        } else if (!timed) {
            link(a.request, {Value(c.bid)});
        }
        if (!a.thenDefault) return End::Close;
        c.close();  // the wing kinds close the tips and then go on
        return End::ThenDefault;
    };
}

// A limited-time appearance sent at once; the surface named in the row's effect is selected.
KindFn timedAppearance(const char* request, const char* effectKey, const char* model) {
    // The captured pointers are string literals from addAppearanceKinds, so they stay valid as
    // long as the handler does. A caller that passes a temporary string would leave them dangling.
    return [=](const UseCall& c) {
        // The request goes out before the design row is looked at, so an item without a row is
        // still sent; it just leaves the tips open and selects nothing.
        link(request, {Value(c.bid)});
        if (c.row.isNil()) return End::Stay;
        const Value effect = c.row["effect"];
        // The effect holds a list under the key, and its first entry is the surface to select.
        // With no such list the selection is left as it was.
        if (effect.isTable() && effect[effectKey].isTable()) {
            link(std::string(model) + ".setSelectSurface", {effect[effectKey][1]});
        }
        return End::Close;
    };
}

// The plain and `_time` kinds of wing, halo and chair share one handler, since the surface
// record's is_time picks the request. Mount and beast have no timed request in their family
// record, so their `_time` kinds go through timedAppearance instead.
void addAppearanceKinds(KindTable& t) {
    const Appearance mount{
        "Surface", "HorseModel", true, "ride", "FASHION", "HorseCtrl.request15519", nullptr, false};
    const Appearance wing{"WingSurface",        "WingModel",          false, "chibang", "FASHION",
                          "WingCtrl.send11604", "WingCtrl.send11605", true};
    const Appearance halo{"HaloSurface",        "HaloModel",          false, "shinering", "fashion",
                          "HaloCtrl.send19106", "HaloCtrl.send19107", false};
    const Appearance chair{"ChairSurface",        "ChairModel",          false, "chair", "fashion",
                           "ChairCtrl.send20806", "ChairCtrl.send20807", false};
    const Appearance beast{"LingShouSurface",        "BeastModel", true, "beast", "MIGRATION",
                           "BeastCtrl.request15819", nullptr,      false};
    t["huanhua"] = appearance(mount);
    t["wing_huanhua"] = appearance(wing);
    t["wing_huanhua_time"] = appearance(wing);
    t["halo_huanhua"] = appearance(halo);
    t["halo_huanhua_time"] = appearance(halo);
    t["chair_surface"] = appearance(chair);
    t["chair_surface_time"] = appearance(chair);
    t["lingshou_surface"] = appearance(beast);
    t["huanhua_time"] =
        timedAppearance("HorseCtrl.request15521", "ride_surface_time", "HorseModel");
    t["lingshou_surface_time"] =
        timedAppearance("BeastCtrl.request15821", "lingshou_surface_time", "BeastModel");
}

// ---- fashions

void openFashionPage(const Value& fashionId, const Value& style) {
    // A nil style is left out of the list, so the role window gets three arguments rather than a
    // fourth that is nil.
    if (style.isNil()) {
        openRoleWindow({Value("shizhuang"), Value("fashion"), fashionId});
    } else {
        openRoleWindow({Value("shizhuang"), Value("fashion"), fashionId, style});
    }
}

// Career 100 fits every role. A record without a career reads as -1, so it does not pass for
// career 0.
bool fitsCareer(const Value& fashion, int64_t career) {
    const int64_t c = fashion["career"].toInt(-1);
    return c == 100 || c == career;
}

// The fashions in a fixed order: the lowest id first.
std::vector<std::pair<int64_t, Value>> fashions() {
    // The list is built and sorted anew on each call. Callers take the first match, so without the
    // sort their choice would hang on the order in which the table is walked.
    std::vector<std::pair<int64_t, Value>> list;
    base::Config::get("Fashion").forEach([&](const engine::Key& key, const Value& f) {
        if (f.isTable()) list.emplace_back(key.isInt() ? key.asInt() : f["id"].toInt(), f);
    });
    std::sort(list.begin(), list.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return list;
}

// The first fashion of the role's career whose activate_items names the item.
std::optional<int64_t> fashionActivatedBy(int64_t itemBid) {
    // Each entry of activate_items is itself a list with the item bid first. If fashions 12 and 30
    // both fit the career and name the item, 12 is returned, because fashions() puts the lowest id
    // first.
    const int64_t career = roleRecord()["career"].toInt();
    for (const auto& [id, f] : fashions()) {
        if (!fitsCareer(f, career) || !f["activate_items"].isTable()) continue;
        for (const Value& entry : f["activate_items"].elements()) {
            if (entry[1].toInt() == itemBid) return id;
        }
    }
    return std::nullopt;
}

// The fashion kinds of the role window (the design's fashion item types).
constexpr int64_t kFashionHeadwear = 200;
constexpr int64_t kFashionClothes = 201;

// The callers pass -1 as the fallback, so a cell that holds no whole number does not match a
// career or sex of 0.
int64_t numberCell(const Value& cell, int64_t def) {
    return config::cellWholeNumber(cell).value_or(def);
}

// First tries the fashion that the item activates. If there is none, it takes the lowest-id
// clothes fashion made for exactly this career and sex, opens its page, and adds the grow panel
// when the role holds that fashion. The shared value 100 is not accepted in this second search.
End fashionKind(const UseCall& c) {
    if (const auto id = fashionActivatedBy(c.bid)) {
        openFashionPage(Value(*id), Value("all_style"));
        return End::Close;
    }
    const Value role = roleRecord();
    const int64_t career = role["career"].toInt(), sex = role["sex"].toInt();
    for (const auto& [id, f] : fashions()) {
        if (f["type"].toInt() != kFashionClothes || numberCell(f["career"], -1) != career ||
            numberCell(f["sex"], -1) != sex) {
            continue;
        }
        openFashionPage(Value(id), Value("all_style"));
        // The lookup goes by the fashion's id, not by the bid of the item being used. A null
        // result means the fashion is not held, so only the toast is shown.
        const common::GoodsVoPtr held = BackPackCtrl::getInstance().getData().getFashionVoByBid(id);
        if (held) {
            Value args = Value::table();
            args.set("bid", id);
            args.set("config", f);
            args.set("goodsVo", common::GoodsVo::wrap(held));
            link("RoleCtrl.openFashionGrowPanel", {args});
        } else {
            common::message("暂时不能精炼，请先激活该时装");
        }
        // Only the first fashion that passes the filter is handled, whether it was held or not.
        break;
    }
    return End::Close;
}

// Looks for a headwear fashion that fits the role and is also listed among the effect's parts.
// Given "fashion_toushi3|3001|3002" and a role that only 3002 fits, 3001 fails the career or sex
// test and 3002 is chosen.
End fashionHeadwear(const UseCall& c) {
    const Value role = roleRecord();
    const int64_t career = role["career"].toInt(), sex = role["sex"].toInt();
    Value chosen;
    for (const auto& [id, f] : fashions()) {
        if (f["type"].toInt() != kFashionHeadwear) continue;
        const int64_t fc = numberCell(f["career"], -1), fs = numberCell(f["sex"], -1);
        if ((fc != career && fc != 100) || (fs != sex && fs != 100)) continue;
        bool named = false;
        // Parts count from 1, so the last index is size() itself. Part 1 is the kind's name, which
        // gives no number and so equals no id.
        for (size_t i = 1; i <= c.parts.size(); ++i)
            named = named || c.num(i) == id;
        if (named) {
            chosen = Value(id);
            break;
        }
    }
    // `chosen` is still nil when nothing fits; the headwear page opens all the same.
    openFashionPage(chosen, Value("headwear"));
    // ThenDefault goes on to the default use path rather than closing, so the tips are closed here
    // first.
    c.close();
    return End::ThenDefault;
}

void addFashionKinds(KindTable& t) {
    t["fashion"] = fashionKind;
    t["fashion_toushi2"] = [](const UseCall& c) {
        // The request is sent only when a fashion of the role's career is activated by the item.
        // Otherwise nothing opens and nothing is sent, and the tips just close.
        if (const auto id = fashionActivatedBy(c.bid)) {
            openFashionPage(Value(*id), Value("all_style"));
            RoleCtrl::getInstance().request10581(c.bid);
        }
        return End::Close;
    };
    t["fashion_toushi3"] = fashionHeadwear;
    t["fashion_shizhuang"] = [](const UseCall& c) {
        // The career's argument holds one fashion per sex, joined by "_" and indexed from 0:
        // "3101_3102" with sex 1 opens 3102. A missing argument, sex or entry falls through to the
        // default use path.
        const auto arg = c.careerPart();
        const int64_t sex = roleRecord()["sex"].toInt(-1);
        if (arg && sex >= 0) {
            const auto bySex = common::Split(*arg, "_");
            if (static_cast<size_t>(sex) < bySex.size() && !bySex[sex].empty()) {
                const auto id = config::cellWholeNumber(Value(bySex[sex]));
                // An entry that is not a whole number is passed on as its text.
                openFashionPage(id ? Value(*id) : Value(bySex[sex]), Value("clothes"));
                return End::Close;
            }
        }
        return End::ThenDefault;
    };
    t["fashion_toushi"] = [](const UseCall& c) {
        const auto arg = c.careerPart();
        const auto id = arg ? config::cellWholeNumber(Value(*arg)) : std::nullopt;
        // The page opens even without a readable id, then with a nil fashion, and the item is used
        // in either case.
        openFashionPage(id ? Value(*id) : Value(), Value());
        c.use();
        return End::Close;
    };
}

// ---- decorations

void addDecorationKinds(KindTable& t) {
    t["shipin"] = [](const UseCall& c) {
        link("PartnerHeadDecorate.open", {c.goodsVo});
        return End::Close;
    };
    t["bubble"] = [](const UseCall& c) {
        fireCloseOtherView();
        Value frame;
        // Finds the bubble frame whose cost names this item first. `frame` stays nil when none
        // does, and the shop page then opens without a chosen frame.
        base::Config::get("FriendZoneSayBorder").forEach([&](const engine::Key&, const Value& b) {
            if (b["cost"].isTable() && b["cost"][1].toInt() == c.bid) {
                frame = b["bid"];
                return false;
            }
            return true;
        });
        link("CircleCtrl.openShopPanel", {Value(true), Value("Bubble"), frame});
        return End::Close;
    };
    t["head"] = [](const UseCall& c) {
        fireCloseOtherView();
        link("CircleCtrl.openShopPanel", {Value(true), Value("Head"), Value(c.bid)});
        return End::Close;
    };
}

// ---- events

KindFn actionCall(const char* op, std::vector<Value> args = {}, bool closeOthers = false) {
    // The handler keeps its own copy of `args`. `op` is kept as a bare pointer, so it must be a
    // literal or otherwise outlive the kind table.
    return [=](const UseCall&) {
        if (closeOthers) fireCloseOtherView();
        link(std::string("ActionCtrl.") + op, args);
        return End::Close;
    };
}

End yunyingKind(const UseCall& c) {
    const auto bid = c.num(2);
    // A missing or unreadable second part counts as 0 and lands in the default branch.
    switch (bid.value_or(0)) {
        case 5056:
            fireCloseOtherView();
            link("YearRotateCtrl.openRotatePanel");
            break;
        case 5058:
            link("ActionCtrl.openFirecrackerPanel", {Value(true)});
            break;
        case 5067:
            fireCloseOtherView();
            link("ActionCtrl.openSkyTreasurePanel");
            break;
        case 1016:
            fireCloseOtherView();
            link("IntegralRotateCtrl.openIntegralRotatePanel");
            break;
        case 5070:
            fireCloseOtherView();
            link("ActionCtrl.openBreakEggsPanel", {Value(true)});
            break;
        default:
            // The default branch passes the activity on as the third argument, or nil, not 0, when
            // there was none: "yunying|6001" opens the main panel with 6001.
            link("ActionCtrl.openMainPanel",
                 {Value("YunYing"), Value(), bid ? Value(*bid) : Value()});
    }
    return End::Close;
}

void addEventKinds(KindTable& t) {
    t["fanpai"] = actionCall("openTurnTablePanel");
    t["huodong"] = [](const UseCall& c) {
        const auto bid = c.num(2);
        link("ActionCtrl.openActionExShop", {bid ? Value(*bid) : Value()});
        return End::Close;
    };
    t["xingyun"] = actionCall("openLuckBoxPanel");
    t["zhufu"] = actionCall("openActionWallPanel");
    t["yunying"] = yunyingKind;
    t["tuangou"] = actionCall("openMainPanel", {Value("YunYing"), Value("ActionGroupBuyType")});
    t["action_rotate"] = actionCall("openRotatePanel", {}, true);
    t["guaguka"] = [](const UseCall&) {
        fireCloseOtherView();
        link("ScratcherCtrl.openView");
        return End::Close;
    };
    t["yiyuanduobao"] = actionCall("openTreasurePanel", {Value("FirstPage")});
    t["jubaopen"] = [](const UseCall& c) {
        // Only the "eqm" variant has a level gate; any other second part, or none, opens the plain
        // view at once.
        if (c.part(2) != "eqm") {
            link("JubaopenModel.openView");
            return End::Close;
        }
        const int64_t lev = tableConst("ErnieEqmAncientConstant", "lev_limit").toInt();
        // The limit itself is enough: with a limit of 60, level 59 gets the toast and level 60
        // gets the view.
        if (roleLev() < lev) {
            common::message2(common::StringFormat(
                "聚宝盆-上古将于<div fontcolor={0}>{1}级</div>开放，请努力升级！",
                {Value(palette(310)), Value(lev)}));
        } else {
            link("JubaopenModel.openView", {Value("ARTIFACT")});
        }
        return End::Close;
    };
    t["travel_shop"] = [](const UseCall&) {
        const int64_t lev = tableConst("MysteryShopConst", "open_lev").toInt();
        if (roleLev() < lev) {
            common::message2(featureLevelText(lev));
        } else {
            // Other panels are closed only once the level gate is passed, so a refused role keeps
            // its screens.
            fireCloseOtherPanel();
            link("ActionCtrl.openTravelShop");
        }
        return End::Close;
    };
}

// ---- the world and friends

Value numArg(const UseCall& c, size_t i) {
    // A missing part travels as nil, so the receiver can tell it from a real 0.
    const auto n = c.num(i);
    return n ? Value(*n) : Value();
}

void addWorldAndSocialKinds(KindTable& t) {
    t["findToTarget"] = [](const UseCall& c) {
        SourceConstants::findToTargetXy(numArg(c, 2), numArg(c, 3), numArg(c, 4));
        closeRoleWindow();
        return End::Close;
    };
    t["findToNpc"] = [](const UseCall& c) {
        fireCloseOtherView();
        SourceConstants::findToTargetNpc(numArg(c, 2));
        return End::Close;
    };
    t["wubao"] = [](const UseCall&) {
        fireCloseOtherView();
        link("NpcCtrl.checkItems");
        return End::Close;
    };
    t["findToFlower"] = [](const UseCall& c) {
        fireCloseOtherView();
        // The item is used only when the planting call reports success; the tips close either way.
        if (link("GuildMissionUtil.plantFlower").truthy()) c.use();
        return End::Close;
    };
    t["convoy"] = [](const UseCall&) {
        link("ConVoyCtrl.openMainPanel");
        // Unlike its neighbours, this kind leaves the tips open under the panel.
        return End::Stay;
    };
    t["cangbaotu"] = [](const UseCall& c) {
        // During a convoy only the toast is shown; the compass does not open, but the tips still
        // close.
        if (link("ConVoyCtrl.isConvoyState").truthy()) {
            common::message("护送过程中不可挖宝");
        } else {
            link("TreasureCtrl.openCompass", {c.goodsVo});
        }
        return End::Close;
    };
    t["haoyou"] = [](const UseCall&) {
        fireCloseOtherView();
        link("ChatCtrl.openChatPanel", {Value("Friend")});
        return End::Close;
    };
    t["lipin"] = [](const UseCall& c) {
        link("FriendCtrl.openGivePanel",
             {Value(true), Value(), Value("Gift"), Value(), Value(c.bid)});
        return End::Close;
    };
    t["qixihuadeng"] = [](const UseCall&) {
        link("MissionCtrl.gotoValenMis");
        closeRoleWindow();
        return End::Close;
    };
    t["yifengqingshu"] = [](const UseCall& c) {
        link("MarketCtrl.closeView");
        closeRoleWindow();
        c.use();
        return End::Close;
    };
}

// ---- capped consumables

constexpr int64_t kDoublePointCap = 420;
constexpr int64_t kBuffLengthCap = 2592000;  // 30 days

// Refuses at the cap, asks when the gain would pass it, else uses and leaves the tips open.
End cappedUse(const UseCall& c, int64_t held, int64_t gain, int64_t cap, const char* fullText,
              const char* overText) {
    if (cap <= held) {
        common::message(fullText);
        return End::Stay;
    }
    // Reaching the cap exactly is no overflow. With cap 420, holding 400 and gaining 20 is used at
    // once, gaining 30 asks first, and holding 420 was already refused above.
    if (held + gain > cap) {
        // The dialog answers after this call has returned, so it holds a full copy of the use
        // call. The tips close meanwhile, and their host callbacks allow for that.
        common::CommonAlert::show(
            overText, std::string("确定"), [c](common::CommonAlert&) { c.use(); },
            std::string("取消"));
        return End::Close;
    }
    c.use();
    return End::Stay;
}

void addCappedKinds(KindTable& t) {
    t["huoli"] = [](const UseCall& c) {
        const Value capRow = base::Config::get("HuoliClearVal2")[roleLev()];
        if (capRow.isNil()) {
            // No cap known for this level: the server holds the cap, so the item is not refused
            // as full.
            engine::logWarning("huoli: no vitality cap for level %lld, the item is used",
                               static_cast<long long>(roleLev()));
            c.use();
            return End::Stay;
        }
        // The row may be a record with `val` or the bare number.
        const int64_t cap = capRow.isTable() ? capRow["val"].toInt() : capRow.toInt();
        // The second part is the gain. When it is missing the gain is 0, so only a role already at
        // the cap is stopped.
        return cappedUse(c, roleRecord()["vitality"].toInt(), c.num(2).value_or(0), cap,
                         "活力已达上限，快去生产东西吧！",
                         "使用后，超出上限部分的活力将不予获得，是否继续使用？");
    };
    t["shuangbei"] = [](const UseCall& c) {
        const int64_t held = link("AutomateCtrl.getCanDoubleNum").toInt(0);
        // The refusal stands at the cap itself: 420 or more.
        return cappedUse(c, held, c.num(2).value_or(0), kDoublePointCap, "双倍点数已达上限值！",
                         "使用后，超出上限部分的双倍点数将不予获得，是否继续使用？");
    };
    t["addBuff"] = [](const UseCall& c) {
        const auto buffBid = c.num(2);
        const Value buffs = roleRecord()["buffs"];
        // The role's buffs are looked up by buff bid. Without a readable bid, both the buff and
        // its design record are nil and the item is used without a question.
        const Value buff = buffBid && buffs.isTable() ? buffs[*buffBid] : Value();
        const Value data = buffBid ? base::Config::get("BuffData")[*buffBid] : Value();
        const int64_t now = static_cast<int64_t>(services::GameNet::getInstance().getTime());
        // The role record's buff carries its end as `duration` (10301), or as `end_time`.
        const Value end = buff["end_time"].isNumber() ? buff["end_time"] : buff["duration"];
        // Compares the time left after the refill with the cap. A buff with 28 days left and an
        // item worth 3 days makes 31 and asks; 27 and 3 make exactly 30 and pass. A buff the role
        // does not hold yet is not checked.
        if (buff.isTable() && data.isTable() &&
            end.toInt() + data["duration"].toInt() - now > kBuffLengthCap) {
            confirmRich(common::StringFormat(
                            "神魂至多只能持续<div fontcolor={0}>30天</div>，是否继续补充神魂？",
                            {Value(palette(310))}),
                        [c] { c.use(); });
            return End::Stay;
        }
        c.use();
        return End::Stay;
    };
    t["huger"] = [](const UseCall& c) {
        if (link("BuffManager.hunger_is_open").truthy()) {
            c.use();
            return End::Stay;
        }
        link("Hunger.open");
        // This branch closes the tips itself, so the Stay below only means that the dispatch has
        // nothing left to do.
        c.close();
        closeRoleWindow();
        return End::Stay;
    };
}

// ---- bags, names and batches

void addBagKinds(KindTable& t) {
    t["box"] = [](const UseCall&) {
        // The dialog is told how many slots to offer by a design constant and which bag they
        // belong to; the partner kind below differs only in these two values.
        BackPackOpenGrid::New()->setDataVo(tableConst("StorageConstant", "vol_open_def").toInt(),
                                           BackPackConst::Bag_Code::BACKPACK);
        return End::Close;
    };
    t["partner_box"] = [](const UseCall&) {
        BackPackOpenGrid::New()->setDataVo(
            tableConst("StorageConstant", "partner_open_vol").toInt(),
            BackPackOpenGrid::kPartnerBagCode);
        return End::Close;
    };
    t["gaiming"] = [](const UseCall& c) {
        // Without a `sex` field in the target no rename dialog opens, and the tips simply close.
        if (!c.targetVo["sex"].isNil()) {
            GoodsRenameCard::show(c.targetVo["sex"].toInt(), c.targetVo["lev"],
                                  c.targetVo["freeNameTimes"]);
        }
        return End::Close;
    };
    t["giftBatchUse"] = [](const UseCall& c) {
        // Goes straight to the request for one item, past the count dialog that useGoods would
        // open for a stack.
        GoodsUse::useGoodsNext(c.goodsVo, c.isRole, c.targetVo, c.host);
        return End::Close;
    };
}

// ---- sex change

constexpr std::array<int64_t, 5> kSexTitlePreference{11150, 11151, 11052, 11051, 11050};

// The last step of the sex change, and the only one that uses the item. The text names the sex the
// role will become, so sex 0 reads "女儿身".
void sexFinalQuestion(const UseCall& c) {
    const std::string to = roleRecord()["sex"].toInt() == 0 ? "女儿身" : "男儿身";
    confirmRich("一经确认，再无反悔。是否变性为<div fontcolor=#00ff00>" + to + "</div>？",
                [c] { c.use(); });
}

// The title list is awaited this long. A list that never comes (no answer to 14901) drops
// the change: nothing is used, and no binding is left for the rest of the run.
constexpr double kTitleListWait = 10;
// The timer's name also serves as the sign that a wait is running: sexTitleQuestion checks for it
// before asking again.
constexpr const char* kTitleListTimer = "goods_use.sex_change_title_list";

// Collects the held title bids, then asks about one title at most before the final question.
// Entries may be records with `bid` or bare bids, and a list that is not a table counts as no
// titles.
void onTitleList(const UseCall& c, const services::EventArgs& args) {
    const Value list = args.empty() ? Value() : args[0];
    std::vector<int64_t> held;
    if (list.isTable()) {
        list.forEach([&](const engine::Key&, const Value& title) {
            held.push_back(title.isTable() ? title["bid"].toInt() : title.toInt());
        });
    }
    // The order of the preference array decides, not the order of the list: a role holding 11051
    // and 11151 is asked about 11151.
    for (const int64_t bid : kSexTitlePreference) {
        if (std::find(held.begin(), held.end(), bid) == held.end()) continue;
        const Value title = base::Config::get("Title")[bid];
        // A held title without a design record has no name to show, so the search ends and the
        // final question follows directly.
        if (!title.isTable()) break;
        confirmRich("您已获得<div fontcolor=#00ff00>" + title["name"].toText() +
                        "</div>称号，变性将会丢失该称号，是否继续？",
                    [c] { sexFinalQuestion(c); });
        return;
    }
    sexFinalQuestion(c);
}

// Asks for the title list and ties two outcomes together: the list arrives and cancels the timer,
// or the timer runs out and drops the binding. Whichever comes first must undo the other, or a
// late event would act on a use that is already settled.
void sexTitleQuestion(const UseCall& c) {
    services::GlobalTimeTicket& tickets = services::GlobalTimeTicket::getInstance();
    // One wait at a time: a use while the list is on its way is answered by that list.
    if (tickets.hasTicket(kTitleListTimer)) return;
    // Awaited only once the request went out: offline, nothing waits and nothing is used.
    if (!TitleCtrl::getInstance().send14901()) {
        engine::logWarning("sex change: the title list could not be asked; nothing is used");
        return;
    }
    services::GlobalEvent& bus = services::GlobalEvent::getInstance();
    const services::GlobalEvent::Handle handle =
        bus.BindOnce(TitleEvent::INIT_DATA_LIST, [c](const services::EventArgs& args) {
            // Removing the ticket first stops the timeout from firing later and lets a new use
            // start its own wait.
            services::GlobalTimeTicket::getInstance().remove(kTitleListTimer);
            onTitleList(c, args);
        });
    // Runs once. It unbinds by handle, so a list that arrives after the wait opens no question.
    tickets.add(
        [handle] {
            services::GlobalEvent::getInstance().UnBind(handle);
            engine::logWarning("sex change: no title list came within %g s; nothing is used",
                               kTitleListWait);
        },
        kTitleListWait, 1, kTitleListTimer);
}

// Checks the refusals in order, then starts a chain of questions: the flower ranking when it is
// running, the title that would be lost, and the final one. Backing out of any question leaves the
// item unused. Fight and scene refusals keep the tips open, while marriage and position refusals
// close them.
End sexChange(const UseCall& c) {
    if (link("Battle.inFight").truthy()) {
        common::message("战斗中不能变性！");
        return End::Stay;
    }
    const Value map = base::Config::get("Map")[SceneModel::getInstance().getSceneId()];
    // A scene without a Map record is not refused; with one, only types 0, 2 and 3 let the change
    // go on.
    if (map.isTable()) {
        const int64_t type = map["type"].toInt();
        if (type != 0 && type != 2 && type != 3) {
            common::message("该场景不能修改性别！可回到长安修改性别。");
            return End::Stay;
        }
    }
    const Value role = roleRecord();
    if (role["marry_state"].toInt() != 0) {
        common::message("您已结婚，还是考虑下另一半的感受吧！");
        return End::Close;
    }
    // Position 5 blocks the change only for a role whose sex is 1.
    if (role["sex"].toInt() == 1 && role["position"].toInt() == 5) {
        common::message("您已担任香主职位，请卸下该职位后方可变性！");
        return End::Close;
    }
    if (link("RankCtrl.getFlowerLeftTime").toInt(0) > 0) {
        confirmRich("鲜花排行榜活动正开启，期间变性，已获得的数据将会清零，是否继续？",
                    [c] { sexTitleQuestion(c); });
    } else {
        sexTitleQuestion(c);
    }
    // The tips stay open while the questions are pending, as nothing has been used yet.
    return End::Stay;
}

}  // namespace

// Fills the table by assignment, so a kind that is already present under the same name is
// replaced.
void addWorldKinds(KindTable& table) {
    addAppearanceKinds(table);
    addFashionKinds(table);
    addDecorationKinds(table);
    addEventKinds(table);
    addWorldAndSocialKinds(table);
    addCappedKinds(table);
    addBagKinds(table);
    table["bian_xing"] = sexChange;
}

}  // namespace game::goods_use
