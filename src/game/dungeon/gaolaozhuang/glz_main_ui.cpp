/*
 * Runs a dungeon window with a column of level tabs, three difficulties, and the description,
 * rewards and remaining entries for the choice. createRootWnd builds the nodes and starts the
 * tabs, which appear one after another; openDung picks an entry and, if its tab is not there yet,
 * leaves the index in _target_id for addTab. A choice runs from selectFbItem, which sets
 * _dung_data, to selectHard, which sets _select_hard and refreshes the details. selectedDung
 * derives the dungeon id from those two, and the enter and match buttons work with that id. Tabs
 * and difficulties count from 1, their containers from 0.
 */
#include "game/dungeon/gaolaozhuang/glz_main_ui.h"

#include <algorithm>

#include "base/common_ui.h"
#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/game_data.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "common/toasts.h"
#include "config/dungeon_tables.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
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
constexpr double kTabGap = 10;
constexpr double kTabDelay = 0.1;
constexpr double kMapX = 420;
constexpr double kMapY = 400;
constexpr double kItemPitch = 88;
constexpr double kHardX = 700;
constexpr double kHardPitch = 90;
// How many levels above the player's own an entry may lie and still get a tab; selectFbItem checks
// the level again on a tap.
constexpr int64_t kLevelReach = 10;
constexpr int64_t kTeamDest = 7;
constexpr const char* kLevelToast = "该副本需%s级开启，请努力提升等级";
constexpr const char* kNoTimes = "今日次数耗尽，请明日再来！";
constexpr const char* kTimesText = "（今日剩余次数：<div fontcolor=#00ff00>%s</div>）";
constexpr const char* kSizeText =
    "<div outline=1,#000000>( 建议人数：<div outline=1,#000000>%s</div> )</div>";

// One difficulty button: its picture name, its title markup and the suggested number of players,
// kept as text for kSizeText.
struct Hard {
    const char* picture;
    const char* title;
    const char* size;
};
// Indexed by difficulty - 1. createRootWnd makes three buttons and selectHard accepts 1 to 3, so
// the number of rows has to agree with both.
constexpr Hard kHards[] = {
    {"hard_1", "<div fontcolor=#0b9bff outline=1,#000000 >普通难度</div>", "1"},
    {"hard_2", "<div fontcolor=#ff00fc outline=1,#000000 >中级难度</div>", "3"},
    {"hard_3", "<div fontcolor=#fca000 outline=1,#000000 >高级难度</div>", "5"},
};

int64_t roleLev() {
    return common::GameData::getInstance().getRoleLev();
}

}  // namespace

std::shared_ptr<GLZMainUI> GLZMainUI::New(DungeonCtrl& ctrl) {
    return std::make_shared<GLZMainUI>(ctrl);
}

GLZMainUI::GLZMainUI(DungeonCtrl& ctrl) : ctrl(ctrl) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

GLZMainUI::~GLZMainUI() {
    // Releases the binding of a window that is destroyed without closeCallback; after
    // closeCallback the handle is already 0.
    services::GlobalEvent::getInstance().UnBind(std::exchange(enter_times_evt, 0));
}

std::shared_ptr<DungButton> GLZMainUI::tab(int64_t index) const {
    // Tabs are added over time, so null can also mean an entry that is listed but has no tab yet.
    if (index < 1 || index > static_cast<int64_t>(_tabs.size())) return nullptr;
    return _tabs[static_cast<size_t>(index - 1)];
}

std::optional<int64_t> GLZMainUI::selectedDung() const {
    // Difficulty 0 means none is chosen. With ids 101, 102 and 103 in the data field, difficulty 2
    // gives 102; where no number is stored the result is empty and the callers do nothing further.
    if (!_dung_data.isTable() || _select_hard == 0) return std::nullopt;
    const Value id = _dung_data["data"][_select_hard];
    if (!id.isNumber()) return std::nullopt;
    return id.toInt();
}

// ---- building

void GLZMainUI::createRootWnd() {
    auto root = dungeon_ui::createDimRoot("GLZMainUI");
    root_wnd = root;
    auto panel = dungeon_ui::createCentrePanel(root, kWidth, kHeight, "panel");
    common::createSprite(PathTool::getFbCommon("gaolaozhuang"), kWidth / 2, kHeight - 10, panel);
    const std::weak_ptr<GLZMainUI> weak = weak_from_this();
    // The dimmed root and the close button share this closer. It asks the controller to close the
    // window, and its weak pointer keeps the listeners from holding the window alive.
    const auto closer = [weak] {
        if (const auto self = weak.lock()) self->ctrl.openGLZFb(false);
    };
    root->addTouchEventListener([closer](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) closer();
    });
    auto close_btn = common::CustomButton::New(panel, PathTool::getBtnRes("btn_close"));
    close_btn->setPosition(kWidth - 10, kHeight - 10);
    close_btn->getRoot()->setName("close_btn");
    close_btn->addTouchEventListener([closer](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED) closer();
    });

    auto view = common::createScrollView(kListW, kListH, 20, 30, panel);
    view->setBounceEnabled(true);
    view->setClippingEnabled(true);
    view->setName("tab_list");
    tab_list = view;

    // Picture and _map_res have to agree, because selectFbItem loads another picture only when the
    // name differs.
    map_sprite = common::createSprite(PathTool::getImage("glz_map", _map_res), kMapX, kMapY, panel);
    map_sprite->setName("map");
    createTitle(panel, kMapX, 280, "副本描述");
    intro_txt = common::createRichLabel(18, 5, {0, 1}, {kMapX - 165, 260}, 0, 0, 330);
    intro_txt->setName("intro");
    panel->addChild(intro_txt);
    createTitle(panel, kHardX + 90, 220, "副本奖励");
    item_box = common::createLayout(panel, kHardX - 20, 130);
    item_box->setName("items");
    // The three buttons stand at x = 700, 790 and 880.
    for (int64_t h = 1; h <= 3; ++h)
        hard_btn[h - 1] =
            createHardBtn(panel, kHardX + kHardPitch * static_cast<double>(h - 1), 440, h);
    times_txt = common::createRichLabel(18, 302, {0.5, 0.5}, {kHardX + 90, 100}, 0, 0, 300);
    times_txt->setName("times");
    panel->addChild(times_txt);
    btn_team = team_lobby::button(panel, "自动匹配", "match_btn", kHardX - 20, 20);
    // Stays hidden until selectHard finds a dungeon whose type_team is 2.
    btn_team->getRoot()->setVisible(false);
    btn_team->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->autoWithTeam();
    });
    team_lobby::button(panel, "进入挑战", "enter_btn", kHardX + 150, 20)
        ->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (const auto self = weak.lock()) self->onEnterTapped();
        });
    // Comes last because it needs tab_list, and choosing one of its tabs fills the texts, rewards
    // and buttons created above.
    initTabs();
}

std::shared_ptr<common::CustomButton> GLZMainUI::createHardBtn(const engine::NodePtr& parent,
                                                               double x, double y, int64_t hard) {
    // hard has to be 1 to 3, as it indexes kHards directly.
    const Hard& h = kHards[hard - 1];
    auto btn = common::CustomButton::New(parent, PathTool::getFbCommon(h.picture));
    btn->setPosition(x, y);
    btn->getRoot()->setName("hard" + std::to_string(hard));
    auto title = common::createRichLabel(20, 302, {0.5, 0.5}, {40, -20});
    title->setString(h.title);
    btn->getRoot()->addChild(title);
    auto size = common::createRichLabel(16, 302, {0.5, 0.5}, {40, -42});
    size->setString(team_lobby::format(kSizeText, {h.size}));
    btn->getRoot()->addChild(size);
    const std::weak_ptr<GLZMainUI> weak = weak_from_this();
    btn->addTouchEventListener([weak, hard](engine::Button* b, common::CustomButton::TouchType t) {
        const auto self = weak.lock();
        if (!self) return;
        if (t == common::CustomButton::TouchType::BEGAN) {
            if (b) b->setScale(1.1);
            return;
        }
        // Moving the finger keeps the button enlarged. An ended and a cancelled touch both restore
        // its size, but only an ended one selects.
        if (t == common::CustomButton::TouchType::MOVED) return;
        if (b) b->setScale(1);
        if (t == common::CustomButton::TouchType::ENDED) self->selectHard(hard);
    });
    return btn;
}

engine::NodePtr GLZMainUI::createTitle(const engine::NodePtr& parent, double x, double y,
                                       const std::string& text) {
    auto bar = common::createScale9Sprite(PathTool::getBgRes("bg_jianbian9"), x, y);
    // With a bar of 358 by 30, the 179 and 15 used below are its middle.
    bar->setContentSize(358, 30);
    parent->addChild(bar);
    common::createSprite(PathTool::getBgRes("bg_20"), 179, 0, bar);
    auto label = common::createLabel2(20, 302, {}, 179, 15, text, bar);
    label->setAnchorPoint({0.5, 0.5});
    label->setName("title");
    return bar;
}

void GLZMainUI::openCallback() {
    auto& bus = services::GlobalEvent::getInstance();
    bus.Fire(DemonTowerEvent::OPEN_MAIN_VIEW,
             {Value(static_cast<int64_t>(base::CommonUI::getCommonUIZOrder()))});
    // The handle also serves as the sign of being bound, so opening again does not add a second
    // listener.
    if (enter_times_evt == 0) {
        const std::weak_ptr<GLZMainUI> weak = weak_from_this();
        enter_times_evt =
            bus.Bind(EventId::DUNGEON_UPDATE_TIMES, [weak](const services::EventArgs&) {
                if (const auto self = weak.lock()) self->updateTimes();
            });
    }
    // Requested once the listener is in place, so an update that follows is not missed.
    ctrl.reqGLZEnterTimes();
}

void GLZMainUI::closeCallback() {
    auto& bus = services::GlobalEvent::getInstance();
    bus.Fire(DemonTowerEvent::CLOSE_MAIN_VIEW);
    bus.UnBind(std::exchange(enter_times_evt, 0));
    _dung_list = Value();
    _tabs.clear();
    _select_index = 0;
    _dung_data = Value();
    _select_hard = 0;
    // A choice still waiting for its tab must not be picked up by the tabs of a later opening.
    _target_id.reset();
    // createRootWnd creates the map from this name, so name and picture agree again if the window
    // is rebuilt.
    _map_res = "bg_1";
    _items.clear();
    select_icon.reset();
    for (auto& b : hard_btn)
        b.reset();
    intro_txt.reset();
    times_txt.reset();
    btn_team.reset();
    tab_list.reset();
    item_box.reset();
    map_sprite.reset();
}

// ---- level column

void GLZMainUI::initTabs() {
    const Value& all = ctrl.getDungListInGLZ();
    // Holds the entries up to ten levels above the player: at level 32, those up to 42. From here
    // on a tab's index is its position in this filtered list, not in the controller's.
    _dung_list = Value::table();
    const int64_t lev = roleLev();
    for (int64_t i = 1; i <= all.size(); ++i)
        if (all[i]["lev"].toInt(0) <= lev + kLevelReach) _dung_list.append(all[i]);
    // A player too low for all of them still gets the first entry, so the fallback index 1 in
    // openDung has a tab to wait for.
    if (_dung_list.size() == 0 && all.size() > 0) _dung_list.append(all[1]);
    _tabs.clear();
    if (!tab_list) return;
    // n tabs have n - 1 gaps, and the inner max keeps an empty list from counting -1 gap. The
    // outer one makes a short list fill the view, so its tabs start at the top.
    const auto n = static_cast<double>(_dung_list.size());
    tab_list->setInnerContainerSize(engine::Size{
        kListW, std::max(n * DungButton::kHeight + std::max(n - 1, 0.0) * kTabGap, kListH)});
    const std::weak_ptr<GLZMainUI> weak = weak_from_this();
    // The first tab comes after 0.1 seconds, the third after 0.3. Those still due do nothing once
    // the window is gone.
    for (int64_t i = 1; i <= _dung_list.size(); ++i)
        common::delayRun(tab_list, kTabDelay * static_cast<double>(i), [weak, i] {
            if (const auto self = weak.lock()) self->addTab(i);
        });
}

void GLZMainUI::addTab(int64_t index) {
    // Accepts only the next tab in turn, which keeps _tabs[index - 1] the tab of that index; a
    // repeated or early call is dropped.
    if (!engine::isLive(tab_list) || index != static_cast<int64_t>(_tabs.size()) + 1) return;
    const std::weak_ptr<GLZMainUI> weak = weak_from_this();
    auto btn = DungButton::create(index, [weak, index] {
        const auto self = weak.lock();
        if (!self) return;
        // A tap overrides a choice still waiting for its tab; otherwise that tab would take the
        // selection away when it arrives.
        self->_target_id.reset();
        self->selectFbItem(index);
    });
    btn->setName("tab" + std::to_string(index));
    btn->setAnchorPoint({0.5, 1});
    // The anchor is the tab's top middle, so tab 1 touches the top of the inner container and each
    // later one hangs a tab height plus 10 lower.
    btn->setPosition(kListW / 2,
                     tab_list->getInnerContainerSize().height -
                         static_cast<double>(index - 1) * (DungButton::kHeight + kTabGap));
    tab_list->addChild(btn);
    btn->setDungList(_dung_list[index]);
    _tabs.push_back(btn);
    // Completes a choice openDung could not make yet. It is forced past the level check because
    // the index may be the fallback, whose level the player need not have reached.
    if (_target_id && *_target_id == index) {
        _target_id.reset();
        selectFbItem(index, true);
    }
}

void GLZMainUI::selectFbItem(int64_t index, bool force) {
    const auto btn = tab(index);
    // Choosing the current tab again keeps its difficulty, and an index without a tab is ignored.
    if (index == _select_index || !btn) return;
    if (!force && btn->getOpenLev() > roleLev()) {
        common::message(team_lobby::format(kLevelToast, {std::to_string(btn->getOpenLev())}));
        return;
    }
    _select_index = index;
    for (const auto& t : _tabs)
        t->selected(t->getIndex() == index);
    _dung_data = _dung_list[index];
    const std::string res = "bg_" + std::to_string(index);
    if (res != _map_res) {
        _map_res = res;
        if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(map_sprite))
            common::loadSpriteTexture(sprite, PathTool::getImage("glz_map", _map_res));
    }
    // selectHard returns early when the difficulty is unchanged. Without this reset, going from
    // one tab to another with difficulty 1 chosen would leave the first tab's description and
    // rewards in place.
    _select_hard = 0;
    selectHard(1);
}

void GLZMainUI::selectHard(int64_t hard) {
    if (hard == _select_hard || hard < 1 || hard > 3) return;
    // Set before selectedDung is called below, which reads it.
    _select_hard = hard;
    const auto& btn = hard_btn[hard - 1];
    if (btn && btn->getRoot()) {
        // One marker serves all three buttons: it is made on first use and then only moved. It
        // shares their parent, so a button's position fits it unchanged. If the effect cannot be
        // made, the selection goes on without it.
        if (!select_icon) {
            select_icon = common::createEffectSpine("E52005");
            if (select_icon) {
                select_icon->setName("select_icon");
                btn->getRoot()->getParent()->addChild(select_icon, 5);
            }
        }
        if (select_icon) select_icon->setPosition(btn->getRoot()->getPosition());
    }
    const auto id = selectedDung();
    if (!id) return;
    const Value row = config::dungeonRow(*id);
    if (!row.isTable()) return;
    if (intro_txt) intro_txt->setString(row["desc"].toText());
    showItems(row["show_drop"]);
    if (btn_team) btn_team->getRoot()->setVisible(row["type_team"].toInt(0) == 2);
}

void GLZMainUI::showItems(const Value& ids) {
    // Cells are kept and reused: all are hidden, then one per id is filled and shown. When three
    // ids follow five, cells 4 and 5 stay hidden. Anything but a table shows no rewards.
    for (const auto& cell : _items)
        if (const auto r = cell->getRootWnd()) r->setVisible(false);
    if (!engine::isLive(item_box) || !ids.isTable()) return;
    for (int64_t i = 1; i <= ids.size(); ++i) {
        const auto at = static_cast<size_t>(i - 1);
        if (_items.size() <= at) {
            auto cell = common::GoodsItem::New(item_box);
            cell->setDefaultTip();
            cell->setPosition(kItemPitch * static_cast<double>(at), 0);
            if (const auto r = cell->getRootWnd()) r->setName("item" + std::to_string(i));
            _items.push_back(cell);
        }
        const auto& cell = _items[at];
        if (const auto r = cell->getRootWnd()) r->setVisible(true);
        Value vo = Value::table();
        // The list holds plain item ids without amounts, so each cell is given a count of 1.
        vo.set("bid", ids[i].toInt(0));
        vo.set("num", 1);
        cell->setData(vo);
    }
}

// ---- counters and buttons

void GLZMainUI::updateTimes() {
    if (!times_txt) return;
    // An unknown count differs from zero: unknown clears the line, while 0 is shown as 0.
    const auto left = ctrl.getGLZEnterTimes();
    times_txt->setString(left ? team_lobby::format(kTimesText, {std::to_string(*left)})
                              : std::string());
}

// Runs from the match button and as the callback given to team_lobby::enter. An id without a
// config row opens nothing.
void GLZMainUI::autoWithTeam() {
    if (const auto id = selectedDung(); id && config::dungeonRow(*id).isTable())
        FeatureLinks::call("TeamCtrl.openView", {Value(kTeamDest), Value(*id)});
}

void GLZMainUI::onEnterTapped() {
    const auto id = selectedDung();
    if (!id) return;
    // Only a count known to be 0 stops here; with an unknown count the request goes on to
    // team_lobby::enter.
    if (const auto left = ctrl.getGLZEnterTimes(); left && *left == 0) {
        common::message(std::string(kNoTimes));
        return;
    }
    const std::weak_ptr<GLZMainUI> weak = weak_from_this();
    team_alert = team_lobby::enter(
        ctrl, *id, config::dungeonRow(*id),
        [weak] {
            if (const auto self = weak.lock()) self->autoWithTeam();
        },
        common::CommonAlert::type::rich);
}

void GLZMainUI::openDung(std::optional<int64_t> target) {
    int64_t index = 0;
    if (target) {
        // The entry holding the dungeon asked for.
        for (int64_t i = 1; i <= _dung_list.size() && index == 0; ++i)
            _dung_list[i]["data"].forEach([&](const engine::Key&, const Value& id) {
                // The test for 0 keeps the first match, also while forEach is still running
                // through the ids.
                if (index == 0 && id.toInt(0) == *target) index = i;
            });
    } else {
        // Searches from the end for the last entry the player's level reaches. With levels 30, 40
        // and 50 and a player at 44, 50 is passed over and index becomes 2.
        const int64_t lev = roleLev();
        for (int64_t i = _dung_list.size(); i >= 1 && index == 0; --i)
            if (_dung_list[i]["lev"].toInt(0) <= lev) index = i;
    }
    // Reached when the dungeon asked for is not listed, or when no entry fits the player's level.
    if (index == 0) index = 1;
    // Right after building, the tabs are still to come, so the index is stored and addTab selects
    // it when that tab arrives. If the tab exists, an older stored index is cleared so that it
    // cannot override this choice later.
    if (tab(index)) {
        _target_id.reset();
        selectFbItem(index);
    } else {
        _target_id = index;
    }
}

}  // namespace game
