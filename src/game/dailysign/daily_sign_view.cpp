/*
 * Runs the welfare window: a scrolling column of tabs on the left, the page of the chosen tab, and
 * a short bar on the right that leads to related windows. TAB_TABLE holds a row for every possible
 * tab; openTabByLev filters and sorts pointers to those rows into tab_table, whose order is also
 * the order of the buttons. Choosing a tab goes through changeTabBarIndex, which builds the page
 * on first use, keeps it in pages and hides the others. The check functions work out red dots and
 * store them in the rows through markTab, so a dot survives a rebuild of the column. Opening runs
 * initView and then initEvent; closeCallBack undoes both.
 */
#include "game/dailysign/daily_sign_view.h"

#include <algorithm>
#include <cmath>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/screen_root.h"
#include "common/string_util.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/dailysign/assets/daily_sign_return_assets.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_helpers.h"
#include "game/dailysign/daily_sign_page.h"
#include "game/dailysign/daily_sign_panel.h"
#include "game/dailysign/fest/fest_gift_ctrl.h"
#include "game/dailysign/fest/fest_gift_panel.h"
#include "game/dailysign/lev_gift_panel.h"
#include "game/dailysign/load_res_panel.h"
#include "game/dailysign/loginday/daily_sign_seven_day.h"
#include "game/dailysign/loginday/day_login_model.h"
#include "game/dailysign/million/million_model.h"
#include "game/dailysign/million/million_panel.h"
#include "game/dailysign/online/online_panel.h"
#include "game/dailysign/present_code_view.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "services/global_time_ticket.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

constexpr double kSubHeight = 576;
constexpr double kPageBgWidth = 1056;
constexpr double kColumnWidth = 170;
constexpr double kColumnHeight = 550;
// Used both as the bar's spacing and in the scroll height in openTabByLev, so the two stay in
// step.
constexpr double kTabSpace = 12;
constexpr double kTabTitleSize = 20;
constexpr double kFallbackTabHeight = 92;
constexpr int64_t kTabShadowColour = 305;
const engine::Size kTabShadowOffset{1, -1};
constexpr double kRightTabSpace = 5;
// The right tabs hang from their middle at the bar's left edge: behind the panel's right edge by
// a few points, the rest out past the page (which reaches 9 past the panel) a finger wide.
constexpr double kRightBarOut = 24;
constexpr double kRightTitleSize = 18;
constexpr double kRightLabelWidth = 25;
constexpr int64_t kRichManLevel = 25;
constexpr double kGuideDelay = 1.6;
constexpr double kActionDelay = 0.2;
constexpr const char* kRichManDotEvent = "RichManEvent.RET_DOT_UPDATE";
constexpr const char* kGuideOpenJudge = "GuiderConst.OpenViewJudge";

using daily_sign_helpers::linkTrue;

// A missing or non-integer config value gives def, so a tab keeps a usable open level without its
// table.
int64_t configLevel(const char* table, const char* field, int64_t def) {
    const Value v = base::Config::get(table)[field];
    return v.isInt() ? v.toInt() : def;
}

using daily_sign_helpers::welfareRes;

}  // namespace

std::shared_ptr<DailySignView> DailySignView::New() {
    return std::make_shared<DailySignView>();
}

DailySignView::DailySignView() {
    Value popup = Value::table();
    popup.set("name", Value("dailysign"));
    popup_data = popup;
    is_full_screen = true;
    // The window builds its own root and panel: none of the frame's load step. It covers the
    // main screen as a full-screen view does, once.
    load_callback = [this] { coverMainLayers(true); };
    // Wraps a fixed level in a function, so fixed levels and those read from config have the same
    // form in the rows. The config ones are looked up when the level is asked for, not when the
    // table is made.
    const auto lev = [](int64_t v) { return [v] { return v; }; };
    const std::string gift =
        std::string("等级") + (common::GlobalConstants::getInstance().IS_SHENHE ? "壕礼" : "礼包");
    // The number after the level is the sort key, which decides the place in the column; the order
    // here only settles ties, such as the three rows with 1. tab_table keeps pointers to these
    // rows, so the table must not grow or shrink once openTabByLev has run.
    TAB_TABLE = {
        {"lev_gift", "等级%s", &DailySignView::createLevGiftPanel, lev(0), 3, true, false,
         "dengji"},
        {"dailysign", "签到奖励", &DailySignView::createSignPanel, lev(15), 5, true, false,
         "qiandao"},
        {"rotatetable", "幸运转盘", &DailySignView::createRotateTable, lev(30), 6, true, false,
         "jianianhua"},
        {"code", "激活码", &DailySignView::createCodePanel, lev(0), 8, true, false, "jihuoma"},
        {"million", "翻翻乐", &DailySignView::createMillionPanel, lev(0), 2, true, false,
         "million"},
        {"online_gift", "在线福利", &DailySignView::createOnlinePanel, lev(0), 0, true, false,
         "online_gift"},
        {"qitian_denglu", "七天登录", &DailySignView::createSevenHappy, lev(0), 1, true, false,
         "qitiandenglu"},
        {"load_assets", "资源下载", &DailySignView::createLoadResPanel, lev(0), 7, true, false,
         "load"},
        {"fes_gift", "节日礼物", &DailySignView::createFestGiftPanel, lev(35), 9, true, false,
         "qitiandenglu"},
        {"returnAssets", "资源找回", &DailySignView::createReturnAssets,
         [] { return configLevel("RewardBackStatic", "open_lev", 0); }, 4, true, false,
         "jianglizhaohui"},
        {"friendCall", "招募奖励", &DailySignView::createFriendCallUI,
         [] { return configLevel("RegressConst", "recruit_lev", 58); }, 1, true, false, "recruit"},
        {"friendBack", "回归奖励", &DailySignView::createFriendBackUI,
         [] { return configLevel("RegressConst", "regress_lev", 58); }, 1, true, false, "back"},
    };
}

DailySignView::~DailySignView() = default;

// Returns null for an unknown name. The check functions dereference the result directly, so the
// names they pass must keep their rows in TAB_TABLE.
DailySignView::TabRow* DailySignView::rowByName(const std::string& name) {
    for (TabRow& row : TAB_TABLE)
        if (row.name == name) return &row;
    return nullptr;
}

const DailySignView::TabRow* DailySignView::rowByName(const std::string& name) const {
    for (const TabRow& row : TAB_TABLE)
        if (row.name == name) return &row;
    return nullptr;
}

// Names come in button order, so position 0 here is tab 1 in the bar.
std::vector<std::string> DailySignView::tabNames() const {
    std::vector<std::string> out;
    for (const TabRow* row : tab_table)
        out.push_back(row->name);
    return out;
}

// The bar counts from 1, and 0 stands for no selection, so 0 and anything past the end give no
// name.
std::optional<std::string> DailySignView::selectedTab() const {
    if (!tab_bar) return std::nullopt;
    const std::optional<int> i = tab_bar->getSelectIndex();
    if (!i || *i < 1 || *i > static_cast<int>(tab_table.size())) return std::nullopt;
    return tab_table[*i - 1]->name;
}

// Looks up without creating: find, unlike operator[], leaves no empty entry in pages for a tab
// that was never opened.
DailySignPage* DailySignView::pageOf(const std::string& name) const {
    const auto it = pages.find(name);
    return it == pages.end() ? nullptr : it->second.get();
}

int64_t DailySignView::roleLev() const {
    return common::GameData::getInstance().getRoleLev();
}

// ---------------------------------------------------------------- opening

void DailySignView::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    // root_layer and root_wnd are the same node; the centred panel inside it is the parent for the
    // pages and the one handed over as open_actionUi.
    root_layer = common::ScreenRoot::create(0);
    root_layer->setName("daily_sign_view");
    root_wnd = root_layer;
    auto panel = common::createLayout(root_layer, g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0,
                                      engine::Size{kWidth, kHeight}, 0.5, 0.5, true);
    panel->setName("main_container");
    main_container = panel;
    open_actionUi = panel;
}

// The views come first, since the handlers bound in initEvent act on the bars that initView makes.
void DailySignView::openCallBack() {
    order = 0;
    initView();
    initEvent();
}

// Adds the backgrounds before the button and the bars, so these are drawn over them.
// main_container must already be set, as createTabBar goes on to build the first page inside it.
void DailySignView::initView() {
    const auto& panel = main_container;
    auto bg = common::createScale9Sprite(common::PathTool::getBgRes("bg"), kWidth / 2, kHeight / 2);
    bg->setContentSize({kWidth, kHeight});
    panel->addChild(bg);
    common::createImage(panel, common::PathTool::getBgRes("bg_3"), 5, kHeight - 6, {0, 1});
    common::createImage(panel, common::PathTool::getBgRes("bg_4"), kWidth / 2, kHeight - 32);
    common::createImage(panel, common::PathTool::getBgRes("bg_5"), kWidth / 2, 12);
    common::createImage(panel, common::PathTool::getTxtRes("jiangli"), 20, kHeight - 10, {0, 1});
    // The centre is at 10 + 576 / 2 = 298, so the page background covers heights 10 to 586 of the
    // panel.
    auto pageBg = common::createScale9Sprite(common::PathTool::getBgRes("bg_19"), kWidth / 2,
                                             10 + kSubHeight / 2);
    pageBg->setContentSize({kPageBgWidth, kSubHeight});
    panel->addChild(pageBg);
    auto closeBtn = common::CustomButton::New(panel, common::PathTool::getBtnRes("close"));
    closeBtn->setPosition(kWidth - 15, kHeight - 16);
    closeBtn->getRoot()->setName("close");
    closeBtn->addTouchEventListener(common::bindAlive(
        this, [](DailySignView& self, engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) self.close();
        }));
    // The scroll view has to exist before createTabBar, which hangs the bar on it.
    tab_scroll = common::createScrollView(kColumnWidth, kColumnHeight, 20, 20, panel);
    tab_scroll->setName("tab_scroll");
    // Pages are added to the same panel later, when their tabs are chosen; the higher order keeps
    // the column above a page left at the default order.
    tab_scroll->setLocalZOrder(10);
    createTabBar();
    createRightTabBar();
}

// Makes the column once, then opens either the tab asked for in index_name or the first one. A
// second call returns at once while the bar exists.
void DailySignView::createTabBar() {
    if (tab_bar) return;
    tab_bar =
        common::TabSelectBar::New(tab_scroll, common::TabSelectBarDirection::vertical, kTabSpace);
    tab_bar->setTitleSize(kTabTitleSize);
    // Filled before the change handler is set, so resetting the selection during this first fill
    // builds no page.
    openTabByLev();
    tab_bar->setChangeItemByIndex(common::bindAlive(this, &DailySignView::changeTabBarIndex));
    bool chosen = false;
    if (index_name) {
        const auto names = tabNames();
        const auto it = std::find(names.begin(), names.end(), *index_name);
        if (it != names.end()) {
            const int i = static_cast<int>(it - names.begin()) + 1;
            // When the bar already stands on the wanted tab, the handler is called directly, so
            // its page is built without relying on a change of selection.
            if (tab_bar->getSelectIndex() == i)
                changeTabBarIndex(i);
            else
                tab_bar->setSelectByIndex(i);
            // Scrolls in proportion to the tab's position: tab 3 of 9 gives 33.3, floored to 33,
            // and the last tab gives 100.
            const double percent =
                std::min(100.0, std::floor(static_cast<double>(i) / names.size() * 100));
            tab_scroll->scrollToPercentVertical(percent, 0.1, true);
            // Cleared once it has been used. A name that is not in the column stays set, and the
            // first tab's page opens instead.
            index_name.reset();
            chosen = true;
        }
    }
    if (!chosen) changeTabBarIndex(1);
    DailySignCtrl::getInstance().setActivityBtnEffect();
}

// Rebuilds the column from TAB_TABLE, at first opening and again when the role's level passes a
// tab's open level. Pages already built stay in pages and are not touched here. Without a bar,
// before opening or after closing, it does nothing.
void DailySignView::openTabByLev() {
    if (!tab_bar) return;
    const auto& g = common::GlobalConstants::getInstance();
    DailySignCtrl& ctrl = DailySignCtrl::getInstance();
    const int64_t lev = roleLev();
    std::vector<TabRow*> taken;
    for (TabRow& row : TAB_TABLE) {
        // forcedHidden is set in this function but not cleared, so a tab hidden this way stays out
        // on later rebuilds. The is_show flags that follow from progress are worked out afresh on
        // each run.
        if (row.name == "load_assets" && ctrl.getResLoadStatus() == -1) row.forcedHidden = true;
        if (g.IS_SHENHE && (row.name == "rotatetable" || row.name == "code"))
            row.forcedHidden = true;
        if (row.name == "code" && g.IS_IOS_PLATFORM && g.COUNTRY == "美国") row.forcedHidden = true;
        if (row.name == "code" && g.NO_JIHUOMA) row.is_show = false;
        if (row.name == "million") row.is_show = !MillionModel::getInstance().isGot();
        if (row.name == "qitian_denglu")
            row.is_show = !DayLoginModel::getInstance().checkSevenAllGet();
        if (row.name == "lev_gift") row.is_show = !ctrl.isAllLevGiftFinish();
        // These two rows read the same link with opposite results, so at most one of them is in
        // the column.
        if (row.name == "friendCall") row.is_show = !linkTrue("FriendBackModel.isBackOpen");
        if (row.name == "friendBack") row.is_show = linkTrue("FriendBackModel.isBackOpen");
        // The open level itself is enough: a role of level 15 gets the row that opens at 15.
        if (levelOf(row) > lev || !row.is_show || row.forcedHidden) continue;
        if (!row.labelFormatted) {
            // Only the level-gift label has a placeholder: the gift word of the edition.
            row.label = common::StringUtil::fillMarks(row.label, {g.IS_SHENHE ? "壕礼" : "礼包"});
            // The label is rewritten in place, turning 等级%s into 等级礼包 or 等级壕礼; the flag keeps
            // later rebuilds from formatting it again.
            row.labelFormatted = true;
        }
        taken.push_back(&row);
    }
    // The stable sort keeps rows with equal keys in table order, so their tabs do not swap places
    // between rebuilds.
    std::stable_sort(taken.begin(), taken.end(),
                     [](const TabRow* a, const TabRow* b) { return a->sort < b->sort; });
    // Set before the bar is refilled, because changeTabBarIndex turns a button's index into a row
    // through this list. The entries below must follow the same order.
    tab_table = taken;
    std::vector<common::TabEntry> entries;
    for (const TabRow* row : tab_table) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn37_select");
        e.unselect_path = common::PathTool::getBtnRes("btn37_unselect");
        e.icon_path = common::PathTool::imagePath("common", "tishi", false);
        e.label = row->label;
        e.select_color = config::ConfigColor::labelColor(302);
        e.unselect_color = config::ConfigColor::labelColor(308);
        e.txt_icon = welfareRes(row->txt_icon);
        e.name = Value(row->name);
        entries.push_back(std::move(e));
    }
    // Drops the old selection before the tabs are replaced, as the same index may belong to
    // another row afterwards. Should the change handler run for 0, its range test ends it there.
    tab_bar->setSelectByIndex(0);
    tab_bar->setTabArray(std::move(entries));
    for (const auto& tab : tab_bar->getBtnTabel()) {
        tab->setTxtIconOffset(-47, 0);
        tab->setTitleOffset(15, 0);
        if (auto* label = tab->getLabel())
            label->enableShadow(config::ConfigColor::labelColor(kTabShadowColour),
                                kTabShadowOffset);
    }
    // The dots are put back from the rows, where markTab keeps them, since the bar has just been
    // given new entries.
    for (const TabRow* row : tab_table)
        if (row->prio) tab_bar->setCircleByName(Value(row->name), true);
    const auto& tabs = tab_bar->getBtnTabel();
    const double tabHeight =
        tabs.empty() ? kFallbackTabHeight : tabs.front()->getContentSize().height;
    // With tabs 92 high, ten of them need (92 + 12) * 10 + 12 = 1052; three need 324, which is
    // raised to the column's own 550.
    const double inner = std::max(
        kColumnHeight, (tabHeight + kTabSpace) * static_cast<double>(tabs.size()) + kTabSpace);
    tab_scroll->setInnerContainerSize({kColumnWidth, inner});
}

// Shows the page of tab i, counted from 1, and hides the pages of the other listed tabs. An index
// outside the list is ignored, which also covers an empty column.
void DailySignView::changeTabBarIndex(int i) {
    if (i < 1 || i > static_cast<int>(tab_table.size())) return;
    const TabRow* chosen = tab_table[i - 1];
    for (const TabRow* row : tab_table) {
        if (row == chosen) {
            // This reference adds an empty entry for a tab opened for the first time; the create
            // function fills it, and later visits reuse the page.
            auto& page = pages[row->name];
            if (!page && row->createFunc) page = (this->*(row->createFunc))(main_container);
            // A pending sub-tab name goes to the page chosen first and is then cleared, so it
            // cannot carry over to another tab. Without one the page is told to open its own
            // default.
            if (!subName.isNil()) {
                if (page) page->updateSecondArgsName(subName);
                subName = Value();
            } else if (page) {
                page->openTabBarByName();
            }
            if (page && page->rootWnd()) page->rootWnd()->setVisible(true);
            // Opening the level-gift tab counts as having seen it; a later checkLevTishi can
            // switch the dot on again.
            if (row->name == "lev_gift") markTab("lev_gift", false);
            if (row->name == "fes_gift" && page) page->update();
            // Removes the empty entry when no page came back, so the next visit tries to create it
            // again. It has to be the last step here, because page refers to that entry.
            if (!page) pages.erase(row->name);
        } else if (DailySignPage* other = pageOf(row->name); other && other->rootWnd()) {
            other->rootWnd()->setVisible(false);
        }
    }
    // These calls wait until the loop has built and shown the page, so the page is in place for
    // whatever they bring back.
    if (chosen->name == "online_gift") DailySignCtrl::getInstance().sender16903();
    if (chosen->name == "fes_gift") FestGiftCtrl::getInstance().request16628();
    if (chosen->name == "friendBack" && linkTrue("FriendBackModel.getBackTips"))
        FeatureLinks::call("FriendBackCtrl.openTipsPanel", {Value(true), Value("BACK")});
}

// The role's level is read here, once per opening, to decide whether the third tab is added. Every
// name put in rightNames needs an entry in labels, as at() throws on an unknown key.
void DailySignView::createRightTabBar() {
    rightNames = {"award", "task"};
    if (roleLev() >= kRichManLevel) rightNames.push_back("rich_man");
    std::vector<common::TabEntry> entries;
    const std::map<std::string, std::string> labels = {
        {"award", "奖励"}, {"task", "福利"}, {"rich_man", "秘境探宝"}};
    for (const std::string& name : rightNames) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = common::PathTool::getBtnRes("select_tab1");
        e.icon_path = common::PathTool::imagePath("common", "tishi", false);
        e.label = labels.at(name);
        e.select_color = config::ConfigColor::labelColor(302);
        e.unselect_color = config::ConfigColor::labelColor(302);
        e.name = Value(name);
        entries.push_back(std::move(e));
    }
    auto holder = common::createLayout(main_container, kWidth + kRightBarOut, kHeight - 80,
                                       engine::Size{40, 300}, 0, 1, false, -1);
    holder->setName("right_bar");
    rightTabBar =
        common::TabSelectBar::New(holder, common::TabSelectBarDirection::vertical, kRightTabSpace);
    rightTabBar->setTitleSize(kRightTitleSize);
    rightTabBar->setTextWidth(kRightLabelWidth);
    rightTabBar->setTabArray(std::move(entries));
    // Set after the tabs are filled, so filling them cannot open one of the linked windows.
    rightTabBar->setChangeItemByIndex(common::bindAlive(this, &DailySignView::changeRightTabIndex));
    rightTabBar->setCircleByName(Value("task"), linkTrue("MissionCtrl.isLeadMisCanGain"));
    onTipsIconUpdate();
}

// The award tab has no branch, because choosing it leaves this window as it is; the other two open
// their windows through links.
void DailySignView::changeRightTabIndex(int i) {
    if (i < 1 || i > static_cast<int>(rightNames.size())) return;
    const std::string& name = rightNames[i - 1];
    if (name == "task") FeatureLinks::call("MissionCtrl.openLeadPanel", {Value(true)});
    if (name == "rich_man") FeatureLinks::call("RichManCtrl.openView", {Value(true)});
}

// Runs once while the bar is built and then on each dot event. The test covers events that arrive
// after closeCallBack has dropped the bar.
void DailySignView::onTipsIconUpdate() {
    if (rightTabBar)
        rightTabBar->setCircleByName(Value("rich_man"), linkTrue("RichManCtrl.rollDiceAvailable"));
}

// Tells whether a tab opens at exactly this level, not whether it is open by then: 35 matches the
// fes_gift row, while 36 matches only if a configured level happens to be 36. Hidden rows count
// too.
bool DailySignView::isFunctionOpenByLev(int64_t level) const {
    for (const TabRow& row : TAB_TABLE)
        if (levelOf(row) == level) return true;
    return false;
}

void DailySignView::initEvent() {
    common::handleTouchEnded(root_layer, common::bindAlive(this, &DailySignView::close));
    // Remembers the level at opening, so the handler below can tell which open levels a change has
    // passed.
    bound_role_lev = roleLev();
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) {
        role_lev_evt = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE,
                                  common::bindAlive(this, [](DailySignView& self, const auto& a) {
                                      // The event carries the attribute's name and then its new
                                      // value; changes to attributes other than lev are dropped
                                      // here.
                                      if (a.size() < 2 || !a[0].isText() || a[0].toText() != "lev")
                                          return;
                                      const int64_t before = self.bound_role_lev;
                                      // A value that is not a number falls back to the old level,
                                      // and then no row lies between the two.
                                      const int64_t now = a[1].toInt(before);
                                      self.bound_role_lev = now;
                                      // A jump of several levels passes every open level between.
                                      for (const TabRow& row : self.TAB_TABLE) {
                                          const int64_t open = self.levelOf(row);
                                          // Going from 28 to 36 passes the rows at 30 and 35; the
                                          // first match rebuilds the whole column and returns, so
                                          // there is one rebuild and not two.
                                          if (before < open && open <= now) {
                                              self.openTabByLev();
                                              return;
                                          }
                                      }
                                  }));
    }
    auto& bus = services::GlobalEvent::getInstance();
    // A handle of 0 means not bound, so running this again does not bind the handler twice.
    if (rich_man_evt == 0)
        rich_man_evt =
            bus.Bind(kRichManDotEvent, common::bindAlive(this, &DailySignView::onTipsIconUpdate));
}

void DailySignView::actionCallBack() {
    // The level-gift page's rows go to the guide; none until that page is built.
    const Value rows = Value::table();
    if (const auto* gifts = dynamic_cast<const LevGiftPanel*>(pageOf("lev_gift")))
        for (const auto& [slot, row] : gifts->item_list())
            rows.set(slot, Value::object(row));
    // The delay hangs on root_wnd, and the lambda holds rows by value because this function has
    // returned by the time it runs.
    if (root_wnd)
        common::delayRun(root_wnd, kActionDelay, [rows] {
            services::GlobalEvent::getInstance().Fire(kGuideOpenJudge, {Value("gift"), rows});
        });
    // The same links that changeRightTabIndex calls with true, here with false.
    FeatureLinks::call("MissionCtrl.openLeadPanel", {Value(false)});
    FeatureLinks::call("RichManCtrl.openView", {Value(false)});
    FestGiftCtrl::getInstance().request16628();
}

// ---------------------------------------------------------------- closing

void DailySignView::close() {
    // A wheel still turning is reported before the base class closes the window, as nothing after
    // that point would do it.
    if (linkTrue("RotateTableCtrl.isTurning")) FeatureLinks::call("RotateTableCtrl.sender11702");
    CommonBackground::close();
}

// Releases what opening made: the bar, the pages, the event bindings, then the nodes. TAB_TABLE
// itself stays, with its dots. Once tab_bar is empty, openTabByLev returns at once and markTab
// only records the dot.
void DailySignView::closeCallBack() {
    if (tab_bar) tab_bar->DeleteMe();
    tab_bar.reset();
    // Each page gets its DeleteMe before the map lets go of it, while main_container is still
    // held.
    for (auto& [name, page] : pages)
        if (page) page->DeleteMe();
    pages.clear();
    tab_table.clear();
    // If the role object is gone there is nothing to unbind from, so the handle is just set back
    // to 0.
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo(); role && role_lev_evt != 0)
        role->UnBind(role_lev_evt);
    role_lev_evt = 0;
    if (rich_man_evt != 0) services::GlobalEvent::getInstance().UnBind(rich_man_evt);
    // Must return to 0, or initEvent would take the old handle for a live binding and skip it at
    // the next opening.
    rich_man_evt = 0;
    rightTabBar.reset();
    rightNames.clear();
    main_container.reset();
    tab_scroll.reset();
}

void DailySignView::onExit() {
    // The callback captures nothing from this view, so it can still run after the view has been
    // destroyed.
    services::GlobalTimeTicket::getInstance().delayTimeTicket(
        kGuideDelay, [] { DailySignCtrl::getInstance().checkGuideDelay(); });
}

// ---------------------------------------------------------------- red dots

bool DailySignView::markTab(const std::string& name, bool on) {
    // The row keeps the dot even when its tab is not shown or the column does not exist yet;
    // openTabByLev draws it later. The state is handed back so that callers can return it
    // directly.
    if (TabRow* row = rowByName(name)) row->prio = on;
    // A tab not in the column has no dot to change.
    if (tab_bar && tab_bar->getBtnByName(Value(name))) tab_bar->setCircleByName(Value(name), on);
    return on;
}

// The dot needs both the tab's open level and a sign-in that can be claimed. The level comes from
// the row, so a change in TAB_TABLE applies here too.
bool DailySignView::checkDailyTishi() {
    const TabRow* row = rowByName("dailysign");
    return markTab("dailysign",
                   roleLev() >= levelOf(*row) && DailySignCtrl::getInstance().getData().can_get);
}

bool DailySignView::checkLevTishi() {
    const TabRow* row = rowByName("lev_gift");
    return markTab("lev_gift", roleLev() >= levelOf(*row) &&
                                   DailySignCtrl::getInstance().getData().lev_can_get);
}

bool DailySignView::checkOnlineTishi() {
    return markTab("online_gift", DailySignCtrl::getInstance().checkOnlineTishi().first);
}

bool DailySignView::checkSevenDayTishi() {
    // Without role data the dot goes off before the level is read.
    if (!common::GameData::getInstance().hasRoleVo()) return markTab("qitian_denglu", false);
    const TabRow* row = rowByName("qitian_denglu");
    return markTab(
        "qitian_denglu",
        roleLev() >= levelOf(*row) && DayLoginModel::getInstance().checkSevenCanGet().has_value());
}

// The 30 repeats the open level of the rotatetable row, so the two must change together. A link
// that gives no integer counts as no dot; with 1 and 3 the dot is on, with 3 and 3 it is off.
bool DailySignView::checkRotateTishi() {
    const Value free = FeatureLinks::call("RotateTableCtrl.getFreeTimes");
    const Value sum = FeatureLinks::call("RotateTableCtrl.getSumFreeTimes");
    return markTab("rotatetable",
                   roleLev() >= 30 && free.isInt() && sum.isInt() && free.toInt() < sum.toInt());
}

bool DailySignView::checkMillionTishi() {
    return markTab("million", MillionModel::getInstance().showTishi());
}

// One entry with status 0 in a list of type 1 or higher is enough. An entry whose status is
// missing or not an integer does not count.
bool DailySignView::checkAssetsBackTishi() {
    bool open = false;
    for (const auto& [type, list] : DailySignCtrl::getInstance().getData().getAssetsList()) {
        if (type < 1 || !list.isTable()) continue;
        for (const Value& e : list.elements())
            open = open || (e["status"].isInt() && e["status"].toInt() == 0);
    }
    const TabRow* row = rowByName("returnAssets");
    return markTab("returnAssets", roleLev() >= levelOf(*row) && open);
}

bool DailySignView::checkFriendCallTishi() {
    const TabRow* row = rowByName("friendCall");
    return markTab("friendCall", roleLev() >= levelOf(*row) &&
                                     linkTrue("FriendBackModel.isHasGain", {Value("CALL")}));
}

bool DailySignView::checkFriendBackTishi() {
    const TabRow* row = rowByName("friendBack");
    return markTab("friendBack", roleLev() >= levelOf(*row) &&
                                     linkTrue("FriendBackModel.isHasGain", {Value("BACK")}));
}

bool DailySignView::checkFestGiftTishi() {
    const bool on = FestGiftCtrl::getInstance().checkDot();
    // Unlike the other checks, this one leaves the row alone while there is no bar, and the caller
    // just gets the result.
    if (tab_bar) markTab("fes_gift", on);
    return on;
}

// ---------------------------------------------------------------- pages

std::shared_ptr<DailySignPage> DailySignView::linkedPage(const char* link, const engine::NodePtr&) {
    engine::logInfo("welfare window: the page of %s is not built yet", link);
    return nullptr;
}

std::shared_ptr<DailySignPage> DailySignView::createRotateTable(const engine::NodePtr& panel) {
    return linkedPage("RotateTableView", panel);
}

std::shared_ptr<DailySignPage> DailySignView::createSignPanel(const engine::NodePtr& panel) {
    auto page = DailySignPanel::New(panel);
    // Asked for after the panel is made, so the panel is there to redraw when the sign-in data
    // arrives.
    DailySignCtrl::getInstance().request14100();
    return page;
}

// Like the other factories, it hands the page to changeTabBarIndex, which keeps it in pages until
// the window closes.
std::shared_ptr<DailySignPage> DailySignView::createFestGiftPanel(const engine::NodePtr& panel) {
    return FestGiftPanel::New(panel);
}

std::shared_ptr<DailySignPage> DailySignView::createReturnAssets(const engine::NodePtr& panel) {
    return DailySignReturnAssets::New(panel);
}

std::shared_ptr<DailySignPage> DailySignView::createCodePanel(const engine::NodePtr& panel) {
    return PresentCodeView::New(panel);
}

std::shared_ptr<DailySignPage> DailySignView::createMillionPanel(const engine::NodePtr& panel) {
    return MillionPanel::New(panel);
}

std::shared_ptr<DailySignPage> DailySignView::createLevGiftPanel(const engine::NodePtr& panel) {
    BackPackCtrl& bag = BackPackCtrl::getInstance();
    // The gift status is requested only when it is not there yet, and hasData must be tested
    // before getData is used. The panel is built at once either way, without waiting for the
    // answer.
    if (!bag.hasData() || !bag.getData().getGiftStatus().isTable()) bag.sender_10527();
    return LevGiftPanel::New(panel);
}

std::shared_ptr<DailySignPage> DailySignView::createOnlinePanel(const engine::NodePtr& panel) {
    return OnlinePanel::New(panel);
}

std::shared_ptr<DailySignPage> DailySignView::createSevenHappy(const engine::NodePtr& panel) {
    return DailySignSevenDay::New(panel);
}

std::shared_ptr<DailySignPage> DailySignView::createLoadResPanel(const engine::NodePtr& panel) {
    return LoadResPanel::New(panel);
}

std::shared_ptr<DailySignPage> DailySignView::createFriendCallUI(const engine::NodePtr& panel) {
    return linkedPage("FriendBackCallUI", panel);
}

std::shared_ptr<DailySignPage> DailySignView::createFriendBackUI(const engine::NodePtr& panel) {
    return linkedPage("FriendBackBackUI", panel);
}

}  // namespace game
