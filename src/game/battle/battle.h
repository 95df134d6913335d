#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

// The face of this folder: this header and the headers of the battle folder it includes are
// what the other game folders may include (README.md; tools/check_layers.py).
#include "game/battle/action_chain.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_role.h"
#include "game/battle/battle_view.h"
#include "game/battle/round_data.h"
#include "game/battle/skill_act.h"

namespace game {

namespace BattleConf {
inline constexpr int64_t BATTLE_EXIT = 2;  // the result of a left or aborted battle
inline constexpr int64_t TYPE_ENEMY = -1;
inline constexpr int64_t TYPE_ROLE = 1;
// The places of a fight, both sides together: no more fighters live on the field at once.
inline constexpr int64_t MAX_FIGHTERS = 30;
// The fallen kept beside the living, per side: a kept one can still revive in its place. A fight
// of waves or of summons brings new fighters every round, so past its side's bound the longest
// fallen of that side leave the field, except the own side's formation (Battle::formation_),
// which always stays. The other side's fallen count against MAX_FALLEN, the own side's against
// MAX_OWN_FALLEN, so the other side's waves never push an own fighter out.
inline constexpr int64_t MAX_FALLEN = 2 * MAX_FIGHTERS;
// The own side fields no more than the field's places at once, so twice them keeps every own
// fighter of the last two full fields for the play that revives it: the other side's reach.
inline constexpr int64_t MAX_OWN_FALLEN = 2 * MAX_FIGHTERS;
}  // namespace BattleConf

// The one battle player: from the server's fight data until the battle screen is taken down.
// It tells the game when a fight begins and ends (ENTER_FIGHT, then EXIT_FIGHT with the win and
// the watch flag, SHOW_UI and BATTLE_FINISH_UI_CLOSE), keeps the round queue moving with a
// watchdog, and ends a battle at once on a relink or a disconnect.
//
// A battle is the player's own (is_watch unset), watched (is_watch) or a replay (is_watch and
// is_replay). The battle screen's views, the fighters and their renderers land later: the
// screen is a BattleView on the effect layer, and the fighter roster is reached through the link
// "Battle.createBattleRole".
class Battle : public base::Controller<Battle>, private RoundHost, private ChainHost {
  public:
    bool inFight() const { return is_start || !is_exit; }
    bool isFinish() const { return finish_data.isTable() && finish_data["result"].isNumber(); }

    void playEnterEffect(const engine::Value& fightData);
    void createBattleScene(const engine::Value& fightData);
    void start(const engine::Value& fightData);
    void initScene();
    void enterFightFunc();
    void exitFightFunc();
    // The result record (20020), or nil when a watcher leaves (20017).
    void result(const engine::Value& resultCode);
    void clear() override;  // also the round queue's end of a decided battle
    void exitFight(bool silent = false);
    void checkState();
    void addExternView(const engine::NodePtr& node, std::optional<double> x = {},
                       std::optional<double> y = {});
    void watchBattle(const std::string& srvId, int64_t rid);
    void watchReplay(const std::string& replayId);
    // Ends the fight on the screen at once, as left: its frames stopped coming (a relink, a
    // lost connection, a replay cut by a real fight).
    void endAsLeft();
    // The server accepted a watch (or, with `replay`, a replay): the next fight data is watched,
    // unless a relink comes first.
    void acceptWatch(bool replay);
    engine::NodePtr getScene() const { return battle_scene; }
    const BattleViewPtr& battle_view() const { return battle_scene; }
    // False when `list` is not a list or one of its entries occurs in `text`.
    static bool NotIsInRule(const engine::Value& list, const std::string& text);

    RoundData& rounds() { return rounds_; }
    ActionChain& chains() { return chains_; }

    // ---- fighters
    BattleRole* fighter(int64_t id) const;
    // The play and skill record of the fighter's running chain; nullptr when none.
    const FighterChain* chainOf(int64_t id) const { return chains_.find(id); }

    // ---- roster and load readiness
    void createBattleRole(const engine::Value& fighters);
    // False when the record is a new fighter refused because the field is full (MAX_FIGHTERS
    // living); a known id and a relive are not refused.
    bool addRole(const engine::Value& record, int64_t index = 0);
    void addRoleList(const engine::Value& fighters) override { addRoleList(fighters, nullptr); }
    void addRoleList(const engine::Value& fighters, BattleRole* attacker);
    void roleReady(BattleRole& fighter);
    // The place of a death among this battle's deaths, so the longest fallen leave first.
    uint64_t nextFall() { return ++falls_; }
    int64_t roleCount() const;
    void setRes(const std::string& file);
    bool resLoadStart(const std::string& file);
    void resLoadFinish();
    // Counts battles begun and taken down: a load or a delayed step that began under another
    // count belongs to a battle that is gone.
    uint64_t battleSerial() const { return battleSerial_; }
    // Counts the fight data that began a fight (a start dropped during a running fight does
    // not count): the connection keeps a fight for the replay from those only.
    uint64_t fightsBegun() const { return fightsBegun_; }
    void resPreload(const std::string& file, const std::string& image);
    void calcResNum() override;
    void clearUnuseSpine();
    // Battle textures load in a reduced pixel format, full colour again once a load is in.
    static void setSimpleColor();
    static void setDefaultlColor();

    // ---- acts of a fighter's chain (the action primitives open and close them)
    void actStart(const BattleRole& fighter);
    void actFinish(const BattleRole& fighter);
    void playOrder(const BattleRole& fighter);
    void friend_round(const BattleRole&) {}
    // The fighter has acts of its own still running.
    int64_t waitAct(int64_t id) const;
    void setWaitAct(int64_t id, int64_t count);
    void setWaitActFinish(int64_t id);

    // ---- verbs: operation name to the action it gives on the acting fighter
    engine::ActionPtr verb(const std::string& name, BattleRole& fighter, const engine::Value& args);
    void cancleBlackScreen();
    // A flight's time shares: the sum of the leg weights, then each leg's weight (the return
    // leg last); one point gives 0.5 out and 0.55 back.
    static std::vector<double> calcMoveTime(const BattleRole& f,
                                            const std::vector<engine::Vec2>& points, bool returns);

    // ---- hits, damage numbers and buffs
    void playMagic(BattleRole& attacker, const engine::Value& magicPlay, int64_t hitNum = 1,
                   bool quiet = false, bool holdBack = false, bool noDeath = false);
    void hurt(BattleRole& attacker, int64_t hitNum = 1, bool lastHit = false);
    void hurtOne(BattleRole& attacker, int64_t hitNum = 1);
    void calcMagicHurt(BattleRole& attacker);
    void mutiHurtNum(BattleRole& fighter, int64_t hitNum, int64_t change, int64_t hitKind);
    void playSelfEffect(BattleRole& attacker);
    void addBuff(BattleRole& attacker, BattleRole& target, const engine::Value& entry);
    void removeBuff(BattleRole& target, int64_t magicBid);
    void playMagicEffect(BattleRole& attacker, BattleRole& target, const engine::Value& entry,
                         const engine::Value& magic);
    void specMagicEffectAdd(BattleRole& target, const engine::Value& magic);
    void specMagicEffectRemove(BattleRole& target, const engine::Value& magic);
    bool playHurtEffect(BattleRole& attacker, BattleRole& target, const engine::Value& entry);
    void playAreaEffect(BattleRole& attacker, std::function<void()> onHit);
    // The multi-hit split's random spread comes from here; tests seed it.
    void seedRandom(uint32_t seed) { rng_.seed(seed); }
    // Some share of the play carries the magic of a successful escape.
    static bool escapes(const engine::Value& play);
    void attackPoint(BattleRole& attacker, const std::string& animation);
    static int64_t skillGroup(int64_t id);
    static bool isSameGroup(int64_t a, int64_t b);
    static bool isSameGroup2(const engine::Value& magicList, int64_t skillId);
    static engine::Vec2 calcYuanzhuPos(engine::Vec2 attacker, engine::Vec2 guarded);

    // ---- skill choice, automatic play and cooldowns
    void selectSkill(int64_t skillId);
    void selectFabaoSkill(int64_t skillId);
    void selectSkillok(int64_t skillId);
    bool isSelectSkill() const;
    bool isLockStatus() const;
    void unlockSkill();
    void changeAuto();
    void setAuto(bool on);
    void scAuto(const engine::Value& record);
    void saveAuto(bool on, bool force = false);
    void changeCareerCooldownInfo(const engine::Value& record);
    bool getCooldownChange() const { return hasCooldownChange; }
    void setCooldownChange(bool flag) { hasCooldownChange = flag; }
    void changeRes(int64_t bid, const std::string& res);
    // The screen's skill bar for guides; nothing without a screen.
    engine::Value getSkillList() const;
    std::shared_ptr<BattleSkillButton> getSkillButtonByBid(int64_t bid) const;
    std::shared_ptr<BattleSkillButton> getSkillButtonByIndex(int64_t index) const;
    std::shared_ptr<engine::Button> getAutoButton() const;
    void pause() {}
    void continue_() {}
    void loadFinish();  // a resource load ended: the controller resumes playback
    // Shows the next queued play when nothing is pending or playing.
    void resumePlayback();

    bool is_start = false;
    bool is_exit = true;
    bool show_finish_ui = false;
    bool is_watch = false;
    bool is_replay = false;
    bool is_auto = false;
    bool play_order_cut = false;  // stop every action chain at its next step
    engine::Value finish_data;
    BattleViewPtr battle_scene;
    std::map<int64_t, BattleRolePtr> all_obj;  // fighter id to fighter
    int64_t group = 0;          // the own side as the wire numbers it (0 or 1); 0 when watching
    bool has_own_role = false;  // the player's own role is among the fighters
    int64_t battle_role_id = 0;
    engine::Value main_vo;
    engine::Value skill_list;
    std::optional<std::string> show_effect;
    int64_t ready_wait = 0;
    std::set<std::string> res_list;
    int64_t res_num = 0;
    std::deque<std::pair<std::string, std::string>> res_load_order;
    bool in_load = false;
    int64_t lingli = 0;
    engine::Value cooldown_info;  // round, cooldown, instead_cooldown
    bool hasCooldownChange = false;
    bool is_lock = false;
    std::optional<int64_t> seleck_skill;
    double skill_select_wait_timer = 0;
    std::optional<int64_t> skill_id;
    engine::NodePtr black_particle;  // the particle of the last blackScreen2
    double _game_speed = 0;          // a fast-play speed when above 1
    int64_t check_error_time = 0;
    int64_t check_error_round = 0;

  private:
    friend class base::Controller<Battle>;
    Battle() : rounds_(*this) {}
    ~Battle() override;
    void config() override;
    void fillLinks();
    void bindRunEvents();
    void relinked();
    void resetBattleState();
    // Past its side's bound (MAX_FALLEN, MAX_OWN_FALLEN), the longest fallen of that side leave
    // the roster with their nodes; none that a play or a revival still needs, and none of the
    // own side's formation.
    void dropLongFallen();
    bool canLeave(const BattleRole& fallen) const;
    // Adds an own-side fighter to the formation, up to the field's places.
    void keepInFormation(const BattleRole& f);

    // ---- RoundHost
    bool isStarted() const override { return is_start; }
    bool isEnding() const override { return show_finish_ui; }
    bool hasResult() const override { return isFinish(); }
    int64_t readyWait() const override { return ready_wait; }
    void changeReadyWait(int64_t delta) override;
    bool hasFighter(int64_t id) const override { return all_obj.contains(id); }
    bool hasRenderer(int64_t id) const override;
    bool isOwnFighter(int64_t id) const override { return has_own_role && id == battle_role_id; }
    void setOwnAnger(int64_t anger) override;
    void preloadPlay(const engine::Value& play) override;
    void setCooldown(const engine::Value& cooldown, int64_t round) override;
    void showRoundControls(bool canQuit) override;
    void clearIsRound() override;
    void removeOtherSide() override;
    void setSpeed(int64_t id, int64_t order) override;
    void startSkillChoice(int64_t seconds) override;
    void resetResNum() override { res_num = 0; }
    void applyOvertaken(const engine::Value& play) override;
    void cancelBlackScreens() override { cancleBlackScreen(); }
    void resetGuards() override;
    void playMagicQuiet(const engine::Value& magicPlay) override;
    void startChain(int64_t userId, const engine::Value& play) override;
    void reportPlayed() override;

    // ---- ChainHost
    int64_t side(int64_t id) const override;
    engine::Vec2 gridPos(int64_t id) const override;
    engine::Size size(int64_t id) const override;
    std::string name(int64_t id) const override;
    bool isDead(int64_t id) const override;
    bool isMonRes(int64_t id) const override;
    int64_t bid(int64_t id) const override;
    engine::Node* root(int64_t id) const override;
    bool inAct(int64_t id) const override;
    bool hasScreen() const override { return battle_scene != nullptr; }
    bool hasVerb(const std::string& name) const override;
    bool isVerbOperation(const std::string& name) const override;
    engine::ActionPtr callVerb(const std::string& name, int64_t id,
                               const engine::Value& args) override;
    void clearHurtFlags() override;
    void hurtAtOnce(int64_t id) override;
    void dieNow(int64_t id) override;
    void stand(int64_t id) override;
    void chainStarted(int64_t id) override;
    void chainEnded() override;
    void nextPlay() override { rounds_.round(); }
    void showSkillName(int64_t id, const engine::Value& skill, std::function<void()> then) override;
    void effectUser(int64_t id, const engine::Value& skill) override;
    void changeCareerSkills(const engine::Value& play) override;
    void showTalk(int64_t id, const std::string& text) override;
    void delayOnScreen(double seconds, std::function<void()> fn) override;

    // ---- verbs (one member per verb, reached through verbTable)
    using VerbFn = engine::ActionPtr (Battle::*)(BattleRole&, const engine::Value&);
    static const std::map<std::string, VerbFn>& verbTable();
    struct MutiAttack {
        engine::Value hit;
        engine::Value start;
        bool turn = false;
        double offset = 0;
    };
    std::function<void()> hook(BattleRole& f, const engine::Value& callback);
    engine::ActionPtr moveVerb(BattleRole& f, engine::Vec2 grid, const std::string& animation,
                               double facing, std::optional<double> delay, double frames, bool turn,
                               bool back);
    std::string attackAnimation(const BattleRole& f) const;
    std::function<void()> nextTargetStep(BattleRole& f, const MutiAttack& m);
    void mutiNext(BattleRole& f, const MutiAttack& m);
    engine::ActionPtr flight(BattleRole& f, std::optional<double> delay, const std::string& effect,
                             double frames, bool returns, const engine::Value& arrival,
                             double startPercent, const std::vector<engine::Vec2>& points,
                             const std::string& particle);
    engine::NodePtr placeParticle(const engine::Value& id, const engine::NodePtr& layer, int z);
    bool isTargetOf(const BattleRole& attacker, int64_t id) const;
    void playUserEffect(BattleRole& f, std::optional<double> delay, bool release, double x,
                        double heightPercent, SkillAct::EffectList fx, bool attachGiven);
    engine::ActionPtr verbMoveTo(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbMoveToPos(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbMoveAttackerOffsetPos(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbMoveBack(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbAttack(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbMutiAttack(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbFlyItem(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbMutiFlyItem(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbItem(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbFadeOut(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbFadeIn(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbAttackScaleTo(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbJump(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbHide(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbShow(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbEscape(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbShakeScreen(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbShadow(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbBlackScreen(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbBlackScreen2(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbEffectUser(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbAnimeUser(BattleRole& f, const engine::Value& args);
    // animeUser with the effect as the upper or the lower one of the pair.
    engine::ActionPtr animeUserOne(BattleRole& f, const engine::Value& args, bool upper);
    engine::ActionPtr verbAnimeUserUp(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbAnimeUserDown(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbEffectArea(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbHurt(BattleRole& f, const engine::Value& args);
    engine::ActionPtr verbHurtOne(BattleRole& f, const engine::Value& args);

    void guardFor(BattleRole& attacker, BattleRole& protector, BattleRole& ward);
    void hurtAtHit(BattleRole& attacker, int64_t hitNum, bool lastHit);
    int64_t playHitNum(const BattleRole& attacker) const;
    void hitStep(BattleRole& attacker, int64_t index, bool lastHit);
    void applySetAside(BattleRole& attacker);  // the shares playSelfEffect set aside
    int64_t randomPercent();
    void skillWaitTick();
    void endSkillWait();

    RoundData rounds_;
    ActionChain chains_{*this};
    bool runEventsBound_ = false;
    bool is_shake_ = false;  // the screen shook for this blow
    bool black2_on_ = false;
    static constexpr uint32_t kRandomSeed = 20261227;
    std::mt19937 rng_{kRandomSeed};
    bool finishWatch_ = false;  // the ending battle was watched or replayed
    bool spineCycle_ = false;   // the skeleton pool's battle limit is in force
    uint64_t battleSerial_ = 0;
    uint64_t falls_ = 0;
    uint64_t fightsBegun_ = 0;
    // The own side's formation: who stood on it in the fight's first round, and whom a play or a
    // summon by id brought back. These always stay in the roster, fallen or not.
    std::set<int64_t> formation_;
};

}  // namespace game
