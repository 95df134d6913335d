#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class RichLabel;
}
namespace engine {
class ImageView;
class TextAtlas;
}  // namespace engine

namespace game {

class GangDungCtrl;
class GangDungSelectUnit;

// The difficulty window of the guild defence: five cells, the cleared ones greyed, the current
// one framed, the participant count; a leader's touch on a free cell sends 21109. It redraws
// from the side record on SideBarInfo. The post check is a courtesy: the server decides.
class GangDungSelectPanel : public base::BaseView,
                            public std::enable_shared_from_this<GangDungSelectPanel> {
  public:
    static std::shared_ptr<GangDungSelectPanel> New(GangDungCtrl& ctrl);
    explicit GangDungSelectPanel(GangDungCtrl& ctrl);
    ~GangDungSelectPanel() override;

    void onSelectUnit(GangDungSelectUnit& cell);
    void onDataUpdate();
    void registerNotifers(bool on);
    void closeView();

    // For the window seam.
    void afterOpen(const engine::Value&) {}
    engine::NodePtr tabBarParent() const { return nullptr; }
    engine::Vec2 tabBarPosition() const { return {}; }

    GangDungSelectUnit* unit(int64_t index) const;
    const std::shared_ptr<common::RichLabel>& hardLabel() const { return lblHard; }
    const std::shared_ptr<engine::TextAtlas>& counter() const { return killNum; }

  protected:
    void createRootWnd() override;
    void closeCallback() override { closeView(); }

  private:
    GangDungCtrl& ctrl;
    std::array<std::shared_ptr<GangDungSelectUnit>, 5> units;
    std::optional<int64_t> selectTime;
    services::GlobalEvent::Handle side_evt = 0;
    std::shared_ptr<common::RichLabel> lblHard;
    std::shared_ptr<engine::TextAtlas> killNum;
    std::shared_ptr<engine::ImageView> human;
};

}  // namespace game
