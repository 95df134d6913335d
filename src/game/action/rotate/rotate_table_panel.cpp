#include "game/action/rotate/rotate_table_panel.h"

#include "base/feature_links.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "engine/widgets/layout.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

RotateTablePanel::RotateTablePanel() {
    title_assets = common::PathTool::getTxtRes("rotatetable");
}

void RotateTablePanel::loadCallBack() {
    main_view = FeatureLinks::call("RotateTableView.New", {Value(true)});
}

void RotateTablePanel::openCallBack() {
    FeatureLinks::call("RotateTableView.setDataVo");
    FeatureLinks::call("RotateTableCtrl.sender11700");
}

void RotateTablePanel::close() {
    if (FeatureLinks::call("RotateTableCtrl.isTurning").truthy()) {
        common::message2("正在抽奖中...");
        return;
    }
    common::CommonBackground::close();
}

void RotateTablePanel::setVisibleOfView(bool flag) {
    FeatureLinks::call("RotateTableView.setVisible", {Value(flag)});
}

void RotateTablePanel::closeCallBack() {
    FeatureLinks::call("RotateTableView.DeleteMe");
    main_view = Value();
}

}  // namespace game
