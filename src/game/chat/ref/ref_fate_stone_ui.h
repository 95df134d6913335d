#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/role_pack_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/chat/ref/ref_double_tap.h"
#include "game/chat/ref/ref_view.h"

namespace common {
class TabSelectBar;
}

namespace game {

// The fate-stone page of the link window: a strip of tabs (the worn stones, then one per
// suit) with a count each, the tab's stones in a grid, and the chosen stone's attributes.
class RefFateStoneUi : public RefPage {
  public:
    // The stone stores (the bag service's codes).
    static constexpr int64_t FATESTONE_PACK = BackPackConst::Bag_Code::FATESTONE_PACK;
    static constexpr int64_t FATESTONE_ROLEPACK = BackPackConst::Bag_Code::FATESTONE_ROLEPACK;
    static constexpr int64_t FATESTONE_HEROPACK = BackPackConst::Bag_Code::FATESTONE_HEROPACK;
    static constexpr int64_t kWorn = -1;

    struct Stone {
        engine::Value item;  // the store's record (a GoodsVo)
        int64_t from_code = 0;
    };
    // One shown attribute line of the details.
    struct Line {
        std::string name;
        std::string value;
        std::string reward;
    };

    static std::shared_ptr<RefFateStoneUi> New();
    RefFateStoneUi();
    engine::NodePtr node() override { return root_; }
    void sendHandle() override;
    void onGoodsTouched(int64_t id);
    void showPack(const Stone& stone);
    void changeTabBarIndex(size_t index);

    const std::vector<int64_t>& tabNames() const { return tabNames_; }
    const std::map<int64_t, int64_t>& counts() const { return groupBakcPackNumList; }
    const std::vector<Stone>& shown() const { return shown_; }
    const std::shared_ptr<common::TabSelectBar>& tabBar() const { return typeTabBar; }
    const std::shared_ptr<RolePackView>& grid() const { return goods; }
    // The detail texts top down (name, slot, titles and lines), for the list and tests.
    const std::vector<std::string>& detailTexts() const { return detailTexts_; }
    // The palette index of each detail text (0: the name's quality colour).
    const std::vector<int64_t>& detailColours() const { return detailColours_; }

    // "+12.5" for 125 tenths, "12" for 120.
    static std::string tenths(int64_t value);

  private:
    void build();
    void gather();
    void createLeftTabBar();
    void createTypeTabBar();
    void updateTabBarShowNum();
    void addStone(const engine::Value& item, int64_t code, bool worn);

    engine::LayoutPtr root_;
    engine::ListViewPtr list_view;
    engine::ScrollViewPtr tabScroll;
    std::shared_ptr<common::TabSelectBar> typeTabBar;
    std::shared_ptr<RolePackView> goods;
    engine::NodePtr use_tips;
    std::map<int64_t, std::vector<Stone>> allGroupPackArrayList;
    std::map<int64_t, int64_t> groupBakcPackNumList;
    std::vector<int64_t> tabNames_;
    std::vector<Stone> shown_;
    std::vector<std::string> detailTexts_;
    std::vector<int64_t> detailColours_;
    int64_t select_id = 0;
    std::optional<Stone> goods_obj;
    RefDoubleTap doubleTap_;
};

}  // namespace game
