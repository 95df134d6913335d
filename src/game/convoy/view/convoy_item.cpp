/*
 * Builds one selectable fairy card and keeps its picture, name, rewards and frame in step with its
 * owner's calls. create makes the node and init gives it its child nodes, so the setters can use
 * the labels without checking them. setData then turns the card to a quality, while the coin and
 * experience amounts come separately. The guild bonus line is the one part made on demand.
 */
#include "game/convoy/view/convoy_item.h"

#include <string>

#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "game/convoy/convoy_calculate.h"
#include "game/convoy/convoy_ctrl.h"

namespace game {

using engine::Value;

namespace {

// The asset name and icon of a reward row: coin (code 2), experience (code 4).
void rewardRow(const engine::NodePtr& parent, int64_t code, double y, base::SizedLabelPtr& amount) {
    // One code is looked up in two tables, for the row's caption and for its icon.
    const std::string name = base::Config::get("CodeToAssetsName")[code].toText();
    const std::string key = base::Config::get("CodeToAssets")[code].toText();
    common::createLabel(20, config::ConfigColor::labelColor(302), {}, 40, y, name, parent);
    // Handed back through the reference so the card can change the number later; it reads 0 until
    // an amount is set.
    amount = common::createLabel(20, config::ConfigColor::labelColor(301), {}, 100, y, "0", parent);
    auto icon = common::createImage(parent, common::PathTool::getCommonRes(key), 200, y + 10);
    icon->setScale(0.35);
}

}  // namespace

// init runs after make because it calls shared_from_this, which needs a shared_ptr already owning
// the card.
std::shared_ptr<ConvoyItem> ConvoyItem::create() {
    auto item = engine::Node::make<ConvoyItem>();
    item->init();
    return item;
}

void ConvoyItem::init() {
    setContentSize({kWidth, kHeight});
    setTouchEnabled(false);
    const engine::NodePtr self = shared_from_this();
    // The picture has no texture until setData; its centre stands at 184 + 40 = 224.
    girl_img = common::createImage(self, "", kWidth / 2, kHeight / 2 + 40);
    girl_img->setName("girl_img");
    // The frame covers the whole card.
    selected_item = common::createSizedImage(self, common::PathTool::getCommonRes("select_frame"),
                                             {kWidth, kHeight}, kWidth / 2, kHeight / 2);
    selected_item->setName("selected");
    selected_item->setVisible(false);
    girl_name = common::createLabel(20, {}, {}, kWidth / 2, 100, "", self, 2, {0.5, 0.5});
    girl_name->setName("girl_name");
    rewardRow(self, 2, 60, coin_label);
    coin_label->setName("coin");
    rewardRow(self, 4, 25, exp_label);
    exp_label->setName("exp");
    showExtraReward();
}

void ConvoyItem::setData(int64_t quality) {
    cur_quality = quality;
    girl_name->setString(ConvoyCalculate::fairyName(quality));
    // The colour index is one above the quality: quality 3 takes colour 4 but picture
    // convoy_girl_3. Without a colour the name keeps the one it had.
    if (const auto c = config::ConfigColor::quality4BColor(quality + 1))
        girl_name->setTextColor(*c);
    girl_img->loadTexture(common::PathTool::getConvoyRes("convoy_girl_" + std::to_string(quality)));
}

void ConvoyItem::setCoinValue(int64_t amount) {
    coin_label->setString(std::to_string(amount));
}

void ConvoyItem::setExpValue(int64_t amount) {
    exp_label->setString(std::to_string(amount));
}

void ConvoyItem::setSelected(bool on) {
    selected = on;
    selected_item->setVisible(on);
}

// Reads the bonus at the moment of the call, so a later change shows after another call. The label
// is made at the first bonus and reused; a nil bonus hides it.
void ConvoyItem::showExtraReward() {
    const Value bonus = ConVoyCtrl::guildCaveBonus();
    if (bonus.isNil()) {
        if (extraRewardLabel) extraRewardLabel->setVisible(false);
        return;
    }
    if (!extraRewardLabel) {
        extraRewardLabel = common::createRichLabel(18, 310, {0.5, 0.5}, {kWidth / 2, 140});
        extraRewardLabel->setName("extra_reward");
        addChild(extraRewardLabel);
    }
    extraRewardLabel->setVisible(true);
    // The second field of the bonus is the percentage: 15 reads as +15%.
    extraRewardLabel->setString(
        common::StringFormat("<div fontcolor={0}>+{1}%</div>",
                             {Value(config::ConfigColor::tranformC3bTostr(310)), bonus[2]}));
}

void ConvoyItem::DeleteMe() {
    stopAllActions();
}

}  // namespace game
