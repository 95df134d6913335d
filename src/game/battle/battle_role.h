#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/battle/fighter_record.h"

namespace game {

// One buff entry on a fighter, as the playback keeps it.
struct BattleBuff {
    int64_t bid = 0;
    int64_t magic_bid = 0;
    int64_t duration = 0;  // rounds; 255 lasts
    int64_t type = 0;      // effect type: 1 losses, 2 gains, other values control
    int64_t m_type = 0;    // the magic's kind
    engine::Value effect_list;
    int64_t fold = 0;
    int64_t magic_group = 0;
    engine::Value change_list;
};

// One fighter on the battlefield, made from a server fighter record. The record's fields
// become typed fields here; the playback drives the fighter through its rounds and reads and
// writes the working fields below. Everything that shows goes through the renderer, which
// exists once the body texture is loaded and the battle screen has a role layer.
class BattleRole : public FighterRecord {
  public:
    static constexpr int64_t kLastingDuration = 255;
    // The stored developer value naming the model every player shows on a test server.
    static constexpr const char* kDebugResKey = "ROLE_DEBUG_RES";

    // The record with the playback's additions (speed, special_born, is_main_role).
    static std::shared_ptr<BattleRole> New(const engine::Value& record);
    explicit BattleRole(const engine::Value& record);
    ~BattleRole() override;
    BattleRole(const BattleRole&) = delete;
    BattleRole& operator=(const BattleRole&) = delete;

    void setGridPos(const engine::Value& record);
    void addToLayer();
    void floatBattleFateWeapon();
    // Takes the fighter's nodes off the battle screen (it leaves the roster).
    void leaveScreen();

    // ---- death, relive and display states
    void willDie();
    void died();
    void ActFinishCallBack();
    void dieRoleMoveBack();
    // The fighter's own play begins: a walk home still pending is dropped and it stands at its
    // own place at once, so that the walk's fades (its acts) close none of the play's acts.
    void cancelMoveBack();
    void willRelive();
    void relive();
    bool isDiableRelieve() const;
    bool hadXishou() const;
    void playXishou();
    void setBlack(bool on);
    void setBlack2(bool on);
    void setBlackDie(bool on);
    void resetZOrder();
    void hideNameAndHp(bool hide) override;
    void changeRes(const std::string& res);
    void clearRes();
    void playMsg(const std::string& text);
    std::string formatBuffStr() const;

    // ---- the battle player's operations for this fighter (the action primitives call them)
    void actStart() override;
    void actFinish() override;
    void attackPoint(const std::string& animation) override;
    void calcMagicHurt() override;

    std::shared_ptr<BattleRole> self();
    // The renderer's root, when it is still alive.
    engine::Node* root() const;
    // 100 * hp / hp_max within 0..100; 0 when hp_max is not positive.
    double hpPercent() const;
    bool isFriend() const;  // on the player's side
    // The name for plain labels (name itself is escaped for markup).
    std::string plainName() const;

    // ---- from the record (id is the fighter record's)
    int64_t rid = 0;
    std::string srv_id;
    std::string name;  // escaped for rich text (escapeRichText)
    int64_t lev = 1;
    int64_t sex = 0;
    int64_t career = 0;
    int64_t pos = 0;
    int64_t group = 0;
    int64_t hp = 0;
    int64_t hp_max = 1;
    int64_t anger = 0;
    int64_t speed = 0;
    bool is_main_role = false;
    bool special_born = false;
    engine::Value record;  // the server record as it came, for the readers that pass it on

    // ---- model
    std::string type = "role";  // "role", "mon", "pet" or "destiny"
    std::string res = "H30000";
    int64_t bid = 0;
    double width = 0;  // scale and height are the fighter record's
    std::string anime_die = "die";
    std::string die_effect;
    int64_t pingfen = 0;
    bool add_act_spine = false;
    std::string weapon_res, head_res, shipin_res, foot_res;
    std::string effect_spine_name, common_effect_name, ring_effect_name, fightRingEffectName,
        rebirth_effect_name, hola_spine_name, beast_spine_name;
    engine::Value animate_res;
    std::string change_res;
    int64_t bianshen_bid = 0;
    bool isFetterPartnerBorn = false;
    bool isReduceBorn = false;
    bool isFateWeapon = false;

    // ---- place (obj_type and grid_pos are the fighter record's)
    engine::Vec2 enter_pos;
    engine::Vec2 grid_pos_bak;

    // ---- buffs
    std::vector<BattleBuff> magic_list;
    std::map<int64_t, int64_t> buff_icon;  // effect type to 1 while present
    std::set<int64_t> show_list;           // lasting magics whose name has floated

    // ---- display
    engine::NodePtr beast_spine, effect_spine, common_effect_spine, fightRingEffect, ring_effect,
        hola_effect, rebirth_effect;
    engine::NodePtr touch_layer, buff_info_layer, content;

    // ---- states
    bool is_die = false;
    uint64_t fell = 0;  // Battle::nextFall() at the last death
    bool self_kill = false;
    bool will_relive = false;
    bool is_disable_relieve = false;
    bool isAddReadWaitState = false;
    bool is_round = false;

    // ---- working data of hits (the chain's own data lives with the action chain)
    bool is_hurt_play = false;
    bool is_play_hurt_effect = false;
    bool in_yuanhu = false;
    int64_t hurt_sum = 0;
    int64_t hit_time = 0;
    std::optional<int64_t> muti_last;

    // The stand animation of the body: "stand2" for the bodies that stand that way.
    std::string standName() const;
    int64_t special(int64_t key) const;  // the first value of a special code, 0 when absent

    // What the buff tips show of the fighter.
    engine::Value buffTipsRecord() const;

  private:
    void addToLayerOrLoad();
    void loadSkillAfter(int64_t k);
    void readSpecials(const engine::Value& specials);
    void chooseKind();
    void partnerExtras(const engine::Value& design);
    void applyAppearance();
    void firstFrame();
    void playEntrance();

    std::map<int64_t, int64_t> specials_;
    bool heightFromDesign_ = false;
};

using BattleRolePtr = std::shared_ptr<BattleRole>;

}  // namespace game
