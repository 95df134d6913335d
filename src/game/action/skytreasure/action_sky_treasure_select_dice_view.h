#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "base/base_view.h"
#include "engine/widgets/layout.h"

namespace engine {
class Sprite;
}

namespace game {

class ActionCtrl;

// The lucky-die picker: the player touches one of six faces and confirms; the number goes to
// the callback given at opening. It sends nothing itself.
class ActionSkyTreasureSelectDiceView
    : public base::BaseView,
      public std::enable_shared_from_this<ActionSkyTreasureSelectDiceView> {
  public:
    static constexpr double WIDTH = 675;
    static constexpr double HEIGHT = 280;
    using Callback = std::function<void(int64_t)>;

    explicit ActionSkyTreasureSelectDiceView(ActionCtrl* ctrl);
    void openPanelByCallBack(Callback callback);
    void choose(int number);
    void confirm();
    void closePicker();

    ActionCtrl* ctrl = nullptr;
    std::optional<int> select;
    std::map<int, engine::LayoutPtr> dice_bgs;
    Callback call_back;

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    std::shared_ptr<engine::Sprite> frame;
};

}  // namespace game
