#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/common_background.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace game {

class FateStoneCtrl;
class FateStoneMainView;

// The fate stone window: the standard frame with a tab column at its right edge and three
// pages made on first show: the stones page, the zodiac-map page and the golden cicada lobby.
// The zodiac-map page comes through its feature's links ("SweepMapEnterView.new" gives a page
// handle that "<Page>.setVisible" and "<Page>.DeleteMe" take), the golden cicada lobby from its
// controller (newJoinUI, handed back to deleteJoinUI). Back-stack tag "fateStone", re-opened on the
// same tab and partner.
class FateStoneMainPanel : public common::CommonBackground,
                           public std::enable_shared_from_this<FateStoneMainPanel> {
  public:
    static constexpr double kOffsetX = -25;
    static constexpr double kTabWidth = 62;
    static constexpr double kTabHeight = 126;
    static constexpr double kTabSpace = 10;

    static std::shared_ptr<FateStoneMainPanel> New(FateStoneCtrl& ctrl);
    explicit FateStoneMainPanel(FateStoneCtrl& ctrl);
    ~FateStoneMainPanel() override;

    void openTabByName(const engine::Value& name, std::optional<int64_t> partnerId);
    void changeTabBarIndex(int index);

    // The stones page, null before its tab was shown.
    FateStoneMainView* stonesPage() const { return stones_.get(); }
    const engine::Value& page(const std::string& name) const;
    std::optional<int64_t> pendingHeroId() const { return hero_id; }
    // {hero_id: the stones page's selected partner}, read by the back stack.
    engine::Value getCustomData() const override;

  protected:
    void loadCallBack() override;
    void closeCallBack() override;
    void viewAutoSize() override;

  private:
    void setPageVisible(const std::string& name, bool on);
    void deletePages();

    FateStoneCtrl& ctrl;
    engine::NodePtr panelContainer;
    std::shared_ptr<FateStoneMainView> stones_;
    engine::NodePtr cicada_;  // the golden cicada's lobby page, made by its controller
    std::map<std::string, engine::Value> panel_lists;  // outside pages by tab name
    std::string pre_panel;
    std::optional<int64_t> hero_id;
};

}  // namespace game
