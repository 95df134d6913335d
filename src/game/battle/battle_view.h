#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace engine {
class Button;
class Label;
class ProgressTimer;
class SkeletonAnimation;
class Sprite;
class TextAtlas;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {
class RichLabel;
}

namespace game {

// Layers of the battle screen: z-orders and tags that the fighters, effects and primitives use.
inline constexpr int BATTLE_VIEW_BLACK_LAYER_Z0 = 3;
inline constexpr int BATTLE_VIEW_BG_LAYER_Z0 = 5;
inline constexpr int BATTLE_VIEW_BG_LAYER_Z = 10;
inline constexpr int BATTLE_VIEW_BG_LAYER_Z2 = 15;
inline constexpr int BATTLE_VIEW_EFFECT_LAYER_Z0 = 20;
inline constexpr int BATTLE_VIEW_ROLE_LAYER_Z = 25;
inline constexpr int BATTLE_VIEW_EFFECT_LAYER_Z2 = 30;
inline constexpr int BATTLE_VIEW_UI_LAYER_Z = 40;
inline constexpr int BATTLE_VIEW_FINISH_LAYER_Z = 50;
inline constexpr int BATTLE_VIEW_BG_LAYER_TAG0 = 5;
inline constexpr int BATTLE_VIEW_BG_LAYER_TAG = 10;
inline constexpr int BATTLE_VIEW_ROLE_LAYER_TAG = 20;
inline constexpr int BATTLE_VIEW_BG_LAYER_TAG2 = 30;
inline constexpr int BATTLE_VIEW_UI_LAYER_TAG = 40;
inline constexpr int BATTLE_VIEW_HP_LAYER = 45;
inline constexpr int BATTLE_VIEW_FINISH_LAYER_TAG = 50;
inline constexpr int BATTLE_VIEW_TOP = 999;
inline constexpr int BATTLE_VIEW_TIME_CNT = 10;
inline constexpr int BATTLE_VIEW_EXTERN_Z = 2;  // overlays of other features (addExternView)

// The layer the fighters put their renderers into; no state of its own.
class BattleRoleView : public engine::Node {
  public:
    static std::shared_ptr<BattleRoleView> create();
    const char* kind() const override { return "BattleRoleView"; }
    void init(const engine::Value& data);
};

class BattleSkillButton;
class BmpFont;
class FabaoSelect;

// The battle screen: one object for the whole run (Battle::initScene makes it with create()
// and keeps it as battle_scene), filled at every battle by createRole, createEffect and
// createUI, and emptied by the battle's removal of its children. Every operation checks that
// the nodes it touches still exist, so calls after the end of a battle change nothing.
class BattleView : public engine::Widget {
  public:
    static std::shared_ptr<BattleView> create();
    // The battle's screen (Battle::battle_scene) when it is one; nullptr otherwise.
    static std::shared_ptr<BattleView> current();
    const char* kind() const override { return "BattleView"; }

    // ---- building, in this order at every battle
    void createRole(const engine::Value& data = {});
    void createEffect();
    // The fight record (20010) and the own role record (empty when there is none).
    void createUI(const engine::Value& fightData, const engine::Value& roleVo);
    // Called before the battle removes the screen's children; changes nothing.
    void clearFinishView() {}

    // ---- head-up display and scene effects
    void updateRound(int64_t round);
    void updateTime(int64_t seconds, bool counting);
    void setWait(bool on);
    void setSelectSkill(bool on);
    // The banner over an attacker of a skill of type 2; `done` runs 0.2 s in, never when the
    // banner or the fighter's renderer is gone. `fighter` carries skill_data and the renderer's
    // root position and role height (see BannerAnchor).
    struct BannerAnchor {
        engine::Vec2 rootPosition;
        double roleHeight = 0;
    };
    void showSkillName(const engine::Value& skillData, std::optional<BannerAnchor> anchor,
                       std::function<void()> done);
    // The damage total of a multi-hit attack: hurt_sum and hit_time of the attacker.
    void showDmgSum(const engine::Value& hurtSum, int64_t hitTime);
    void shakeScreen(const engine::Value& shakeId);
    // Black layer: setBlack at opacity 200, setBlack2 at 255 with the skill bar hidden.
    void setBlack(bool on);
    void setBlack2(bool on);
    void addExternView(const engine::NodePtr& node, double x, double y);
    // Zoom (to `scale` and back over `duration` s) and turns of the map scene's root; this
    // client has no map scene, so both change nothing.
    void setSacleEx(double duration, double scale);
    void Rotate(double duration, double turns);

    // ---- skill bar
    void lockSkill();
    void unlockSkill();
    bool isSelectSkill() const { return is_lock_skill; }
    void refreshCD();
    void playSkillCD(BattleSkillButton& button, int64_t bid, double angle);
    void touchSkillButton(int64_t bid);
    void setSkill(int64_t bid);
    void clearSelectSkill();
    void setAuto(bool on);
    // The own fighter's anger (a fighter record with `anger`, or the number itself).
    void setLingli(const engine::Value& fighterOrAnger);
    void changeCareerSkills();
    const engine::Value& getSkillList() const { return skill_list; }
    std::shared_ptr<BattleSkillButton> getSkillButtonByBid(int64_t bid) const;
    std::shared_ptr<BattleSkillButton> getSkillButtonByIndex(int64_t index) const;
    std::optional<int64_t> getEnableSkill() const;
    const std::shared_ptr<engine::Button>& getAutoButton() const { return auto_; }

    // ---- side buttons and observer controls
    void enableExit(bool on);
    void checkCureIconShow();
    void clickCureBtnFunc(engine::Vec2 point, int64_t count, std::vector<int64_t> positions,
                          const std::map<int64_t, std::string>& names);
    void onReplayStart();
    void onReplayEnd();

    // ---- layers of the current battle (null before the build and after the end)
    std::shared_ptr<BattleRoleView> role_layer;
    engine::NodePtr effect_layer0;
    engine::NodePtr effect_layer2;
    engine::NodePtr ui_layer;
    engine::LayoutPtr black_layer;
    engine::NodePtr power_frame_ui;

    // ---- head-up display
    engine::Vec2 camera_shake_pos;
    bool has_shake_pos = false;
    std::shared_ptr<engine::Sprite> round_bg;
    std::shared_ptr<BmpFont> round_cnt;
    std::shared_ptr<BmpFont> time_num;
    std::shared_ptr<engine::Sprite> wait;
    engine::NodePtr select_skill;
    std::shared_ptr<engine::Sprite> skill_name_di;
    std::shared_ptr<engine::Label> skill_name;
    std::shared_ptr<engine::SkeletonAnimation> skill_name_effect;
    std::shared_ptr<engine::Sprite> dmg_di;
    std::shared_ptr<BmpFont> dmg_sum;
    std::shared_ptr<BmpFont> dmg_hit;
    std::shared_ptr<engine::Sprite> dmg_sum_text;
    std::shared_ptr<engine::Sprite> dmg_hit_text;

    // ---- skill bar state
    int64_t lingli = 0;
    bool is_lock_skill = false;
    // The fabao button's setter: (lingli, show, skill id); empty without a fabao button.
    std::function<void(int64_t, std::optional<bool>, std::optional<int64_t>)> fabao_set_fun;
    engine::Value skill_list;
    std::map<int64_t, std::shared_ptr<BattleSkillButton>> skill_button;
    // The skill list's first entries that have a button: as many as the bar's slots hold.
    int64_t shown_skills = 0;
    engine::Value unlock_skill;             // {bid, lev}, nil when none; kept across battles
    std::optional<int64_t> last_skill_num;  // kept across battles
    int64_t main_role_lev = 0;
    bool role_has_lev = false;
    std::shared_ptr<engine::Button> auto_;
    engine::NodePtr sprite_sel;
    // Where the player last dragged the fabao button; kept for the run.
    std::optional<engine::Vec2> fabao_last_pos;
    // The picker last opened from the fabao button (held while it is open).
    std::shared_ptr<FabaoSelect> fabao_picker;

    // ---- side buttons
    std::shared_ptr<engine::Button> exit_bt_btn;
    std::shared_ptr<engine::Button> leftCureBtn;
    std::shared_ptr<engine::Button> rightCureBtn;

    std::optional<uint64_t> tianfu_event;
    // Switches of the screen: no special backgrounds, and the insets of the black backdrop.
    bool disable_bt_scene = false;
    engine::Rect img_rect{};

    // The next career skill the role unlocks ({bid, lev}), nil when none.
    static engine::Value getUnlockSkill(int64_t career, const engine::Value& skills);

    BattleView();
    ~BattleView() override;

  private:
    void bindTianfu();
    void drawTianfu();
    bool createSpecialBg(const std::vector<int64_t>& fighterIds);
    void buildHud(const engine::Value& fightData);
    void buildSkillBar(int64_t career);
    void buildObserverControls();
    void createFabao();

    // Fighter names by side (0, 1) and position, from the fight record.
    std::map<int64_t, std::map<int64_t, std::string>> names_;
};

using BattleViewPtr = std::shared_ptr<BattleView>;

// Rounds of cooldown left and the shade's sweep angle (360 when ready) of a cooldown entry
// ({bid, last_use, cd}) in `round`; the entry's cd overrides the design row's when not 0.
std::pair<int64_t, double> skillCooldown(const engine::Value& entry, int64_t round,
                                         const engine::Value& designRow);

// Node factories of the battle screen, also used outside it.
// A sprite of the image (an empty one for ""), placed at (x + ox * width, y + oy * height) when
// both x and y are given, added to a live parent at z.
std::shared_ptr<engine::Sprite> btuiSprite(const engine::NodePtr& parent, const std::string& image,
                                           std::optional<double> x = {},
                                           std::optional<double> y = {}, int z = 0, double ox = 0,
                                           double oy = 0, double scale = 1);
// A button of the image at a base scale, on the parent with its lower left corner at the
// parent's origin, then at the position when given; press grows it to 1.2 x, release calls
// back and plays "c_anniudianji".
std::shared_ptr<engine::Button> btuiButton(const engine::NodePtr& parent, const std::string& image,
                                           std::function<void(engine::Button&)> onClick,
                                           double scale = 1,
                                           std::optional<engine::Vec2> position = {});
// A formation button ({type, level}) beside the round plate: direction 1 left of it, -1 right;
// a touch shows the formation's bonus by position for 2 s. Nothing for a type or level of 0.
std::shared_ptr<engine::Button> btuiButton3(const engine::NodePtr& parent, engine::Size plate,
                                            const engine::Value& formation, int direction,
                                            const std::map<int64_t, std::string>& names);

}  // namespace game
