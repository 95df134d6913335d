#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/hero_photo_cell.h"
#include "common/tab_select_bar.h"
#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/endless/partner/endless_form_pos_item.h"
#include "services/global_event.h"

namespace game {

// The grid of the endless formation page: nine positions (1 to 3 the right column from the
// top, 4 to 6 the middle, 7 to 9 the left), a switch bar between today's fortune partners of
// the trial and the bonuses of the selected formation type.
class EndlessFormPosAttr : public std::enable_shared_from_this<EndlessFormPosAttr> {
  public:
    static constexpr double kWidth = 560;
    static constexpr double kHeight = 520;
    static constexpr double kColumnStep = 175;
    static constexpr double kRowStep = 125;
    static constexpr double kLineStep = 25;
    static constexpr double kWrapWidth = 150;

    static std::shared_ptr<EndlessFormPosAttr> New(const engine::NodePtr& parent);
    EndlessFormPosAttr() = default;
    ~EndlessFormPosAttr();
    void DeleteMe();

    // One bonus as shown: "伤害+7.5% ", "速度+20 ".
    static std::string key2attr(const std::string& key, int64_t value);
    // The bonus lines of a formation type at a level: positions sharing bonuses share a line,
    // "1、2阵位" followed by its bonuses; empty without a row.
    struct BonusLine {
        std::string positions;
        std::string bonuses;
    };
    static std::vector<BonusLine> bonusGroups(int64_t type, int64_t level);

    const engine::LayoutPtr& getRoot() const { return root; }
    const std::vector<std::shared_ptr<EndlessFormPosItem>>& getCells() const { return pos_list; }
    const std::shared_ptr<engine::ScrollView>& getBonusList() const { return attr_list; }
    const engine::LayoutPtr& getBonusArea() const { return attr_area; }
    const engine::ScrollViewPtr& getFortuneStrip() const { return luck_area; }
    const std::shared_ptr<common::TabSelectBar>& getSwitchBar() const { return switch_bar; }

    void updateCells();
    void updateUnits();
    void updateAttrInfo();

  private:
    void build();
    void bindEvents();
    void showFortune();
    void switchTo(int index);

    engine::LayoutPtr root;
    std::vector<std::shared_ptr<EndlessFormPosItem>> pos_list;
    std::shared_ptr<common::TabSelectBar> switch_bar;
    engine::LayoutPtr attr_area;
    std::shared_ptr<engine::ScrollView> attr_list;
    // Today's fortune partners in a row that scrolls across once they pass its width.
    engine::ScrollViewPtr luck_area;
    std::vector<std::shared_ptr<common::HeroPhotoCell>> luck_heads;
    std::vector<services::GlobalEvent::Handle> events;
    services::GlobalEvent::Handle record_event = 0;
};

}  // namespace game
