#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/deviltrain/view/devil_train_page.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
}
namespace base {
class SizedLabel;
}
namespace common {
class CommonTree;
class CustomCombox;
class CustomScrollView;
}  // namespace common

namespace game {

// The "资格" page of the devil train window: the four qualification guards, a war-zone
// selector, and the teams of the selected guard's list in that zone with the player's place.
class DeviltrainQualificationView
    : public DevilTrainPage,
      public std::enable_shared_from_this<DeviltrainQualificationView> {
  public:
    static constexpr double kWidth = 860;
    static constexpr double kHeight = 570;

    static std::shared_ptr<DeviltrainQualificationView> New(const engine::NodePtr& parent);
    DeviltrainQualificationView() = default;
    ~DeviltrainQualificationView() override;

    // The guard's header, or the first guard's without one; the selection asks for its lists.
    void treeSelectByBid(std::optional<int64_t> npcId);
    void setData(const engine::Value& record);
    void changeComboxIndex(int64_t zone);
    void showMonkey(bool show);
    void setVisible(bool visible) override;
    void DeleteMe() override;

    const engine::LayoutPtr& getRoot() const { return root; }
    common::CustomScrollView* teamList() const { return scrollview.get(); }
    common::CustomCombox* zoneBox() const { return combox_list.get(); }
    common::CommonTree* guardTree() const { return tree.get(); }

    int64_t curIndex = 1;
    std::optional<int64_t> cur_treeItemI;

  private:
    void build(const engine::NodePtr& parent);
    void showTeams(const engine::Value& teams);

    engine::LayoutPtr root;
    std::shared_ptr<common::CommonTree> tree;
    std::shared_ptr<common::CustomCombox> combox_list;
    std::shared_ptr<common::CustomScrollView> scrollview;
    std::shared_ptr<base::SizedLabel> myRank;
    std::shared_ptr<engine::ImageView> stamp;
    std::shared_ptr<engine::ImageView> monkey;
    services::GlobalEvent::Handle guard_rank_evt = 0;
    bool deleted = false;
};

}  // namespace game
