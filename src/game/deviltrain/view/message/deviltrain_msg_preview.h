#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/mine_guild_rank.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
class ImageView;
}
namespace base {
class SizedLabel;
}
namespace common {
class TabSelectBar;
}

namespace game {

class DevilTrainCtrl;
class DeviltrainPreviewCell;

// The devil train's reward preview: the rewards of the player's band by tab (the qualification
// with its star rows, the challenge by demons beaten, the challenge ranking) with what was
// received marked. It is the frame of the find-back popup (the popup base with its own size and
// title): a derived preview replaces init (size, title), overrideView and setRankData and adds
// fillers; opening sends nothing.
class DeviltrainMsgPreview : public MineGuildRank {
  public:
    static constexpr double kWidth = 635;
    static constexpr double kHeight = 466;
    static constexpr double kRowStep = 75;
    static constexpr double kShortList = 303;
    static constexpr double kLongList = 360;

    explicit DeviltrainMsgPreview(DevilTrainCtrl& ctrl) : ctrl(&ctrl) {}
    DeviltrainMsgPreview() = default;

    void init() override;
    void initData() override {}
    void overrideView() override;
    void registerEvents() override;
    void closeCallBack() override {}

    virtual void openTabByName(const std::string& tabName = "");
    virtual void changeTabBarIndex(int position);
    virtual void setShowName(const std::string& tabName);
    virtual void setQualificationData();
    virtual void setGuardData();
    virtual void setRankData();

    const std::vector<std::shared_ptr<DeviltrainPreviewCell>>& cells() const { return rows_; }
    engine::ScrollView* list() const { return scrollView.get(); }
    base::SizedLabel* note() const { return bottomLabel.get(); }

  protected:
    void openCallback() override {}
    // Makes row r (from 1) after 1/30 s x r, r x 75 below the list's top, and fills it; rows
    // of an earlier filling or of a closed popup are not made.
    void scheduleRow(int64_t r, std::function<void(DeviltrainPreviewCell&)> fill);
    void setInnerRows(int64_t rows);
    // Empties the list and forgets the rows.
    void clearRows();
    static int64_t roleLev();

    DevilTrainCtrl* ctrl = nullptr;
    engine::ScrollViewPtr scrollView;
    std::shared_ptr<common::TabSelectBar> tabBar;
    std::shared_ptr<base::SizedLabel> bottomLabel;
    std::shared_ptr<engine::ImageView> top_line;
    std::shared_ptr<engine::ImageView> bottom_line;
    std::shared_ptr<engine::ImageView> arrow;
    std::vector<std::shared_ptr<DeviltrainPreviewCell>> rows_;
    double innerHeight = 0;
    uint64_t serial = 0;
};

}  // namespace game
