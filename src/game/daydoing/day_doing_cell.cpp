/*
 * Builds one touchable row of the task list from its task data and leads a touch to the matching
 * feature. create stores the data before build reads it, then places the row in its parent. A
 * touch on an unfinished row reaches touchSelf, which runs the callback, moves the shared
 * highlight image and then either opens the guild list or closes the other panels and calls the
 * daily dispatcher through FeatureLinks.
 */
#include "game/daydoing/day_doing_cell.h"

#include <string>

#include "base/feature_links.h"
#include "common/common_background.h"
#include "common/error_handling.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "game/daydoing/day_doing_view_consts.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

using daydoing_view::kIconX;
using daydoing_view::kNameX;
constexpr double kNameWidth = 110;
constexpr double kCountX = 215;
constexpr double kExpX = 285;
using daydoing_view::kHighlightDrop;
using daydoing_view::kHighlightX;

base::SizedLabelPtr cellLabel(const engine::NodePtr& parent, double size, int64_t colour, double x,
                              double y, const std::string& text, const char* name) {
    auto l = common::createLabel(size, config::ConfigColor::labelColor(colour), {}, x, y, text,
                                 parent, 2, {0.5, 0.5});
    l->setName(name);
    return l;
}

}  // namespace

std::shared_ptr<DayDoingCell> DayDoingCell::create(const engine::NodePtr& parent,
                                                   const engine::Vec2& position, const Value& row,
                                                   const engine::NodePtr& highlight, int index) {
    // build uses shared_from_this, so the cell must already belong to a shared_ptr when it runs.
    auto cell = std::make_shared<DayDoingCell>();
    cell->row = row;
    cell->highlight = highlight;
    cell->index = index;
    cell->build();
    cell->root->setPosition(position);
    // Without a live parent the cell is still returned, complete but attached to nothing.
    if (engine::isLive(parent)) parent->addChild(cell->root);
    return cell;
}

void DayDoingCell::build() {
    root = engine::Layout::create();
    root->setName("day_doing_cell");
    root->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root, shared_from_this());
    common::createSizedImage(root, common::PathTool::getBgRes("bg_16"), {kWidth, kHeight},
                             kWidth / 2, kHeight / 2);
    common::createImage(root, common::PathTool::getBgRes("bg_15"), kWidth / 2, 0);

    const int64_t richang = row["richang_id"].toInt(0);
    // The icon file is chosen by the id: richang_id 3 loads daily_icon_3, and a missing id falls
    // back to daily_icon_0.
    common::createImage(
        root, common::PathTool::getImage("daily", "daily_icon_" + std::to_string(richang)), kIconX,
        kHeight / 2)
        ->setName("icon");
    auto name =
        cellLabel(root, 20, 302, kNameX, kHeight / 2, row["task_name"].toText(), "task_name");
    // cellLabel centres its labels; the name is anchored at its left edge instead, so names of
    // different length begin at the same x. The fixed width wraps long names, and height 0 leaves
    // the height to the text.
    name->setAnchorPoint({0, 0.5});
    name->setDimensions(kNameWidth, 0);

    const int64_t done = row["com_count"].toInt(0);
    const int64_t count = row["count"].toInt(0);
    // The shown count is capped at the target: 7 done of 5 reads "5/5" in colour 311, while 2 of 5
    // reads "2/5" in colour 310. A target of 0 counts as reached and reads "0/0".
    const bool below = done < count;
    const std::string countText =
        std::to_string(below ? done : count) + "/" + std::to_string(count);
    cellLabel(root, 20, below ? 310 : 311, kCountX, kHeight / 2, countText, "count");
    cellLabel(root, 20, 309, kExpX, kHeight / 2, std::to_string(row["exp"].toInt(0)), "exp");

    const bool complete = row["complete"].toInt(0) == 1;
    common::setChildUnEnabled(complete, root);
    // A completed row is greyed out and takes no touch, so touchSelf is not reached from it by the
    // listener.
    root->setTouchEnabled(!complete);
    // Lets the touch travel on to what lies beneath, so that a list can still be dragged by its
    // rows.
    root->setSwallowTouches(false);
    const std::weak_ptr<DayDoingCell> weak = weak_from_this();
    root->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        // The locked pointer holds the cell for the whole call, even if the touch leads to its
        // panel being closed and its nodes removed.
        if (const auto self = weak.lock())
            common::runMethod({self, {}}, "DayDoingCell.touchSelf", [&self] { self->touchSelf(); });
    });
}

void DayDoingCell::touchSelf() {
    if (addCallBackFun) addCallBackFun();
    // The highlight belongs to the list and is held weakly here, so it may be gone; the touch then
    // goes on without it.
    if (const auto mark = highlight.lock(); engine::isLive(mark) && engine::isLive(root)) {
        mark->setVisible(true);
        const engine::Vec2 p = root->getPosition();
        // The x is fixed and only the height follows the row, so one image can mark whichever row
        // was touched last.
        mark->setPosition({kHighlightX, p.y - kHighlightDrop});
    }
    // Tested before the close event below: a player without a guild gets the message and the guild
    // list, and the other panels are not told to close.
    if (row["is_guild"].toInt(0) == 1 &&
        common::GameData::getInstance().getRoleVo()["gname"].toText().empty()) {
        common::message("您还未加入帮会");
        base::FeatureLinks::call("GuildCtrl.openListsPanel");
        return;
    }
    // Copied before the close event, so nothing after that event reads the cell's own fields.
    const Value id = row["richang_id"];
    services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
    Value entry = Value::table();
    entry.set("id", id);
    // The daily dispatcher stands above: its link leads the entry to its feature.
    base::FeatureLinks::call("DailyCtrl.dailyFun", {entry});
}

Value DayDoingCell::getRiChangId() const {
    // Covers a cell made without a task table, for which the answer is nil.
    return row.isTable() ? row["richang_id"] : Value();
}

void DayDoingCell::destroy() {
    // Takes the row off the screen but clears no field, so a holder of the cell can still read its
    // data and index.
    common::doRemoveFromParent(root);
}

}  // namespace game
