/*
 * Lets the player pick a set number of rewards from a choice gift and sends the claim. show opens
 * the dialog and passes the candidates to updateGiftList, which filters them, fixes how many to
 * choose and has fillStrip lay out the cells. Taps then edit select_list, and onConfirm sends it;
 * the dialog closes on the success event, not on sending. item_list and item_ids run in parallel,
 * so index i must mean the same candidate in both. showGoodsUseView is a second route to the same
 * request, through a separate count dialog.
 */
#include "game/backpack/tips/gift_choose_view.h"

#include <algorithm>
#include <cmath>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/tips/dialog_parts.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/tips/goods_use.h"
#include "game/backpack/tips/goods_use_view.h"
#include "game/backpack/tips/tips_view_consts.h"
#include "game/server_list.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

// Panel geometry.
constexpr double kStripX = 37.5, kStripY = 150;
constexpr double kDescY = 128;
constexpr double kConfirmX = 260, kConfirmRightX = 400, kChooseButtonY = 50;
constexpr double kCountLabelX = 30, kCountBarX = 95;
// Distance of a name's centre below its cell's centre: half a 74 cell is 37, so the name sits 13
// below the edge.
constexpr double kNameOffset = 50;
constexpr double kRowGap = 10;
constexpr int kColumns = 4;

constexpr double kGapX = 29;  // floor((445 - 4 × 74) / 5)
constexpr double kGapY = 20;  // floor((210 - 2 × 74) / 3)

using tips_view::paletteText;

// The candidate's name and quality: an item's, an asset's, or none.
std::pair<std::string, int64_t> candidateName(int64_t bid, bool assetsToo) {
    // The item table wins over the asset names. A bid found in neither gives an empty name with
    // quality 1, so a label can still be made.
    const Value row = config::ItemTable::get(bid);
    if (row.isTable()) return {row["name"].toText(), row["quality"].toInt(1)};
    if (assetsToo) {
        const Value name = base::Config::get("CodeToAssetsName")[bid];
        if (name.isText()) return {name.toText(), common::getCostQuality(bid)};
    }
    return {"", 1};
}

std::shared_ptr<base::SizedLabel> candidateLabel(const engine::NodePtr& parent, double x, double y,
                                                 int64_t bid, bool assetsToo) {
    const auto [name, quality] = candidateName(bid, assetsToo);
    return common::createLabel(20, config::ConfigColor::quality4BColor(quality), {}, x, y, name,
                               parent, 2, {0.5, 0.5});
}

}  // namespace

// The panel must be open before updateGiftList runs, as that fills its nodes. The number to choose
// is the gift row's ext, or 1 when the row or the value is missing.
std::shared_ptr<GiftChooseView> GiftChooseView::show(int64_t giftItemId, int64_t giftBidValue,
                                                     const Value& candidates,
                                                     const Value& giftRecord) {
    auto view = std::make_shared<GiftChooseView>();
    view->open();
    const Value gift = base::Config::get("ItemGift")[giftBidValue];
    const int64_t chooseNum = gift.isTable() ? gift["ext"].toInt(1) : 1;
    view->updateGiftList(giftItemId,
                         takeList(10578, candidates, "item_list", kMaxCandidates).value(),
                         chooseNum, giftRecord);
    return view;
}

GiftChooseView::GiftChooseView() : ItemDialog(kWidth, kHeight) {}

// Centre of cell i of n, in strip coordinates. With cells of 74 in a strip of 445 by 210, columns
// are 103 apart and the two rows lie at 163 and 64.
engine::Vec2 GiftChooseView::cellCentre(size_t i, size_t n) {
    const double step = kCell + kGapX;
    const double topY = kStripHeight - kGapY / 2 - kCell / 2;
    const double bottomY = topY - (kCell + 1.25 * kGapY);
    if (n == 1) return {kStripWidth / 2, kStripHeight / 2};
    // Above eight the cells run down each column before moving right, so 0 and 1 share the first
    // column and 2 starts the second; the strip then grows sideways only.
    if (n > 8) {
        const size_t column = i / 2;
        return {kGapX + kCell / 2 + column * step, i % 2 == 0 ? topY : bottomY};
    }
    // Two or three cells are centred in the top row: three take 280, which leaves 82.5 on each
    // side and puts the first centre at 119.5.
    if (n < kColumns) {
        const double width = n * kCell + (n - 1) * kGapX;
        const double left = (kStripWidth - width) / 2;
        return {left + kCell / 2 + i * step, topY};
    }
    // Four to eight fill rows of four from the left, so the fifth cell comes under the first.
    const size_t column = i % kColumns;
    return {kGapX + kCell / 2 + column * step, i < kColumns ? topY : bottomY};
}

// Four columns end at 29 + 4 × 103 = 441 and fit in 445. Nine cells need five columns and 544, so
// the strip scrolls.
double GiftChooseView::contentWidth(size_t n) {
    if (n <= 8) return kStripWidth;
    const double columns = std::ceil(n / 2.0);
    return std::max(kStripWidth, kGapX + columns * (kCell + kGapX));
}

void GiftChooseView::buildPanel() {
    createTitleTxt("礼包奖励选择", WIDTH / 2, HEIGHT - 20);
    strip = common::createScrollView(kStripWidth, kStripHeight, kStripX, kStripY, root_panel,
                                     engine::ScrollView::Direction::HORIZONTAL);
    strip->setName("strip");
    desc_label = common::createRichLabel(22, 302, {0.5, 0.5}, {WIDTH / 2, kDescY}, 0, 0, 480);
    desc_label->setName("desc_label");
    root_panel->addChild(desc_label);
    confirm_btn =
        dialog_parts::button(root_panel, kConfirmX, kChooseButtonY, "领取奖励", "confirm_btn");

    const auto weak = weakSelf<GiftChooseView>();
    dialog_parts::onClick(confirm_btn, [weak] {
        if (const auto self = weak.lock()) self->onConfirm();
    });
    // A claim's success closes its own gift's dialogs; one naming no gift closes them all.
    bindEvent(BackPackEvent::GET_GIFT_SUCCESS, [weak](const services::EventArgs& args) {
        const auto self = weak.lock();
        if (!self) return;
        const int64_t gift = args.empty() ? 0 : args[0].toInt(0);
        if (gift == 0 || gift == self->giftBid) self->close();
    });
    // Another panel's request to clear the screen closes this dialog without claiming anything.
    bindEvent(common::CommonBackground::CloseOtherPanel, [weak](const services::EventArgs&) {
        if (const auto self = weak.lock()) self->close();
    });
}

common::CommonAlert::TitleBlock GiftChooseView::createTitleTxt(const std::string& text, double x,
                                                               double y) {
    auto block = common::CommonAlert::makeTitleBlock(x, y);
    if (block.title) block.title->setString(text);
    if (block.block) root_panel->addChild(block.block);
    return block;
}

void GiftChooseView::updateGiftList(int64_t giftItemId, const Value& candidates, int64_t chooseNum,
                                    const Value& giftRecord) {
    // giftBid takes the gift's item id: the claim sends it, and the success event is compared with
    // it.
    giftBid = giftItemId;
    // The candidates a cell can show: the others are logged and left out of everything the
    // dialog reads, and the count to choose is held to what can be chosen.
    goods_list = Value::table();
    if (candidates.isTable())
        for (const Value& c : candidates.elements())
            if (common::AwardItem::canShow(c["bid"].toInt(0), "gift choices")) goods_list.append(c);
    // At least 1 is asked for, then no more than is shown: 3 to choose among 2 candidates becomes
    // 2. It reaches 0 only when no candidate is left.
    choose_num = std::max<int64_t>(1, chooseNum);
    if (goods_list.size() < choose_num) {
        engine::logError("gift %lld: %lld to choose among %lld shown candidates",
                         static_cast<long long>(giftItemId), static_cast<long long>(choose_num),
                         static_cast<long long>(goods_list.size()));
        choose_num = goods_list.size();
    }
    goodsVo = giftRecord;
    // Selections belong to the old candidates, so they go before the strip is filled again.
    select_list.clear();
    if (!root_panel) return;
    // Nothing to choose: nothing to claim.
    confirm_btn->setVisible(choose_num > 0);
    desc_label->setString(common::StringFormat("请从以上奖励中选择<div fontcolor={0}>{1}个</div>",
                                               {Value(paletteText(310)), Value(choose_num)}));
    fillStrip();

    const int64_t bid = common::itemBidOf(giftRecord);
    const int64_t held = heldCount();
    // A count bar appears only for a batch-usable gift held more than once. The button then moves
    // from 260 to 400 to make room, and the text also tells the number held.
    if (bid > 0 && held > 1 &&
        config::hasUseCode(config::ItemTable::get(bid), GoodsUse::kBatchUseCode)) {
        desc_label->setString(
            common::StringFormat("拥有礼包数：<div fontcolor={0}>{1}</div>（请从以上奖励中选择<div "
                                 "fontcolor={0}>{2}个</div>）",
                                 {Value(paletteText(310)), Value(held), Value(choose_num)}));
        confirm_btn->setPosition(kConfirmRightX, kChooseButtonY);
        addCountBar(held);
    }
}

// Taken from the gift record handed in; a nil record counts as none, which keeps the count bar
// away.
int64_t GiftChooseView::heldCount() const {
    return goodsVo.isNil() ? 0 : common::itemQuantityOf(goodsVo);
}

void GiftChooseView::addCountBar(int64_t held) {
    dialog_parts::label(root_panel, kCountLabelX, kChooseButtonY, "数量");
    num_bar = dialog_parts::countBar(root_panel, kCountBarX, kChooseButtonY,
                                     std::min(held, kMaxUseCount));
}

// Old cells are released before the lists are cleared, since the lists are how they are reached.
void GiftChooseView::fillStrip() {
    for (const auto& cell : item_list)
        cell->DeleteMe();
    item_list.clear();
    item_ids.clear();
    const auto shown = goods_list.elements();
    const size_t n = shown.size();
    strip->setInnerContainerSize({contentWidth(n), kStripHeight});
    const engine::NodePtr inner = strip->getInnerContainer();
    for (size_t i = 0; i < n; ++i) {
        const Value& c = shown[i];
        const engine::Vec2 at = cellCentre(i, n);
        auto cell = common::AwardItem::New(inner);
        cell->setAnchorPoint(0.5, 0.5);
        cell->setPosition(at.x, at.y);
        cell->setData(c["bid"].toInt(), c["cnt"].toInt());
        if (cell->getRoot()) cell->getRoot()->setName("cell" + std::to_string(i + 1));
        candidateLabel(inner, at.x, at.y - kNameOffset, c["bid"].toInt(), false);
        // Both lists must have entry i before bindCellTouch(i) reads it. The id names the
        // candidate, while the bid names the item it gives.
        item_list.push_back(cell);
        item_ids.push_back(c["id"].toInt());
        bindCellTouch(i);
    }
}

// Tells a tap from a long press. BEGAN starts a timer that opens the tips and sets
// dalayClickState; ENDED stops the timer and selects only if that flag is still unset. A drag
// cancels the touch and so neither selects nor opens tips.
void GiftChooseView::bindCellTouch(size_t index) {
    const auto& cell = item_list[index];
    const engine::LayoutPtr& root = cell->getRoot();
    if (!root) return;
    root->setTouchEnabled(true);
    root->setSwallowTouches(false);  // a drag still scrolls the strip
    const auto weak = weakSelf<GiftChooseView>();
    // Copied into the listener, so that it depends on neither the lists nor the cell afterwards.
    const int64_t id = item_ids[index];
    const int64_t bid = cell->bid;
    const int64_t count = cell->num.value_or(0);
    root->addTouchEventListener([weak, id, bid, count](engine::Widget* sender, TouchType t) {
        const auto self = weak.lock();
        if (!self) return;
        if (t == TouchType::BEGAN) {
            self->dalayClickState = false;
            sender->stopAllActions();
            // The timer runs later, when the pressed node or the dialog may be gone, so both are
            // held weakly and looked up again.
            const std::weak_ptr<engine::Node> pressed = sender->shared_from_this();
            sender->runAction(engine::Sequence::create(
                {engine::DelayTime::create(kLongPressSeconds),
                 engine::CallFunc::create([weak, bid, pressed] {
                     const auto view = weak.lock();
                     if (!view || !view->isOpen()) return;
                     const engine::NodePtr held = pressed.lock();
                     common::TipsHelp::showGoodsTips(bid, {}, held.get());
                     // The long-press tips show no ways to obtain.
                     if (const auto tips = common::TipsHelp::tips().toObject<GoodsTips>())
                         tips->hideSourceButton();
                     view->dalayClickState = true;
                 })}));
        } else if (t == TouchType::ENDED) {
            sender->stopAllActions();
            if (!self->dalayClickState) self->clickCallBack(id, bid, count);
            self->dalayClickState = false;
        } else if (t == TouchType::CANCELED) {
            sender->stopAllActions();
            self->dalayClickState = false;
        }
    });
}

// select_list runs from oldest to newest. With 2 to choose, tapping A, B, C drops A and leaves B,
// C; tapping B again then leaves C.
void GiftChooseView::clickCallBack(int64_t candidateId, int64_t /*bid*/, int64_t /*count*/) {
    const auto at = std::find(select_list.begin(), select_list.end(), candidateId);
    if (at != select_list.end()) {
        select_list.erase(at);
        setSelectedState(candidateId, false);
        return;
    }
    if (static_cast<int64_t>(select_list.size()) >= choose_num) {
        // A tap needs a cell, and with a cell shown choose_num is at least 1, so the list has a
        // front here.
        const int64_t oldest = select_list.front();
        select_list.erase(select_list.begin());
        setSelectedState(oldest, false);
    }
    select_list.push_back(candidateId);
    setSelectedState(candidateId, true);
}

// Finds the cell through item_ids at the same index; an id without a cell changes nothing.
void GiftChooseView::setSelectedState(int64_t candidateId, bool flag) {
    for (size_t i = 0; i < item_list.size(); ++i) {
        if (item_ids[i] == candidateId) item_list[i]->setSelected(flag);
    }
}

Value GiftChooseView::chosenList() const {
    Value list = Value::table();
    for (const int64_t id : select_list) {
        Value entry = Value::table();
        // The "bid" field carries the candidate's id, not its item bid; showGoodsUseView matches
        // it against the candidates' ids.
        entry.set("bid", id);
        list.append(entry);
    }
    return list;
}

void GiftChooseView::onConfirm() {
    if (choose_num <= 0) return;
    if (static_cast<int64_t>(select_list.size()) < choose_num) {
        common::message(common::StringFormat("请选择<div fontcolor={0}>{1}个</div>物品！",
                                             {Value(paletteText(310)), Value(choose_num)}));
        return;
    }
    // Without a count bar one gift is opened.
    const int64_t count = num_bar ? num_bar->getNum() : 1;
    if (count <= 0) {
        common::message("请选择使用数量！");
        return;
    }
    // The dialog stays open after sending, so the choice is kept until a success event arrives.
    BackPackCtrl::getInstance().sender_10577(giftBid, chosenList(), std::min(count, kMaxUseCount));
}

void GiftChooseView::showGoodsUseView(int64_t giftItemId, const Value& chosen) {
    if (goodsVo.isNil() || !goods_list.isTable() || !chosen.isTable()) return;
    std::vector<Value> matched;
    for (const Value& entry : chosen.elements()) {
        for (const Value& c : goods_list.elements()) {
            // A missing bid reads as -1 rather than 0, so it cannot match a candidate whose id
            // reads as 0.
            if (c["id"].toInt() == entry["bid"].toInt(-1)) matched.push_back(c);
        }
    }
    // Beyond having nothing to show, an empty list would make size() - 1 below wrap around.
    if (matched.empty()) return;

    const int64_t held = std::min(heldCount(), kMaxUseCount);
    auto dialog = GoodsUseView::New();
    if (!dialog->root_panel) return;
    if (dialog->goodsBg) dialog->goodsBg->setVisible(false);
    // The limit is set before the number, and both are at least 1 even when the record holds none.
    dialog->num_bar->setMaxSuffix(std::max<int64_t>(1, held));
    dialog->num_bar->setNum(std::max<int64_t>(1, held));
    // Lifts the count row from 130 to 170, which frees 130 for the line with the number held.
    constexpr double kRaise = 40;
    dialog->num_bar->setPosition(140, 130 + kRaise);
    if (dialog->numBarLabel) dialog->numBarLabel->setPositionY(130 + kRaise);
    auto line = common::createRichLabel(22, 302, {0.5, 0.5}, {dialog->WIDTH / 2, 130});
    line->setName("held_label");
    line->setString(common::StringFormat("拥有礼包数：<div fontcolor={0}>{1}</div>",
                                         {Value(paletteText(310)), Value(heldCount())}));
    dialog->root_panel->addChild(line);

    // Three cells take 3 × 74 + 2 × 10 = 242. Half of the width left over, plus half a cell, gives
    // the first centre.
    const double width = matched.size() * kCell + (matched.size() - 1) * kRowGap;
    double x = (dialog->WIDTH - width) / 2 + kCell / 2;
    for (const Value& c : matched) {
        auto cell = common::AwardItem::New(dialog->root_panel);
        cell->setAnchorPoint(0.5, 0.5);
        cell->setPosition(x, 250);
        cell->setData(c["bid"].toInt(), c["cnt"].toInt());
        cell->addDefaultTip();
        // Unlike the strip, this row also looks among the asset names, for rewards that are not in
        // the item table.
        candidateLabel(dialog->root_panel, x, 250 - kNameOffset, c["bid"].toInt(), true);
        x += kCell + kRowGap;
    }
    // The dialog keeps this callback, so a strong reference in it would hold the dialog alive
    // through itself.
    const std::weak_ptr<GoodsUseView> weakDialog = dialog;
    dialog->addSingleCallBack([weakDialog, giftItemId, chosen](int64_t count) {
        if (count <= 0) {
            common::message("请选择使用数量！");
            return;
        }
        BackPackCtrl::getInstance().sender_10577(giftItemId, chosen, std::min(count, kMaxUseCount));
        // Closes as soon as the claim is sent, without waiting for its success.
        if (const auto d = weakDialog.lock()) d->close();
    });
}

// The cells and the count bar are released before the base class takes the panel down; the bar
// exists only for batch-usable gifts.
void GiftChooseView::closeCallback() {
    for (const auto& cell : item_list)
        cell->DeleteMe();
    item_list.clear();
    item_ids.clear();
    select_list.clear();
    if (num_bar) num_bar->DeleteMe();
    ItemDialog::closeCallback();
}

}  // namespace game
