/*
 * Draws one skill cell and turns touches on it into a tips box or a call to the owner. The cell is
 * filled from the skill table by id or cleared as a free cell; the stored skill id and career then
 * decide what a press or a tap does, so the listeners can be added once and the cell refilled
 * later. Selection mark and cooldown nodes are made on first use and afterwards only shown or
 * hidden. The touch handlers and the life hook hold the cell weakly, and a flag remembers whether
 * this cell's own press opened the tips.
 */
#include "common/common_skill.h"

#include <cmath>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_tips_manager.h"
#include "common/hero_tool.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/drawing/progress_timer.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/place_check.h"

namespace common {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

Value skillRecord(int64_t id) {
    return base::Config::get("Skill")[id];
}

}  // namespace

std::shared_ptr<CommonSkill> CommonSkill::New(const engine::NodePtr& parent,
                                              const std::string& bgImage, double iconOffset,
                                              double /*unused*/, double scale, bool hideBadge,
                                              engine::SourceLocation made) {
    auto cell = std::make_shared<CommonSkill>(parent, bgImage, iconOffset, scale, hideBadge);
    // Cells have to be made here and not by the constructor alone: this ties the cell's life to
    // its root, and the listeners need a cell owned by a shared pointer for their weak reference.
    keepAliveWith(cell->root_wnd, cell);
    engine::PlaceCheck::watch(cell->root_wnd, made);
    return cell;
}

CommonSkill::CommonSkill(const engine::NodePtr& parent, const std::string& bgImage,
                         double iconOffset, double scale, bool hideBadge) {
    root_wnd = engine::Layout::create();
    root_wnd->setContentSize(kSize, kSize);
    root_wnd->setAnchorPoint(0, 0);
    if (engine::isLive(parent)) parent->addChild(root_wnd);
    root_wnd->setScale(scale);
    bg = createSprite(bgImage.empty() ? PathTool::getSkillRes("bg_skill") : bgImage, kSize / 2,
                      kSize / 2, root_wnd);
    const engine::Size bgSize = bg->getContentSize();
    // The icon is a child of the background, so its centre is reckoned in the background's own
    // size: a background 90 wide and an offset of 5 put it at x 50.
    icon = createSprite(PathTool::getSkillRes("10200"), bgSize.width / 2 + iconOffset,
                        bgSize.height / 2, bg);
    icon->setScale(0.7);
    // The badge hangs on the root and not on the icon, so hiding the icon leaves it visible; the
    // two are switched together wherever a cell is filled or cleared.
    badge = createSprite(PathTool::getTxtRes("zd_2"), 72, 14, root_wnd);
    badge->setScale(0.7);
    if (hideBadge) badge->setVisible(false);
}

CommonSkill::~CommonSkill() = default;

void CommonSkill::setData(int64_t skillId, int64_t careerCode) {
    // Both values are stored before the lookup, so a cell whose id has no record still counts as
    // holding a skill and its taps still reach the owner.
    bid = skillId;
    career = careerCode;
    const Value skill = skillRecord(skillId);
    if (!skill.isTable()) {
        // Keep the cell's id (the owner's plan holds it) but show no stale icon.
        engine::logError("CommonSkill: no skill %lld", static_cast<long long>(skillId));
        icon->setVisible(false);
        badge->setVisible(false);
        return;
    }
    loadSpriteTexture(badge, PathTool::getTxtRes("zd_" + skill["icon_type"].toText()));
    badge->setVisible(true);
    loadSpriteTexture(icon, PathTool::getSkillRes(skill["icon"].toText()));
    icon->setVisible(true);
}

// Clearing the id is what silences the cell: the listeners stay attached, but a press or a tap
// without an id returns early. A later setData makes the same cell respond again.
void CommonSkill::setFreeCell() {
    bid.reset();
    career.reset();
    icon->setVisible(false);
    badge->setVisible(false);
}

void CommonSkill::setPosition(engine::Vec2 point, engine::SourceLocation where) {
    root_wnd->setPosition(point);
    engine::PlaceCheck::placed(*root_wnd, where);
}

engine::Vec2 CommonSkill::getPosition() const {
    return root_wnd->getPosition();
}

void CommonSkill::setAnchorPoint(engine::Vec2 point, engine::SourceLocation where) {
    root_wnd->setAnchorPoint(point);
    engine::PlaceCheck::placed(*root_wnd, where);
}

void CommonSkill::setVisible(bool visible) {
    root_wnd->setVisible(visible);
}

engine::Size CommonSkill::getContentSize() const {
    return icon->getContentSize();
}

void CommonSkill::addListener() {
    root_wnd->setTouchEnabled(true);
    // The root keeps the cell alive and also owns these handlers; a strong pointer captured here
    // would close a circle and neither would ever be freed.
    const std::weak_ptr<CommonSkill> weak = weak_from_this();
    // The page closed under the finger: its tips go with it, not at the finger's next move.
    if (!root_wnd->hasLifeHook())
        root_wnd->setLifeHook([weak](engine::Node&, engine::NodeEvent event) {
            const auto self = weak.lock();
            // Only a cell whose own press opened the tips closes them on leaving, so a page that
            // goes away does not take down a box opened from elsewhere.
            if (event != engine::NodeEvent::Exit || !self || !self->tipsShown_) return;
            self->tipsShown_ = false;
            CommonTipsManager::getInstance().hideTips();
        });
    root_wnd->addTouchEventListener([weak](engine::Widget* sender, TouchType type) {
        // A touch that is cancelled (a list dragged from the cell, a finger slid off, the page
        // closed under it) closes the tips as a lift does: they never outlive the press.
        if (type == TouchType::ENDED || type == TouchType::CANCELED) {
            // The flag needs the cell, the closing does not: tips are hidden even when the cell is
            // already gone by the time the finger lifts.
            if (const auto self = weak.lock()) self->tipsShown_ = false;
            CommonTipsManager::getInstance().hideTips();
            return;
        }
        const auto self = weak.lock();
        if (!self) return;
        if (type == TouchType::BEGAN) {
            // A free cell has no skill to explain.
            if (!self->bid) return;
            self->tipsShown_ = true;
            // The career record goes along with the skill record because the tips box takes the
            // colour of the skill name from it. Without a career, record 0 is looked up.
            const Value careerSkills =
                base::Config::get("RoleCareerSkill")[self->career.value_or(0)];
            CommonTipsManager::getInstance().showSkillTips(skillRecord(*self->bid), careerSkills,
                                                           sender->getTouchBeganPosition(), sender);
        }
    });
}

void CommonSkill::addClickCallBack(std::function<void(CommonSkill&)> callback) {
    // The callback is stored in the cell and read at the moment of the tap, so a later call
    // replaces what a tap does.
    click_ = std::move(callback);
    root_wnd->setTouchEnabled(true);
    const std::weak_ptr<CommonSkill> weak = weak_from_this();
    root_wnd->addTouchEventListener([weak](engine::Widget*, TouchType type) {
        const auto self = weak.lock();
        // A tap counts on lifting the finger, and only with both an id and a career present; a
        // cancelled touch never calls the owner.
        if (!self || type != TouchType::ENDED || !self->bid || !self->career || !self->click_)
            return;
        const auto click = self->click_;  // the callback may replace itself
        click(*self);
    });
}

void CommonSkill::setSelected(bool selected) {
    // Deselecting a cell that was never selected creates no node, so an owner can clear a whole
    // list cheaply.
    if (!select_mark) {
        if (!selected) return;
        select_mark = createSprite(PathTool::getCommonRes("finish"), kSize / 2, kSize / 2, root_wnd,
                                   {}, {}, 3);
    }
    select_mark->setVisible(selected);
}

void CommonSkill::setCDTime(bool show, double remaining, double total) {
    if (!show) {
        if (cd_sweep) cd_sweep->setVisible(false);
        if (cd_label) cd_label->setVisible(false);
        return;
    }
    // Built at the first cooldown and reused after that. The sweep is added at order 4 and the
    // number at 5, which keeps the number readable on top of the dark sweep.
    if (!cd_sweep) {
        cd_sweep = engine::ProgressTimer::create(
            createSpriteII(PathTool::getBattleRes("zd_jineng_di_black")));
        cd_sweep->setType(engine::ProgressTimerType::RADIAL);
        cd_sweep->setPosition(kSize / 2, kSize / 2);
        cd_sweep->setScaleX(-1);  // mirrored: it sweeps the other way
        root_wnd->addChild(cd_sweep, 4);
        cd_label = HeroTool::createLabel(26, 302, kSize / 2, kSize / 2);
        cd_label->setAnchorPoint(engine::Vec2{0.5, 0.5});
        if (auto c = config::ConfigColor::color4(6)) cd_label->enableOutline(*c, 1);
        root_wnd->addChild(cd_label, 5);
    }
    cd_sweep->setVisible(true);
    cd_label->setVisible(true);
    // With 2 of 3 rounds left, 66.67 is floored to 66 percent. A total of zero or less gives an
    // empty sweep instead of a division by zero, while the number below still shows the remaining
    // value.
    const double percent = total > 0 ? std::floor(remaining / total * 100) : 0;
    cd_sweep->setPercentage(percent);
    cd_label->setString(Value(remaining).toText());
}

void CommonSkill::DeleteMe() {
    // Emptying the root lets its holder go: stay whole until every member is written.
    const auto keep = weak_from_this().lock();
    if (engine::isLive(root_wnd)) {
        root_wnd->removeAllChildren();
        root_wnd->removeFromParent();
    }
}

}  // namespace common
