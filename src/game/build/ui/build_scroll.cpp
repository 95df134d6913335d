/*
 * Slides a list of rows past a centre slot and reports the row that comes to rest there. init
 * fills the slots; drags, taps on side items and the two move methods all end in analyse, which
 * allows at most one step, step animates it, and afterStep settles the slots and selects the
 * centre. running blocks analyse from step until afterStep. stack_item keeps the items in a fixed
 * order, while stack_move says which item stands in which slot.
 */
#include "game/build/ui/build_scroll.h"

#include <cmath>

#include "common/alive_binding.h"
#include "common/error_handling.h"
#include "common/node_utils.h"
#include "common/safe_call.h"
#include "common/tips_help.h"
#include "engine/core/actions_interval.h"

namespace game {

namespace {

// Positions are the result of animated moves, so they are compared with a tolerance of 1 instead
// of exactly.
bool at(const BuildScrollItemPtr& item, double x) {
    return item && std::abs(item->root->getPositionX() - x) < 1;
}

}  // namespace

std::shared_ptr<BuildScroll> BuildScroll::create(engine::Size viewSize, double unitWidth,
                                                 double posY) {
    auto self = std::make_shared<BuildScroll>();
    self->view_size = viewSize;
    self->unit_width = unitWidth;
    self->posY = posY;
    // A view 300 wide with a unit of 95 gives centre 150, left 55 and right 245.
    self->point_c = viewSize.width / 2;
    self->point_l = self->point_c - unitWidth;
    self->point_r = self->point_c + unitWidth;
    self->root = engine::Layout::create();
    self->root->setName("build_scroll");
    self->root->setContentSize(viewSize);
    self->root->setClippingEnabled(true);
    common::keepAliveWith(self->root, self);
    self->makeDragSurface(self->root, {});
    return self;
}

void BuildScroll::makeDragSurface(const std::shared_ptr<engine::Widget>& surface,
                                  std::function<void(const engine::Vec2&)> tap) {
    surface->setTouchEnabled(true);
    surface->addTouchEventListener(
        common::bindAlive(this, [tap = std::move(tap)](BuildScroll& self, engine::Widget* w,
                                                       engine::Widget::TouchEventType t) {
            using T = engine::Widget::TouchEventType;
            const common::MethodOwner owner{self.weak_from_this(), {}};
            if (t == T::BEGAN) {
                self.lastX = w->getTouchBeganPosition().x;
            } else if (t == T::MOVED) {
                const double x = w->getTouchMovePosition().x;
                // The distance since the previous move event, not since the touch began: x going
                // 100, 103, 110 gives 3, which analyse ignores, then 7, which starts a step.
                const double dx = x - self.lastX;
                self.lastX = x;
                common::runMethod(owner, "BuildScroll.analyse", [&self, dx] { self.analyse(dx); });
            } else if (t == T::ENDED && tap) {
                const engine::Vec2 p = w->getTouchEndPosition();
                common::runMethod(owner, "BuildScroll.tap", [&tap, p] { tap(p); });
            }
        }));
}

int64_t BuildScroll::wrap(int64_t index) const {
    if (length <= 0) return 0;
    // In C++ the remainder keeps the sign of the dividend, hence the added length. With 5 entries,
    // index 0 becomes 5, -1 becomes 4 and 6 becomes 1.
    return ((index - 1) % length + length) % length + 1;
}

void BuildScroll::place(const BuildScrollItemPtr& item, double x, const engine::Value* row) {
    // A slide still running would carry the item away from its new x.
    item->root->stopAllActions();
    item->root->setPosition(x, posY);
    item->root->setVisible(row != nullptr);
    if (row) item->setData(*row);
}

void BuildScroll::init(const std::vector<engine::Value>& list) {
    data_list = list;
    length = static_cast<int64_t>(list.size());
    // A ring needs four items even for three entries: while it turns, the entry leaving on one
    // side is also the one entering on the other.
    const size_t needed = length >= 3 ? 4 : static_cast<size_t>(length);
    root->stopAllActions();
    running = false;
    for (size_t i = 0; i < needed; ++i) {
        if (i < stack_item.size()) {
            stack_item[i]->selectItem(false);
            stack_item[i]->setSelectCallBack(select_func);
            continue;
        }
        auto item = BuildScrollItem::create();
        item->root->setTouchEnabled(false);
        item->setSelectCallBack(select_func);
        // The item owns the grid that holds this handler, so a strong pointer here would keep the
        // item alive through itself.
        const std::weak_ptr<BuildScrollItem> weakItem = item;
        const std::weak_ptr<BuildScroll> weak = weak_from_this();
        makeDragSurface(item->grid, [weak, weakItem](const engine::Vec2& p) {
            if (const auto self = weak.lock()) self->onItemTap(weakItem, p);
        });
        root->addChild(item->root);
        stack_item.push_back(std::move(item));
    }
    while (stack_item.size() > needed) {
        stack_item.back()->dispose();
        stack_item.pop_back();
    }
    stack_move = {};
    center_index = 0;
    if (length == 0) return;
    if (length == 1) {
        stack_move[1] = stack_item[0];
        place(stack_item[0], point_c, &data_list[0]);
    } else {
        stack_move[0] = stack_item[0];
        stack_move[1] = stack_item[1];
        place(stack_item[0], point_l, &data_list[0]);
        place(stack_item[1], point_c, &data_list[1]);
        if (length >= 3) {
            stack_move[2] = stack_item[2];
            stack_move[3] = stack_item[3];
            place(stack_item[2], point_r, &data_list[2]);
            place(stack_item[3], point_r + unit_width, nullptr);
            // The 1-based entry in the centre slot. Only rings use it, so shorter lists leave it
            // at 0.
            center_index = 2;
        }
    }
    // Comes after place, since selecting passes on the row that setData stored.
    stack_move[1]->selectItem(true);
}

void BuildScroll::onItemTap(const std::weak_ptr<BuildScrollItem>& weakItem, const engine::Vec2& p) {
    const auto item = weakItem.lock();
    if (!item) return;
    if (at(item, point_l))
        moveLeft();
    else if (at(item, point_r))
        moveRight();
    if (item->dataObj["out"].isNumber())
        common::TipsHelp::showGoodsTips(item->dataObj["out"].toInt(), p);
}

void BuildScroll::moveLeft() {
    // Only the sign counts once the size reaches kMinDrag: a positive value slides the items
    // right, which brings the left one to the centre.
    analyse(10);
}

void BuildScroll::moveRight() {
    analyse(-10);
}

void BuildScroll::analyse(double dx) {
    if (length <= 1 || running || std::abs(dx) < kMinDrag) return;
    const bool rightward = dx > 0;
    if (length == 2) {
        // With A left and B in the centre, a rightward step makes A the centre and B the right;
        // another one finds the left slot empty and does nothing. The slots change here, before
        // the slide, while a ring changes them in afterStep.
        if (rightward && stack_move[0]) {
            stack_item[1]->selectItem(false);
            stack_move = {nullptr, stack_item[0], stack_item[1], nullptr};
        } else if (!rightward && stack_move[2]) {
            stack_item[0]->selectItem(false);
            stack_move = {stack_item[0], stack_item[1], nullptr, nullptr};
        } else {
            return;
        }
    } else {
        const auto& spare = stack_move[3];
        // Worked out before center_index moves. With 5 entries and entry 2 in the centre, a
        // rightward step loads entry wrap(0) = 5 beyond the left slot and makes entry 1 the
        // centre.
        const int64_t entry = wrap(center_index + (rightward ? -2 : 2));
        place(spare, rightward ? point_l - unit_width : point_r + unit_width,
              &data_list[entry - 1]);
        center_index = wrap(center_index + (rightward ? -1 : 1));
    }
    step(rightward ? unit_width : -unit_width);
}

void BuildScroll::step(double distance) {
    running = true;
    for (const auto& item : stack_item) {
        item->root->setVisible(true);
        item->root->runAction(engine::MoveBy::create(kStepTime, {distance, 0}));
    }
    const std::weak_ptr<BuildScroll> weak = weak_from_this();
    const bool rightward = distance > 0;
    common::delayRun(root, kStepTime, [weak, rightward] {
        if (const auto self = weak.lock()) self->afterStep(rightward);
    });
}

void BuildScroll::afterStep(bool rightward) {
    if (length >= 3) {
        // The binding copies the four pointers, so stack_move can be overwritten from them. After
        // a rightward step the spare holds the left slot and the old right item becomes the hidden
        // spare for the next step.
        auto [l, c, r, s] = stack_move;
        stack_move = rightward ? std::array{s, l, c, r} : std::array{c, r, s, l};
        stack_move[3]->root->setVisible(false);
        for (int i : {0, 2, 3})
            stack_move[i]->selectItem(false);
    }
    // Cleared before the select callback runs, so that callback already finds the carousel at
    // rest.
    running = false;
    if (stack_move[1]) stack_move[1]->selectItem(true);
}

}  // namespace game
