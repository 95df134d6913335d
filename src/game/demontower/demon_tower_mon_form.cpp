#include "game/demontower/demon_tower_mon_form.h"

#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "game/demontower/demon_tower_mon_item.h"

namespace game {

using engine::Value;

namespace {

constexpr double kCellStep = 90;
constexpr double kGridTop = 290;
constexpr double kGridSide = 60;

}  // namespace

engine::Vec2 towerGridPoint(int64_t pos, bool facesLeft, double width, double) {
    const int64_t row = (pos - 1) % 3;
    const int64_t col = (pos - 1) / 3;
    const double x = kGridSide + kCellStep * static_cast<double>(col);
    return {facesLeft ? x : width - x, kGridTop - kCellStep * static_cast<double>(row)};
}

Value towerFormationRow(int64_t type) {
    const Value rows = base::Config::get("FormationType");
    const int64_t want = type == 0 ? 1 : type;
    for (int64_t i = 1; i <= rows.size(); ++i)
        if (rows[i]["f_type"].toInt(-1) == want) return rows[i];
    return rows[want];
}

std::shared_ptr<DemonTowerMonForm> DemonTowerMonForm::New(const engine::NodePtr& parent) {
    std::shared_ptr<DemonTowerMonForm> form(new DemonTowerMonForm());
    form->build();
    if (parent) form->setParent(parent);
    return form;
}

DemonTowerMonForm::~DemonTowerMonForm() = default;

void DemonTowerMonForm::build() {
    root_wnd = engine::Layout::create();
    root_wnd->setName("DemonTowerMonForm");
    root_wnd->setContentSize({WIDTH, HEIGHT});
    common::keepAliveWith(root_wnd, shared_from_this());
    auto bg = common::createImage(root_wnd, common::PathTool::getDemonTowerRes("bg_zhenfa"),
                                  WIDTH / 2, HEIGHT / 2);
    bg->setScale9Enabled(true);
    bg->setContentSize({WIDTH, HEIGHT});
    common::createLabel2(22, 302, {}, WIDTH / 2 - 44, HEIGHT + 6, std::string("敌方阵型"), root_wnd)
        ->setName("title");
    form_name = common::createLabel2(20, 302, {}, 20, HEIGHT - 40, std::string(), root_wnd);
    form_name->setName("form_name");
    for (int64_t p = 1; p <= 9; ++p) {
        auto cell = DemonTowerMonItem::New();
        cell->initData(p);
        // The enemy panel stands on the right: its first column is its left one.
        cell->getRootWnd()->setPosition(towerGridPoint(p, true, WIDTH, HEIGHT));
        cell->getRootWnd()->setName("pos_" + std::to_string(p));
        root_wnd->addChild(cell->getRootWnd());
        pos_list[p] = cell;
    }
}

void DemonTowerMonForm::updatePosItems(const Value& mon_list) {
    if (!mon_list.isTable()) return;
    for (auto& [p, cell] : pos_list)
        cell->setPosStatus(1);
    for (int64_t i = 1; i <= mon_list.size(); ++i) {
        const Value e = mon_list[i];
        const auto it = pos_list.find(e[2].toInt(0));
        if (it != pos_list.end() && e[1].isNumber()) it->second->setData(e[1].toInt());
    }
}

void DemonTowerMonForm::updateFormName(int64_t formation_type) {
    form_name->setString(towerFormationRow(formation_type)["name"].toText(""));
}

void DemonTowerMonForm::setAnchorPoint(double x, double y) {
    root_wnd->setAnchorPoint({x, y});
}

void DemonTowerMonForm::setPosition(double x, double y) {
    root_wnd->setPosition(x, y);
}

void DemonTowerMonForm::setParent(const engine::NodePtr& node) {
    common::moveToParent(root_wnd, node);
}

void DemonTowerMonForm::DeleteMe() {
    pos_list.clear();
    if (root_wnd) root_wnd->removeFromParent();
    root_wnd.reset();
}

}  // namespace game
