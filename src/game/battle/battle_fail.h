#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}

namespace common {
class CustomButton;
}

namespace game {

// The advice screen after a lost battle (20022): grow stronger, with up to four icons that each
// open a feature raising power. A touch on an icon opens it and closes the screen, a touch on
// the dimmed area closes it, and it closes by itself after 5 s unless the new-player guide has
// taken one of its icons. The battle controller keeps one object; its nodes are rebuilt on
// every opening.
class BattleFail : public base::BaseView, public std::enable_shared_from_this<BattleFail> {
  public:
    static constexpr double kContainerWidth = 1017;
    static constexpr double kContainerHeight = 254;
    static constexpr double kSlotWidth = 80;
    static constexpr double kSlotGap = 105;
    static constexpr double kAutoClose = 5;
    static constexpr int kMaxIcons = 4;

    static std::shared_ptr<BattleFail> New();
    BattleFail();
    ~BattleFail() override;

    void setFuncIcon(const engine::Value& iconList);
    // Opens the feature of an Icon row.
    static void openPanelByConfig(const engine::Value& row);
    void clearItems();
    void initData();
    // The centre x of slot i (from 1) in the container for n icons.
    static double slotCenterX(int i, int n);

    struct Slot {
        std::shared_ptr<common::CustomButton> btn;
        std::shared_ptr<base::SizedLabel> label;
    };
    std::vector<Slot> items_list;
    bool is_guide = false;
    engine::LayoutPtr container;
    engine::LayoutPtr root_panel;

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void openCallback() override;
    void closeCallback() override;
};

}  // namespace game
