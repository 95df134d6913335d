#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/screen_root.h"
#include "engine/widgets/widget.h"
#include "game/endless/endless_model.h"
#include "game/endless/view/endless_battle_ui.h"
#include "services/global_event.h"

namespace engine {
class ScrollView;
class Sprite;
class TextAtlas;
}  // namespace engine
namespace common {
class AwardItem;
class CustomButton;
}  // namespace common

namespace game {

class EndlessAccRankUnit;

// The settlement of a run (13078), over everything: the wave reached, the gains, the expected
// rank reward and the ranking around the player, with the button that leaves the dungeon (or
// closes the overlay outside one). `onGone` runs once when the overlay leaves the screen.
class EndlessAccPanel : public common::ScreenRoot {
  public:
    static constexpr double kPanelWidth = 560;
    static constexpr double kPanelHeight = 640;
    static constexpr double kListWidth = 479;
    static constexpr double kListHeight = 312;
    static constexpr double kRowGap = 3;
    static constexpr double kCellPitch = 70;
    static constexpr double kCellScale = 0.8;

    static std::shared_ptr<EndlessAccPanel> create(std::function<void()> onGone);
    const char* kind() const override { return "EndlessAccPanel"; }

    // Forgets `onGone` (its owner is going away first).
    void detach() { onGone = nullptr; }
    void onDataUpdate(const std::optional<EndlessResult>& result);
    void showAssets(const std::vector<EndlessAsset>& list);
    void showAwardList(int64_t rank);
    void showRankList(const std::vector<EndlessRankRow>& rows, int64_t rankUp);
    void touchRankUnit(int64_t no);
    void onExitTouched();
    // The button's label after a scene change.
    void onSceneChanged();

    // The place of the own row in the last list (from 1); 0 when the list does not hold it.
    int64_t ownPlace() const { return ownPlace_; }
    const std::map<int64_t, std::shared_ptr<EndlessAccRankUnit>>& getUnits() const { return units; }
    const std::shared_ptr<engine::ScrollView>& list() const { return scroll; }
    const std::shared_ptr<common::CustomButton>& exitButton() const { return exitBtn; }
    size_t visibleAwardCells() const;

  private:
    void build();
    // Makes the rows of the list near the shown part (one a frame when `paced`) and drops those
    // far from it.
    void makeRowsNearView(bool paced);

    std::function<void()> onGone;
    engine::NodePtr panel;
    std::shared_ptr<engine::TextAtlas> waveNum;
    std::shared_ptr<engine::Sprite> modeImage;
    std::map<int64_t, EndlessAssetWidget> assets;
    std::vector<std::shared_ptr<common::AwardItem>> showList;
    std::map<int64_t, std::shared_ptr<EndlessAccRankUnit>> units;
    std::shared_ptr<engine::ScrollView> scroll;
    std::shared_ptr<engine::ScrollView> gainsStrip;
    std::shared_ptr<common::CustomButton> exitBtn;
    services::GlobalEvent::Handle scene_evt = 0;
    int64_t ownPlace_ = 0;
    // The gains and the ranking last shown, and whether a ranking stands.
    std::optional<std::vector<EndlessAsset>> shownAssets_;
    bool listShown_ = false;
    std::vector<EndlessRankRow> rows_;
    int64_t rankUp_ = 0;
    double listHeight_ = 0;
    // The row touched last, kept for rows made again as the list scrolls.
    std::optional<int64_t> selectedNo_;
    // Counts the lists shown: rows pending from an earlier list are not made.
    uint64_t serial = 0;
};

}  // namespace game
