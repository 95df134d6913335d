/*
 * Shows one figure built from up to four skeletons (body, weapon, wings, head) and moves, colours
 * and labels it. The root node carries position, rotation and effects on the whole figure;
 * spine_root below it carries the base scale and the layers, so bars and texts on the root are not
 * scaled with the body. New builds the object and ties its life to the root, and release takes it
 * down through DeleteMe. The animation methods share current_anime, the clip last started, and
 * hit, which tells whether an event has come. Nodes can go before the renderer does, hence the
 * isLive tests.
 */
#include "common/spine_renderer.h"

#include <cmath>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "common/module_helpers.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "config/battle_tables.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/clipping_node.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/progress_timer.h"
#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/widget.h"

namespace common {

using engine::Vec2;

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
constexpr int kFloatZ = 999;  // floating texts over the battle (BATTLE_VIEW_TOP)

// Ids start at 1 and are not handed out twice in one run. The counter has no lock, so it expects a
// single thread.
int64_t nextRendererId() {
    static int64_t last = 0;
    return ++last;
}

// Asked anew on each call, so the darkening methods follow the battle's current state.
bool battleOn() {
    return base::FeatureLinks::call("Battle.inFight").truthy();
}

using module_helpers::palette;

// A centred label in the default font, coloured and outlined from the palette.
base::SizedLabelPtr paletteLabel(const std::string& text, double size, engine::Color4B colour,
                                 std::optional<int64_t> outline, int outlineWidth) {
    std::optional<engine::Color4B> outlineColour;
    if (outline) outlineColour = palette(*outline);
    return createLabel(size, colour, outlineColour, {}, {}, text, nullptr, outlineWidth,
                       {0.5, 0.5});
}

using module_helpers::call;

}  // namespace

// Use this rather than the constructor alone: tying the renderer to its root needs a shared
// pointer, which exists only after make_shared returns, and weak_from_this in later methods relies
// on it too. With deferParts only the part names other than the body's are stored, and setSpine
// can attach a body later.
std::shared_ptr<SpineRenderer> SpineRenderer::New(Vec2 point, const std::string& res, double scale,
                                                  bool deferParts, const std::string& action,
                                                  const std::string& weaponRes,
                                                  const std::string& wingRes,
                                                  const std::string& headRes) {
    auto r = std::make_shared<SpineRenderer>(point, scale);
    r->weapon_res = weaponRes;
    r->chibang_res = wingRes;
    r->head_res = headRes;
    if (!deferParts) {
        if (!res.empty()) {
            r->spine_name = res;
            r->spine = createSpineByName(res, action);
            r->spine_root->addChild(r->spine);
        }
        if (!weaponRes.empty()) {
            r->weapon = createSpineByName(weaponRes, action);
            // Order -2 draws the weapon behind the body, while wings and head are added at the
            // same order as the body.
            r->spine_root->addChild(r->weapon, -2);
        }
        if (!wingRes.empty()) {
            r->chibang = createSpineByName(wingRes, action);
            r->spine_root->addChild(r->chibang);
        }
        if (!headRes.empty()) {
            r->head = createSpineByName(headRes, action);
            r->spine_root->addChild(r->head);
        }
    }
    // A scale of 0.5 gives 90. Floating messages and the developer labels are placed above this
    // height.
    r->role_height = 180 * scale;
    // A renderer lives as long as its root: effects are often kept by nothing else.
    keepAliveWith(r->root, r);
    return r;
}

SpineRenderer::SpineRenderer(Vec2 point, double scale)
    : id(nextRendererId()), screen_pos(point), base_scale(scale) {
    root = engine::Node::create();
    root->setAnchorPoint(0.5, 0.5);
    root->setPosition(point);
    spine_root = engine::Widget::create();
    spine_root->setAnchorPoint(0.5, 0.5);
    spine_root->setScale(scale);
    root->addChild(spine_root);
}

SpineRenderer::~SpineRenderer() = default;

// Returns strong pointers, so the listed layers stay alive while a caller works on them. Absent or
// dead layers are left out, and the list may be empty.
std::vector<SpineRenderer::SpinePtr> SpineRenderer::layers() const {
    std::vector<SpinePtr> out;
    for (const SpinePtr& s : {spine, weapon, chibang, head})
        if (engine::isLive(s)) out.push_back(s);
    return out;
}

void SpineRenderer::setSpine(const std::string& name, const SpinePtr& skeleton) {
    if (!skeleton || !engine::isLive(spine_root)) return;
    spine_name = name;
    spine = skeleton;
    if (skeleton->getData()->hasSkin("defaultskin")) skeleton->setSkin("defaultskin");
    spine_root->addChild(skeleton);
}

void SpineRenderer::addToLayer(const engine::NodePtr& parent, std::optional<int> z) {
    if (!engine::isLive(parent) || !engine::isLive(root)) return;
    // Without a given z, a figure lower on the screen is drawn in front: at a screen height of
    // 1280, y = 400 gives 880 and y = 300 gives 980. The depth is taken once; setPosByGrid does
    // not update it.
    const int depth = z.value_or(GlobalConstants::getInstance().SCREEN_HEIGHT -
                                 static_cast<int>(root->getPositionY()));
    parent->addChild(root, depth);
}

void SpineRenderer::addChild(const engine::NodePtr& node, int z) {
    if (!engine::isLive(node) || !engine::isLive(spine_root)) return;
    spine_root->addChild(node, z);
}

void SpineRenderer::addChild(const engine::NodePtr& node, int z, int tag) {
    if (!engine::isLive(node) || !engine::isLive(spine_root)) return;
    spine_root->addChild(node, z, tag);
}

// `facing` is a horizontal scale, not a flag: -1 mirrors, 1 turns back, and other sizes also
// stretch. The wings are not touched.
void SpineRenderer::reverse(double facing) {
    for (const SpinePtr& s : {spine, weapon, head})
        if (engine::isLive(s)) s->setScaleX(facing);
}

void SpineRenderer::setPosByGrid(Vec2 grid) {
    if (!engine::isLive(root)) return;
    const auto& g = GlobalConstants::getInstance();
    root->setPosition(config::BattleTables::gridToScreen(
        grid, {static_cast<double>(g.SCREEN_WIDTH), static_cast<double>(g.SCREEN_HEIGHT)},
        config::BattleTables::testConf()));
}

// When the root has gone a default Vec2 comes back, which a caller cannot tell from a real
// position with those values.
Vec2 SpineRenderer::getPosition() const {
    return engine::isLive(root) ? root->getPosition() : Vec2{};
}

void SpineRenderer::setVisible(bool flag) {
    if (engine::isLive(root)) root->setVisible(flag);
}

// This and the next three methods act on the body alone. The darkening methods further down reach
// the children of spine_root instead.
void SpineRenderer::setSkin(const std::string& name) {
    if (engine::isLive(spine)) spine->setSkin(name);
}

void SpineRenderer::setColor(uint8_t r, uint8_t g, uint8_t b) {
    if (engine::isLive(spine)) spine->setColor({r, g, b});
}

void SpineRenderer::setOpacity(uint8_t value) {
    if (engine::isLive(spine)) spine->setOpacity(value);
}

void SpineRenderer::changeColor(uint8_t r, uint8_t g, uint8_t b) {
    if (engine::isLive(spine)) spine->runAction(engine::TintTo::create(1, r, g, b));
}

// Empties the root but does not detach it; release detaches it first and then calls this.
void SpineRenderer::DeleteMe() {
    if (engine::isLive(hp_root)) hp_root->runAction(engine::RemoveSelf::create());
    if (engine::isLive(shadow)) shadow->runAction(engine::RemoveSelf::create());
    // The renderer stays with its root, which stays in its parent.
    removeChildrenButOwner(root);
}

void SpineRenderer::release(bool fade) {
    // Set before the fade, so the renderer already counts as inactive while it can still be seen.
    active = false;
    // A strong pointer in the callback would make the body's action hold the renderer that holds
    // the body, so a weak one is locked when the callback runs.
    const std::weak_ptr<SpineRenderer> self = weak_from_this();
    auto finish = [self] {
        auto r = self.lock();
        if (!r) return;
        if (engine::isLive(r->root)) {
            // Keep the root alive through its own removal: DeleteMe empties it afterwards.
            const engine::NodePtr keep = r->root;
            keep->removeFromParent(true);
        }
        r->DeleteMe();
    };
    if (fade && engine::isLive(spine)) {
        // With a fade the removal follows about half a second later. Without one, or without a
        // live body, finish runs before release returns.
        spine->runAction(engine::Sequence::create({engine::FadeOut::create(0.5), call(finish)}));
        return;
    }
    finish();
}

// ---- animation

void SpineRenderer::playActionOnce(const std::pair<std::string, std::string>& actions,
                                   bool releaseAfter, Callback onHit, Callback onDone) {
    // Plays the first clip once, then loops the second if one is named: {"attack", "stand"}
    // attacks and goes back to standing. Without a live body nothing plays and neither callback
    // runs.
    if (!engine::isLive(spine)) return;
    // Named copies, not a structured binding: the callbacks below capture them.
    const std::string first = actions.first;
    const std::string then = actions.second;
    spine->setToSetupPose();
    // Cleared before the clip starts, because the end of the clip reads it to learn whether an
    // event came.
    hit = false;
    spine->clearTrack(0);
    spine->setAnimation(0, first, false);
    current_anime = first;
    const std::weak_ptr<SpineRenderer> self = weak_from_this();
    // onHit runs for each event received, so a clip with two events reports two hits.
    spine->setEventListener(
        [self, onHit](int, const std::string&, const engine::SkeletonEventKey&) {
            auto r = self.lock();
            if (!r) return;
            r->hit = true;
            if (onHit) onHit();
        });
    // Shared because the listener and the fallback action below hold separate copies of
    // `complete`; a flag stored by value would differ between them and the end could be handled
    // twice.
    auto done = std::make_shared<bool>(false);
    const auto complete = [self, first, then, releaseAfter, onHit, onDone, done](
                              int, const std::string& name, int) {
        auto r = self.lock();
        // The listener stays installed while the second clip loops. The name test drops the ends
        // of other clips, and the flag drops repeated ends of the first.
        if (!r || *done || name != first) return;
        *done = true;
        // A clip that raised no event still reports one hit, before onDone, so work tied to the
        // hit is not skipped.
        if (onHit && !r->hit) onHit();
        if (!then.empty() && engine::isLive(r->spine)) {
            r->spine->setAnimation(0, then, true);
            r->current_anime = then;
        }
        // `r` keeps the renderer alive through this call, and `active` is already false when
        // onDone runs.
        if (releaseAfter) r->release();
        if (onDone) onDone();
    };
    spine->setCompleteListener(complete);
    // A body without the clip never completes it: it ends on the next frame instead, so its
    // callbacks and its release are not lost.
    if (!spine->findAnimation(first)) {
        engine::logError("SpineRenderer: %s cannot play \"%s\", finished at once",
                         spine->getJsonPath().c_str(), first.c_str());
        // Passes `first` as the finished clip so that the name test in `complete` lets it through.
        spine->runAction(call([complete, first] { complete(0, first, 1); }));
    }
}

void SpineRenderer::playActionLoop(const std::string& name) {
    if (!engine::isLive(spine)) return;
    spine->setToSetupPose();
    // The pose is reset even when the clip is already the current one; only the restart is
    // skipped, so repeated calls do not throw the loop back to its start.
    if (name == current_anime) return;
    spine->setAnimation(0, name, true);
    current_anime = name;
}

// The root travels while the body loops `action`, and onDone is the last step of the sequence.
// `jump` holds the height of the arc and a factor for the tilt; a height of 0 means a straight
// line.
void SpineRenderer::playLoopActionAndMoveTo(const std::string& action, Vec2 target, double speed,
                                            std::pair<double, double> jump, double delay,
                                            Callback onDone) {
    if (!engine::isLive(root)) return;
    const auto [height, factor] = jump;
    const Vec2 from = root->getPosition();
    const double dx = target.x - from.x;
    const double dy = target.y - from.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // Such a speed cannot be divided by, so the travel times below become 0: the root still
    // arrives and onDone still runs.
    if (speed <= 0) {
        engine::logError("SpineRenderer: move at speed %g, arriving at once", speed);
    }
    std::vector<engine::FiniteActionPtr> steps;
    if (delay > 0) {
        // The figure is hidden during the delay, but the tilt set below takes effect at once.
        steps.push_back(engine::Hide::create());
        steps.push_back(engine::DelayTime::create(delay));
        steps.push_back(engine::Show::create());
    }
    if (height != 0) {
        // RotateBy adds 120 degrees during the flight, so the tilt goes from -60 to 60, each times
        // the factor.
        root->setRotation(-60 * factor);
        // The arc is measured as two straight sides, up to the peak and down again. Height 30 and
        // distance 80 give sides of 50, and at speed 100 the flight takes 50 / 100 * 2 = 1 s.
        const double time =
            speed > 0 ? std::sqrt(height * height + (distance / 2) * (distance / 2)) / speed * 2
                      : 0;
        steps.push_back(engine::Spawn::create({engine::JumpTo::create(time, target, height, 1),
                                               engine::RotateBy::create(time, 120 * factor)}));
    } else {
        // A vertical path would divide by zero, so it keeps the current rotation. With dx = dy =
        // 100 and factor 1 the root turns to -45 degrees; dx = dy = -100 gives the same, because
        // atan sees only the ratio.
        if (dx != 0) {
            // The slope of the line from the target to the root, as the design tilts it.
            root->setRotation(-(std::atan(dy / dx) * kDegreesPerRadian * factor));
        }
        steps.push_back(engine::MoveTo::create(speed > 0 ? distance / speed : 0, target));
    }
    steps.push_back(call([onDone] {
        if (onDone) onDone();
    }));
    if (action != current_anime) {
        if (engine::isLive(spine)) spine->setAnimation(0, action, true);
        current_anime = action;
        // Has to come before the new sequence starts, or it would cancel the move as well.
        root->stopAllActions();
    }
    root->runAction(engine::Sequence::create(std::move(steps)));
}

// Both scaling times are halved: an inTime of 0.4 scales for 0.2 s. The root returns to 1 and not
// to base_scale, because the base scale sits on spine_root.
void SpineRenderer::setScale(double target, double inTime, double hold, double outTime) {
    if (!engine::isLive(root)) return;
    root->runAction(engine::Sequence::create({engine::ScaleTo::create(inTime / 2, target),
                                              engine::DelayTime::create(hold),
                                              engine::ScaleTo::create(outTime / 2, 1)}));
}

// ---- HP bar and name

void SpineRenderer::setupUI(const FighterUi& fighter) {
    if (!engine::isLive(root)) return;
    // 450 of 600 gives 75; a maximum of 0 gives 0 instead of a division by zero.
    const double percent =
        fighter.hp_max != 0 ? 100.0 * static_cast<double>(fighter.hp) / fighter.hp_max : 0;
    // Without a type, or with "destiny", the figure gets no shadow and no bar but still gets its
    // name.
    const bool shown = type && *type != "destiny";
    if (shown && !engine::isLive(shadow)) {
        shadow = createSprite(PathTool::checkRes("spine/shadow.png"));
        // width_rate is a percentage: 80 scales the shadow to 0.8, and 0 leaves it at full width.
        shadow->setScaleX(fighter.width_rate != 0 ? fighter.width_rate / 100 : 1);
        root->addChild(shadow, -1);
    }
    // A later call may put back a lost shadow but ends here while the bar is live, so changed hit
    // points have to go through setHpPercent.
    if (engine::isLive(hp_root)) return;
    is_init = true;
    hp_root = engine::Widget::create();
    hp_root->setPosition(0, -20);
    root->addChild(hp_root, 1);
    if (shown) {
        auto background = createSprite(PathTool::getProgressRes("zd_xiaoxue_di"));
        hp_root->addChild(background, 1);
        hp_res = PathTool::getProgressRes(obj_type == 1 ? "zd_xiaoxue_lv" : "zd_xiaoxue_hong");
        // Two bars lie over each other. This translucent one is below and starts full;
        // setHpPercent lets it trail behind the one on top.
        ui_hp2 = engine::ProgressTimer::create(createSprite(hp_res));
        ui_hp2->setType(engine::ProgressTimerType::BAR);
        // The midpoint at x 0 and a change rate on x alone make the bar shrink towards its left
        // end.
        ui_hp2->setMidpoint({0, 0.5});
        ui_hp2->setBarChangeRate({1, 0});
        ui_hp2->setPercentage(100);
        ui_hp2->setOpacity(100);
        hp_root->addChild(ui_hp2, 2);
        ui_hp = engine::LoadingBar::create(hp_res, percent);
        ui_hp->setName("hp_bar");
        hp_root->addChild(ui_hp, 3);
        if (pingfen > 0) {
            auto grade =
                createSprite(PathTool::getBattleRes("zd_pingfen_" + std::to_string(pingfen)));
            // Puts the right edge of the picture against the left edge of the bar: widths of 100
            // and 20 give x = -60.
            const double x = -ui_hp->getContentSize().width / 2 - grade->getContentSize().width / 2;
            grade->setPosition(x, 0);
            hp_root->addChild(grade, 4);
        }
        if (!career) career = 1;
    }
    // The main role's colour goes before the side. A partner on the own side gets the same colour
    // as a fighter of the other side.
    const int64_t colour =
        is_main_role ? 263 : (fighter.own_side && !fighter.is_partner ? 203 : 309);
    name_label =
        paletteLabel(fighter.name.empty() ? "无名" : fighter.name, 20, palette(colour), {}, 0);
    name_label->enableShadow(palette(6), {1.5, -1});
    name_label->setPosition(0, -20);
    hp_root->addChild(name_label);

    // The developer labels hang on the root, 20 and 40 above the figure's height, and not on
    // hp_root.
    if (GlobalConstants::getInstance().DEBUG_MODE) {
        hp_num = paletteLabel(std::to_string(fighter.hp) + "/" + std::to_string(fighter.hp_max), 20,
                              palette(5), {}, 0);
        hp_num->setPosition(0, role_height + 20);
        root->addChild(hp_num);
        auto ids = paletteLabel("bid:" + (bid != 0 ? std::to_string(bid) : std::string("无")) +
                                    ",id:" + std::to_string(fighter.id),
                                20, palette(5), {}, 0);
        ids->setPosition(0, role_height + 40);
        root->addChild(ids);
    }
}

// On a fall from 80 to 50 the top bar shows 50 at once and the lower one shrinks to it within a
// second. On a rise both jump.
void SpineRenderer::setHpPercent(double percent) {
    if (!engine::isLive(ui_hp) || !engine::isLive(ui_hp2)) return;
    ui_hp->setPercent(percent);
    // Ends a shrink left over from an earlier call, which would go on pulling the bar towards its
    // old value.
    ui_hp2->stopAllActions();
    if (ui_hp2->getPercentage() < percent) {
        ui_hp2->setPercentage(percent);
    } else {
        ui_hp2->runAction(engine::ProgressTo::create(1, percent));
    }
}

// ---- floating messages

void SpineRenderer::playFontMessage(const std::string& content, engine::FiniteActionPtr preAction,
                                    bool isImage, const engine::NodePtr& layer, double yOffset) {
    if (!engine::isLive(root)) return;
    engine::NodePtr message;
    if (isImage) {
        message = createSprite(content);
    } else {
        auto label = paletteLabel(content, 36, palette(62), 6, 2);
        label->setScale(0.6);
        message = label;
    }
    message->setOpacity(0);
    // A height of 180 without an offset puts the text 190 above the root.
    const double y = role_height + 10 + yOffset;
    if (engine::isLive(layer)) {
        // On a separate layer the text does not follow the figure. Its place is right only if the
        // layer and the root's parent share the same coordinates.
        message->setPosition(root->getPosition() + Vec2{0, y});
        layer->addChild(message, kFloatZ);
    } else {
        message->setPosition(0, y);
        root->addChild(message, 2);
    }
    std::vector<engine::FiniteActionPtr> steps;
    // preAction runs first, while the text is still transparent. Then the text fades in within 0.2
    // s during a rise of 32 that lasts 0.5 s, and removes itself.
    if (preAction) steps.push_back(std::move(preAction));
    steps.push_back(
        engine::Spawn::create({engine::FadeIn::create(0.2), engine::MoveBy::create(0.5, {0, 32})}));
    steps.push_back(engine::Hide::create());
    steps.push_back(engine::RemoveSelf::create());
    message->runAction(engine::Sequence::create(std::move(steps)));
}

// The text stays in place, unlike that of playFontMessage. `position` is relative to the parent,
// or to the root when none is given.
void SpineRenderer::playStaticMsg(const std::string& text, double seconds, Vec2 position,
                                  std::optional<engine::Color3B> colour,
                                  const engine::NodePtr& parent) {
    // A parent that was named but has gone takes the message with it, not the root.
    if (parent && !engine::isLive(parent)) return;
    const engine::NodePtr host = parent ? parent : root;
    if (!engine::isLive(host)) return;
    auto label = paletteLabel(text, 36, colour ? engine::Color4B(*colour) : palette(5), 6, 3);
    label->setScale(0.6);
    label->setPosition(position);
    host->addChild(label, 2);
    label->runAction(
        engine::Sequence::create({engine::DelayTime::create(seconds), engine::Hide::create(),
                                  engine::RemoveSelf::create()}));
}

// ---- entrance, death and revival

void SpineRenderer::playBorn(Callback onReady) {
    // The root stays hidden for 0.3 s and then fades in for 1 s, so onReady runs after about 1.3
    // s.
    if (!engine::isLive(root)) return;
    root->setVisible(false);
    root->setOpacity(0);
    root->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.3), engine::Show::create(),
                                  engine::FadeIn::create(1), call([onReady] {
                                      if (onReady) onReady();
                                  })}));
    // The layers start their own fade now, so its first 0.3 s pass while the root is still hidden.
    for (const SpinePtr& layer : layers()) {
        layer->setOpacity(0);
        layer->runAction(engine::FadeIn::create(1));
    }
}

// Waits, blinks five times in half a second, then sets the final visibility before `then` runs.
// Without a live root `then` is not called.
void SpineRenderer::blinkThen(double wait, Callback then, bool showAfter) {
    if (!engine::isLive(root)) return;
    std::vector<engine::FiniteActionPtr> steps;
    if (wait > 0) steps.push_back(engine::DelayTime::create(wait));
    steps.push_back(engine::Blink::create(0.5, 5));
    steps.push_back(showAfter ? engine::FiniteActionPtr(engine::Show::create())
                              : engine::FiniteActionPtr(engine::Hide::create()));
    if (then) steps.push_back(call(std::move(then)));
    root->runAction(engine::Sequence::create(std::move(steps)));
}

// Takes about a second: 0.5 s of waiting and 0.5 s of blinking. The root is already hidden when
// `done` runs and stays so until something shows it, as playRelive does.
void SpineRenderer::playDeath(Callback done) {
    blinkThen(0.5, std::move(done), false);
}

void SpineRenderer::playRelive() {
    blinkThen(0, {}, true);
}

// ---- darkening

void SpineRenderer::darken(const char* name, bool on, engine::Color3B colour) {
    // The name is stored before the node check, so reapplyBlack knows the state even if there was
    // nothing to tint.
    if (on) {
        black_type = name;
    } else {
        black_type.reset();
        // Switching off ignores the colour passed in and paints white, which also wipes a colour
        // given by setColor.
        colour = {255, 255, 255};
    }
    if (!engine::isLive(spine_root)) return;
    // Reaches whatever hangs on spine_root, including nodes added through addChild.
    for (const engine::NodePtr& child : spine_root->getChildren())
        child->setColor(colour);
}

// Does nothing outside a battle or for a dead figure; setBlackDie skips the second test.
void SpineRenderer::setBlack(bool on) {
    if (!battleOn() || is_die) return;
    darken("setBlack", on, {128, 128, 128});
}

void SpineRenderer::setBlackDie(bool on) {
    if (!battleOn()) return;
    darken("setBlackDie", on, {110, 110, 110});
}

// Hides the whole figure instead of tinting it, so the colours of the layers stay as they were.
void SpineRenderer::setBlack2(bool on) {
    if (!battleOn() || is_die) return;
    if (on)
        black_type = "setBlack2";
    else
        black_type.reset();
    setVisible(!on);
}

// Replays the stored state, which also tints layers attached after the darkening. The methods
// called test the battle and is_die again, so a replay may do nothing. The strings here must match
// the names those methods store.
void SpineRenderer::reapplyBlack() {
    if (!black_type) return;
    if (*black_type == "setBlack")
        setBlack(true);
    else if (*black_type == "setBlackDie")
        setBlackDie(true);
    else if (*black_type == "setBlack2")
        setBlack2(true);
}

// ---- head portraits

std::shared_ptr<engine::ClippingNode> SpineRenderer::headClip(engine::Size size, bool still) {
    auto stencil = engine::DrawNode::create();
    const double w = size.width;
    const double h = size.height;
    // The visible area is the full rectangle; with `still` its lower right corner is raised by 30,
    // which slants the bottom edge.
    stencil->drawPolygon({{0, 0}, {w, still ? 30.0 : 0.0}, {w, h}, {0, h}},
                         engine::Color4F{1, 1, 1, 1}, 0, engine::Color4F{1, 1, 1, 1});
    auto clip = engine::ClippingNode::create(stencil);
    clip->setInverted(false);
    clip->setContentSize(size);
    clip->setAnchorPoint(0.5, 0.5);
    if (engine::isLive(root)) {
        const engine::NodePtr keep = root;
        // The root can have only one parent, so it leaves the old one before the clip takes it:
        // the figure is moved, not copied.
        if (keep->getParent()) keep->removeFromParent(false);
        clip->addChild(keep, 1);
        // Skeletons that left the scene on the way were parked hidden by the node pool.
        for (const SpinePtr& layer : layers())
            layer->setVisible(true);
    }
    if (engine::isLive(spine)) {
        // Started after the move, because parking puts a skeleton back to its setup pose.
        spine->setAnimation(0, "stand", true);
        current_anime = "stand";
        // A time scale of 0 freezes the body at the start of the clip. SpinePool::create sets it
        // back to 1 when it reuses the node.
        if (still) spine->setTimeScale(0);
    }
    return clip;
}

// The moving portrait, with straight edges and the "stand" clip running.
std::shared_ptr<engine::ClippingNode> SpineRenderer::createHeroHead(engine::Size size) {
    return headClip(size, false);
}

// The frozen portrait, with the slanted bottom edge.
std::shared_ptr<engine::ClippingNode> SpineRenderer::createBattleHeroHead(engine::Size size) {
    return headClip(size, true);
}

}  // namespace common
