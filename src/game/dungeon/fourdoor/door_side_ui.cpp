/*
 * Draws the door tab and the team tab of the side bar. Each show method builds its content node
 * once through view(), makes it the visible one through show(), then refreshes labels, ticks and
 * buttons from the message or the controller's data. ctor() has to run before these, since it
 * builds the panel they hang on. Buttons hand their work to the dungeon controller and refuse
 * anyone but the team leader. The team list is rebuilt from TeamCtrl whenever the team event
 * fires.
 */
#include "game/dungeon/fourdoor/door_side_ui.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/boss_head.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/toasts.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/fourdoor/door_view_consts.h"
#include "game/game_events.h"
#include "game/team/team_ctrl.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

constexpr const char* kLeaderOnly = "只有队长才能操作";
constexpr int64_t kVerseNpc = 40006;
constexpr double kSideListW = 245;
constexpr double kListH = 285;
constexpr double kRowGap = 5;
constexpr double kSideBtnW = 122;
using door_view::kBtnH;
const engine::Color4B kGreen{0, 255, 0, 255};
using door_view::kWhite;
const engine::Color4B kRed{255, 0, 0, 255};
constexpr std::array<const char*, 4> kNumerals{"一", "二", "三", "四"};

bool leads() {
    return TeamCtrl::getInstance().isLeader();
}

// The default anchor is the middle of the left edge, so x is where the text begins; the guard's
// name passes {0.5, 0.5} to be centred on its point instead.
base::SizedLabelPtr label(const engine::NodePtr& parent, double size, engine::Color4B colour,
                          double x, double y, const std::string& text, const char* name,
                          engine::Vec2 anchor = {0, 0.5}) {
    auto l = common::createLabel(size, colour, {}, x, y, text, parent, 2, anchor);
    l->setName(name);
    return l;
}

// Here x and y are the button's centre, while createButton2 is given the corner, hence the halves
// taken off. The answer button, 122 by 56 at (136.5, 40), is handed over as (75.5, 12).
std::shared_ptr<common::CustomButton> button(const engine::NodePtr& parent, const char* text,
                                             const char* name, double w, double h, double x,
                                             double y, std::function<void()> fn) {
    auto btn = common::createButton2(PathTool::getBtnRes("btn1"), parent, w, h, 24, 304, text,
                                     x - w / 2, y - h / 2);
    btn->getRoot()->setName(name);
    btn->addTouchEventListener(
        [fn = std::move(fn)](engine::Button*, common::CustomButton::TouchType t) {
            // Acts on the end of the touch only, so one press runs fn once.
            if (t == common::CustomButton::TouchType::ENDED) fn();
        });
    return btn;
}

std::string poemLineText(const Value& verse, int line) {
    return verse["verse_" + std::to_string(line)].toText("");
}

}  // namespace

void DoorSideUI::ctor() {
    setName("DoorSideUI");
    buildFrame(kWidth, kPanelH, "白虎阵", "组队");
    auto bg = common::createSizedImage(getPanel(), PathTool::getBgRes("bg_67"), {kWidth, kPanelH},
                                       kWidth / 2, kPanelH / 2);
    bg->setName("panel_bg");
    // The list is centred by its left edge: (273 - 245) / 2 leaves 14 on both sides.
    member_list =
        common::createScrollView(kSideListW, kListH, (kWidth - kSideListW) / 2, 10, getTeamNode());
    member_list->setName("member_list");
    // shared_from_this() needs an owning shared_ptr, which is why this work sits in ctor() and not
    // in the constructor. The listeners hold a weak pointer because member_list belongs to this
    // object, and a strong one would keep both alive forever.
    const std::weak_ptr<DoorSideUI> weak = std::static_pointer_cast<DoorSideUI>(shared_from_this());
    member_list->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (const auto s = weak.lock()) s->onMemberTapped();
    });
    // The handle is kept so that the binding can be removed on disposal.
    team_evt = services::GlobalEvent::getInstance().Bind(SideBarEvents::UPDATE_TEAM,
                                                         [weak](const services::EventArgs&) {
                                                             if (const auto s = weak.lock())
                                                                 s->onTeamUpdate();
                                                         });
    // Comes after the list is made and the event is bound: a cached team is laid out at once, and
    // an update fired later finds its listener.
    onTeamInit();
    // Setting the handle to 0 makes a second call harmless to the event service, as the unbinding
    // is then skipped.
    dispose_call_back = [this] {
        if (team_evt) services::GlobalEvent::getInstance().UnBind(team_evt);
        team_evt = 0;
    };
}

// Returns the content node for a key, making it on first use. The map slot is taken by reference,
// so filling it stores the node for later calls. The node has the panel's size, so its children
// use panel coordinates.
engine::NodePtr DoorSideUI::view(const std::string& key) {
    auto& held = views[key];
    if (!held) {
        held = engine::Node::create();
        held->setName(key);
        held->setContentSize({kWidth, kPanelH});
        getPanel()->addChild(held);
    }
    return held;
}

// Leaves exactly one content node visible. The key's node must exist already, so callers run
// view() first; otherwise all of them would be hidden.
void DoorSideUI::show(const std::string& key, const std::string& title) {
    setTabTitle(title);
    shown = key;
    for (const auto& [k, node] : views)
        node->setVisible(k == key);
}

// ---- tortoise door

void DoorSideUI::showAnswerView(const Value&) {
    // Has to be read before view(), which inserts the key and would make every later test find it.
    // The other show methods depend on the same order.
    const bool fresh = !views.count("answer");
    const engine::NodePtr root = view("answer");
    show("answer", "玄武门");
    if (fresh) {
        label(root, 20, kWhite, 20, kPanelH - 30, "已答题：", "answer_caption");
        answer_count = label(root, 20, kGreen, 120, kPanelH - 30, "0/0", "answer_count");
        for (int i = 0; i < kFigures; ++i) {
            // Four figures to a row: the sixth (i = 5) lands at x = 50 + 58 = 108 and y = 318 -
            // 100 - 80 = 138.
            const double x = 50 + 58 * (i % 4);
            const double y = kPanelH - 100 - 80 * (i / 4);
            auto fig = common::createImage(root, PathTool::getFbCommon("small_human"), x, y);
            fig->setName("figure" + std::to_string(i + 1));
            auto tick = common::createImage(fig, PathTool::getCommonRes("right"), 30, 10);
            tick->setName("tick");
            tick->setVisible(false);
            // Pushed in figure order, so figure n has its tick at index n - 1.
            answer_ticks.push_back(tick);
        }
        button(root, "前往答题", "answer_btn", kSideBtnW, kBtnH, kWidth / 2, 40, [] {
            if (!leads()) return common::message(kLeaderOnly);
            DungeonCtrl::self().autoFindQuestionNpc();
        });
    }
    // The counts come from the controller's stored data, not from the message, so that data must
    // be up to date before this is called.
    const auto [answered, all] = ctrl.getData().getDoorCount();
    answer_count->setString(std::to_string(answered) + "/" + std::to_string(all));
    // Ticks the first answered figures, within both the question total and the eight figures. With
    // 5 of 6 answered, figures 1 to 5 are ticked; with 10 of 20, all eight are, while the label
    // still reads 10/20.
    for (int i = 1; i <= kFigures; ++i)
        answer_ticks[i - 1]->setVisible(i <= std::min<int64_t>(all, kFigures) && i <= answered);
}

// ---- tiger door

void DoorSideUI::showPoemView(const Value&) {
    const bool fresh = !views.count("poem");
    const engine::NodePtr root = view("poem");
    show("poem", "白虎门");
    if (fresh) {
        label(root, 20, kWhite, 20, kPanelH - 30, "已回答：", "poem_caption");
        poem_count = label(root, 20, kGreen, 120, kPanelH - 30, "0/0", "poem_count");
        poem_title = common::createRichLabel(20, 302, {0, 0.5}, {20, kPanelH - 65}, 0, 0, 240);
        poem_title->setName("poem_title");
        poem_title->setString("<div fontcolor=#acebff>本轮诗词：</div>");
        root->addChild(poem_title);
        for (int i = 0; i < 4; ++i) {
            // The four lines sit 38 apart, at heights 213, 175, 137 and 99.
            const double y = kPanelH - 105 - 38 * i;
            auto fig = common::createImage(root, PathTool::getFbCommon("small_human"), 30, y);
            fig->setScale(0.6);
            auto tick = common::createImage(fig, PathTool::getCommonRes("right"), 30, 10);
            tick->setName("tick");
            tick->setVisible(false);
            poem_ticks[i] = tick;
            poem_lines[i] = label(root, 24, kWhite, 60, y, std::string("第") + kNumerals[i] + "句",
                                  ("poem_line" + std::to_string(i + 1)).c_str());
        }
        auto hint = common::createRichLabel(18, 302, {0, 0}, {12, 20}, 0, 0, 252);
        hint->setString("<div fontcolor=#00ff00>请根据诗词名称，按照诗词顺序击杀目标</div>");
        hint->setName("poem_hint");
        root->addChild(hint);
        poem_hint = hint;
        // Shares the foot of the panel with the hint, so the end of this method shows one and
        // hides the other.
        poem_btn = button(root, "重新选题", "poem_btn", kSideBtnW, 52, kWidth / 2, 36, [] {
            if (!leads()) return common::message(kLeaderOnly);
            DungeonCtrl::self().moveToNpc(kVerseNpc);
        });
        poem_btn->setVisible(false);
    }
    const auto& poem = ctrl.getData().getDoorPoemData();
    // Without poem data the view keeps the texts it already has, which on first showing are the
    // ones built above.
    if (!poem) return;
    // The current round counts only once it is finished: round 3 gives 2 while it runs and 3 when
    // done. The max keeps round 0 from reading as -1.
    const int64_t done = poem->finish ? poem->round : std::max<int64_t>(poem->round - 1, 0);
    const int64_t rounds = base::Config::get("SMJZOther")["baihu_round"].toInt(0);
    poem_count->setString(std::to_string(done) + "/" + std::to_string(rounds));
    // The row may be absent; the title then stays as it was and the won lines are blank.
    const Value verse = base::Config::get("SMJZVerse")[poem->veseId];
    if (verse.isTable())
        poem_title->setString("<div fontcolor=#acebff>本轮诗词：</div><div fontcolor=#00ff00>" +
                              verse["verse_title"].toText("") + "</div>");
    for (int i = 1; i <= 4; ++i) {
        const auto& line = poem_lines[i - 1];
        const auto& tick = poem_ticks[i - 1];
        if (i <= poem->winId) {
            tick->setVisible(true);
            line->setString(verse.isTable() ? poemLineText(verse, i) : "");
            line->setTextColor(kWhite);
        } else if (i == poem->lostId) {
            tick->setVisible(false);
            line->setString("击杀错误,重新接取");
            line->setTextColor(kRed);
        } else {
            tick->setVisible(false);
            line->setString(std::string("第") + kNumerals[i - 1] + "句");
            line->setTextColor(kWhite);
        }
    }
    // A verse is in play when one is chosen and no line is lost, lostId being -1 then. In any
    // other state the button for picking again replaces the hint.
    const bool running = poem->veseId > 0 && poem->lostId == -1;
    poem_hint->setVisible(running);
    poem_btn->setVisible(!running);
}

// ---- bird door

void DoorSideUI::showBoxView(const Value& msg) {
    const bool fresh = !views.count("box");
    const engine::NodePtr root = view("box");
    show("box", "朱雀门");
    if (fresh) {
        label(root, 20, kWhite, 20, kPanelH - 30, "开启宝箱：", "box_caption");
        box_count = label(root, 20, kGreen, 125, kPanelH - 30, "0/0", "box_count");
        auto goal = common::createRichLabel(22, 302, {0, 1}, {12, kPanelH - 60}, 0, 0, 252);
        goal->setString("通关目标：击败隐藏在宝箱中的朱雀守卫");
        goal->setName("box_goal");
        root->addChild(goal);
        auto hint = common::createRichLabel(18, 302, {0, 1}, {12, kPanelH - 150}, 0, 0, 252);
        hint->setString(
            "<div fontcolor=#00ff00>队员暂离查看宝箱可加快搜索速度，开启宝箱还可获得神秘奖励哟~"
            "</div>");
        hint->setName("box_hint");
        root->addChild(hint);
    }
    // box_num holds the boxes still closed, so the total is the sum of both: 7 closed and 3 opened
    // read 3/10. Missing fields count as 0.
    const int64_t closed = msg["box_num"].toInt(0);
    const int64_t opened = msg["open_box_num"].toInt(0);
    box_count->setString(std::to_string(opened) + "/" + std::to_string(closed + opened));
}

// ---- dragon door

void DoorSideUI::showMonView(const Value& msg) {
    const bool fresh = !views.count("monster");
    const engine::NodePtr root = view("monster");
    show("monster", "青龙门");
    if (fresh) {
        auto hint = common::createRichLabel(18, 302, {0, 1}, {12, kPanelH - 12}, 0, 0, 252);
        hint->setString("请寻找出真正的四位守卫并将其击败！睁大眼睛哟~");
        hint->setName("mon_hint");
        root->addChild(hint);
        for (int i = 0; i < 4; ++i) {
            // Two columns, 60 to either side of the centre, and two rows at heights 198 and 98.
            const double x = kWidth / 2 + (i % 2 == 0 ? -60 : 60);
            const double y = kPanelH - 120 - 100 * (i / 2);
            auto icon = common::createImage(
                root, PathTool::getFbCommon("door_" + std::to_string(i + 1)), x, y);
            icon->setName("guard" + std::to_string(i + 1));
            auto stamp = common::createImage(icon, PathTool::getCommonRes("finish"), 37, 37);
            stamp->setName("stamp");
            stamp->setVisible(false);
            mon_icons[i] = icon;
            mon_stamps[i] = stamp;
        }
    }
    // Only the number of kills matters, not which guard fell: if entries 2 and 4 have status 1,
    // icons 1 and 2 are marked. A message without the list counts as no kills.
    int64_t killed = 0;
    const Value list = msg["mon_status"];
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i)
        if (list[i]["mon_status"].toInt(0) == 1) ++killed;
    for (int i = 1; i <= 4; ++i) {
        const bool done = i <= killed;
        // Both calls get the flag on every pass, so a smaller count in a later message takes the
        // marks off again.
        common::setChildUnEnabled(done, mon_icons[i - 1]);
        mon_stamps[i - 1]->setVisible(done);
    }
}

// ---- guard phase

void DoorSideUI::showBossUI(int64_t boss, bool killed, const std::string& title) {
    // The head, name and button are made once and reused for each guard; only their content
    // changes below.
    const bool fresh = !views.count("boss");
    const engine::NodePtr root = view("boss");
    show("boss", title);
    const std::weak_ptr<DoorSideUI> weak = std::static_pointer_cast<DoorSideUI>(shared_from_this());
    if (fresh) {
        auto light = common::createImage(root, PathTool::getFbCommon("icon_light"), kWidth / 2,
                                         kPanelH - 110);
        light->setScale(1.3);
        boss_head = BossHead::create(1);
        boss_head->setPosition(kWidth / 2, kPanelH - 110);
        boss_head->setTouchEnabled(true);
        boss_head->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED) return;
            if (const auto s = weak.lock()) s->onBossHead();
        });
        root->addChild(boss_head);
        boss_name = label(root, 22, kWhite, kWidth / 2, kPanelH - 185, "", "boss_name", {0.5, 0.5});
        boss_btn = button(root, "点击前往", "boss_btn", kSideBtnW, kBtnH, kWidth / 2, 50, [weak] {
            if (const auto s = weak.lock()) s->onBossButton();
        });
    }
    // Kept for the taps, which come later and take their target from here.
    boss_bid = boss;
    const Value mon = base::Config::get("Mon")[boss];
    // A guard without a design row keeps the name and head already shown.
    if (mon.isTable()) {
        boss_name->setString(mon["name"].toText(""));
        Value vo = Value::table();
        // The head takes its picture from a value table, with the resource name first converted
        // through a feature link.
        vo.set("face_res",
               FeatureLinks::call("DemonTowerCtrl.comfuseRes", {Value(mon["res_id"].toText(""))}));
        boss_head->setVo(vo);
    }
    if (killed) {
        // The stamp is a child of the head and is added once, so repeated calls for a killed guard
        // do not stack stamps.
        if (!boss_stamp) {
            auto stamp = common::createImage(boss_head, PathTool::getCommonRes("finish"),
                                             BossHead::kSize / 2, BossHead::kSize / 2);
            stamp->setName("boss_stamp");
            boss_stamp = stamp;
        }
        const bool next = ctrl.hasNextScene();
        // press_name records what the button now does; onBossButton() chooses its action by it, so
        // it has to change together with the label.
        press_name = next ? "next" : "exit";
        boss_btn->setBtnLabel(next ? "挑战下层" : "退出副本");
    } else {
        press_name = "find";
        boss_btn->setBtnLabel("点击前往");
        // The head is reused for the next guard, so the old stamp must come off. Clearing the
        // pointer lets the next kill make a new one.
        if (boss_stamp) boss_stamp->removeFromParent();
        boss_stamp.reset();
    }
}

void DoorSideUI::onBossButton() {
    if (!leads()) return common::message(kLeaderOnly);
    if (press_name == "find")
        ctrl.moveToMon(boss_bid);
    else if (press_name == "next")
        ctrl.crossScene();
    else if (press_name == "exit")
        ctrl.judgeExitDung();
}

void DoorSideUI::onBossHead() {
    // Tapping the head is a shortcut for the button while the guard lives. Anyone but the leader
    // gets no toast here, and a killed guard's head does nothing.
    if (leads() && press_name == "find") ctrl.moveToMon(boss_bid);
}

// ---- team tab

void DoorSideUI::onTeamInit() {
    const Value members = TeamCtrl::getInstance().getAllMemberData();
    if (members.isTable())
        onTeamUpdate();
    else
        TeamCtrl::getInstance().send_13200();
}

void DoorSideUI::onTeamUpdate() {
    // The pointer can outlast the list's life on screen, and a late team event must not add rows
    // to it then.
    if (!engine::isLive(member_list)) return;
    for (const auto& row : member_rows)
        row->removeFromParent();
    member_rows.clear();
    const Value members = TeamCtrl::getInstance().getAllMemberData();
    const int64_t n = members.isTable() ? members.size() : 0;
    double height = 0;
    for (int64_t i = 1; i <= n; ++i) {
        const engine::NodePtr row = TeamCtrl::newSideBarRow();
        // Stops instead of skipping, so row i always stands for member i + 1, which
        // onMemberTapped() relies on.
        if (!row) break;
        TeamCtrl::setSideBarRow(row, members[i]);
        // With the anchor at the top left, the y set below is the row's upper edge.
        row->setAnchorPoint(0, 1);
        member_list->addChild(row);
        member_rows.push_back(row);
        // The gap counts only between rows: five rows of 60 need 300 + 20 = 320.
        height += row->getContentSize().height + (i > 1 ? kRowGap : 0);
    }
    // The inner area is never lower than the visible list, so a short team starts at the top.
    // Three rows of 60 need 190, the area stays 285, and the tops lie at 285, 220 and 155.
    const double inner = std::max(kListH, height);
    member_list->setInnerContainerSize({kSideListW, inner});
    double top = inner;
    for (const auto& row : member_rows) {
        row->setPosition(0, top);
        top -= row->getContentSize().height + kRowGap;
    }
}

// A tap anywhere on the list acts on the player's own row, found by role id and server id
// together.
void DoorSideUI::onMemberTapped() {
    const Value role = common::GameData::getInstance().getRoleVo();
    const Value members = TeamCtrl::getInstance().getAllMemberData();
    for (size_t i = 0; i < member_rows.size(); ++i) {
        const Value m = members[static_cast<int64_t>(i + 1)];
        // The defaults differ on the two sides (-1 and -2, "" and "?"), so two missing ids never
        // count as a match.
        if (m["member_id"].toInt(-1) == role["rid"].toInt(-2) &&
            m["member_srv_id"].toText("") == role["srv_id"].toText("?")) {
            TeamCtrl::clickSideBarRow(member_rows[i]);
            return;
        }
    }
}

}  // namespace game
