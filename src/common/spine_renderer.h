#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {
class Label;
class LoadingBar;
class ProgressTimer;
class Sprite;
class ClippingNode;
class Widget;
}  // namespace engine

namespace common {

class StoryBubble;

inline constexpr int ROLE_Z_ORDER = 10;

// The battle's display unit: a root node holding a body node (`spine_root`) with the body
// skeleton and the optional weapon, wing, head and event skeletons, plus the fighter's shadow,
// HP bar, name and floating texts. Every fighter has one; every effect skeleton the battle plays
// is one too (body only).
//
// Nodes are kept as references and checked before every use: the battle screen empties its
// layers while timers, actions and handlers may still call in. Every delay is a node action,
// so it dies with its node.
class SpineRenderer : public std::enable_shared_from_this<SpineRenderer> {
  public:
    using SpinePtr = engine::SkeletonAnimationPtr;

    // What the HP bar and the name label read of the fighter (filled by the fighter).
    struct FighterUi {
        int64_t id = 0;
        int64_t hp = 0;
        int64_t hp_max = 0;
        std::string name;
        double width_rate = 0;  // shadow width in percent; 0: unscaled
        bool own_side = false;  // on the player's side
        bool is_partner = false;
    };

    // A fresh renderer at `point`. With `deferParts` only the three part resources are
    // recorded: the animation layer builds body and parts at each animation change. The
    // renderer stays alive while its root does, also when nobody else keeps it (keepAliveWith);
    // a root not yet on a layer waits for one while the renderer is kept.
    static std::shared_ptr<SpineRenderer> New(engine::Vec2 point, const std::string& res = "",
                                              double scale = 1, bool deferParts = false,
                                              const std::string& action = "",
                                              const std::string& weaponRes = "",
                                              const std::string& wingRes = "",
                                              const std::string& headRes = "");
    SpineRenderer(engine::Vec2 point, double scale);
    ~SpineRenderer();
    SpineRenderer(const SpineRenderer&) = delete;
    SpineRenderer& operator=(const SpineRenderer&) = delete;

    // ---- construction and layout
    void setSpine(const std::string& name, const SpinePtr& skeleton);
    // Without z: the window height minus the root's y (lower on the screen is in front).
    void addToLayer(const engine::NodePtr& parent, std::optional<int> z = {});
    void addChild(const engine::NodePtr& node, int z = 0);
    void addChild(const engine::NodePtr& node, int z, int tag);
    // Body, weapon and head (not the wings) turn: 1 faces right, -1 left.
    void reverse(double facing = 1);
    void setPosByGrid(engine::Vec2 grid);
    engine::Vec2 getPosition() const;
    void setVisible(bool flag);
    void setSkin(const std::string& name);
    void setColor(uint8_t r, uint8_t g, uint8_t b);
    void setOpacity(uint8_t value);
    // The body tints to the colour over 1 s.
    void changeColor(uint8_t r, uint8_t g, uint8_t b);
    // Empties the root (the HP container and the shadow go by remove-itself actions); the root
    // stays in its parent.
    void DeleteMe();
    // With fade, the body fades out over 0.5 s first; then the root leaves its parent.
    void release(bool fade = false);

    // ---- animation
    using Callback = std::function<void()>;
    void playActionOnce(const std::pair<std::string, std::string>& actions,
                        bool releaseAfter = false, Callback onHit = {}, Callback onDone = {});
    void playActionLoop(const std::string& name);
    // `jump` is {height, tilt factor}; speed in points per second; delay in seconds.
    void playLoopActionAndMoveTo(const std::string& action, engine::Vec2 target, double speed,
                                 std::pair<double, double> jump = {0, 1}, double delay = 0,
                                 Callback onDone = {});
    // The root scales to `target` in inTime/2 s, holds `hold` s and scales back to 1 (the
    // construction scale lives on spine_root) in outTime/2 s.
    void setScale(double target, double inTime, double hold, double outTime);

    // ---- HP bar and name, on the fighter's first frame. A fighter of a shown `type` without
    // a career takes career 1 (written to `career`).
    void setupUI(const FighterUi& fighter);
    void setHpPercent(double percent);

    // ---- floating messages
    void playFontMessage(const std::string& content, engine::FiniteActionPtr preAction = nullptr,
                         bool isImage = false, const engine::NodePtr& layer = nullptr,
                         double yOffset = 0);
    void playStaticMsg(const std::string& text, double seconds, engine::Vec2 position,
                       std::optional<engine::Color3B> colour = {},
                       const engine::NodePtr& parent = nullptr);

    // ---- entrance, death and revival
    // onReady runs once the fade-in is done (the fighter's readiness).
    void playBorn(Callback onReady = {});
    void playDeath(Callback done = {});
    void playRelive();

    // ---- darkening (only while a battle is on)
    void setBlack(bool on);
    void setBlackDie(bool on);
    void setBlack2(bool on);
    // Calls the darkening in force again with true, for layers built since.
    void reapplyBlack();

    // ---- head portraits
    std::shared_ptr<engine::ClippingNode> createHeroHead(engine::Size size = {80, 80});
    std::shared_ptr<engine::ClippingNode> createBattleHeroHead(engine::Size size = {80, 80});

    // Body, weapon, wings and head, those that are live.
    std::vector<SpinePtr> layers() const;
    bool isRootLive() const { return engine::isLive(root); }

    // ---- fields set by the renderer
    int64_t id = 0;
    bool active = true;
    engine::NodePtr root;
    std::shared_ptr<engine::Widget> spine_root;
    engine::Vec2 screen_pos;
    double base_scale = 1;
    std::string spine_name;
    SpinePtr spine;
    SpinePtr weapon;
    SpinePtr chibang;
    SpinePtr head;
    std::string weapon_res;
    std::string chibang_res;
    std::string head_res;
    std::map<std::string, std::shared_ptr<SpineRenderer>> effect_list;
    double role_height = 180;
    std::string current_anime;
    bool hit = false;
    int64_t dmg_show_cnt = 0;
    bool is_init = false;
    std::shared_ptr<engine::Sprite> shadow;
    std::shared_ptr<engine::Widget> hp_root;
    std::shared_ptr<engine::LoadingBar> ui_hp;
    std::shared_ptr<engine::ProgressTimer> ui_hp2;
    std::string hp_res;
    std::shared_ptr<engine::Label> name_label;
    std::shared_ptr<engine::Label> hp_num;  // developer mode only
    std::optional<std::string> black_type;
    bool is_die = false;

    // ---- fields the fighter sets
    std::string stand = "stand";
    std::string anime_die;
    bool is_mon_res = false;
    std::string shipin_res;
    int64_t pingfen = 0;
    std::string res;
    int64_t obj_type = 1;
    engine::Vec2 grid_pos;
    bool is_main_role = false;
    bool is_friend = false;
    std::optional<std::string> type;
    int64_t bid = 0;
    double role_width = 0;
    bool action_single = false;
    std::string event_res;
    SpinePtr event_spine;
    int64_t sex = 0;
    std::optional<int64_t> career;
    std::optional<engine::Vec2> chibang_xy_fix;
    std::optional<engine::Vec2> head_xy_fix;
    bool no_cb_act = false;
    std::shared_ptr<SpineRenderer> change_spine;
    // The team-talk bubble shown over the fighter; it forgets itself when deleted.
    std::shared_ptr<StoryBubble> story_bubble;

    // ---- the animation layer's working fields
    std::string anima_name;
    bool in_filter = false;
    int64_t hit_time = 0;
    int64_t hit_num = 1;
    bool in_animation = false;
    std::optional<std::string> is_attack;
    bool in_act = false;
    struct ShadowData {
        int num = 0;
        double speed = 0;
    };
    std::optional<ShadowData> shadow_data;
    std::vector<SpinePtr> shadow_list;

  private:
    void darken(const char* name, bool on, engine::Color3B colour);
    void blinkThen(double wait, Callback then, bool showAfter);
    std::shared_ptr<engine::ClippingNode> headClip(engine::Size size, bool still);
};

using SpineRendererPtr = std::shared_ptr<SpineRenderer>;

}  // namespace common
