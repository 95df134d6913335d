/*
 * Builds a floating box that lists skills read from the `EqmRefineBase` table, framed by two fixed
 * lines of text. The callback registered in `fillLinks` creates the box and passes it to `open`,
 * which opens the base tips window and then hands the ids to `updateTipsData` to refill it. One
 * running height `y` carries the layout: lines are placed upward from it, and its final value
 * becomes the box height, so sizing has to come last.
 */
#include "game/equip/ui/xilian/xilian_skill_tips.h"

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/layout.h"
#include "services/view_manager.h"

namespace game {

namespace {

using engine::Value;

constexpr double kSkillFontSize = 18;
constexpr double kTextWidth = XilianSkillTips::WIDTH - 2 * XilianSkillTips::space_x;  // 294
constexpr const char* kBottomLine = "不同装备的技能效果不同，装备等级越高技能效果越强力！";
constexpr const char* kTopLine = "进行升级或重铸时，有概率获得以下效果";

}  // namespace

std::shared_ptr<XilianSkillTips> XilianSkillTips::New(double d) {
    return std::make_shared<XilianSkillTips>(d);
}

XilianSkillTips::XilianSkillTips(double d)
    : FloatingTips({.name = "xilian_skill_tips", .scaled = true}, d > 0 ? d : kDefaultDelay) {}

void XilianSkillTips::open(const Value& skillIds) {
    // This comes before the base `open`, so a box whose root node is gone is neither opened nor
    // filled.
    if (!engine::isLive(bg_root)) return;
    FloatingTips::open();
    updateTipsData(skillIds);
}

void XilianSkillTips::updateTipsData(const Value& skillIds) {
    if (!root_wnd || !background) return;
    clearBox();

    // Laid out from the bottom up; read from the top the box shows the top line, the skills
    // in list order and the bottom line.
    double y = 10;
    // The anchor's y is 0, so a label grows upward from `y`. Its height is read after `setString`,
    // because wrapping at `kTextWidth` decides how tall it is.
    auto addLine = [&](const std::string& text, double x, double anchorX, const char* name) {
        auto label =
            common::createRichLabel(kSkillFontSize, 302, {anchorX, 0}, {x, y}, 0, 0, kTextWidth);
        label->setName(name);
        label->setString(text);
        root_wnd->addChild(label);
        y += label->getSize().height;
    };
    addLine(kBottomLine, WIDTH / 2, 0.5, "bottom_line");
    y += 5;
    const Value skills = base::Config::get("EqmRefineBase");
    // Lists count from 1. Walking down from the last id puts the first one highest, and an empty
    // list leaves just the two fixed lines.
    for (int64_t i = skillIds.size(); i >= 1; --i) {
        const Value row = skills[skillIds[i].toInt(0)];
        // Skipped before the gap is added, so an id without a row leaves no hole.
        if (!row.isTable()) continue;
        y += 5;
        addLine(common::StringFormat("[{0}]：{1}", {row["name"], row["desc"]}), space_x, 0,
                "skill");
    }
    y += 5;
    addLine(kTopLine, title_space, 0, "top_line");
    y += 10;
    sizeBox({WIDTH, y});
}

void XilianSkillTips::fillLinks() {
    // {delay (nil: the default), skill ids}: builds, opens and fills the box.
    base::FeatureLinks::fill("XilianSkillTips.open", [](const std::vector<Value>& a) {
        // A missing or nil delay becomes 0, which the constructor turns into `kDefaultDelay`.
        const double d = a.empty() ? 0 : a[0].toNumber(0);
        auto tips = New(d);
        tips->open(a.size() > 1 ? a[1] : Value());
        return Value::object(std::static_pointer_cast<common::TipsBox>(tips));
    });
}

}  // namespace game
