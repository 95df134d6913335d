#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/base_view.h"
#include "engine/core/node.h"
#include "game/arena/trophy_arena_data.h"
#include "services/global_event.h"

namespace common {
class CustomButton;
class TabSelectBar;
}  // namespace common

namespace engine {
class Widget;
}

namespace game {

// A page of the arena window as the window uses it: its root node under the window's panel,
// and the operations the window calls (an empty one is not called). arenaPage() makes one from
// a page object with a `root` and the members it has of setData(TrophyArenaInfoPtr) (the
// challenge page), setData(TrophyRiseInfoPtr) (the promotion page) and onBoxUpdate().
struct ArenaPage {
    engine::NodePtr root;
    std::function<void(const TrophyArenaInfoPtr&)> setArena;
    std::function<void(const TrophyRiseInfoPtr&)> setRise;
    std::function<void()> onBoxUpdate;
    std::shared_ptr<void> object;  // the page itself, held while the window shows it
};

template <class Page>
ArenaPage arenaPage(const std::shared_ptr<Page>& page) {
    ArenaPage p;
    if (!page) return p;
    p.object = page;
    p.root = page->root;
    const std::weak_ptr<Page> weak = page;
    if constexpr (requires(Page & x, const TrophyArenaInfoPtr& r) { x.setData(r); }) {
        p.setArena = [weak](const TrophyArenaInfoPtr& r) {
            if (auto self = weak.lock()) self->setData(r);
        };
    }
    if constexpr (requires(Page & x, const TrophyRiseInfoPtr& r) { x.setData(r); }) {
        p.setRise = [weak](const TrophyRiseInfoPtr& r) {
            if (auto self = weak.lock()) self->setData(r);
        };
    }
    if constexpr (requires(Page & x) { x.onBoxUpdate(); }) {
        p.onBoxUpdate = [weak] {
            if (auto self = weak.lock()) self->onBoxUpdate();
        };
    }
    return p;
}

// The trophy arena's window: a dimmed full-screen layer with a framed panel and a vertical tab
// bar: "竞技" the challenge page, "晋级" the promotion page, "商店" the honour shop (no page),
// and a button to the arena ranking. The controller makes it once, sets `index` before each
// open and passes each new arena (tab 1) or promotion (tab 2) record to the page of that tab.
// Pages are made at the first selection of their tab in an opening, kept while another tab is
// shown, and dropped when the window closes.
class ArenaPanel : public base::BaseView, public std::enable_shared_from_this<ArenaPanel> {
  public:
    static constexpr double kPanelWidth = 1099;
    static constexpr double kPanelHeight = 668;
    static constexpr double kPageX = 20;
    static constexpr double kPageY = 15;
    static constexpr int kTabs = 3;

    static std::shared_ptr<ArenaPanel> New();
    ArenaPanel();
    ~ArenaPanel() override;

    // Passes the record to the page of the tab when that page exists.
    void handleArenaData(int64_t tab, const TrophyArenaInfoPtr& record);
    void handleArenaData(int64_t tab, const TrophyRiseInfoPtr& record);
    void onBoxUpdate();
    // The tab bar's change callback.
    void changeTabBarIndex(int tab);
    // A node of the tab's page found by name; null when the page or the node is absent.
    engine::NodePtr findOnPage(int64_t tab, const std::string& name) const;
    // The page of a tab (1 or 2) while it exists.
    const ArenaPage* page(int64_t tab) const;

    // The tab shown when the window is built (1 when unset).
    int64_t index = 1;
    // Absent while the window is closed.
    std::shared_ptr<common::TabSelectBar> tab_bar;
    std::shared_ptr<engine::Widget> main_container;
    std::shared_ptr<common::CustomButton> close_btn;
    std::shared_ptr<common::CustomButton> rank_btn;

    struct Tab {
        std::string label;
        ArenaPage view;  // the page, once made
    };
    std::array<Tab, kTabs> tab_table{Tab{"竞技", {}}, Tab{"晋级", {}}, Tab{"商店", {}}};

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    void createTabBar();
    void bindEvents();
    ArenaPage makePage(int tab);

    services::GlobalEvent::Handle refresh_evt = 0;
    services::GlobalEvent::Handle upgrade_evt = 0;
    services::GlobalEvent::Handle box_evt = 0;
};

}  // namespace game
