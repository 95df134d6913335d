/*
 * Builds the candy feeding page and redraws it from the Halloween record that the controller's
 * data holds. initView makes the fixed nodes, registerEvents listens for bag changes and for
 * HALLOWEEN_DATA, and redraw fills the rewards, marks, bar, countdown and candy count. Feeding
 * only sends a request, so the page changes when an event brings new data. Reward cells, arrows
 * and mark labels are kept between redraws and reused. DeleteMe takes the bindings off before it
 * lets the widgets go.
 */
#include "game/action/halloween/action_halloween_view.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/base_role.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/holiday_tables.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_festival_events.h"
#include "game/action/action_festival_tools.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/back_pack_tool.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* kLang = common::PathTool::kLang;
constexpr double kBarX = 230, kBarY = 150;
// The fill is 8 smaller than its track both ways: 420 against the 428 of kBarW, and 22 against 30.
constexpr double kBarH = 30, kFillW = 420, kFillH = 22;

engine::Color4B palette(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

// Rounds to one decimal before choosing the format, so a value that rounds to a whole number loses
// its decimal: 1.96 prints as "2" and 1.54 as "1.5".
std::string oneDecimal(double v, const char* unit) {
    const double r = std::round(v * 10) / 10;
    char buf[32];
    if (std::fabs(r - std::round(r)) < 1e-9)
        std::snprintf(buf, sizeof buf, "%.0f%s", r, unit);
    else
        std::snprintf(buf, sizeof buf, "%.1f%s", r, unit);
    return buf;
}

}  // namespace

// The unit is chosen before the rounding, so 9999 is 9.999 thousands and prints as "10k", not
// "1w". Values below 1000, negative ones included, are printed in full.
std::string ActionHalloweenView::shortMark(int64_t v) {
    if (v >= 10000) return oneDecimal(static_cast<double>(v) / 10000, "w");
    if (v >= 1000) return oneDecimal(static_cast<double>(v) / 1000, "k");
    return std::to_string(v);
}

void ActionHalloweenView::registerPanelTypes() {
    ActionPanelTypeView::add(ActionConstants::HalloweenType,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionHalloweenView>(ctrl, area, bid, s);
                             });
}

ActionHalloweenView::ActionHalloweenView(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                         int64_t holiday_bid,
                                         std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {
    // Read in the constructor because initView already needs sugarBid for the candy icon.
    const config::HalloweenPage page = config::halloweenPage();
    sugarBid = page.sugarBid;
    rule = page.rule;
}

ActionHalloweenView::~ActionHalloweenView() {
    DeleteMe();
}

void ActionHalloweenView::initView() {
    // A parent that is not live has no size to read, so the default page size is used.
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{kWidth, kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("action_page_" + std::to_string(holiday_bid));
    root_wnd = root;
    auto back = common::createImage(root, common::PathTool::getBgRes("bg_19"), size.width / 2,
                                    size.height / 2);
    back->setName("page_bg");
    common::sizeImage(*back, size);
    common::createImage(root, common::PathTool::getActionRes("panel_bg_1"), size.width / 2,
                        size.height / 2);
    // The picture's name ends in the holiday's title2, so without a summary for this holiday the
    // page has no title.
    if (const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid))
        common::createImage(
            root,
            common::PathTool::getActionRes(std::string("txt_") + kLang + "_title2_" + s->title2),
            size.width / 2, size.height - 40);
    model = common::BaseRole::create("M40078");
    model->setName("model");
    model->setAnimation(0, "stand", true);
    model->setPosition(size.width / 2 - 80, 260);
    root->addChild(model);
    // The track, fill, text, arrows and mark labels are children of this box, so their x runs from
    // 0 to kBarW and the whole bar moves with the box.
    barBox = common::createLayout(root, kBarX, kBarY, engine::Size{kBarW, kBarH});
    barBox->setName("bar_box");
    // Both bar pictures stretch to the bar's sizes.
    auto track = common::createImage(barBox, common::PathTool::getCommonRes("huoli_bg"), kBarW / 2,
                                     kBarH / 2);
    track->setName("bar_bg");
    common::sizeImage(*track, {kBarW, kBarH});
    fill = engine::LoadingBar::create(common::PathTool::getCommonRes("huoli_bg1"));
    fill->setName("fill");
    common::sizeBar(*fill, {kFillW, kFillH});
    fill->setPosition({kBarW / 2, 15});
    // Stays hidden until redraw finds progress above zero.
    fill->setVisible(false);
    barBox->addChild(fill);
    barText = common::createLabel(18, engine::Color4B{255, 255, 255, 255}, {}, kBarW / 2, 15, "0/0",
                                  barBox, 2, {0.5, 0.5});
    barText->setName("bar_text");
    barText->enableShadow(palette(6));
    remainLine =
        common::createRichLabel(18, 5, {0.5, 0.5}, {kBarX + kBarW / 2, kBarY + 60}, 0, 0, 600);
    remainLine->setName("remain_line");
    remainLine->setVisible(false);
    root->addChild(remainLine);
    auto owned = common::createRichLabel(20, 302, {0, 0.5}, {size.width - 230, 330});
    // The candy's icon is set into the text by its path, so it follows the item that the config
    // names.
    owned->setString("<div fontsize=20>拥有<img src='" +
                     common::PathTool::getItemResByBid(sugarBid) + "' scale=0.55 />：</div>");
    root->addChild(owned);
    countLabel = common::createLabel(20, engine::Color4B{0, 255, 0, 255}, {}, size.width - 110, 330,
                                     "0", root, 2, {0, 0.5});
    countLabel->setName("candy_count");
    auto feed = common::createButton(root, "喂 养", size.width - 150, 260, engine::Size{144, 56},
                                     common::PathTool::getBtnRes("btn2"), 24);
    feed->getRoot()->setName("feed_btn");
    feed->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            // Only the end of a touch counts, so the other phases of the same tap send no request.
            if (t == common::CustomButton::TouchType::ENDED) onFeed();
        }));
    auto go = common::createButton(root, "前往活动", size.width - 150, 180, engine::Size{144, 56},
                                   common::PathTool::getBtnRes("btn1"), 24,
                                   engine::Color4B{125, 67, 4, 255});
    go->getRoot()->setName("go_btn");
    go->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) ctrl->moveToHalloweenScene(true);
        }));
    time_desc_label = common::createLabel(18, palette(302), palette(6), 20, 90, "活动剩余时间：",
                                          root, 2, {0, 0.5});
    time_label =
        common::createLabel(18, palette(310), palette(6), 146, 90, "00:00", root, 2, {0, 0.5});
    time_label->setName("time_label");
    auto intro = common::createRichLabel(18, 5, {0, 0.5}, {20, 60});
    intro->setString("活动介绍：");
    root->addChild(intro);
    auto help =
        common::createButton(root, "", 120, 60, {}, common::PathTool::getCommonRes("tanhao2"));
    help->setScale(0.8);
    help->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button* b, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            common::CommonTipsManager::getInstance().showCommonTipsII(
                rule, b->getTouchEndPosition(), 20, 10);
        }));
    common::createImage(
        root, common::PathTool::getActionRes(std::string("txt_") + kLang + "_action_hplbjl"),
        size.width / 2, 110);
    rewardRow = common::createLayout(root, (size.width - 450) / 2, 10, engine::Size{450, 85});
    rewardRow->setName("reward_row");
    btns_ = {feed, go, help};
}

void ActionHalloweenView::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // One handler serves the three bag events. It passes over events whose first argument is not
    // the backpack's code, and reads the whole count again instead of adding or subtracting, so a
    // repeated event does no harm to the number.
    const auto bag = common::bindAlive(this, [this](const services::EventArgs& a) {
        if (a.empty() || a[0].toInt() != BackPackConst::Bag_Code::BACKPACK) return;
        if (engine::isLive(countLabel))
            countLabel->setString(std::to_string(
                BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(sugarBid)));
    });
    for (const char* e :
         {BackPackEvent::ADD_GOODS, BackPackEvent::DELETE_GOODS, BackPackEvent::MODIFY_GOODS_NUM})
        evts_.push_back(bus.Bind(e, bag));
    evts_.push_back(bus.Bind(ActionConstants::HALLOWEEN_DATA,
                             common::bindAlive(this, [this](const services::EventArgs& a) {
                                 redraw();
                                 // An event without arguments only redraws the page; one that
                                 // carries an argument also plays the model's action.
                                 if (!a.empty()) playAction();
                             })));
}

// A null record keeps the holiday_vo set earlier. The page is redrawn either way, because redraw
// reads the Halloween record and not this one.
void ActionHalloweenView::setDataVo(const HolidayDetailPtr& record, bool) {
    if (record) holiday_vo = record;
    redraw();
}

// Handed to the countdown by redraw. Zero or less shows the text for an ended event, and a label
// that is gone is left alone.
void ActionHalloweenView::setTimeFormatString(int64_t seconds) {
    if (!engine::isLive(time_label)) return;
    time_label->setString(seconds > 0 ? common::TimeTool::GetTimeFormatDayII(seconds)
                                      : std::string("活动已结束"));
}

// Brings each changing part of the page in line with the record. It does nothing until the record
// is a table and the page's root is live, so it may be called before either is there.
void ActionHalloweenView::redraw() {
    const Value& record = ctrl->getData().getHalloweenData();
    if (!record.isTable() || !engine::isLive(root_wnd)) return;
    // Keyed by item id so that the reward loop can look an item's effects up directly. If an id
    // occurs twice, the later entry wins.
    std::map<int64_t, std::pair<int64_t, int64_t>> effects;
    for (const Value& e : record["item_effect_list"].elements())
        effects[e["bid"].toInt()] = {e["effect_1"].toInt(0), e["effect_2"].toInt(0)};
    // Filtered before the cells are counted, so an item that can't be shown leaves no gap in the
    // row.
    Value items = Value::table();
    for (const Value& item : record["item_list"].elements())
        if (common::AwardItem::canShow(item["bid"].toInt(0), "halloween rewards"))
            items.append(item);
    const int64_t n = items.size();
    // With five cells and three items the last two cells are deleted; the first three are refilled
    // below.
    while (static_cast<int64_t>(cells.size()) > n) {
        cells.back()->DeleteMe();
        cells.pop_back();
    }
    for (int64_t i = 1; i <= n; ++i) {
        if (static_cast<size_t>(i) > cells.size()) {
            auto c = common::AwardItem::New(rewardRow);
            c->addDefaultTip();
            // Items count from 1 but positions from 0: the first cell is at x 0, the second at 84,
            // the third at 168. The position is set once, as a cell never changes its place.
            c->setPosition(84.0 * static_cast<double>(i - 1), 6);
            cells.push_back(c);
        }
        const auto& c = cells[static_cast<size_t>(i - 1)];
        const int64_t bid = items[i]["bid"].toInt(0);
        c->setData(bid, items[i]["num"].toInt(1));
        // A reused cell may still carry the effect and tag of the item it showed before, so both
        // are removed before the new ones are added.
        c->removeItemEffect();
        c->addItemTag("");
        // Any effect_1 above zero turns the same glow on, while the number in effect_2 picks the
        // tag picture. An item without an entry gets neither.
        if (const auto e = effects.find(bid); e != effects.end()) {
            if (e->second.first > 0) c->addItemEffect("E60542", true);
            if (e->second.second > 0)
                c->addItemTag(common::PathTool::getActionRes(std::string("txt_") + kLang + "_tag_" +
                                                             std::to_string(e->second.second)));
        }
    }
    const int64_t p = record["progress"].toInt(0);
    const Value& marks = record["progress_list"];
    const int64_t m = marks.isTable() ? marks.size() : 0;
    // The last mark's point is the full length of the bar. Without marks, or with a last point of
    // zero or less, 1 is used so that the divisions below never divide by zero.
    int64_t full = m > 0 ? marks[m]["point"].toInt(0) : 0;
    if (full <= 0) full = 1;
    // Hides all of them first, since the list of marks may be shorter than last time; the loop
    // below shows again only those it uses.
    for (const auto& a : arrows)
        a->setVisible(false);
    for (const auto& l : markLabels)
        l->setVisible(false);
    int64_t remain = 0;
    for (int64_t k = 1; k <= m; ++k) {
        const int64_t mk = marks[k]["point"].toInt(0);
        if (static_cast<size_t>(k) > arrows.size()) {
            auto a = common::createImage(barBox, common::PathTool::getCommonRes("jiantou7"), 0, 30);
            a->setScaleY(-1);
            arrows.push_back(a);
            auto l = common::createLabel(18, engine::Color4B{142, 177, 202, 255}, {}, 0, -15, "",
                                         barBox, 2, {0.5, 0.5});
            l->setName("mark_" + std::to_string(k));
            markLabels.push_back(l);
        }
        // Places the mark by its share of the full length: with 2000 as full, a mark of 500 stands
        // at 428 * 500 / 2000 = 107. The last mark would stand at 428, on the bar's very end, and
        // is drawn back to 415.
        double x = kBarW * static_cast<double>(mk) / static_cast<double>(full);
        if (k == m) x -= 13;
        arrows[static_cast<size_t>(k - 1)]->setPositionX(x);
        arrows[static_cast<size_t>(k - 1)]->setVisible(true);
        markLabels[static_cast<size_t>(k - 1)]->setPositionX(x);
        markLabels[static_cast<size_t>(k - 1)]->setString(shortMark(mk));
        markLabels[static_cast<size_t>(k - 1)]->setVisible(true);
        // Keeps the distance to the first mark in list order above the progress. With 700 fed and
        // marks of 500, 1000 and 2000, the first is passed, the second gives 300, and the third is
        // skipped because remain is already set. It stays 0 once no mark is above the progress,
        // which hides the line below.
        if (remain == 0 && p < mk) remain = mk - p;
    }
    remainLine->setString(festival::fillMarks(
        "还差<div fontcolor=#00ff00>%s</div>个糖果可召唤<div fontcolor=#00ff00>南瓜BOSS</div>降临",
        {std::to_string(remain)}));
    remainLine->setVisible(remain > 0);
    const double percent = static_cast<double>(p) / static_cast<double>(full) * 100;
    fill->setVisible(percent > 0);
    // Kept between 2.6 and 100 so that small progress still shows: 10 of 2000 is 0.5 percent and
    // is drawn as 2.6, while 2500 of 2000 is drawn as 100. The text beside it keeps the real
    // numbers.
    if (percent > 0) fill->setPercent(std::min(100.0, std::max(percent, 2.6)));
    barText->setString(std::to_string(p) + "/" + std::to_string(full));
    festival::countdown(time_label, record["remain_sec"].toInt(0),
                        common::bindAlive(this, &ActionHalloweenView::setTimeFormatString));
    countLabel->setString(
        std::to_string(BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(sugarBid)));
}

// Needs at least one candy in the backpack. The count is not lowered here; it follows from the bag
// events and redraw. Without candy the player gets a message and the list of the item's sources.
void ActionHalloweenView::onFeed() {
    if (BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(sugarBid) >= 1) {
        ctrl->sender16645();
        return;
    }
    common::message(BackPackTool::getItemName(sugarBid) + "不足");
    BackPackCtrl::openGoodsSource(sugarBid);
}

// Plays the action once and then goes back to standing. Calls made while it runs are dropped. The
// flag is cleared by the skeleton's completion or, if that doesn't come, by a timer.
void ActionHalloweenView::playAction() {
    if (playing || !model) return;
    playing = true;
    // Lets a timer recognise its own run. If run 1 ends after 1 second and run 2 starts at 1.5,
    // the timer of run 1 fires at 2 seconds, finds serial 1 against 2 and leaves the flag of run 2
    // alone.
    const uint64_t serial = ++playSerial_;
    // Held weakly because the listener below is stored in the model's own skeleton, where a shared
    // pointer could keep the model alive.
    const std::weak_ptr<common::BaseRole> weak = model;
    common::delayRun(model, kModelGuardSeconds, common::bindAlive(this, [this, weak, serial] {
                         if (!weak.expired() && serial == playSerial_) playing = false;
                     }));
    model->setAnimation(0, "action1", false);
    if (const auto& skel = model->skeleton())
        skel->setCompleteListener(
            common::bindAlive(this, [this, weak](int, const std::string& name, int) {
                const auto m = weak.lock();
                // The listener stays set after the action, so a completion under another name,
                // such as that of the looping stand, must be passed over.
                if (!m || name != "action1") return;
                m->setAnimation(0, "stand", true);
                playing = false;
            }));
}

// Also run by the destructor. The lists are emptied and the model pointer is reset, so a second
// run finds nothing of this class left to release.
void ActionHalloweenView::DeleteMe() {
    for (const auto h : evts_)
        services::GlobalEvent::getInstance().UnBind(h);
    evts_.clear();
    for (const auto& c : cells)
        c->DeleteMe();
    cells.clear();
    for (const auto& b : btns_)
        b->DeleteMe();
    btns_.clear();
    // The node tree may hold the model longer than this pointer does, so the listener is taken off
    // before the pointer is dropped.
    if (model && model->skeleton()) model->skeleton()->setCompleteListener({});
    model.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
