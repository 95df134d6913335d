/*
 * Builds and drives the on-screen layers of a battle: the field layers, the head-up display and
 * the skill bar. createRole and createEffect set up the scaled field layers, and createEffect has
 * to come before createUI, which hangs the skill name banner on effect_layer2. createUI then reads
 * the fight data, works out the player's own skills and the next one to unlock, and builds the
 * background, the HUD and the bar in that order. After that the battle pushes changes in through
 * small setters, while touches go back out to Battle, BattleCtrl and FeatureLinks. Cooldowns live
 * in battle().cooldown_info, and refreshCD projects them onto the buttons in skill_button, keyed
 * by skill bid.
 */
#include "game/battle/battle_view.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/audio_mgr.h"
#include "common/common_alert.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/fly_word_mgr.h"
#include "common/global_constants.h"
#include "common/global_message_mgr.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/radio_button.h"
#include "common/resource_names.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/safe_call.h"
#include "common/screen_shake.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/drawing/progress_timer.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/battle/battle.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_helpers.h"
#include "game/battle/battle_skill_button.h"
#include "game/battle/bmp_font.h"
#include "game/battle/fabao_select.h"
#include "game/battle/skill_act.h"
#include "game/role/role_ctrl.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
using PathTool = common::PathTool;

namespace {

constexpr const char* kTianfuEvent = "BuffManager.GET_TIANFU_EVT";
using battle_helpers::kShakeTag;
constexpr double kShakeSlack = 100;  // farther off, the map has scrolled: no shake step
constexpr int64_t kUnlockLevel = 5;  // auto button, descriptions and formation panels
using battle_helpers::kDefaultIcon;
// Level needed for the fabao button when the config row holds no number.
constexpr int64_t kFabaoLevelDefault = 99;
// Seconds between building the bar and the flash on a newly gained skill, see buildSkillBar.
constexpr double kFlashDelay = 0.5;
// Seconds the damage panel stays up after the latest showDmgSum.
constexpr double kDmgShow = 1.5;
// Horizontal distance between neighbouring rings in drawTianfu.
constexpr double kTalentGap = 35;

using battle_helpers::g;

using battle_helpers::battle;

engine::NodePtr sceneRoot() {
    // This client has no map scene object: the running scene is the root.
    return engine::Director::getInstance().getRunningScene();
}

// The field's layers (fighters and their effects) are laid out in the design's 1280 x 720. On
// another screen they take the rate as far as the screen's height holds the field, centred on
// the visible area, so every fighter stands on it: scaled from x 0, a wide screen put the far
// side past the right edge and its top row under the top bar, a narrow one the own side past the
// left edge.
void placeField(engine::Node& layer) {
    // With a field of 1280 x 720, a visible area of 1600 x 720 and a rate of 1.25, the height caps
    // the scale at 1 and the layer starts at x = (1600 - 1280) / 2 = 160, leaving 160 free on both
    // sides.
    const auto& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    double scale = g().SCALE_RATE;
    // Skipped for a zero height, which would otherwise be a divisor.
    if (g().SCREEN_HEIGHT > 0) scale = std::min(scale, visible.height / g().SCREEN_HEIGHT);
    layer.setScale(scale);
    layer.setPosition(origin.x + (visible.width - g().SCREEN_WIDTH * scale) / 2,
                      origin.y + (visible.height - g().SCREEN_HEIGHT * scale) / 2);
}

void clickSound(const char* name = "c_anniudianji") {
    common::AudioMgr::getInstance().playEffect(common::AudioMgr::AUDIO_TYPE::COMMON, name);
}

using battle_helpers::skillRow;

// Skills for which this holds get neither a bar button in createUI nor the padlock in
// getUnlockSkill.
bool isChangeStateSkill(int64_t bid) {
    return FeatureLinks::call("SkillUtil.isChangeStateSkill", {Value(bid)}).truthy();
}

// An index the colour config does not know gives the fallback, opaque white unless the caller
// passes another.
engine::Color4B color4(int64_t index, engine::Color4B fallback = {255, 255, 255, 255}) {
    return config::ConfigColor::color4(index).value_or(fallback);
}

std::string colorText(int64_t index) {
    return common::tranformC3bTostr(index);
}

// The cooldown sweep of a skill: rounds left and the angle (360 when ready).
std::pair<int64_t, double> cooldownOf(const Value& entry, int64_t round, const Value& row) {
    // A nonzero "cd" on the entry itself wins over the one in the skill's config row; zero or a
    // missing value means the row decides.
    const Value& override = entry["cd"];
    const int64_t cd =
        override.isNumber() && override.toInt(0) != 0 ? override.toInt(0) : row["cd"].toInt(0);
    const int64_t lastUse = entry["last_use"].toInt(0);
    // A last_use of 0 stands for never used, so the skill is ready whatever its cooldown is.
    if (lastUse == 0) return {0, 360};
    // With cd 3 and last_use 2, round 2 gives left = 3 and an angle of (1 - 3/4) * 360 = 90, round
    // 3 gives left = 2 and 180, and round 5 gives left = 0, which returns 360.
    const int64_t left = std::max<int64_t>(0, cd - round + lastUse);
    if (left == 0) return {0, 360};
    // A negative cooldown from the server would divide by zero or below: no sweep then.
    const double span = static_cast<double>(std::max<int64_t>(cd + 1, left));
    return {left, (1 - static_cast<double>(left) / span) * 360};
}

}  // namespace

// Gives code outside this unit the same rounds and angle that refreshCD draws, so the two cannot
// drift apart.
std::pair<int64_t, double> skillCooldown(const Value& entry, int64_t round, const Value& row) {
    return cooldownOf(entry, round, row);
}

// ---- role layer

std::shared_ptr<BattleRoleView> BattleRoleView::create() {
    return engine::Node::make<BattleRoleView>();
}

void BattleRoleView::init(const Value&) {}

// ---- node factories

std::shared_ptr<engine::Sprite> btuiSprite(const engine::NodePtr& parent, const std::string& image,
                                           std::optional<double> x, std::optional<double> y, int z,
                                           double ox, double oy, double scale) {
    // An empty image name gives a sprite without a picture, which buildHud uses as a bare carrier
    // for the skill name.
    auto sprite = image.empty() ? engine::Sprite::create() : engine::Sprite::create(image);
    // Needs both coordinates; with one missing the sprite keeps its default position. The offsets
    // ox and oy are fractions of the sprite's own size, so ox = 0.5 on a 40 wide sprite moves it
    // 20 to the right.
    if (x && y) {
        const engine::Size size = sprite->getContentSize();
        sprite->setPosition(*x + ox * size.width, *y + oy * size.height);
    }
    sprite->setScale(scale);
    // Without a live parent the sprite comes back unattached, and the returned pointer is then
    // what keeps it alive.
    if (engine::isLive(parent)) parent->addChild(sprite, z);
    return sprite;
}

// A touch swells the button to 1.2 times its resting scale, and release or cancel brings it back
// to that scale. A caller that later changes the scale itself will see it reset here on the next
// touch.
std::shared_ptr<engine::Button> btuiButton(const engine::NodePtr& parent, const std::string& image,
                                           std::function<void(engine::Button&)> onClick,
                                           double scale, std::optional<engine::Vec2> position) {
    auto button = engine::Button::create(image);
    button->setScale(scale);
    if (engine::isLive(parent)) parent->addChild(button);
    const engine::Size size = button->getContentSize();
    // Half the size puts a centred button's lower left corner on the parent's origin; a given
    // position replaces this.
    button->setPosition(size.width / 2, size.height / 2);
    if (position) button->setPosition(*position);
    // The listener is stored in the button, so a strong pointer in it would keep the button alive
    // for good.
    std::weak_ptr<engine::Button> weak = button;
    button->addTouchEventListener([weak, scale, onClick = std::move(onClick)](
                                      engine::Widget*, engine::Widget::TouchEventType type) {
        auto self = weak.lock();
        if (!engine::isLive(self)) return;
        using T = engine::Widget::TouchEventType;
        if (type == T::BEGAN) {
            self->setScale(scale * 1.2);
        } else if (type == T::ENDED) {
            if (onClick) onClick(*self);
            // The click handler may have removed the button, for instance by closing the screen,
            // so it is checked again before it is touched.
            if (engine::isLive(self)) self->setScale(scale);
            clickSound();
        } else if (type == T::CANCELED) {
            self->setScale(scale);
        }
    });
    return button;
}

// Builds a formation button beside the round plate, with its level on a dark strip and a details
// panel that is made on the first click. Returns null when the formation has no type or no level,
// so a side without a formation shows nothing.
std::shared_ptr<engine::Button> btuiButton3(const engine::NodePtr& parent, engine::Size plate,
                                            const Value& formation, int direction,
                                            const std::map<int64_t, std::string>& names) {
    // The formation is a 1-based pair of type and level, as buildHud packs it.
    const int64_t type = formation[1].toInt(0);
    const int64_t lev = formation[2].toInt(0);
    if (type == 0 || lev == 0 || !engine::isLive(parent)) return nullptr;
    auto button =
        engine::Button::create(PathTool::getFormRes("type_" + std::to_string(type) + "2"));
    parent->addChild(button);
    const engine::Size size = button->getContentSize();
    // Direction 1 goes left of the plate and -1 right of it. With a plate 200 wide and a button 60
    // wide the centres lie 100 + 30 = 130 from the middle, so the two just touch.
    button->setPosition(g().SCREEN_WIDTH / 2.0 - (plate.width / 2 + size.width / 2) * direction,
                        g().SCREEN_HEIGHT - size.height * 5 / 8);
    button->setName(direction == 1 ? "form_btn_own" : "form_btn_other");

    auto plateBg = engine::Layout::create();
    plateBg->setBackGroundColorType(engine::Layout::BackGroundColorType::SOLID);
    plateBg->setBackGroundColor(engine::Color3B{0, 0, 0});
    plateBg->setBackGroundColorOpacity(128);
    auto levLabel = common::createLabel(18, engine::Color4B{0, 255, 0, 255}, {}, {}, {},
                                        common::StringFormat("Lv.{0}", {Value(lev)}));
    levLabel->setAnchorPoint({0, 0});
    const engine::Size ls = levLabel->getContentSize();
    // The strip is sized from the finished text, with 3 to spare on either side, which is why the
    // label sits at x = 3.
    plateBg->setContentSize(ls.width + 6, ls.height);
    plateBg->setAnchorPoint(0.5, 0.5);
    plateBg->setPosition(size.width / 2, 0);
    levLabel->setPosition(3, 0);
    levLabel->setName("lev");
    plateBg->addChild(levLabel);
    button->addChild(plateBg);

    std::weak_ptr<engine::Button> weak = button;
    // Holds the details panel between clicks. It is shared because the listener needs a slot it
    // can fill later, and it starts empty.
    auto panel = std::make_shared<engine::NodePtr>();
    button->addTouchEventListener([weak, panel, type, lev, names](
                                      engine::Widget*, engine::Widget::TouchEventType t) {
        auto self = weak.lock();
        if (!engine::isLive(self)) return;
        using T = engine::Widget::TouchEventType;
        if (t == T::BEGAN) {
            self->setScale(1.2);
            return;
        }
        // Falling through here would drop the press scale as soon as the finger moved.
        if (t == T::MOVED) return;  // still pressed: keeps its press scale
        self->setScale(1);
        if (t != T::ENDED) return;
        clickSound();
        // The role is read at each click, so a level gained since the button was built counts at
        // once. Below the unlock level the click only makes its sound.
        const Value role = RoleCtrl::getInstance().getSelfRoleVo();
        if (role["lev"].toInt(0) < kUnlockLevel) return;
        // Formation and names were copied when the button was made, so the text never changes and
        // the panel is built again only if the old one is gone.
        if (!engine::isLive(*panel)) {
            std::string text = common::StringFormat(
                "<div fontcolor=#ffff00>{0}级{1}</div>\n",
                {Value(lev), Value(base::Config::get("FormationType")[type]["name"].toText(""))});
            const Value pairs =
                FeatureLinks::call("FormPosAttr.form2attr", {Value(type), Value(lev)});
            // Each pair is a field position and the text of its bonus. A position where nobody
            // stands still gets its line, with an empty name.
            for (int64_t i = 1; i <= pairs.size(); ++i) {
                const int64_t pos = pairs[i][1].toInt(0);
                const auto it = names.find(pos);
                text = common::StringFormat(
                    "{0}{1}号位<div fontcolor=#00ffff>{2}</div>:{3}<div "
                    "fontcolor=#00ff00>{4}</div>\n",
                    {Value(text), Value(pos), Value(it == names.end() ? "" : it->second), Value(""),
                     Value(pairs[i][2].toText(""))});
            }
            auto label = common::createRichLabel(20, 302, {0, 0}, {10, 10}, 3, 0, 340);
            label->setString(text);
            label->setName("form_text");
            // The height is known only after setString, and the background is cut to it with 10
            // spare below and above the text.
            const double textHeight = label->getSize().height;
            auto bg = common::createScale9Sprite(PathTool::getLoginRes("default_select_server_bg"));
            bg->setCapInsets(engine::Rect{22, 22, 1, 1});
            bg->setContentSize(360, textHeight + 20);
            // Anchored by its top edge at y = 0, so the panel hangs down from the button and grows
            // downwards with more lines.
            bg->setAnchorPoint(0.5, 1);
            bg->setPosition(self->getContentSize().width / 2, 0);
            bg->setName("info_layer");
            bg->addChild(label);
            self->addChild(bg, 10);
            *panel = bg;
        }
        engine::NodePtr shown = *panel;
        // A second click within the two seconds drops the pending hide, so the panel gets its full
        // time again.
        shown->stopAllActions();
        shown->setVisible(true);
        shown->runAction(
            engine::Sequence::create({engine::DelayTime::create(2), engine::Hide::create()}));
    });
    return button;
}

// ---- the screen

BattleView::BattleView() : skill_list(Value::table()) {}

// The binding sits in the global event service and outlives the view unless it is released here.
BattleView::~BattleView() {
    if (tianfu_event) services::GlobalEvent::getInstance().UnBind(*tianfu_event);
}

std::shared_ptr<BattleView> BattleView::create() {
    return engine::Node::make<BattleView>();
}

// Null when no battle screen is up or the scene held there is not a BattleView, so callers have to
// test the result.
std::shared_ptr<BattleView> BattleView::current() {
    return std::dynamic_pointer_cast<BattleView>(battle().battle_scene);
}

void BattleView::createRole(const Value& data) {
    role_layer = BattleRoleView::create();
    placeField(*role_layer);
    role_layer->init(data);
    role_layer->setName("role_layer");
    addChild(role_layer, BATTLE_VIEW_ROLE_LAYER_Z, BATTLE_VIEW_ROLE_LAYER_TAG);
}

// Creates one effect layer at each of two depths, placed like the role layer so that field
// coordinates mean the same spot in all three.
void BattleView::createEffect() {
    effect_layer0 = engine::Node::create();
    placeField(*effect_layer0);
    effect_layer0->setName("effect_layer0");
    addChild(effect_layer0, BATTLE_VIEW_EFFECT_LAYER_Z0);
    effect_layer2 = engine::Node::create();
    placeField(*effect_layer2);
    effect_layer2->setName("effect_layer2");
    addChild(effect_layer2, BATTLE_VIEW_EFFECT_LAYER_Z2);
}

void BattleView::bindTianfu() {
    // createUI can run more than once on a view; a second binding would draw the rings twice and
    // lose the first handle.
    if (tianfu_event) return;
    tianfu_event = services::GlobalEvent::getInstance().Bind(
        kTianfuEvent, common::bindAlive(this, &BattleView::drawTianfu));
}

// Sets up the whole interface for a fight. The order matters: names have to be collected before
// buildHud copies them into the formation buttons, unlock_skill before buildSkillBar reserves a
// slot for it, and cooldown_info before refreshCD reads it.
void BattleView::createUI(const Value& fightData, const Value& roleVo) {
    bindTianfu();
    if (engine::NodePtr root = sceneRoot()) {
        // The resting position is taken before any shake of this fight, as shakeScreen returns to
        // it and measures from it.
        camera_shake_pos = root->getPosition();
        has_shake_pos = true;
    }
    // Drops what an earlier run left behind, so that setters arriving before the new nodes exist
    // meet empty pointers. last_skill_num is kept on purpose-built grounds: buildSkillBar compares
    // the new count with it.
    lingli = 0;
    is_lock_skill = false;
    fabao_set_fun = {};
    skill_list = Value::table();
    skill_button.clear();
    shown_skills = 0;
    names_.clear();
    sprite_sel.reset();
    auto_.reset();
    exit_bt_btn.reset();
    leftCureBtn.reset();
    rightCureBtn.reset();
    skill_name_effect.reset();

    const Value& fighters = fightData["fighter_info_list"];
    std::vector<int64_t> ids;
    // Filters repeated rids while ids keeps the order of first appearance, since createSpecialBg
    // takes the first fighter that has a background.
    std::set<int64_t> seen;
    Value ownSkills;
    for (int64_t i = 1; i <= fighters.size(); ++i) {
        const Value& f = fighters[i];
        // Names are the players' own: escaped before they enter markup.
        names_[f["group"].toInt(0)][f["pos"].toInt(0)] =
            common::escapeRichText(f["name"].toText(""));
        const int64_t rid = f["rid"].toInt(0);
        if (seen.insert(rid).second) ids.push_back(rid);
        // The player's own fighter has to match in both rid and srv_id, because the same rid under
        // another srv_id is another role. The differing defaults keep a fighter without a rid from
        // matching by accident.
        if (roleVo.isTable() && roleVo["rid"].isNumber() &&
            f["rid"].toInt(-1) == roleVo["rid"].toInt(-2) &&
            f["srv_id"].toText("") == roleVo["srv_id"].toText(""))
            ownSkills = f["skills"].isTable() ? f["skills"] : Value::table();
    }
    main_role_lev = roleVo["lev"].toInt(0);
    // Remembers whether a level was given at all, because main_role_lev alone reads 0 in both
    // cases and would lock the auto button.
    role_has_lev = roleVo["lev"].isNumber();
    if (ownSkills.isTable()) {
        for (int64_t i = 1; i <= ownSkills.size(); ++i) {
            const int64_t bid = ownSkills[i]["bid"].toInt(0);
            // Skills that cost anger are reached through the fabao button instead, see
            // touchSkillButton.
            if (skillRow(bid)["cost_anger"].toInt(0) != 0 || isChangeStateSkill(bid)) continue;
            const Value entry = Value::table();
            entry.set("bid", bid);
            entry.set("last_use", ownSkills[i]["last_use"].toInt(0));
            skill_list.append(entry);
        }
        unlock_skill = getUnlockSkill(roleVo["career"].toInt(0), skill_list);
        const Value info = Value::table();
        info.set("cooldown", skill_list);
        info.set("round", fightData["round"].toInt(0));
        battle().cooldown_info = info;
    }

    // Starts fully transparent; setBlack and setBlack2 only change its opacity, so it stays in
    // place for the whole fight.
    black_layer = engine::Layout::create();
    black_layer->setContentSize(g().SCREEN_WIDTH, g().SCREEN_HEIGHT);
    black_layer->setBackGroundColorType(engine::Layout::BackGroundColorType::SOLID);
    black_layer->setBackGroundColor(engine::Color3B{0, 0, 0});
    black_layer->setBackGroundColorOpacity(0);
    black_layer->setName("black_layer");
    addChild(black_layer, BATTLE_VIEW_BLACK_LAYER_Z0);

    if (!createSpecialBg(ids)) {
        engine::NodePtr bg = common::createBigBackBg("black", true, img_rect);
        bg->setName("black_bg");
        addChild(bg, 0);
    }

    ui_layer = engine::Node::create();
    ui_layer->setName("ui_layer");
    addChild(ui_layer, BATTLE_VIEW_UI_LAYER_Z, BATTLE_VIEW_UI_LAYER_TAG);

    buildHud(fightData);
    buildSkillBar(roleVo["career"].toInt(0));
    updateRound(fightData["round"].toInt(0));
    refreshCD();
    // The talents are asked for last because drawTianfu, bound at the start, does nothing until
    // round_bg exists.
    FeatureLinks::call("BuffManager.requireTainfuData");
}

// Looks for the first fighter whose config row names a usable background, draws it with its
// effects and returns true. On false nothing has been added, and createUI puts up the plain black
// one.
bool BattleView::createSpecialBg(const std::vector<int64_t>& fighterIds) {
    if (disable_bt_scene || !base::Config::isDefined("FightBackGround")) return false;
    const Value table = base::Config::get("FightBackGround");
    for (int64_t id : fighterIds) {
        const Value& row = table[id];
        // The design names a battle image, by name or by number; only a plain name is looked up.
        const Value& resId = row["res_id"];
        // A number has to be positive, so a res_id of 0 counts as none and the next fighter is
        // tried.
        if (!row.isTable() || !(resId.isText() || (resId.isNumber() && resId.toInt(0) > 0)))
            continue;
        const auto res = common::checkOutsideResourceName(resId.toText(), "battle bg");
        // A refused image name moves on to the next fighter, while a refused effect name further
        // down costs just that effect.
        if (!res) continue;
        auto bg = btuiSprite(shared_from_this(), PathTool::getBattleRes(*res),
                             g().SCREEN_WIDTH / 2.0, g().SCREEN_HEIGHT / 2.0, 0, 0, 0, 1.25);
        bg->setName("special_bg");
        auto layer = engine::Node::create();
        layer->setContentSize(1280, 720);
        layer->setName("special_bg_effects");
        const Value& effects = row["effect_id"];
        // Each effect is a triple of name, x and y, with missing coordinates read as 0.
        for (int64_t k = 1; k <= effects.size(); ++k) {
            const auto name =
                common::checkOutsideResourceName(effects[k][1].toText(""), "battle bg effect");
            if (!name) continue;
            layer->addChild(common::createEffectSpine(
                *name, {effects[k][2].toNumber(0), effects[k][3].toNumber(0)}));
        }
        addChild(layer, 0);
        return true;
    }
    return false;
}

// Creates the nodes of the head-up display once, mostly hidden; the setters below fill and show
// them. It needs ui_layer and effect_layer2 to exist.
void BattleView::buildHud(const Value& fightData) {
    const double w = g().SCREEN_WIDTH;
    const double h = g().SCREEN_HEIGHT;

    round_bg = btuiSprite(ui_layer, PathTool::getBattleRes("huihe_di"));
    round_bg->setName("round_bg");
    round_bg->setAnchorPoint(0.5, 1);
    round_bg->setPosition(w / 2, h);
    const engine::Size plate = round_bg->getContentSize();

    // Formation buttons: side 0 fights with the attacker's formation, side 1 the defender's.
    const int64_t own = battle().group == 1 ? 1 : 0;
    const auto formation = [&](int64_t side) {
        const Value pair = Value::table();
        pair.append(fightData[side == 0 ? "atk_formation_type" : "def_formation_type"].toInt(0));
        pair.append(fightData[side == 0 ? "atk_formation_lev" : "def_formation_lev"].toInt(0));
        return pair;
    };
    btuiButton3(ui_layer, plate, formation(own), 1, names_[own]);
    btuiButton3(ui_layer, plate, formation(1 - own), -1, names_[1 - own]);

    exit_bt_btn = btuiButton(
        ui_layer, PathTool::getBattleRes("exit"),
        [](engine::Button&) {
            common::CommonAlert::showLeftApply(
                "撤退后会判定为<div fontcolor=#00ff00>战斗失败</div>并且<div "
                "fontcolor=#00ff00>消耗挑战次数</div>，是否撤退？",
                std::string("取消"),
                [](common::CommonAlert&) { BattleCtrl::getInstance().selfExitBattle(); },
                std::string("确定"), {}, common::CommonAlert::type::rich);
        },
        1, engine::Vec2{g().SCREEN_RIGHT_X - 100, h - 5});
    exit_bt_btn->setAnchorPoint(0.5, 1);
    exit_bt_btn->setName("exit_bt_btn");
    // Stays hidden until enableExit(true).
    exit_bt_btn->setVisible(false);

    auto word = btuiSprite(round_bg, PathTool::getTxtRes("huihe"));
    word->setName("huihe");
    // The word is shifted left by a quarter of its width and the number starts at its right edge.
    // On a plate 200 wide a 40 wide word is centred at 90, spans 70 to 110, and the count begins
    // at 110.
    word->setPosition(plate.width / 2 - word->getContentSize().width / 4, plate.height / 2);
    round_cnt = SkillAct::getBmpFont(0, 6, true);
    // Multiplies the present scale instead of setting 0.5, so a scale already chosen by getBmpFont
    // is respected.
    round_cnt->setScale(round_cnt->getScale() * 0.5);
    // Anchored on the left so that a round number gaining a digit grows to the right and not into
    // the word.
    round_cnt->setAnchorPoint(0, 0.5);
    round_cnt->setPosition(word->getPositionX() + word->getContentSize().width / 2,
                           plate.height / 2);
    round_cnt->setName("round_cnt");
    round_bg->addChild(round_cnt);

    time_num = SkillAct::getTimeNum(0);
    time_num->setPosition(w / 2, h - 170);
    time_num->setVisible(false);
    time_num->setName("time_num");
    ui_layer->addChild(time_num);
    // Shares its spot with time_num, so the two must not be visible together; updateTime and
    // setWait each hide the other one.
    wait = btuiSprite(ui_layer, PathTool::getBattleRes("dengdaizhong"), w / 2, h - 170);
    wait->setVisible(false);
    wait->setName("wait");

    auto box = common::GlobalMessageMgr::getMessageBox("请选择技能");
    box->setPosition(w / 2, h / 2);
    box->setVisible(false);
    box->setName("select_skill");
    ui_layer->addChild(box);
    select_skill = box;

    // Carries the banner's effect and text. It starts transparent and above the top edge, and
    // showSkillName moves it over the acting fighter.
    skill_name_di = btuiSprite(effect_layer2, "", w / 2, h + 10, 2);
    skill_name_di->setOpacity(0);
    // Without this the label would also take on the carrier's fade, which starts earlier than the
    // label's own.
    skill_name_di->setCascadeOpacityEnabled(false);
    skill_name_di->setName("skill_name_di");
    skill_name = base::SizedLabel::createWithTTF("", g().DEFAULT_FONT, 24);
    skill_name->setPosition(-20, 0);
    skill_name->setName("skill_name");
    skill_name_di->addChild(skill_name);

    dmg_di = btuiSprite(ui_layer, PathTool::getBattleRes("zongshanghai_diban"), w - 200, h - 70, 3);
    dmg_di->setVisible(false);
    dmg_di->setName("dmg_di");
    dmg_sum = SkillAct::getBmpFont(0, 8, true);
    dmg_sum->setName("dmg_sum");
    dmg_di->addChild(dmg_sum);
    dmg_hit = SkillAct::getBmpFont(0, 8);
    dmg_hit->setScale(0.9);
    dmg_hit->setName("dmg_hit");
    dmg_di->addChild(dmg_hit);
    // Neither number nor word is placed here, as their positions depend on the digits and are
    // worked out in showDmgSum.
    dmg_sum_text = btuiSprite(dmg_di, PathTool::getTxtRes("zongshanghai"));
    dmg_hit_text = btuiSprite(dmg_di, PathTool::getTxtRes("lianji"));
}

// ---- head-up display

void BattleView::updateRound(int64_t round) {
    if (engine::isLive(round_cnt)) round_cnt->setString(std::to_string(round));
}

// Shows or hides the countdown together with the prompt to pick a skill. In auto mode the
// countdown runs without the prompt, and an observer gets neither.
void BattleView::updateTime(int64_t seconds, bool counting) {
    if (battle().is_watch || !engine::isLive(select_skill)) return;
    if (counting && engine::isLive(wait)) wait->setVisible(false);
    select_skill->setVisible(counting && !battle().is_auto);
    if (!engine::isLive(time_num)) return;
    time_num->setVisible(counting);
    time_num->setString(std::to_string(seconds));
    // This node follows the digits, so it is placed after setString: going from 10 to 9 makes the
    // number narrower and moves it left.
    if (engine::isLive(time_num->miao)) {
        const engine::Size size = time_num->getContentSize();
        time_num->miao->setPosition(size.width + time_num->miao->getContentSize().width / 2,
                                    size.height / 2);
    }
}

// Turning the sign on hides the countdown, but turning it off does not bring the countdown back;
// the next updateTime does.
void BattleView::setWait(bool on) {
    if (on && engine::isLive(time_num)) time_num->setVisible(false);
    if (engine::isLive(wait)) wait->setVisible(on);
}

// Does not look at is_auto, unlike updateTime, so the caller decides whether the prompt fits.
void BattleView::setSelectSkill(bool on) {
    if (battle().is_watch || !engine::isLive(select_skill)) return;
    select_skill->setVisible(on);
}

// Shows a skill's name above a fighter and calls done 0.2 seconds later, when the carrier begins
// to fade. When it returns early for lack of nodes, data or anchor, done is not called, so
// progress of the fight must not hang on it in those cases.
void BattleView::showSkillName(const Value& skillData, std::optional<BannerAnchor> anchor,
                               std::function<void()> done) {
    if (!engine::isLive(skill_name_di) || !engine::isLive(skill_name) || !skillData.isTable() ||
        !anchor)
        return;
    skill_name_di->setPosition(anchor->rootPosition.x,
                               anchor->rootPosition.y + anchor->roleHeight + 30);
    // Created on first use and then reused; each later call just restarts its animation.
    if (!engine::isLive(skill_name_effect)) {
        skill_name_effect = common::createEffectSpine("E66999", {-20, 0}, {0.5, 0.5}, false);
        skill_name_effect->setTimeScale(1.8);
        skill_name_effect->setName("E66999");
        skill_name_di->addChild(skill_name_effect, -1);
    }
    skill_name_effect->setAnimation(0, "E66999", false);
    // Clears the actions of the previous name, or its fade would go on and hide the new one. A
    // done still waiting in that sequence is dropped with it.
    skill_name_di->stopAllActions();
    skill_name->stopAllActions();
    skill_name->setString(skillData["name"].toText(""));
    skill_name->enableOutline(color4(256), 1);
    skill_name_di->setOpacity(255);
    skill_name_di->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.2), engine::CallFunc::create([done = std::move(done)] {
             if (done) done();
         }),
         engine::FadeOut::create(0.5)}));
    skill_name->setOpacity(255);
    // The text outlasts the carrier: it holds for 0.5 seconds and is gone after 1, while the
    // carrier is gone after 0.7.
    skill_name->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.5), engine::FadeOut::create(0.5)}));
}

// Shows the damage total and hit count for a moment. Zero, negative or non-numeric totals leave
// the panel as it is.
void BattleView::showDmgSum(const Value& hurtSum, int64_t hitTime) {
    if (!hurtSum.isNumber() || hurtSum.toNumber() <= 0 || !engine::isLive(dmg_di)) return;
    // Cancels the hide of the previous call, which would otherwise cut the new total short.
    dmg_di->stopAllActions();
    dmg_sum->setString(std::to_string(hurtSum.toInt(0)));
    dmg_hit->setString(std::string(".").append(std::to_string(hitTime)));
    const double sumW = base::shownSize(*dmg_sum).width;
    const double wordW = dmg_sum_text->getContentSize().width;
    // With a width of 1280, a rate of 1, a number 120 wide and a word 80 wide, the panel lands at
    // 1280 - 60 - 40 - 100 = 1080, so the centred pair ends at 1180, 100 short of the right edge.
    dmg_di->setPosition(g().SCREEN_WIDTH * (0.5 + g().SCALE_RATE / 2) - sumW / 2 - wordW / 2 - 100,
                        g().SCREEN_HEIGHT - 70);
    const engine::Size panel = dmg_di->getContentSize();
    // Centres a number and the word after it as one unit. In a panel 300 wide, 120 and 80 start at
    // 150 - 100 = 50 and the word follows at 170.
    const auto pair = [&](const engine::NodePtr& number, const engine::NodePtr& text, double y) {
        // dmg_hit is drawn at a reduced scale, so its shown width is needed here; its raw content
        // width would leave a gap before the word.
        const double nw = base::shownSize(*number).width;
        const double tw = text->getContentSize().width;
        const double left = panel.width / 2 - (nw + tw) / 2;
        number->setAnchorPoint({0, 0.5});
        number->setPosition(left, y);
        text->setAnchorPoint({0, 0.5});
        text->setPosition(left + nw, y);
    };
    pair(dmg_sum, dmg_sum_text, panel.height * 0.7);
    pair(dmg_hit, dmg_hit_text, panel.height * 0.3);
    dmg_di->runAction(engine::Sequence::create(
        {engine::Show::create(), engine::DelayTime::create(kDmgShow), engine::Hide::create()}));
}

// Runs a preset shake on the running scene. A new shake replaces the one in progress, found by its
// tag.
void BattleView::shakeScreen(const Value& shakeId) {
    const engine::NodePtr root = sceneRoot();
    if (!root) return;
    root->stopActionByTag(kShakeTag);
    // A shake stopped halfway leaves the scene displaced, so its current position would be a wrong
    // base and repeated shakes would creep away. It is used only when createUI never recorded a
    // resting position.
    const engine::Vec2 base = has_shake_pos ? camera_shake_pos : root->getPosition();
    // The scene owns the action and the action owns these callbacks, so a strong pointer would
    // form a cycle.
    std::weak_ptr<engine::Node> weak = root;
    const auto place = [weak, base](engine::Vec2 to) -> engine::FiniteActionPtr {
        return engine::CallFunc::create([weak, base, to] {
            auto node = weak.lock();
            if (!node || std::fabs(node->getPositionX() - base.x) > kShakeSlack) return;
            node->setPosition(to);
        });
    };
    auto shake = common::shakeSequence(common::ShakePreset::of(shakeId), base, place);
    shake->setTag(kShakeTag);
    root->runAction(shake);
}

// Dims the battle to 200 of 255 or clears it, and leaves the skill bar alone.
void BattleView::setBlack(bool on) {
    if (engine::isLive(black_layer)) black_layer->setBackGroundColorOpacity(on ? 200 : 0);
}

// Full black, which also takes the skill bar away. Undo it with setBlack2(false): setBlack(false)
// clears the black but leaves the bar hidden. For an observer the bar stays hidden either way.
void BattleView::setBlack2(bool on) {
    if (engine::isLive(black_layer)) black_layer->setBackGroundColorOpacity(on ? 255 : 0);
    if (engine::isLive(power_frame_ui)) power_frame_ui->setVisible(!on && !battle().is_watch);
}

void BattleView::addExternView(const engine::NodePtr& node, double x, double y) {
    if (!engine::isLive(node)) return;
    // Added before it is positioned, so x and y are in this view's own coordinates, not in the
    // scaled field.
    addChild(node, BATTLE_VIEW_EXTERN_Z);
    node->setPosition(x, y);
}

void BattleView::setSacleEx(double, double) {
    // Zooming and turning work on the map scene, which this client does not have.
}

void BattleView::Rotate(double, double) {}

// Redraws the row of five talent rings under the round plate from the current list. It rebuilds
// everything each time, so it can be called as often as the event arrives.
void BattleView::drawTianfu() {
    if (!engine::isLive(round_bg)) return;
    std::map<int64_t, Value> slots;
    const Value list = FeatureLinks::call("BuffManager.getTianFuList");
    const Value buffs = base::Config::get("BuffData");
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value row = buffs[list[i]["buff_bid"].toInt(0)];
        // Keyed by the entry's slot, with 1 when it has none; a later entry for the same slot
        // replaces the earlier one, and slots outside 1 to 5 are not drawn.
        if (row.isTable()) slots[list[i]["caeer"].toInt(1)] = row;
    }
    // The holder is found by its name, so without this step each event would stack another set of
    // rings on the plate.
    if (engine::NodePtr old = round_bg->getChildByName("tianfu")) old->removeFromParent();
    auto holder = engine::Node::create();
    holder->setName("tianfu");
    round_bg->addChild(holder);
    const engine::Size plate = round_bg->getContentSize();
    // Two gaps left of the middle, which centres slot 3. On a plate 200 wide the slots stand at
    // 30, 65, 100, 135 and 170.
    const double left = plate.width / 2 - 2 * kTalentGap;
    for (int64_t slot = 1; slot <= 5; ++slot) {
        const double x = left + static_cast<double>(slot - 1) * kTalentGap;
        auto ring = common::createImage(holder, PathTool::getBattleRes("zd_tianfu_quan"), x, 0);
        ring->setTouchEnabled(true);
        ring->setName("ring" + std::to_string(slot));
        std::weak_ptr<engine::ImageView> weak = ring;
        ring->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
            auto self = weak.lock();
            if (t != engine::Widget::TouchEventType::ENDED || !engine::isLive(self)) return;
            const engine::Vec2 p = self->convertToWorldSpaceAR({0, 0});
            FeatureLinks::call("BuffManager.showBattleTianfuTips",
                               {Value(p.x - 20), Value(p.y - 20)});
        });
        if (slots.contains(slot)) {
            // Only a slot with a known buff gets the animation; an empty one shows just its rings.
            const Value made = FeatureLinks::call(
                "AchieveCtrl.startAnimate",
                {Value("E6294" + std::to_string(slot)), Value(), Value(x), Value(0)});
            if (auto node = made.toObject<engine::Node>(); engine::isLive(node)) {
                // The linked function may have attached the node already, and a node can have only
                // one parent.
                if (!node->getParent()) holder->addChild(node);
            }
        }
        // Added after the ring and the animation, so that it is drawn on top of both.
        common::createImage(holder, PathTool::getBattleRes("zd_tianfu_quan2"), x, 0);
    }
}

// ---- side buttons and observer controls

void BattleView::enableExit(bool on) {
    if (engine::isLive(exit_bt_btn)) exit_bt_btn->setVisible(on);
}

// Shows, for each side, a small arrow when its number of isReduceBorn fighters is one the cure
// rate config marks with is_show. It works from the present fighters and can be called again as
// they change.
void BattleView::checkCureIconShow() {
    std::map<int64_t, std::vector<int64_t>> positions;
    std::map<int64_t, std::map<int64_t, std::string>> names;
    for (const auto& [id, fighter] : battle().all_obj) {
        if (!fighter) continue;
        // Shifts groups 0 and 1 to sides 1 and 2. For a player in group 0 the own side is 1 and
        // the other 2; in group 1 it is the reverse.
        const int64_t side = fighter->group + 1;
        // Names are kept for the whole side, while positions lists just the fighters counted for
        // the reduction.
        names[side][fighter->pos] = fighter->name;  // escaped by the fighter
        if (fighter->isReduceBorn) positions[side].push_back(fighter->pos);
    }
    const int64_t own = battle().group + 1;
    const int64_t other = own == 1 ? 2 : 1;
    const Value rates = base::Config::get("RoleCareerCureRate");
    const auto side = [&](int64_t s, std::shared_ptr<engine::Button>& button, double dx,
                          const char* name) {
        const auto count = static_cast<int64_t>(positions[s].size());
        // A side without such fighters is looked up under 0, and a count with no row hides the
        // button as well.
        if (rates[count]["is_show"].toInt(0) != 1) {
            if (engine::isLive(button)) button->setVisible(false);
            return;
        }
        // Made on first need and later only hidden, so a side that never qualifies never gets a
        // button.
        if (!engine::isLive(button)) {
            if (!engine::isLive(ui_layer)) return;
            button = engine::Button::create(PathTool::getBattleRes("arrow_dn"));
            button->setPosition(g().SCREEN_WIDTH / 2.0 + dx, g().SCREEN_HEIGHT - 30);
            button->setName(name);
            ui_layer->addChild(button);
        }
        button->setVisible(true);
        std::weak_ptr<engine::Button> weak = button;
        // Count, positions and names are copied as they stand now, so the tips describe the state
        // at the last check and not at the click.
        button->addTouchEventListener([this, weak, count, pos = positions[s], who = names[s]](
                                          engine::Widget*, engine::Widget::TouchEventType t) {
            auto self = weak.lock();
            if (t != engine::Widget::TouchEventType::ENDED || !engine::isLive(self)) return;
            clickCureBtnFunc(self->getTouchBeganPosition(), count, pos, who);
        });
    };
    side(own, leftCureBtn, -170, "leftCureBtn");
    side(other, rightCureBtn, 170, "rightCureBtn");
}

// Builds the tips text with one line per counted fighter and opens it at the touched point.
// Positions come by value because they are sorted here.
void BattleView::clickCureBtnFunc(engine::Vec2 point, int64_t count, std::vector<int64_t> positions,
                                  const std::map<int64_t, std::string>& names) {
    // The design's template closes its count with "<div>"; the closing tag is meant.
    std::string text =
        common::StringFormat("上场辅助<div fontcolor={0}>{1}名</div>，治疗结果衰减：\n",
                             {Value(colorText(310)), Value(count)});
    const Value row = base::Config::get("RoleCareerCureRate")[count];
    // The rate is in tenths of a percent of the healing that remains: 700 gives 100 - 70 = 30
    // percent less. A row that is not shown gives 0.
    const double reduction = row["is_show"].toInt(0) == 1 ? 100 - row["rate"].toNumber(0) * 0.1 : 0;
    std::sort(positions.begin(), positions.end());
    for (int64_t p : positions) {
        const auto it = names.find(p);
        text = common::StringFormat(
            "{0}{1}号位 <div fontcolor={2}>{3}</div>：<div fontcolor={4}>治疗结果-{5}%</div>\n",
            {Value(text), Value(p), Value(colorText(303)),
             Value(it == names.end() ? "" : it->second), Value(colorText(310)), Value(reduction)});
    }
    common::CommonTipsManager::getInstance().showCommonTipsTwo(
        text, point, 20, 5, 350, PathTool::getLoginRes("default_select_server_bg"),
        engine::Rect{22, 22, 1, 1});
}

void BattleView::onReplayStart() {
    common::message(std::string("播放开始"));
}

void BattleView::onReplayEnd() {
    common::message(std::string("结束播放"));
}

// Swaps the player's controls for a leave button, a blinking sign in a replay, and the bullet
// comment row when that was requested. buildSkillBar calls it once power_frame_ui exists.
void BattleView::buildObserverControls() {
    if (engine::isLive(power_frame_ui)) power_frame_ui->setVisible(false);
    const double cx = g().SCREEN_WIDTH / 2.0;
    auto leave = btuiButton(
        ui_layer, PathTool::getBattleRes("zd_di3"),
        [](engine::Button&) {
            // Replays and live watching are left through different requests, and is_replay is read
            // at the click.
            if (battle().is_replay)
                BattleCtrl::getInstance().csExitReplay();
            else
                BattleCtrl::getInstance().csExitWatch();
        },
        1);
    leave->setAnchorPoint(0.5, 0);
    leave->setPosition(cx, 0);
    leave->setName("leave_btn");
    const engine::Size ls = leave->getContentSize();
    btuiSprite(leave, PathTool::getTxtRes("zd_tuichu"), ls.width / 2, ls.height / 2);

    if (battle().is_replay) {
        auto sign = btuiSprite(ui_layer, PathTool::getBattleRes("replay"), cx, 583);
        sign->setName("replay");
        sign->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::FadeOut::create(0.7), engine::FadeIn::create(0.3),
                                      engine::DelayTime::create(2)})));
        onReplayStart();
    }

    if (FeatureLinks::call("GoldRaceCtrl.getInstantViewState").truthy()) {
        FeatureLinks::call("GoldRaceCtrl.send21719", {Value(1)});
        // The row ends with the send button's right edge; on a narrow screen the whole row
        // moves left just far enough to keep it on the screen.
        constexpr double kSendX = 460;
        constexpr double kSendWidth = 64;
        // With the centre at 640 the send button ends at 640 + 460 + 32 = 1132. A right edge of
        // 1280 leaves the row at 640, while one of 1100 moves it by -32 to 608.
        const double row = cx + std::min(0.0, g().SCREEN_RIGHT_X - (cx + kSendX + kSendWidth / 2));
        auto check = common::RadioButton::create(ui_layer, PathTool::getCommonRes("gouxuan1"),
                                                 PathTool::getCommonRes("gouxuan"), "弹幕", 10,
                                                 common::RadioButtonDir::LEFT, 18);
        check->setAnchorPoint(0, 0);
        check->setPosition(row + 100, 35);
        check->setTitleColor(color4(306));
        // Matches the 1 sent just above and the restart below, so the box shows the true state
        // from the beginning.
        check->setSelected(true);
        check->setName("danmu_check");
        common::FlyWordMgr::getInstance().reStart();
        std::weak_ptr<common::RadioButton> weakCheck = check;
        check->addTouchEventListener(
            [weakCheck](engine::Widget*, engine::Widget::TouchEventType t) {
                auto self = weakCheck.lock();
                if (t != engine::Widget::TouchEventType::ENDED || !engine::isLive(self)) return;
                // The listener flips the box itself, then brings the local display and the server
                // into line with the new state.
                const bool on = !self->isSelected();
                self->setSelected(on);
                if (on) {
                    common::FlyWordMgr::getInstance().reStart();
                } else {
                    common::FlyWordMgr::getInstance().stop();
                }
                FeatureLinks::call("GoldRaceCtrl.send21719", {Value(on ? 1 : 0)});
            });

        auto box = engine::EditBox::create(engine::Size{226, 42}, PathTool::getBgRes("bg_53"));
        box->setAnchorPoint(0, 0);
        box->setPosition(row + 190, 35);
        const engine::Color3B inputColour =
            config::ConfigColor::color3(3).value_or(engine::Color3B{255, 255, 255});
        box->setPlaceHolder("点击此处输入内容");
        box->setPlaceholderFontSize(22);
        box->setPlaceholderFontColor(inputColour);
        box->setFont(g().DEFAULT_FONT, 25);
        box->setFontColor(inputColour);
        box->setMaxLength(50);
        box->setName("danmu_input");
        ui_layer->addChild(box);

        auto send = common::CustomButton::New(ui_layer, PathTool::getBtnRes("btn31"));
        send->setSize(kSendWidth, 40);
        send->setLabelSize(20);
        send->setBtnLableColor(color4(302));
        send->setBtnLabel("发送");
        send->setAnchorPoint(0.5, 0);
        send->setPosition(row + kSendX, 35);
        send->getRoot()->setName("danmu_send");
        std::weak_ptr<engine::EditBox> weakBox = box;
        send->addTouchEventListener([weakBox](engine::Button*, common::CustomButton::TouchType t) {
            auto input = weakBox.lock();
            if (t != common::CustomButton::TouchType::ENDED || !engine::isLive(input)) return;
            // An empty input is answered with a hint and nothing is sent.
            if (input->getText().empty()) {
                common::message(std::string("请输入弹幕内容"));
                return;
            }
            FeatureLinks::call("GoldRaceCtrl.send21710", {Value(input->getText())});
            input->setText("");
        });
    }
    // Cleared on each run, so the request for the comment row holds for one opening only.
    FeatureLinks::call("GoldRaceCtrl.setInstantViewState", {Value(false)});
}

// ---- skill bar

Value BattleView::getUnlockSkill(int64_t career, const Value& skills) {
    const Value groups = base::Config::get("RoleCareerSkillGroup");
    // Maps related skill ids to one key; an id without a numeric entry stands for itself. If 102
    // maps to 101 and the player owns a skill of group 101, then 102 counts as owned too.
    const auto canonical = [&](int64_t key) {
        const Value& entry = groups[key];
        return entry.isNumber() ? entry.toInt(key) : key;
    };
    std::set<int64_t> owned;
    for (int64_t i = 1; i <= skills.size(); ++i) {
        const Value row = skillRow(skills[i]["bid"].toInt(0));
        if (row.isTable()) owned.insert(canonical(row["group"].toInt(0)));
    }
    const Value list = base::Config::get("RoleCareer")[career]["skill_list"];
    const Value careerSkills = base::Config::get("RoleCareerSkill")[career];
    for (int64_t i = 1; i <= list.size(); ++i) {
        const int64_t e = list[i].toInt(0);
        if (isChangeStateSkill(e)) continue;
        const Value row = skillRow(e);
        if (!row.isTable()) continue;
        if (owned.contains(canonical(e)) || row["type"].toInt(0) != 2) continue;
        const Value& unlock = careerSkills[e];
        if (!unlock.isTable()) continue;
        const Value record = Value::table();
        record.set("bid", e);
        // The role level printed on the padlock.
        record.set("lev", unlock["unlock_role_lev"].toInt(0));
        return record;
    }
    return {};
}

// Lays out the bar from the right edge: auto button, then the optional padlock, then the skills to
// its left. It reads skill_list and unlock_skill, so createUI has to fill both beforehand.
void BattleView::buildSkillBar(int64_t career) {
    const bool watching = battle().is_watch;
    const double scale = g().SCALE_RATE;

    // This sprite and autoProbe below are never attached; they exist to measure the images before
    // the layout is worked out.
    auto barProbe = engine::Sprite::create(PathTool::getBattleRes("zd_di1"));
    const engine::Size bar = barProbe->getContentSize();
    // Neighbouring slots overlap by 5.
    const double pitch = bar.width - 5;
    // The bar takes the slots the screen's width holds beside the auto button's: a skill past
    // them keeps its cooldown but has no button.
    const int64_t padlock = unlock_skill.isTable() ? 1 : 0;
    int64_t kept = skill_list.size();
    if (pitch > 0 && scale > 0) {
        // The 1 taken off is the auto button's slot. With a pitch of 100 at scale 1 on a screen
        // 1280 wide, room is 11.8, so a padlock leaves 10 skill buttons and none leaves 11.
        const double room = (g().SCREEN_RIGHT_X - g().SCREEN_X) / (pitch * scale) - 1;
        kept = std::min(kept, std::max<int64_t>(static_cast<int64_t>(room) - padlock, 0));
    }
    // Kept for getSkillButtonByIndex, which must not point at a skill without a button.
    shown_skills = kept;
    const int64_t n = kept + padlock;
    auto autoProbe = engine::Sprite::create(PathTool::getBattleRes("zd_di3"));
    const engine::Size autoSize = autoProbe->getContentSize();
    const double rowY = bar.height / 4 + autoSize.height / 2;

    // The frame keeps one pitch free at the right edge for the auto button.
    power_frame_ui = engine::Node::create();
    power_frame_ui->setScale(scale);
    power_frame_ui->setName("power_frame_ui");
    // With n = 3, pitch 100, scale 1 and the right edge at 1280 the frame starts at 880. The slots
    // are centred at 930, 1030 and 1130, and 1180 to 1280 stays free.
    power_frame_ui->setPosition(g().SCREEN_RIGHT_X - static_cast<double>(n + 1) * pitch * scale, 0);
    ui_layer->addChild(power_frame_ui);
    // With no slots the stretch below would be -0.5, so the strip is left out.
    if (n > 0) {
        const double mid = static_cast<double>(n) * pitch / 2;
        const double span = (static_cast<double>(n) - 0.5) * bar.width;
        auto strip =
            btuiSprite(power_frame_ui, PathTool::getBattleRes("zd_di1"), mid, bar.height / 2);
        // The strip is half a bar shorter than the slots, and the caps cover its ends. For n = 3
        // and a bar 105 wide it measures 262.5 around x = 150, with the caps centred at 18.75 and
        // 281.25.
        strip->setScaleX(static_cast<double>(n) - 0.5);
        strip->setName("zd_di1");
        btuiSprite(power_frame_ui, PathTool::getBattleRes("zd_di2"), mid - span / 2, bar.height / 2,
                   -1);
        btuiSprite(power_frame_ui, PathTool::getBattleRes("zd_di2"), mid + span / 2, bar.height / 2,
                   -1)
            ->setFlippedX(true);
    }
    // Centre of a slot counted from 1, inside the frame and before its scale.
    const auto slotX = [pitch](int64_t i) { return static_cast<double>(i) * pitch - pitch / 2; };

    // Selection marker, own level, fabao button.
    auto marker = common::createEffectSpine("E60500");
    marker->setScale(0.8);
    marker->setName("sprite_sel");
    sprite_sel = marker;
    createFabao();
    if (watching) buildObserverControls();

    auto_ = btuiButton(ui_layer, PathTool::getBattleRes("zd_di3"),
                       common::bindAlive(this,
                                         [this](engine::Button&) {
                                             // Blocks only a level that is known to be too low; a
                                             // role without level data may use the button.
                                             if (role_has_lev && main_role_lev < kUnlockLevel) {
                                                 common::message(common::StringFormat(
                                                     "{0}级后解锁自动按钮", {Value(kUnlockLevel)}));
                                                 return;
                                             }
                                             battle().changeAuto();
                                         }),
                       scale,
                       engine::Vec2{g().SCREEN_RIGHT_X - autoSize.width * scale / 2, rowY * scale});
    auto_->setName("auto");
    auto_->setVisible(!watching);
    for (const char* face : {"zd_quxiao", "zd_zidong"}) {
        auto sprite = btuiSprite(auto_, PathTool::getBattleRes(face), autoSize.width / 2,
                                 autoSize.height / 2);
        sprite->setName(face);
        // Both faces start hidden; setAuto shows the one that fits the mode.
        sprite->setVisible(false);
    }
    if (role_has_lev && main_role_lev < kUnlockLevel) common::setChildUnEnabled(true, auto_);

    power_frame_ui->addChild(sprite_sel, 3);
    sprite_sel->setVisible(false);

    for (int64_t i = 1; i <= kept; ++i) {
        const int64_t bid = skill_list[i]["bid"].toInt(0);
        const Value row = skillRow(bid);
        const int64_t icon = row["icon"].toInt(kDefaultIcon);
        // Weak, so that a button's callback does not keep the whole view alive.
        std::weak_ptr<engine::Node> weakSelf = shared_from_this();
        auto button = btuiButton2(
            power_frame_ui, PathTool::getBattleRes("zd_jineng_di"),
            [weakSelf](BattleSkillButton& b) {
                if (!engine::isLive(weakSelf.lock())) return;
                // 0 means no cooldown has been drawn yet and 360 that it has run out; a value in
                // between is a skill still cooling down, which is not selected.
                if (b.last_per == 0 || b.last_per == 360) battle().selectSkill(b.bid);
                if (b.touchfun) b.touchfun();
            },
            1, row, career, icon);
        button->bid = bid;
        if (g().DEBUG_MODE) {
            const engine::Size s = button->button->getContentSize();
            common::createLabel(24, {}, {}, s.width / 2, s.height, std::to_string(bid),
                                button->button, 2, {0.5, 1});
        }
        button->button->setPosition(slotX(i), rowY);
        button->button->setName("skill" + std::to_string(i));
        // The function is stored in the button it refers to, so it may hold it only weakly.
        std::weak_ptr<BattleSkillButton> weakButton = button;
        button->touchfun = [this, weakButton] {
            auto b = weakButton.lock();
            if (!b || !b->alive() || !engine::isLive(sprite_sel)) return;
            sprite_sel->setPosition(b->button->getPosition());
            sprite_sel->setVisible(true);
            if (auto spine = std::dynamic_pointer_cast<engine::SkeletonAnimation>(sprite_sel))
                spine->setAnimation(0, "E60500", true);
        };
        skill_button[bid] = button;
        // Flashes the skills gained since the last bar: with 2 before and 3 now, the third one
        // lights up. This goes by position, and on the first build there is nothing to compare
        // with.
        if (last_skill_num && i > *last_skill_num) {
            std::weak_ptr<engine::Button> weakBtn = button->button;
            common::delayRun(power_frame_ui, kFlashDelay, [weakBtn] {
                auto b = weakBtn.lock();
                if (!engine::isLive(b)) return;
                const engine::Size s = b->getContentSize();
                common::playEffectOnce("E60510", s.width / 2, s.height / 2, engine::NodePtr(b), {},
                                       true, true);
            });
        }
    }
    // Watching someone else, or a fight without own skills, must not disturb the count used for
    // the next comparison.
    if (!watching && kept > 0) last_skill_num = kept;

    if (unlock_skill.isTable()) {
        // Takes the last slot and is not entered in skill_button, so locking and cooldown updates
        // pass it by.
        auto lock = btuiButton(
            power_frame_ui, PathTool::getBattleRes("zd_suo"),
            [](engine::Button&) { FeatureLinks::call("SkillCtrl.openPanel"); }, scale,
            engine::Vec2{slotX(n), rowY});
        lock->setName("padlock");
        auto text = common::createLabel(20, color4(223), {}, {}, {},
                                        unlock_skill["lev"].toText("0") + "级解锁");
        text->setAnchorPoint({0.5, 0.5});
        const engine::Size s = lock->getContentSize();
        text->setPosition(s.width / 2, s.height / 4);
        text->setName("lev");
        lock->addChild(text);
    }
    if (watching) power_frame_ui->setVisible(false);
}

// Creates the fabao button for players whose level reaches the configured threshold. Otherwise
// fabao_set_fun stays empty, which is why its callers test it first.
void BattleView::createFabao() {
    if (battle().is_watch) return;
    const Value& row = base::Config::get("FabaoConstant")[5];
    const int64_t threshold = row["value"].toInt(kFabaoLevelDefault);
    if (main_role_lev < threshold) return;
    fabao_set_fun = createFabaoButton(*this);
    // Empty second and third arguments update just the amount; true with a bid marks a skill and
    // false with 0 clears the mark, as touchSkillButton and clearSelectSkill do.
    if (fabao_set_fun) fabao_set_fun(lingli, {}, {});
}

void BattleView::lockSkill() {
    is_lock_skill = true;
    for (auto& [bid, button] : skill_button)
        button->setLocked(true);
}

// Reopens the bar for the next choice. refreshCD has to run before the loop because it sets in_cd,
// and buttons still cooling down stay locked.
void BattleView::unlockSkill() {
    is_lock_skill = false;
    clearSelectSkill();
    refreshCD();
    for (auto& [bid, button] : skill_button) {
        if (!button->in_cd) button->setLocked(false);
    }
}

// Brings the round counters and sweeps in line with battle().cooldown_info. It can be called
// repeatedly, as playSkillCD ignores an unchanged angle.
void BattleView::refreshCD() {
    const Value& info = battle().cooldown_info;
    if (!info.isTable() || skill_button.empty()) return;
    const Value& list = info["cooldown"];
    const int64_t round = info["round"].toInt(0);
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value& entry = list[i];
        const int64_t bid = entry["bid"].toInt(0);
        const auto it = skill_button.find(bid);
        // The list can hold skills that got no button for lack of room; their cooldown is still
        // tracked there.
        if (it == skill_button.end() || !it->second->alive()) continue;
        BattleSkillButton& button = *it->second;
        // Never used and never swept, so there is nothing to draw. A button with an old sweep goes
        // on, to be brought back to ready.
        if (entry["last_use"].toInt(0) <= 0 && button.last_per == 0) continue;
        const auto [left, angle] = cooldownOf(entry, round, skillRow(bid));
        if (engine::isLive(button.skill_cd_tips)) {
            button.skill_cd_tips->setVisible(left > 0);
            if (left > 0) button.skill_cd_tips->setString(std::to_string(left));
            button.in_cd = left > 0;
        }
        playSkillCD(button, bid, angle);
    }
}

// Animates the dark cover from its present state to the given angle and remembers that angle in
// last_per, which also serves as the test for a ready skill.
void BattleView::playSkillCD(BattleSkillButton& button, int64_t, double angle) {
    if (!engine::isLive(button.draw)) return;
    // An angle smaller than the last one means the skill was used again, so the sweep restarts
    // from a full cover: after 360 an angle of 90 first sets 100 percent.
    if (angle < button.last_per) button.last_per = 0;
    if (angle == button.last_per) return;
    if (button.last_per == 0) button.draw->setPercentage(100);
    button.draw->stopAllActions();
    // The cover is the part still to wait: 90 degrees leaves 75 percent, 180 leaves 50 and 360
    // uncovers the button.
    button.draw->runAction(engine::ProgressTo::create(0.5, (1 - angle / 360) * 100));
    button.last_per = angle;
}

// Marks a skill as chosen without sending a selection. Bar skills move the marker, and anger
// skills without a bar button are passed to the fabao button.
void BattleView::touchSkillButton(int64_t bid) {
    if (const auto it = skill_button.find(bid); it != skill_button.end()) {
        if (it->second->touchfun) it->second->touchfun();
        return;
    }
    if (skillRow(bid)["cost_anger"].toInt(0) != 0 && fabao_set_fun)
        fabao_set_fun(lingli, true, bid);
}

void BattleView::setSkill(int64_t bid) {
    if (const auto it = skill_button.find(bid); it != skill_button.end() && it->second->touchfun)
        it->second->touchfun();
}

void BattleView::clearSelectSkill() {
    if (engine::isLive(sprite_sel)) sprite_sel->setVisible(false);
    if (fabao_set_fun) fabao_set_fun(lingli, false, 0);
}

void BattleView::setAuto(bool on) {
    if (!engine::isLive(auto_)) return;
    if (const engine::NodePtr cancel = auto_->getChildByName("zd_quxiao")) cancel->setVisible(on);
    if (const engine::NodePtr autoFace = auto_->getChildByName("zd_zidong"))
        autoFace->setVisible(!on);
}

// Takes either a fighter table, from which it reads the anger, or the plain number. Without a
// fabao button the value is not stored.
void BattleView::setLingli(const Value& fighterOrAnger) {
    if (!fabao_set_fun) return;
    lingli = fighterOrAnger.isTable() ? fighterOrAnger["anger"].toInt(0) : fighterOrAnger.toInt(0);
    fabao_set_fun(lingli, {}, {});
}

// Swaps skills on existing buttons when the battle reports replacements, for instance per_bid 101
// turning into bid 201. It acts once per change, and only for a player who is in the fight.
void BattleView::changeCareerSkills() {
    Battle& b = battle();
    if (!b.getCooldownChange() || b.is_watch || !b.inFight() ||
        !b.cooldown_info["instead_cooldown"].isTable())
        return;
    // Lowered before the work starts, so a later call finds no pending change unless the battle
    // raises the flag again.
    b.setCooldownChange(false);
    if (skill_button.empty()) return;
    const Value& list = b.cooldown_info["instead_cooldown"];
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value& entry = list[i];
        if (!entry["per_bid"].isNumber()) continue;
        const auto it = skill_button.find(entry["per_bid"].toInt(0));
        if (it == skill_button.end()) continue;
        // The copied pointer keeps the button alive between erasing its old key and storing it
        // under the new one.
        BattleSkillButtonPtr button = it->second;
        skill_button.erase(it);
        const int64_t bid = entry["bid"].toInt(0);
        skill_button[bid] = button;
        // Marks the entry as done; entries without a numeric per_bid are passed over at the top of
        // the loop.
        entry.set("per_bid", Value());
        button->showSkill(bid);
        if (button->alive()) {
            const engine::Size s = button->button->getContentSize();
            common::playEffectOnce("E60510", s.width / 2, s.height / 2,
                                   engine::NodePtr(button->button), {}, true, true);
        }
    }
    b.cooldown_info.set("instead_cooldown", Value());
    // Has to follow the swaps, because cooldowns are looked up by the new bids.
    refreshCD();
}

BattleSkillButtonPtr BattleView::getSkillButtonByBid(int64_t bid) const {
    const auto it = skill_button.find(bid);
    return it == skill_button.end() ? nullptr : it->second;
}

// Out-of-range indexes are pulled to the nearest button: with three shown, 0 gives the first and 9
// the third. The early return also keeps clamp from getting an upper bound below 1.
BattleSkillButtonPtr BattleView::getSkillButtonByIndex(int64_t index) const {
    const int64_t n = std::min<int64_t>(skill_list.size(), shown_skills);
    if (n <= 0 || skill_button.empty()) return nullptr;
    return getSkillButtonByBid(skill_list[std::clamp<int64_t>(index, 1, n)]["bid"].toInt(0));
}

// Searches from the end, so the last ready skill in the list wins. Skills without a button are
// skipped, and no value comes back when nothing is ready.
std::optional<int64_t> BattleView::getEnableSkill() const {
    for (int64_t i = skill_list.size(); i >= 1; --i) {
        const int64_t bid = skill_list[i]["bid"].toInt(0);
        const auto button = getSkillButtonByBid(bid);
        if (button && (button->last_per == 0 || button->last_per == 360)) return bid;
    }
    return std::nullopt;
}

}  // namespace game
