/*
 * Shows the furnace's slots as a ring of cells and keeps at most one of them selected, reporting
 * each selection through call_back. Slot data enters through setDataVo, which stores the list,
 * draws it cell by cell and lets automateClick pick a cell. Touches, automatic picks and redraws
 * after a change all go through selectItem, so the filter, the frame and the callback stay in one
 * place. Cells and slots are matched by index: items_list[i] shows goods_list[i].
 */
#include "game/alchemy/alchemy_left_view.h"

#include <memory>

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/alchemy/alchemy_const.h"
#include "game/alchemy/alchemy_crtl.h"
#include "game/alchemy/alchemy_data.h"
#include "game/alchemy/alchemy_item.h"

namespace game {

using common::PathTool;
using engine::Value;

// Only builds the nodes. No shared_ptr owns the object yet, so the handlers that need a weak hold
// on it are attached in New.
AlchemyLeftView::AlchemyLeftView(AlchemyCrtl& c, const engine::NodePtr& container) : ctrl(c) {
    root_ = engine::Node::create();
    root_->setName("AlchemyLeftView");
    root_->setContentSize(kWidth, kHeight);
    if (container) container->addChild(root_);
    common::createImage(root_, PathTool::getImage("alchemy", "alchemy_furnace"), kWidth / 2,
                        kHeight / 2);
    auto rules = common::CustomButton::New(root_, PathTool::getCommonRes("tanhao2"));
    rules->setPosition(30, kHeight - 20);
    rules->getRoot()->setName("rules_btn");
    // Captures nothing of the view, so it needs no alive binding.
    rules->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::BEGAN || !b) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            common::tipsFormat(
                "<div fontcolor=%s>说明：</div>\n1.每天只能接1次炼丹任务；\n2.任务每天"
                "凌晨5点更新；\n3.每天只能发布2次求助；\n4.每天只能帮助别人完成3次求助",
                {Value(config::ConfigColor::tranformC3bTostr(212))}),
            b->getTouchBeganPosition());
    });
    for (size_t i = 0; i < AlchemyConstants::ITEM_POSITION.size(); ++i) {
        auto cell = AlchemyItem::create();
        cell->setName("item" + std::to_string(i + 1));
        cell->setPosition(AlchemyConstants::ITEM_POSITION[i]);
        root_->addChild(cell);
        items_list.push_back(cell);
    }
    auto skill = common::CustomButton::New(root_, PathTool::getBtnRes("btn1"));
    skill->setBtnLabel("修炼技能");
    skill->setPosition(kWidth - 70, 20);
    skill->getRoot()->setName("skill_btn");
    skill_btn_ = skill;
}

std::shared_ptr<AlchemyLeftView> AlchemyLeftView::New(AlchemyCrtl& ctrl,
                                                      const engine::NodePtr& container) {
    auto view = std::make_shared<AlchemyLeftView>(ctrl, container);
    for (const auto& cell : view->items_list)
        cell->addCallBack(common::bindAlive(view, &AlchemyLeftView::selectItem));
    view->skill_btn_->addTouchEventListener(common::bindAlive(
        view, [](AlchemyLeftView& self, engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            AlchemyCrtl& crtl = self.ctrl;
            crtl.closeMainPanel();
            base::FeatureLinks::call("SkillCtrl.openPanel", {Value(2)});
        }));
    return view;
}

// The cells are shared and may outlive the view, so their callbacks are emptied before the root
// leaves its parent.
AlchemyLeftView::~AlchemyLeftView() {
    for (const auto& cell : items_list)
        cell->addCallBack({});
    if (root_) root_->removeFromParent();
}

void AlchemyLeftView::setDataVo(const std::vector<AlchemyVoPtr>& list, bool isSelf) {
    // Stored first, because drawing the cells, automateClick and selectItem all read it.
    is_self = isSelf;
    // The furnace has its eight places; a list of more slots is bad input.
    if (list.size() > items_list.size())
        engine::logError("alchemy: %zu slots in the furnace, the first %zu drawn", list.size(),
                         items_list.size());
    setGoodsList(list);
    automateClick();
}

void AlchemyLeftView::setGoodsList(const std::vector<AlchemyVoPtr>& list) {
    goods_list = list;
    // Walks the cells, not the slots: with five slots, cells 0 to 4 are drawn and the rest are
    // hidden.
    for (size_t i = 0; i < items_list.size(); ++i) {
        const bool has = i < goods_list.size();
        items_list[i]->setVisible(has);
        if (has) items_list[i]->setDataVo(goods_list[i], is_self);
    }
}

void AlchemyLeftView::refreshAll() {
    // Here the list is assigned to itself, which a vector's copy assignment leaves unchanged.
    setGoodsList(goods_list);
    if (pre_select_item) {
        AlchemyItem* cell = pre_select_item;
        // Cleared first, so selectItem does not switch the frame of this same cell off and on
        // again.
        pre_select_item = nullptr;
        selectItem(*cell);
    }
}

// On another role's furnace the first cell asking for help is picked, or none. On one's own, the
// first cell is picked once everything is filled or refined, then the slot the bag can fill, then
// the first unfinished one.
void AlchemyLeftView::automateClick() {
    const size_t n = std::min(goods_list.size(), items_list.size());
    if (n == 0) return;
    const AlchemyData& d = ctrl.getData();
    if (!is_self) {
        for (size_t i = 0; i < n; ++i)
            if (items_list[i]->isHelp()) return selectItem(*items_list[i]);
        return;
    }
    if (d.isFullMatrialNum() || d.isFinishAlchemy()) return selectItem(*items_list[0]);
    // The index counts from 1, so 3 means items_list[2]; a value outside the drawn cells falls
    // through to the loop below.
    const auto [can, index] = d.isExistCanFull();
    if (can && index >= 1 && static_cast<size_t>(index) <= n)
        return selectItem(*items_list[static_cast<size_t>(index - 1)]);
    for (size_t i = 0; i < n; ++i)
        if (!goods_list[i]->isFinish()) return selectItem(*items_list[i]);
}

void AlchemyLeftView::selectItem(AlchemyItem& cell) {
    if (!is_self && !cell.isHelp()) return;
    // The old frame goes off before the new one goes on, so selecting the same cell twice leaves
    // it framed. The callback runs last and already finds the new cell in pre_select_item.
    if (pre_select_item) pre_select_item->setSelected(false);
    cell.setSelected(true);
    pre_select_item = &cell;
    if (call_back) call_back(cell, cell.getDataVo());
}

// Returns null for an unknown ord or a slot without a cell, which callers take as nothing to do.
AlchemyItem* AlchemyLeftView::cellOf(int64_t ord) const {
    for (size_t i = 0; i < items_list.size() && i < goods_list.size(); ++i)
        if (goods_list[i]->ord == ord) return items_list[i].get();
    return nullptr;
}

void AlchemyLeftView::putOnGoods(int64_t ord) {
    AlchemyItem* cell = cellOf(ord);
    if (!cell) return;
    // The cell gets the slot it already holds, so the redraw shows that slot's present values.
    cell->setDataVo(cell->getDataVo(), is_self);
    const std::weak_ptr<AlchemyItem> weak =
        std::static_pointer_cast<AlchemyItem>(cell->shared_from_this());
    AlchemyCrtl& c = ctrl;
    // The selection moves on when the effect ends, or at the limit when it cannot play; once.
    const auto pending = std::make_shared<bool>(true);
    // Given to both the timer and the effect; whichever comes first clears pending. An effect
    // ending after 1 second moves the selection, and the timer at 2 seconds then does nothing.
    const auto done = common::bindAlive(this, [weak, &c, pending](AlchemyLeftView& self) {
        const auto item = weak.lock();
        if (!item || !*pending) return;
        *pending = false;
        const AlchemyData& d = c.getData();
        // With nothing left to fill, the cell just filled is selected instead of searching for
        // another.
        if (d.isFullMatrialNum() || d.isFinishAlchemy())
            self.selectItem(*item);
        else
            self.automateClick();
    });
    // On the cell: the wait dies with it, and the cell dies with this view.
    common::delayRun(cell->shared_from_this(), kFillEffectLimit, done);
    cell->showEffect(done);
}

void AlchemyLeftView::HelpGoodsState(int64_t ord) {
    AlchemyItem* cell = cellOf(ord);
    if (!cell) return;
    // Redrawn before selecting, because on another role's furnace selectItem checks the cell's
    // state.
    cell->setDataVo(cell->getDataVo(), is_self);
    selectItem(*cell);
}

void AlchemyLeftView::showEffect(const char* name) {
    common::playEffectOnce(name, kWidth / 2, kHeight / 2, common::EffectParent(root_));
}

}  // namespace game
