#include "common/cell_item.h"

#include <vector>

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/place_check.h"

namespace common {

std::shared_ptr<CellItem> CellItem::New(const engine::NodePtr& parent,
                                        engine::SourceLocation made) {
    // From the nodes' free lists: a grid makes and drops its cells by the hundred.
    auto cell = std::allocate_shared<CellItem>(engine::detail::NodeAllocator<CellItem>{});
    if (parent) cell->setParent(parent);
    keepAliveWith(cell->root_wnd, cell);
    engine::PlaceCheck::watch(cell->root_wnd, made);
    return cell;
}

CellItem::CellItem() {
    root_wnd = engine::Layout::create();
    root_wnd->setContentSize(CELL_WIDTH, CELL_HEIGHT);
    root_wnd->setAnchorPoint(0, 0);
    // One look-up for all the cells until the file look-ups start afresh.
    const std::string image = engine::FileUtils::getInstance().derivedPath(
        "bg/cell", [] { return PathTool::getBgRes("cell"); });
    background =
        createSprite(image, CELL_WIDTH / 2, CELL_HEIGHT / 2, root_wnd, engine::Vec2{0.5, 0.5});
    goods_container = engine::Layout::create();
    goods_container->setContentSize(CELL_WIDTH, CELL_HEIGHT);
    goods_container->setAnchorPoint(0, 0);
    root_wnd->addChild(goods_container);
}

CellItem::~CellItem() = default;

void CellItem::addGoodsItem(const engine::NodePtr& node) {
    if (!engine::isLive(goods_container) || !engine::isLive(node)) return;
    // A copy: removals change the list. The new node itself stays where it is.
    if (!goods_container->getChildren().empty()) {
        const std::vector<engine::NodePtr> held = goods_container->getChildren();
        for (const auto& child : held) {
            if (child != node) goods_container->removeChild(child.get());
        }
    }
    moveToParent(node, goods_container);
    is_empty = node->getParent() != goods_container.get();
}

void CellItem::removeGoodsItem() {
    if (engine::isLive(goods_container)) goods_container->removeAllChildren();
    is_empty = true;
}

void CellItem::setAnchorPoint(double x, double y, engine::SourceLocation where) {
    if (!root_wnd) return;
    root_wnd->setAnchorPoint(x, y);
    engine::PlaceCheck::placed(*root_wnd, where);
}

void CellItem::setPosition(double x, double y, engine::SourceLocation where) {
    if (!root_wnd) return;
    root_wnd->setPosition(x, y);
    engine::PlaceCheck::placed(*root_wnd, where);
}

void CellItem::setParent(const engine::NodePtr& node) {
    moveToParent(root_wnd, node);
}

void CellItem::DeleteMe() {
    // Emptying the root lets its holder go: stay whole until every member is written.
    const auto keep = weak_from_this().lock();
    if (engine::isLive(goods_container)) goods_container->removeAllChildren();
    if (engine::isLive(root_wnd)) {
        root_wnd->removeAllChildren();
        root_wnd->removeFromParent();
    }
    goods_container.reset();
    root_wnd.reset();
    background.reset();
}

}  // namespace common
