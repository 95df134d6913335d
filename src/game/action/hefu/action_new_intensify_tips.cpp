/*
 * Builds a floating box that lists the items of IntensifyPointConfig with their points, under two
 * column heads and a line of description. New constructs the box and then fills it; opening is a
 * separate step, done here by the link that fillLinks registers. The content is stacked upwards on
 * one running height, which ends as the height of the box.
 */
#include "game/action/hefu/action_new_intensify_tips.h"

#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/layout.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

constexpr double kNewIntensifyTipsRowStep = 28, kColumn = 100, kRowSize = 18, kHeaderSize = 20;
constexpr const char* kDescription = "强化积分根据消耗的材料转换为对应积分";

}  // namespace

std::shared_ptr<ActionNewIntensifyTips> ActionNewIntensifyTips::New(double d) {
    auto tips = std::make_shared<ActionNewIntensifyTips>(d);
    tips->fill();
    return tips;
}

ActionNewIntensifyTips::ActionNewIntensifyTips(double d)
    : FloatingTips({.name = "intensify_tips", .scaled = true}, d > 0 ? d : kDefaultDelay) {}

void ActionNewIntensifyTips::fill() {
    // Laid out from the bottom up; every label hangs from y (its top edge).
    double y = 12;
    const Value rows = base::Config::get("IntensifyPointConfig");
    const int64_t n = rows.isTable() ? rows.size() : 0;
    // Walked from last to first because y grows upwards, so entry 1 ends at the top, right under
    // the column heads.
    for (int64_t i = n; i >= 1; --i) {
        const Value row = rows[i];
        const Value item = config::ItemTable::get(row["id"].toInt(0));
        // Skipped before y moves, so an id without an item leaves no gap.
        if (!item.isTable()) continue;
        // Raised before the labels are made, since y is their top edge: the lowest row hangs from
        // 40, the next from 68.
        y += kNewIntensifyTipsRowStep;
        const auto colour = config::ConfigColor::quality4BColor(item["quality"].toInt(0));
        auto name = common::createLabel(kRowSize, colour, {}, kColumn, y, item["name"].toText(""),
                                        root_wnd, 2, {0.5, 1});
        name->setName("item_name");
        auto point =
            common::createLabel(kRowSize, config::ConfigColor::labelColor(301), {}, WIDTH - kColumn,
                                y, std::to_string(row["point"].toInt(0)), root_wnd, 2, {0.5, 1});
        point->setName("item_point");
    }
    y += kNewIntensifyTipsRowStep + 6;
    common::createLabel(kHeaderSize, config::ConfigColor::labelColor(302), {}, kColumn, y, "名称",
                        root_wnd, 2, {0.5, 1});
    common::createLabel(kHeaderSize, config::ConfigColor::labelColor(302), {}, WIDTH - kColumn, y,
                        "积分", root_wnd, 2, {0.5, 1});
    y += 10;
    // Made at height 0 and moved later: its height is known only once the wrapped text is set, and
    // its top edge must lie that far above y.
    auto desc = common::createRichLabel(kRowSize, 302, {0, 1}, {title_space, 0}, 0, 0,
                                        WIDTH - 2 * title_space);
    desc->setName("description");
    desc->setString(kDescription);
    y += desc->getSize().height;
    desc->setPosition({title_space, y});
    root_wnd->addChild(desc);
    y += 15;
    // Sized last, when y has passed the description and the margin of 15.
    sizeBox({WIDTH, y});
}

void ActionNewIntensifyTips::fillLinks() {
    // {delay (nil: the default)}: builds and opens the box.
    base::FeatureLinks::fill("ActionNewIntensifyTips.open", [](const std::vector<Value>& a) {
        // No argument gives 0, which the constructor turns into the default delay.
        auto tips = New(a.empty() ? 0 : a[0].toNumber(0));
        tips->open();
        return Value::object(std::static_pointer_cast<common::TipsBox>(tips));
    });
}

}  // namespace game
