#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class ImageView;
}
namespace common {
class AwardItem;
class PlayerHead;
}  // namespace common

namespace game {

// One floor of the firecracker tower: its reward cells, the standing mark, the target arrow and
// the running highlight of a roll.
class ActionGoldenTowerItem : public std::enable_shared_from_this<ActionGoldenTowerItem> {
  public:
    struct Entry {
        std::shared_ptr<common::AwardItem> item;
        int64_t bid = 0;
        bool is_target = false;
    };
    static constexpr double headWidth = 140, headOffsetX = 100, itemStep = 70, kHeight = 84;

    ActionGoldenTowerItem(const engine::NodePtr& parent, int64_t floor);
    ~ActionGoldenTowerItem();

    void showGoods(const engine::Value& rewards);
    void selected(bool on);
    void showTargetFlag(bool on);
    // Starts (or stops) the highlight running over the cells; its length in seconds.
    double showRollEffect(bool on, int64_t passes = 3, int64_t stopCell = 0);
    void showItemEffect(int64_t index);
    void unSelectItemList();
    int64_t getSelectIndex() const { return isUse ? index : 0; }
    int64_t getIndex() const { return index; }
    const Entry* getItem(int64_t i) const;
    void DeleteMe();

    int64_t index = 0;
    bool isUse = false;
    std::vector<Entry> itemList;
    engine::NodePtr root;
    std::shared_ptr<engine::ImageView> selectBg, tarIcon;
    // The own role's head and arrow on the standing mark, made when first stood on.
    std::shared_ptr<common::PlayerHead> head;
    bool rolling = false;
};

}  // namespace game
