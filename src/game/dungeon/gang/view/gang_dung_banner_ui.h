#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "game/dungeon/ui/fb_ui_node.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
class LoadingBar;
}  // namespace engine
namespace base {
class SizedLabel;
}
namespace common {
class RichLabel;
}

namespace game {

// The guild defence's banner at the top centre: phase and its countdown, wave, difficulty,
// base durability with floating changes, the boss's HP and the sky-box countdown. It redraws
// from the side record on SideBarInfo and hides during fights.
class GangDungBannerUI : public FbUINode {
  public:
    // The durability changes that float at once.
    static constexpr int kMaxFloats = 5;

    static std::shared_ptr<GangDungBannerUI> create(engine::Size size = {300, 136}) {
        return FbUINode::create<GangDungBannerUI>(size);
    }
    explicit GangDungBannerUI(engine::Size size) : size_(size) {}
    const char* kind() const override { return "GangDungBannerUI"; }

    void onDataUpdate();
    // The floating durability texts alive now.
    size_t floatCount() const;

  protected:
    void ctor() override;

  private:
    void initView();
    void drawPhase(int64_t status, int64_t endTime, int64_t wave);
    void drawBox(int64_t boxTime);
    void drawBase(int64_t hp, int64_t max);
    void floatText(const std::string& text, bool rise);

    engine::Size size_;
    std::shared_ptr<common::RichLabel> phase_, hard_;
    std::shared_ptr<base::SizedLabel> box_, baseValue_, bossPercent_;
    std::shared_ptr<engine::LoadingBar> baseBar_, bossBar_;
    std::shared_ptr<engine::ImageView> bossHead_, help_, flag_;
    engine::NodePtr bossPart_, floats_;
    std::optional<std::string> headRes_;
    std::optional<int64_t> lastHp_;
    std::vector<services::GlobalEvent::Handle> bindings_;
};

}  // namespace game
