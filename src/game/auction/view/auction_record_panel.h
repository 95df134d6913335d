#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "base/base_view.h"
#include "engine/widgets/image_view.h"
#include "game/auction/components/auction_record_ui.h"

namespace common {
class TabSelectBar;
}

namespace game {

class AuctionCtrl;

// The record panel: the player's bids ("我的拍卖") and the guild's sales ("拍卖记录") on two
// tabs. Each tab's page is made, and its list asked for, at most once per opening.
class AuctionRecordPanel : public base::BaseView,
                           public std::enable_shared_from_this<AuctionRecordPanel> {
  public:
    struct Tag {
        static constexpr int64_t Self = 1;
        static constexpr int64_t Guild = 2;
    };
    static constexpr double kWidth = 650;
    static constexpr double kHeight = 555;

    explicit AuctionRecordPanel(AuctionCtrl& ctrl);
    ~AuctionRecordPanel() override;

    void openTagByName(int64_t tag = Tag::Self);
    void changeTabBarIndex(int index);

    const std::map<int64_t, AuctionRecordUIPtr>& pages() const { return pages_; }
    const std::shared_ptr<common::TabSelectBar>& tabBar() const { return tab_bar_; }

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void closeCallback() override;

  private:
    AuctionCtrl& ctrl_;
    std::shared_ptr<engine::ImageView> window_;
    std::shared_ptr<common::TabSelectBar> tab_bar_;
    std::map<int64_t, AuctionRecordUIPtr> pages_;
};

}  // namespace game
