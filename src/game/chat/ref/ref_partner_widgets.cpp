/*
 * Builds and fills two small node trees for a partner: a column of aptitude bars and a grid of
 * skill icons. The bars are made once in the constructor and refilled by each setDataVo, while the
 * icons are thrown away and made again. Sizes and scale come first: setDataVo takes the bar size
 * from setBarSize and the icon scale from setSkillScale, so a later change to either reaches the
 * fills or icons only on the next setDataVo.
 */
#include "game/chat/ref/ref_partner_widgets.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/attr_tables.h"

namespace game {

namespace {

using engine::Value;

constexpr double kAptW = 247;
constexpr double kAptH = 215;
constexpr double kRowGap = 42;
constexpr double kSkillGap = 90;

}  // namespace

RefAptitudeUI::RefAptitudeUI() {
    root_ = engine::Node::create();
    root_->setName("apt_ui");
    root_->setContentSize({kAptW, kAptH});
    for (size_t i = 0; i < kBars; ++i) {
        Bar bar;
        bar.root = engine::Node::create();
        bar.root->setName("bar_" + std::to_string(i + 1));
        // Bars hang from the top 42 apart, so their y runs 195, 153, 111, 69, 27.
        bar.root->setPosition(0, kAptH - 20 - kRowGap * static_cast<double>(i));
        bar.name = common::createLabel(18, {}, {}, 0, 0, std::string(), bar.root, 2, {0, 0.5});
        bar.exp_bg = engine::ImageView::create(common::PathTool::getCommonRes("progress_bg"));
        bar.exp_bg->setAnchorPoint(0, 0.5);
        bar.root->addChild(bar.exp_bg);
        bar.exp = engine::ImageView::create(common::PathTool::getCommonRes("progress_bar"));
        bar.exp->setAnchorPoint(0, 0.5);
        bar.exp_bg->addChild(bar.exp);
        bar.value = common::createLabel(16, {}, {}, 0, 0, std::string(), bar.exp_bg, 2, {0.5, 0.5});
        bar.aptitude_icon =
            engine::ImageView::create(common::PathTool::getCommonRes("aptitude_icon"));
        bar.aptitude_icon->setAnchorPoint(0, 0.5);
        bar.root->addChild(bar.aptitude_icon);
        root_->addChild(bar.root);
        bar_list.push_back(std::move(bar));
    }
    setBarSize(168, 22, 0);
}

// Resizes only the background. The fill keeps its old width until setDataVo measures the
// background again.
void RefAptitudeUI::setBarSize(double width, double height, double shift) {
    for (Bar& bar : bar_list) {
        common::sizeImage(*bar.exp_bg, {width, height});
        bar.exp_bg->setPosition(100 - shift, 0);
        bar.exp->setPosition(0, height / 2);
        bar.value->setPosition(width / 2, height / 2);
    }
}

void RefAptitudeUI::setDataVo(const Value& partner) {
    const auto entries = partner["aptitude"].elements();
    for (size_t i = 0; i < bar_list.size(); ++i) {
        Bar& bar = bar_list[i];
        // Bars past the end of the list are hidden, not removed, so a later partner with more
        // entries can show them again.
        const bool shown = i < entries.size() && entries[i].isTable();
        bar.root->setVisible(shown);
        if (!shown) continue;
        const Value& e = entries[i];
        const Value key = config::attrKeyOfId(e["code"].toInt(0));
        bar.name->setString(key.isText() ? config::attrNameOfKey(key.toText()).toText() : "");
        const int64_t val = e["val"].toInt(0);
        const int64_t cap = e["val_max"].toInt(0);
        // A cap of 0 gives an empty bar instead of a division by zero, and a value over its cap
        // stops at the full width. For 600 of 1200 the fill is 0.5, which is 84 of a 168 wide bar.
        const double fill = cap > 0 ? std::clamp(static_cast<double>(val) / cap, 0.0, 1.0) : 0;
        const engine::Size size = bar.exp_bg->getContentSize();
        common::sizeImage(*bar.exp, {size.width * fill, size.height});
        bar.exp->setVisible(fill > 0);
        bar.value->setString(std::to_string(val) + "/" + std::to_string(cap));
    }
}

RefPartnerSkillUi::RefPartnerSkillUi() {
    root_ = engine::Node::create();
    root_->setName("skill_ui");
    root_->setContentSize({361, 240});
}

void RefPartnerSkillUi::setDataVo(const Value& partner, size_t slots, const Value& skills) {
    (void)partner;
    root_->removeAllChildren();
    icons_.clear();
    const auto held = skills.elements();
    // Takes the larger number, so a partner holding more skills than its kind has slots still
    // shows them all; 4 slots with 2 held gives two icons and two frames.
    const size_t count = std::max(slots, held.size());
    for (size_t i = 0; i < count; ++i) {
        // An empty slot shows its frame alone.
        const int64_t bid = i < held.size() ? held[i]["skill_bid"].toInt(0) : 0;
        // A skill without a config row falls back to the frame as well, but its node is still
        // named after its bid.
        const Value row = bid > 0 ? base::Config::get("Skill")[bid] : Value();
        auto icon = engine::ImageView::create(
            row.isTable() ? common::PathTool::getSkillRes(row["icon"].toText(""))
                          : common::PathTool::getCommonRes("skill_bg"));
        icon->setName(bid > 0 ? "skill_" + std::to_string(bid) : "skill_empty");
        icon->setScale(scale_);
        // Four icons to a row: i = 5 is column 1, row 1, at x 140, y 100.
        icon->setPosition(50 + kSkillGap * static_cast<double>(i % 4),
                          190 - kSkillGap * static_cast<double>(i / 4));
        root_->addChild(icon);
        icons_.push_back(icon);
    }
}

}  // namespace game
