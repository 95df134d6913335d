#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/common_background.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class GoodsItem;
class CustomButton;
class RichLabel;
}  // namespace common
namespace engine {
class ImageView;
class LoadingBar;
class TextAtlas;
}  // namespace engine

namespace game {

class ActionCtrl;

// A blessing pinned on the wall: the writer's name and the text, both plain text.
class ActionWishPaper {
  public:
    static constexpr double WIDTH = 221;
    static constexpr double HEIGHT = 150;

    explicit ActionWishPaper(const engine::NodePtr& parent);
    void updatePaper(const engine::Value& record);
    const engine::LayoutPtr& getRoot() const { return root; }

  private:
    engine::LayoutPtr root;
    std::shared_ptr<base::SizedLabel> name;
    std::shared_ptr<base::SizedLabel> text;
};

// The wish wall: the server-wide blessing total with its reward boxes on a bar, the newest
// blessings pinned as notes, the refresh (16615) and the way to write one.
class ActionWallPanel : public common::CommonBackground,
                        public std::enable_shared_from_this<ActionWallPanel> {
  public:
    static constexpr double kWallW = 1034, kWallH = 559;
    static constexpr double kBarW = 757, kBarH = 22, kBarX = 140, kBarY = 40;
    static constexpr engine::Size kFillSize{751, 13};
    static constexpr engine::Size kPanelBgSize{1053, 576};

    struct Stone {
        std::shared_ptr<engine::ImageView> arrow;
        std::shared_ptr<common::GoodsItem> item;
        std::shared_ptr<engine::TextAtlas> label;
        int64_t aim = 0;
        std::optional<int64_t> state;
        int64_t rewardBid = 0;
    };

    explicit ActionWallPanel(ActionCtrl* ctrl);
    ~ActionWallPanel() override;

    void updateWallData();
    virtual void updateWallView();
    void updateProgressData();
    virtual void updateWishWall(bool posted = false);
    void updateProgressPercent();
    void updateItemState(int64_t aim, int64_t state);
    void setLessTime(int64_t seconds);
    // The fill of the bar, in percent, for a total against the boxes' totals (0 when hidden
    // below 5).
    static int64_t progressPercent(int64_t total, const std::vector<int64_t>& aims);

    ActionCtrl* ctrl = nullptr;
    std::vector<std::unique_ptr<ActionWishPaper>> wish_list;
    std::vector<Stone> stone_list;
    engine::LayoutPtr wall;
    std::shared_ptr<base::SizedLabel> time_desc_label;
    std::shared_ptr<base::SizedLabel> time_label;
    std::shared_ptr<base::SizedLabel> rule_label;
    std::shared_ptr<engine::TextAtlas> zhufu_value;
    std::shared_ptr<base::SizedLabel> zhufu_caption;
    std::shared_ptr<base::SizedLabel> empty_label;
    std::shared_ptr<engine::LoadingBar> bar;
    std::shared_ptr<engine::ImageView> banner;
    std::shared_ptr<engine::ImageView> title;
    std::shared_ptr<common::CustomButton> refresh_btn;
    std::shared_ptr<common::CustomButton> wish_btn;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;
    // Hooks of the lantern wall.
    virtual void initView() {}
    virtual void closeView() {}

  private:
    void overrideView();
    void createConfigView();
    void registerEvents();
    std::vector<services::GlobalEvent::Handle> evts_;
};

}  // namespace game
