/*
 * Lets the player choose a new role name and sends it, for free or against a rename item. show()
 * opens the dialog and then passes the role's data to initParam(), which puts in a first random
 * name. confirmed_text carries the bare name through the whole flow: randomName() and onEdit()
 * write it and onRename() sends it, while the edit box shows it behind spaces that centre it. With
 * neither a free rename nor an item at hand, onRename() turns to buyRenameItem(), which offers the
 * item through GoodsLessView.
 */
#include "game/backpack/tips/goods_rename_card.h"

#include <cmath>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "common/toasts.h"
#include "common/window_placement.h"
#include "config/config_color.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/tips/dialog_parts.h"
#include "game/backpack/tips/goods_less_view.h"
#include "game/backpack/tips/tips_view_consts.h"
#include "game/game_events.h"
#include "game/login/login.h"
#include "game/role/role_ctrl.h"

namespace game {

namespace {

using engine::Value;

// Panel geometry.
constexpr double kTitleY = 277;
constexpr double kBoxX = 233, kBoxY = 190, kBoxWidth = 340, kBoxHeight = 50;
constexpr double kTipsY = 135;
// The two buttons lie 113 to the left and to the right of the panel's middle at 233.
constexpr double kCancelX = 120, kRenameX = 346, kRenameButtonY = 50;

using tips_view::paletteText;

}  // namespace

std::shared_ptr<GoodsRenameCard> GoodsRenameCard::show(int64_t sex, const Value& lev,
                                                       const Value& freeNameTimes) {
    auto card = std::make_shared<GoodsRenameCard>();
    // Comes first because initParam() stores its values but shows nothing while root_panel is
    // missing.
    card->open();
    card->initParam(sex, lev, freeNameTimes);
    // Over the tips it is opened from.
    common::openAbove(card->root_wnd, nullptr, card->view_tag);
    return card;
}

GoodsRenameCard::GoodsRenameCard() : ItemDialog(kWidth, kHeight) {}

void GoodsRenameCard::buildPanel() {
    auto titleBlock = common::CommonAlert::makeTitleBlock(WIDTH / 2, kTitleY);
    title = titleBlock.title;
    if (title) title->setString("角色更名");
    root_panel->addChild(titleBlock.block);

    // The handlers capture the card weakly, since the card owns the widgets that store them and a
    // shared capture would keep both alive.
    const auto weak = weakSelf<GoodsRenameCard>();
    edit_box =
        common::createEditBox(root_panel, kBoxX, kBoxY, kBoxWidth, kBoxHeight, 24, "输入角色名字");
    edit_box->setName("edit_box");
    // Centred across the panel, the dice at its right end.
    edit_box->setAnchorPoint(0.5, 0.5);
    edit_box->setMaxLength(kMaxNameLength);
    edit_box->registerScriptEditBoxHandler([weak](const std::string& name, engine::EditBox*) {
        if (const auto self = weak.lock()) self->onEdit(name);
    });

    const std::string diceImage = common::PathTool::getCommonRes("sizi");
    sizi = engine::Button::create(diceImage, diceImage, "");
    sizi->setName("sizi");
    // The centre is at 233 + 170 - 25 = 378, which is 25 inside the box's right end. The dice is
    // built hidden, so the first name comes from initParam() and not from a touch.
    sizi->setPosition(kBoxX + kBoxWidth / 2 - 25, kBoxY);
    sizi->setVisible(false);
    sizi->setTouchEnabled(true);
    sizi->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (const auto self = weak.lock()) self->randomName();
    });
    root_panel->addChild(sizi);

    tips_label = common::createRichLabel(22, 302, {0.5, 0.5}, {WIDTH / 2 - 20, kTipsY}, 0, 0, 400);
    tips_label->setName("tips_label");
    // The level 40 is written out here and in showFreeTips(), not taken from kFreeLevel, so
    // changing the limit means changing both texts too.
    tips_label->setString(common::StringFormat("40级以下首次改名为<div fontcolor={0}>免费</div>",
                                               {Value(paletteText(310))}));
    root_panel->addChild(tips_label);
    const std::string markImage = common::PathTool::getCommonRes("tanhao2");
    tips_btn = engine::Button::create(markImage, markImage, "");
    tips_btn->setName("tips_btn");
    // Placed after setString(), as the label's width depends on its text. The label is centred 20
    // left of the panel's middle, so this point lies 20 beyond its right edge: a width of 200 ends
    // at 313 and puts the button at 333.
    tips_btn->setPosition(WIDTH / 2 + tips_label->getSize().width / 2, kTipsY);
    tips_btn->setTouchEnabled(true);
    tips_btn->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (const auto self = weak.lock()) self->showFreeTips();
    });
    root_panel->addChild(tips_btn);

    cancel_btn = dialog_parts::button(root_panel, kCancelX, kRenameButtonY, "取消", "cancel_btn");
    rename_btn =
        dialog_parts::button(root_panel, kRenameX, kRenameButtonY, "确定更名", "rename_btn");
    dialog_parts::onClick(cancel_btn, [weak] {
        if (const auto self = weak.lock()) self->close();
    });
    dialog_parts::onClick(rename_btn, [weak] {
        if (const auto self = weak.lock()) self->onRename();
    });

    // A finished rename and a request to close other panels end the dialog in the same way; the
    // event's arguments are not read.
    const auto closeSelf = [weak](const services::EventArgs&) {
        if (const auto self = weak.lock()) self->close();
    };
    bindEvent(RoleRpgEvents::ROLE_RENAME_SUCCESS, closeSelf);
    bindEvent(common::CommonBackground::CloseOtherPanel, closeSelf);
}

void GoodsRenameCard::initParam(int64_t sexValue, const Value& levValue, const Value& freeTimes) {
    sex = sexValue;
    lev = levValue;
    freeNameTimes = freeTimes;
    limit_lev = kFreeLevel;
    if (!root_panel) return;
    // sex must be stored before this call, as the random name is asked for by it. Calling
    // initParam() again replaces a name typed before.
    randomName();
    const bool free = isFree();
    tips_label->setVisible(free);
    tips_btn->setVisible(free);
}

// A count that is not a number is taken as unused, but a level that is not a number rules the free
// rename out. Level 40 with a count of 0 is free; level 41, or a count of 1, is not.
bool GoodsRenameCard::isFree() const {
    return lev.isNumber() && lev.toInt() <= limit_lev &&
           (!freeNameTimes.isNumber() || freeNameTimes.toInt() <= 0);
}

// The box is taken to be kMaxNameLength / 2 = 9 wide. Half of the room left, rounded up, goes in
// front of the name: a width of 4 gives ceil(2.5) = 3 spaces, and a width of 9 or more gives none.
int GoodsRenameCard::centringRun(double width) {
    const double run = std::ceil((kMaxNameLength / 2.0 - width) / 2.0);
    return run > 0 ? static_cast<int>(run) : 0;
}

double GoodsRenameCard::nameWidth(const std::string& name) {
    double width = 0;
    // Two narrow characters and three others make a width of 4.
    for (const auto& ch : common::StringUtil::splitStr(name)) {
        width += ch.kind == common::StringUtil::kNarrow ? 0.5 : 1;
    }
    return width;
}

// Changes only what the box displays. The callers store the bare name in confirmed_text
// themselves.
void GoodsRenameCard::showName(const std::string& name, double width) {
    std::string shown;
    for (int i = centringRun(width); i > 0; --i)
        shown += kFullWidthSpace;
    edit_box->setText(shown + name);
}

void GoodsRenameCard::randomName() {
    const std::string name = DengluMgr::getInstance().getSystemName(sex);
    // Stored even when there is no edit box, so onRename() has a name to send without any typing.
    confirmed_text = name;
    if (edit_box) {
        showName(name, static_cast<double>(common::StringUtil::splitStr(name).size()));
    }
}

void GoodsRenameCard::onEdit(const std::string& eventName) {
    if (eventName == "began") {
        // Editing starts from the bare name. Otherwise the centring spaces would still be in the
        // box when "return" reads it, and would become part of the name.
        if (confirmed_text) edit_box->setText(*confirmed_text);
    } else if (eventName == "return") {
        // Read before showName() pads the box again; in the reverse order the spaces would be
        // stored too.
        const std::string text = edit_box->getText();
        confirmed_text = text;
        showName(text, nameWidth(text));
    }
}

void GoodsRenameCard::onRename() {
    if (!confirmed_text) {
        common::message("请输入更改后的名字！");
        return;
    }
    // The free rename is tested first, so it needs no item. The card stays open after sending and
    // waits for the success event, so the name is still there if none comes.
    if (isFree() ||
        BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(kRenameItem) >= 1) {
        RoleCtrl::getInstance().sender10343(*confirmed_text);
        return;
    }
    buyRenameItem();
}

// Obtains the item and nothing more: no rename is sent from here. The card stays open with its
// name, and a further touch of the rename button finds the item once it is in the bag.
void GoodsRenameCard::buyRenameItem() {
    if (!base::FeatureLinks::call("ShopModel.hasGoodsByBid", {Value(kRenameItem)}).truthy()) {
        common::message("无改名玉诀出售！");
        return;
    }
    const Value goods = base::FeatureLinks::call("ShopModel.getGoodsByBid", {Value(kRenameItem)});
    const int64_t payType = goods["pay_type"].toInt();
    const Value price = goods["price"];
    // The goods bought are always those of the record found for the rename item.
    const Value goodsId = goods["id"];
    // The ways to earn a short currency open over the card.
    const std::weak_ptr<engine::Node> card = layer;
    // The goods and the price are held by value, so the confirm button of the other window can run
    // this without touching the card's members. If the card is gone by then, the opener passed on
    // is null.
    const auto buy = [goodsId, payType, price, card] {
        const engine::NodePtr opener = card.lock();
        if (common::isMoneyIn(payType, price, false, {}, opener.get())) {
            base::FeatureLinks::call("ShopCtrl.buyGoods", {goodsId, Value(1)});
        }
    };
    Value item = Value::table();
    item.set("item_bid", kRenameItem);
    item.set("count", 1);
    // The price shown also serves as the day price, with a missing one counted as 0, so a tick
    // holds for this amount. With a window, buy waits for its confirm button; a null result means
    // no such touch will come.
    goods_less_view = GoodsLessView::show(Value::array({item}), price,
                                          base::Config::get("CodeToAssets")[payType].toText(), buy,
                                          kRemindKey, price.toInt(0));
    if (!goods_less_view) buy();  // the reminder was muted today
}

void GoodsRenameCard::showFreeTips() {
    const std::string text = common::StringFormat(
        "玩家≤40级时，首次改名<div fontcolor={0}>免费</div>\n玩家＞40级时，改名需要消耗<div "
        "fontcolor={1}>改名玉诀</div>",
        {Value(paletteText(310)), Value(paletteText(315))});
    // Takes the button's own origin out of the panel's coordinates into world coordinates.
    const engine::Vec2 corner = tips_btn->convertToWorldSpace({0, 0});
    common::CommonTipsManager::getInstance().showCommonTipsII(text, corner);
}

}  // namespace game
