#pragma once

#include <cstdint>
#include <memory>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class ScrollVerticalView;
class ScrollVerticalUnit;
class TabSelectBar;
}  // namespace common

namespace game {

class GangDungCtrl;

// The guild defence's ranking window: the own guild's members by points ("本帮排行") and the
// guilds across servers by cleared difficulty ("跨服排行"). Each tab's list is asked once per
// opening; a RANK event refills the tab shown from the model.
class GangDungRankPanel : public base::BaseView,
                          public std::enable_shared_from_this<GangDungRankPanel> {
  public:
    enum Tab : int64_t { Local = 1, Cross = 2 };

    static std::shared_ptr<GangDungRankPanel> New(GangDungCtrl& ctrl);
    explicit GangDungRankPanel(GangDungCtrl& ctrl);
    ~GangDungRankPanel() override;

    void openTagByName(const engine::Value& tab);
    void changeTabBarIndex(int index);
    void onDataUpdate();
    void onSelectUnit(int64_t index, common::ScrollVerticalUnit* row, const engine::Value& record);
    void closeView();

    // For the window seam: the tab (nil: the guild tab).
    void afterOpen(const engine::Value& tab) { openTagByName(tab); }
    engine::NodePtr tabBarParent() const { return nullptr; }
    engine::Vec2 tabBarPosition() const { return {}; }

    int64_t current() const { return curIndex; }
    const std::shared_ptr<common::ScrollVerticalView>& list(Tab tab) const {
        return tab == Local ? localList : crossList;
    }
    std::string helpText() const;

  protected:
    void createRootWnd() override;
    void closeCallback() override { closeView(); }

  private:
    void unbind();
    GangDungCtrl& ctrl;
    int64_t curIndex = Local;
    bool isLocalInit = false;
    bool isCrossInit = false;
    std::shared_ptr<common::ScrollVerticalView> localList, crossList;
    std::shared_ptr<common::TabSelectBar> tabBar;
    engine::NodePtr localHead, crossHead;
    std::shared_ptr<base::SizedLabel> helpTitle, helpBody;
    services::GlobalEvent::Handle rank_evt = 0;
};

}  // namespace game
