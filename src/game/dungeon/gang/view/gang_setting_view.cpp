/*
 * Builds the window with a week of hour drums, fills it from the server's answer and sends the
 * chosen hours back. loadCallBack lays out the content, binds the TimeData event and then asks for
 * the data; the answer reaches setData, which makes or refills the columns, sets today's lock in
 * the model and writes the two text lines. The drums put their hours into the model and onConfirm
 * sends what the model holds, so the window keeps no copy. bg doubles as the sign that the content
 * exists: without it setData returns at once.
 */
#include "game/dungeon/gang/view/gang_setting_view.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "config/guild_dungeon_tables.h"
#include "config/world_table_support.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gang_dung_events.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/gang/view/gang_setting_scroll.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kSettingWidth = 902;
constexpr double kSettingHeight = 515;
constexpr double kBgWidth = 860;
constexpr double kBgHeight = 360;
// Two more than the column width of 120, which leaves a gap of 2 between neighbours; seven steps
// take 854 of the background's 860.
constexpr double kColumnStep = 122;
constexpr int64_t kWeekdays = 7;  // a column per weekday, Monday first
// The columns' feet stand 11.5 up in the background, below its 36-high header: their middle rows
// then lie across the middle of the container, and their feet clear of "确 定" below.
constexpr double kColumnBottom = 11.5;
constexpr double kSettingLightHeight = 40;

std::string colour(int64_t index) {
    const auto c = config::ConfigColor::color4(index);
    // An index without a colour still gives usable markup, in white.
    if (!c) return "#ffffff";
    // Room for seven characters, such as #0a141e, and the terminating null.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c->r, c->g, c->b);
    return buf;
}

}  // namespace

// ---- a column

std::shared_ptr<GangSettingItem> GangSettingItem::create(bool isToday, int64_t startHour,
                                                         int64_t day) {
    auto item = engine::Node::make<GangSettingItem>();
    item->persent_ = isToday;
    item->start_index_ = startHour;
    item->day_ = day;
    item->setName("column" + std::to_string(day));
    item->setContentSize({kWidth, kHeight});
    common::createImage(item, PathTool::getCommonRes("bg_86"), kWidth / 2, kHeight / 2);
    item->scroll_ = GangSettingScroll::create(day);
    // The drum is 296 high in a column of 300, so it starts 2 above the foot; loadCallBack adds
    // the same 2 when it places the band.
    item->scroll_->setPosition(0, (kHeight - GangSettingScroll::kHeight) / 2);
    item->addChild(item->scroll_);
    // init also stores the middle hour, so creating a column already sets that day's hour in the
    // model if the day has free hours.
    item->scroll_->init(gangSettingHourList(config::guildDungeonFreeHours(day), startHour),
                        isToday);
    return item;
}

void GangSettingItem::setData(bool isToday, int64_t startHour) {
    // Compared with the last answer, not with the hour now in the middle. If 20 came and the
    // player turned to 21, another 20 leaves the drum at 21, while 19 refills it around 19.
    if (isToday == persent_ && startHour == start_index_) return;
    persent_ = isToday;
    start_index_ = startHour;
    scroll_->init(gangSettingHourList(config::guildDungeonFreeHours(day_), startHour), isToday);
}

// ---- the window

std::shared_ptr<GangSettingView> GangSettingView::New(GangDungCtrl& ctrl) {
    // The listeners rely on weak_from_this, which gives an empty pointer unless a shared_ptr owns
    // the window.
    return std::make_shared<GangSettingView>(ctrl);
}

// The controller is held by reference and not owned, so it has to outlive the window.
GangSettingView::GangSettingView(GangDungCtrl& owner) : ctrl(owner) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    title_assets = PathTool::getTxtRes("timesetting");
    need_close = true;
    bgReSize = engine::Size{kSettingWidth, kSettingHeight};
}

// Covers a window that goes away without closeCallBack; after closeCallBack the handle is 0 and
// nothing is left to unbind.
GangSettingView::~GangSettingView() {
    unbind();
}

void GangSettingView::unbind() {
    // exchange zeroes the member while passing the handle on, so repeated calls do not release the
    // same handle twice.
    if (get_timedata_evt)
        services::GlobalEvent::getInstance().UnBind(std::exchange(get_timedata_evt, 0));
}

std::string GangSettingView::getDay(int64_t i) {
    static constexpr const char* kDays[] = {"一", "二", "三", "四", "五", "六", "日"};
    // Days count from 1, the table from 0; a day outside 1 to 7 gives an empty string instead of
    // reading past the table.
    return i >= 1 && i <= 7 ? kDays[i - 1] : "";
}

engine::Vec2 GangSettingView::tabBarPosition() const {
    const auto c = getPanelContainer();
    return c ? engine::Vec2{c->getContentSize().width, c->getContentSize().height - 20}
             : engine::Vec2{};
}

// The window's own frame in place of the standard pictures: the nine-slice "bg_13" over the
// panel and the light strip "bg_jianbian10" along its top and, mirrored, along its bottom; the
// corner ornament, the title, the close button and the content container stay the frame's.
void GangSettingView::createRootWnd() {
    // The base call comes first because it builds the panel and the standard pictures that are
    // hidden below.
    common::CommonBackground::createRootWnd();
    const auto panel = getRootPanel();
    if (!panel) return;
    for (const auto& standard : {getCenterBg(), getTopLightBg(), getBottomLightBg()})
        if (standard) standard->setVisible(false);
    const engine::Size size = panel->getContentSize();
    auto back =
        common::createImage(panel, PathTool::getBgRes("bg_13"), size.width / 2, size.height / 2);
    back->setName("frame_bg");
    common::sizeImage(*back, size);
    // Negative orders keep the frame behind panel children of the default order 0: the background
    // at -2, the light strips above it at -1.
    back->setLocalZOrder(-2);
    for (const bool bottom : {false, true}) {
        auto light = common::createImage(
            panel, PathTool::getBgRes("bg_jianbian10"), size.width / 2,
            bottom ? kSettingLightHeight / 2 : size.height - kSettingLightHeight / 2);
        light->setName(bottom ? "light_bottom" : "light_top");
        common::sizeImage(*light, {size.width - 10, kSettingLightHeight});
        light->setLocalZOrder(-1);
        if (bottom) light->setScaleY(-1);
    }
}

void GangSettingView::loadCallBack() {
    panelContainer = getPanelContainer();
    if (!panelContainer) return;
    const engine::Size size = panelContainer->getContentSize();
    titleDesc = common::createRichLabel(20, 302, {1, 0.5}, {size.width - 30, size.height - 25});
    titleDesc->setName("title_desc");
    // Stands in until setData has an answer; the line at the bottom starts with a placeholder in
    // the same way.
    titleDesc->setString(
        config::fillDesignText("本周已通关：<div fontcolor=%s>暂无通关</div>", {colour(310)}));
    panelContainer->addChild(titleDesc);

    auto back = common::createImage(panelContainer, PathTool::getBgRes("bg_24"), size.width / 2,
                                    size.height / 2);
    common::sizeImage(*back, {kBgWidth, kBgHeight});
    back->setName("bg");
    bg = back;
    auto header = common::createImage(back, PathTool::getCommonRes("sub_title_bg"), kBgWidth / 2,
                                      kBgHeight - 18);
    header->setName("header");
    common::sizeImage(*header, {kBgWidth, 36});
    // Centre of the first column: (860 - 854) / 2 + 61 = 64, which puts the seventh at 64 + 732 =
    // 796. setData arrives at the same x for its columns, so each name stands above its drum.
    const double firstX = (kBgWidth - kColumnStep * kWeekdays) / 2 + kColumnStep / 2;
    for (int64_t i = 1; i <= 7; ++i)
        common::createLabel2(20, 302, {}, firstX + kColumnStep * static_cast<double>(i - 1),
                             kBgHeight - 18, "周" + getDay(i), back)
            ->setAnchorPoint({0.5, 0.5});
    // The band behind the middle rows marks the chosen hours.
    const double middleRowY = kColumnBottom +
                              (GangSettingItem::kHeight - GangSettingScroll::kHeight) / 2 +
                              GangSettingScroll::kMiddleRowY;
    // middleRowY is 11.5 + 2 + 166.5 = 180, half the background's height of 360. It is derived
    // from the column's constants, so the band follows when one of them changes.
    auto band =
        common::createImage(back, PathTool::getCommonRes("bg_85"), kBgWidth / 2, middleRowY);
    band->setName("band");
    common::sizeImage(*band, {kBgWidth, GangSettingScroll::kUnitHeight});

    bottomDesc = common::createRichLabel(20, 302, {0, 0.5}, {30, 30});
    bottomDesc->setName("bottom_desc");
    bottomDesc->setString(
        config::fillDesignText("下一场时间：<div fontcolor=%s>暂无数据</div>", {colour(310)}));
    panelContainer->addChild(bottomDesc);

    btn = common::createButton(panelContainer, "确 定", size.width / 2, 30, engine::Size{160, 56},
                               PathTool::getBtnRes("btn_orange"), 24);
    btn->getRoot()->setName("confirm");
    // The window owns the button and the button owns its listener; a shared pointer captured there
    // would form a ring that keeps the window alive.
    const std::weak_ptr<GangSettingView> weak = weak_from_this();
    btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onConfirm();
    });
    auto score = common::createRichLabel(20, 302, {0, 0.5}, {size.width / 2 + 120, 30});
    score->setName("score");
    score->setString("<div href=rank fontcolor=#00ff00>积分排名</div>");
    score->addTouchLinkListener(
        [](const auto&...) { GangDungCtrl::self().GangDungRankPanel(true); });
    panelContainer->addChild(score);
    auto tips =
        common::createImage(panelContainer, PathTool::getFbCommon("tips"), size.width - 40, 30);
    tips->setName("tips");
    tips->setTouchEnabled(true);
    tips->addTouchEventListener([](engine::Widget* w, engine::Widget::TouchEventType t) {
        // Other touch phases are ignored, so the rules open once, at the point where the finger is
        // lifted.
        if (t != engine::Widget::TouchEventType::ENDED) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(config::guildDungeonRuleText(),
                                                                  w->getTouchEndPosition(), 20);
    });

    // If loading runs twice, the first handle would be overwritten and could no longer be
    // released, so it is given back before binding again.
    unbind();
    get_timedata_evt = services::GlobalEvent::getInstance().Bind(GangDungEvents::TimeData,
                                                                 [weak](const auto& args) {
                                                                     auto self = weak.lock();
                                                                     if (self && !args.empty())
                                                                         self->setData(args[0]);
                                                                 });
    // Sent after the binding, so the answer finds a listener however soon it comes.
    ctrl.send21100();
}

void GangSettingView::closeCallBack() {
    // Unbound before the members are cleared, so no answer arrives at a half cleared window.
    unbind();
    columns_.clear();
    titleDesc.reset();
    bottomDesc.reset();
    bg.reset();
    btn.reset();
    panelContainer.reset();
}

void GangSettingView::setData(const Value& answer) {
    if (!bg || !engine::isLive(bg)) return;
    const Value list = answer["list"];
    const int64_t today = gangLocalTime().weekday;
    // The list is indexed from 1 by weekday. An answer without a list counts as zero days: the
    // columns go, but the difficulty line is still written.
    const int64_t n = list.isTable() ? std::min<int64_t>(list.size(), kWeekdays) : 0;
    if (list.isTable() && list.size() > kWeekdays)
        engine::logError("guild defence hours: %lld days, the week shows the first %lld",
                         static_cast<long long>(list.size()), static_cast<long long>(kWeekdays));
    // A later answer refills the columns it still lists in place, so a drum turned by the player
    // or under a finger stays while its day's hour is unchanged; days it no longer lists go.
    while (static_cast<int64_t>(columns_.size()) > n) {
        // Taken from the end, so the remaining columns keep their places and columns_[i - 1] stays
        // the column of day i.
        if (engine::isLive(columns_.back())) columns_.back()->removeFromParent();
        columns_.pop_back();
    }
    const double firstX = (kBgWidth - kColumnStep * kWeekdays) / 2;
    for (int64_t i = 1; i <= n; ++i) {
        const int64_t start = list[i]["start_index"].toInt(0);
        if (i <= static_cast<int64_t>(columns_.size())) {
            columns_[static_cast<size_t>(i - 1)]->setData(i == today, start);
            continue;
        }
        // Reached only for days without a column. For day 1 the x below is 3 + 1 + 60 = 64, where
        // the 1 is half the gap between columns, and y is 11.5 + 150 = 161.5.
        auto column = GangSettingItem::create(i == today, start, i);
        // A column hangs from its middle.
        column->setPosition(
            firstX + kColumnStep * static_cast<double>(i - 1) + 1 + GangSettingItem::kWidth / 2,
            kColumnBottom + GangSettingItem::kHeight / 2);
        bg->addChild(column);
        columns_.push_back(column);
    }
    // Without an entry for today, neither the lock nor the line about the next run is touched.
    if (today <= n) {
        const int64_t s = list[today]["start_index"].toInt(0);
        const GangLocalTime now = gangLocalTime();
        GangDungModel& model = ctrl.getModel();
        int64_t day = today;
        int64_t hour = s;
        bool known = true;
        // Whole hours are compared, so a run counts as started from its hour on. With start 20,
        // 19:59 leaves today open and shows today's 20:00; at 20:00 today locks and tomorrow's
        // hour is shown.
        if (s <= now.hour) {
            model.setTodayHasOpend(true);
            // Sunday is followed by day 1, whose hour comes from this same list.
            day = today == 7 ? 1 : today + 1;
            // A short list may not hold tomorrow; the line then keeps its earlier text.
            known = day <= n;
            if (known) hour = list[day]["start_index"].toInt(0);
        } else {
            model.setTodayHasOpend(false);
        }
        if (known)
            bottomDesc->setString(
                config::fillDesignText("下一场时间：<div fontcolor=%s>星期%s %s:00</div>",
                                       {colour(310), getDay(day), std::to_string(hour)}));
    }
    // A missing value reads as 0, which is shown as nothing cleared yet.
    const int64_t hard = answer["hard"].toInt(0);
    if (hard != 0)
        titleDesc->setString(config::fillDesignText("本周已通关：<div fontcolor=%s>%s级难度</div>",
                                                    {colour(316), std::to_string(hard)}));
    else
        titleDesc->setString(
            config::fillDesignText("本周已通关：<div fontcolor=%s>暂无通关</div>", {colour(310)}));
}

void GangSettingView::onConfirm() {
    // Takes each day the model holds, including days whose drum was filled but never turned.
    std::vector<std::pair<int64_t, int64_t>> hours;
    for (const auto& [day, h] : ctrl.getModel().getSettingHour())
        hours.emplace_back(day, h.start_index);
    ctrl.send21101(hours);
}

}  // namespace game
