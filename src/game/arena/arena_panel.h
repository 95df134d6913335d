#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/base_view.h"
#include "engine/core/node.h"
#include "game/arena/trophy_arena_data.h"

namespace common {
class TabSelectBar;
}

namespace game {

// The trophy arena's window. The controller makes it once, sets `index` before each open and
// passes each new arena (tab 1) or promotion (tab 2) record to the page of that tab.
class ArenaPanel : public base::BaseView, public std::enable_shared_from_this<ArenaPanel> {
  public:
    static std::shared_ptr<ArenaPanel> New();
    ArenaPanel();
    ~ArenaPanel() override;

    // Passes the record to the page of the tab when that page exists.
    void handleArenaData(int64_t tab, const TrophyArenaInfoPtr& record);
    void handleArenaData(int64_t tab, const TrophyRiseInfoPtr& record);
    void onBoxUpdate();
    // A node of the tab's page found by name; null when the page or the node is absent.
    engine::NodePtr findOnPage(int64_t tab, const std::string& name) const;

    // The tab shown when the window is built (1 when unset).
    int64_t index = 1;
    // Absent while the window is closed.
    std::shared_ptr<common::TabSelectBar> tab_bar;

  protected:
    void createRootWnd() override;
    void closeCallback() override;
};

}  // namespace game
