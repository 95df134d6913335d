/*
 * Runs a window with two tabs, one listing friends who can be given candy and one with a button to
 * ask the guild for it. loadCallBack builds only the tab bar and binds the bag events; changeTab
 * builds a page on its first visit and then switches visibility. The give page reads from
 * give_.friends, which refreshGivePage fills on each visit and each bag change. The rows hold the
 * id of the friend they show, and the buttons end in requests sent through ctrl_.
 */
#include "game/action/christmas/action_chris_select_panel.h"

#include <algorithm>
#include <map>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_item_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/friend/friend_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kPageX = 30, kPageY = 20, kPageW = 640, kPageH = 380;
constexpr double kTabX = 30, kTabY = 410;
constexpr double kListH = 300;

struct TabLook {
    const char* name;
    const char* label;
};
// The order sets the tab numbers: the bar counts from 1, so its index 1 is kTabs[0] and index 2 is
// kTabs[1].
constexpr TabLook kTabs[] = {{ActionChrisSelectPanel::kGiveTab, "赠送糖果"},
                             {ActionChrisSelectPanel::kAskTab, "索要糖果"}};

engine::Color4B selectColor(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

int64_t candyHeld() {
    return BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(
        ActionConstants::Item::CHRIS_CANDY);
}

}  // namespace

std::shared_ptr<ActionChrisSelectPanel> ActionChrisSelectPanel::New(ActionCtrl* ctrl) {
    return std::make_shared<ActionChrisSelectPanel>(ctrl);
}

ActionChrisSelectPanel::ActionChrisSelectPanel(ActionCtrl* ctrl) : ctrl_(ctrl) {
    bgReSize = engine::Size{700, 520};
    title_txt = "圣诞糖果";
}

ActionChrisSelectPanel::~ActionChrisSelectPanel() {
    unbind();
}

// Starts from empty pages, so a window loaded again builds its pages anew. No tab is chosen here;
// that is left to openTagByName or the player.
void ActionChrisSelectPanel::loadCallBack() {
    selected_.clear();
    give_ = GivePage();
    ask_ = AskPage();
    const auto panel = getPanelContainer();
    const auto bar = common::createLayout(panel, kTabX, kTabY, engine::Size{kPageW, 60});
    bar->setName("tab_bar");
    tab_bar_ = common::TabSelectBar::New(bar, common::TabSelectBarDirection::horizontal, 10);
    std::vector<common::TabEntry> entries;
    for (const TabLook& t : kTabs) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn37_select");
        e.unselect_path = common::PathTool::getBtnRes("btn37_unselect");
        e.label = t.label;
        e.name = Value(t.name);
        entries.push_back(std::move(e));
    }
    tab_bar_->setTabArray(std::move(entries));
    // Bound after the array is set, so building reports no change.
    tab_bar_->setChangeItemByIndex(common::bindAlive(this, [this](int index) {
        if (index >= 1 && index <= static_cast<int>(std::size(kTabs)))
            changeTab(kTabs[index - 1].name);
    }));
    // Drops handles from an earlier load, or each bag change would redraw the list more than once.
    unbind();
    auto& bus = services::GlobalEvent::getInstance();
    // The redraw waits for the give page to be built, because refreshGivePage uses its labels
    // without checking them. A built but hidden page is redrawn as well.
    for (const char* e :
         {BackPackEvent::ADD_GOODS, BackPackEvent::DELETE_GOODS, BackPackEvent::MODIFY_GOODS_NUM})
        bag_events_.push_back(bus.Bind(e, common::bindAlive(this, [](ActionChrisSelectPanel& self) {
                                           if (self.give_.root) self.refreshGivePage();
                                       })));
}

void ActionChrisSelectPanel::closeCallBack() {
    DeleteMe();
}

// Stops the bag events first, then releases the widgets. It leaves everything empty, so the
// destructor's later unbind finds no handles.
void ActionChrisSelectPanel::DeleteMe() {
    unbind();
    if (tab_bar_) tab_bar_->DeleteMe();
    tab_bar_.reset();
    give_.rows.clear();
    if (ask_.ask) ask_.ask->DeleteMe();
    give_ = GivePage();
    ask_ = AskPage();
    selected_.clear();
}

void ActionChrisSelectPanel::unbind() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : bag_events_)
        bus.UnBind(h);
    bag_events_.clear();
}

// Needs the tab bar from loadCallBack and does nothing before it. A tag that is not text or
// matches no name opens the first tab; kAskTab matches at i = 1 and gives index 2.
void ActionChrisSelectPanel::openTagByName(const Value& tag) {
    if (!tab_bar_) return;
    int index = 1;
    for (size_t i = 0; i < std::size(kTabs); ++i)
        if (tag.isText() && tag.toText() == kTabs[i].name) index = static_cast<int>(i) + 1;
    // A tab already selected is no change for the bar, so its page is built or refreshed by a
    // direct call.
    if (tab_bar_->getSelectIndex() == index)
        changeTab(kTabs[index - 1].name);
    else
        tab_bar_->setSelectByIndex(index);
}

void ActionChrisSelectPanel::changeTab(const std::string& name) {
    selected_ = name;
    if (name == kGiveTab) {
        buildGivePage();
        refreshGivePage();
    } else {
        buildAskPage();
    }
    // Either page may not exist yet, as each is built only when its tab is first opened.
    if (give_.root) give_.root->setVisible(name == kGiveTab);
    if (ask_.root) ask_.root->setVisible(name == kAskTab);
}

void ActionChrisSelectPanel::buildGivePage() {
    if (give_.root) return;
    give_.root =
        common::createLayout(getPanelContainer(), kPageX, kPageY, engine::Size{kPageW, kPageH});
    give_.root->setName("give_page");
    give_.candy =
        common::createLabel(22, selectColor(310), {}, 20, kPageH - 30, "", give_.root, 2, {0, 0.5});
    give_.candy->setName("candy_held");
    // The list creates rows on demand, and both callbacks hold the panel weakly so that the list
    // it owns does not keep it alive.
    give_.rows.create(
        give_.root, 0, 20, engine::Size{kPageW, kListH}, engine::Size{kPageW, kRowH}, 0,
        [weak = common::weakSelf(this)](const engine::NodePtr& parent) {
            // With the panel gone the list still gets a row object, but an empty one;
            // fillFriendRow skips a row without a name label.
            const auto self = weak.lock();
            return self ? self->makeFriendRow(parent) : std::make_shared<FriendRow>();
        },
        common::bindAlive(this, [](ActionChrisSelectPanel& self, FriendRow& row, size_t pos) {
            self.fillFriendRow(row, pos);
        }));
    give_.rows.view()->setName("friend_list");
    give_.empty = common::createLabel(22, selectColor(302), {}, kPageW / 2, 20 + kListH / 2,
                                      "暂无好友", give_.root, 2, {0.5, 0.5});
    give_.empty->setName("no_friend");
}

void ActionChrisSelectPanel::buildAskPage() {
    if (ask_.root) return;
    ask_.root =
        common::createLayout(getPanelContainer(), kPageX, kPageY, engine::Size{kPageW, kPageH});
    ask_.root->setName("ask_page");
    common::createLabel(22, selectColor(302), {}, kPageW / 2, kPageH - 80,
                        "向帮会成员索要糖果，每5分钟可索要一次", ask_.root, 2, {0.5, 0.5});
    ask_.ask = common::createButton(ask_.root, "索要糖果", kPageW / 2, 80, engine::Size{144, 56},
                                    common::PathTool::getBtnRes("btn1"), 24);
    ask_.ask->getRoot()->setName("ask_btn");
    ask_.ask->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onAsk();
        }));
}

// Call it only after buildGivePage, which creates the label, the list and the empty notice used
// here.
void ActionChrisSelectPanel::refreshGivePage() {
    give_.candy->setString("拥有糖果：" + std::to_string(candyHeld()));
    // By name, then role key, so the list keeps its order between redraws.
    std::map<std::pair<std::string, std::string>, Value> byName;
    // The role key in the map key keeps two friends of the same name apart; by name alone the
    // second would overwrite the first. Entries that are not tables, or whose key is not text, are
    // left out.
    FriendCtrl::getInstance().getFriends().forEach([&](const engine::Key& k, const Value& f) {
        if (f.isTable() && k.isText()) byName[{f["name"].toText(""), k.asText()}] = f;
    });
    // The vector must be complete before rows.show, since fillFriendRow reads it by position.
    give_.friends.clear();
    give_.friends.reserve(byName.size());
    for (const auto& [key, f] : byName)
        give_.friends.push_back({f["rid"].toInt(0), f["srv_id"].toText(""), key.first});
    // A redraw (a bag change) keeps the list where the player scrolled it.
    give_.rows.show(give_.friends.size(), false);
    give_.empty->setVisible(give_.friends.empty());
}

std::shared_ptr<ActionChrisSelectPanel::FriendRow> ActionChrisSelectPanel::makeFriendRow(
    const engine::NodePtr& parent) {
    auto row = std::make_shared<FriendRow>();
    row->root = common::createLayout(parent, 0, 0, engine::Size{kPageW, kRowH});
    row->root->setName("friend_row");
    row->name =
        common::createLabel(22, selectColor(302), {}, 20, kRowH / 2, "", row->root, 2, {0, 0.5});
    row->name->setName("name");
    row->give =
        common::createButton(row->root, "赠送", kPageW - 90, kRowH / 2, engine::Size{120, 50},
                             common::PathTool::getBtnRes("btn1"), 22);
    row->give->getRoot()->setName("give_btn");
    // The touch handler reads the ids through the row at the moment of the touch, so a row
    // refilled for another friend gives to the one it now shows.
    FriendRow* const raw = row.get();
    // The row owns the button, so the button's call never outlives it.
    row->give->addTouchEventListener(common::bindAlive(
        this,
        [raw](ActionChrisSelectPanel& self, engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) self.onGive(raw->rid, raw->srv_id);
        }));
    return row;
}

void ActionChrisSelectPanel::fillFriendRow(FriendRow& row, size_t pos) {
    // Positions count from 1, so position 1 reads friends[0]. Position 0, one past the end, or a
    // row without widgets is left as it is.
    if (pos == 0 || pos > give_.friends.size() || !row.name) return;
    const Friend& f = give_.friends[pos - 1];
    row.rid = f.rid;
    row.srv_id = f.srv_id;
    row.name->setString(f.name);
}

// Clearing the list's rows is thus enough to release their buttons. An empty row has none, hence
// the check.
ActionChrisSelectPanel::FriendRow::~FriendRow() {
    if (give) give->DeleteMe();
}

// The count is read from the bag at the press, not from the label. Each press asks to give one
// candy, and with none held only a message appears.
void ActionChrisSelectPanel::onGive(int64_t rid, const std::string& srvId) {
    if (candyHeld() <= 0) {
        common::message(std::string("糖果不足，无法赠送"));
        return;
    }
    ctrl_->send16657(kGiveBid, kReceiveBid, rid, srvId, ActionConstants::Item::CHRIS_CANDY, 1);
}

// Checks only for a guild; the five-minute interval named on the page is not counted here.
void ActionChrisSelectPanel::onAsk() {
    if (!common::GameData::getInstance().isHasGuild()) {
        common::message(std::string("索要糖果失败，请先加入帮会"));
        return;
    }
    ctrl_->send16658();
}

}  // namespace game
