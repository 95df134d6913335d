#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/core/node.h"

namespace engine {

// One animation played on a track. The handle stays valid after the entry has ended.
class TrackEntry {
  public:
    int getTrackIndex() const { return track_; }
    const std::string& getAnimationName() const { return anim_->name; }
    double getAnimationDuration() const { return anim_->duration; }
    bool getLoop() const { return loop_; }
    double getDelay() const { return delay_; }
    // Seconds played since the entry began (after its delay), not wrapped.
    double getTrackTime() const { return trackTime_; }
    // Position inside the animation: wrapped for a loop, held at the end otherwise.
    double getAnimationTime() const;
    // Iterations finished so far.
    int getLoopCount() const { return loops_; }
    // From setMix for the entry it follows; recorded only, playback does not blend.
    double getMixDuration() const { return mix_; }
    bool hasStarted() const { return started_; }
    bool hasEnded() const { return ended_; }

  private:
    friend class SkeletonAnimation;
    SkeletonDataPtr data_;  // keeps anim_ alive for as long as the handle lives
    const SkeletonAnimationData* anim_ = nullptr;
    int track_ = 0;
    bool loop_ = false;
    double delay_ = 0;
    double delayLeft_ = 0;  // a current entry waits this long before it begins
    double trackTime_ = 0;
    double mix_ = 0;
    int loops_ = 0;
    size_t nextEvent_ = 0;  // first event of the current iteration not fired yet
    bool started_ = false;
    bool ended_ = false;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// A skeleton animation node (nothing is drawn): tracks of animations whose time, events and
// completions follow the engine clock.
//
// Data comes from SkeletonDataCache (shared by every node of one json). Missing files give the
// default data (no animations, 0 x 0 box); setAnimation of a name the data lacks logs and
// changes nothing.
//
// Timing. Time advances in a node-bound per-frame update, so only while the node is in the
// running scene, by the frame's dt (already scaled by the scheduler) times getTimeScale().
// Tracks are stepped in index order. For each entry, with d its duration and k = 0, 1, ...
// its iterations (only k = 0 when not looping):
//  - start fires on the first step in which the entry plays (after any delay), before its
//    events; end fires once when a started entry is replaced, cleared or followed by the next
//    queued entry. A queued entry dropped before it started fires neither.
//  - an event at time t fires when the track time passes k*d + t; on the entry's first step
//    its time 0 counts as passed, so an event at 0 fires then. Within a step events fire in
//    timeline order, each once per iteration.
//  - complete fires when the track time passes (k+1)*d, after that iteration's events and
//    before the next iteration's, with the number of iterations finished (1 for the first).
//    A looping entry goes on; a non-looping one completes once and then holds its last pose
//    (no further events) until something replaces it. A zero-length animation completes on
//    its first step (looping: on every step).
//  - addAnimation queues behind the last entry of the track. A queued entry with delay <= 0
//    begins at the first iteration end of the entry before it (for a non-looping one: its
//    end, or at once when that is past); with delay > 0 it begins that many seconds after
//    the entry before it began. It begins with the step's leftover time, so a long step can
//    pass through several entries. On an empty track the entry becomes current and waits its
//    delay (when positive) before it begins.
//  - an entry set from inside a callback begins on the next step; the step does not go on
//    with the entry the callback replaced.
// Callbacks are std::function, one of each kind, replaceable; clearListeners() drops all.
class SkeletonAnimation : public Node {
  public:
    using StartListener = std::function<void(int track, const std::string& animation)>;
    using EndListener = StartListener;
    using CompleteListener =
        std::function<void(int track, const std::string& animation, int loopCount)>;
    using EventListener =
        std::function<void(int track, const std::string& animation, const SkeletonEventKey& event)>;

    // `scale` scales the skeleton's own coordinates (the bounding box), like a load scale.
    static std::shared_ptr<SkeletonAnimation> create(const std::string& jsonPath,
                                                     const std::string& atlasPath,
                                                     double scale = 1);
    static std::shared_ptr<SkeletonAnimation> createWithData(SkeletonDataPtr data,
                                                             std::string atlasPath,
                                                             double scale = 1);

    explicit SkeletonAnimation(SkeletonDataPtr data, std::string atlasPath, double scale = 1);
    const char* kind() const override { return "SkeletonAnimation"; }
    // The json path, then per track "tN=name" with "(loop)" for a looping entry.
    std::string describe() const override;
    void onEnter() override;

    const std::string& getJsonPath() const { return data_->getJsonPath(); }
    const std::string& getAtlasPath() const { return atlasPath_; }
    const SkeletonDataPtr& getData() const { return data_; }
    double getSkeletonScale() const { return scale_; }

    const SkeletonAnimationData* findAnimation(std::string_view name) const;
    std::vector<std::string> getAnimationNames() const { return data_->getAnimationNames(); }
    // 0 for an unknown name.
    double getAnimationDuration(std::string_view name) const;

    // ---- tracks (negative indexes and unknown names: logged, nullptr, nothing changes)
    TrackEntryPtr setAnimation(int track, const std::string& name, bool loop);
    TrackEntryPtr addAnimation(int track, const std::string& name, bool loop, double delay = 0);
    TrackEntryPtr getCurrent(int track = 0) const;
    // Entries waiting behind the current one.
    size_t getQueuedCount(int track = 0) const;
    void clearTrack(int track = 0);
    void clearTracks();

    void setMix(const std::string& from, const std::string& to, double duration);
    // 0 when none was set.
    double getMix(const std::string& from, const std::string& to) const;

    // A negative scale is logged and taken as 0.
    void setTimeScale(double scale);
    double getTimeScale() const { return timeScale_; }

    // ---- pose and skin (state only: the pose flags stay set until a step applies a track)
    void setToSetupPose();
    void setBonesToSetupPose() { bonesInSetupPose_ = true; }
    void setSlotsToSetupPose() { slotsInSetupPose_ = true; }
    bool isBonesInSetupPose() const { return bonesInSetupPose_; }
    bool isSlotsInSetupPose() const { return slotsInSetupPose_; }
    // An unknown skin is logged and refused; "" shows no skin.
    bool setSkin(const std::string& name);
    const std::string& getSkin() const { return skin_; }

    // The data's box (x, y, width, height) times the load scale, through the node's position,
    // scale and rotation; the node's own content size stays 0.
    Rect getBoundingBox() const override;

    // ---- callbacks
    void setStartListener(StartListener fn) { onStart_ = std::move(fn); }
    void setEndListener(EndListener fn) { onEnd_ = std::move(fn); }
    void setCompleteListener(CompleteListener fn) { onComplete_ = std::move(fn); }
    void setEventListener(EventListener fn) { onEvent_ = std::move(fn); }
    void clearListeners();
    bool hasListeners() const;

    // Advances every track by `dt` seconds of skeleton time (already scaled). The node's
    // update calls it; tests may too.
    void advance(double dt);

  private:
    struct Track {
        TrackEntryPtr current;
        std::vector<TrackEntryPtr> queue;
    };

    TrackEntryPtr makeEntry(int track, const std::string& name, bool loop, double delay,
                            const char* what);
    void advanceTrack(int index, double dt);
    // Plays the current entry up to track time `to`, firing what falls due; with
    // `switching` a loop stops at an iteration end reached at `to`. False when a callback
    // changed the track or released the node.
    bool playSpan(int index, const TrackEntryPtr& e, double to, bool switching);
    bool stillCurrent(int index, const TrackEntryPtr& e) const;
    // Fires end for a started entry.
    void endEntry(int index, const TrackEntryPtr& e);
    void beginEntry(int index, const TrackEntryPtr& e);
    double switchTime(const TrackEntry& current, const TrackEntry& next) const;

    SkeletonDataPtr data_;
    std::string atlasPath_;
    double scale_ = 1;
    double timeScale_ = 1;
    std::map<int, Track> tracks_;
    std::map<std::pair<std::string, std::string>, double> mixes_;
    std::string skin_;
    bool bonesInSetupPose_ = true;
    bool slotsInSetupPose_ = true;
    ScheduleId updateId_ = 0;

    StartListener onStart_;
    EndListener onEnd_;
    CompleteListener onComplete_;
    EventListener onEvent_;
};

using SkeletonAnimationPtr = std::shared_ptr<SkeletonAnimation>;

}  // namespace engine
