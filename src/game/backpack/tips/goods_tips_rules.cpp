/*
 * Answers what the item tips need to know about an item: whether it can be used now, what its
 * description says and how many are owned. Config tables and bags are read directly, while event,
 * activity, skill and card questions go through link, which calls a function by its string name.
 * Nothing is cached here, so each answer is worked out at the time of the call. A few functions
 * act instead, sending a bag request or opening the decompose dialog.
 */
#include "game/backpack/tips/goods_tips_rules.h"

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_goods_type.h"
#include "common/custom_button.h"
#include "common/goods_vo.h"
#include "common/path_tool.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/item_table.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/backpack/tips/goods_use_view.h"
#include "game/role/role_ctrl.h"

namespace game::goods_tips_rules {

namespace {

using engine::Value;

bool isRoleLevelPill(int64_t bid) {
    const Value item = base::Config::get("EqmMiscConstant")["role_lev_item"]["val"];
    // The nil test keeps a missing constant from being compared as a number.
    return !item.isNil() && item.toInt() == bid;
}

}  // namespace

Value link(const char* name, std::vector<Value> args) {
    return base::FeatureLinks::call(name, args);
}

bool isInstance(const Value& vo) {
    // A GoodsVo counts as an instance whatever its id; any other record needs a positive id.
    return common::GoodsVo::of(vo) != nullptr || vo["id"].toInt() > 0;
}

// Pairs each timed item with the events during which it works. The bids come from config, so a
// missing entry is skipped, and the first match wins. No result means the bid is not listed, which
// useGatesPass treats as not usable.
std::optional<std::vector<int64_t>> potionEvents(int64_t bid) {
    struct Potion {
        Value item;
        std::vector<int64_t> events;
    };
    using base::Config;
    const Potion potions[] = {
        {Config::get("ChairConstant")[6]["value"], {7038, 97038}},
        {Config::get("SpiritConstant")[3]["value"], {7042, 97042}},
        {Config::get("HaloConstant")[3]["value"], {7021, 97021}},
        {Config::get("RideConstant")["ride_time_limit_dan"], {7014, 97014}},
        {Config::get("LingShouConstant")["lingshou_timelimit_dan"], {7015, 97015}},
        {Config::get("MysteryShopConst")["refresh_item_bid"], {5081}},
    };
    for (const Potion& p : potions) {
        if (!p.item.isNil() && p.item.toInt() == bid) return p.events;
    }
    return std::nullopt;
}

// One running event is enough: for {7042, 97042} either will do. An empty list gives false.
bool anyEventRunning(const std::vector<int64_t>& events) {
    for (const int64_t e : events) {
        if (link("ActionCtrl.isActOpenTimeStatus", {Value(e)}).toBool()) return true;
    }
    return false;
}

bool eventOpen(int64_t eventId) {
    return link("ActionCtrl.isActOpenStatus", {Value(eventId)}).toBool();
}

bool hasActivityIcon(const char* name) {
    return !link("ActivityCtrl.getActivityItem", {Value(name)}).isNil();
}

// The first argument of the row's client effect names the currency image. A value of 120 becomes
// the text 120 followed by the image tag, and that piece is then put into the placeholder of the
// row's own description.
std::string marketDesc(const Value& row, int64_t value) {
    const config::ClientEffect effect = config::clientEffectOf(row);
    const std::string image =
        effect.args.empty() ? "" : common::PathTool::getCommonRes(effect.args[0]);
    const std::string money =
        common::tipsFormat("%s<img src='%s' scale=0.3 />", {Value(value), Value(image)});
    return common::tipsFormat(row["desc"].toText(), {Value(money)});
}

// Goes from bid and level to an effect row, and from its skill_id to the skill's text. A gap at
// either step gives an empty string.
std::string runeDesc(int64_t bid, int64_t lev) {
    const Value effect = base::Config::get("RuneEffectDesc")[bid][lev];
    if (effect.isNil()) return "";
    const Value skill = base::Config::get("Skill")[effect["skill_id"].toInt()];
    if (skill.isNil()) return "";
    return analyzeDesc(skill["desc"].toText());
}

std::string analyzeDesc(const std::string& desc, std::vector<Value> extra) {
    std::vector<Value> args{Value(desc)};
    args.insert(args.end(), extra.begin(), extra.end());
    const Value filled = link("SkillUtil.analyzeDesc", std::move(args));
    // Without an answer from the link the description is shown unfilled instead of blank.
    return filled.isNil() ? desc : filled.toText();
}

std::vector<int64_t> cardNum(int64_t bid) {
    const Value counts = link("TFCardModel.getCardNum", {Value(bid)});
    // The link's result is indexed from 1 and the vector from 0, so cardNum(bid)[0] is counts[1].
    return {counts[1].toInt(), counts[2].toInt(), counts[3].toInt()};
}

bool useGatesPass(const Value& vo) {
    const int64_t bid = common::itemBidOf(vo);
    const Value row = config::ItemTable::get(bid);
    const config::ClientEffect effect = config::clientEffectOf(row);
    // Exchange items are settled entirely inside this block; none of the later gates apply to
    // them.
    if (common::CommonGoodsType::isExChangeItem(bid)) {
        const std::string whole = row["client_effect"].toText();
        if (whole == "huodong|5010") return link("ActionCtrl.is_exChange").toBool();
        if (whole == "huodong|95010") return link("ActionCtrl.is_exChange2").toBool();
        if (whole == "xingyun|5013") return hasActivityIcon("luckbox");
        if (whole == "zhufu|5015") return hasActivityIcon("zhufuqiang");
        // Whole strings are compared before kinds: this one would otherwise match the general
        // yunying case below and be judged by eventOpen.
        if (whole == "yunying|5017") return link("ActionCtrl.gongcejizi").toBool();
        if (effect.kind == "tuangou") return link("ActionCtrl.tuangouhuodong").toBool();
        if (effect.kind == "fanpai") return hasActivityIcon("xingyunfanpai");
        if (effect.kind == "yiyuanduobao") return hasActivityIcon("yiyuanduobao");
        if (effect.kind == "yunying") {
            return !effect.args.empty() && eventOpen(Value(effect.args[0]).toInt());
        }
        if (effect.kind == "action_rotate") return hasActivityIcon("action_rotate");
        if (effect.kind == "guaguka") return hasActivityIcon("scratcher");
        // An exchange item whose effect matches none of the cases cannot be used.
        return false;
    }
    // Only a refusal ends the check here; an item that passes still has to meet the gates below.
    if (effect.kind == "jubaopen" && !link("JubaopenModel.isOpenFunByDecive").toBool()) {
        return false;
    }
    if (common::CommonGoodsType::isLimitTimeDrug(bid)) {
        // Must come before the event lookup: potionEvents does not list this pill, so it would be
        // refused there.
        if (isRoleLevelPill(bid)) return true;
        const auto events = potionEvents(bid);
        return events && anyEventRunning(*events);
    }
    if (common::CommonGoodsType::isTransformCard(bid)) return cardNum(bid)[0] > 0;
    return true;
}

// ---- the bags

int64_t ownedCount(int64_t bid, int64_t type) {
    namespace bag = BackPackConst::Bag_Code;
    // The type picks the bag to count in: 130 to 132 inclusive ask through the link, 204 and 25
    // use the partner artifact bag, 43 and 44 the soul star bag, and the rest the main bag.
    const BackPackData& data = BackPackCtrl::getInstance().getData();
    if (type >= 130 && type <= 132) {
        return link("YuanShenCtrl.getYuanShenNumByCode", {Value("BagPack"), Value(bid), Value(1)})
            .toInt();
    }
    if (type == 204 || type == 25) return data.getPackItemNumByBid(bag::PARTNER_ARTIFACT, bid);
    if (type == 43 || type == 44) return data.getPackItemNumByBid(bag::SOULSTAR_PACK, bid);
    return data.getBackPackItemNumByBid(bid);
}

// Ignores the item type, so for types kept in other bags the result can differ from ownedCount.
int64_t mainBagCount(int64_t bid) {
    return BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(bid);
}

// Nil when the main bag has no such id, which GoodsTips::onCountChanged takes as none left.
Value mainBagItem(int64_t id) {
    const auto item = BackPackCtrl::getInstance().getData().getBackPackItemById(id);
    return item ? common::GoodsVo::wrap(item) : Value();
}

void askMarketValue(int64_t bid) {
    BackPackCtrl::getInstance().sender_10551(bid);
}

int64_t partnerArtifactBag() {
    return BackPackConst::Bag_Code::PARTNER_ARTIFACT;
}

// The request takes a list, so the single id is wrapped in an entry of its own. No count is sent
// with it.
void discard(int64_t id) {
    Value ids = Value::table();
    Value entry = Value::table();
    entry.set("id", id);
    ids.append(entry);
    BackPackCtrl::getInstance().sender_10557(BackPackConst::Bag_Code::BACKPACK, ids);
}

void openDecomposeCount(const Value& goodsVo, bool isRole, const Value& targetVo) {
    auto view = GoodsUseView::New();
    view->setDataVo(goodsVo, isRole, targetVo);
    if (view->use_btn) view->use_btn->setBtnLabel("分 解");
    const int64_t bid = common::itemBidOf(goodsVo);
    // The view stores the callback, so a strong pointer in it would keep the view alive through
    // itself.
    std::weak_ptr<GoodsUseView> weak = view;
    view->addSingleCallBack([weak, bid](int64_t count) {
        // A count of 0 only shows the hint and leaves the dialog open for another choice. Any
        // other count is sent with the bid, not the instance id, and the dialog closes without
        // waiting for a reply.
        if (count == 0) {
            common::message("请选择使用数量！");
            return;
        }
        RoleCtrl::getInstance().sender18908(bid, count);
        if (auto v = weak.lock()) v->close();
    });
}

}  // namespace game::goods_tips_rules
