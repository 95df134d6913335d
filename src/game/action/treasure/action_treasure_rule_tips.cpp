/*
 * Fills a floating tips box with the two formulas behind a lucky number, using figures from a
 * table. updateRuleData empties the box, stacks the rows from the bottom up while y adds up the
 * height, and sizes the box from that height at the end. The static show function does not build a
 * box itself but hands the data to the shared tips manager.
 */
#include "game/action/treasure/action_treasure_rule_tips.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_tips_manager.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "engine/drawing/scale9_sprite.h"
#include "game/action/action_treasure_vo.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

constexpr double kTreasureRuleTipsGap = 15;

}  // namespace

std::shared_ptr<ActionTreasureRuleTips> ActionTreasureRuleTips::New(double delay) {
    return std::make_shared<ActionTreasureRuleTips>(delay);
}

// A delay of zero or less is replaced by 10.
ActionTreasureRuleTips::ActionTreasureRuleTips(double d)
    : FloatingTips({.name = "treasure_rule_tips", .scaled = true}, d > 0 ? d : 10) {}

ActionTreasureRuleTips::~ActionTreasureRuleTips() {
    close();
}

// A grade of zero or less gives "0" and so avoids dividing by zero. A total of 25 with grade 10
// leaves a remainder and gives "2.5". The buffer of 32 has room for the longest 64-bit total with
// its decimal.
std::string ActionTreasureRuleTips::divisorText(int64_t total, int64_t grade) {
    if (grade <= 0) return "0";
    if (total % grade == 0) return std::to_string(treasure_maths::numberCount(total, grade));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(total) / static_cast<double>(grade));
    return buf;
}

void ActionTreasureRuleTips::updateRuleData(const Value& data) {
    if (!root_wnd || !data.isTable()) return;
    // Old labels go first, so that the box can be filled again with other data.
    clearBox();
    // The columns start at x 15, 210 and 350. label reads y by reference, so a row's labels must
    // be made before y moves on.
    const double left = title_space, mid = WIDTH / 2, right = WIDTH - 70;
    double y = kTreasureRuleTipsGap;
    const auto label = [&](const std::string& text, double x, double size, int64_t colour) {
        auto l = common::createLabel2(size, colour, {}, x, y, text, root_wnd);
        return l;
    };
    // Bottom up: captions, the first formula, the explanation, captions, the second formula.
    label("30个时间求和", left, 16, 195);
    label("随机数", mid, 16, 195);
    // The last caption ends inside the box, however wide its font draws it.
    auto last = label("总需人次/档位", right - 30, 16, 195);
    // The caption starts at 320 unless it is too wide: at a width of 100 it moves to 420 - 15 -
    // 100 = 305, keeping the right margin of 15.
    last->setPositionX(
        std::min(right - 30, WIDTH - title_space - last->getBoundingBox().size.width));
    y += 24;
    // The brackets hug the sum: "（" just left of the times, "）" just right of the number.
    auto openBracket = label("（", left, 20, 195);
    openBracket->setName("open_bracket");
    // The sum may arrive as text or as a number; text is shown unchanged. Its x depends on the
    // measured bracket, so the bracket has to be created first.
    auto tot = label(data["tot_time"].isText() ? data["tot_time"].toText()
                                               : std::to_string(data["tot_time"].toInt()),
                     left + openBracket->getBoundingBox().size.width, 20, 302);
    tot->setName("tot_time");
    label("+", mid - 30, 20, 195);
    auto randLabel = label(std::to_string(data["rand_num"].toInt()), mid, 20, 302);
    randLabel->setName("rand_num");
    label("）", mid + randLabel->getBoundingBox().size.width, 20, 195)->setName("close_bracket");
    label("÷", right - 40, 20, 195);
    label(divisorText(data["total"].toInt(), data["type"].toInt()), right, 20, 302)
        ->setName("divisor");
    y += 24 + kTreasureRuleTipsGap;
    // Allowed 390 wide, the box less a margin of 15 on both sides.
    auto expl = common::createRichLabel(20, 302, {0, 0}, {left, y}, 0, 0, WIDTH - 2 * left);
    expl->setString(common::StringFormat("<div fontcolor={0}>变化数值</div>是取下面公式的余数",
                                         {Value(common::tranformC3bTostr(310))}));
    root_wnd->addChild(expl);
    y += 24 + kTreasureRuleTipsGap;
    label("本期幸运号码", left, 16, 195);
    label("固定数值", mid, 16, 195);
    label("变化数值", right - 10, 16, 310);
    y += 24;
    label(std::to_string(data["number"].toInt()), left, 20, 302)->setName("number");
    label("=", mid - 40, 20, 195);
    label("10001", mid, 20, 302);
    label("+", right - 40, 20, 195);
    label(std::to_string(data["change_num"].toInt()), right, 20, 302)->setName("change_num");
    y += 24 + kTreasureRuleTipsGap;
    label("如何计算？", left, 20, 310);
    y += 24 + kTreasureRuleTipsGap;
    // y has gone 15, 39, 78, 117, 141, 180 and now 219, which is the full height. A row added
    // above must raise y as well, or the box comes out too short.
    sizeBox({WIDTH, y});
}

void ActionTreasureRuleTips::showActionTreasureRuleTips(const Value& data, engine::Vec2 point,
                                                        double delay) {
    common::CommonTipsManager::getInstance().showActionTreasureRuleTips(data, point, Value(delay));
}

}  // namespace game
