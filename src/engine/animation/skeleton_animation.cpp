/*
 * Steps named animations along numbered tracks and fires start, event, complete and end callbacks
 * as their time passes. A per-frame update scales the clock's dt and hands it to advance, which
 * steps the tracks through advanceTrack; that picks the span to play, and playSpan moves track
 * time across events and iteration ends. Callbacks run in the middle of a step and may replace
 * entries, clear tracks or release the node, so state is written before a callback fires and
 * looked up again after it. Setting, queueing and clearing entries can therefore happen between
 * steps or from inside one.
 */
#include "engine/animation/skeleton_animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/director.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Frame times summed on the clock drift by a few ulps; a key within this of the step's end
// counts as reached.
constexpr double kTimeSlack = 1e-9;
// A pathological animation (tiny length, huge step) must not stall a frame.
constexpr int kMaxIterationsPerStep = 10000;
// An int's maximum fits a double exactly, so comparing against this before a cast keeps the value
// in range; casting a larger double to int is undefined.
constexpr double kMaxLoops = std::numeric_limits<int>::max();

}  // namespace

// With a duration of 1 and a track time of 2.5, a loop gives 0.5 and a non-looping entry gives 1.
// At exactly 2 the loop is back at 0. Zero length returns early because fmod by zero yields NaN.
double TrackEntry::getAnimationTime() const {
    const double d = anim_->duration;
    if (d <= 0) return 0;
    if (!loop_) return std::min(trackTime_, d);
    return std::fmod(trackTime_, d);
}

// ---------------------------------------------------------------- creation

std::shared_ptr<SkeletonAnimation> SkeletonAnimation::create(const std::string& jsonPath,
                                                             const std::string& atlasPath,
                                                             double scale) {
    return createWithData(SkeletonDataCache::getInstance().getData(jsonPath, atlasPath), atlasPath,
                          scale);
}

std::shared_ptr<SkeletonAnimation> SkeletonAnimation::createWithData(SkeletonDataPtr data,
                                                                     std::string atlasPath,
                                                                     double scale) {
    return Node::make<SkeletonAnimation>(std::move(data), std::move(atlasPath), scale);
}

SkeletonAnimation::SkeletonAnimation(SkeletonDataPtr data, std::string atlasPath, double scale)
    : data_(std::move(data)), atlasPath_(std::move(atlasPath)), scale_(scale) {
    // data_ must never be null, since the other methods dereference it unchecked. This runs before
    // the scale check, whose log line already reads the path from data_.
    if (!data_) {
        logError("SkeletonAnimation: made without skeleton data");
        data_ = std::make_shared<const SkeletonData>();
    }
    // The negated comparison also catches NaN, which would pass a plain scale_ <= 0 test; infinity
    // needs the second check.
    if (!(scale_ > 0) || !std::isfinite(scale_)) {
        logError("SkeletonAnimation: scale %f of \"%s\" is not positive, using 1", scale_,
                 data_->getJsonPath().c_str());
        scale_ = 1;
    }
}

std::string SkeletonAnimation::describe() const {
    std::string out = data_->getJsonPath();
    for (const auto& [index, track] : tracks_) {
        if (!track.current) continue;
        out += " t" + std::to_string(index) + "=" + track.current->getAnimationName();
        if (track.current->getLoop()) out += "(loop)";
    }
    return out;
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // Removal with cleanup drops node-bound entries; a node that comes back needs a new one.
    Scheduler& scheduler = Director::getInstance().getScheduler();
    // The isScheduled check keeps a node that re-enters with its update still alive from getting a
    // second one, which would play everything at double speed.
    if (!isReleased() && (updateId_ == 0 || !scheduler.isScheduled(updateId_))) {
        // timeScale_ is read on each tick, so a change takes effect without rescheduling.
        updateId_ = scheduleUpdate([this](double dt) { advance(dt * timeScale_); });
    }
}

// ---------------------------------------------------------------- queries

const SkeletonAnimationData* SkeletonAnimation::findAnimation(std::string_view name) const {
    return data_->findAnimation(name);
}

double SkeletonAnimation::getAnimationDuration(std::string_view name) const {
    const SkeletonAnimationData* a = data_->findAnimation(name);
    return a != nullptr ? a->duration : 0;
}

TrackEntryPtr SkeletonAnimation::getCurrent(int track) const {
    const auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current;
}

size_t SkeletonAnimation::getQueuedCount(int track) const {
    const auto it = tracks_.find(track);
    return it == tracks_.end() ? 0 : it->second.queue.size();
}

Rect SkeletonAnimation::getBoundingBox() const {
    const Rect& b = data_->getBounds();
    // The load scale applies in skeleton space first, and the node's own transform then acts on
    // the scaled box.
    const Rect local{b.origin.x * scale_, b.origin.y * scale_, b.size.width * scale_,
                     b.size.height * scale_};
    return getNodeToParentTransform().applyToRect(local);
}

// ---------------------------------------------------------------- tracks

TrackEntryPtr SkeletonAnimation::makeEntry(int track, const std::string& name, bool loop,
                                           double delay, const char* what) {
    // Callers run these checks before touching tracks_, so a refused call leaves no empty track
    // behind.
    if (track < 0) {
        logError("SkeletonAnimation %s: track %d of \"%s\" is negative", what, track,
                 data_->getJsonPath().c_str());
        return nullptr;
    }
    const SkeletonAnimationData* anim = data_->findAnimation(name);
    if (anim == nullptr) {
        logError("SkeletonAnimation %s: \"%s\" has no animation \"%s\"", what,
                 data_->getJsonPath().c_str(), name.c_str());
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    // anim_ points into this data, so sharing ownership keeps the pointer valid even after the
    // node is gone.
    e->data_ = data_;
    e->anim_ = anim;
    e->track_ = track;
    e->loop_ = loop;
    e->delay_ = std::isfinite(delay) ? delay : 0;
    return e;
}

TrackEntryPtr SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    TrackEntryPtr entry = makeEntry(track, name, loop, 0, "setAnimation");
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    TrackEntryPtr old = std::move(t.current);
    // Queued entries have never started, so they are flagged directly and no end callback is due
    // for them.
    for (auto& q : t.queue)
        q->ended_ = true;
    t.queue.clear();
    if (old) entry->mix_ = getMix(old->getAnimationName(), name);
    t.current = entry;
    // Last, so that an end callback sees the new state and may change it again.
    if (old) endEntry(track, old);
    // If the end callback set yet another animation, this entry may already have ended by the time
    // it is returned.
    return entry;
}

TrackEntryPtr SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop,
                                              double delay) {
    TrackEntryPtr entry = makeEntry(track, name, loop, delay, "addAnimation");
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    if (!t.current) {
        // Only an entry that becomes current on an empty track counts down delayLeft_. A queued
        // entry keeps it at 0, and switchTime reads its delay_ against the track time of the entry
        // before it.
        entry->delayLeft_ = std::max(0.0, entry->delay_);
        t.current = entry;
        return entry;
    }
    // The mix is looked up against the entry this one will follow, which is the last in the queue
    // rather than the one playing.
    const TrackEntryPtr& last = t.queue.empty() ? t.current : t.queue.back();
    entry->mix_ = getMix(last->getAnimationName(), name);
    t.queue.push_back(entry);
    return entry;
}

void SkeletonAnimation::clearTrack(int track) {
    const auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    TrackEntryPtr old = std::move(it->second.current);
    for (auto& q : it->second.queue)
        q->ended_ = true;
    // The track is erased before the end callback, so a callback that sets a new animation on this
    // index creates a fresh track that survives.
    tracks_.erase(it);
    if (old) endEntry(track, old);
}

void SkeletonAnimation::clearTracks() {
    // Ended entries are moved to a local list because an end callback may add tracks, which must
    // neither be wiped by the clear nor disturb the loop.
    std::vector<std::pair<int, TrackEntryPtr>> ended;
    for (auto& [index, t] : tracks_) {
        for (auto& q : t.queue)
            q->ended_ = true;
        if (t.current) ended.emplace_back(index, std::move(t.current));
    }
    tracks_.clear();
    for (auto& [index, e] : ended)
        endEntry(index, e);
}

void SkeletonAnimation::setMix(const std::string& from, const std::string& to, double duration) {
    if (!findAnimation(from) || !findAnimation(to)) {
        logError("SkeletonAnimation setMix: \"%s\" lacks \"%s\" or \"%s\"",
                 data_->getJsonPath().c_str(), from.c_str(), to.c_str());
        return;
    }
    // The key is ordered, so a mix from A to B says nothing about B to A. Entries already made
    // keep the mix they were given.
    mixes_[{from, to}] = std::isfinite(duration) ? std::max(0.0, duration) : 0;
}

double SkeletonAnimation::getMix(const std::string& from, const std::string& to) const {
    const auto it = mixes_.find({from, to});
    return it == mixes_.end() ? 0 : it->second;
}

void SkeletonAnimation::setTimeScale(double scale) {
    // NaN fails the comparison and also becomes 0. A scale of 0 freezes track time, yet steps
    // still run, so a new entry without a delay still starts and fires its events at time 0.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        logError("SkeletonAnimation setTimeScale: %f for \"%s\", using 0", scale,
                 data_->getJsonPath().c_str());
        scale = 0;
    }
    timeScale_ = scale;
}

// ---------------------------------------------------------------- pose, skin, callbacks

void SkeletonAnimation::setToSetupPose() {
    bonesInSetupPose_ = true;
    slotsInSetupPose_ = true;
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    // The empty name skips the lookup, as it selects no skin.
    if (!name.empty() && !data_->hasSkin(name)) {
        logError("SkeletonAnimation setSkin: \"%s\" has no skin \"%s\"",
                 data_->getJsonPath().c_str(), name.c_str());
        return false;
    }
    skin_ = name;
    return true;
}

void SkeletonAnimation::clearListeners() {
    onStart_ = nullptr;
    onEnd_ = nullptr;
    onComplete_ = nullptr;
    onEvent_ = nullptr;
}

bool SkeletonAnimation::hasListeners() const {
    return onStart_ || onEnd_ || onComplete_ || onEvent_;
}

// ---------------------------------------------------------------- playback

bool SkeletonAnimation::stillCurrent(int index, const TrackEntryPtr& e) const {
    // Looks the track up afresh because a callback may have erased it. The caller's shared pointer
    // keeps e alive, so a new entry cannot reuse its address and pass for it.
    if (isReleased()) return false;
    const auto it = tracks_.find(index);
    return it != tracks_.end() && it->second.current == e;
}

void SkeletonAnimation::beginEntry(int index, const TrackEntryPtr& e) {
    // Set before the callback, so that replacing the entry from inside it still fires end for the
    // entry.
    e->started_ = true;
    if (onStart_) {
        const StartListener fn = onStart_;  // the callback may replace itself
        fn(index, e->getAnimationName());
    }
}

void SkeletonAnimation::endEntry(int index, const TrackEntryPtr& e) {
    if (e->ended_) return;
    // Set before the callback, so a nested clear or replace cannot fire end twice.
    e->ended_ = true;
    if (e->started_ && onEnd_) {
        const EndListener fn = onEnd_;
        fn(index, e->getAnimationName());
    }
}

// Gives the switch moment in the current entry's track time. With duration 1 and two loops done at
// time 2.4, a next entry without delay begins at 3. With a delay of 2 it is already due, so the
// result is 2.4, meaning at once.
double SkeletonAnimation::switchTime(const TrackEntry& current, const TrackEntry& next) const {
    if (next.delay_ > 0) return std::max(next.delay_, current.trackTime_);
    const double d = current.anim_->duration;
    if (d <= 0 || (current.loops_ >= 1 && !current.loop_)) return current.trackTime_;
    if (!current.loop_) return d;
    return d * (current.loops_ + 1);  // the end of the iteration in progress
}

void SkeletonAnimation::advance(double dt) {
    // Negative, NaN and infinite steps count as 0 rather than returning, so pending starts and
    // events at time 0 still fire.
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    if (tracks_.empty() || isReleased()) return;
    const NodePtr keep = shared_from_this();  // callbacks may release the node
    std::vector<int> indexes;
    indexes.reserve(tracks_.size());
    // Callbacks may add or erase tracks, so the loop walks a copy of the indexes. An erased track
    // is skipped by the lookup in advanceTrack, and an index added meanwhile waits for the next
    // step.
    for (const auto& [index, t] : tracks_)
        indexes.push_back(index);
    for (const int index : indexes) {
        if (isReleased()) return;
        advanceTrack(index, dt);
    }
}

void SkeletonAnimation::advanceTrack(int index, double dt) {
    // Each pass either finishes the step or moves on to the next queued entry.
    for (size_t guard = 0; guard < 100000; ++guard) {
        const auto it = tracks_.find(index);
        if (it == tracks_.end() || !it->second.current) return;
        const TrackEntryPtr e = it->second.current;
        if (e->delayLeft_ > 0) {
            if (dt < e->delayLeft_) {
                e->delayLeft_ -= dt;
                return;
            }
            // What remains after the delay is played in the same step: dt 0.3 with 0.2 left to
            // wait plays 0.1.
            dt -= e->delayLeft_;
            e->delayLeft_ = 0;
        }
        if (!e->started_) {
            beginEntry(index, e);
            if (!stillCurrent(index, e)) return;
        }
        // Cleared after the start callback, so a setup pose requested there is lost at once, while
        // one requested from an event or complete callback lasts until the next pass that plays
        // this or another track.
        bonesInSetupPose_ = false;
        slotsInSetupPose_ = false;
        const double target = e->trackTime_ + dt;
        const auto& queue = tracks_[index].queue;
        const TrackEntryPtr next = queue.empty() ? nullptr : queue.front();
        const double at = next ? switchTime(*e, *next) : 0;
        // Without a follower, or with one not due within this step, the whole step goes to the
        // current entry.
        if (!next || at > target + kTimeSlack) {
            playSpan(index, e, target, false);
            return;
        }
        if (!playSpan(index, e, at, true)) return;
        // Leftover time goes to the next entry. At time 0.9 with dt 0.3 and a switch at 1, it gets
        // 0.2. The clamp covers a switch accepted slightly beyond the target because of the slack.
        dt = std::max(0.0, target - at);
        Track& t = tracks_[index];
        if (t.queue.empty() || t.queue.front() != next) continue;  // a callback changed it
        t.queue.erase(t.queue.begin());
        t.current = next;
        // The next entry is already current here, so the end callback sees it; its own start fires
        // on the following pass.
        endEntry(index, e);
        if (!stillCurrent(index, next)) return;
    }
}

bool SkeletonAnimation::playSpan(int index, const TrackEntryPtr& e, double to, bool switching) {
    const SkeletonAnimationData& anim = *e->anim_;
    const double d = anim.duration;
    const auto& events = anim.events;
    for (int iterations = 0;; ++iterations) {
        if (!e->loop_ && e->loops_ >= 1) break;  // holding the last pose
        // Only positive durations get this far, since a zero-length animation leaves the loop
        // after one pass, so the division is defined. A 2 s step over a 0.0001 s loop would need
        // about 20000 passes; after 10000 the count is computed instead.
        if (iterations >= kMaxIterationsPerStep) {
            // Skip ahead without callbacks rather than stall the frame.
            // A tiny length makes the count overflow an int; it stays at the largest one.
            const double whole = std::floor(to / d);
            e->loops_ =
                whole < kMaxLoops ? static_cast<int>(whole) : std::numeric_limits<int>::max();
            const double local = to - e->loops_ * d;
            // Events of the iteration landed in that are already past are skipped silently, so
            // they do not fire late on the next step.
            e->nextEvent_ = 0;
            while (e->nextEvent_ < events.size() && events[e->nextEvent_].time <= local)
                ++e->nextEvent_;
            break;
        }
        const double start = d * e->loops_;
        // Event times are relative to the iteration: with duration 1 and two loops done, an event
        // at 0.25 falls due at 2.25. The scan stops at the first event not yet due, so it relies
        // on events being sorted by time.
        while (e->nextEvent_ < events.size() &&
               start + events[e->nextEvent_].time <= to + kTimeSlack) {
            // The index moves on before the callback, so the event cannot fire again.
            const SkeletonEventKey& ev = events[e->nextEvent_++];
            // Track time is brought to the event's moment first, so a listener reading the entry
            // sees that time rather than the end of the step; max keeps it from running backwards.
            e->trackTime_ = std::max(e->trackTime_, start + ev.time);
            if (onEvent_) {
                const EventListener fn = onEvent_;
                fn(index, anim.name, ev);
                if (!stillCurrent(index, e)) return false;
            }
        }
        const double end = start + d;
        if (end > to + kTimeSlack) break;
        if (e->loops_ == std::numeric_limits<int>::max()) break;  // the count cannot go on
        // Count, event index and time all describe the finished iteration before the callback
        // runs, so the listener receives 1 after the first.
        ++e->loops_;
        e->nextEvent_ = 0;
        e->trackTime_ = std::max(e->trackTime_, end);
        if (onComplete_) {
            const CompleteListener fn = onComplete_;
            fn(index, anim.name, e->loops_);
            if (!stillCurrent(index, e)) return false;
        }
        // A zero-length loop completes once per step; a switch happens at this very end.
        if (!e->loop_ || d <= 0 || (switching && end >= to - kTimeSlack)) break;
    }
    // Time keeps growing while a finished entry holds its last pose, which lets a delayed follower
    // still come due. max preserves an end that was reached up to the slack beyond the target.
    e->trackTime_ = std::max(e->trackTime_, to);
    return true;
}

}  // namespace engine
