#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/base_view.h"
#include "engine/widgets/layout.h"

namespace engine {
class ImageView;
}

namespace common {
class RichLabel;
}

namespace game {

class ActionFenMoCtrl;

// The entry panel of a holiday team dungeon: the dungeon's picture and description, quick
// team-up, entry through the dungeon core and the ranking. Full screen, dimmed; a touch
// outside the panel or the close button closes it. The mid-autumn panel is the same panel
// with its own title, default dungeon, team destination and ranking list.
class ActionFenMoPanel : public base::BaseView,
                         public std::enable_shared_from_this<ActionFenMoPanel> {
  public:
    struct Params {
        std::string titleRes;
        int64_t defaultBid = 0;
        int64_t teamDestination = 0;
        int64_t teamArg = 0;
        int64_t rankList = 0;
    };
    static constexpr double kWidth = 800;
    static constexpr double kHeight = 594;

    static std::shared_ptr<ActionFenMoPanel> New(ActionFenMoCtrl& ctrl);
    explicit ActionFenMoPanel(Params params);
    ~ActionFenMoPanel() override;

    void insertDung(std::optional<int64_t> dungeonBid = std::nullopt);
    void autoWithTeam();
    static engine::NodePtr createTitle(const engine::NodePtr& parent, double x, double y,
                                       const std::string& text);
    void showBestGuy(int64_t dungeonBid);
    void enterChallenge();

    int64_t curDungBid() const { return _cur_dung_bid; }
    // The picture path shown for a dungeon: 80001 stands for 80001 to 80003.
    static std::string pictureOf(int64_t dungeonBid);
    const engine::NodePtr& panel() const { return root_panel; }

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    Params params;
    int64_t _cur_dung_bid = 0;
    engine::NodePtr root_panel;
    std::shared_ptr<engine::ImageView> picture;
    std::shared_ptr<engine::ImageView> desc_bg;
    std::shared_ptr<common::RichLabel> desc_label;
    engine::NodePtr rank_btn;
};

}  // namespace game
