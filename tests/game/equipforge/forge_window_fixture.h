#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/value.h"
#include "game/equipforge/forge_fixture.h"

namespace game {
class EquipForgePanel;
class EquipForgeView;
class EquipForgeListView;
}  // namespace game

namespace forge_window_testing {

// The forge with a role, worn items at known slots and the window opened through its links.
class ForgeWindowTest : public forge_testing::ForgeTest {
  protected:
    // Design ids of the items the tests wear: a level-40 weapon and a level-20 helmet.
    static constexpr int64_t kWeapon = 51000;
    static constexpr int64_t kHelmet = 51004;

    void SetUp() override;
    void TearDown() override;

    // Puts an item of `bid` on the role at a server slot; the worn record.
    common::GoodsVoPtr wearAt(int64_t bid, int64_t slot, int64_t intensify = 0,
                              forge_testing::ExtPairs ext = {});
    // Opens the window on a tab, with an item when an id is given.
    std::shared_ptr<game::EquipForgePanel> open(const std::string& tab,
                                                const engine::Value& id = {});
    static std::shared_ptr<game::EquipForgePanel> window();
    static game::EquipForgeView* page();
    static game::EquipForgeListView& slots();
    // Keys of the window's tabs in order, "|"-joined; the selected one in brackets.
    static std::string tabs();
    static engine::Value selectedId();
    // The role's level changes as the server would tell it.
    static void setLevel(int64_t lev);
    // A link of a service outside the client answers `answer`; with `record` each call goes to
    // `calls` as "Name(arg, ...)" (scalars as text, tables as "{}").
    void answerLink(const std::string& name, engine::Value answer, bool record = false);
    void recordLinks(std::initializer_list<const char*> names) {
        for (const char* name : names)
            answerLink(name, engine::Value(), true);
    }

    std::vector<std::string> calls;
};

}  // namespace forge_window_testing
