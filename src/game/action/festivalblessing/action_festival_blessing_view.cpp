/*
 * Draws a holiday page of up to three blessings side by side, each with a picture, a claim button,
 * a recharge condition and a count. initView builds the fixed parts; setDataVo then sets the time,
 * gathers the tips text and has drawColumn fill one column per aim. A column is built the first
 * time it is needed and refilled by later records. Its handlers therefore keep the column's index
 * and look up the current aim when touched.
 */
#include "game/action/festivalblessing/action_festival_blessing_view.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/tips_help.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_festival_const.h"
#include "game/action/action_festival_tools.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kColumnW = 250, kColumnH = 420, kColumnY = 70;
// The page has room for three blessings side by side; further aims are not drawn.
constexpr size_t kColumns = 3;

engine::Color4B palette(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

// An argument the record does not have becomes empty text, so a short list leaves a gap in the
// sentence and is not read past its end.
std::string argText(const HolidayAim& aim, size_t index) {
    return index < aim.int_args.size() ? std::to_string(aim.int_args[index].val) : std::string();
}

}  // namespace

// Ties the panel type to a function that creates this page. The function captures nothing, so the
// registration does not depend on a page being alive.
void ActionFestivalBlessingView::registerPanelTypes() {
    ActionPanelTypeView::add(ActionConstants::FestivalPanelType::FestivalBlessing,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionFestivalBlessingView>(ctrl, area,
                                                                                       bid, s);
                             });
}

ActionFestivalBlessingView::ActionFestivalBlessingView(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                                       int64_t holiday_bid,
                                                       std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

// Inside a destructor this call runs this class's own DeleteMe, which then passes on to the base.
// It may be the second run, so DeleteMe has to cope with fields that are already empty.
ActionFestivalBlessingView::~ActionFestivalBlessingView() {
    DeleteMe();
}

void ActionFestivalBlessingView::initView() {
    // Without a live parent the page takes its own default size, and all positions below are
    // worked out from whichever size was chosen.
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{kWidth, kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("action_page_" + std::to_string(holiday_bid));
    root_wnd = root;
    common::createImage(root, common::PathTool::getFestivalBlessingRes("bg"), size.width / 2,
                        size.height / 2);
    common::createImage(root, common::PathTool::getFestivalBlessingRes("title"), size.width / 2,
                        size.height - 40);
    common::createImage(root, common::PathTool::getCommonRes("clock"), 30, size.height - 90);
    time_desc_label = common::createLabel(18, palette(302), {}, 50, size.height - 90,
                                          "活动剩余时间：", root, 2, {0, 0.5});
    time_desc_label->setName("time_desc_label");
    time_label = common::createLabel(18, palette(310), {}, 176, size.height - 90, "00:00-00:00",
                                     root, 2, {0, 0.5});
    time_label->setName("time_label");
    help_btn = common::createButton(root, "", size.width - 40, size.height - 40, {},
                                    common::PathTool::getCommonRes("tanhao2"));
    help_btn->setScale(0.8);
    help_btn->getRoot()->setName("help_btn");
    help_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button* b, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            // The text is read at the moment of the click, so the button shows what the latest
            // setDataVo gathered.
            common::CommonTipsManager::getInstance().showCommonTipsII(tip_str,
                                                                      b->getTouchEndPosition(), 20);
        }));
    charge_btn = common::createButton(root, "马上充值", size.width / 2, 35, engine::Size{140, 55},
                                      common::PathTool::getBtnRes("btn1"), 24,
                                      engine::Color4B{125, 67, 4, 255});
    charge_btn->getRoot()->setName("charge_btn");
    charge_btn->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED)
            ChongzhiCtrl::getInstance().openView(Value(ChongZhiConst::YUANBAO));
    });
}

// Called by the countdown with the seconds left. At 0 or below it shows the text for an ended
// event in place of a time.
void ActionFestivalBlessingView::setTimeFormatString(int64_t seconds) {
    if (!engine::isLive(time_label)) return;
    time_label->setString(seconds > 0 ? common::TimeTool::GetTimeFormatDayII(seconds)
                                      : std::string("活动已结束"));
}

void ActionFestivalBlessingView::setDataVo(const HolidayDetailPtr& record, bool) {
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    if (s && !s->time_str.empty()) {
        // A ready time text in the holiday's summary takes precedence over counting. The countdown
        // from an earlier record must stop first, or its next tick would overwrite that text.
        festival::stopCountdown(time_label);
        time_label->setString(s->time_str);
    } else {
        festival::countdown(
            time_label, record->remain_sec,
            common::bindAlive(this, &ActionFestivalBlessingView::setTimeFormatString));
    }
    // A record without aims updates the time only: the columns and tips text from the record
    // before it stay.
    if (record->aim_list.empty()) return;
    // The page has its three columns only; a longer list is a broken record.
    if (record->aim_list.size() > kColumns)
        engine::logError("festival blessing %lld: %zu blessings, the page draws the first %zu",
                         static_cast<long long>(holiday_bid), record->aim_list.size(), kColumns);
    // Built anew for each record, with a line break before each text but the first: "A" and "B"
    // give two lines and no empty one at the end.
    tip_str.clear();
    for (size_t i = 0; i < std::min(record->aim_list.size(), kColumns); ++i) {
        drawColumn(i, record->aim_list[i]);
        if (i > 0) tip_str += "\n";
        tip_str += record->aim_list[i].aim_str;
    }
}

// Columns have to be asked for in order from 0. A missing one is appended at the end of the list
// and then read back by index, so skipping an index would read past the end.
void ActionFestivalBlessingView::drawColumn(size_t i, const HolidayAim& aim) {
    if (i >= columns.size()) {
        auto c = std::make_unique<Column>();
        // x is the column's middle and y its lower edge, as the anchor is 0.5, 0. Positions inside
        // the column count from its own lower left corner.
        c->root = common::createLayout(root_wnd, kColumnX + kColumnStep * static_cast<double>(i),
                                       kColumnY, engine::Size{kColumnW, kColumnH}, 0.5, 0);
        c->root->setName("column_" + std::to_string(i + 1));
        c->heading = common::createImage(
            c->root, common::PathTool::getFestivalBlessingRes("label" + std::to_string(i + 1)),
            kColumnW / 2, kColumnH - 20);
        c->picture = common::createImage(c->root, "", kColumnW / 2, 270);
        c->picture->setName("picture");
        c->picture->setTouchEnabled(true);
        common::handleTouchEnded(c->picture, common::bindAlive(this, [this, i](engine::Widget* w) {
                                     showBlessingTips(i, w->getTouchEndPosition());
                                 }));
        c->ribbon = common::createImage(c->root, common::PathTool::getCommonRes("zhuangshi8"),
                                        kColumnW / 2, 180);
        c->btn = common::createButton(c->root, "", kColumnW / 2, 130, engine::Size{85, 40},
                                      common::PathTool::getBtnRes("btn1"), 20);
        c->btn->getRoot()->setName("claim_btn");
        // Remembers the label's first colour, because the completed state paints over it and the
        // other two states have to bring it back.
        if (const auto* label = c->btn->getLabel()) c->labelColour = label->getTextColor();
        c->btn->addTouchEventListener(
            common::bindAlive(this, [this, i](engine::Button*, common::CustomButton::TouchType t) {
                // The index is checked again at click time, since DeleteMe empties the list.
                if (t != common::CustomButton::TouchType::ENDED || i >= columns.size()) return;
                const HolidayAim& a = columns[i]->aim;
                // Both status and id come from the aim stored last, so a column whose gift was
                // claimed in the meantime sends no request.
                if (a.status == ActionGoalStatus::CLAIMABLE) ctrl->sender16604(holiday_bid, a.aim);
            }));
        c->condition = common::createRichLabel(18, 306, {0.5, 0.5}, {kColumnW / 2, 80}, 0, 0, 400);
        c->condition->setName("condition");
        c->root->addChild(c->condition);
        c->count = common::createRichLabel(18, 302, {0.5, 0.5}, {kColumnW / 2, 50}, 0, 0, 400);
        c->count->setName("count");
        c->root->addChild(c->count);
        columns.push_back(std::move(c));
    }
    Column& c = *columns[i];
    // Stored before the drawing, for the claim button and the picture's tips, which read it long
    // after this call has returned.
    c.aim = aim;
    // The picture's file is named after the aim's id, so an aim with id 5 loads the picture "5".
    common::updateImage(c.picture,
                        common::PathTool::getFestivalBlessingRes(std::to_string(aim.aim)),
                        kColumnW / 2, 270);
    switch (aim.status) {
        case ActionGoalStatus::NOT_MET:
            c.btn->setBtnLabel("未达成");
            c.btn->setBtnLableColor(c.labelColour);
            c.btn->setGrayAndUnClick(true);
            // An unmet goal hides the button altogether. It still gets its text and grey state, so
            // these are not left over from an earlier status.
            c.btn->setVisible(false);
            break;
        case ActionGoalStatus::CLAIMABLE:
            c.btn->setBtnLabel("开启");
            c.btn->setBtnLableColor(c.labelColour);
            c.btn->setGrayAndUnClick(false);
            c.btn->setVisible(true);
            break;
        // Every status other than the two above counts as completed: the button stays visible, but
        // grey and not clickable.
        default:
            c.btn->setBtnLabel("已完成");
            c.btn->setGrayAndUnClick(true);
            c.btn->setBtnLableColor(palette(314));
            c.btn->setVisible(true);
            break;
    }
    // A second amount above 0 selects the wording with two amounts. Arguments 100 and 200 read
    // "100元宝或200元宝", while 100 and 0 read "100元宝"; the shorter template has no {2}, so the extra
    // value does not appear.
    const bool second = aim.int_args.size() >= 2 && aim.int_args[1].val > 0;
    c.condition->setString(common::StringFormat(
        second ? "单笔充值 <div fontcolor={0}>{1}元宝或{2}元宝</div> 可获得"
               : "单笔充值 <div fontcolor={0}>{1}元宝</div> 可获得",
        {Value(festival::colourText(309)), Value(argText(aim, 0)), Value(argText(aim, 1))}));
    // Arguments 2 and 3, counted from 0, are the times left and the total: 1 and 5 read "1/5",
    // with only the first in colour.
    c.count->setString(common::StringFormat(
        "剩余次数: <div fontcolor={0}>{1}</div>/{2}",
        {Value(festival::colourText(310)), Value(argText(aim, 2)), Value(argText(aim, 3))}));
}

void ActionFestivalBlessingView::showBlessingTips(size_t column, const engine::Vec2& at) {
    if (column >= columns.size()) return;
    const HolidayAim& aim = columns[column]->aim;
    // The aim's id is also used as an item id. One that is not in the item table shows no tips.
    if (config::ItemTable::get(aim.aim).isNil()) return;
    // The blessing's text goes with this tips only; the item's design record stays as shipped.
    Value vo = Value::table();
    vo.set("bid", Value(aim.aim));
    vo.set("tips_desc", Value(aim.aim_str));
    common::TipsHelp::showGoodsTipsByVo(vo, at);
}

// The buttons get their own DeleteMe before the pointers to them are dropped, and the base comes
// last. Clearing the fields means that a second call, such as the destructor's, finds nothing left
// to release here.
void ActionFestivalBlessingView::DeleteMe() {
    for (const auto& c : columns)
        if (c->btn) c->btn->DeleteMe();
    columns.clear();
    if (help_btn) help_btn->DeleteMe();
    if (charge_btn) charge_btn->DeleteMe();
    help_btn.reset();
    charge_btn.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
