/*
 * Plays composed effects described by dynamic tables and builds small preview scenes for them. On
 * entering the scene a MultiParticle groups its descriptions by start frame, then counts frames
 * and adds a SingleParticle for each one due; a piece picks its content, starts its motion when it
 * enters and reports back when it leaves. Once all pieces have reported, the composite can remove
 * itself. ParticleCreateFunc is separate from this: it reads a description by position and hands
 * it to one of the preview builders. Both sides share the spline action and the frame rate.
 */
#include "common/multi_particle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <utility>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/effects.h"
#include "common/node_factories.h"
#include "common/spine_pool.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"

namespace common {

using engine::Value;
using engine::Vec2;

namespace {

constexpr double kFramesPerSecond = 60;
constexpr double kTwoPi = 2 * std::numbers::pi;

Vec2 pointOf(const Value& v, Vec2 def = {}) {
    // A missing coordinate falls back by itself: {y = 5} with the default (1, 1) gives (1, 5).
    if (!v.isTable()) return def;
    return {v["x"].toNumber(def.x), v["y"].toNumber(def.y)};
}

// Frames of a motion as seconds; a frame count that is no positive number falls back (logged).
double framesToSeconds(const Value& frames, double def, const char* what) {
    // An absent time uses the default count, while a value that does not convert becomes -1 and is
    // logged below. 90 frames are 1.5 seconds.
    const double n = frames.isNil() ? def : frames.toNumber(-1);
    if (!(n > 0)) {
        engine::logError("particle piece: %s time %s is no positive frame count", what,
                         frames.debugString().c_str());
        return def / kFramesPerSecond;
    }
    return n / kFramesPerSecond;
}

// Moves through control points given as offsets from where the node stands when a pass
// starts, along a cardinal spline of the given tension.
class CardinalSplineBy final : public engine::ActionInterval {
  public:
    CardinalSplineBy(double duration, std::vector<Vec2> points, double tension)
        : engine::ActionInterval(duration), points_(std::move(points)), tension_(tension) {}

    void startWithTarget(engine::Node* target) override {
        engine::ActionInterval::startWithTarget(target);
        // Taken at the start rather than at construction, because the points are offsets and the
        // node may have moved since.
        origin_ = target->getPosition();
    }

    void update(double t) override {
        if (target_ == nullptr || points_.empty()) return;
        target_->setPosition(origin_ + at(std::clamp(t, 0.0, 1.0)));
    }

    engine::ActionPtr clone() const override {
        return std::make_shared<CardinalSplineBy>(getDuration(), points_, tension_);
    }

  private:
    Vec2 point(std::ptrdiff_t i) const {
        // Indices past either end repeat the end point, which gives the first and last segments
        // the outer neighbours they lack: of three points, -1 means point 0 and 4 means point 2.
        const auto last = static_cast<std::ptrdiff_t>(points_.size()) - 1;
        return points_[static_cast<size_t>(std::clamp<std::ptrdiff_t>(i, 0, last))];
    }

    Vec2 at(double t) const {
        if (points_.size() == 1) return points_[0];
        const double segment = 1.0 / static_cast<double>(points_.size() - 1);
        std::ptrdiff_t p = 0;
        double local = 1;
        // At the end p is the last point and local is 1, so the third weight is 1, the others are
        // 0 and the node lands exactly on the last point.
        if (t >= 1) {
            p = static_cast<std::ptrdiff_t>(points_.size()) - 1;
        } else {
            // With five points a segment is 0.25: t = 0.6 gives p = 2 and local = (0.6 - 0.5) /
            // 0.25 = 0.4.
            p = static_cast<std::ptrdiff_t>(t / segment);
            local = (t - segment * static_cast<double>(p)) / segment;
        }
        const Vec2 p0 = point(p - 1);
        const Vec2 p1 = point(p);
        const Vec2 p2 = point(p + 1);
        const Vec2 p3 = point(p + 2);
        const double t2 = local * local;
        const double t3 = t2 * local;
        // The four weights add up to 1. Tension 1 makes s 0, so only p1 and p2 count and the path
        // is straight between them; at tension 0 and local 0.5 the weights are -0.0625, 0.5625,
        // 0.5625 and -0.0625, which bends it into a smooth curve.
        const double s = (1 - tension_) / 2;
        const double b1 = s * ((-t3 + 2 * t2) - local);
        const double b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
        const double b3 = s * (t3 - 2 * t2 + local) + (-2 * t3 + 3 * t2);
        const double b4 = s * (t3 - t2);
        return {p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4,
                p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4};
    }

    std::vector<Vec2> points_;
    double tension_;
    Vec2 origin_;
};

// Runs once, or for ever when the piece loops; a motion run once removes the piece.
void runMotion(engine::Node& piece, const engine::IntervalActionPtr& motion, bool loop) {
    if (loop) {
        piece.runAction(engine::RepeatForever::create(motion));
    } else {
        piece.runAction(engine::Sequence::create({motion, engine::RemoveSelf::create()}));
    }
}

}  // namespace

// ---------------------------------------------------------------- SingleParticle

std::shared_ptr<SingleParticle> SingleParticle::create(const Value& description) {
    auto piece = engine::Node::make<SingleParticle>(description);
    piece->build();
    return piece;
}

SingleParticle::SingleParticle(const Value& description) : data_(description) {}

void SingleParticle::build() {
    // The first match wins: a particle file, then a skeleton, then a plain picture as the fallback
    // for whatever is left. An empty res_id skips the first two.
    const Value& description = data_;
    const std::string resId = description["res_id"].toText();
    auto& files = engine::FileUtils::getInstance();
    const std::string particleFile =
        resId.empty()
            ? std::string()
            : base::FeatureLinks::call("PathTool.getParticleRes", {Value(resId)}).toText();
    if (!particleFile.empty() && files.isFileExist(particleFile)) {
        auto particle = engine::ParticleSystem::create(particleFile);
        // An absent is_relay counts as 1; with another number the system keeps its own position
        // type.
        const Value relay = description["is_relay"];
        if (relay.isNil() || relay.toInt(0) == 1) {
            particle->setPositionType(engine::ParticlePositionType::RELATIVE);
        }
        content_ = particle;
        res_type_ = "particle";
    } else if (const SpineFiles spine = spineFilesOf("PathTool.getSpineByName", {Value(resId)});
               !resId.empty() && !spine.json.empty() && files.isFileExist(spine.json)) {
        spine_type_ =
            base::FeatureLinks::call("PathTool.getSpineTypeByName", {Value(resId)}).toText();
        const SpineFiles chosen =
            spine_type_ == "role"
                ? spineFilesOf("PathTool.getSpineByName", {Value(resId), Value("stand")})
                : spine;
        content_ = spSkeletonAnimationCreate(chosen.json, chosen.atlas);
        res_type_ = "spine";
    } else {
        const std::string picture =
            base::FeatureLinks::call("PathTool.getParticleBg", {Value(resId)}).toText();
        content_ = createSprite(picture);
        res_type_ = "picture";
    }
    addChild(content_);
}

std::string SingleParticle::describe() const {
    return res_type_ + " " + data_["res_id"].toText();
}

void SingleParticle::onEnter() {
    engine::Node::onEnter();
    play();
}

void SingleParticle::onExit() {
    engine::Node::onExit();
    // Runs whenever the piece leaves the scene, not just after a finished motion. It is called
    // through a copy, so the function stays alive even if it replaces or clears finish_call_.
    if (finish_call_) {
        const auto fn = finish_call_;
        fn();
    }
}

engine::Rect SingleParticle::getBoundingBox() const {
    if (!engine::isLive(content_)) return engine::Node::getBoundingBox();
    return getNodeToParentTransform().applyToRect(content_->getBoundingBox());
}

bool SingleParticle::loops() const {
    // Only 1 loops; an absent value plays once, except in playCircle, which reads the field
    // itself.
    return data_["loop"].toInt(0) == 1;
}

void SingleParticle::play() {
    // Scale and position come before the motion, because playLine, playCircle and the spline take
    // the current position as their start or centre.
    const Vec2 scale = pointOf(data_["scale"], {1, 1});
    setScale(scale.x, scale.y);
    setPosition(pointOf(data_["pos"]));
    func_ = data_["func"].toText();
    args_ = data_["zargs"];
    if (func_ == "playLine") {
        playLine(args_);
    } else if (func_ == "playCircle") {
        playCircle(args_);
    } else if (func_ == "playByPosArray") {
        playByPosArray(args_);
    } else if (func_ == "playBase") {
        playBase(args_);
    } else {
        engine::logError("particle piece %s: no motion named '%s'",
                         data_["res_id"].toText().c_str(), func_.c_str());
    }
    if (res_type_ != "spine") return;
    auto skeleton = std::static_pointer_cast<engine::SkeletonAnimation>(content_);
    skeleton->setAnimation(0, spine_type_ == "effect" ? data_["res_id"].toText() : "stand",
                           loops());
    // The skeleton's box is known once it has played a frame.
    scheduleOnce(
        [this](double) {
            if (auto* parent = getParent()) parent->setContentSize(getBoundingBox().size);
        },
        1 / kFramesPerSecond);
}

void SingleParticle::playLine(const Value& args) {
    const Vec2 start = getPosition();
    const double seconds = framesToSeconds(args["time"], kFramesPerSecond, "playLine");
    // MoveTo ends at end_pos, so each pass first puts the piece back at the start; without that
    // the second pass of a loop would have no way left to go.
    const auto pass = engine::Sequence::create(
        {engine::Place::create(start), engine::MoveTo::create(seconds, pointOf(args["end_pos"]))});
    runMotion(*this, pass, loops());
}

void SingleParticle::playByPosArray(const Value& args) {
    std::vector<Vec2> points;
    args["pos_array"].forEach(
        [&](const engine::Key&, const Value& p) { points.push_back(pointOf(p)); });
    if (points.empty()) {
        engine::logError("particle piece %s: playByPosArray without points",
                         data_["res_id"].toText().c_str());
        return;
    }
    const double seconds = framesToSeconds(args["time"], kFramesPerSecond, "playByPosArray");
    // The points are offsets from pos: with pos (100, 50) a point (20, 0) lies at (120, 50). An
    // absent tension is 0.
    const auto pass =
        std::make_shared<CardinalSplineBy>(seconds, std::move(points), args["tension"].toNumber(0));
    runMotion(*this, pass, loops());
}

void SingleParticle::playCircle(const Value& args) {
    const Vec2 centre = getPosition();
    // Here time counts updates per turn, not seconds: 120 adds 2 pi / 120 to the angle on each
    // update, whatever time has passed.
    double steps = args["time"].toNumber(0);
    if (!(steps > 0)) {
        engine::logError("particle piece %s: playCircle time %s is no positive step count",
                         data_["res_id"].toText().c_str(), args["time"].debugString().c_str());
        steps = kFramesPerSecond;
    }
    const double xl = args["x_length"].toNumber(0);
    const double yl = args["y_length"].toNumber(0);
    const bool turnBack = args["dir"].toInt(0) == 1;
    const bool autoZ = args["auto_z"].toInt(0) == 1;
    // Only a loop of 0 ends after one turn; an absent loop turns for ever.
    const bool once = data_["loop"].isNumber() && data_["loop"].toNumber() == 0;
    // Shared, because copies of the callback must advance the same angle.
    auto angle = std::make_shared<double>(0);
    scheduleUpdate([this, centre, steps, xl, yl, turnBack, autoZ, once, angle](double) {
        double& a = *angle;
        a += kTwoPi / steps;
        // Turning back runs the angle down from 1 radian instead of up from 0.
        const double dx = turnBack ? xl * std::cos(1 - a) : xl * std::cos(a);
        const double dy = turnBack ? yl * std::sin(1 - a) : yl * std::sin(a);
        // Below the centre dy is negative, so the piece gets a positive order and is drawn in
        // front; above the centre it goes behind. dy = -40 gives 40.
        if (autoZ) setLocalZOrder(static_cast<int>(-dy));
        setPosition(centre + Vec2{dx, dy});
        if (once && a > kTwoPi) {
            stopAllActions();
            // Comes last: the removal may release the piece.
            removeFromParent(true);
        }
    });
}

void SingleParticle::playBase(const Value& args) {
    if (args["rotationIsDir"].toInt(0) == 1 && res_type_ == "particle") {
        std::static_pointer_cast<engine::ParticleSystem>(content_)->setRotationIsDir(true);
    }
    // A looping piece has no end of its own and stays until something else removes it.
    if (loops()) return;
    const double seconds = framesToSeconds(args["time"], kFramesPerSecond, "playBase");
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
}

// ---------------------------------------------------------------- MultiParticle

std::shared_ptr<MultiParticle> MultiParticle::create(const Value& descriptions) {
    return engine::Node::make<MultiParticle>(descriptions);
}

MultiParticle::MultiParticle(const Value& descriptions) : data_(descriptions) {
    if (data_.isTable()) setContentSize(kSide, kSide);
}

void MultiParticle::onEnter() {
    engine::Node::onEnter();
    if (!data_.isTable()) return;
    // State from an earlier stay in the scene is dropped, so entering again plays from frame 0.
    event_list_.clear();
    const auto n = static_cast<size_t>(std::max<int64_t>(data_.size(), 0));
    finish_check_.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        // Descriptions are numbered from 1, the bookkeeping from 0. Start times 0, 30 and 30 put
        // piece 0 under frame 0 and pieces 1 and 2 under frame 30.
        const Value start = data_[static_cast<int64_t>(i + 1)]["start_time"];
        const double frame = start.toNumber(-1);
        if (!start.isNumber() || frame < 0 || frame != std::floor(frame)) {
            // Such a piece never starts, so the composite never counts as finished.
            engine::logError("multi particle: piece %zu has no start frame (%s)", i + 1,
                             start.debugString().c_str());
            continue;
        }
        event_list_[static_cast<int64_t>(frame)].push_back(i);
    }
    cnt_.reset();
    if (update_ != 0) unschedule(update_);
    update_ = scheduleUpdate([this](double) { onFrame(); });
}

void MultiParticle::onExit() {
    engine::Node::onExit();
    if (update_ != 0) unschedule(update_);
    update_ = 0;
    if (finish_call_) {
        const auto fn = finish_call_;
        fn();
    }
}

void MultiParticle::onFrame() {
    // Unset before the first update, so that update is frame 0 and a start_time of 0 is due at
    // once.
    cnt_ = cnt_ ? *cnt_ + 1 : 0;
    const auto due = event_list_.find(*cnt_);
    if (due != event_list_.end()) {
        // A copy, since adding a piece runs its onEnter and the list must not change under the
        // loop.
        const std::vector<size_t> starting = due->second;
        // Weak, because the composite owns the pieces and the pieces own the callback: a strong
        // pointer would keep them all alive.
        const std::weak_ptr<engine::Node> self = weak_from_this();
        for (const size_t i : starting) {
            const Value description = data_[static_cast<int64_t>(i + 1)];
            auto piece = SingleParticle::create(description);
            piece->setFinishCallBack([self, i] {
                const auto composite = std::static_pointer_cast<MultiParticle>(self.lock());
                if (composite && i < composite->finish_check_.size()) {
                    composite->finish_check_[i] = 1;
                }
            });
            addChild(piece, static_cast<int>(description["posz"].toInt(0)));
        }
    }
    // Looping pieces do not report on their own, so one of them keeps the composite in place. With
    // an empty list the test is true at once, and the composite goes on its first update.
    if (auto_remove_ && std::all_of(finish_check_.begin(), finish_check_.end(),
                                    [](int done) { return done == 1; })) {
        removeFromParent(true);
    }
}

// ---------------------------------------------------------------- defaults

engine::Value multiparticleDefault() {
    // A copy: the editor changes the record it starts from.
    const Value defaults = base::Config::get("MultiparticleDefault");
    return defaults.isTable() ? defaults.deepCopy() : Value::table();
}

// ---------------------------------------------------------------- preview builders

namespace {

constexpr const char* kTestName = "test";
constexpr double kFullTurn = 6.2831852;

struct Preview {
    engine::NodePtr root;
    engine::NodePtr background;
    std::string particle;
    double speed = 0;
    Value args;
    double w = 0;
    double h = 0;
};

std::string nameOr(const Value& v) {
    const std::string name = v.toText();
    return name.empty() ? kTestName : name;
}

Preview makePreview(const Value& description) {
    // Positions follow baseParam: 2 is the particle, 3 the background, 4 the speed, 5 the
    // builder's own arguments. Position 1, the type, reaches func as a separate argument.
    Preview p;
    p.root = engine::Node::create();
    p.background = base::FeatureLinks::call("getPtBg", {Value(nameOr(description[3]))})
                       .toObject<engine::Node>();
    if (!engine::isLive(p.background)) p.background = engine::Sprite::create();
    p.background->setName("bg");
    p.root->addChild(p.background);
    p.particle = nameOr(description[2]);
    p.speed = description[4].toNumber(0);
    p.args = description[5];
    const engine::Size size = p.background->getContentSize();
    p.w = size.width;
    p.h = size.height;
    return p;
}

engine::NodePtr addEmitter(const Preview& p, double scale = 1) {
    auto emitter = createParticle(p.particle);
    emitter->setName("particle");
    emitter->setScale(scale);
    p.background->addChild(emitter);
    return emitter;
}

// Time from a distance at the description's speed; a speed that is no positive number is
// logged and taken as one second.
double travelTime(double distance, double speed) {
    if (speed > 0) return distance / speed;
    engine::logError("particle preview: speed %g is no positive number", speed);
    return 1;
}

double argOr(const Value& args, int64_t i, double def) {
    return args[i].isNumber() ? args[i].toNumber() : def;
}

// A whole number from 1 to n; nothing for a background smaller than a pixel.
std::optional<double> randomTo(double n) {
    const auto top = static_cast<int64_t>(std::floor(n));
    // For 100.7 the result is 1 to 100; with top at 0 the remainder below would divide by zero.
    if (top < 1) return std::nullopt;
    return static_cast<double>(1 + std::rand() % top);
}

engine::NodePtr buildCircuit(const Preview& p) {
    auto emitter = addEmitter(p);
    const double w = p.w;
    const double h = p.h;
    // Argument 1 picks the direction: 1 climbs the left side first, other values run along the
    // bottom first. The path ends where it began, so repeated passes join without drifting away.
    std::vector<Vec2> points = p.args[1].toInt(0) == 1
                                   ? std::vector<Vec2>{{0, 0}, {0, h}, {w, h}, {w, 0}, {0, 0}}
                                   : std::vector<Vec2>{{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}};
    // On a 300 x 200 background the way is 1000; at speed 250 it takes 4 seconds. The spline gives
    // each side a quarter of that, whatever its length, and tension 1 keeps the sides straight.
    const double seconds = travelTime((w + h) * 2, p.speed);
    emitter->runAction(engine::RepeatForever::create(
        std::make_shared<CardinalSplineBy>(seconds, std::move(points), 1)));
    return p.root;
}

engine::NodePtr buildEllipse(const Preview& p) {
    auto emitter = addEmitter(p);
    const double a = argOr(p.args, 1, 200);
    const double b = argOr(p.args, 2, 100);
    const bool back = p.args[3].toInt(0) == 1;
    // The lower bound keeps the step below at pi / 60 or less and also covers a speed that is not
    // positive.
    const double turn = std::max(1.0, p.speed > 0 ? std::numbers::pi * (a + b) / p.speed : 1.0);
    const Vec2 centre{p.w / 2, p.h / 2};
    auto t = std::make_shared<double>(0);
    // A plain pointer: the emitter runs the action that holds this function, so a shared one would
    // keep the emitter alive through itself.
    engine::Node* raw = emitter.get();
    auto stepOnce = [raw, t, a, b, back, turn, centre] {
        *t += std::numbers::pi / (60 * turn);
        const double u = back ? 1 - *t : *t;
        const Vec2 offset{a * std::cos(kFullTurn * u), b * std::sin(kFullTurn * u)};
        raw->setLocalZOrder(static_cast<int>(-offset.y));
        raw->setPosition(centre + offset);
    };
    emitter->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::CallFunc::create(stepOnce), engine::DelayTime::create(1 / kFramesPerSecond)})));
    return p.root;
}

// Builders 4 (inwards) and 5 (outwards): a stream of emitters between random points of the
// background and its centre.
engine::NodePtr buildStream(const Preview& p, bool inwards) {
    const Value& args = p.args;
    if (!args[1].isNumber() || !args[2].isNumber()) {
        engine::logError("particle preview: builder %d needs its start and end scale",
                         inwards ? 4 : 5);
    }
    const double from = argOr(args, 1, 1);
    const double to = argOr(args, 2, 1);
    const double seconds = argOr(args, 3, 1);
    const double every = argOr(args, 4, 0.1);
    const Vec2 centre{p.w / 2, p.h / 2};
    const std::weak_ptr<engine::Node> background = p.background;
    const std::string particle = p.particle;
    const double w = p.w;
    const double h = p.h;
    auto spawn = [background, particle, from, to, seconds, centre, w, h, inwards] {
        // The background runs the action that holds this function, hence the weak pointer. On a
        // background under one pixel there is no point to pick and no emitter is made.
        const auto bg = background.lock();
        const auto x = randomTo(w);
        const auto y = randomTo(h);
        if (!bg || !x || !y) return;
        const Vec2 point{*x, *y};
        auto emitter = createParticle(particle);
        emitter->setName("particle");
        emitter->setScale(from);
        emitter->setPosition(inwards ? point : centre);
        bg->addChild(emitter);
        // Moving and scaling run side by side for the same time, then the emitter removes itself;
        // at the defaults of 1 second and 0.1 between births about ten are alive together.
        emitter->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::MoveTo::create(seconds, inwards ? centre : point),
                                    engine::ScaleTo::create(seconds, to)}),
             engine::RemoveSelf::create()}));
    };
    spawn();
    p.background->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(every), engine::CallFunc::create(spawn)})));
    return p.root;
}

engine::NodePtr buildGrow(const Preview& p) {
    auto emitter = addEmitter(p, argOr(p.args, 1, 0));
    emitter->runAction(engine::ScaleTo::create(argOr(p.args, 3, 0), argOr(p.args, 2, 1)));
    delaySetPositon(p.root, emitter, p.background);
    return p.root;
}

}  // namespace

const std::vector<std::string>& ParticleCreateFunc::baseParam() {
    static const std::vector<std::string> names{"type", "particle_name", "bg_name", "speed_pixel",
                                                "type_args"};
    return names;
}

const std::vector<std::string>& ParticleCreateFunc::param(int64_t type) {
    static const std::vector<std::vector<std::string>> params{
        {"方向"},
        {"x边", "y边", "方向"},
        {"x修正", "y修正", "角度"},
        {"开始倍数", "结束倍数", "时间", "出生间隔"},
        {"开始倍数", "结束倍数", "时间", "出生间隔"},
        {"开始倍数", "结束倍数", "时间"},
        {"方向"}};
    static const std::vector<std::string> none;
    // Types count from 1, so type 2 reads entry 1; outside 1 to 7 the list is empty.
    if (type < 1 || type > static_cast<int64_t>(params.size())) return none;
    return params[static_cast<size_t>(type - 1)];
}

engine::NodePtr ParticleCreateFunc::func(int64_t type, const Value& description) {
    switch (type) {
        case 1:
            return buildCircuit(makePreview(description));
        case 2:
            return buildEllipse(makePreview(description));
        case 4:
            return buildStream(makePreview(description), true);
        case 5:
            return buildStream(makePreview(description), false);
        case 6:
            return buildGrow(makePreview(description));
        // Known types without a preview: null is returned quietly, while an unknown type is logged
        // too.
        case 3:
        case 7:
            return nullptr;
        default:
            engine::logError("ParticleCreateFunc: no builder %lld", static_cast<long long>(type));
            return nullptr;
    }
}

// Waits a frame so the background's box is known, then gives the root that size and sets the
// emitter on the left edge at half height: 200 high puts it at (0, 100). The callback is scheduled
// on the node itself and uses its plain pointer; the other two may be gone by then and are held
// weakly.
void delaySetPositon(const engine::NodePtr& node, const engine::NodePtr& emitter,
                     const engine::NodePtr& background) {
    if (!engine::isLive(node) || !engine::isLive(background)) return;
    const std::weak_ptr<engine::Node> weakEmitter = emitter;
    const std::weak_ptr<engine::Node> weakBackground = background;
    engine::Node* raw = node.get();
    node->scheduleOnce(
        [raw, weakEmitter, weakBackground](double) {
            const auto bg = weakBackground.lock();
            if (!engine::isLive(bg)) return;
            engine::Size size = bg->getBoundingBox().size;
            if (size.width == 0 && size.height == 0) size = bg->getContentSize();
            raw->setContentSize(size);
            if (const auto e = weakEmitter.lock()) e->setPosition(0, size.height / 2);
        },
        1 / kFramesPerSecond);
}

}  // namespace common
