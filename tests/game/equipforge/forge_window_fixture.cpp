/*
 * Builds the forge test role with its item designs, wears items at chosen slots, and reads the
 * forge window back through the controller singleton. The accessors ask the controller again on
 * each call instead of keeping a pointer, so a test sees the window's present state after a close
 * or reopen. Teardown runs in the reverse order of setup, with the window closed before the base
 * fixture goes.
 */
#include "game/equipforge/forge_window_fixture.h"

#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "common/tab_select_bar.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/view/equipforge_panel.h"
#include "game/equipforge/view/equipforge_view.h"
#include "game/equipforge/view/left_side/equipforge_list_view.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace forge_window_testing {

using engine::Value;

void ForgeWindowTest::SetUp() {
    ForgeTest::SetUp();
    item(kWeapon, R"({"name": "青锋剑", "type": 100, "lev": 40})");
    item(kHelmet, R"({"name": "铁盔", "type": 104, "lev": 20})");
    // The materials the shipped forge tables ask for: their cells show them.
    for (const int64_t bid : {36001, 36004, 36005, 36031, 36090, 36091, 35050})
        item(bid, R"({"type": 5, "quality": 2})");
    role(60, 100000, 1000);
}

void ForgeWindowTest::TearDown() {
    // Comes before the close below, so the check sees the screens as the test left them.
    checkScreensLeftOpen();
    if (auto w = window(); w && w->isOpen()) w->close();
    ForgeTest::TearDown();
}

common::GoodsVoPtr ForgeWindowTest::wearAt(int64_t bid, int64_t slot, int64_t intensify,
                                           forge_testing::ExtPairs ext) {
    common::GoodsVoPtr record = vo(bid, ext, intensify);
    // The slot is set before wear(), so the record already carries its position when it is put on.
    record->pos = slot;
    return wear(record);
}

std::shared_ptr<game::EquipForgePanel> ForgeWindowTest::open(const std::string& tab,
                                                             const Value& id) {
    game::EquipForgeCtrl::getInstance().getEquipForgePanel()->openTabByName(tab, id);
    return window();
}

std::shared_ptr<game::EquipForgePanel> ForgeWindowTest::window() {
    return game::EquipForgeCtrl::getInstance().getEquipForgePanel();
}

game::EquipForgeView* ForgeWindowTest::page() {
    const auto w = window();
    return w ? w->getPage() : nullptr;
}

// Needs a window with a page: the page pointer is dereferenced unchecked, and page() is null when
// no tab is open to the role.
game::EquipForgeListView& ForgeWindowTest::slots() {
    return *page()->equip_list;
}

std::string ForgeWindowTest::tabs() {
    const auto w = window();
    if (!w || !w->tabBar) return "<none>";
    std::string out;
    const auto& list = w->tabBar->getBtnTabel();
    for (size_t i = 0; i < list.size(); ++i) {
        // The bar counts from 1 and the list from 0: with index 2 selected, i = 1 matches and
        // gives "lev_up|[intensify]".
        const bool selected = w->tabBar->getSelectIndex() == static_cast<int>(i) + 1;
        const std::string key = list[i]->getName().toText();
        out += (i ? "|" : "") + (selected ? "[" + key + "]" : key);
    }
    return out;
}

Value ForgeWindowTest::selectedId() {
    return page() ? page()->getSelectedEquipId() : Value();
}

void ForgeWindowTest::setLevel(int64_t lev) {
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("lev", Value(lev));
}

void ForgeWindowTest::answerLink(const std::string& name, Value answer, bool record) {
    // The name, answer and flag are copied into the handler, but the fixture is held by pointer
    // for `calls`, so a recording link must not be called after the test object is gone.
    base::FeatureLinks::fill(name, [this, name, answer, record](const std::vector<Value>& a) {
        if (record) {
            std::string line = name + "(";
            for (size_t i = 0; i < a.size(); ++i)
                line += (i ? ", " : "") + (a[i].isTable() ? std::string("{}") : a[i].toText());
            calls.push_back(line + ")");
        }
        return answer;
    });
}

}  // namespace forge_window_testing
