/*
 * Builds one skill button of the battle bar and turns its touches into either a click or a
 * description panel. A touch starts a delayed action, and if that runs out before the finger
 * lifts, the panel opens and the release closes it instead of clicking. The panel is built on
 * first need from the configuration row of the current skill, then reused until another skill is
 * shown. The nodes hang under the engine button, so the methods check that they are still live
 * before touching them.
 */
#include "game/battle/battle_skill_button.h"

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/audio_mgr.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/progress_timer.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/battle/battle_helpers.h"
#include "game/role/role_ctrl.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

// Marks the pending long press on the button, so that onTouch can stop it without touching the
// button's other actions.
constexpr int kLongPressTag = 0x4c50;
constexpr double kPanelWidth = 300;
// Below this role level a long press opens no panel, so the release counts as an ordinary click.
constexpr int64_t kDescLevel = 5;
using battle_helpers::kDefaultIcon;
constexpr engine::Color3B kGrey{128, 128, 128};
constexpr engine::Color3B kWhite{255, 255, 255};

void sound(const char* name) {
    common::AudioMgr::getInstance().playEffect(common::AudioMgr::AUDIO_TYPE::COMMON, name);
}

std::string iconPath(int64_t icon) {
    return PathTool::getSkillRes(std::to_string(icon));
}

}  // namespace

// The object must be owned by a shared_ptr, since onTouch calls weak_from_this. With no live
// parent the button is still built but stays unattached, held by the returned object alone.
std::shared_ptr<BattleSkillButton> BattleSkillButton::New(
    const engine::NodePtr& parent, const std::string& image,
    std::function<void(BattleSkillButton&)> onClick, double scale, const Value& design,
    int64_t career, int64_t iconId) {
    auto self = std::make_shared<BattleSkillButton>();
    self->onClick_ = std::move(onClick);
    self->design_row = design;
    self->career = career;
    self->base_scale = scale;
    auto button = engine::Button::create(image);
    self->button = button;
    button->setScale(scale);
    if (engine::isLive(parent)) parent->addChild(button);
    const engine::Size size = button->getContentSize();
    button->setPosition(size.width / 2, size.height / 2);

    self->icon = common::createSprite(iconPath(iconId), size.width / 2, size.height / 2, button);
    self->icon->setScale(0.8);
    self->icon->setName("icon");
    self->button_type = common::createSprite("", size.width, size.height, button);
    self->button_type->setAnchorPoint(1, 1);
    self->button_type->setName("type");
    // Without a design row the type mark keeps its empty image until showSkill finds a row for its
    // skill.
    if (design.isTable())
        self->button_type->setTexture(
            PathTool::getBattleRes("zd_" + design["icon_type"].toText("")));
    auto shade = engine::Sprite::create(PathTool::getBattleRes("zd_jineng_di_black"));
    self->draw = engine::ProgressTimer::create(shade);
    self->draw->setReverseDirection(true);
    // At zero per cent none of the dark shade is drawn, so a new button looks ready.
    self->draw->setPercentage(0);
    self->draw->setPosition(size.width / 2, size.height / 2);
    self->draw->setName("shade");
    button->addChild(self->draw);
    self->skill_cd_tips = base::SizedLabel::createWithTTF(
        "0", common::GlobalConstants::getInstance().DEFAULT_FONT, 40);
    self->skill_cd_tips->enableOutline(
        config::ConfigColor::color4(6).value_or(engine::Color4B{0, 0, 0, 255}), 1);
    self->skill_cd_tips->setPosition(size.width / 2, size.height / 2);
    self->skill_cd_tips->setVisible(false);
    self->skill_cd_tips->setName("cd");
    // The order values stack the children: the cooldown number at 2, the description panel at 10,
    // the name's plate at 99 and the name at 100, so the name stays readable over the panel.
    button->addChild(self->skill_cd_tips, 2);
    auto plate = common::createSprite(PathTool::getBattleRes("zd_suo_heidi"), size.width / 2, 12,
                                      button, {}, {}, 99);
    self->button_name = base::SizedLabel::createWithTTF(
        design["name"].toText(""), common::GlobalConstants::getInstance().DEFAULT_FONT, 18);
    self->button_name->setPosition(size.width / 2, 12);
    self->button_name->setName("name");
    button->addChild(self->button_name, 100);
    (void)plate;

    // The button keeps this listener and the object keeps the button. A strong pointer here would
    // close a circle, and neither would ever be freed.
    std::weak_ptr<BattleSkillButton> weak = self;
    button->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType type) {
        if (auto me = weak.lock()) me->onTouch(static_cast<int>(type));
    });
    return self;
}

bool BattleSkillButton::alive() const {
    return engine::isLive(button);
}

void BattleSkillButton::onTouch(int typeValue) {
    if (!alive()) return;
    using T = engine::Widget::TouchEventType;
    const auto type = static_cast<T>(typeValue);
    std::weak_ptr<BattleSkillButton> weak = weak_from_this();
    if (type == T::BEGAN) {
        // A locked button does not grow, but the long press below still starts, so its description
        // can be read while it cannot be used.
        if (!in_lock) button->setScale(base_scale * 1.2);
        // A new touch drops an unfinished press first, so two of them never run side by side.
        button->stopActionByTag(kLongPressTag);
        auto press = engine::Sequence::create(
            {engine::DelayTime::create(kLongPress), engine::CallFunc::create([weak] {
                 if (auto me = weak.lock()) me->showInfo();
             })});
        press->setTag(kLongPressTag);
        button->runAction(press);
        return;
    }
    // Moving the finger neither ends the long press nor resets the scale; only an end or a cancel
    // does.
    if (type == T::MOVED) return;
    // Lifting the finger before kLongPress has passed removes the action, so the panel never opens
    // for a short tap.
    button->stopActionByTag(kLongPressTag);
    button->setScale(base_scale);
    if (type == T::CANCELED) {
        hideInfo();
        return;
    }
    sound(in_lock ? "c_anniudianji" : "c_fangkui");
    // The release that follows a long press only closes the panel. Without this return, reading a
    // description would also use the skill.
    if (show_info) {
        hideInfo();
        return;
    }
    if (!in_lock && onClick_) onClick_(*this);
}

// Changes the click behaviour and the icon's tint. The lock holds even when the icon node is gone.
void BattleSkillButton::setLocked(bool locked) {
    in_lock = locked;
    if (engine::isLive(icon)) icon->setColor(locked ? kGrey : kWhite);
}

void BattleSkillButton::showSkill(int64_t newBid) {
    bid = newBid;
    // The old panel describes the former skill, so it is thrown away and showInfo builds a new one
    // when next needed.
    if (engine::isLive(info_layer)) info_layer->removeFromParent();
    info_layer.reset();
    show_info = false;
    // A new panel starts at its unshifted place, so the check against the screen edge has to run
    // again.
    is_setpos = false;
    const Value row = base::Config::get("Skill")[newBid];
    if (engine::isLive(icon)) icon->setTexture(iconPath(row["icon"].toInt(kDefaultIcon)));
    if (engine::isLive(button_name)) button_name->setString(row["name"].toText(""));
    if (row.isTable() && engine::isLive(button_type))
        button_type->setTexture(PathTool::getBattleRes("zd_" + row["icon_type"].toText("")));
}

void BattleSkillButton::buildInfo() {
    const Value own = base::Config::get("Skill")[bid];
    // A skill without its own configuration row is described from the design row given to New.
    const Value skill = own.isTable() ? own : design_row;
    const Value careerRow = base::Config::get("RoleCareerSkill")[career][skill["group"].toInt(0)];
    // The blank lines belong to the extra text, so a career without one leaves no gap at the
    // panel's end.
    const std::string extra =
        careerRow["ex_desc"].isText() && !careerRow["ex_desc"].textRef().empty()
            ? "\n\n" + careerRow["ex_desc"].toText()
            : std::string();
    std::string text = common::StringFormat(
        "<div fontcolor=#ffcc00 fontsize=24>{0}\n</div><div>{1}\n</div><div "
        "fontcolor=#82a3bb>冷却{2}回合\n</div><img src={3} /><div>\n</div><div>{4}</div><div "
        "fontcolor=#82a3bb>{5}</div>",
        {Value(skill["name"].toText("")), Value(careerRow["type"].toText("")),
         Value(skill["cd"].toInt(0)), Value(PathTool::getCommonRes("line1")),
         Value(skill["desc"].toText("")), Value(extra)});
    const Value converted =
        FeatureLinks::call("SkillUtil.analyzeDesc", {Value(text), Value(302), Value(), Value(164)});
    // If the conversion gives back no text, the panel shows the markup built above as it is.
    if (converted.isText()) text = converted.toText();

    auto label = common::createRichLabel(18, 302, {0, 0}, {10, 10}, 5, 0, 280);
    label->setString(text);
    label->setName("desc");
    // The panel grows with its text: a label 200 high makes a panel 220 high, and the background
    // and the corner frame follow that height.
    const double h = label->getSize().height + 20;
    auto panel = engine::Node::create();
    panel->setContentSize(kPanelWidth, h);
    panel->setName("info_layer");
    auto bg = common::createScale9Sprite(PathTool::getBgRes("bg_29"));
    bg->setCapInsets(engine::Rect{22, 22, 1, 1});
    bg->setAnchorPoint(0, 0);
    bg->setContentSize(kPanelWidth, h);
    panel->addChild(bg);
    panel->addChild(label);
    auto frame = common::createSprite(PathTool::getBattleRes("bg_skill"), kPanelWidth, h, panel,
                                      engine::Vec2{1, 1}, {}, 2);
    const engine::Size fs = frame->getContentSize();
    auto skillIcon = common::createSprite(iconPath(skill["icon"].toInt(kDefaultIcon)), fs.width / 2,
                                          fs.height / 2, frame);
    skillIcon->setScale(0.7);
    // As a child of the button, the panel rests on its top edge and moves and scales along with
    // it.
    panel->setPosition(0, button->getContentSize().height);
    panel->setVisible(false);
    button->addChild(panel, 10);
    info_layer = panel;
}

void BattleSkillButton::showInfo() {
    if (!alive()) return;
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    if (role["lev"].toInt(0) < kDescLevel) return;
    if (!engine::isLive(info_layer)) buildInfo();
    // Stops a hide still waiting from hideInfo, which would otherwise close the panel shortly
    // after it was opened again.
    info_layer->stopAllActions();
    info_layer->setVisible(true);
    show_info = true;
    if (!is_setpos) {
        const double left = info_layer->convertToWorldSpace({0, 0}).x;
        const double right = info_layer->convertToWorldSpace({kPanelWidth, 0}).x;
        const double over = right - common::GlobalConstants::getInstance().SCREEN_RIGHT_X;
        // The overshoot is on the screen; the bar's frame and the pressed button both scale it.
        const double worldScale = (right - left) / kPanelWidth;
        // The shift is made in the button's own units. If 300 units cover 360 on the screen, the
        // scale is 1.2, and an overshoot of 60 moves the panel left by 50.
        if (over > 0 && worldScale > 0) {
            info_layer->setPositionX(info_layer->getPositionX() - over / worldScale);
            // Set only after a shift, so the panel is not moved twice. A panel that fitted is
            // measured again at its next opening.
            is_setpos = true;
        }
    }
}

// show_info drops at once while the panel itself stays visible for kPanelHide, so a tap in that
// time already counts as a click. Stopping the old actions restarts the delay.
void BattleSkillButton::hideInfo() {
    show_info = false;
    if (!engine::isLive(info_layer)) return;
    info_layer->stopAllActions();
    info_layer->runAction(
        engine::Sequence::create({engine::DelayTime::create(kPanelHide), engine::Hide::create()}));
}

}  // namespace game
