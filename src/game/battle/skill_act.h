#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/spine_renderer.h"
#include "engine/core/actions.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "game/battle/bmp_font.h"
#include "game/battle/fighter_record.h"

namespace game {

// The battle's action primitives: the pieces the playback's verbs build every fighter's play
// from. Durations are design frames (one lasts 2 / DEFAULT_FPS s) unless said otherwise.
// Returned actions run on the acting fighter's renderer root; an act opened by a primitive is
// closed exactly once. Sequences skip absent steps.
class SkillAct {
  public:
    using Callback = std::function<void()>;
    using Action = engine::FiniteActionPtr;
    using Renderer = common::SpineRendererPtr;
    using SpinePtr = engine::SkeletonAnimationPtr;

    // ---- time
    // Seconds of `frames` design frames.
    static double frameSeconds(double frames);
    static Action dt(double frames);
    // The action after a wait, or the action itself for 0 or absent frames.
    static Action addDelay(std::optional<double> frames, Action action);
    static Action normalStart(const FighterPtr& fighter);
    static Action normalFinish(const FighterPtr& fighter);
    // Open, wait, the action, close.
    static Action addDelayEx(const FighterPtr& fighter, std::optional<double> frames,
                             Action action);

    // ---- movement
    static Action move(const FighterPtr& fighter, const Renderer& renderer,
                       const std::string& animation, engine::Vec2 point, double frames,
                       double facing, bool turn, bool loop = false, Callback arrival = {});
    // Dismounts a live spirit companion at once, then the delayed, act-holding move.
    static Action moveTo(const FighterPtr& fighter, const Renderer& renderer,
                         const std::string& animation, double facing, engine::Vec2 point,
                         std::optional<double> delay, double frames, bool turn);
    // The delayed, act-holding move that remounts the companion on arrival.
    static Action moveBack(const FighterPtr& fighter, const Renderer& renderer,
                           const std::string& animation, double facing, engine::Vec2 point,
                           std::optional<double> delay, double frames, bool turn);
    static Action scaleTo(const FighterPtr& fighter, const Renderer& renderer,
                          std::optional<double> delay, double frames, double scale);
    static Action jump(const FighterPtr& fighter, std::optional<double> delay, double frames,
                       engine::Vec2 point, double height, int jumps);
    static Action hide(const FighterPtr& fighter, std::optional<double> delay);
    static Action show(const FighterPtr& fighter, std::optional<double> delay);
    // The act closes as soon as the fades have started.
    static Action fadeOut(const FighterPtr& fighter, const Renderer& renderer,
                          std::optional<double> delay, double frames);
    static Action fadeIn(const FighterPtr& fighter, const Renderer& renderer,
                         std::optional<double> delay, double frames);
    // No act: wait delay, on(), wait frames, off().
    static Action blackScreen(const FighterPtr& fighter, std::optional<double> delay, double frames,
                              Callback on, Callback off);
    // After-images: on(), wait frames, off(), holding an act.
    static Action shadow(const FighterPtr& fighter, std::optional<double> delay, double frames,
                         Callback on, Callback off);
    static Action shakeScreen(const FighterPtr& fighter, std::optional<double> delay,
                              int64_t preset);
    // Turns the node toward the point at once; a zero-length leg keeps its rotation.
    static void changeRotation(const engine::NodePtr& node, engine::Vec2 point, double facing = 1);
    // Eight moves of seconds / 8 (seconds, not design frames) easing into the point (flag set,
    // horizontal) or out of it; the vertical form reads the flag the other way.
    static Action addMoveTo(double seconds, double distance, engine::Vec2 point, bool flag,
                            bool vertical = false);

    // ---- attacks, hurts and numbers
    static Action attack(const FighterPtr& fighter, std::optional<double> delay,
                         const std::string& animation, Callback onHit = {}, Callback onBefore = {},
                         Callback onComplete = {}, bool turn = false);
    static Action escape(const FighterPtr& fighter, std::optional<double> delay, double frames,
                         const std::string& animation, engine::Vec2 firstPoint,
                         std::optional<engine::Vec2> secondPoint, bool fled);
    static Action leftRight(double seconds = 1, int count = 1, double amplitude = 10);
    static void hurt(const FighterPtr& attacker, const Renderer& targetRenderer,
                     const FighterPtr& target, const std::string& animation = "hurt");
    static void miss(const FighterPtr& attacker, const Renderer& targetRenderer,
                     engine::Vec2 dodgePoint);
    // hitType: ConfBattle.FightType (0 miss, 1 hit, 2 critical).
    static void playDmgMessage(const FighterPtr& fighter, int64_t value, int64_t hitType,
                               std::optional<int64_t> index = {});

    // ---- number fonts (1 to 9)
    static BmpFontPtr getBmpFont(int64_t value, int font = 1, bool unsignedText = false);
    static BmpFontPtr getTimeNum(int64_t value);
    // Text of a number: "/" before a negative one, "." before the others, digits alone when
    // unsigned.
    static std::string numberText(int64_t value, bool unsignedText);
    static double fontScale(int font);

    // ---- effects
    struct EffectList {
        std::string up;    // above the host
        std::string down;  // below it
        bool attach = false;
        std::optional<double> delay_time;  // stagger step in design frames
    };
    static void effectUser(const FighterPtr& fighter, std::optional<double> delay,
                           const Renderer& host, const EffectList& effects, double facing,
                           bool release, double y = 0, double x = 0, Callback onStart = {});
    static void effectArea(const FighterPtr& fighter, const EffectList& effects, double facing,
                           bool release, engine::Vec2 point, Callback onHit = {});
    struct FlyTiming {
        std::vector<double> time_list;  // [0] the total, then each leg's share, then the return's
        double time_all = 0;            // design frames
        double delay_time = 0;
    };
    static Action flyItem(const FighterPtr& fighter, const Renderer& renderer, double facing,
                          const std::vector<engine::Vec2>& points, const FlyTiming& timing,
                          const std::string& effect, bool returns, Callback onArrive = {},
                          double launchHeight = 0, const std::string& trail = "");
    static void clearEffect(const Renderer& host, const std::string& name);
    static void clearAllEffect(const Renderer& host);
    static std::optional<int64_t> getSpineEffect(const std::string& name);
    static void showEffectName(const FighterPtr& fighter, const FighterPtr& target,
                               const std::string& text);

    // ---- skeleton loading
    static void addSpine(const std::string& name, const std::string& sheet = "",
                         bool uncounted = false);
    static void addSpine(const engine::Value& nameOrList, const std::string& sheet = "",
                         bool uncounted = false);
    static void addSpine(const char* name, const std::string& sheet = "", bool uncounted = false) {
        addSpine(std::string(name), sheet, uncounted);
    }
    static void addSpineBySkill(int64_t skillId, const std::string& model = "",
                                bool withAttack = false);
    static void addSpineByMagic(const engine::Value& plays);
    static void addSpineByAct(const engine::Value& entry);
    static void preloadFristBattleRes();
    static bool isRgba8888(const std::string& json);

    // ---- animation layers and skeleton events
    using Ready = std::function<void(const SpinePtr&)>;
    static void setAnimation(const Renderer& renderer, const std::string& name, bool loop,
                             Ready ready = {});
    static void createShadow(const Renderer& renderer);
    static Action setAnimaWithEvent(const FighterPtr& fighter, const std::string& name,
                                    Callback onHit, Callback onComplete, const Renderer& renderer,
                                    bool loop = false, bool turn = false);
    static Action setAnimaWithEventUpDown(const Renderer& renderer, const std::string& name,
                                          bool loop);
    static Action setAnimaWithEventFinish(const FighterPtr& fighter, const std::string& name,
                                          Callback onHit, Callback onComplete,
                                          const Renderer& renderer, bool loop = false);

    // The stagger counter shared by every effect: unset at first, -1 after one without stagger.
    static std::optional<int64_t> effect_count;
    static const std::vector<std::string> EFFECT_RGBA_8888_LIST;

    // The battle screen's layers the primitives place things on; null without a screen.
    static engine::NodePtr roleLayer();
    static engine::NodePtr effectLayer0();
    static engine::NodePtr effectLayer2();
};

}  // namespace game
