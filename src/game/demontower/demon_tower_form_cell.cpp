/*
 * Holds the widgets of one grid position and switches them between locked, empty and occupied.
 * build makes the whole tree once, and setPosStatus then decides which parts show. The setters for
 * frame, head, career and name only fill in pictures and text; they change no visibility. They use
 * the widgets without a null check, so build has to run first.
 */
#include "game/demontower/demon_tower_form_cell.h"

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"

namespace game {

using common::PathTool;

DemonTowerFormCell::~DemonTowerFormCell() = default;

void DemonTowerFormCell::build() {
    root = engine::Layout::create();
    root->setName("cell");
    root->setContentSize({WIDTH, HEIGHT});
    root->setAnchorPoint({0.5, 0.5});
    // shared_from_this needs an owning shared_ptr, so build can't be called from the constructor.
    common::keepAliveWith(root, shared_from_this());
    head_panel =
        common::createLayout(root, WIDTH / 2, HEIGHT / 2, engine::Size{kHead, kHead}, 0.5, 0.5);
    head_panel->setName("head_panel");
    frame = common::createImage(head_panel, "", kHead / 2, kHead / 2);
    frame->setName("frame");
    head = common::createImage(head_panel, "", kHead / 2, kHead / 2);
    head->setName("head");
    head->setScale(0.6);
    career_icon = common::createImage(root, "", 14, HEIGHT - 14);
    career_icon->setName("career");
    career_icon->setScale(0.5);
    name_back =
        common::createImage(root, PathTool::getCommonRes("name_back"), WIDTH / 2, 10, {0.5, 0.5});
    name_back->setName("name_back");
    name_label = common::createLabel2(16, 5, {}, {}, {}, std::string(), root);
    name_label->setAnchorPoint({0.5, 0.5});
    name_label->setPosition(WIDTH / 2, 10);
    name_label->setName("name");
    lock = common::createImage(root, PathTool::getCommonRes("arena_lock"), WIDTH / 2, HEIGHT / 2);
    lock->setName("lock");
    lock->setScale(0.5);
    // This hides the occupant's widgets and shows the lock; status then goes back to 0, so a new
    // cell looks locked but reads neither locked nor open.
    setPosStatus(1);
    status = 0;
}

// Status 3 returns before the ids are cleared. Status 2, for example, hides the lock and the
// occupant's widgets, sets is_open and clears bid, rid and srv_id.
void DemonTowerFormCell::setPosStatus(int64_t value) {
    status = value;
    const bool occupied = value == 3;
    lock->setVisible(value == 1);
    for (const engine::NodePtr& n : {engine::NodePtr(head_panel), engine::NodePtr(career_icon),
                                     engine::NodePtr(name_back), engine::NodePtr(name_label)})
        n->setVisible(occupied);
    is_open = value == 2 || value == 3;
    if (occupied) return;
    bid = 0;
    rid = 0;
    srv_id.clear();
    common::setChildUnEnabled(false, root);
}

// A missing file leaves both the shown texture and frame_path_ as they were.
void DemonTowerFormCell::setFrame(const std::string& path) {
    if (!PathTool::isFileExist(path)) return;
    frame_path_ = path;
    frame->loadTexture(path);
}

void DemonTowerFormCell::setHead(const std::string& path, const std::string& fallback) {
    const std::string chosen = PathTool::isFileExist(path) ? path : fallback;
    if (chosen.empty()) return;
    head_path_ = chosen;
    head->loadTexture(chosen);
}

// Without an icon file for the career, the former icon stays.
void DemonTowerFormCell::setCareer(int64_t career) {
    const std::string path = PathTool::imagePath("icon", "zhiye_" + std::to_string(career));
    if (PathTool::isFileExist(path)) career_icon->loadTexture(path);
}

void DemonTowerFormCell::setNameText(const std::string& text) {
    name_label->setString(text);
}

}  // namespace game
