#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "game/action/holiday_vo.h"
#include "game/action/view/action_page.h"

namespace game {

class ActionCtrl;

// The page classes of the event window by panel type. A feature whose page serves a panel type
// adds its maker once at boot; a type without a maker gets no page.
class ActionPanelTypeView {
  public:
    // Builds a page into the page area; `summaries` holds every holiday of a shared kind, in
    // list order, and is empty otherwise.
    using Maker = std::function<std::shared_ptr<ActionPage>(
        ActionCtrl* ctrl, const engine::NodePtr& pageArea, int64_t bid,
        const std::vector<HolidaySummary>& summaries)>;

    static void add(int64_t panelType, Maker maker);
    static const Maker* find(int64_t panelType);

  private:
    static std::map<int64_t, Maker>& makers();
};

}  // namespace game
