#include "game/action/view/action_panel_type_view.h"

#include <utility>

namespace game {

std::map<int64_t, ActionPanelTypeView::Maker>& ActionPanelTypeView::makers() {
    // Code, not state: the makers hold nothing of a run, so a director reset keeps them.
    static std::map<int64_t, Maker> table;
    return table;
}

void ActionPanelTypeView::add(int64_t panelType, Maker maker) {
    makers()[panelType] = std::move(maker);
}

const ActionPanelTypeView::Maker* ActionPanelTypeView::find(int64_t panelType) {
    const auto it = makers().find(panelType);
    return it == makers().end() || !it->second ? nullptr : &it->second;
}

}  // namespace game
