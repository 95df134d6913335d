/*
 * Shows a prize wheel and plays the result of a turn that the server has already decided. A click
 * only sends the request; the won record comes back as ROT_TURN, the pointer spins to its cell,
 * and only when it stops, or the page closes, is the prize asked for, after which ROT_SETTLED
 * starts the icon's flight. turning_ ties these steps together: it is set when the spin starts and
 * cleared just before the prize request, so one turn asks once. Counts and record lines are
 * redrawn from the controller's state on ROT_DATA.
 */
#include "game/chongzhi/rot/vip_rot_view.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/charge_tables.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/chongzhi/chongzhi_model.h"
#include "game/goods_flight.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

constexpr double kW = 930, kH = 650;
constexpr engine::Size kBgSize{866, 559};
constexpr double kBgDrop = 24;
constexpr double kWheelSize = 470;
constexpr double kWheelCX = 265, kWheelCY = 285;
// Comes to 170 from the wheel's centre; half the wheel is 235, which leaves 65 outward for a cell.
constexpr double kCellRadius = VipRotView::radius - 50;
constexpr double kRecordW = 268;

// Seeded once and used just for the number of whole turns shown; the prize itself comes with the
// event.
std::mt19937& random() {
    static std::mt19937 gen(std::random_device{}());
    return gen;
}

}  // namespace

double rotationLong(int piecesCount, int minTurns, int maxTurns, int target, int turns) {
    // The max keeps a count of zero from dividing by zero. The clamp needs minTurns to be no
    // greater than maxTurns, otherwise its behaviour is undefined.
    const double piece = 360.0 / std::max(piecesCount, 1);
    const int whole = std::clamp(turns, minTurns, maxTurns);
    return whole * 360.0 + target * piece - piece / 2;
}

std::shared_ptr<VipRotView> VipRotView::create(const engine::NodePtr& parent) {
    // Building is a separate step because shared_from_this and weak_from_this work only once a
    // shared_ptr owns the object, which is not yet so inside the constructor.
    auto view = std::make_shared<VipRotView>(Token{});
    view->build(parent);
    return view;
}

std::shared_ptr<VipRotView> VipRotView::show() {
    auto view =
        create(services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG));
    view->open();
    return view;
}

void VipRotView::build(const engine::NodePtr& parent) {
    // Has to come before createGoodsItem and the event handlers, which look up prize rows in it.
    cfg = config::vipRotAwards();
    root = common::createLayout(parent, 0, 0, engine::Size{kW, kH}, {}, {}, true);
    root->setName("vip_rot_view");
    common::keepAliveWith(root, shared_from_this());
    const auto bg = common::createLayout(root, kW / 2, kH / 2 - kBgDrop, kBgSize, 0.5, 0.5);
    const auto back = common::createImage(bg, common::PathTool::getBgRes("bg_19"),
                                          kBgSize.width / 2, kBgSize.height / 2);
    common::sizeImage(*back, kBgSize);
    common::createImage(bg, common::PathTool::getRotateTableRes("rot_bg"), 5, 5, {0, 0});
    common::createImage(bg, common::PathTool::getRotateTableRes("rotatetable_bg5"), kWheelCX,
                        kWheelCY);
    wheel = common::createLayout(bg, kWheelCX, kWheelCY, engine::Size{kWheelSize, kWheelSize}, 0.5,
                                 0.5);
    wheel->setName("wheel");
    // Turns the whole wheel by half a piece (45 / 2 = 22.5 degrees). Children that should stand
    // upright, namely the pointer, the button and the cells, are turned back by the same amount.
    wheel->setRotation(offSetRad);
    const double c = kWheelSize / 2;
    // The anchor at the middle of the lower edge sits on the wheel's centre, so a rotation swings
    // the highlight round that centre to the won cell.
    select = common::createImage(wheel, common::PathTool::getRotateTableRes("rotatetable_select3"),
                                 c, c, {0.5, 0});
    select->setName("select");
    select->setVisible(false);
    pointer =
        common::createImage(wheel, common::PathTool::getRotateTableRes("rotatetable_point3"), c, c);
    pointer->setName("pointer");
    pointer->setRotation(-offSetRad);
    turn_btn = common::createButton(wheel, "", c, c, {},
                                    common::PathTool::getRotateTableRes("rotatetable_btn3"));
    turn_btn->getRoot()->setName("turn_btn");
    turn_btn->getRoot()->setRotation(-offSetRad);
    // The view owns the button and the button keeps the callback, so a strong pointer here would
    // form a cycle and the view would never be freed.
    const std::weak_ptr<VipRotView> weak = weak_from_this();
    turn_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        const auto self = weak.lock();
        if (self && t == common::CustomButton::TouchType::ENDED) self->clickTurn();
    });
    createGoodsItem();

    const auto right = common::createLayout(bg, 510, 5, engine::Size{350, 550});
    common::createLabel(22, config::ConfigColor::labelColor(301), {}, 175, 520, "获奖记录", right,
                        2, {0.5, 0.5});
    common::createImage(right, common::PathTool::getCommonRes("line7"), 70, 520);
    common::createImage(right, common::PathTool::getCommonRes("line7"), 280, 520)->setScaleX(-1);
    record_list = common::createScrollView(kRecordW, minScrollH, 45, 156, right);
    record_list->setName("record_list");
    record_list->setBounceEnabled(false);
    const auto cost = common::createLabel(21, config::ConfigColor::labelColor(301), {}, 60, 130,
                                          "消耗:", right, 2, {0, 0.5});
    const auto costValue = common::createLabel(
        22, config::ConfigColor::labelColor(309), {}, 0, 130,
        common::StringFormat("{0} x{1}", {Value("VIP幸运券"), Value("??")}), right, 2, {0, 0.5});
    costValue->setName("cost");
    cost_label = costValue;
    common::appendToTarget(cost, costValue, 10);
    auto owned = common::createLabel(18, config::ConfigColor::labelColor(310), {}, 175, 100,
                                     common::StringFormat("(已拥有 {0} 个)", {Value("??")}), right,
                                     2, {0.5, 0.5});
    owned->setName("owned");
    owned_label = owned;
    const auto more =
        common::createButton(right, "", 175, 52, {}, common::PathTool::getBtnRes("btn1"));
    more->setImageLabel(common::PathTool::getTxtRes("more"));
    more->getRoot()->setName("more_btn");
    // More tickets come with recharging: "more" goes to the products page.
    more->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED)
            ChongzhiCtrl::getInstance().openChongzhiPanel(Value(ChongZhiTypeConst::chongzhi));
    });
    bindEvents();
    // open() does nothing until this is set. The update that follows fills in the counts and
    // records if the controller already has them; otherwise the question marks stay.
    isCompleted = true;
    update();
}

void VipRotView::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    events_.push_back(bus.Bind(ChongzhiEvent::ROT_DATA,
                               common::bindAlive(this, [](VipRotView& self) { self.update(); })));
    events_.push_back(
        bus.Bind(ChongzhiEvent::ROT_TURN,
                 common::bindAlive(this, [](VipRotView& self, const services::EventArgs& a) {
                     // A result that arrives during a spin is ignored, so it cannot overwrite the
                     // record id whose prize is still to be asked for.
                     if (self.turning_) return;
                     const int64_t id = a.empty() ? 0 : a[0].toInt(0);
                     const Value& rec = self.cfg.isTable() ? self.cfg[id] : Value();
                     if (!rec.isTable()) {
                         // A prize the wheel does not show: settled at once, nothing turns.
                         engine::logError("vip wheel: turn won record %lld, which the wheel lacks",
                                          static_cast<long long>(id));
                         ChongzhiCtrl::getInstance().sender11705(id);
                         return;
                     }
                     self.turnPointerById(id);
                 })));
    events_.push_back(
        bus.Bind(ChongzhiEvent::ROT_SETTLED,
                 common::bindAlive(this, [](VipRotView& self, const services::EventArgs& a) {
                     const int64_t id = a.empty() ? 0 : a[0].toInt(0);
                     const Value& rec = self.cfg.isTable() ? self.cfg[id] : Value();
                     // The event carries a record id, while the cells are addressed by the row's
                     // index. A row without an index gives 0, which flyToBackPack turns away.
                     if (rec.isTable()) self.flyToBackPack(static_cast<int>(rec["index"].toInt(0)));
                 })));
}

VipRotView::~VipRotView() {
    auto& bus = services::GlobalEvent::getInstance();
    // The bus outlives the page, so each handle stored by bindEvents is given back here.
    for (const auto handle : events_)
        bus.UnBind(handle);
}

void VipRotView::DeleteMe() {
    isOpen_ = false;
    // A turn cut short by the closing still takes its prize.
    if (turning_) request11705();
    // The spin's closing callback would also call request11705; by now turning_ is empty, and
    // stopping the action ends the animation as well.
    if (engine::isLive(pointer)) pointer->stopAllActions();
}

void VipRotView::clickTurn() {
    // turning_ is set only when the result arrives, so it does not cover the wait between the
    // request and the answer; the controller is asked about that as well.
    if (turning_ || ChongzhiCtrl::getInstance().turnWaits()) {
        common::message2("正在抽奖中...");
        return;
    }
    const auto& state = ChongzhiCtrl::getInstance().getModel().getRotState();
    if (!state) return;  // the counts have not come yet
    if (state->get_times < kTurnCost) {
        common::message("VIP幸运券不足");
        return;
    }
    ChongzhiCtrl::getInstance().sender11704();
}

void VipRotView::update() {
    upateCost();
    updateAwardList();
}

// Without a state both numbers show as question marks, so an unknown count is not mistaken for
// zero tickets.
void VipRotView::upateCost() {
    const auto& state = ChongzhiCtrl::getInstance().getModel().getRotState();
    const Value cost = state ? Value(kTurnCost) : Value("??");
    const Value owned = state ? Value(state->get_times) : Value("??");
    if (engine::isLive(cost_label))
        cost_label->setString(common::StringFormat("{0} x{1}", {Value("VIP幸运券"), cost}));
    if (engine::isLive(owned_label))
        owned_label->setString(common::StringFormat("(已拥有 {0} 个)", {owned}));
}

void VipRotView::updateAwardList() {
    const auto& state = ChongzhiCtrl::getInstance().getModel().getRotState();
    // Without a state the lines already on screen are left as they are.
    if (!state || !engine::isLive(record_list)) return;
    for (const auto& [label, height] : awardLabels)
        label->removeFromParent();
    awardLabels.clear();
    labelsH = 0;
    // The lines are made first and laid out once, then the newest is brought into view.
    for (const VipRotRecord& r : state->records) {
        const Value& rec = cfg.isTable() ? cfg[r.id] : Value();
        // Records whose prize row or item row is missing are skipped, so there can be fewer lines
        // than records.
        if (!rec.isTable()) continue;
        auto line = createAwardLabel(r.name, rec["show_item"].toInt(0));
        if (!line) continue;
        record_list->addChild(line->first);
        labelsH += line->second;
        awardLabels.push_back(std::move(*line));
    }
    // Must follow the loop, since it needs the full labelsH, and precede the jump, since it sets
    // the inner height that the jump scrolls through.
    layoutRecords();
    if (!awardLabels.empty()) record_list->jumpToBottom();
}

void VipRotView::createGoodsItem() {
    const double c = kWheelSize / 2;
    for (int i = 1; i <= pieces; ++i) {
        auto cell = common::AwardItem::New(wheel);
        cell->setAnchorPoint(0.5, 0.5);
        // Place 1 lies at 90 degrees and each next one 45 less, which runs clockwise: place 3 is
        // at 0 and place 5 at -90, opposite the first.
        const double angle = (90.0 - 45.0 * (i - 1)) * M_PI / 180.0;
        cell->setPosition(c + kCellRadius * std::cos(angle), c + kCellRadius * std::sin(angle));
        const Value& rec = cfg.isTable() ? cfg[i] : Value();
        // A place whose design row names no item shows no cell.
        if (rec.isTable() && common::AwardItem::canShow(rec["show_item"].toInt(0), "VIP wheel"))
            cell->setData(rec["show_item"].toInt(0), rec["num"].toInt(0));
        else
            cell->setVisible(false);
        cell->setNumScale(1.5);
        cell->getRoot()->setRotation(-offSetRad);
        cell->getRoot()->setName("prize_" + std::to_string(i));
        if (cell->frame)
            common::loadSpriteTexture(cell->frame,
                                      common::PathTool::getRotateTableRes("rotatetable_cell"));
        cell->addDefaultTip();
        // Hidden cells are stored too, so place n is always awardsList[n - 1], as flyToBackPack
        // expects.
        awardsList.push_back(std::move(cell));
    }
}

void VipRotView::open() {
    if (!isCompleted) return;
    isOpen_ = true;
    // Only asks for the state; the page redraws when ROT_DATA is fired.
    ChongzhiCtrl::getInstance().sender11703();
}

void VipRotView::turnPointerById(int64_t id) {
    const Value& rec = cfg.isTable() ? cfg[id] : Value();
    if (!rec.isTable() || !engine::isLive(pointer)) return;
    // Set only after the checks above, so a turn that cannot be shown does not leave the page
    // marked as busy.
    turning_ = id;
    // The row's index counts from 1 and rotationLong counts pieces from 0; a missing index falls
    // back to the first cell.
    const int target = static_cast<int>(rec["index"].toInt(1)) - 1;
    const int turns = std::uniform_int_distribution<int>(minNum, maxNum)(random());
    // For index 3 and 4 turns, target is 2: 1440 + 90 - 22.5 = 1507.5, and the added 22.5 makes
    // 1530. That is 90 degrees past whole turns, matching place 3, two steps of 45 from the first.
    const double angle = rotationLong(pieces, minNum, maxNum, target, turns) + offSetRad;
    const std::weak_ptr<VipRotView> weak = weak_from_this();
    pointer->stopAllActions();
    pointer->runAction(engine::Sequence::create(
        {engine::EaseExponentialOut::create(engine::RotateTo::create(rotTime, angle)),
         engine::CallFunc::create([weak, angle] {
             const auto self = weak.lock();
             if (!self) return;
             if (engine::isLive(self->select)) {
                 // The highlight is a child of the same wheel as the pointer, so the same angle
                 // puts both on the same cell.
                 self->select->setRotation(angle);
                 self->select->setVisible(true);
             }
             self->request11705();
         })}));
}

void VipRotView::request11705() {
    if (!turning_) return;
    const int64_t id = *turning_;
    // Cleared before sending, so a call made while the request is being handled finds nothing left
    // to ask for. The id is copied first because the reset discards it.
    turning_.reset();
    ChongzhiCtrl::getInstance().sender11705(id);
}

std::optional<std::pair<std::shared_ptr<common::RichLabel>, double>> VipRotView::createAwardLabel(
    const std::string& name, int64_t itemId) {
    const Value item = config::ItemTable::get(itemId);
    if (!item.isTable()) return std::nullopt;
    auto label = common::createRichLabel(18, 302, {0, 0}, {0, 0}, 0, 0, kRecordW);
    // Both names are escaped because they are placed inside markup; a tag character in a player's
    // name would otherwise be read as part of it.
    label->setString(common::StringFormat(
        "<div><div fontcolor={0}>{1}</div>\t 获得 \t<div fontcolor={2}>{3}</div></div>",
        {Value(common::tranformC3bTostr(315)), Value(common::escapeRichText(name)),
         Value(config::ConfigColor::qualityColorStr(item["quality"].toInt(0))),
         Value(common::escapeRichText(item["name"].toText()))}));
    // The height is read after the text is set, because it depends on the content. updateAwardList
    // adds these up for the layout.
    return std::make_pair(label, label->getContentSize().height);
}

// Stacks the lines downwards from the top, oldest first. Heights 30 and 50 in the minimum height
// 338 give y 308 and 258. Once labelsH exceeds the minimum, the last line ends at 0.
void VipRotView::layoutRecords() {
    const double h = std::max(minScrollH, labelsH);
    record_list->setInnerContainerSize(engine::Size{kRecordW, h});
    double used = 0;
    for (const auto& [label, height] : awardLabels) {
        used += height;
        label->setPosition(0, h - used);
    }
}

void VipRotView::flyToBackPack(int cellNumber) {
    if (cellNumber < 1 || cellNumber > static_cast<int>(awardsList.size())) return;
    const auto& cell = awardsList[static_cast<size_t>(cellNumber - 1)];
    if (!cell->icon) return;
    // The cell sits in a turned wheel, so the icon's anchor point is converted to world
    // coordinates before the flight starts from it.
    const engine::Vec2 at = cell->icon->convertToWorldSpaceAR({0, 0});
    fireShowGoods(cell->bid, at);
}

}  // namespace game
