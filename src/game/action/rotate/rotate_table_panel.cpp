/*
 * Frames a wheel view that it reaches only through named feature links, keeping the returned value
 * as the handle for later calls. Loading creates the view, opening gives it its data and then
 * sends the request, and closing deletes it.
 */
#include "game/action/rotate/rotate_table_panel.h"

#include "base/feature_links.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "engine/widgets/layout.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

std::shared_ptr<RotateTablePanel> RotateTablePanel::New(
    std::shared_ptr<const RotateTableData> wheel) {
    return std::make_shared<RotateTablePanel>(std::move(wheel));
}

RotateTablePanel::RotateTablePanel(std::shared_ptr<const RotateTableData> wheel)
    : data(std::move(wheel)) {
    title_assets = common::PathTool::getTxtRes("rotatetable");
}

void RotateTablePanel::loadCallBack() {
    // (container): the view built into the frame's content area.
    main_view = FeatureLinks::call("RotateTableView.New", {Value::object(getPanelContainer())});
}

void RotateTablePanel::openCallBack() {
    FeatureLinks::call("RotateTableView.setDataVo", {main_view});
    FeatureLinks::call("RotateTableCtrl.sender11700");
}

void RotateTablePanel::close() {
    // Without wheel data there is no spin to wait for, and the close goes ahead.
    if (data && data->isTurning()) {
        common::message2("正在抽奖中...");
        return;
    }
    common::CommonBackground::close();
}

void RotateTablePanel::setVisible(bool flag) {
    FeatureLinks::call("RotateTableView.setVisible", {main_view, Value(flag)});
}

void RotateTablePanel::closeCallBack() {
    FeatureLinks::call("RotateTableView.DeleteMe", {main_view});
    // Dropped after the delete, so that a later call passes an empty value and not a deleted view.
    main_view = Value();
}

}  // namespace game
