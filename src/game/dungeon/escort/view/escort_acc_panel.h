#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/screen_root.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace engine {
class ScrollView;
class TextAtlas;
}  // namespace engine
namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
class CustomButton;
}  // namespace common

namespace game {

class EndlessAccRankUnit;

// The escort run's settlement (19804), over everything: the score, the reward of the weekly
// rank and the weekly ranking with the own row marked. Opened and closed by the dungeon core.
// It takes a touch anywhere on the visible area, whatever scale the core gives it.
class EscortAccPanel : public common::ScreenRoot {
  public:
    static constexpr double kPanelWidth = 1108;
    static constexpr double kPanelHeight = 475;
    static constexpr double kListWidth = 479;
    static constexpr double kListHeight = 312;
    static constexpr double kRowGap = 3;

    static std::shared_ptr<EscortAccPanel> create();
    const char* kind() const override { return "EscortAccPanel"; }

    void onDataUpdate(const engine::Value& record);
    void showAwardList(int64_t rank);
    void showRankList(const engine::Value& rows, int64_t rank);
    void touchRankUnit(int64_t no);
    void checkExitBtn();
    void registerEvent(bool bind);
    void onExitTouched();

    // The list position of the own row (from 1); 0 when the list does not hold the own role.
    int64_t ownPlace() const { return ownPlace_; }
    const std::map<int64_t, std::shared_ptr<EndlessAccRankUnit>>& getUnits() const { return units; }
    const std::shared_ptr<engine::ScrollView>& list() const { return scroll; }
    const std::shared_ptr<common::CustomButton>& exitButton() const { return exitBtn; }
    size_t visibleAwardCells() const;

  private:
    void build();

    engine::NodePtr panel;
    std::shared_ptr<engine::TextAtlas> scoreNum;
    std::shared_ptr<base::SizedLabel> awardLabel;
    std::shared_ptr<base::SizedLabel> noAward;
    std::shared_ptr<base::SizedLabel> noRank;
    std::vector<std::shared_ptr<common::AwardItem>> showList;
    std::map<int64_t, std::shared_ptr<EndlessAccRankUnit>> units;
    std::shared_ptr<engine::ScrollView> scroll;
    std::shared_ptr<common::CustomButton> exitBtn;
    services::GlobalEvent::Handle scene_evt = 0;
    int64_t ownPlace_ = 0;
    // Counts the lists shown: rows still pending from an earlier list are not made.
    uint64_t serial = 0;
    // The ranking the rows were made from: the same again keeps them, the scroll, the selection
    // and a finger on a row.
    std::string shown_rows;
};

}  // namespace game
