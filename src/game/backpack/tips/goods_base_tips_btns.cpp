// The action buttons of the item tips and what each does.
#include <set>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/common_goods_type.h"
#include "common/custom_button.h"
#include "common/goods_vo.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "game/backpack/tips/goods_base_tips.h"
#include "game/backpack/tips/goods_tips_rules.h"
#include "game/backpack/tips/goods_use.h"
#include "game/hero/hero_equip_ctrl.h"

namespace game {

namespace {

using common::CustomButton;
using common::GoodsVo;
using engine::Value;
namespace goods_type = common::CommonGoodsType;

constexpr int kDiscardLockSeconds = 3;

Value link(const char* name, std::vector<Value> args = {}) {
    return base::FeatureLinks::call(name, args);
}

// The quality colour and name of an item row, for markup.
std::pair<std::string, std::string> colouredName(const Value& row) {
    return {config::ConfigColor::qualityColorStr(row["quality"].toInt(1)),
            common::escapeRichText(row["name"].toText())};
}

}  // namespace

void GoodsBaseTips::useGoodsFunc(const Value& goodsVo, bool isRole, const Value& targetVo) {
    GoodsUseHost host;
    std::weak_ptr<GoodsBaseTips> weak = weak_from_this();
    host.close = [weak] {
        if (auto self = weak.lock()) self->close();
    };
    host.is_role = isRole;
    host.roleVo = targetVo;
    host.useButton = [weak]() -> ButtonPtr {
        auto self = weak.lock();
        return self ? self->use_btn : nullptr;
    };
    host.sellButton = [weak]() -> ButtonPtr {
        auto self = weak.lock();
        return self ? self->sell_btn : nullptr;
    };
    GoodsUse::useGoodsFunc(goodsVo, isRole, targetVo, host);
}

void GoodsBaseTips::createGoodsBtns(const Value& goodsVo, bool isRole, const Value& targetVo) {
    const int64_t bid = common::itemBidOf(goodsVo);
    const Value row = config::ItemTable::get(bid);
    if (row.isNil()) return;
    const Value useType = row["use_type"];
    const GoodsVo* item = GoodsVo::of(goodsVo);
    const bool card = goods_type::isTransformCard(bid);
    std::weak_ptr<GoodsBaseTips> weak = weak_from_this();
    // A button whose touch runs `action` on the tips while they live.
    auto add = [&](ButtonPtr& field, const std::string& name, ButtonPtr btn,
                   std::function<void(GoodsBaseTips&)> action) {
        btn->getRoot()->setName(name);
        btn->addTouchEventListener([weak, action](engine::Button*, CustomButton::TouchType t) {
            if (t != CustomButton::TouchType::ENDED) return;
            if (auto self = weak.lock()) action(*self);
        });
        field = btn;
        btn_list.push_back(btn);
    };
    auto labelled = [&](const char* text) {
        ButtonPtr btn = createBtn();
        btn->setBtnLabel(text);
        return btn;
    };

    if (!isUseType(useType, 4) && goods_tips_rules::useGatesPass(goodsVo)) {
        add(use_btn, "use_btn", labelled("使用"),
            [goodsVo, isRole, targetVo, bid](GoodsBaseTips& t) {
                static const std::set<int64_t> kRoleWindowItems{25400, 25405, 25410, 25415};
                if (kRoleWindowItems.count(bid)) link("RoleCtrl.closeHeroPanel");
                t.useGoodsFunc(goodsVo, isRole, targetVo);
            });
    }
    const bool marketable = card ? goods_tips_rules::cardNum(bid)[1] > 0 : item && !item->isBind();
    if (isUseType(useType, 5) && marketable) {
        add(shop_btn, "shop_btn", labelled("上架"), [goodsVo](GoodsBaseTips& t) {
            link("RoleCtrl.closeHeroPanel");
            link("MarketCtrl.shortSell", {goodsVo});
            t.close();
        });
    }
    if (goods_type::isWeaponMatrialGoods(bid) || goods_type::isPartnerArtifactMatrial(bid)) {
        add(fenjie_btn, "fenjie_btn", labelled("分解"),
            [goodsVo, isRole, targetVo](GoodsBaseTips& t) {
                t.askDecompose(goodsVo, isRole, targetVo);
                t.close();
            });
    }
    const Value price = row["value"];
    const bool priced = !price["sell_sys_coin"].isNil() || !price["sell_sys_gold"].isNil() ||
                        !price["sell_market_silver"].isNil() || !price["sys_sell_coupon"].isNil();
    if (item && item->isCanSale() && priced && !fenjie_btn) {
        const int coin = (!price["sell_market_silver"].isNil() || !price["sys_sell_coupon"].isNil())
                             ? 3
                             : (!price["sell_sys_gold"].isNil() ? 1 : 2);
        add(sell_btn, "sell_btn", createBtn(coin, "出售"),
            [goodsVo, isRole, targetVo](GoodsBaseTips& t) {
                GoodsUseHost host;
                std::weak_ptr<GoodsBaseTips> w = t.weak_from_this();
                host.close = [w] {
                    if (auto s = w.lock()) s->close();
                };
                host.is_role = isRole;
                host.roleVo = targetVo;
                host.sellButton = [w]() -> ButtonPtr {
                    auto s = w.lock();
                    return s ? s->sell_btn : nullptr;
                };
                GoodsUse::requestSellGoods(goodsVo, isRole, targetVo, host);
            });
    }
    if (goods_type::isRemoveItem(bid) && item && (item->isBind() || !sell_btn) && !fenjie_btn) {
        add(remove_btn, "remove_btn", labelled("丢弃"),
            [goodsVo](GoodsBaseTips& t) { t.askDiscard(goodsVo); });
    }
    if (link("GardenCalculate.isChangeToLingQi", {goodsVo}).toBool() &&
        link("GardenCalculate.isOpenGarden").toBool()) {
        add(lingqi_btn, "lingqi_btn", labelled("炼化"), [goodsVo](GoodsBaseTips& t) {
            link("GardenCtrl.openGardenByGoodsVo", {goodsVo});
            t.close();
        });
    }
    const bool composable = link("EquipFuseCompose.checkCanCompose", {Value(bid)}).toBool();
    if (composable || goods_type::isPartnerArtifactMatrial(bid)) {
        add(compose_btn, "compose_btn", labelled("合成"), [bid, composable](GoodsBaseTips& t) {
            if (composable) {
                link("WeaponCtrl.openMainPanel", {Value("COMPOSITE"), Value(bid)});
            } else {
                HeroEquipCtrl::getInstance().sender_17713(goods_tips_rules::partnerArtifactBag(),
                                                          bid);
            }
            t.close();
        });
    }
    if (item && !item->isBind() && isUseType(useType, 6)) {
        add(give_btn, "give_btn", labelled("赠送"), [goodsVo](GoodsBaseTips& t) {
            link("FriendCtrl.sendItemToIntimate", {goodsVo});
            t.close();
        });
    }
}

void GoodsBaseTips::askDiscard(const Value& goodsVo) {
    const Value row = config::ItemTable::get(common::itemBidOf(goodsVo));
    if (row.isNil()) return;
    const auto [colour, name] = colouredName(row);
    const std::string text = common::tipsFormat(
        "是否立即丢弃 <div fontcolor=%s>%s</div> <div fontcolor=%s>*%s</div>？",
        {Value(colour), Value(name), Value(config::ConfigColor::tranformC3bTostr(310)),
         Value(common::itemQuantityOf(goodsVo))});
    const int64_t id = GoodsVo::of(goodsVo) ? GoodsVo::of(goodsVo)->id : goodsVo["id"].toInt();
    std::weak_ptr<GoodsBaseTips> weak = weak_from_this();
    auto dialog = common::CommonAlert::show(
        text, std::string("丢弃"),
        [weak, id](common::CommonAlert&) {
            goods_tips_rules::discard(id);
            if (auto self = weak.lock()) self->close();
        },
        std::string("取消"), {}, common::CommonAlert::type::rich);
    if (!dialog || !dialog->ok_btn) return;
    ButtonPtr confirm = dialog->ok_btn;
    alert_btn = confirm;
    confirm->setGrayAndUnClick(true);
    confirm->setBtnLabel(common::tipsFormat("%s秒", {Value(kDiscardLockSeconds)}));
    if (auto* label = confirm->getLabel()) {
        auto left = std::make_shared<int>(kDiscardLockSeconds);
        std::weak_ptr<CustomButton> btnRef = confirm;
        auto tick = engine::CallFunc::create([left, btnRef] {
            auto btn = btnRef.lock();
            if (!btn || !btn->getLabel()) return;
            --*left;
            if (*left > 0) {
                btn->setBtnLabel(common::tipsFormat("%s秒", {Value(*left)}));
                return;
            }
            btn->setBtnLabel("丢弃");
            btn->setBtnLableColor(config::ConfigColor::labelColor(304));
            btn->getLabel()->stopAllActions();
        });
        label->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::DelayTime::create(1), tick})));
    }
    std::weak_ptr<CustomButton> btnRef = confirm;
    common::delayRun(dialog->root_wnd, kDiscardLockSeconds, [btnRef] {
        if (auto btn = btnRef.lock()) btn->setGrayAndUnClick(false);
    });
}

void GoodsBaseTips::askDecompose(const Value& goodsVo, bool isRole, const Value& targetVo) {
    const int64_t bid = common::itemBidOf(goodsVo);
    if (common::CommonGoodsType::isWeaponMatrialGoods(bid)) {
        goods_tips_rules::openDecomposeCount(goodsVo, isRole, targetVo);
        return;
    }
    const Value row = config::ItemTable::get(bid);
    if (row.isNil()) return;
    const int64_t id = GoodsVo::of(goodsVo) ? GoodsVo::of(goodsVo)->id : goodsVo["id"].toInt();
    auto send = [id] {
        HeroEquipCtrl::getInstance().sender_17714(goods_tips_rules::partnerArtifactBag(), id);
    };
    const std::string key = "shiqisuipianTishi";
    if (common::CommonAlert::countIsToday(key)) {
        send();
        return;
    }
    const int64_t quantity = common::itemQuantityOf(goodsVo);
    const int64_t score = base::Config::get("ShenqiPieceScore")[bid].toInt(0) * quantity;
    const auto [colour, name] = colouredName(row);
    const std::string text = common::StringFormat(
        "分解<div fontcolor={0}>{1}</div>个<div fontcolor={2}>{3}</div>将获得<div "
        "fontcolor={0}>{4}</div>点伙伴神器积分，确定要分解吗？",
        {Value(config::ConfigColor::tranformC3bTostr(310)), Value(quantity), Value(colour),
         Value(name), Value(score)});
    common::CommonAlert::showLeftCheckApply(
        text, std::string("取消"), {}, std::string("确定"),
        [send](common::CommonAlert&) { send(); }, common::CommonAlert::type::rich, {}, key);
}

}  // namespace game
