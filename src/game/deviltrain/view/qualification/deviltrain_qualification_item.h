#pragma once

#include <memory>
#include <vector>

#include "common/custom_scroll_view.h"
#include "engine/core/value.h"

namespace engine {
class ImageView;
}
namespace base {
class SizedLabel;
}
namespace common {
class PlayerHead;
}

namespace game {

// One team row of the qualification ranks: the place (a medal for 1 to 3), the members' heads
// with the leader marked, and when the team entered the list. Heads are made once and reused.
class DeviltrainQualificationItem : public common::CustomScrollItem {
  public:
    static constexpr double kWidth = 770;
    static constexpr double kHeight = 75;
    // The heads one row lays out in its strip; a longer member list is cut (logged).
    static constexpr size_t kMaxHeads = 5;

    static std::shared_ptr<DeviltrainQualificationItem> New();
    const char* kind() const override { return "DeviltrainQualificationItem"; }

    engine::Value getTargetInfo() const { return targetInfo; }
    void updateTargetInfo(const engine::Value& record);
    void createTeamHeads(const engine::Value& members, double x, double y);
    void DeleteMe();

    void updateItem(const engine::Value& entry, const engine::Value&) override {
        updateTargetInfo(entry);
    }
    engine::Value getItemInfo() const override { return targetInfo; }

    const std::vector<std::shared_ptr<common::PlayerHead>>& heads() const { return cell_list; }

  private:
    void build();

    engine::Value targetInfo;
    std::vector<std::shared_ptr<common::PlayerHead>> cell_list;
    std::shared_ptr<engine::ImageView> rank_bg;
    std::shared_ptr<engine::ImageView> rank_img;
    std::shared_ptr<base::SizedLabel> rank_lbl;
    std::shared_ptr<base::SizedLabel> time_lbl;
    bool built = false;
};

}  // namespace game
