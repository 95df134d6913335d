#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/widgets/widget.h"
#include "game/endless/endless_model.h"

namespace base {
class SizedLabel;
}
namespace engine {
class DrawNode;
class Sprite;
class TextAtlas;
}  // namespace engine
namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

// One gained asset: its icon with the value under it.
struct EndlessAssetWidget {
    engine::NodePtr node;
    std::shared_ptr<base::SizedLabel> value;
};

// Builds and reuses the gain widgets of a row: one per asset code, in list order `pitch`
// apart from x, those of codes not in the list hidden.
void showEndlessAssets(const engine::NodePtr& parent,
                       std::map<int64_t, EndlessAssetWidget>& widgets,
                       const std::vector<EndlessAsset>& list, double x, double y, double pitch);

// The in-battle overlay of a run, across the top of the battle view: the wave in a ring that
// fills toward wave 81, the mode, the gains so far, the live rank and the player above, and the
// exit button. It redraws from the stored wave progress.
class EndlessBattleUI : public engine::Widget {
  public:
    static constexpr double kHeight = 113;
    static constexpr double kRingSize = 110;
    static constexpr double kBuiltAngle = 260;

    // `onExit` runs when the overlay leaves the screen.
    static std::shared_ptr<EndlessBattleUI> create(std::function<void()> onExit);
    const char* kind() const override { return "EndlessBattleUI"; }

    // The sweep angle of the ring's stencil at a wave: the red part grows from 99 degrees at
    // wave 0 to nearly the full circle at wave 81 and stays so beyond it.
    static double ringAngle(int64_t wave);

    // Forgets the exit callback (its owner is going away first).
    void detach() { exitFunc = nullptr; }
    void onDataUpdate();
    void showAssets(const std::vector<EndlessAsset>& list);
    void onExitTouched();

    double lastAngle() const { return angle; }
    const std::shared_ptr<engine::DrawNode>& stencil() const { return stencil_; }
    const std::shared_ptr<common::RichLabel>& rankText() const { return rankTxt; }
    const std::map<int64_t, EndlessAssetWidget>& assetWidgets() const { return assets; }

  private:
    void build();
    void drawRing(double angle);

    std::function<void()> exitFunc;
    std::shared_ptr<engine::TextAtlas> waveNum;
    std::shared_ptr<engine::DrawNode> stencil_;
    std::shared_ptr<common::RichLabel> rankTxt;
    std::shared_ptr<base::SizedLabel> modeLabel;
    std::shared_ptr<common::CustomButton> exitBtn;
    std::map<int64_t, EndlessAssetWidget> assets;
    double angle = kBuiltAngle;
};

}  // namespace game
