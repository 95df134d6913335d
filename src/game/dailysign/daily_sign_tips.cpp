/*
 * Builds the floating tip for a sign-in reward and registers the link by which other features open
 * one. The link's handler makes a tip, opens it, then has showTips fill it. A bid that the
 * configuration maps to an asset gets one block of text; any other bid is looked up as an item and
 * laid out as icon, name, type, description and sign-in count. Both layouts end by sizing the box
 * to what was drawn.
 */
#include "game/dailysign/daily_sign_tips.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

constexpr int64_t kBaseColour = 213;
constexpr double kGap = 8;
constexpr double kTop = 25;

}  // namespace

std::shared_ptr<DailySignTips> DailySignTips::New(double d) {
    return std::make_shared<DailySignTips>(d);
}

DailySignTips::DailySignTips(double d)
    : FloatingTips({.name = "daily_sign_tips", .background = "bg_26", .takesTouch = true},
                   d > 0 ? d : kDefaultDelay) {}

// Returns without drawing while root_wnd or background is unset. The box is cleared before the new
// reward is looked up, so a second call replaces the first content instead of drawing over it.
void DailySignTips::showTips(const Value& bid, const Value&, int64_t n) {
    if (!root_wnd || !background) return;
    clearBox();
    const std::string count = std::to_string(n);
    // A text result marks the bid as an asset code; anything else falls through to the item table
    // below.
    const Value assetKey = base::Config::get("CodeToAssets")[bid];
    if (assetKey.isText()) {
        const std::string name = base::Config::get("CodeToAssetsName")[bid].toText("");
        auto text = common::createRichLabel(20, kBaseColour, {0, 1}, {20, 0}, 0, 0, 300);
        text->setName("text");
        text->setString(
            common::StringUtil::fillMarks("%s是Kestrava的通用货币之一。", {name}) + "\n\n" +
            common::StringUtil::fillMarks(
                "本月第 <div fontcolor=#b7ec9a>%s</div> 次签到可领取此奖励。", {count}));
        root_wnd->addChild(text);
        const engine::Size bgSize = background->getContentSize();
        // The 40 is a margin of 20 on both sides, and the background's own size is the minimum: a
        // text 300 wide needs 340.
        const double w = std::max(40 + text->getSize().width, bgSize.width);
        const double h = std::max(40 + text->getSize().height, bgSize.height);
        // The text is anchored at its top left, so h - 20 leaves the margin above it.
        text->setPosition(20, h - 20);
        sizeBox({w, h});
        return;
    }
    const Value row = config::ItemTable::get(bid.toInt(0));
    if (!row.isTable()) return;  // an empty background
    const int64_t quality = row["quality"].toInt(0);
    // Laid out from the top down at negative heights, then moved up by the total.
    auto holder = engine::Node::create();
    // y is the top edge of the next piece and only goes down: it starts at -25, and the header's
    // 80 plus the gap of 8 bring it to -113.
    double y = -kTop;
    common::createImage(
        holder, common::PathTool::getItemRes("qualitycell" + std::to_string(quality)), 60, y - 40);
    common::createImage(holder, common::PathTool::getItemResByBid(bid.toInt(0)), 60, y - 40)
        ->setScale(0.7);
    auto name = common::createLabel(26, config::ConfigColor::quality4BColor(quality), {}, 110, y,
                                    row["name"].toText(""), holder, 2, {0, 1});
    name->setMaxLineWidth(230);
    name->setName("name");
    const Value typeName = base::Config::get("ItemTypeName")[row["type"].toInt(0)];
    common::createLabel(18, config::ConfigColor::labelColor(kBaseColour), {}, 110, y - 50,
                        typeName.isText() ? typeName.toText() : std::string("物品"), holder, 2,
                        {0, 1});
    y -= 80 + kGap;
    const auto divider = [&] {
        auto line =
            common::createScale9Sprite(common::PathTool::getCommonRes("line7"), kItemWidth / 2, y);
        line->setContentSize({320, 2});
        holder->addChild(line);
        y -= kGap;
    };
    // Draws one text at y and lowers y by its measured height plus the gap, so the string must be
    // set before getSize is read.
    const auto block = [&](const std::string& text, double size, double width, const char* id) {
        auto label = common::createRichLabel(size, kBaseColour, {0, 1}, {30, y}, 0, 0, width);
        label->setName(id);
        label->setString(text);
        holder->addChild(label);
        y -= label->getSize().height + kGap;
    };
    divider();
    block(common::StringUtil::fillMarks("<div fontcolor=%s>描述</div>",
                                        {common::tranformC3bTostr(212)}),
          26, 300, "heading");
    block(row["desc"].toText(""), 18, 280, "desc");
    divider();
    block(common::StringFormat("本月第 <div fontcolor={0}>{1}</div> 次签到可领取此奖励。",
                               {Value(common::tranformC3bTostr(214)), Value(count)}),
          18, 300, "sign_count");
    // If the last block leaves y at -247, h is 255: the holder moves up by 255 and the header's
    // top edge lands at 230, 25 below the top of the box.
    const double h = -y + kGap;
    holder->setPosition(0, h);
    root_wnd->addChild(holder);
    sizeBox({kItemWidth, h});
}

void DailySignTips::fillLinks() {
    // {delay (nil: 3 s), bid, extra, sign-in of the month}: builds, opens and fills the tip.
    base::FeatureLinks::fill("DailySignTips.showTips", [](const std::vector<Value>& a) {
        // Missing arguments read as nil, so a call without a delay passes 0 and New's tip takes
        // the default.
        const auto at = [&a](size_t i) { return i < a.size() ? a[i] : Value(); };
        auto tips = New(at(0).toNumber(0));
        // Opening comes first because showTips gives up when the window's nodes are not there.
        tips->open();
        tips->showTips(at(1), at(2), at(3).toInt(0));
        return Value::object(std::static_pointer_cast<common::TipsBox>(tips));
    });
}

}  // namespace game
