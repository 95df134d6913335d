// The four-door question dungeon: questions, the four gates' progress, the floor counts and
// the lobby, side bar, question panel and floor-cleared panel.
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_background.h"
#include "common/global_constants.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "engine/core/node.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/fourdoor/door_main_view.h"
#include "game/dungeon/fourdoor/door_question_panel.h"
#include "game/dungeon/fourdoor/door_side_ui.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/mission/mission_ctrl.h"
#include "game/scene/scene_model.h"
#include "services/view_manager.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Seconds between the 13067 verdict and the close of the question panel.
constexpr double kAnswerCloseDelay = 0.2;
// Side bars hang from their top-left corner, one point inside the screen's right edge and 186
// below its top, under the top bar.
constexpr double kSideTop = 186;
constexpr double kSideRightInset = 1;

// Callers test the result before use: the cast gives null when the held value is some other node
// than a DoorSideUI.
std::shared_ptr<DoorSideUI> doorBar(const Value& held) {
    return std::dynamic_pointer_cast<DoorSideUI>(held.toObject<engine::Node>());
}

}  // namespace

void DungeonCtrl::registerDoorProtocals() {
    // Ties a message number to a handler name and defines that name in one step, for messages
    // acted on as soon as they arrive.
    const auto bind = [this](uint32_t number, const std::string& name, Handler fn) {
        RegisterProtocal(number, name);
        defineHandler(name, std::move(fn));
    };
    bind(13065, "handle13065", [this](const Value& m) { handle13065(m); });
    // The answer's own echo and 13070 are not acted on: the verdict and progress follow.
    bind(13066, "handle13066", [](const Value&) {});
    bind(13067, "handle13067", [this](const Value& m) { handle13067(m); });
    bind(13068, "handle13068", [this](const Value& m) { handle13068(m); });
    // 13069 does not go through bind because it can be put off: handle13069 passes its own name to
    // deferData, and the replay looks the handler up by that name. The string must stay the same
    // in all three places.
    RegisterProtocal(13069, "handle13069");
    defineResultHandler("handle13069", [this](const Value& m) { handle13069(m); });
    bind(13070, "handle13070", [](const Value&) {});
    bind(13071, "handle13071", [this](const Value& m) { handle13071(m); });
    bind(13072, "handle13072", [this](const Value& m) { handle13072(m); });
    bind(13073, "handle13073", [this](const Value& m) { handle13073(m); });
}

// Returns the handle it was given, placed on the UI layer when it holds a node and untouched when
// it does not, so callers can store the result directly.
Value DungeonCtrl::makeSideBar(Value held) {
    if (auto node = held.toObject<engine::Node>()) {
        const auto& c = common::GlobalConstants::getInstance();
        node->setScale(c.SCALE_RATE);
        node->setAnchorPoint({0, 1});
        // With the anchor at the top-left corner, the scaled width has to come off the right edge
        // by hand. For a width of 200 and a SCALE_RATE of 1.5, x is SCREEN_RIGHT_X - 300 - 1 and y
        // is SCREEN_HEIGHT - 124.
        node->setPosition(
            {c.SCREEN_RIGHT_X - node->getContentSize().width * c.SCALE_RATE - kSideRightInset,
             c.SCREEN_HEIGHT - kSideTop / c.SCALE_RATE});
        services::ViewManager::getInstance().addToLayerByTag(node, services::ViewMgrTag::UI_TAG);
    }
    return held;
}

void DungeonCtrl::dropSideBar(Value& held) {
    if (held.isNil()) return;
    // Leaving the screen ends the bar's bindings, team list and timers.
    if (auto node = held.toObject<engine::Node>()) node->removeFromParent();
    // The handle is the caller's own, taken by reference. Left set, it would make openDoorSideUi
    // keep a bar that is no longer on screen instead of building a new one.
    held = Value();
}

// ---- questions

void DungeonCtrl::handle13065(const Value& msg) {
    const MessageFields f(13065, msg);
    if (!f.known() || !f.has("question_id") || !f.has("npc_bid")) return;
    const int64_t id = f.integer("question_id");
    const Value row = base::Config::get("SMJZQuestion")[id];
    // A question id without a row in the table opens nothing, and the question stored before stays
    // as it was.
    if (!row.isTable()) return;
    openQuestionPanel(row, id, f.integer("npc_bid"), "smz");
}

void DungeonCtrl::openQuestionPanel(const Value& row, int64_t questionId, int64_t npcBid,
                                    const std::string& from) {
    // Stored before the panel opens, since send13066 takes the NPC and question ids of the answer
    // from this data.
    data->setQuestion(row, questionId, npcBid, from);
    openAnswerPanel(true);
}

void DungeonCtrl::openAnswerPanel(bool open) {
    if (open) {
        // The panel is made at the first question and kept, so later questions reuse it.
        if (door_question_ui.isNil())
            door_question_ui = Value::object<DoorQuestionPanel>(DoorQuestionPanel::New(*this));
        const auto panel = door_question_ui.toObject<DoorQuestionPanel>();
        if (!panel) return;
        if (!panel->isOpen()) panel->open();
        // Runs for a panel that was already open too, so a question arriving meanwhile still
        // reaches it.
        panel->onUpdate();
        return;
    }
    // The mission walk belongs to closing an open panel: every dungeon leave also comes here.
    const auto panel = door_question_ui.toObject<DoorQuestionPanel>();
    // A repeated close ends here, so the delayed close after a verdict does not start the walk
    // again when the panel was closed in the meantime.
    if (!panel || !panel->isOpen()) return;
    panel->close();
    if (FeatureLinks::call("MissionModel.hasMission", {Value(DungeonConst::kDoorMission)})
            .truthy()) {
        FeatureLinks::call("MissionUtil.missionGoto", {Value(DungeonConst::kDoorMission)});
        // 12450 goes out only from the leader, and only while the mission is held.
        if (SceneModel::getInstance().isRoleLeader()) MissionCtrl::getInstance().send12450(1);
    }
}

void DungeonCtrl::send13066(const std::string& letter) {
    static const std::map<std::string, int64_t> kAnswers{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    const auto answer = kAnswers.find(letter);
    const auto npc = data->getQuestionNpc();
    const auto id = data->getQuestionId();
    // Letters are matched exactly: "c" sends answer_id 3, while "C" or "e" sends nothing. Nothing
    // is sent either without a stored question and its NPC.
    if (answer == kAnswers.end() || !npc || !id) return;
    sendRequest(13066, {{"npc_bid", Value(*npc)},
                        {"question_id", Value(*id)},
                        {"answer_id", Value(answer->second)}});
}

void DungeonCtrl::handle13067(const Value& msg) {
    const MessageFields f(13067, msg);
    if (!f.known()) return;
    // Shown before the panel is looked up, so the text appears even when no panel exists.
    if (const Value* text = f.find("msg"); text && text->isText()) common::message(text->toText());
    const auto panel = door_question_ui.toObject<DoorQuestionPanel>();
    if (!panel) return;
    // Both ways close through openAnswerPanel, which also starts the mission walk; without an
    // action node to carry the delay the close is immediate.
    if (const engine::NodePtr actionNode = panel->getActionNode())
        common::delayRun(actionNode, kAnswerCloseDelay, [this] { openAnswerPanel(false); });
    else
        openAnswerPanel(false);
}

// ---- gates

void DungeonCtrl::handle13068(const Value& msg) {
    const MessageFields f(13068, msg);
    if (!f.known() || !f.has("dung_bid")) return;
    setDungBid(f.integer("dung_bid"));
    data->setDoorAnswerData(msg);
    openDoorSideUi(true);
    const Value mons = msg["mons"];
    // A non-empty list means the boss stage and an empty or absent one the answer progress. The
    // size is checked first because the boss is read from entry 1; its num of 1 passes true to the
    // bar, any other value false.
    if (mons.isTable() && mons.size() > 0) {
        showBossJoinText("xuanwu");
        if (const auto bar = doorBar(door_side_ui))
            bar->showBossUI(mons[1]["boss_bid"].toInt(0), mons[1]["num"].toInt(0) == 1, "玄武门");
    } else if (const auto bar = doorBar(door_side_ui)) {
        bar->showAnswerView(msg);
    }
}

void DungeonCtrl::handle13069(const Value& msg) {
    const MessageFields f(13069, msg);
    if (!f.known() || !f.has("dung_bid")) return;
    // Tested before anything is stored, so a waiting record changes neither the dungeon bid nor
    // the verse state until it is replayed.
    if (isBattleFinishing()) {
        // The verse state builds on the one before: every record waits, in order, and is no
        // screen: it is drawn at the close, not behind the result screens.
        deferData("handle13069", msg);
        return;
    }
    setDungBid(f.integer("dung_bid"));
    data->setDoorPoemData(msg);
    openDoorSideUi(true);
    if (const auto bar = doorBar(door_side_ui)) bar->showPoemView(msg);
}

void DungeonCtrl::handle13071(const Value& msg) {
    const MessageFields f(13071, msg);
    if (!f.known() || !f.has("dung_bid")) return;
    setDungBid(f.integer("dung_bid"));
    // Keeps a bar that is already up and makes one otherwise, so whichever progress message comes
    // first brings the bar.
    openDoorSideUi(true);
    if (const auto bar = doorBar(door_side_ui)) bar->showBoxView(msg);
}

void DungeonCtrl::handle13072(const Value& msg) {
    const MessageFields f(13072, msg);
    if (!f.known()) return;
    openDoorSideUi(true);
    // A missing boss_bid reads as 0 and so shows the monster view. This message is not checked for
    // a dung_bid and leaves the current one alone.
    if (f.integer("boss_bid", 0) > 0) {
        showBossJoinText("qinglong");
        if (const auto bar = doorBar(door_side_ui))
            bar->showBossUI(f.integer("boss_bid"), f.integer("num", 0) == 1, "青龙阵");
    } else if (const auto bar = doorBar(door_side_ui)) {
        bar->showMonView(msg);
    }
}

void DungeonCtrl::showBossJoinText(const std::string& kind) {
    const char* text = nullptr;
    if (kind == "xuanwu")
        text = "玄武卫降临！击败他方可通关！";
    else if (kind == "qinglong")
        text = "青龙卫降临！击败他方可通关！";
    // An unknown kind leaves the text null and shows nothing.
    if (text) MissionCtrl::getInstance().showOpacityText(text);
}

void DungeonCtrl::autoFindQuestionNpc() {
    if (const auto npc = data->getDoorNpc()) moveToNpc(*npc);
}

// ---- floors

bool DungeonCtrl::hasNextScene() const {
    const Value row = base::Config::get("SMJZMapElem")[getCurMapBid()];
    // A map without a row counts as having no next scene. If getDoorFloor gives 3, floors 1 and 2
    // have one and floor 3 does not.
    return row.isTable() && row["floor"].toInt(0) < DungeonData::getDoorFloor();
}

void DungeonCtrl::send13073() {
    sendRequest(13073);
}

void DungeonCtrl::handle13073(const Value& msg) {
    const MessageFields f(13073, msg);
    if (!f.known()) return;
    const Value* list = f.find("floor_count");
    // An answer without floor_count stores nil over the earlier counts. The store happens even
    // with the lobby closed; only an open lobby is redrawn.
    data->setSMZTimes(list ? *list : Value());
    if (const auto lobby = door_main_ui.toObject<DoorMainView>(); lobby && lobby->isOpen())
        lobby->updateTimes();
}

// ---- screens

void DungeonCtrl::openDoorMainPanel(bool open) {
    // Only an opening creates the lobby, so a close before the first opening finds no lobby and
    // returns below.
    if (open && door_main_ui.isNil())
        door_main_ui = Value::object<DoorMainView>(DoorMainView::New(*this));
    const auto lobby = door_main_ui.toObject<DoorMainView>();
    if (!lobby) return;
    if (open && !lobby->isOpen()) lobby->open();
    // The lobby is kept for the next opening.
    if (!open && lobby->isOpen()) lobby->close();
}

// Unlike the lobby, the bar is discarded on close and built anew at the next opening; opening
// while one is held changes nothing.
void DungeonCtrl::openDoorSideUi(bool open) {
    if (!open) {
        dropSideBar(door_side_ui);
        return;
    }
    if (door_side_ui.isNil())
        door_side_ui = makeSideBar(Value::object<engine::Node>(DoorSideUI::create(*this)));
}

void DungeonCtrl::setDoorSideVisible(bool visible) {
    // Affects only the bar held now: the choice is not remembered for one made later.
    if (auto node = door_side_ui.toObject<engine::Node>()) node->setVisible(visible);
}

}  // namespace game
