/*
 * Sets up what the equipment view tests share: a level-50 role, item rows for the sword and the
 * materials, and a host widget in the scene. The remaining helpers build sword records, search
 * node trees by name and write image or skeleton files for the views to find.
 */
#include "game/equip/attr_view_fixture.h"

#include "base/label_sizing.h"
#include "game/battle/screen_fixture.h"
#include "support/skeleton_files.h"

namespace equip_testing {

using engine::Value;

void EquipViewTest::SetUp() {
    // The base set-up comes first; the role, the rows and the scene used below build on it.
    EquipTest::SetUp();
    role(50, 100000);
    itemRow(kSword,
            {{"lev", Value(50)},
             {"type", Value(104)},
             {"quality", Value(3)},
             {"grade", Value("阶")},
             {"attr", battle_testing::json(R"({"hp_max": 200, "atk_s": 100, "atk_speed": 5})")},
             {"next_bid", battle_testing::json("[]")}});
    // The materials the shipped equipment tables ask for: their cells show them.
    for (const int64_t bid : {35042, 36003, 36004, 36005, 36071, 36073, 25368})
        itemRow(bid, {{"type", Value(5)}, {"quality", Value(2)}});
    host = engine::Widget::create();
    host->setContentSize(723, 310);
    host->setPosition(640, 360);
    scene->addChild(host);
}

common::GoodsVoPtr EquipViewTest::sword(int64_t intensify,
                                        std::initializer_list<std::pair<int64_t, int64_t>> ext) {
    auto vo = loose(kSword, intensify);
    vo->id = kSwordId;
    for (const auto& [code, value] : ext)
        vo->setAttrExtByCode(code, value);
    return vo;
}

// Searches depth first, beginning with the root itself, so the first match wins where a name
// occurs twice. A null root gives null, which lets callers pass it on unchecked.
engine::NodePtr EquipViewTest::find(const engine::NodePtr& root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (const auto& child : root->getChildren()) {
        if (auto hit = find(child, name)) return hit;
    }
    return nullptr;
}

std::string EquipViewTest::textOf(const engine::NodePtr& root, const std::string& name) {
    const auto node = find(root, name);
    if (!node) return "<none>";
    return node->describe();
}

bool EquipViewTest::shown(const engine::NodePtr& root, const std::string& name) {
    const auto found = find(root, name);
    if (!found) return false;
    // Climbs from the node to `root` and stops there: a hidden parent above `root` does not count,
    // a hidden `root` does.
    for (const engine::Node* node = found.get(); node; node = node->getParent()) {
        if (!node->isVisible()) return false;
        if (node == root.get()) break;
    }
    return true;
}

void EquipViewTest::image(const std::string& path) {
    testing_support::writePng(writableDir() / path);
}

void EquipViewTest::skeleton(const std::string& name, double seconds) {
    testing_support::writeSkeleton(writableDir(), name, {{name, seconds, {}}});
}

}  // namespace equip_testing
