/*
 * Keeps a dungeon patrol going with two timers: a repeating check that sends the role to a listed
 * monster, and a one-shot timer that resumes the check after a won fight. The answer to start's
 * request fills mon_list and launches the check; entering a fight pauses it, and winning one drops
 * the head of the list before the resume. is_auto says the patrol is wanted and running says the
 * check timer exists, so a patrol can be on and paused at once.
 */
#include "game/dungeon/auto_fight.h"

#include <algorithm>

#include "game/battle/battle.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_scene.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/scene/find_type.h"
#include "game/scene/scene_model.h"
#include "game/server_list.h"
#include "game/story/story_ctrl.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* kCheckTimer = "auto_fight_check";
constexpr const char* kResumeTimer = "auto_fight_resume";
constexpr double kCheckInterval = 2.0;
constexpr double kResumeDelay = 1.0;
constexpr int64_t kEmptyChecks = 2;  // the check after this many empty ones gives up

}  // namespace

void AutoFight::config() {
    is_auto = false;
    mon_list.reset();
    running = false;
    ticket_name = 0;
    no_mon_time = 0;
    bindings_.clear();
}

void AutoFight::registerEvents() {
    services::GlobalEvent::getInstance().Bind(SetConstants::CHANGE_USER_ACCOUNT,
                                              [this](const services::EventArgs&) { cancel(); });
}

void AutoFight::registerProtocals() {
    RegisterProtocal(10221, "auto_fight_10221");
    defineHandler("auto_fight_10221", [this](const Value& msg) { handle10221(msg); });
    // The scene service takes 10212 too; the patrol sees every one under its own name.
    RegisterProtocal(10212, "auto_fight_10212");
    defineHandler("auto_fight_10212", [this](const Value& msg) { handle10212(msg); });
}

// The flag goes up before the request because handle10221 launches the check only for a patrol
// that is on. No timer starts here.
void AutoFight::start() {
    is_auto = true;
    bindSceneEvents(true);
    getSceneMons();
    no_mon_time = 0;
    services::GlobalEvent::getInstance().Fire(Event::Status, {Value(true)});
}

void AutoFight::cancel() {
    is_auto = false;
    bindSceneEvents(false);
    mon_list.reset();
    // pause removes just the check timer, so a resume still pending after a won fight has to be
    // taken off here.
    services::GlobalTimeTicket::getInstance().remove(kResumeTimer);
    pause();
    dungeon_scene::cancelWalk();
    services::GlobalEvent::getInstance().Fire(Event::Status, {Value()});
}

void AutoFight::bindSceneEvents(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!on) {
        for (const auto handle : bindings_)
            bus.UnBind(handle);
        bindings_.clear();
        return;
    }
    // Handles in the list mean the events are already bound; a second start must not make one
    // event run its handler twice.
    if (!bindings_.empty()) return;
    bindings_.push_back(
        bus.Bind(SceneEvent::ENTER_FIGHT, [this](const services::EventArgs&) { onEnterFight(); }));
    bindings_.push_back(bus.Bind(SceneEvent::EXIT_FIGHT, [this](const services::EventArgs& a) {
        // The end of a watched or replayed fight is not the patrol's own.
        if (a.size() > 1 && a[1].truthy()) return;
        onExitFight(!a.empty() && a[0].truthy());
    }));
    bindings_.push_back(
        bus.Bind(SceneEvent::SCENE_WALKEND, [this](const services::EventArgs&) { onMoveEnd(); }));
    bindings_.push_back(
        bus.Bind(SceneEvent::ONTOUCHSCENE_END, [this](const services::EventArgs&) { cancel(); }));
}

void AutoFight::getSceneMons() {
    sendRequest(10221);
}

void AutoFight::handle10221(const Value& msg) {
    const MessageFields f(10221, msg);
    const Value* mons = f.find("mons");
    if (!mons) return;
    std::vector<Monster> list;
    for (int64_t i = 1; i <= mons->size(); ++i) {
        const Value m = (*mons)[i];
        list.push_back({m["x"].toInt(0), m["y"].toInt(0), m["bid"].toInt(0), m["id"].toInt(0)});
    }
    // Visits run from left to right; monsters with equal x keep the order of the answer.
    std::stable_sort(list.begin(), list.end(),
                     [](const Monster& a, const Monster& b) { return a.x < b.x; });
    mon_list = std::move(list);
    // During a fight the list is just stored, and onExitFight launches the check later. Otherwise
    // the direct autoCheck starts the walk without waiting for a tick.
    if (is_auto && !mon_list->empty() && !Battle::getInstance().inFight()) {
        launch();
        autoCheck();
    }
}

void AutoFight::handle10212(const Value& msg) {
    if (!is_auto) return;
    const MessageFields f(10212, msg);
    if (!f.has("id") || !f.has("bid")) return;
    const Monster mon{f.integer("x", 0), f.integer("y", 0), f.integer("bid"), f.integer("id")};
    if (!mon_list) mon_list.emplace();
    // A monster announced again keeps its place in the list, at its new position.
    const auto known = std::find_if(mon_list->begin(), mon_list->end(),
                                    [&](const Monster& m) { return m.id == mon.id; });
    if (known != mon_list->end()) {
        *known = mon;
    } else {
        // Held to what a scene's answer holds: one gone from the scene leaves first, else the
        // oldest.
        if (mon_list->size() >= takeListCap(10221, "mons")) {
            const auto gone = std::find_if(
                mon_list->begin(), mon_list->end(),
                [](const Monster& m) { return dungeon_scene::monsterByBid(m.bid).isNil(); });
            mon_list->erase(gone != mon_list->end() ? gone : mon_list->begin());
        }
        // A new monster goes to the end, outside the x order, until the next full answer replaces
        // the list.
        mon_list->push_back(mon);
    }
    // This can start the timer during a fight; autoCheck then returns on each tick until the fight
    // is over.
    launch();
}

void AutoFight::launch() {
    if (running) return;
    ticket_name = services::GlobalTimeTicket::getInstance().add([this] { autoCheck(); },
                                                                kCheckInterval, 0, kCheckTimer);
    running = true;
}

// Leaves is_auto and mon_list alone, so launch can take up the same patrol again. The empty count
// restarts even if no timer was running.
void AutoFight::pause() {
    if (running) {
        services::GlobalTimeTicket::getInstance().remove(kCheckTimer);
        running = false;
        ticket_name = 0;
    }
    no_mon_time = 0;
}

void AutoFight::autoCheck() {
    // These returns come before the empty count, so ticks spent in a story, a fight or a walk do
    // not bring giving up any nearer.
    if (StoryCtrl::getInstance().isStoryState()) return;
    if (!dungeon_scene::hasHero() || Battle::getInstance().inFight() ||
        dungeon_scene::heroIsRunning())
        return;
    if (!mon_list || mon_list->empty()) {
        // With a limit of 2, the first two empty checks only count, and the third fires the event
        // and stops the timer. is_auto stays set, so a later 10212 can launch the check again.
        if (++no_mon_time > kEmptyChecks) {
            services::GlobalEvent::getInstance().Fire(DemonTowerEvent::CHECK_MONLIST_NIL,
                                                      {Value(true)});
            pause();
        }
        return;
    }
    const auto present = std::find_if(mon_list->begin(), mon_list->end(), [](const Monster& m) {
        return !dungeon_scene::monsterByBid(m.bid).isNil();
    });
    // When no listed monster stands in the scene, the head of the list is the goal, at its
    // recorded position.
    const Monster mon = present != mon_list->end() ? *present : mon_list->front();
    Value pos = Value::table();
    pos.set("x", mon.x);
    pos.set("y", mon.y);
    Value target = Value::table();
    target.set("type", FindType::POINT);
    target.set("bid", mon.bid);
    target.set("sceneId", SceneModel::getInstance().getSceneId());
    target.set("pos", pos);
    dungeon_scene::gotoTarget(target);
}

void AutoFight::onEnterFight() {
    pause();
}

void AutoFight::onExitFight(bool won) {
    if (!is_auto || !mon_list || mon_list->empty()) return;
    if (!won) {
        cancel();
        return;
    }
    // The first listed goes, whichever was fought: one listed but gone from the scene leaves
    // the list this way, and one still standing is found again by its bid.
    mon_list->erase(mon_list->begin());
    // The list may be empty by now; the resumed check then counts empty rounds until it gives up.
    services::GlobalTimeTicket::getInstance().add(
        [this] {
            if (!is_auto) return;
            launch();
            autoCheck();
        },
        kResumeDelay, 1, kResumeTimer);
}

}  // namespace game
