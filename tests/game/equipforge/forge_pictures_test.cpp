#include <gtest/gtest.h>

#include <string>

#include "common/custom_button.h"
#include "common/tab_select_bar.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/equipforge/forge_window_fixture.h"
#include "game/equipforge/view/breach/equip_breach_top.h"
#include "game/equipforge/view/equipforge_view.h"
#include "game/equipforge/view/left_side/equipforge_list_item.h"
#include "game/equipforge/view/left_side/equipforge_list_view.h"
#include "game/equipforge/view/lev/equip_forge_lev_top.h"
#include "game/equipforge/view/recast/equip_forge_recast_top.h"
#include "game/equipforge/view/star/equip_forge_star_top.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;
using forge_window_testing::ForgeWindowTest;

// The forge's pictures each come from their own folder; a picture asked for in the wrong one
// resolves to nothing and the player sees a gap.
class ForgePictures : public ForgeWindowTest {
  protected:
    void SetUp() override {
        ForgeWindowTest::SetUp();
        // The files have to exist before a window is opened, because the widgets resolve their
        // pictures as they are built or switched.
        for (const char* file :
             {"bg/bg_equip.png", "equip/equipforge_taozhuang.png", "common/tanhao2.png",
              "btn/btn8.png", "btn/btn8_unselect.png", "btn/btn8-select.png", "btn/btn2_select.png",
              "btn/btn2_unselect.png"})
            testing_support::writePng(writableDir() / "resource" / file);
    }

    // A null node or one that is no image view gives a readable text that matches no path, so the
    // check fails with a useful message.
    static std::string renderFile(const engine::NodePtr& node) {
        const auto image = std::dynamic_pointer_cast<engine::ImageView>(node);
        return image ? image->getRenderFile() : std::string("(no image)");
    }
};

TEST_F(ForgePictures, EveryTopStandsItsItemOnTheEquipmentBackdrop) {
    item(51400, R"({"name": "破军", "type": 100, "lev": 80})");
    const auto weapon = wearAt(kWeapon, 1);
    const auto sword = wearAt(51400, 2, 12);  // strengthen 12 at level 80: its breach is due
    // stand is a function and not a stored node because the tops are reached through the open
    // page. It may be called only after open() has shown the tab in question.
    const struct {
        const char* tab;
        int64_t id;
        engine::NodePtr (*stand)();
    } cases[] = {
        {"lev_up", weapon->id, [] { return page()->equip_lev_top->stand.stand; }},
        {"xilian", weapon->id, [] { return page()->equip_recast_top->stand.stand; }},
        {"shengxing", weapon->id, [] { return page()->equip_star_top->stand.stand; }},
        {"intensify", sword->id, [] { return page()->breach_top->stand.stand; }},
    };
    // The sword is opened on the "intensify" tab yet read from breach_top, since an item whose
    // breach is due shows that top in place of the strengthen one.
    for (const auto& c : cases) {
        open(c.tab, Value(c.id));
        const engine::NodePtr stand = c.stand();
        ASSERT_TRUE(stand) << c.tab;
        EXPECT_NE(renderFile(stand).find("bg/bg_equip.png"), std::string::npos)
            << c.tab << ": " << renderFile(stand) << "\n"
            << engine::dumpScreenTree(*page()->getRootWnd());
    }
}

TEST_F(ForgePictures, TheTipsButtonShowsTheSuitOnInlayAndTheRulesElsewhere) {
    const auto weapon = wearAt(kWeapon, 1);
    answerLink("EquipJewelTips.countEquipJewelData", Value::array({Value(0), Value(2)}));
    // Reads the button anew on each call, so the second check sees the picture after the tab
    // change. Going from inlay to strengthen also proves that the suit picture is replaced and
    // does not linger.
    const auto picture = [] { return page()->tips_btn->getButton()->getNormalFile(); };
    open("xiangqian", Value(weapon->id));
    EXPECT_NE(picture().find("equip/equipforge_taozhuang.png"), std::string::npos) << picture();
    open("intensify", Value(weapon->id));
    EXPECT_NE(picture().find("common/tanhao2.png"), std::string::npos) << picture();
}

TEST_F(ForgePictures, SlotRowsAndSubTabsTakeTheButtonPictures) {
    const auto weapon = wearAt(kWeapon, 1);
    open("lev_up", Value(weapon->id));
    // The picture of a row's part, found by its name in the row.
    const auto file = [](const game::EquipForgeListItem* row, const char* name) {
        const auto part =
            std::dynamic_pointer_cast<engine::Sprite>(row->getRoot()->getChildByName(name));
        return part ? part->getResourceName() : std::string("(none)");
    };
    // Opening with the weapon's id selects its row, so this one row shows both the background of a
    // filled slot and the selection frame.
    const game::EquipForgeListItem* worn = slots().getSelectedItem();
    ASSERT_NE(worn, nullptr);
    ASSERT_TRUE(worn->isHasEquip());
    EXPECT_NE(file(worn, "background").find("btn/btn8.png"), std::string::npos)
        << file(worn, "background");
    EXPECT_NE(file(worn, "select_frame").find("btn/btn8-select.png"), std::string::npos)
        << file(worn, "select_frame");
    // In this list btn8_unselect.png marks a slot without an item, whatever its name suggests
    // about selection. The counter makes sure at least one such row was met; otherwise the loop
    // could pass without checking anything.
    int empty = 0;
    for (const auto& [pos, row] : slots().item_list) {
        if (row->isHasEquip()) continue;
        ++empty;
        EXPECT_NE(file(row.get(), "background").find("btn/btn8_unselect.png"), std::string::npos)
            << pos << ": " << file(row.get(), "background");
    }
    EXPECT_GT(empty, 0);

    // Both pictures are held by each sub-tab at once, so they can be compared without selecting
    // the tabs in turn. The null check comes first because both pointers are dereferenced below.
    for (const auto& tab : page()->tabBar->getBtnTabel()) {
        const engine::Sprite* on = tab->getSelectImage();
        const engine::Sprite* off = tab->getUnselectImage();
        ASSERT_TRUE(on && off) << tab->getName().toText();
        EXPECT_NE(on->getResourceName().find("btn/btn2_select.png"), std::string::npos)
            << on->getResourceName();
        EXPECT_NE(off->getResourceName().find("btn/btn2_unselect.png"), std::string::npos)
            << off->getResourceName();
    }
}

}  // namespace
