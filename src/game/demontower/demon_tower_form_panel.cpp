/*
 * Provides the common frame, the cell coordinates and the formation lookup for the tower's line-up
 * panels. A derived panel calls buildFrame once, places its cells with towerGridPoint and gets the
 * formation's name through towerFormationRow. The placement methods use root_wnd unchecked, so
 * they are valid only between buildFrame and DeleteMe.
 */
#include "game/demontower/demon_tower_form_panel.h"

#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/widgets/image_view.h"

namespace game {

using engine::Value;

namespace {

constexpr double kCellStep = 90;
constexpr double kGridTop = 290;
constexpr double kGridSide = 60;

}  // namespace

// Position 5 has row 1 and column 1: x is 60 + 90 = 150 and y is 290 - 90 = 200. With facesLeft
// false and width 322, x is mirrored to 172.
engine::Vec2 towerGridPoint(int64_t pos, bool facesLeft, double width) {
    const int64_t row = (pos - 1) % 3;
    const int64_t col = (pos - 1) / 3;
    const double x = kGridSide + kCellStep * static_cast<double>(col);
    return {facesLeft ? x : width - x, kGridTop - kCellStep * static_cast<double>(row)};
}

// Searches by the f_type field first, and takes the row whose key equals the type only when no
// field matches.
Value towerFormationRow(int64_t type) {
    const Value rows = base::Config::get("FormationType");
    const int64_t want = type == 0 ? 1 : type;
    for (int64_t i = 1; i <= rows.size(); ++i)
        if (rows[i]["f_type"].toInt(-1) == want) return rows[i];
    return rows[want];
}

DemonTowerFormPanel::~DemonTowerFormPanel() = default;

void DemonTowerFormPanel::buildFrame(const std::string& name, const std::string& title,
                                     const std::string& placeholder) {
    root_wnd = engine::Layout::create();
    root_wnd->setName(name);
    root_wnd->setContentSize({WIDTH, HEIGHT});
    common::keepAliveWith(root_wnd, shared_from_this());
    auto bg = common::createImage(root_wnd, common::PathTool::getDemonTowerRes("bg_zhenfa"),
                                  WIDTH / 2, HEIGHT / 2);
    common::sizeImage(*bg, {WIDTH, HEIGHT});
    common::createLabel2(22, 302, {}, WIDTH / 2 - 44, HEIGHT + 6, title, root_wnd)
        ->setName("title");
    form_name = common::createLabel2(20, 302, {}, 20, HEIGHT - 40, placeholder, root_wnd);
    form_name->setName("form_name");
}

void DemonTowerFormPanel::setAnchorPoint(double x, double y) {
    root_wnd->setAnchorPoint({x, y});
}

void DemonTowerFormPanel::setPosition(double x, double y) {
    root_wnd->setPosition(x, y);
}

void DemonTowerFormPanel::setParent(const engine::NodePtr& node) {
    common::moveToParent(root_wnd, node);
}

// The null check allows a repeated call.
void DemonTowerFormPanel::DeleteMe() {
    if (root_wnd) root_wnd->removeFromParent();
    root_wnd.reset();
}

}  // namespace game
