/*
 * Builds the fire-trial lobby and keeps its tabs, picture, description and counters in step with
 * the selected dungeon. createRootWnd lays out the panel and ends in initTabs, which schedules the
 * tabs one after another; addTab appends each and picks up a target that openDung left because its
 * tab did not exist yet. Taps and targets both go through selectFbItem, which sets the selection
 * and then calls showData. tab_bids and tabs run in parallel, with tab index i stored at i - 1.
 * openCallback binds the counter event and asks for the count, and closeCallback unbinds it and
 * resets the state.
 */
#include "game/dungeon/zhenhuo/fire_main_ui.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "config/dungeon_tables.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/ui/dung_button.h"
#include "game/dungeon/ui/team_lobby.h"
#include "game/game_events.h"
#include "game/team/team_ctrl.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

constexpr double kListW = 185;
constexpr double kListH = 483;
constexpr double kListX = 20;
constexpr double kListY = 30;
constexpr double kTabGap = 10;
constexpr double kTabDelay = 1.0 / 60;
constexpr double kMapX = 400;
constexpr double kMapY = 380;
constexpr double kDescW = 330;
constexpr double kMainDescFont = 18;
constexpr double kPlateX = 800;
constexpr int64_t kDefaultLimit = 10;
constexpr int64_t kTimesFlag = 4;
constexpr int64_t kTeamDest = 9;
constexpr const char* kShopType = "JIFEN";
constexpr const char* kLevelToast = "该副本需%s级开启，请努力提升等级";
constexpr const char* kTimesText =
    "<div fontcolor=#fbf1b0>今日可获得积分奖励次数：<div fontcolor=#00ff00>%s</div></div>";
constexpr const char* kHelp[] = {
    "1、每关可选择不同的难度进行挑战，难度越高奖励越丰厚。每关的难度不互相影响。",
    "2、星星可以在每3关的补给界面中选择恢复效果，请合理分配使用。",
    "3、挑战中途不能更换阵型和伙伴，请在进入副本前调整好阵位。",
    "4、每波战斗后，单位的血量和技能冷却等效果也会延续至下一波，请合理使用技能！",
    "5、每挑战通过3关将会获得积分，积分可在兑换商店中使用，请努力挑战吧！"};

int64_t roleLev() {
    return common::GameData::getInstance().getRoleLev();
}

}  // namespace

std::shared_ptr<FireMainUI> FireMainUI::New(DungeonCtrl& ctrl) {
    return std::make_shared<FireMainUI>(ctrl);
}

FireMainUI::FireMainUI(DungeonCtrl& ctrl) : ctrl(ctrl) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

FireMainUI::~FireMainUI() {
    // Covers a lobby destroyed without closeCallback. The exchange leaves zero behind, so a handle
    // already released there is not released again.
    services::GlobalEvent::getInstance().UnBind(std::exchange(times_evt, 0));
}

// Null also means "not made yet", which openDung and selectFbItem rely on: with three of five tabs
// made, tab(4) is null although tab_bids has a fourth entry.
std::shared_ptr<DungButton> FireMainUI::tab(int64_t index) const {
    if (index < 1 || index > static_cast<int64_t>(tabs.size())) return nullptr;
    return tabs[static_cast<size_t>(index - 1)];
}

// ---- building

void FireMainUI::createRootWnd() {
    auto root = dungeon_ui::createDimRoot("FireMainUI");
    root_wnd = root;
    auto panel = dungeon_ui::createCentrePanel(root, kWidth, kHeight, "panel");
    common::createSprite(PathTool::getFbCommon("zhenhuofengyin"), kWidth / 2, kHeight - 10, panel);

    auto view = common::createScrollView(kListW, kListH, kListX, kListY, panel);
    view->setBounceEnabled(true);
    view->setClippingEnabled(true);
    view->setName("tab_list");
    tab_list = view;

    createTitle(panel, kMapX, kHeight - 60, "副本描述");
    // Loads the picture named by map_name, so selectFbItem can skip loading when the selected tab
    // has that same name, as tab 1 does at the start.
    map_sprite = common::createSprite(PathTool::getFireMapRes(map_name), kMapX, kMapY, panel);
    map_sprite->setName("map");
    // The anchor is the text's top left corner, so 400 - 330 / 2 = 235 centres the 330-wide block
    // under the map picture.
    desc_label = common::createRichLabel(kMainDescFont, 302, {0, 1}, {kMapX - kDescW / 2, 220}, 0,
                                         0, kDescW);
    desc_label->setName("desc");
    panel->addChild(desc_label);

    common::createSprite(PathTool::getFbCommon("top_today"), kPlateX - 60, 460, panel);
    wave_num = common::createTextAtlas(PathTool::getNumberRes("num_1"), 22, 28,
                                       engine::Vec2{0.5, 0.5}, kPlateX + 20, 460, panel);
    wave_num->setName("wave");
    common::createSprite(PathTool::getFbCommon("bo"), kPlateX + 80, 460, panel);
    times_label = common::createRichLabel(18, 302, {0.5, 0.5}, {kPlateX, 400}, 0, 0, 300);
    times_label->setName("times");
    panel->addChild(times_label);

    bindControls(panel);
    // Needs tab_list set above; without it initTabs fills tab_bids but schedules no tab.
    initTabs();
}

void FireMainUI::bindControls(const engine::NodePtr& panel) {
    // The listeners hang on nodes below root_wnd, which the lobby holds, so they must not own the
    // lobby in return.
    const std::weak_ptr<FireMainUI> weak = weak_from_this();
    const auto closer = [weak] {
        if (const auto self = weak.lock()) self->ctrl.openFireFb(false);
    };
    if (auto root = std::dynamic_pointer_cast<engine::Widget>(root_wnd)) {
        root->addTouchEventListener([closer](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) closer();
        });
    }
    auto close_btn = common::CustomButton::New(panel, PathTool::getBtnRes("btn_close"));
    close_btn->setPosition(kWidth - 10, kHeight - 10);
    close_btn->getRoot()->setName("close_btn");
    close_btn->addTouchEventListener([closer](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED) closer();
    });

    auto shop = common::CustomButton::New(panel, PathTool::getFbCommon("exchange_shop"));
    shop->setPosition(kPlateX - 80, 300);
    shop->getRoot()->setName("shop_btn");
    shop->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED)
            FeatureLinks::call("ShopCtrl.openView", {Value(kShopType)});
    });

    auto help = common::CustomButton::New(panel, PathTool::getCommonRes("tanhao2"));
    help->setPosition(kPlateX + 80, 300);
    help->getRoot()->setName("help_btn");
    help->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        auto& tips = common::CommonTipsManager::getInstance();
        // The tip lasts as long as the touch: BEGAN shows it, MOVED leaves it alone, and whatever
        // else ends the touch hides it.
        if (t == common::CustomButton::TouchType::BEGAN) {
            std::string text;
            for (const char* line : kHelp)
                text.append(text.empty() ? "" : "\n").append(line);
            const engine::Vec2 at = b ? b->getTouchBeganPosition() : engine::Vec2{};
            tips.showCommonTipsII(text, at, 20, 5);
        } else if (t != common::CustomButton::TouchType::MOVED) {
            tips.hideTips();
        }
    });

    team_lobby::button(panel, "自动匹配", "match_btn", kPlateX - 160, 60)
        ->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (const auto self = weak.lock()) self->autoWithTeam();
        });
    team_lobby::button(panel, "进入挑战", "enter_btn", kPlateX + 10, 60)
        ->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (const auto self = weak.lock()) self->onEnterTapped();
        });
}

engine::NodePtr FireMainUI::createTitle(const engine::NodePtr& parent, double x, double y,
                                        const std::string& text) {
    return team_lobby::createTitle(parent, x, y, text);
}

void FireMainUI::openCallback() {
    auto& bus = services::GlobalEvent::getInstance();
    // The zero test stops a second open from binding again and losing the first handle. Binding
    // comes before the request below, so an update it brings about is not missed.
    if (times_evt == 0) {
        const std::weak_ptr<FireMainUI> weak = weak_from_this();
        times_evt = bus.Bind(EventId::DUNGEON_UPDATE_TIMES, [weak](const services::EventArgs&) {
            if (const auto self = weak.lock()) self->updateTimes();
        });
    }
    bus.Fire(DemonTowerEvent::OPEN_MAIN_VIEW,
             {Value(root_wnd ? static_cast<int64_t>(root_wnd->getLocalZOrder()) : 0)});
    ctrl.reqFireFinishTimes();
    // Draws what the controller knows already; later counts come through the event bound above.
    updateTimes();
}

void FireMainUI::closeCallback() {
    auto& bus = services::GlobalEvent::getInstance();
    // Unbound before the event and the cleanup that follow, so neither can reach updateTimes
    // through this binding.
    bus.UnBind(std::exchange(times_evt, 0));
    bus.Fire(DemonTowerEvent::CLOSE_MAIN_VIEW);
    ctrl.cleanupFireData();
    tab_bids.clear();
    tabs.clear();
    tab_list.reset();
    map_sprite.reset();
    desc_label.reset();
    times_label.reset();
    wave_num.reset();
    // A leftover index would make selectFbItem return early when the same tab is selected after a
    // reopening.
    select_index = 0;
    select_bid.reset();
    select_row = Value();
    map_name = "bg_1";
    target_index.reset();
}

// ---- tabs

void FireMainUI::initTabs() {
    tab_bids = config::dungeonBidsNearLevel(DungeonConst::DungType::Fire, roleLev());
    tabs.clear();
    if (!tab_list) return;
    const auto n = static_cast<double>(tab_bids.size());
    // The content is n tabs and n - 1 gaps high, but at least the height of the list: three tabs
    // need three tab heights plus 20, while an empty list clamps the gaps to 0 and keeps 483.
    tab_list->setInnerContainerSize(engine::Size{
        kListW, std::max(n * DungButton::kHeight + std::max(n - 1, 0.0) * kTabGap, kListH)});
    const std::weak_ptr<FireMainUI> weak = weak_from_this();
    for (size_t i = 1; i <= tab_bids.size(); ++i) {
        // One a frame, from the top down; the pending target is selected as it appears.
        common::delayRun(tab_list, kTabDelay * static_cast<double>(i - 1), [weak, i] {
            if (const auto self = weak.lock()) self->addTab(static_cast<int64_t>(i));
        });
    }
}

void FireMainUI::addTab(int64_t index) {
    // Only the next index in line is accepted, so tabs has no holes and index - 1 stays valid as a
    // lookup. With two tabs made, 3 passes, while a repeated 2 or an early 4 is dropped.
    if (!engine::isLive(tab_list) || index != static_cast<int64_t>(tabs.size()) + 1) return;
    const std::weak_ptr<FireMainUI> weak = weak_from_this();
    auto btn = DungButton::create(index, [weak, index] {
        const auto self = weak.lock();
        if (!self) return;
        // A tap overrides a waiting target; otherwise a tab made later would take the selection
        // away from the player's pick.
        self->target_index.reset();
        self->selectFbItem(index);
    });
    btn->setName("tab" + std::to_string(index));
    // Heights are measured from the bottom, so tabs are placed down from the top edge: tab 1
    // touches it, and each further tab hangs one tab height plus 10 lower.
    const double top = tab_list->getInnerContainerSize().height;
    btn->setAnchorPoint({0.5, 1});
    btn->setPosition(kListW / 2,
                     top - static_cast<double>(index - 1) * (DungButton::kHeight + kTabGap));
    tab_list->addChild(btn);
    btn->setData(tab_bids[static_cast<size_t>(index - 1)]);
    tabs.push_back(btn);
    if (target_index && *target_index == index) {
        // Cleared before selecting, so the target is used once. The forced selection skips the
        // level check.
        target_index.reset();
        selectFbItem(index, true);
    }
    // Award marks need the tabs to exist, so they are set once more when the last one is in.
    if (tabs.size() == tab_bids.size()) judgeTabIcon();
}

void FireMainUI::selectFbItem(int64_t index, bool force) {
    // Tapping the selected tab again changes nothing, and a tab not made yet cannot be selected.
    if (index == select_index || !tab(index)) return;
    const int64_t bid = tab_bids[static_cast<size_t>(index - 1)];
    const Value row = config::dungeonRow(bid);
    // The check comes before any state changes, so a refused tap keeps the former selection whole.
    // With level_low 50 and a role at 45, the toast names 50. A dungeon without a row is not
    // checked.
    if (!force && row.isTable()) {
        const int64_t need = row["level_low"].toInt(0);
        if (need > roleLev()) {
            common::message(team_lobby::format(kLevelToast, {std::to_string(need)}));
            return;
        }
    }
    // Index, bid and row must change together, since matching and entry read the bid and row later
    // without looking at the tab.
    select_index = index;
    select_bid = bid;
    select_row = row;
    for (const auto& t : tabs)
        t->selected(t->getIndex() == index);
    if (desc_label) desc_label->setString(row.isTable() ? row["desc"].toText() : std::string());
    // The picture follows the tab's place in the list and not the dungeon's bid: the third tab
    // shows "bg_3".
    const std::string name = "bg_" + std::to_string(index);
    if (name != map_name) {
        map_name = name;
        if (map_sprite) common::loadSpriteTexture(map_sprite, PathTool::getFireMapRes(map_name));
    }
    showData();
}

void FireMainUI::judgeTabIcon() {
    const Value& awards = ctrl.getFireAwardList();
    // Without an award list the marks stay as they are.
    if (!awards.isTable()) return;
    for (const auto& t : tabs) {
        const int64_t bid = tab_bids[static_cast<size_t>(t->getIndex() - 1)];
        bool marked = false;
        // The loop stops at the first award entry for this bid, as one is enough for the mark.
        for (int64_t i = 1; i <= awards.size() && !marked; ++i)
            marked = awards[i]["Bid"].toInt(0) == bid;
        t->showFireIcon(marked);
    }
}

void FireMainUI::showData() {
    // Runs before the selection test, so the marks are refreshed even while nothing is selected.
    judgeTabIcon();
    if (!select_bid) return;
    const Value record = ctrl.getFireRecord(*select_bid);
    if (record.isTable() && wave_num)
        wave_num->setString(std::to_string(record["max_wave"].toInt(0)));
}

// Without a bid, walks the list from its end to the first dungeon whose level_low the role meets.
// For bids 101, 102, 103 with only the first two within the role's level it picks 102, index 2. If
// that tab exists it is selected at once; otherwise the index waits in target_index until addTab
// makes it.
void FireMainUI::openDung(std::optional<int64_t> bid) {
    if (!bid) {
        const int64_t lev = roleLev();
        for (auto it = tab_bids.rbegin(); it != tab_bids.rend(); ++it) {
            const Value row = config::dungeonRow(*it);
            if (row.isTable() && row["level_low"].toInt(0) <= lev) {
                bid = *it;
                break;
            }
        }
    }
    // Tab 1 is the fallback when no dungeon fits the level or the bid is not in the list.
    int64_t index = 1;
    if (bid) {
        const auto it = std::find(tab_bids.begin(), tab_bids.end(), *bid);
        if (it != tab_bids.end()) index = (it - tab_bids.begin()) + 1;
    }
    if (tab(index)) {
        target_index.reset();
        selectFbItem(index);
    } else {
        // A newer request replaces a target still waiting.
        target_index = index;
    }
}

// ---- counters and buttons

void FireMainUI::updateTimes() {
    if (!times_label) return;
    const auto group = ctrl.getFireGroupId();
    // A missing group and a missing count both end as "not known", which is kept apart from a
    // count of 0.
    const std::optional<int64_t> taken = group ? ctrl.getTimes(kTimesFlag, *group) : std::nullopt;
    if (!taken) {
        // Empty until the server has told the day's count.
        times_label->setString("");
        return;
    }
    const Value other = base::Config::get("SealOther");
    const int64_t limit = other["limit"].isNumber() ? other["limit"].toInt() : kDefaultLimit;
    // With a limit of 10, 3 taken leaves 7, and 12 taken is cut to 10 and leaves 0. Raising a
    // negative limit to 0 keeps the bounds in order, as std::clamp requires.
    const int64_t used = std::clamp<int64_t>(*taken, 0, std::max<int64_t>(limit, 0));
    times_label->setString(
        team_lobby::format(kTimesText, {std::to_string(std::max<int64_t>(limit - used, 0))}));
}

void FireMainUI::autoWithTeam() {
    if (!select_bid) return;
    FeatureLinks::call("TeamCtrl.openView", {Value(kTeamDest), Value(*select_bid)});
}

void FireMainUI::onEnterTapped() {
    // Both are empty until a tab is selected; a selected dungeon without a config row cannot be
    // entered either.
    if (!select_bid || !select_row.isTable()) return;
    const std::weak_ptr<FireMainUI> weak = weak_from_this();
    // The alert is held weakly, so the lobby does not keep it alive. Its callback reads the
    // selection when it runs, not as it was at the tap.
    team_alert = team_lobby::enter(ctrl, *select_bid, select_row, [weak] {
        if (const auto self = weak.lock()) self->autoWithTeam();
    });
}

}  // namespace game
