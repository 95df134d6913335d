#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
enum class ParticlePositionType;
}  // namespace engine

// Short visual effects and transitions. Effects go to the toast layer (MSG_TAG) unless the
// caller gives a parent.

namespace common {

class MultiParticle;

// Where a one-shot effect goes: a node (at z-order 99) or a node with its own z-order. Left
// empty: the toast layer.
struct EffectParent {
    engine::NodePtr node;
    std::optional<int> z;
    EffectParent() = default;
    EffectParent(engine::NodePtr n) : node(std::move(n)) {}  // implicit: a node alone will do
    EffectParent(engine::NodePtr n, int zOrder) : node(std::move(n)), z(zOrder) {}
};

inline constexpr int kEffectZOrder = 99;

// The queue of one-shot skeleton effects: one plays at a time, the others wait their turn. A
// watchdog ("play_effect_timeout", 1 s) clears the playing mark of an effect that runs long, so
// that a later call plays at once; waiting effects start only when one finishes.
class EffectOnceQueue {
  public:
    static constexpr const char* kWatchdogName = "play_effect_timeout";
    static constexpr double kWatchdogTime = 1;

    struct Request {
        std::string name;
        double x = 0;
        double y = 0;
        EffectParent parent;
        std::function<void()> onFinish;
        bool ignorePlaying = false;
        bool ignoreBattle = false;
    };

    static EffectOnceQueue& getInstance();
    EffectOnceQueue(const EffectOnceQueue&) = delete;
    EffectOnceQueue& operator=(const EffectOnceQueue&) = delete;

    void play(Request request);

    size_t waitingCount() const { return waiting_.size(); }
    bool isPlaying() const { return playing_; }
    // The effect that last started and has not ended.
    const std::optional<std::string>& lastName() const { return last_; }

  private:
    EffectOnceQueue();
    void start(Request request);
    void finish(const std::function<void()>& onFinish);

    std::deque<Request> waiting_;  // _effect_once
    bool playing_ = false;         // _effect_once_playing
    std::optional<std::string> last_;
    uint64_t generation_ = 1;
};

// ---- one-shot skeleton effects

// Plays the effect once through the queue. During a battle without ignoreBattle the queue is
// emptied and nothing plays. While one plays, a request waits (ignorePlaying starts it at
// once); a request named like the playing one is dropped.
void playEffectOnce(const std::string& name, double x, double y, EffectParent parent = {},
                    std::function<void()> onFinish = {}, bool ignorePlaying = false,
                    bool ignoreBattle = false);
// Plays at once, outside the queue, on a required parent at z-order 99; the node removes itself
// when the animation completes.
std::shared_ptr<engine::SkeletonAnimation> playEffectOnce2(const std::string& name, double x,
                                                           double y, const engine::NodePtr& parent,
                                                           double scaleX = 1);
// The drop-in of an object appearing in the scene: it falls 600 into place over 0.3 s while
// growing from 0.1 to 1, then effect "E60405" plays under it and onDone runs.
void dropBornEffect(const engine::NodePtr& node, std::function<void()> onDone = {});

// ---- particles

std::shared_ptr<engine::ParticleSystem> createParticle(const std::string& name);
std::shared_ptr<engine::ParticleSystem> createParticle(const std::string& name,
                                                       engine::ParticlePositionType type);
std::shared_ptr<engine::ParticleSystem> playParticleEffect(const std::string& name = "star01",
                                                           std::optional<double> x = {},
                                                           std::optional<double> y = {},
                                                           const engine::NodePtr& parent = nullptr,
                                                           int z = 0, bool grouped = false);
// The composite effect of MultiparticleParam[key]. With seconds above 0, onDone runs after that
// long and the node removes itself; otherwise its owner removes it.
std::shared_ptr<MultiParticle> playParticleEffectOnce(
    const engine::Value& key, std::optional<double> x = {}, std::optional<double> y = {},
    double seconds = -1, std::function<void()> onDone = {}, const engine::NodePtr& parent = nullptr,
    double scale = 1, int z = 0);
// Two "P001" particles circling the rectangle at one speed; the second starts at the opposite
// corner and is hidden.
std::pair<std::shared_ptr<engine::ParticleSystem>, std::shared_ptr<engine::ParticleSystem>>
playParticleRectEffect(const engine::NodePtr& parent = nullptr, double x1 = 300, double y1 = 200,
                       double x2 = 600, double y2 = 400, double time = 3, double inset = 5,
                       const std::string& background = "");
// A "P001" particle travelling an ellipse around the centre, one step every max(2, frames)
// frames.
std::shared_ptr<engine::ParticleSystem> playParticleCircleEffect(
    const engine::NodePtr& parent = nullptr, engine::Vec2 centre = {640, 360}, double rx = 200,
    double ry = 100, int frames = 2, bool reverse = false, const std::string& background = "",
    bool depthSort = true);

// ---- transitions

// The black entering-battle wipe on the loading layer: closes in 0.8 x speed s, at 1 x speed s
// runs onMiddle and opens up and down, 0.8 x speed s later runs onEnd and goes. Touches are
// taken while it runs.
void playAutomateBeginFight(double speed = 1, std::function<void()> onMiddle = {},
                            std::function<void()> onEnd = {});
// The same contract without the wipe: onMiddle, then onEnd, at once.
void playAutomateBeginFightII(double speed = 1, std::function<void()> onMiddle = {},
                              std::function<void()> onEnd = {});
// A panel dropping in from above the screen to its vertical centre.
void playOpenAction(const engine::NodePtr& node, double duration,
                    std::function<void()> onDone = {});
// Does nothing; the main view never hides this way.
void hideMainView(bool flag);
bool isMainViewHide();

}  // namespace common
