/*
 * Defines a tab base that stores its row and column counts and whose page, button, visibility and
 * delete hooks do nothing.
 */
#include "game/equip/ui/inlay/role_base_tab.h"

#include "engine/widgets/widget.h"

namespace game {

RoleBaseTab::RoleBaseTab(const engine::NodePtr&, bool, const engine::Size&, int rows, int cols)
    : base_rows(rows), base_cols(cols) {}
RoleBaseTab::~RoleBaseTab() = default;
void RoleBaseTab::createPageView() {}
void RoleBaseTab::checkBtnStatus() {}
void RoleBaseTab::setVisible(bool) {}
void RoleBaseTab::DeleteMe() {}

}  // namespace game
