#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/goods_vo.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class Widget;
}  // namespace engine
namespace common {
class GoodsItem;
}

namespace game {

class StageCtrl;

// One equipment slot of a staged feature's show panel (74 x 74): the worn piece or the empty
// slot with its name and a plus mark. A tap on the worn piece opens its take-off tips (not on
// the devour page) and, when selection is on, chooses it for feeding; a release on the empty
// slot offers the fitting bag pieces, or the item that tells where such pieces come from.
class StageEquipCell : public std::enable_shared_from_this<StageEquipCell> {
  public:
    static constexpr double kSize = 74;
    using SelectFn = std::function<void(common::GoodsItem& cell)>;

    static std::shared_ptr<StageEquipCell> create(StageCtrl& ctrl, const engine::NodePtr& parent,
                                                  engine::Vec2 position, const std::string& name);
    explicit StageEquipCell(StageCtrl& ctrl);

    void setType(int64_t itemType) { type = itemType; }
    int64_t getType() const { return type; }
    void setEquipSelectEnabled(bool enabled, SelectFn fn);
    void update(common::GoodsVoPtr vo);
    void setLabel(const std::string& text);
    const common::GoodsVoPtr& getData() const { return data; }
    bool isEmpty() const { return !data; }
    void DeleteMe();

    // The taps (the touch handlers call them).
    void onPieceTapped();
    void onEmptyReleased(engine::Vec2 at);

    const std::shared_ptr<engine::Widget>& getRoot() const { return root_; }
    const std::shared_ptr<common::GoodsItem>& getItem() const { return item_; }

  private:
    void build(const engine::NodePtr& parent, engine::Vec2 position);

    StageCtrl& ctrl_;
    std::string name;
    int64_t type = 0;
    common::GoodsVoPtr data;
    bool selecte_state = false;
    SelectFn selecte_fun;
    std::shared_ptr<engine::Widget> root_;
    std::shared_ptr<engine::ImageView> frame_;
    std::shared_ptr<base::SizedLabel> nameLabel_;
    std::shared_ptr<engine::ImageView> plus_;
    std::shared_ptr<common::GoodsItem> item_;
};

}  // namespace game
