/*
 * Builds a touchable skill icon with a frame and a name label, and restyles it from the skill row
 * it holds. create stores the row and the stage before it builds, because build ends in redraw,
 * which reads the row. Later changes come through update, which swaps the row, or setGray, which
 * flips the activation flag. The tips text is composed anew at each touch, so it follows both.
 */
#include "game/beast/view/beast_skill_cell.h"

#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_tips_manager.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "game/backpack/tips/goods_tips_rules.h"

namespace game {

using engine::Value;

std::shared_ptr<BeastSkillCell> BeastSkillCell::create(const Value& skill, int64_t state,
                                                       const engine::NodePtr& parent,
                                                       engine::Vec2 position) {
    auto self = std::make_shared<BeastSkillCell>();
    self->data_ = skill;
    self->state_ = state;
    self->build(parent, position);
    return self;
}

void BeastSkillCell::build(const engine::NodePtr& parent, engine::Vec2 position) {
    root_ = engine::Layout::create();
    root_->setContentSize({kSize, kSize});
    root_->setAnchorPoint({0.5, 0.5});
    root_->setPosition(position);
    root_->setTouchEnabled(true);
    // shared_from_this needs an object already owned by a shared_ptr, so this work is done from
    // create and cannot move into a constructor.
    common::keepAliveWith(root_, shared_from_this());
    bg_ = common::createImage(root_, "", kSize / 2, kSize / 2);
    icon_ = common::createImage(root_, "", kSize / 2, kSize / 2);
    icon_->setScale(0.6);
    name_ = common::createLabel(18, config::ConfigColor::labelColor(302), {}, kSize / 2, -12, "",
                                root_, 2, {0.5, 0.5});
    name_->setName("skill_name");
    // The listener captures weakly and so does not prolong the cell's life itself; a touch after
    // the cell is gone does nothing.
    const std::weak_ptr<BeastSkillCell> weak = weak_from_this();
    root_->addTouchEventListener([weak](engine::Widget* w, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (const auto self = weak.lock())
            common::CommonTipsManager::getInstance().showCommonTipsII(
                self->tipsText(), w->getTouchBeganPosition(), 20);
    });
    // Fills the images and the label made above, so it must come after them.
    redraw();
    if (parent) parent->addChild(root_);
}

void BeastSkillCell::redraw() {
    const int64_t lev = data_["lev"].toInt(0);
    // A level above 0 is raised by two and capped at 5: level 1 gives 3, level 2 gives 4, level 3
    // and higher give 5. Level 0 stays 0.
    quality_ = lev > 0 ? std::min<int64_t>(lev + 2, 5) : lev;
    bg_->loadTexture(common::PathTool::getHeroRes("partner_skill_bg" + std::to_string(quality_)));
    icon_->loadTexture(common::PathTool::getSkillRes(data_["icon"].toText()));
    name_->setString(data_["name"].toText());
    // A quality without a colour leaves the label in the colour it had.
    if (const auto c = config::ConfigColor::quality4BColor(quality_)) name_->setTextColor(*c);
}

void BeastSkillCell::setGray(bool flag) {
    common::setChildUnEnabled(flag, root_);
    // The flag is inverted here: grey means inactive, and both update and tipsText read
    // isActivity_.
    isActivity_ = !flag;
    if (flag) {
        name_->setTextColor({170, 170, 170, 255});
    } else {
        // Only redraw knows the quality colour, so it has to run to replace the grey on the name.
        redraw();
    }
}

void BeastSkillCell::update(const Value& skill) {
    data_ = skill;
    redraw();
    // redraw has just put the quality colour back, so an inactive cell must grey its name again.
    if (!isActivity_) name_->setTextColor({170, 170, 170, 255});
}

std::string BeastSkillCell::tipsText() const {
    const Value name = data_["name"];
    const Value type = base::FeatureLinks::call("SkillUtil.skill_type", {data_["type"]});
    const Value desc = Value(goods_tips_rules::analyzeDesc(data_["desc"].toText()));
    // Common opening of the three variants: {0} is the name, {1} the type, {2} the description. A
    // branch that needs {3} appends it.
    std::string head =
        "<div fontcolor=#ffff00>{0}\n\n</div><div fontcolor=#00ff00>{1}\n</div>"
        "<div>{2}\n</div>";
    // Inactivity is tested first, so a grey cell tells the stage that activates it and says
    // nothing of the next level.
    if (!isActivity_) {
        return common::StringFormat(head + "<div fontcolor=#00ff00>仙灵达到{3}阶时激活</div>",
                                    {name, Value(type.toText()), desc, Value(state_)});
    }
    // A next_bid of 0 skips the lookup. A nonzero one without a table row ends in the same
    // highest-level text below.
    const int64_t nextBid = data_["next_bid"].toInt(0);
    const Value next = nextBid != 0 ? base::Config::get("Skill")[nextBid] : Value();
    if (next.isTable()) {
        return common::StringFormat(head +
                                        "<div fontcolor=#ffff00>下一级\n</div><div>{3}\n\n</div>"
                                        "<div>需要依次使用<div fontcolor=#ff00fc>中级</div>、<div "
                                        "fontcolor=#fca000>顶级</div>技能书来提升，<div "
                                        "fontcolor=#ffff00>聚宝盆</div>可获得该技能书</div>",
                                    {name, Value(type.toText()), desc,
                                     Value(goods_tips_rules::analyzeDesc(next["desc"].toText()))});
    }
    return common::StringFormat(head + "<div fontcolor=#ffff00>已达最高级</div>",
                                {name, Value(type.toText()), desc});
}

}  // namespace game
