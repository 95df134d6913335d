#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/value.h"
#include "game/action/wall/action_wall_panel.h"

namespace game {

// The wish wall as drifting lanterns: the blessings float across the wall a few at a time, one
// launch attempt every 1.8 s, and a tapped lantern opens its blessing in the reader. Lantern
// nodes are pooled: an ended lantern hides and carries a later blessing.
class ActionWallEffectPanel : public ActionWallPanel {
  public:
    static constexpr double create_rate = 1.8;
    static constexpr double kTravelSeconds = 25;
    static constexpr double kLanternW = 81, kLanternH = 120;

    explicit ActionWallEffectPanel(ActionCtrl* ctrl);
    ~ActionWallEffectPanel() override;

    void updateWishWall(bool posted = false) override;
    void updateWallView() override;
    // One launch attempt (the timer's step).
    void render();
    void showMoveFlower(const engine::Value& record);
    void updateItemNum();
    int getAutoOrder() { return autoOrder--; }

    size_t lanternNodes() const { return moveObjList.size(); }
    size_t lanternsInAir() const;

    std::string moveObjRes;
    std::string propRes;
    int64_t useItemBid = 0;
    engine::Value sourceList;
    std::deque<engine::Value> queueList;
    std::vector<engine::LayoutPtr> moveObjList;
    engine::LayoutPtr effectNode;
    std::shared_ptr<base::SizedLabel> lblOwnNum;
    std::shared_ptr<engine::ImageView> bottomStrip;

  protected:
    void initView() override;
    void closeView() override;

  private:
    void registerNotifer(bool on);
    int autoOrder = -1;
    engine::ScheduleId timerId = 0;
    std::vector<services::GlobalEvent::Handle> bagEvts_;
};

// The wish reader: one blessing with its writer's name on a paper, over a dimmed screen.
class ActionWallContentPanel : public base::BaseView,
                               public std::enable_shared_from_this<ActionWallContentPanel> {
  public:
    static constexpr double kPaperW = 328, kPaperH = 300;
    ActionWallContentPanel();
    void setData(const std::string& name, const std::string& text);

    std::shared_ptr<common::RichLabel> nameLabel;
    std::shared_ptr<common::RichLabel> textLabel;

  protected:
    void createRootWnd() override;
};

}  // namespace game
