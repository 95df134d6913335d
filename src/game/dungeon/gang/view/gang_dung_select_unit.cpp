/*
 * Draws a cell that its owner drives through two switches, selection and pass status. The frame
 * and the mark are made on first need; after that the frame is only shown or hidden, while the
 * mark is removed and made anew.
 */
#include "game/dungeon/gang/view/gang_dung_select_unit.h"

#include <string>

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/world_table_support.h"
#include "engine/widgets/image_view.h"

namespace game {

std::shared_ptr<GangDungSelectUnit> GangDungSelectUnit::create(int64_t index) {
    auto unit = engine::Node::make<GangDungSelectUnit>();
    unit->index_ = index;
    // Comes after make, as shared_from_this needs an owning pointer, and after index_ is set,
    // which picks name, image and text: 3 gives cell3 and bone3.
    unit->build();
    return unit;
}

void GangDungSelectUnit::build() {
    setName("cell" + std::to_string(index_));
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0.5, 0.5});
    const auto self = shared_from_this();
    icon_ =
        common::createImage(self, common::PathTool::getCommonRes("bone" + std::to_string(index_)),
                            kWidth / 2, kHeight / 2 + 15, {0.5, 0.5}, false, 1);
    common::createLabel(20, engine::Color4B{162, 223, 254, 255}, {}, kWidth / 2, 15,
                        config::fillDesignText("%s级难度", {std::to_string(index_)}), self, 2,
                        {0.5, 0.5});
    setTouchEnabled(true);
}

bool GangDungSelectUnit::hasFrame() const {
    return selectBg_ && selectBg_->isVisible();
}

void GangDungSelectUnit::selected(bool flag) {
    if (flag && !selectBg_) {
        selectBg_ = common::createImage(shared_from_this(), common::PathTool::getBgRes("bg_32"),
                                        kWidth / 2, kHeight / 2, {0.5, 0.5}, false, 0);
        selectBg_->setName("select_bg");
    }
    if (selectBg_) selectBg_->setVisible(flag);
    isUsed_ = flag;
}

// The call that makes the mark also drops the selection; a repeated true leaves the frame as it
// is. Touch stays on for a cleared cell, so the owner has to ask isEnabled.
void GangDungSelectUnit::setPassStatus(bool flag) {
    if (flag && !passIcon_) {
        passIcon_ = common::createImage(shared_from_this(), common::PathTool::getTxtRes("passed"),
                                        kWidth / 2, kHeight / 2, {0.5, 0.5}, false, 2);
        passIcon_->setName("passed");
        selected(false);
    } else if (!flag && passIcon_) {
        if (engine::isLive(passIcon_)) passIcon_->removeFromParent();
        passIcon_.reset();
    }
    common::setChildUnEnabled(flag, icon_);
    enabled_ = !flag;
}

}  // namespace game
