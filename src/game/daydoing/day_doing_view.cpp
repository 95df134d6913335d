/*
 * Builds and drives the daily must-do tab: a weapon gallery, the current level's values with hints
 * for the next, an experience bar, level rewards and a task list. build lays out the widgets, then
 * setDataVo prepares the config table and the single gallery page before bindEvents subscribes to
 * the answers. A full answer goes to update and a successful level-up to updateLevelUp; both end
 * in showProgress. Task rows are created by delayed callbacks, and buildSerial_ tells a callback
 * that its list has since been replaced. Gallery pages run one ahead of levels: page p draws level
 * p - 1.
 */
#include "game/daydoing/day_doing_view.h"

#include <algorithm>
#include <cmath>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/scrolling_value.h"
#include "common/skeleton_effect.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/daily_mission_tables.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/page_view.h"
#include "game/daydoing/day_doing_cell.h"
#include "game/daydoing/day_doing_ctrl.h"
#include "game/daydoing/day_doing_events.h"
#include "game/daydoing/day_doing_view_consts.h"
#include "services/game_net.h"

namespace game {

using engine::Value;

namespace {

using daydoing_view::kTable;
constexpr double kPanelWidth = 695;
constexpr double kPanelHeight = 445;
constexpr double kPanelY = 131;
constexpr double kListX = 712;
constexpr double kListY = 72;
using daydoing_view::kCellFrame;
using daydoing_view::kRowX;
// Also the delay before setCurSelectPos starts the guide, so the two stay in step when this
// changes.
constexpr double kScrollTime = 0.1;
constexpr double kGuideInset = 45;
constexpr double kFirstRowMark = 77;
using daydoing_view::kHighlightDrop;
using daydoing_view::kHighlightX;
constexpr double kHintGap = 10;
// Used both as the width of rewardBar and as the span showRewards centres the cells in, so the two
// uses must keep the same value.
constexpr double kRewardStrip = 164;
using daydoing_view::kRewardStep;
constexpr double kRewardY = 15;
using daydoing_view::kRewardScale;
constexpr double kBarWidth = 265;
constexpr double kBarHeight = 21;
constexpr double kHighlightWidth = 328;
constexpr double kHighlightHeight = 74;
constexpr const char* kGuideEffect = "E60502";
constexpr const char* kGlowEffect = "E60521";
constexpr double kGlowScale = 0.68;
// The order fixes the index shared by values, totals and perHints: life, attack, defence.
// nextHints is shifted by one because its slot 0 belongs to the power.
const char* const kAttrKeys[3] = {"hp_max", "atk_s", "def_s"};

std::string img(const std::string& name) {
    return common::PathTool::getImage("daydoing", name);
}

Value row(int64_t level) {
    return base::Config::get(kTable)[level];
}

using daydoing_view::attrOf;

using daydoing_view::powerOf;

// Prints a whole number without a fraction, so 5.0 becomes "5"; a value such as 2.5 takes the
// StringFormat path instead.
std::string numberText(double v) {
    const double whole = std::floor(v);
    return whole == v ? std::to_string(static_cast<int64_t>(v))
                      : common::StringFormat("{0}", {Value(v)});
}

// Returns rich-text markup, so it only suits RichLabel. For value "120" and tail "(下级)" it gives
// the rotated arrow image followed by "+120(下级)".
std::string upHint(const std::string& value, const std::string& tail) {
    return "<img src=" + common::PathTool::getCommonRes("xiangshang") + " rotate=90 />+" + value +
           tail;
}

// The default anchor is the middle of the left edge, so x is where the text starts and place can
// find its end by adding the content width.
base::SizedLabelPtr label(const engine::NodePtr& parent, double size, int64_t colour, double x,
                          double y, const std::string& text, const char* name,
                          engine::Vec2 anchor = {0, 0.5}) {
    auto l = common::createLabel(size, config::ConfigColor::labelColor(colour), {}, x, y, text,
                                 parent, 2, anchor);
    l->setName(name);
    return l;
}

std::shared_ptr<common::RichLabel> rich(const engine::NodePtr& parent, double x, double y,
                                        const char* name, double size = 18) {
    auto r = common::createRichLabel(size, 302, {0, 0.5}, {x, y}, 0, 0, 400);
    r->setName(name);
    parent->addChild(r);
    return r;
}

}  // namespace

// Building is split from construction because build calls shared_from_this and weak_from_this,
// which work only once a shared_ptr owns the view.
std::shared_ptr<DayDoingView> DayDoingView::New(const engine::NodePtr& parent, bool flag) {
    auto view = std::make_shared<DayDoingView>(parent, flag);
    view->build();
    return view;
}

DayDoingView::DayDoingView(const engine::NodePtr& parent, bool flag)
    : RoleBaseTab(parent, flag, {kWidth, kHeight}, 1, 1) {}

// The qualified call names this class's DeleteMe outright; virtual dispatch inside a destructor
// would not reach a further derived override either.
DayDoingView::~DayDoingView() {
    DayDoingView::DeleteMe();
}

// The size of the level table doubles as the highest level. It is 0 until setDataVo has loaded the
// table, or when the config entry is not a table, and callers have to cope with that 0.
int64_t DayDoingView::topLevel() const {
    return weaponInfo.isTable() ? weaponInfo.size() : 0;
}

void DayDoingView::build() {
    common::keepAliveWith(root_wnd, shared_from_this());
    root_wnd->setName("day_doing_view");
    setLessTwoRender(false);
    page_panel->setContentSize({kPanelWidth, kPanelHeight});
    page_panel->setPosition({0, kPanelY});
    __page_bg->setVisible(false);
    leftArrowBg->setVisible(false);
    rightArrowBg->setVisible(false);
    for (const auto& arrow : {left_btn, right_btn})
        arrow->loadTextures(common::PathTool::getCommonRes("arrow7"), "", "");
    left_btn->setPosition({20, kPanelY + kPanelHeight / 2});
    right_btn->setPosition({kPanelWidth - 20, kPanelY + kPanelHeight / 2});
    showLRButton(true);
    createPageView();
    // page_view is sized only after createPageView and after page_panel has its final size, since
    // it copies that size.
    page_view->setContentSize(page_panel->getContentSize());

    const engine::NodePtr r = root_wnd;
    const double cx = kPanelWidth / 2;
    namePlate = common::createImage(r, "", cx, 540);
    namePlate->setName("name_plate");
    resDesc = label(r, 18, 310, cx, 508, "", "res_desc", {0.5, 0.5});

    chest = common::createImage(r, img("ex_reward"), 600, 470);
    chest->setName("chest");
    chest->setTouchEnabled(true);
    // Listeners capture this weak pointer, not a shared one. The view holds its widgets and the
    // widgets hold their listeners, so a strong capture would form a cycle and keep the view from
    // being destroyed.
    const std::weak_ptr<DayDoingView> weak = weak_from_this();
    chest->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        const auto self = weak.lock();
        // Touches are dropped until unseal sets chestTouchable, so the reward request 14104 is not
        // sent while the chest is sealed.
        if (t != engine::Widget::TouchEventType::ENDED || !self || !self->chestTouchable) return;
        common::runMethod({self, {}}, "DayDoingView.chest",
                          [] { DayDoingCtrl::getInstance().sender14104(); });
    });
    seal = common::createImage(r, img("feng"), 600, 470);
    seal->setName("seal");
    gotStamp = common::createImage(r, common::PathTool::getTxtRes("get"), 600, 470);
    gotStamp->setName("got");
    gotStamp->setVisible(false);
    chestHint = label(r, 18, 306, 600, 420, "每日必做" + std::to_string(limit_lev) + "级后解封",
                      "chest_hint", {0.5, 0.5});
    claimText = rich(r, 545, 420, "claim_text");
    claimText->setVisible(false);

    common::createImage(r, common::PathTool::getTxtRes("zhandouli"), 80, 250)
        ->setName("power_word");
    Value param = Value::table();
    param.set("item_width", Value(int64_t{17}));
    param.set("item_height", Value(int64_t{25}));
    param.set("item_start_char", Value("0"));
    power = common::ScrollingValue::New(common::ScrollingValue::Type::Image, param,
                                        common::PathTool::getNumberRes("num2"));
    power->setAnchorPoint(0, 0.5);
    power->addToParent(r, 130, 250);
    power->getLabel()->setName("power");
    nextHints[0] = rich(r, 250, 250, "power_next");

    const char* names[3] = {"生 命", "攻 击", "防 御"};
    const char* totalNames[3] = {"生命总属性", "攻击总属性", "防御总属性"};
    const char* valueNames[3] = {"hp_value", "atk_value", "def_value"};
    const char* totalValueNames[3] = {"hp_total", "atk_total", "def_total"};
    const char* nextNames[3] = {"hp_next", "atk_next", "def_next"};
    const char* perNames[3] = {"hp_per", "atk_per", "def_per"};
    for (int i = 0; i < 3; ++i) {
        // Rows step down by 34 from 210, which puts life at 210, attack at 176 and defence at 142.
        const double y = 210 - 34 * i;
        label(r, 18, 303, 40, y, names[i], "attr_name");
        values[i] = label(r, 18, 302, 110, y, "0", valueNames[i]);
        nextHints[i + 1] = rich(r, 200, y, nextNames[i]);
        label(r, 18, 303, 360, y, totalNames[i], "total_name");
        totals[i] = label(r, 18, 302, 460, y, "+0%", totalValueNames[i]);
        perHints[i] = rich(r, 520, y, perNames[i]);
    }
    // Hints start hidden because showNextHints only ever turns them on, and only where it has
    // something to show.
    setVisibleAddAttr(false);

    auto strong = common::CustomButton::New(r, img("beStrong"));
    strong->setPosition(660, 540);
    strong->getRoot()->setName("strong_btn");
    strong->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        const auto self = weak.lock();
        if (t != common::CustomButton::TouchType::ENDED || !self) return;
        common::runMethod({self, {}}, "DayDoingView.strong", [] {
            DayDoingCtrl::getInstance().openMainPanel(false);
            base::FeatureLinks::call("AdvanceCtrl.openAdvancePanel", {Value(true)});
        });
    });

    rewardBar = common::createLayout(r, 500, 20, engine::Size{kRewardStrip, 80});
    rewardBar->setName("reward_bar");
    rewardTitle = label(r, 20, 259, 420, 60, "升级奖励", "reward_title");

    levCur = label(r, 20, 302, 30, 110, "Lv.00", "lev_cur");
    bar = engine::LoadingBar::create(common::PathTool::getCommonRes("green1"), 0);
    bar->setName("bar");
    common::sizeBar(*bar, {kBarWidth, kBarHeight});
    // The bar is anchored at its left edge, so x = 100 is its start, while the background is
    // placed by its centre at 100 + 265 / 2 = 232.5. Both therefore cover 100 to 365, and changing
    // one position means changing the other.
    bar->setAnchorPoint({0, 0.5});
    bar->setPosition({100, 110});
    auto barBg = common::createSizedImage(r, common::PathTool::getCommonRes("guild_bar_bg"),
                                          {kBarWidth, kBarHeight}, 100 + kBarWidth / 2, 110);
    barBg->setName("bar_bg");
    // Added after the background has been created on the same parent, so the fill draws over it;
    // the text label is created later still and stays on top.
    r->addChild(bar);
    barText = label(r, 16, 1, 100 + kBarWidth / 2, 110, "0/99", "bar_text", {0.5, 0.5});
    levNext = label(r, 20, 302, 380, 110, "Lv.00", "lev_next");
    nextDesc = rich(r, 30, 70, "next_desc");

    levelup_btn = common::CustomButton::New(r, common::PathTool::getBtnRes("btn1"));
    levelup_btn->setSize({142, 50});
    levelup_btn->setBtnLabel("升 级");
    levelup_btn->setLabelSize(24);
    levelup_btn->setBtnLableColor(config::ConfigColor::labelColor(304));
    levelup_btn->setPosition(600, 110);
    levelup_btn->getRoot()->setName("levelup_btn");
    levelup_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        const auto self = weak.lock();
        if (t != common::CustomButton::TouchType::ENDED || !self) return;
        common::runMethod({self, {}}, "DayDoingView.levelUp", [&self] {
            // persent_level is empty until the first answer, and an empty optional never equals a
            // number, so the request still goes out then. The test for a top level above 0 keeps a
            // missing table from making level 0 look like the maximum.
            if (self->topLevel() > 0 && self->persent_level == self->topLevel()) {
                common::message("已经达到最高等级");
                return;
            }
            DayDoingCtrl::getInstance().sender14105();
        });
    });
    fullStamp = common::createImage(r, common::PathTool::getTxtRes("equip_ymj"), 600, 160);
    fullStamp->setName("full_stamp");
    fullStamp->setVisible(false);

    label(r, 20, 303, kListX + 40, kListY + kListHeight + 25, "途径", "head_way");
    label(r, 20, 303, kListX + 200, kListY + kListHeight + 25, "次数", "head_count");
    label(r, 20, 303, kListX + 250, kListY + kListHeight + 25, "单次经验", "head_exp");
    scroll = common::createScrollView(kListWidth, kListHeight, kListX, kListY, r);
    scroll->setName("task_list");
    // One highlight serves the whole list. It is a child of the scroll view, so its position is in
    // content coordinates and it moves with the rows; the same node is handed to the cells as they
    // are created.
    highlight =
        common::createSizedImage(scroll, img("current"), {kHighlightWidth, kHighlightHeight},
                                 kHighlightX, 0, {0, 0}, common::SizedFill::NineSlice, false, 10);
    highlight->setName("current");
    highlight->setVisible(false);

    find_btn = common::CustomButton::New(r, common::PathTool::getBtnRes("btn1"));
    find_btn->setSize({130, 48});
    find_btn->setBtnLabel("找 回");
    find_btn->setLabelSize(24);
    find_btn->setBtnLableColor(config::ConfigColor::labelColor(304));
    find_btn->setPosition(kListX + kListWidth / 2, 35);
    find_btn->getRoot()->setName("find_btn");
    find_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        const auto self = weak.lock();
        if (t != common::CustomButton::TouchType::ENDED || !self) return;
        common::runMethod({self, {}}, "DayDoingView.find", [&self] {
            // Hides the dot and records on the controller that it has been dealt with.
            // findBtnRedPointState checks that flag first, so later find data does not bring the
            // dot back, even in a new view using the same controller.
            self->find_btn->showRedPoint(false);
            auto& ctrl = DayDoingCtrl::getInstance();
            ctrl._isFindBtnRedPointState = true;
            ctrl.openfindView();
        });
    });

    left_btn->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        const auto self = weak.lock();
        if (t != engine::Widget::TouchEventType::ENDED || !self) return;
        common::runMethod({self, {}}, "DayDoingView.left",
                          [&self] { self->pageViewTurnToPage(self->nextWeaponPage(true)); });
    });
    right_btn->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        const auto self = weak.lock();
        if (t != engine::Widget::TouchEventType::ENDED || !self) return;
        common::runMethod({self, {}}, "DayDoingView.right",
                          [&self] { self->pageViewTurnToPage(self->nextWeaponPage(false)); });
    });
    // Has to come before bindEvents: update needs weaponInfo for the level limits and page for the
    // weapon, and both are set here.
    setDataVo();
    bindEvents();
}

void DayDoingView::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<DayDoingView> weak = weak_from_this();
    // Adapts a member function to a bus callback and keeps the handle for DeleteMe to unbind. An
    // event without arguments passes an empty Value, and the weak pointer makes a late event
    // harmless to a destroyed view.
    const auto on = [&](const char* event, void (DayDoingView::*fn)(const Value&)) {
        bindings.push_back(bus.Bind(event, [weak, fn](const services::EventArgs& a) {
            if (const auto self = weak.lock()) ((*self).*fn)(a.empty() ? Value() : a[0]);
        }));
    };
    on(DayDoingEvents::GetData, &DayDoingView::update);
    bindings.push_back(bus.Bind(DayDoingEvents::LevelUp, [weak](const services::EventArgs& a) {
        const auto self = weak.lock();
        if (!self || a.empty()) return;
        // Code 1 means the level was gained. Other codes lead to the guide, which decides for
        // itself whether missing experience is the reason to point at a task.
        if (a[0]["code"].toInt(0) == 1) {
            self->updateLevelUp(a[0]);
        } else {
            self->checkExpAndShowGuide();
        }
    }));
    bindings.push_back(bus.Bind(DayDoingEvents::ExReward, [weak](const services::EventArgs& a) {
        const auto self = weak.lock();
        if (self && !a.empty() && a[0]["code"].toInt(0) == 1) self->gotStamp->setVisible(true);
    }));
    on(DayDoingEvents::FindData, &DayDoingView::findBtnRedPointState);
}

void DayDoingView::setDataVo() {
    weaponInfo = base::Config::get(kTable);
    // At least one page is kept even for an empty table, so page 1 is always within range for
    // pageViewTurnToPage.
    pages_num = std::max<int64_t>(topLevel(), 1);
    cur_page = 1;
    // The gallery uses this one page for the whole table. Turning changes cur_page and
    // createWeaponSpine refills the page's children, so pages_num counts levels, not page nodes.
    page = engine::Layout::create();
    page->setName("weapon_page");
    page->setContentSize(page_panel->getContentSize());
    page_view->addPage(page);
    checkBtnStatus();
}

// Only stores the request. setCurSelectPos reads it after the last row of a list has been built,
// so it takes effect at the next such moment and does not move the highlight at once.
void DayDoingView::setCellData(std::optional<int64_t> richangId, bool showGuide) {
    richang_id = richangId;
    is_show_guide = showGuide;
}

// ---- the answers

void DayDoingView::update(const Value& answer) {
    if (!answer.isTable()) return;
    const int64_t lev = answer["lev"].toInt(0);
    const int64_t exp = answer["exp"].toInt(0);
    // Stored before the page is turned, because createWeaponSpine compares it with show_lev to
    // decide whether the description is visible.
    persent_level = lev;
    reward_flag = answer["reward_flag"].toInt(0);
    // Clamped so the row lookups stay within the table: with 60 levels, level 3 gives 4 and level
    // 60 gives 60 again.
    const int64_t next = std::min(lev + 1, topLevel());
    // An experience check refreshes just the bar, its text and cur_exp. Returning here leaves the
    // task list, its scroll position and the gallery as the player has them.
    if (answer["is_checkExp"].toBool(false)) {
        const auto d = config::dailyMissionLevel(lev, exp);
        barText->setString(std::to_string(exp) + "/" + std::to_string(d.nextExp));
        bar->setPercent(static_cast<double>(d.percent));
        cur_exp = exp;
        return;
    }
    chestHint->setString("每日必做" + std::to_string(limit_lev) + "级后解封");
    setVisibleAddAttr(false);
    createScrollViewCell(answer["list"]);
    pageViewTurnToPage(next);
    // Must run before showProgress: it sets the power number, and showNextHints places the power
    // hint by that number's width.
    setBasicValue(lev);
    if (reward_flag == 1) gotStamp->setVisible(true);
    if (lev >= limit_lev) {
        unseal();
        const int64_t cap = base::Config::get("DailyMissionStatic")["daily_exp"].toInt(0);
        claimText->setString(common::StringFormat(
            "<div><div fontcolor={0}>{1}/{2}</div>经验可领取",
            {Value(common::tranformC3bTostr(310)), answer["add_exp"], Value(cap)}));
    }
    showProgress(lev, exp);
}

// Swaps the sealed look for the claimable one. It can be called repeatedly with the same result,
// and nothing in this class seals the chest again.
void DayDoingView::unseal() {
    seal->setVisible(false);
    chestTouchable = true;
    claimText->setVisible(true);
    chestHint->setVisible(false);
}

// Steps shared by the full redraw and the level-up: the bar, the glow, the next level and the
// top level's state.
void DayDoingView::showProgress(int64_t lev, int64_t exp) {
    const auto d = config::dailyMissionLevel(lev, exp);
    const int64_t next = std::min(lev + 1, topLevel());
    levCur->setString("Lv." + std::to_string(lev));
    levNext->setString("Lv." + std::to_string(next));
    barText->setString(std::to_string(exp) + "/" + std::to_string(d.nextExp));
    bar->setPercent(static_cast<double>(d.percent));
    cur_exp = exp;
    next_exp = d.nextExp;
    // The glow appears once the experience covers the cost, equality included: 100 of 100 lights
    // it, 99 of 100 does not.
    showLevelUpEffect(d.nextExp <= exp);
    showNextHints(lev);
    showRewards(row(next)["up_reward"]);
    nextDesc->setString(row(next)["desc"].toText());
    // Runs last on purpose. The calls above may switch on the glow, the hints and the reward
    // cells, and at the top level this one hides them again.
    showTopState(lev);
}

// Level 60 of 60 counts as top because 61 exceeds the table. Below the top, the stamp is hidden
// and the button text and reward strip are restored, so the method works in both directions.
void DayDoingView::showTopState(int64_t lev) {
    const bool top = lev + 1 > topLevel();
    fullStamp->setVisible(top);
    levelup_btn->setBtnLabel(top ? "已满级" : "升 级");
    rewardTitle->setVisible(!top);
    rewardBar->setVisible(!top);
    if (!top) return;
    setVisibleAddAttr(false);
    showLevelUpEffect(false);
    for (const auto& cell : itemList)
        cell->setVisible(false);
}

void DayDoingView::updateLevelUp(const Value& answer) {
    // Old hints are cleared first because showNextHints skips an attribute without a positive
    // value and would otherwise leave the previous level's text showing.
    setVisibleAddAttr(false);
    const int64_t lev = answer["lev"].toInt(0);
    persent_level = lev;
    // A page beyond pages_num is ignored, so when the new level is the last one the gallery stays
    // where it was.
    pageViewTurnToPage(lev + 1);
    if (lev >= limit_lev) unseal();
    DayDoingCtrl::getInstance().openSuccessView(true, answer);
    setBasicValue(lev);
    showProgress(lev, answer["exp"].toInt(0));
}

// Points the player at the first task when experience is short. It does nothing before a full
// answer has set both amounts, when the experience already suffices, when no row has been built
// yet, or when the first row is complete.
void DayDoingView::checkExpAndShowGuide() {
    if (!cur_exp || !next_exp || *cur_exp >= *next_exp) return;
    if (cells_list.empty() || cells_list.front()->getData()["complete"].toInt(0) == 1) return;
    scroll->scrollToTop(kScrollTime, true);
    // A live effect is reused and merely repositioned, so repeated failed attempts do not stack
    // copies.
    if (!engine::isLive(guide)) {
        guide = common::startAnimate(kGuideEffect);
        guide->setName("guide");
        scroll->addChild(guide, 20);
    }
    // Content coordinates grow upwards, so distances from the top are subtracted from
    // contentHeight. The highlight below uses the same formula as setCurSelectPos with pos = 1.
    guide->setPosition({kGuideInset, contentHeight - kGuideInset});
    highlight->setVisible(true);
    highlight->setPosition({kHighlightX, contentHeight - kRowStep - kHighlightDrop});
}

void DayDoingView::findBtnRedPointState(const Value& answer) {
    // This handler only ever turns the dot on. One entry with a numeric id and a non-zero num is
    // enough, and an answer without such an entry leaves the dot unchanged.
    if (DayDoingCtrl::getInstance()._isFindBtnRedPointState) return;
    for (const Value& e : answer["list"].elements()) {
        if (e["id"].isNumber() && e["num"].toInt(0) != 0) {
            find_btn->showRedPoint(true);
            return;
        }
    }
}

// ---- the task list

void DayDoingView::createScrollViewCell(const Value& list) {
    const int weekday = config::dailyMissionWeekday(
        static_cast<int64_t>(services::GameNet::getInstance().getTime()));
    for (const auto& cell : cells_list)
        cell->destroy();
    cells_list.clear();
    removeGuide();
    highlight->setVisible(false);
    // Invalidates callbacks still pending from an earlier build. If build 4 is interrupted by
    // build 5, the remaining callbacks of 4 see a different serial and return, so the two lists
    // cannot mix.
    const uint64_t serial = ++buildSerial_;
    // An id absent from the answer counts as 0 done, so a task the answer does not mention is
    // treated as not started.
    const auto counts = [&list](int64_t id) {
        for (const Value& e : list.elements())
            if (e["id"].toInt(-1) == id) return e["num"].toInt(0);
        return int64_t{0};
    };
    const auto tasks = config::dailyMissionTasks(
        common::GameData::getInstance().getRoleVo()["lev"].toInt(1), weekday, counts);
    const auto n = static_cast<int64_t>(tasks.size());
    // A short list still gets the full window height. Rows are placed downwards from
    // contentHeight, so without this minimum they would start below the top edge of the window.
    contentHeight = std::max(kRowStep * static_cast<double>(n), kListHeight);
    scroll->setInnerContainerSize({kListWidth, contentHeight});
    scroll->jumpToTop();
    const std::weak_ptr<DayDoingView> weak = weak_from_this();
    for (int64_t i = 1; i <= n; ++i) {
        // The row is copied before com_count and complete are added, so these per-player values
        // are not written into the row held by tasks.
        Value r = tasks[static_cast<size_t>(i - 1)].row.deepCopy();
        r.set("com_count", Value(tasks[static_cast<size_t>(i - 1)].done));
        r.set("complete", Value(int64_t{tasks[static_cast<size_t>(i - 1)].complete ? 1 : 0}));
        // The weak pointer covers a view that has gone and the serial covers a list that has been
        // replaced; both checks are needed before contentHeight and highlight are used.
        common::delayRun(scroll, kCellFrame * static_cast<double>(i), [weak, serial, i, n, r] {
            const auto self = weak.lock();
            if (!self || serial != self->buildSerial_) return;
            auto cell = DayDoingCell::create(
                self->scroll, {kRowX, self->contentHeight - kRowStep * static_cast<double>(i)}, r,
                self->highlight, static_cast<int>(n - i + 1));
            cell->addCallBackFun = [weak] {
                if (const auto s = weak.lock()) s->removeGuide();
            };
            self->cells_list.push_back(std::move(cell));
        });
    }
    // One step after the last row, so cells_list is complete when the selection is made. With no
    // tasks it still runs and finds an empty list.
    common::delayRun(scroll, kCellFrame * static_cast<double>(n + 1), [weak, serial] {
        const auto self = weak.lock();
        if (self && serial == self->buildSerial_) self->setCurSelectPos(serial);
    });
}

// Highlights the task asked for through setCellData and scrolls to it. If none was asked for, or
// its id is not in today's list, the first row is used instead, provided it is not complete.
void DayDoingView::setCurSelectPos(uint64_t serial) {
    const double h = contentHeight;
    if (richang_id) {
        for (size_t k = 0; k < cells_list.size(); ++k) {
            if (cells_list[k]->getRiChangId().toInt(-1) != *richang_id) continue;
            const double pos = static_cast<double>(k + 1);
            highlight->setVisible(true);
            highlight->setPosition({kHighlightX, h - kRowStep * pos - kHighlightDrop});
            // The first five rows need no scrolling. Beyond that the row's depth becomes a
            // percentage of the content height: row 8 of 20, when the rows alone set the height,
            // gives 8 / 20 * 100 = 40.
            scroll->scrollToPercentVertical(k + 1 <= 5 ? 0 : kRowStep * pos / h * 100, kScrollTime,
                                            true);
            if (is_show_guide) {
                const std::weak_ptr<DayDoingView> weak = weak_from_this();
                const std::weak_ptr<DayDoingCell> cell = cells_list[k];
                // Waits for the scroll to finish so the guide is attached to the cell at its final
                // place. The list may be rebuilt meanwhile, hence the serial and the weak cell.
                common::delayRun(scroll, kScrollTime, [weak, cell, serial] {
                    const auto self = weak.lock();
                    const auto c = cell.lock();
                    if (self && c && serial == self->buildSerial_) self->showGuide(c);
                });
            }
            return;
        }
    }
    if (cells_list.empty() || cells_list.front()->getData()["complete"].toInt(0) == 1) return;
    highlight->setVisible(true);
    highlight->setPosition({kHighlightX, h - kFirstRowMark});
    if (is_show_guide) showGuide(cells_list.front());
}

// Passes the cell's node to the guide system together with an action that triggers the cell's own
// touch. The action holds the cell weakly, so a guide that outlives the list neither keeps the
// cell alive nor touches a dead one.
void DayDoingView::showGuide(const std::shared_ptr<DayDoingCell>& cell) {
    const std::weak_ptr<DayDoingCell> weak = cell;
    Value action = Value::object(std::make_shared<std::function<void()>>([weak] {
        if (const auto c = weak.lock()) c->touchSelf();
    }));
    base::FeatureLinks::call("GuiderCtrl.autoSetUp",
                             {Value::object(engine::NodePtr(cell->getSelf())), action, Value(),
                              Value(), Value(), Value(true)});
}

// Removes the effect made by checkExpAndShowGuide, not the guide started through GuiderCtrl in
// showGuide. The handle is reset even if the node is already gone, so the next call starts afresh.
void DayDoingView::removeGuide() {
    if (engine::isLive(guide)) guide->removeFromParent();
    guide.reset();
}

// ---- level values

void DayDoingView::setBasicValue(int64_t level) {
    const Value r = row(level);
    const std::string percent = numberText(config::dailyMissionBonusPercent(level));
    for (int i = 0; i < 3; ++i) {
        values[i]->setString(std::to_string(attrOf(r, kAttrKeys[i])));
        totals[i]->setString("+" + percent + "%");
        // Placed after the texts are set, because the hint's position depends on the width of the
        // new value.
        place(nextHints[i + 1], values[i]);
        place(perHints[i], totals[i]);
    }
    power->setValue(powerOf(r["attr"]), false);
}

// Puts a hint just right of a left-anchored node: a value at x = 110 that is 60 wide sends its
// hint to 110 + 60 + 10 = 180, at the same height.
engine::NodePtr DayDoingView::place(const engine::NodePtr& hint,
                                    const engine::NodePtr& beside) const {
    hint->setPosition({beside->getPositionX() + beside->getContentSize().width + kHintGap,
                       beside->getPositionY()});
    return hint;
}

void DayDoingView::setVisibleAddAttr(bool visible) {
    for (const auto& h : nextHints)
        h->setVisible(visible);
    for (const auto& h : perHints)
        h->setVisible(visible);
}

void DayDoingView::showNextHints(int64_t level) {
    const int64_t top = topLevel();
    const int64_t next = std::min(level + 1, top);
    const Value r = row(next);
    // Attack, defence, life: the next level's own totals.
    for (int i = 0; i < 3; ++i) {
        const int64_t v = attrOf(r, kAttrKeys[i]);
        if (v <= 0) continue;
        nextHints[i + 1]->setString(upHint(std::to_string(v), "(下级)"));
        nextHints[i + 1]->setVisible(true);
    }
    const int64_t p = powerOf(r["attr"]);
    if (p > 0) {
        nextHints[0]->setString(upHint(std::to_string(p), "(下级)"));
        nextHints[0]->setPositionX(power->getPositionX() + power->getContentSize().width +
                                   kHintGap);
        nextHints[0]->setVisible(true);
    }
    const double current = config::dailyMissionBonusPercent(level);
    // Looks for the nearest later level whose bonus is higher than the current one. If levels 7 to
    // 9 give 5 percent and level 10 gives 6, a player at 7 is told about level 10. When no later
    // level raises it, the bonus hints are left untouched.
    for (int64_t i = level + 1; i <= top; ++i) {
        if (config::dailyMissionBonusPercent(i) <= current) continue;
        const std::string text = row(i)["per_desc"][1].toText();
        for (const auto& h : perHints) {
            h->setString(
                upHint(text, std::string("(").append(std::to_string(i)).append("级获得)")));
            h->setVisible(true);
        }
        break;
    }
}

// Fills the strip from pairs of item and amount. Cells are pooled in itemList: it grows to the
// longest list seen, and surplus cells are hidden for reuse.
void DayDoingView::showRewards(const Value& rewards) {
    const int64_t n = rewards.isTable() ? rewards.size() : 0;
    const Value codes = base::Config::get("AssetsEnToCode");
    for (int64_t i = 1; i <= n; ++i) {
        const Value& e = rewards[i];
        int64_t bid = e[1].toInt(0);
        // An item may be given as a text code, which is translated to its number through
        // AssetsEnToCode. A code that table lacks keeps the value from toInt above.
        if (e[1].isText() && codes[e[1].toText()].isNumber()) bid = codes[e[1].toText()].toInt(0);
        if (static_cast<int64_t>(itemList.size()) < i) {
            auto cell = common::AwardItem::New(rewardBar);
            cell->setScale(kRewardScale);
            cell->addDefaultTip();
            cell->getRoot()->setName("reward_cell");
            itemList.push_back(std::move(cell));
        }
        const auto& cell = itemList[static_cast<size_t>(i - 1)];
        cell->setData(bid, e[2].toInt(0));
        // Centres n cells in the strip. If kRewardStep were 70, two cells would start at (164 -
        // 140) / 2 = 12 and 82. More cells than fit give a negative start and spill over both
        // sides evenly.
        cell->setPosition((kRewardStrip - kRewardStep * static_cast<double>(n)) / 2 +
                              kRewardStep * static_cast<double>(i - 1),
                          kRewardY);
        cell->setVisible(true);
    }
    for (size_t i = static_cast<size_t>(n); i < itemList.size(); ++i)
        itemList[i]->setVisible(false);
}

void DayDoingView::showLevelUpEffect(bool show) {
    if (!show) {
        if (engine::isLive(levelup_effect)) levelup_effect->removeFromParent();
        levelup_effect.reset();
        return;
    }
    // A running glow is left alone, so repeated answers do not restart its animation.
    if (engine::isLive(levelup_effect)) return;
    levelup_effect = common::startAnimate(kGlowEffect, {}, 600, 110);
    levelup_effect->setName("levelup_effect");
    levelup_effect->setScale(kGlowScale);
    root_wnd->addChild(levelup_effect, 5);
}

// ---- the weapon gallery

void DayDoingView::pageViewTurnToPage(int64_t p) {
    if (p > pages_num || p < 1) return;
    const int64_t top = topLevel();
    cur_page = p;
    const std::string res = config::dailyMissionWeapon(p - 1);
    if (res == config::dailyMissionWeapon(0)) {
        cur_page = 1;
    } else if (res == config::dailyMissionWeapon(top)) {
        cur_page = std::max<int64_t>(top, 1);
    }
    // Needs the snapped cur_page, since the arrows are enabled by comparing it with 1 and
    // pages_num.
    checkBtnStatus();
    createWeaponSpine(cur_page - 1);
}

int64_t DayDoingView::nextWeaponPage(bool left) const {
    const int64_t r = cur_page - 1;
    const int64_t top = topLevel();
    const std::string own = config::dailyMissionWeapon(r);
    if (left) {
        const std::string first = config::dailyMissionWeapon(0);
        for (int64_t i = r - 1; i >= 0; --i) {
            const std::string w = config::dailyMissionWeapon(i);
            if (w != own && w != first) return i;
        }
        return 1;
    }
    const std::string last = config::dailyMissionWeapon(top);
    // Skips levels that would look the same as the current one. From page 3, which shows level 2,
    // the search starts at level 3; if level 5 is the first with another weapon, the result is
    // page 6, which draws level 5. The last weapon is left to the fallback below, which goes to
    // the last page.
    for (int64_t i = r + 1; i <= top; ++i) {
        const std::string w = config::dailyMissionWeapon(i);
        if (w != own && w != last) return i + 1;
    }
    return pages_num;
}

void DayDoingView::createWeaponSpine(int64_t r) {
    // The page is reused for each weapon, so the previous animation has to go first or the two
    // would overlap.
    page->removeAllChildren();
    const Value data = row(r);
    const std::string plate = data["res_name"].toText();
    namePlate->loadTexture(plate.empty() ? "" : img(plate));
    resDesc->setString(data["res_desc"].toText());
    // The description shows while the player's level is unknown or still below show_lev, and
    // disappears once that level is reached.
    resDesc->setVisible(!persent_level || *persent_level < data["show_lev"].toInt(0));
    const engine::Size size = page->getContentSize();
    auto spine =
        common::startAnimate(config::dailyMissionWeapon(r), {}, size.width / 2, size.height / 2);
    spine->setName("weapon");
    page->addChild(spine);
}

void DayDoingView::checkBtnStatus() {
    if (!left_btn || !right_btn) return;
    const bool leftOn = cur_page > 1;
    const bool rightOn = cur_page < pages_num;
    left_btn->setEnabled(leftOn);
    left_btn->setBright(leftOn);
    right_btn->setEnabled(rightOn);
    right_btn->setBright(rightOn);
    // The remaining steps apply only in the mode that hides the gallery for fewer than two pages;
    // build switches it off with setLessTwoRender(false).
    if (!isLessTwoRender()) return;
    const bool show = pages_num >= 2;
    showLRButton(show);
    if (leftArrowBg) leftArrowBg->setVisible(show);
    if (rightArrowBg) rightArrowBg->setVisible(show);
    __page_bg->setVisible(show);
    page_container->setVisible(show);
}

void DayDoingView::DeleteMe() {
    // Makes row callbacks still waiting on the scroll view return without adding cells to a list
    // that is being torn down.
    ++buildSerial_;
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : bindings)
        bus.UnBind(h);
    // Handles and cells are cleared once released, so when the destructor calls this after an
    // explicit DeleteMe, these loops have nothing left to do.
    bindings.clear();
    for (const auto& cell : cells_list)
        cell->destroy();
    cells_list.clear();
    for (const auto& cell : itemList)
        cell->DeleteMe();
    itemList.clear();
    if (power) power->DeleteMe();
    // The base teardown comes last, after this class has released its own bindings and cells.
    RoleBaseTab::DeleteMe();
}

}  // namespace game
