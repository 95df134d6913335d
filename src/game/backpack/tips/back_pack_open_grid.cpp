/*
 * Offers further slots of a bag for a cost item, or for ingots when too few are held, and sends
 * the purchase. The dialog opens empty and is filled by setDataVo; bag events then rerun
 * updateGoodsNum. The cost is not cached: costEntry works it out from the bag's current size on
 * each call, so the offer follows slots bought meanwhile. updateGoodsNum leaves the ingot total in
 * role_sliver and its quote in shown_quote, and onConfirm reads both to choose between paying with
 * items and with ingots.
 */
#include "game/backpack/tips/back_pack_open_grid.h"

#include <array>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/tips/dialog_parts.h"
#include "game/hero/hero_equip_ctrl.h"
#include "game/shop/shop.h"
#include "services/global_event.h"

namespace game {

namespace {

using engine::Value;

// Panel geometry.
constexpr double kTitleGap = 20;
constexpr double kHeadingY = 270;
constexpr double kCellX = 222, kCellY = 190;
constexpr double kNameY = 135;
constexpr double kPriceY = 100;
constexpr double kButtonY = 45;

// Each template takes two values in this order: the font colour, then the slot count.
constexpr const char* kItemSpace = "增加<div fontcolor=%s>%s个</div>物品栏空间";
constexpr const char* kPartnerSpace = "开启<div fontcolor=%s>%s个</div>伙伴空间";
constexpr const char* kStarSpace = "增加<div fontcolor=%s>%s个</div>星魂栏空间";

// The heading and cost column of a bag.
struct BagKind {
    const char* heading;
    // Index of the bag's cost entry within a StorageData row.
    int column;
};

// An unlisted code falls through to the main bag's heading and column 1, so a further kind of bag
// needs its own line here or it is priced by that column.
BagKind bagKind(int64_t code) {
    if (code == BackPackConst::Bag_Code::STORAGE) return {kItemSpace, 2};
    if (code == BackPackConst::Bag_Code::HERO_STORAGE) return {kPartnerSpace, 3};
    if (code == BackPackOpenGrid::kPartnerBagCode) return {kPartnerSpace, 4};
    if (code == BackPackConst::Bag_Code::SOULSTAR_PACK) return {kStarSpace, 5};
    return {kItemSpace, 1};
}

std::string paletteHex(int64_t index) {
    return config::ConfigColor::tranformC3bTostr(index);
}

}  // namespace

// Opening comes first because setDataVo draws nothing without a root panel; heading and cost stay
// blank until the caller runs it.
std::shared_ptr<BackPackOpenGrid> BackPackOpenGrid::New() {
    auto view = std::make_shared<BackPackOpenGrid>();
    view->open();
    return view;
}

BackPackOpenGrid::BackPackOpenGrid() : ItemDialog(kWidth, kHeight) {}

void BackPackOpenGrid::buildPanel() {
    // The question's title strip, "提示", at the top of the panel.
    title_block = common::CommonAlert::makeTitleBlock(WIDTH / 2, HEIGHT - kTitleGap).block;
    title_block->setName("title_block");
    root_panel->addChild(title_block);
    heading = common::createRichLabel(26, 302, {0.5, 0.5}, {WIDTH / 2, kHeadingY}, 0, 0, 400);
    heading->setName("heading");
    root_panel->addChild(heading);
    // Anchored at its bottom right corner, so a longer count such as 120/300 grows leftwards from
    // (257, 155) and keeps to the corner of the cell.
    num_label = common::createLabel(20, {}, {}, kCellX + 35, kCellY - 35, std::string(), root_panel,
                                    2, {1, 0});
    num_label->setName("num_label");
    confirm_btn = dialog_parts::button(root_panel, WIDTH / 2, kButtonY, "", "confirm_btn");

    // The button and the event bindings hold a weak reference, so they neither keep the dialog
    // alive nor call into one that is gone.
    const auto weak = weakSelf<BackPackOpenGrid>();
    dialog_parts::onClick(confirm_btn, [weak] {
        if (const auto self = weak.lock()) self->onConfirm();
    });
    bindEvent(BackPackEvent::ADD_GOODS, [weak](const services::EventArgs& args) {
        if (const auto self = weak.lock()) self->onBagEvent(args, false);
    });
    bindEvent(BackPackEvent::DELETE_GOODS, [weak](const services::EventArgs& args) {
        if (const auto self = weak.lock()) self->onBagEvent(args, false);
    });
    // Here the keys of the event's table are item ids and the records have to be looked up, hence
    // the true.
    bindEvent(BackPackEvent::MODIFY_GOODS_NUM, [weak](const services::EventArgs& args) {
        if (const auto self = weak.lock()) self->onBagEvent(args, true);
    });
}

int64_t BackPackOpenGrid::openCount() const {
    const Value role = common::GameData::getInstance().getRoleVo();
    if (type_code == BackPackConst::Bag_Code::STORAGE) return role["store_volume_open"].toInt();
    if (type_code == BackPackConst::Bag_Code::HERO_STORAGE) {
        return role["store_partner_volume_open"].toInt();
    }
    if (type_code == kPartnerBagCode) return HeroEquipCtrl::getInstance().volumeOpen();
    if (type_code == BackPackConst::Bag_Code::SOULSTAR_PACK) {
        // The free slots are not bought: only the bought ones count.
        const Value free = base::Config::get("StorageConstant")["rune_bag_vol_def"]["val"];
        // With 120 slots of which 100 are free this gives 20, and an offer of 5 then reads row 25.
        return base::FeatureLinks::call("SoulStarCtrl.getSoulPackGrid").toInt() - free.toInt();
    }
    return role["volume_open"].toInt();
}

// The row is that of the size to be reached: 50 open slots and an offer of 5 read row 55. Entry 1
// is the item and entry 2 its count; a missing row, or a non-number in either place, gives
// nothing.
std::optional<BackPackOpenGrid::Cost> BackPackOpenGrid::costEntry() const {
    const Value entry =
        base::Config::get("StorageData")[openCount() + grid_num][bagKind(type_code).column];
    if (!entry.isTable() || !entry[1].isNumber() || !entry[2].isNumber()) return std::nullopt;
    return Cost{entry[1].toInt(), entry[2].toInt()};
}

// With a cost of 10, 7 held and a shop price of 20, the shortfall is 3 and the quote 60. The bag,
// the size and the shortfall go in beside the total, so 3 at 20 and 2 at 30 make different quotes
// though both come to 60.
std::optional<PaidRequests::Quote> BackPackOpenGrid::quote() const {
    const auto cost = costEntry();
    if (!cost) return std::nullopt;
    const int64_t held = BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(cost->bid);
    if (held >= cost->count) return std::nullopt;
    const int64_t price = ShopModel::getGoodsPriceByBid(cost->bid).value_or(0);
    if (price <= 0) return std::nullopt;
    const int64_t short_ = cost->count - held;
    return PaidRequests::Quote{short_ * price,
                               {type_code, grid_num, openCount(), cost->bid, short_}};
}

void BackPackOpenGrid::setDataVo(int64_t gridNum, std::optional<int64_t> typeCode) {
    grid_num = gridNum;
    type_code = typeCode.value_or(BackPackConst::Bag_Code::BACKPACK);
    // The bag and the count are kept even without a panel, but everything below touches its nodes.
    if (!root_panel) return;
    heading->setString(
        common::tipsFormat(bagKind(type_code).heading, {Value(paletteHex(161)), Value(grid_num)}));
    const auto cost = costEntry();
    if (!cost) {
        close();
        return;
    }
    Value item = Value::table();
    item.set("bid", cost->bid);
    goods_item = dialog_parts::itemCell(root_panel, kCellX, kCellY, item);
    name_label = dialog_parts::nameLabel(root_panel, WIDTH / 2, kNameY, cost->bid);
    updateGoodsNum();
}

void BackPackOpenGrid::updateGoodsNum() {
    // Cleared before any early return: onConfirm takes a set role_sliver as the sign that ingots
    // are to be paid, so an old value would outlive its shortfall.
    role_sliver.reset();
    shown_quote.reset();
    const auto cost = costEntry();
    if (!cost) {
        close();
        return;
    }
    const int64_t held = BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(cost->bid);
    num_label->setString(std::to_string(held) + "/" + std::to_string(cost->count));
    // Enough items are held, so role_sliver stays empty and the tap pays with items alone.
    if (held >= cost->count) {
        num_label->setTextColor(config::ConfigColor::labelColor(161));
        confirm_btn->setBtnLabel("立即开启");
        if (price_label) price_label->setVisible(false);
        return;
    }
    num_label->setTextColor(config::ConfigColor::labelColor(165));
    confirm_btn->setBtnLabel("");
    const int64_t price = ShopModel::getGoodsPriceByBid(cost->bid).value_or(0);
    if (price <= 0) {
        // No ingot price to show: the shortfall cannot be bought here.
        engine::logError("bag slots: no shop price for item %lld",
                         static_cast<long long>(cost->bid));
        if (price_label) price_label->setVisible(false);
        return;
    }
    // Taken together with the total below, from the same cost, holdings and price, so the quote
    // checked on the tap is the one on display.
    shown_quote = quote();
    role_sliver = (cost->count - held) * price;
    // Made on the first priced shortfall only; the other branches therefore test it before hiding
    // it.
    if (!price_label) {
        price_label = common::createRichLabel(25, 304, {0.5, 0.5}, {WIDTH / 2, kPriceY});
        price_label->setName("price_label");
        root_panel->addChild(price_label);
    }
    price_label->setVisible(true);
    price_label->setString(
        common::tipsFormat("%s<img src='%s' scale=0.4 />换取",
                           {Value(*role_sliver), Value(common::PathTool::getCommonRes("gold"))}));
}

bool BackPackOpenGrid::isAddItem(const Value& record) const {
    const auto cost = costEntry();
    return cost && common::itemBidOf(record) == cost->bid;
}

void BackPackOpenGrid::onBagEvent(const services::EventArgs& args, bool byId) {
    // Only main bag changes matter, since the cost item is counted there whichever bag is being
    // enlarged. A code that is not a number reads as -1.
    if (args.size() < 2 || args[0].toInt(-1) != BackPackConst::Bag_Code::BACKPACK ||
        !args[1].isTable()) {
        return;
    }
    bool concerned = false;
    args[1].forEach([&](const engine::Key& key, const Value& value) {
        Value record = value;
        if (byId) {
            // An id no longer in the bag leaves a nil record, which is passed over.
            const common::GoodsVoPtr held = BackPackCtrl::getInstance().getData().getBagItemById(
                BackPackConst::Bag_Code::BACKPACK, key.asInt());
            record = held ? common::GoodsVo::wrap(held) : Value();
        }
        concerned = !record.isNil() && isAddItem(record);
        // The walk ends at the first match; each record overwrites the flag, so going on could
        // lose it.
        return !concerned;
    });
    if (concerned) updateGoodsNum();
}

void BackPackOpenGrid::onConfirm() {
    // Keeps the dialog alive to the end of the method, as close() may drop the last other
    // reference.
    const auto keep = shared_from_this();
    // State 0 pays with the items held, 1 makes up the shortfall with ingots.
    int64_t state = 0;
    const auto cost = costEntry();
    if (!role_sliver && cost &&
        BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(cost->bid) < cost->count) {
        engine::logError("bag slots: the shortfall has no price shown; nothing is bought");
        close();
        return;
    }
    if (role_sliver) {
        // The tap buys only the shortfall at the price shown: one that moved meanwhile (the
        // shop's price, the items held, the slots bought) is shown anew and asked again.
        const std::optional<PaidRequests::Quote> now = quote();
        // An empty quote differs too: if the missing items arrived meanwhile, the dialog is
        // refreshed and a second tap pays with them.
        if (now != shown_quote) {
            engine::logWarning(
                "bag slots: the dialog showed %lld ingots, the tap would pay %s: "
                "nothing is bought",
                static_cast<long long>(*role_sliver),
                now ? std::to_string(now->price).c_str() : "nothing");
            updateGoodsNum();
            return;
        }
        const int64_t gold = common::GameData::getInstance().getRoleVo()["gold"].toInt();
        // With 50 ingots against a total of 60 nothing is sent: the player gets a toast, the
        // recharge view is asked for, and the dialog closes.
        if (gold < *role_sliver) {
            common::message("元宝不足");
            services::GlobalEvent::getInstance().Fire(common::kChongzhiOpenView,
                                                      {Value(common::kChongZhiYuanBao)});
            close();
            return;
        }
        state = 1;
    }
    // The partner request carries the state alone, without the bag code or the slot count.
    if (type_code == kPartnerBagCode) {
        HeroEquipCtrl::getInstance().sender_11206(state);
    } else {
        BackPackCtrl::getInstance().sender_10552(type_code, grid_num, state);
    }
    close();
}

void BackPackOpenGrid::onDismiss() {
    if (close_call_back) close_call_back();
}

// The cell is missing when setDataVo never ran or found no cost. Own parts go before the base
// class clears up.
void BackPackOpenGrid::closeCallback() {
    if (goods_item) goods_item->DeleteMe();
    price_label.reset();
    ItemDialog::closeCallback();
}

}  // namespace game
