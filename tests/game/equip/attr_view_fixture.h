#pragma once

#include <memory>
#include <string>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/widgets/widget.h"
#include "game/equip/equip_fixture.h"

namespace base {
class SizedLabel;
}

namespace equip_testing {

// The equipment views built headless into a host node of the running scene, with a level-50
// sword (atk, hp, atk_speed) worn by the role.
class EquipViewTest : public EquipTest {
  protected:
    static constexpr int64_t kSword = 30101;
    static constexpr int64_t kSwordId = 11;

    void SetUp() override;

    // A worn record of the sword with these extension values.
    common::GoodsVoPtr sword(int64_t intensify = 0,
                             std::initializer_list<std::pair<int64_t, int64_t>> ext = {});
    // The text of the named label under `root`, found at any depth; "<none>" when missing.
    static std::string textOf(const engine::NodePtr& root, const std::string& name);
    static engine::NodePtr find(const engine::NodePtr& root, const std::string& name);
    // Whether the node and every parent up to `root` is visible.
    static bool shown(const engine::NodePtr& root, const std::string& name);
    // Writes the image file a view checks for, under the writable path.
    void image(const std::string& path);
    void skeleton(const std::string& name, double seconds = 0.5);

    std::shared_ptr<engine::Widget> host;
};

}  // namespace equip_testing
