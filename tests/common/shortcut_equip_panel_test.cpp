// The quick-equip chooser: fitting pieces of the bag, their levels, the wear request by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/shortcut_equip_panel.h"
#include "dialog_fixture.h"
#include "item_rows.h"
#include "services/view_manager.h"
#include "support/screen_width.h"

using common::GoodsVo;
using common::ShortcutEquipPanel;
using engine::Value;

namespace {

// Replaces the bag and the wear request with links the test controls, so the chooser can be
// checked by what it shows and what it would send.
class ShortcutEquipPanelTest : public testing_support::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Each item row gets a type, and it is this type, such as 160 for item 1600, that the
        // fitting to a slot is tested with.
        item_rows::install({item_rows::Row(1600).withType(160), item_rows::Row(1800).withType(180),
                            item_rows::Row(1500).withType(150),
                            item_rows::Row(2100).withType(210)});
        bag = Value::table();
        // The link reads the member when it is called, so pieces put in after SetUp are seen,
        // provided they are added before the chooser is made.
        base::FeatureLinks::fill("BackPackCtrl.getBagItemList",
                                 [this](const std::vector<Value>& a) {
                                     EXPECT_EQ(a.at(0).toInt(), 1);
                                     return bag;
                                 });
        base::FeatureLinks::fill("BeastModel.requestDressEquip",
                                 [this](const std::vector<Value>& a) {
                                     // Records the request as text with the argument it was given,
                                     // so a test can compare the whole list of requests.
                                     sent.push_back("15811 " + a.at(0).toText());
                                     return Value();
                                 });
    }
    // The id is the key in the bag and names one piece; bid names its item row. A second piece
    // with the same id would replace the first.
    void put(int64_t id, int64_t bid, int64_t beastLev) {
        auto vo = GoodsVo::New();
        vo->id = id;
        vo->bid = bid;
        vo->setAttrExtByCode(GoodsVo::AttrExt::beast_lev, beastLev);
        bag.set(id, GoodsVo::wrap(vo));
    }
    static engine::NodePtr top() {
        return services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG);
    }

    Value bag;
    std::vector<std::string> sent;
};

TEST_F(ShortcutEquipPanelTest, ABeastSlotOffersBothSeriesWithTheirLevels) {
    put(11, 1600, 3);
    put(12, 1800, 0);
    put(13, 1500, 9);  // a mount piece fits no beast slot
    // The slot is 160, yet the piece of type 180 is offered as well; the one of type 150 is left
    // out.
    auto chooser = ShortcutEquipPanel::show(160, engine::Vec2{100, 100});
    EXPECT_EQ(chooser->getParent(), top().get());
    ASSERT_EQ(chooser->cells.size(), 2u);
    EXPECT_EQ(chooser->cells[0]->num_label->getString(), "Lv.3");
    // A level of 0 gives an empty label, not "Lv.0".
    EXPECT_EQ(chooser->cells[1]->num_label->getString(), "");
    EXPECT_EQ(chooser->cells[1]->getRootWnd()->getPositionX(), 81);
    EXPECT_NE(chooser->desc_label->getString().find("【兽甲】"), std::string::npos);

    tap(*chooser->cells[1]->getRootWnd());
    // The request carries the piece's id in the bag, 12, and not its item number 1800.
    EXPECT_EQ(sent, (std::vector<std::string>{"15811 12"}));
    // The chooser is looked at after a frame has passed, when it must have left its parent.
    step(0.016);
    EXPECT_EQ(chooser->getParent(), nullptr);
}

TEST_F(ShortcutEquipPanelTest, NoFittingPieceShowsWhereTheyComeFrom) {
    // The bag isn't empty here: this piece simply doesn't fit slot 210, which is enough to bring
    // up the text.
    put(11, 1600, 3);
    auto chooser = ShortcutEquipPanel::create(210);
    EXPECT_TRUE(chooser->cells.empty());
    ASSERT_TRUE(chooser->empty_label);
    EXPECT_EQ(chooser->empty_label->getString(), "活动产出");
    EXPECT_EQ(chooser->empty_label->getPosition(), engine::Vec2(170, 112));
}

TEST_F(ShortcutEquipPanelTest, ATouchOutsideClosesAndReachesWhatLiesBeneath) {
    auto beneath = engine::Widget::create();
    beneath->setContentSize(50, 50);
    beneath->setTouchEnabled(true);
    beneath->setPosition(35, 35);  // its box from (10, 10) of a window's frame, on screen
    int touched = 0;
    beneath->addTouchEventListener([&](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) ++touched;
    });
    const auto page = testing_support::windowPageHost(scene);
    page->addChild(beneath);
    // Opened well away from the tap point, so the touch counts as outside the chooser.
    auto chooser = ShortcutEquipPanel::show(160, engine::Vec2{600, 400});
    tapAt(page->convertToWorldSpace({20, 20}));
    step(0.016);
    EXPECT_EQ(chooser->getParent(), nullptr);
    // The touch that closes the chooser isn't swallowed: the widget beneath gets its ENDED exactly
    // once.
    EXPECT_EQ(touched, 1);
}

TEST_F(ShortcutEquipPanelTest, ShowReplacesTheChooserItOpenedBefore) {
    auto first = ShortcutEquipPanel::show(160);
    auto second = ShortcutEquipPanel::show(180);
    step(0.016);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), top().get());
    // Ins is a weak reference and must be locked to compare. It has to name the second chooser
    // even after the first has closed.
    EXPECT_EQ(ShortcutEquipPanel::Ins.lock(), second);
}

}  // namespace
