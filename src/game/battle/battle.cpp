#include "game/battle/battle.h"

#include <vector>

#include "base/feature_links.h"
#include "common/audio_mgr.h"
#include "common/fly_word_mgr.h"
#include "common/global_constants.h"
#include "common/queue_manager.h"
#include "common/spine_pool.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_helpers.h"
#include "game/battle/battle_view.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/scene/scene_model.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

constexpr const char* kMonitorTimer = "battle_monitor_timer";
constexpr const char* kExitTimer = "exit_fight_timer";
using battle_helpers::kSkillWaitTimer;
constexpr int64_t kStallSeconds = 8;
using battle_helpers::kTrue;

}  // namespace

Battle::~Battle() = default;

void Battle::config() {
    // After a director reset the run starts afresh: every field, not only those a battle's
    // start sets again.
    is_start = false;
    is_exit = true;
    show_finish_ui = false;
    is_watch = false;
    is_replay = false;
    is_auto = false;
    is_lock = false;
    finish_data = Value::table();
    battle_scene.reset();
    group = 0;
    has_own_role = false;
    battle_role_id = 0;
    main_vo = Value::table();
    skill_list = Value::table();
    cooldown_info = Value::table();
    show_effect.reset();
    _game_speed = 0;
    runEventsBound_ = false;
    finishWatch_ = false;
    spineCycle_ = false;
    rng_.seed(kRandomSeed);
    SkillAct::effect_count.reset();  // the effects' stagger, shared by every battle of the run
    resetBattleState();
    rounds_.not_ready_data.clear();
    fillLinks();
}

void Battle::fillLinks() {
    const auto op = [](const char* name, std::function<void(const std::vector<Value>&)> fn) {
        FeatureLinks::fill(std::string("Battle.") + name,
                           [fn = std::move(fn)](const std::vector<Value>& a) {
                               fn(a);
                               return Value();
                           });
    };
    const auto arg = [](const std::vector<Value>& a) { return a.empty() ? Value() : a[0]; };
    op("playEnterEffect", [this, arg](const auto& a) { playEnterEffect(arg(a)); });
    op("addRoundData", [this, arg](const auto& a) { rounds_.addRoundData(arg(a)); });
    op("playRoundStart", [this, arg](const auto& a) { rounds_.playRoundStart(arg(a)); });
    op("addRoleList", [this, arg](const auto& a) { addRoleList(arg(a)); });
    op("result", [this, arg](const auto& a) { result(arg(a)); });
    op("setWatch", [this](const auto&) { acceptWatch(false); });
    op("setReplay", [this](const auto&) { acceptWatch(true); });
    op("scAuto", [this, arg](const auto& a) { scAuto(arg(a)); });
    op("changeCareerCooldownInfo",
       [this, arg](const auto& a) { changeCareerCooldownInfo(arg(a)); });
    op("unlockSkill", [this](const auto&) { unlockSkill(); });
    op("selectSkillok", [this, arg](const auto& a) { selectSkillok(arg(a).toInt(0)); });
    op("clearUnuseSpine", [this](const auto&) { clearUnuseSpine(); });
    op("setRes", [this, arg](const auto& a) { setRes(arg(a).toText()); });
    op("resLoadFinish", [this](const auto&) { resLoadFinish(); });
    op("loadFinish", [this](const auto&) { loadFinish(); });
    op("watchBattle", [this](const auto& a) {
        if (a.size() >= 2) watchBattle(a[0].toText(), a[1].toInt(0));
    });
    FeatureLinks::fill("Battle.resLoadStart", [this](const std::vector<Value>& a) {
        return a.empty() ? Value() : Value(resLoadStart(a[0].toText()));
    });
    FeatureLinks::fill("Battle.isLockStatus",
                       [this](const std::vector<Value>&) { return Value(isLockStatus()); });
    FeatureLinks::fill("Battle.getGameSpeed",
                       [this](const std::vector<Value>&) { return Value(_game_speed); });
    FeatureLinks::fill("Battle.inFight",
                       [this](const std::vector<Value>&) { return Value(inFight()); });
    FeatureLinks::fill("Battle.isFinish",
                       [this](const std::vector<Value>&) { return Value(isFinish()); });
}

void Battle::playEnterEffect(const Value& fightData) {
    createBattleScene(fightData);
}

void Battle::createBattleScene(const Value& fightData) {
    if (fightData["is_observer"].toInt(0) == kTrue) is_watch = true;
    const Value& effect = fightData["effect_id"];
    if (effect.isText() && !effect.textRef().empty() && fightData["round"].toInt(0) == 1)
        show_effect = effect.toText();
    else
        show_effect.reset();
    const Value& order = fightData["order_list"];
    const Value& fighters = fightData["fighter_info_list"];
    for (int64_t n = 1; n <= order.size(); ++n) {
        const int64_t id = order[n]["id"].toInt(0);
        for (int64_t i = 1; i <= fighters.size(); ++i) {
            if (fighters[i]["id"].toInt(-1) == id) fighters[i].set("speed", n);
        }
    }
    start(fightData);
}

void Battle::start(const Value& fightData) {
    if (is_start) {
        engine::logWarning("battle: fight data while a battle runs, dropped");
        return;
    }
    if (show_finish_ui) exitFight(true);

    ++fightsBegun_;
    resetBattleState();
    finish_data = Value::table();
    is_start = true;
    is_auto = false;
    is_exit = false;
    rounds_.round_wave = 1;
    rounds_.round_num = 1;
    finishWatch_ = false;
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    main_vo = role ? role->record() : Value::table();
    skill_list =
        main_vo["skill_list"].isTable() ? main_vo["skill_list"].deepCopy() : Value::table();

    // Sides keep the wire's numbers (0 and 1): group 0 is a side like any other, so whether
    // the player fights is a flag of its own.
    group = 0;
    has_own_role = false;
    const Value& fighters = fightData["fighter_info_list"];
    for (int64_t i = 1; i <= fighters.size(); ++i) {
        const Value& f = fighters[i];
        if (role && f["rid"].toInt(-1) == main_vo["rid"].toInt(-2) &&
            f["srv_id"].toText() == main_vo["srv_id"].toText()) {
            has_own_role = true;
            group = f["group"].toInt(0);
            battle_role_id = f["id"].toInt(0);
            is_auto = f["is_auto"].toInt(0) == kTrue;
        }
    }

    initScene();
    if (const auto v = battle_view()) {
        v->createRole();
        v->createEffect();
    }
    cooldown_info = Value::table();
    cooldown_info.set("round", fightData["round"].toInt(0));
    cooldown_info.set("cooldown", Value::table());
    if (const auto v = battle_view()) v->createUI(fightData, main_vo);
    saveAuto(is_auto, true);
    if (const auto v = battle_view()) v->lockSkill();
    is_lock = true;
    createBattleRole(fighters);
    common::AudioMgr::getInstance().playMusic(common::AudioMgr::AUDIO_TYPE::BATTLE, "b_001");
    enterFightFunc();
    services::GlobalTimeTicket::getInstance().add([this] { checkState(); }, 1, 0, kMonitorTimer);

    for (const Value& early : rounds_.takeNotReady())
        rounds_.addRoundData(early);
}

void Battle::resetBattleState() {
    // Everything one battle kept, by fighter id or otherwise, that the next must not see.
    ++battleSerial_;
    auto& tickets = services::GlobalTimeTicket::getInstance();
    tickets.remove(kSkillWaitTimer);
    rounds_.reset();
    chains_.reset();
    all_obj.clear();
    formation_.clear();
    falls_ = 0;
    ready_wait = 0;
    changeReadyWait(0);  // its time limit goes too
    res_list.clear();
    res_num = 0;
    res_load_order.clear();
    in_load = false;
    lingli = 0;
    hasCooldownChange = false;
    seleck_skill.reset();
    skill_select_wait_timer = 0;
    skill_id.reset();
    play_order_cut = false;
    black_particle.reset();
    black2_on_ = false;
    is_shake_ = false;
    // Nothing remembered yet (-1), so the first stall of a battle also gets its full ten
    // seconds: a remembered 0 would match a round whose last play is still running and force
    // it after two.
    check_error_time = 0;
    check_error_round = -1;
}

void Battle::initScene() {
    if (!battle_scene) {
        battle_scene = BattleView::create();
        // Made once and reused for every battle, whether or not a layer holds it.
        battle_scene->retain();
    }
    if (battle_scene->getParent()) return;
    if (engine::NodePtr layer =
            services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::EFFECT_TAG))
        layer->addChild(battle_scene);
}

void Battle::enterFightFunc() {
    // Parked skeletons go sooner while a fight runs; the exit restores the limit.
    if (!spineCycle_) {
        spineCycle_ = true;
        common::SpinePool::getInstance().enterFightSceneSpinereCycle();
    }
    SceneModel::getInstance().enterFight();
    auto& events = services::GlobalEvent::getInstance();
    events.Fire(MainContants::SHOW_UI, {Value(false)});
    events.Fire(SceneEvent::ENTER_FIGHT);
    bindRunEvents();
}

void Battle::bindRunEvents() {
    if (runEventsBound_) return;
    runEventsBound_ = true;
    auto& events = services::GlobalEvent::getInstance();
    events.Bind(DengluEvent::RE_LINK_GAME, [this](const services::EventArgs&) { relinked(); });
    events.Bind(EventId::DISCONNECT, [this](const services::EventArgs& a) {
        if (!a.empty() && a[0].truthy() && inFight()) endAsLeft();
    });
    events.Bind(SceneEvent::SCENE_SUCCESS, [this](const services::EventArgs&) {
        if (inFight()) SceneModel::getInstance().enterFight();
    });
    events.Bind(StoryEvent::UNIT_MORPH, [this](const services::EventArgs& a) {
        if (a.size() < 2 || !a[0].isNumber()) {
            engine::logError("battle: a unit morph without a unit and a model is ignored");
            return;
        }
        changeRes(a[0].toInt(), a[1].toText());
    });
}

void Battle::endAsLeft() {
    if (!is_start) return;
    BattleCtrl::getInstance().leaveFramePacing();
    finish_data = Value::table();
    finish_data.set("result", BattleConf::BATTLE_EXIT);
    finishWatch_ = is_watch;
    clear();
    // As a watcher's result does: the next battle is not watched unless the server says so.
    is_watch = false;
    is_replay = false;
}

void Battle::relinked() {
    if (is_start) {
        endAsLeft();
        return;
    }
    // A watch or a replay accepted before the link went is not sent after it.
    is_watch = false;
    is_replay = false;
}

void Battle::acceptWatch(bool replay) {
    is_watch = true;
    if (replay) is_replay = true;
    // The relink that drops the flags is heard before the first battle too.
    bindRunEvents();
}

void Battle::result(const Value& resultCode) {
    finish_data = Value::table();
    if (resultCode.isNumber()) finish_data.set("result", resultCode.toInt());
    finish_data.set("item_list", Value::table());
    finishWatch_ = is_watch;
    if (is_watch) {
        // The view's replay end shows "结束播放"; a second toast here would show it twice.
        if (const auto v = battle_view(); v && is_replay) v->onReplayEnd();
        clear();
        is_watch = false;
        is_replay = false;
        play_order_cut = true;
        chains_.play_order_cut = true;
        return;
    }
    if (finish_data["result"].toInt(0) == BattleConf::BATTLE_EXIT) {
        play_order_cut = true;
        chains_.play_order_cut = true;
    }
    clear();
}

void Battle::clear() {
    if (!battle_scene || !is_start) return;
    services::GlobalTimeTicket::getInstance().remove(kSkillWaitTimer);
    for (const auto& [id, f] : all_obj)
        chains_.stopTimeout(id);
    is_start = false;
    black_particle.reset();
    if (const auto v = battle_view()) v->updateTime(0, false);
    show_finish_ui = true;
    if (finish_data["result"].toInt(0) == BattleConf::BATTLE_EXIT && !is_replay) {
        exitFight();
        return;
    }
    services::GlobalTimeTicket::getInstance().add([this] { exitFight(); }, 1, 1, kExitTimer);
}

void Battle::exitFight(bool silent) {
    if (!battle_scene) return;
    show_finish_ui = false;
    all_obj.clear();
    auto& tickets = services::GlobalTimeTicket::getInstance();
    tickets.remove(kMonitorTimer);
    tickets.remove(kExitTimer);
    rounds_.cancelPending();
    chains_.reset();
    ++battleSerial_;
    common::QueueManager::getInstance().remove("SkillAct");  // skeleton preloads not yet begun
    if (const auto v = battle_view()) v->clearFinishView();
    battle_scene->removeAllChildren();
    is_exit = true;
    if (!silent) exitFightFunc();
    BattleCtrl::getInstance().csCloseFinishView();
    common::AudioMgr::getInstance().playMusicByBid(common::AudioMgr::AUDIO_TYPE::SCENE, 0, true);
    // The pool's exit purges with the battle's short limit, then releases the textures of
    // skeletons without nodes (clearUnuseSpine); a silent exit ends the cycle too, so the next
    // fight's entry saves the normal limit. Without the pool the battle releases them itself.
    const bool cycled = spineCycle_;
    spineCycle_ = false;
    if (cycled && common::GlobalConstants::getInstance().IS_CREATESPINE_OBJECTPOOL)
        common::SpinePool::getInstance().exitFightSceneSpinereCycle();
    else
        clearUnuseSpine();
    // The observers' flying comments end with the battle.
    auto& words = common::FlyWordMgr::getInstance();
    if (words.isStarted()) words.stop();
}

void Battle::exitFightFunc() {
    SceneModel::getInstance().setOnFight(false);
    // The quick-use popup that the fight covered comes back.
    BackPackCtrl::hideShortcutAlert();
    const bool won = finish_data["result"].toInt(0) == kTrue;
    auto& events = services::GlobalEvent::getInstance();
    // The watch flag is the one the battle ended with: a watcher's result clears is_watch
    // before the exit, and a feature waiting for the player's own fight must not take the end
    // of a watched or replayed one for its own defeat.
    const bool watched = is_watch || finishWatch_;
    events.Fire(SceneEvent::EXIT_FIGHT, {Value(won), watched ? Value(true) : Value()});
    events.Fire(MainContants::SHOW_UI, {Value(true)});
    events.Fire(EventId::BATTLE_FINISH_UI_CLOSE, {Value(true)});
}

void Battle::checkState() {
    const auto n = static_cast<int64_t>(rounds_.round_data.size());
    if (rounds_.playing != 0 && n != check_error_round) {
        check_error_round = n;
        check_error_time = kStallSeconds;
    } else if (rounds_.playing != 0 && rounds_.need_playend) {
        if (check_error_time < 0) {
            rounds_.round();
            check_error_round = -1;
            check_error_time = kStallSeconds;
        }
        --check_error_time;
    } else {
        check_error_time = kStallSeconds;
        check_error_round = -1;
    }
}

void Battle::addExternView(const engine::NodePtr& node, std::optional<double> x,
                           std::optional<double> y) {
    services::GlobalEvent::getInstance().Fire(SceneEvent::FIGHT_VIEW_CHANGE, {Value(true)});
    if (!is_start || !battle_scene || !node) return;
    const auto& g = common::GlobalConstants::getInstance();
    battle_scene->addChild(node, 2);
    node->setPosition({x.value_or(g.SCREEN_WIDTH / 2.0), y.value_or(g.SCREEN_HEIGHT / 2.0)});
}

void Battle::watchBattle(const std::string& srvId, int64_t rid) {
    BattleCtrl::getInstance().watchBattle(srvId, rid);
}

void Battle::watchReplay(const std::string& replayId) {
    BattleCtrl::getInstance().watchReplay(replayId);
}

bool Battle::NotIsInRule(const Value& list, const std::string& text) {
    if (!list.isTable()) return false;
    for (int64_t i = 1; i <= list.size(); ++i) {
        const std::string pattern = list[i].toText();
        if (text.find(pattern) != std::string::npos) return false;
    }
    return true;
}

}  // namespace game
