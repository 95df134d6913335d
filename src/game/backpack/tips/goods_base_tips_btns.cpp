// The action buttons of the item tips and what each does.
#include <set>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/common_goods_type.h"
#include "common/custom_button.h"
#include "common/goods_vo.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "game/backpack/tips/goods_base_tips.h"
#include "game/backpack/tips/goods_sell_view.h"
#include "game/backpack/tips/goods_tips_rules.h"
#include "game/backpack/tips/goods_use.h"
#include "game/hero/hero_equip_ctrl.h"

namespace game {

namespace {

using common::CustomButton;
using common::GoodsVo;
using engine::Value;
namespace goods_type = common::CommonGoodsType;

// Builds the action buttons in two layouts, a set for the grid and a column at the right edge, and
// carries out what a tap starts. The item's config row and its bound, sale and use conditions
// decide which buttons appear. Each one goes through addBtn, which fills its named field and
// appends it to btn_list; the column places them from top to bottom in that order. Actions carry
// copies of the item and reach the tips through a weak pointer, because a dialog they open can
// outlive it. The column also enlarges the tips when it needs more room.
constexpr int kDiscardLockSeconds = 3;
// The vertical column: first button 30 below the top, 95 apart.
constexpr double kColumnTopGap = 30;
constexpr double kBtnsColumnStep = 95;

using goods_tips_rules::link;

// The quality colour and name of an item row, for markup.
std::pair<std::string, std::string> colouredName(const Value& row) {
    // A row without a quality counts as quality 1.
    return {config::ConfigColor::qualityColorStr(row["quality"].toInt(1)), row["name"].toText()};
}

}  // namespace

// The callbacks hold the tips weakly: once it is gone, close does nothing and the button getters
// return null. The getters read the fields when called, so they also find a button created after
// the host.
GoodsUseHost GoodsBaseTips::makeHost(bool isRole, const Value& targetVo) {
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
    return host;
}

void GoodsBaseTips::useGoodsFunc(const Value& goodsVo, bool isRole, const Value& targetVo) {
    GoodsUse::useGoodsFunc(goodsVo, isRole, targetVo, makeHost(isRole, targetVo));
}

// The tips must already be owned by a shared_ptr here; otherwise the weak pointer is empty and the
// button does nothing. During an action the locked pointer keeps the tips alive, so an action may
// call close() and still use its argument afterwards. Only the end of a touch triggers it.
void GoodsBaseTips::addBtn(ButtonPtr& field, const std::string& name, ButtonPtr btn,
                           std::function<void(GoodsBaseTips&)> action) {
    std::weak_ptr<GoodsBaseTips> weak = weak_from_this();
    btn->getRoot()->setName(name);
    btn->addTouchEventListener([weak, action](engine::Button*, CustomButton::TouchType t) {
        if (t != CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) action(*self);
    });
    field = btn;
    btn_list.push_back(btn);
}

GoodsBaseTips::ButtonPtr GoodsBaseTips::labelledBtn(const char* text) {
    ButtonPtr btn = createBtn();
    btn->setBtnLabel(text);
    return btn;
}

void GoodsBaseTips::addUseBtn(const Value& goodsVo, bool isRole, const Value& targetVo) {
    const int64_t bid = common::itemBidOf(goodsVo);
    addBtn(use_btn, "use_btn", labelledBtn("使用"),
           [goodsVo, isRole, targetVo, bid](GoodsBaseTips& t) {
               // For these four ids the hero panel is closed before the item is used. The tips is
               // not closed here; that is left to the close callback in the host that useGoodsFunc
               // passes on.
               static const std::set<int64_t> kRoleWindowItems{25400, 25405, 25410, 25415};
               if (kRoleWindowItems.count(bid)) link("RoleCtrl.closeHeroPanel");
               t.useGoodsFunc(goodsVo, isRole, targetVo);
           });
}

void GoodsBaseTips::addShopBtn(const Value& goodsVo) {
    addBtn(shop_btn, "shop_btn", labelledBtn("上架"), [goodsVo](GoodsBaseTips& t) {
        link("RoleCtrl.closeHeroPanel");
        link("MarketCtrl.shortSell", {goodsVo});
        t.close();
    });
}

void GoodsBaseTips::addRefineBtn(const Value& goodsVo) {
    // Both conditions are asked when the buttons are built, not at the tap, and the garden check
    // runs only if the item qualifies.
    if (!link("GardenCalculate.isChangeToLingQi", {goodsVo}).toBool() ||
        !link("GardenCalculate.isOpenGarden").toBool()) {
        return;
    }
    addBtn(lingqi_btn, "lingqi_btn", labelledBtn("炼化"), [goodsVo](GoodsBaseTips& t) {
        link("GardenCtrl.openGardenByGoodsVo", {goodsVo});
        t.close();
    });
}

// The flag fixed at build time picks the action: a composable item opens the weapon panel on its
// compose page, the others send the compose request at once. That request takes the item's config
// id, while the decompose request takes the id of the single item.
void GoodsBaseTips::addComposeBtn(int64_t bid, bool composable) {
    addBtn(compose_btn, "compose_btn", labelledBtn("合成"), [bid, composable](GoodsBaseTips& t) {
        if (composable) {
            link("WeaponCtrl.openMainPanel", {Value("COMPOSITE"), Value(bid)});
        } else {
            HeroEquipCtrl::getInstance().sender_17713(goods_tips_rules::partnerArtifactBag(), bid);
        }
        t.close();
    });
}

// The order of the checks matters: the sell button depends on whether a decompose button was made,
// and the discard button depends on both. These tests read the fields themselves, so the fields
// have to be null when the pass starts.
void GoodsBaseTips::createGoodsBtns(const Value& goodsVo, bool isRole, const Value& targetVo) {
    const int64_t bid = common::itemBidOf(goodsVo);
    const Value row = config::ItemTable::get(bid);
    if (row.isNil()) return;
    const Value useType = row["use_type"];
    // Null when the value does not wrap a GoodsVo. Such a record gets no sell, discard or give
    // button, and a shop button only if it is a transformation card.
    const GoodsVo* item = GoodsVo::of(goodsVo);
    const bool card = goods_type::isTransformCard(bid);

    if (!isUseType(useType, 4) && goods_tips_rules::useGatesPass(goodsVo)) {
        addUseBtn(goodsVo, isRole, targetVo);
    }
    // Cards are judged by their count instead of the bound flag; anything else must be an unbound
    // GoodsVo.
    const bool marketable = card ? goods_tips_rules::cardNum(bid)[1] > 0 : item && !item->isBind();
    if (isUseType(useType, 5) && marketable) addShopBtn(goodsVo);
    if (goods_type::isWeaponMatrialGoods(bid) || goods_type::isPartnerArtifactMatrial(bid)) {
        addBtn(fenjie_btn, "fenjie_btn", labelledBtn("分解"),
               [goodsVo, isRole, targetVo](GoodsBaseTips& t) {
                   t.askDecompose(goodsVo, isRole, targetVo);
                   t.close();
               });
    }
    const Value price = row["value"];
    const bool priced = !price["sell_sys_coin"].isNil() || !price["sell_sys_gold"].isNil() ||
                        !price["sell_market_silver"].isNil() || !price["sys_sell_coupon"].isNil();
    if (item && item->isCanSale() && priced && !fenjie_btn) {
        // Silver or coupon prices take precedence over gold, and gold over copper coin. A row with
        // both sell_sys_gold and sell_sys_coin therefore shows kind 1, and one with only
        // sell_sys_coin shows kind 2.
        const int coin = (!price["sell_market_silver"].isNil() || !price["sys_sell_coupon"].isNil())
                             ? 3
                             : (!price["sell_sys_gold"].isNil() ? 1 : 2);
        addBtn(sell_btn, "sell_btn", createBtn(coin, "出售"),
               [goodsVo, isRole, targetVo](GoodsBaseTips& t) {
                   GoodsUse::requestSellGoods(goodsVo, isRole, targetVo,
                                              t.makeHost(isRole, targetVo));
               });
    }
    // An unbound item that can be sold gets no discard button, while a bound one gets it even
    // beside a sell button. An item with a decompose button never gets it.
    if (goods_type::isRemoveItem(bid) && item && (item->isBind() || !sell_btn) && !fenjie_btn) {
        addBtn(remove_btn, "remove_btn", labelledBtn("丢弃"),
               [goodsVo](GoodsBaseTips& t) { t.askDiscard(goodsVo, false); });
    }
    addRefineBtn(goodsVo);
    const bool composable = link("EquipFuseCompose.checkCanCompose", {Value(bid)}).toBool();
    // Partner artifact material gets the button even when the compose check fails; the false flag
    // then sends it down the direct request.
    if (composable || goods_type::isPartnerArtifactMatrial(bid)) addComposeBtn(bid, composable);
    if (item && !item->isBind() && isUseType(useType, 6)) {
        addBtn(give_btn, "give_btn", labelledBtn("赠送"), [goodsVo](GoodsBaseTips& t) {
            link("FriendCtrl.sendItemToIntimate", {goodsVo});
            t.close();
        });
    }
}

// Applies fewer conditions than the grid: the use button skips useGatesPass, the shop button skips
// the marketable test and the discard button ignores the bound state. Coupon prices are not
// considered, and there are no decompose or give buttons.
void GoodsBaseTips::createGoodsTabBar(const Value& goodsVo, bool isRole, const Value& targetVo) {
    btn_list.clear();
    const int64_t bid = common::itemBidOf(goodsVo);
    const Value row = config::ItemTable::get(bid);
    if (row.isNil()) return;
    const Value useType = row["use_type"];
    const GoodsVo* item = GoodsVo::of(goodsVo);
    if (!isUseType(useType, 4)) addUseBtn(goodsVo, isRole, targetVo);
    if (isUseType(useType, 5)) addShopBtn(goodsVo);
    const Value price = row["value"];
    if (item && item->isCanSale() &&
        (!price["sell_sys_coin"].isNil() || !price["sell_sys_gold"].isNil() ||
         !price["sell_market_silver"].isNil())) {
        const int coin =
            !price["sell_market_silver"].isNil() ? 3 : (!price["sell_sys_gold"].isNil() ? 1 : 2);
        addBtn(sell_btn, "sell_btn", createBtn(coin, "出售"),
               [goodsVo, isRole, targetVo](GoodsBaseTips& t) {
                   t.columnSell(goodsVo, isRole, targetVo);
               });
    }
    if (goods_type::isRemoveItem(bid)) {
        addBtn(remove_btn, "remove_btn", labelledBtn("丢弃"),
               [goodsVo](GoodsBaseTips& t) { t.askDiscard(goodsVo, true); });
    }
    addRefineBtn(goodsVo);
    if (link("EquipFuseCompose.checkCanCompose", {Value(bid)}).toBool()) addComposeBtn(bid, true);

    const double top = getContentSize().height - kColumnTopGap;
    // The room needed is 95 per button. With a height of 300 and four buttons, top is 270 and
    // total 380, so the tips grows to 380 and adjustTipsSize places the buttons again, at 380,
    // 285, 190 and 95.
    const double total = kBtnsColumnStep * static_cast<double>(btn_list.size());
    for (size_t i = 0; i < btn_list.size(); ++i) {
        btn_list[i]->setPosition(WIDTH - 2, top - kBtnsColumnStep * static_cast<double>(i));
    }
    if (top < total) adjustTipsSize(total);
    fitToScreen();
}

// Quality below 4 sells at once, anything higher asks first. The sale itself is one closure shared
// by both ways; it may run from the dialog after the tips is gone, so it holds copies and a weak
// pointer.
void GoodsBaseTips::columnSell(const Value& goodsVo, bool isRole, const Value& targetVo) {
    const Value row = config::ItemTable::get(common::itemBidOf(goodsVo));
    std::weak_ptr<GoodsBaseTips> weak = weak_from_this();
    auto sell = [weak, goodsVo, isRole, targetVo,
                 market = !row["value"]["sell_market_silver"].isNil()] {
        auto self = weak.lock();
        GoodsUseHost host = self ? self->makeHost(isRole, targetVo) : GoodsUseHost{};
        // A stack without a silver market price goes to the sell window, which takes over from the
        // tips; single items and market goods are requested directly.
        if (!market && common::itemQuantityOf(goodsVo) > 1) {
            GoodsSellView::New()->setDataVo(goodsVo);
            if (self) self->close();
            return;
        }
        GoodsUse::requestSellGoods(goodsVo, isRole, targetVo, host);
    };
    if (row["quality"].toInt(1) < 4) {
        sell();
        return;
    }
    const auto [colour, name] = colouredName(row);
    common::CommonAlert::show(
        common::tipsFormat("<div fontcolor=%s>%s</div>物品较为珍贵，是否确认出售？",
                           {Value(colour), Value(name)}),
        std::string("确定"), [sell](common::CommonAlert&) { sell(); }, std::string("取消"), {},
        common::CommonAlert::type::rich);
}

// Only ever enlarges the tips, yet always lays out the column again from the given height. With a
// height of 400 and a request for 380, the size stays and the first button moves to 380.
void GoodsBaseTips::adjustTipsSize(double height) {
    if (!main_container) return;
    const double diff = height - main_container->getContentSize().height;
    double top = height;
    if (diff > 0) {
        main_container->setContentSize({WIDTH, height});
        if (background) background->setContentSize({WIDTH, height});
        // Blocks are placed from the bottom edge, so each moves up by the added height to keep its
        // distance from the top. Blocks not created in this fill are null and skipped.
        for (const WidgetPtr& block :
             {sell_container, source_container, coin_container, goods_container, artifact_container,
              epigraph_container, descript_container, msg_container, title_widget}) {
            if (block) block->setPositionY(block->getPosition().y + diff);
        }
    }
    for (size_t i = 0; i < btn_list.size(); ++i) {
        btn_list[i]->setPosition(WIDTH - 2, top - kBtnsColumnStep * static_cast<double>(i));
    }
    fitToScreen();
}

void GoodsBaseTips::askDiscard(const Value& goodsVo, bool closeOnShow) {
    const Value row = config::ItemTable::get(common::itemBidOf(goodsVo));
    if (row.isNil()) return;
    const auto [colour, name] = colouredName(row);
    const std::string text = common::tipsFormat(
        "是否立即丢弃 <div fontcolor=%s>%s</div> <div fontcolor=%s>*%s</div>？",
        {Value(colour), Value(name), Value(config::ConfigColor::tranformC3bTostr(310)),
         Value(common::itemQuantityOf(goodsVo))});
    // The id is copied out now, so the confirm callback can discard the item even after the tips
    // has closed.
    const int64_t id = GoodsVo::of(goodsVo) ? GoodsVo::of(goodsVo)->id : goodsVo["id"].toInt();
    std::weak_ptr<GoodsBaseTips> weak = weak_from_this();
    auto dialog = common::CommonAlert::show(
        text, std::string("丢弃"),
        [weak, id, closeOnShow](common::CommonAlert&) {
            goods_tips_rules::discard(id);
            if (closeOnShow) return;
            if (auto self = weak.lock()) self->close();
        },
        std::string("取消"), {}, common::CommonAlert::type::rich);
    if (!dialog || !dialog->ok_btn) return;
    ButtonPtr confirm = dialog->ok_btn;
    alert_btn = confirm;
    // The confirm button starts locked. Two timers follow: one counts the label down, the other
    // unlocks the button, so the unlock does not depend on the button having a label.
    confirm->setGrayAndUnClick(true);
    confirm->setBtnLabel(common::tipsFormat("%s秒", {Value(kDiscardLockSeconds)}));
    if (auto* label = confirm->getLabel()) {
        // The counter is shared because the callback may be copied. The label reads 3, 2 and 1
        // with 秒; on the third tick the count reaches 0, the word 丢弃 returns and the endless
        // repeat is stopped.
        auto left = std::make_shared<int>(kDiscardLockSeconds);
        // Held weakly so that the running action does not keep the button alive after the dialog
        // is gone.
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
    // Uses the same constant as the countdown, so the button unlocks when the label returns to its
    // word.
    common::delayRun(dialog->root_wnd, kDiscardLockSeconds, [btnRef] {
        if (auto btn = btnRef.lock()) btn->setGrayAndUnClick(false);
    });
    // Comes last, after alert_btn is set and the timers are started. They run on the dialog's
    // nodes, not on the tips.
    if (closeOnShow) close();
}

// Weapon material goes to the count window; other items send the decompose request, normally after
// a confirmation. The caller closes the tips right after this returns, so the callbacks capture
// only the item id and not the tips.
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
    // The same key is used to look up today's tick and to open the dialog that offers it. If the
    // two differed, the tick would not suppress the dialog.
    const std::string key = "shiqisuipianTishi";
    if (common::CommonAlert::unpaidTickIsToday(key)) {
        send();
        return;
    }
    const int64_t quantity = common::itemQuantityOf(goodsVo);
    // A score of 5 per piece and a quantity of 12 announce 60 points; an item missing from the
    // table counts as 0.
    const int64_t score = base::Config::get("ShenqiPieceScore")[bid].toInt(0) * quantity;
    const auto [colour, name] = colouredName(row);
    const std::string text = common::StringFormat(
        "分解<div fontcolor={0}>{1}</div>个<div fontcolor={2}>{3}</div>将获得<div "
        "fontcolor={0}>{4}</div>点伙伴神器积分，确定要分解吗？",
        {Value(config::ConfigColor::tranformC3bTostr(310)), Value(quantity), Value(colour),
         Value(name), Value(score)});
    // Here the cancel pair comes before the confirm pair, the reverse of CommonAlert::show above.
    common::CommonAlert::showUnpaidCheckApply(
        text, std::string("取消"), {}, std::string("确定"),
        [send](common::CommonAlert&) { send(); }, common::CommonAlert::type::rich, {}, key);
}

}  // namespace game
