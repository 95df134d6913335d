/*
 * Shows an item beside a preview of it after an operation, and lets a success effect play out
 * before the cards change. setDataVo stores the item and tab and redraws at once, unless an effect
 * is running; then the redraw waits for the effect to end and uses whatever is stored by that
 * time. Success events start the effects, and each handler checks the current tab first.
 * is_play_animate holds back redraws, a set role_model holds back a second effect, and deleted_
 * stops redraws after DeleteMe.
 */
#include "game/equip/ui/lev/equip_lev_top.h"

#include <array>

#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "config/item_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/text_atlas.h"
#include "engine/widgets/widget.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_events.h"
#include "game/equip/ui/equip_attr_view.h"
#include "game/equip/ui/equip_view_parts.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;

constexpr std::array<const char*, 10> kStrengthEffects = {"E60520", "E60523", "E60524", "E60525",
                                                          "E60526", "E60527", "E60528", "E60529",
                                                          "E60530", "E60531"};

// On these tabs setDataVo leaves a running effect alone, even when moving from one of them to
// another; a change to a different tab stops it.
bool playsEffect(const std::string& tab) {
    return tab == EQUIP_OPEN_TYPE::QUALITY || tab == EQUIP_OPEN_TYPE::UPDATE_LEV ||
           tab == EQUIP_OPEN_TYPE::STRENGTHEN;
}

}  // namespace

// Binding waits until make_shared has returned. Inside the constructor no shared_ptr owns the
// object yet, so a weak reference taken there would be empty.
std::shared_ptr<EquipLevTop> EquipLevTop::New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                              const std::string& tab) {
    auto top = std::make_shared<EquipLevTop>(ctrl, parent, tab);
    top->bindEvents();
    return top;
}

EquipLevTop::EquipLevTop(EquipCtrl& c, const engine::NodePtr& parent, const std::string& tab)
    : ctrl(&c), parent_wnd(parent), type(tab) {
    auto cards = equip_view::makeCardPair(c, parent, tab, "equip_lev_top", "jiantou4");
    root_wnd = cards.root;
    cur_equip = cards.cur;
    next_equip = cards.next;
}

void EquipLevTop::bindEvents() {
    auto& events = services::GlobalEvent::getInstance();
    // The tab is compared when the event fires, not when it is bound, so a later setDataVo changes
    // which event this view answers. The size is read at that moment too, which centres the effect
    // on the root as it is then.
    const auto animateOn = [](const char* tab, const char* effect) {
        return [tab, effect](EquipLevTop& self) {
            if (self.type != tab) return;
            const engine::Size size = self.getContentSize();
            self.startAnimate(effect, {size.width / 2, size.height / 2});
        };
    };
    lianshen_event_ =
        events.Bind(EquipEvents::EQUIP_LIANSHEN_SUCCESS,
                    common::bindAlive(this, animateOn(EQUIP_OPEN_TYPE::QUALITY, "E60508")));
    lev_event_ =
        events.Bind(EquipEvents::UPDATE_EQUIP_LEV,
                    common::bindAlive(this, animateOn(EQUIP_OPEN_TYPE::UPDATE_LEV, "E60511")));
    // Strengthening has its own handler because its effect depends on the level carried in the
    // event arguments.
    strength_event_ = events.Bind(EquipEvents::UPDATE_EQUIP_STRENGTH,
                                  common::bindAlive(this, &EquipLevTop::onStrengthen));
}

EquipLevTop::~EquipLevTop() {
    DeleteMe();
}

// Levels count from 1 and the array from 0: level 1 gives E60520, level 2 gives E60523 and level
// 10 gives E60531, while 0 and 11 give an empty string.
std::string EquipLevTop::strengthEffectName(int64_t displayedLev) {
    if (displayedLev < 1 || displayedLev > static_cast<int64_t>(kStrengthEffects.size())) return "";
    return kStrengthEffects[static_cast<size_t>(displayedLev - 1)];
}

void EquipLevTop::onStrengthen(const services::EventArgs& args) {
    if (type != EQUIP_OPEN_TYPE::STRENGTHEN || !vo) return;
    const int64_t itemLev = config::ItemTable::get(vo->bid)["lev"].toInt(0);
    // The new level is the third argument; with fewer than three it counts as 0. It is then
    // converted together with the item's own level, and the converted value picks the effect.
    const int64_t newLev = args.size() > 2 ? args[2].toInt(0) : 0;
    const std::string name =
        strengthEffectName(EquipCalculate::transformIntensifyLev(itemLev, newLev));
    // A level outside the list plays no skeleton; the cards still redraw.
    if (name.empty()) {
        // A running effect redraws when it completes, so redrawing here would show the result too
        // early.
        if (!is_play_animate) redraw();
        return;
    }
    startAnimate(name, {getContentSize().width / 2, getContentSize().height / 2 + 30});
}

void EquipLevTop::setDataVo(const common::GoodsVoPtr& item, const std::string& tab) {
    // Both fields are stored before the early return below, because the redraw at the end of an
    // effect reads them.
    type = tab;
    vo = item;
    // Stopping also clears is_play_animate, so the next check lets the redraw through at once.
    if (!playsEffect(tab)) stopAmination();
    if (is_play_animate) return;
    redraw();
}

// A null item gives the current card an empty Value, and the preview is still asked for with the
// null item.
void EquipLevTop::redraw() {
    if (deleted_ || !cur_equip || !next_equip) return;
    cur_equip->setDataVo(vo ? GoodsVo::wrap(vo) : Value(), Value(), type);
    const equip_view::Preview next = equip_view::preview(type, vo);
    // On this tab a LEV_DOWN result empties the second card instead of filling it.
    if (type == EQUIP_OPEN_TYPE::QUALITY && next.isCode(EquipCalculate_const::LEV_DOWN)) {
        next_equip->removeAllChild();
        return;
    }
    next_equip->setDataVo(next.result, next.detail, type);
}

// One skeleton plays at a time: a call made while role_model is set is dropped, not queued.
void EquipLevTop::startAnimate(const std::string& name, engine::Vec2 point) {
    if (role_model || !engine::isLive(root_wnd)) return;
    is_play_animate = true;
    role_model = common::createSpineByName(name);
    role_model->setName("effect_" + name);
    role_model->setPosition(point.x, point.y);
    root_wnd->addChild(role_model);
    // The skeleton stores the listener that captures this pointer, so a shared one would form a
    // cycle and keep the skeleton alive.
    const std::weak_ptr<engine::SkeletonAnimation> weak = role_model;
    auto complete = [this, weak] {
        if (deleted_) return;
        is_play_animate = false;
        redraw();
        // Removes the skeleton only if it is still the one that this callback was made for.
        if (role_model && role_model == weak.lock()) stopAmination();
    };
    if (!role_model->setAnimation(0, name, false)) {
        // No such animation in the files: finish at once rather than wait for ever.
        complete();
        return;
    }
    role_model->setCompleteListener([complete](int, const std::string&, int) { complete(); });
}

// Cutting an effect short triggers no redraw, so the caller must do that itself, as setDataVo
// does. The number display of playStrengthNumEffect is dropped as well.
void EquipLevTop::stopAmination() {
    is_play_animate = false;
    if (role_model) {
        role_model->setCompleteListener({});
        if (role_model->getParent()) role_model->removeFromParent(true);
        role_model.reset();
    }
    if (strength_container) {
        common::doRemoveFromParent(strength_container);
        strength_container.reset();
    }
}

// Shows the strengthen text and the converted level over the cards, replacing a display still on
// screen. The left part goes from scale 2 to 0.8 and then 1 within 0.3 seconds; the digits wait
// 0.25 seconds, swell to 2.5 and are back at 1 after 0.65. The whole container goes after 1
// second.
void EquipLevTop::playStrengthNumEffect(int64_t itemLev, int64_t intensifyLev) {
    if (!engine::isLive(root_wnd)) return;
    if (strength_container) common::doRemoveFromParent(strength_container);
    const engine::Size size = getContentSize();
    strength_container = engine::Node::create();
    strength_container->setName("strength_container");
    strength_container->setPosition(size.width / 2 + 30, size.height / 2);
    root_wnd->addChild(strength_container);

    auto left = engine::Node::create();
    left->setName("left_container");
    strength_container->addChild(left);
    common::createSprite(common::PathTool::getTxtRes("strength"), -90, 0, left);
    common::createSprite(common::PathTool::getEquipRes("strength_add"), -20, 0, left);
    left->setScale(2);
    left->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2, 0.8), engine::ScaleTo::create(0.1, 1)}));

    auto digits = common::createTextAtlas(common::PathTool::getEquipRes("strength_num"), 43, 55,
                                          engine::Vec2{0, 0.5}, 10, 0, strength_container);
    digits->setName("strength_value");
    digits->setString(std::to_string(EquipCalculate::transformIntensifyLev(itemLev, intensifyLev)));
    digits->runAction(engine::Sequence::create({engine::DelayTime::create(0.25),
                                                engine::ScaleTo::create(0.2, 2.5),
                                                engine::ScaleTo::create(0.2, 1)}));

    // Lets the delayed step tell whether its container is still the current one. If a later call
    // has put a new container in the member, that one must not be reset.
    const std::weak_ptr<engine::Node> weak = strength_container;
    strength_container->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1),
         engine::CallFunc::create(common::bindAlive(this,
                                                    [weak](EquipLevTop& self) {
                                                        if (self.deleted_) return;
                                                        if (self.strength_container == weak.lock())
                                                            self.strength_container.reset();
                                                    })),
         engine::RemoveSelf::create()}));
}

void EquipLevTop::setVisible(bool visible) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(visible);
}

// Without a root the result is a default Size, so callers need no null check.
engine::Size EquipLevTop::getContentSize() const {
    return root_wnd ? root_wnd->getContentSize() : engine::Size{};
}

// The destructor calls this as well, so deleted_ turns a second call into a no-op.
void EquipLevTop::DeleteMe() {
    if (deleted_) return;
    stopAmination();
    deleted_ = true;
    auto& events = services::GlobalEvent::getInstance();
    // A handle of 0 means not bound. Each is set back to 0 once it has been released.
    for (auto* h : {&lianshen_event_, &lev_event_, &strength_event_}) {
        if (*h) events.UnBind(*h);
        *h = 0;
    }
    equip_view::deleteCardPair(root_wnd, cur_equip, next_equip);
}

}  // namespace game
