/*
 * Drives the view that offers a shop item for an empty equipment slot, from the offer it is given
 * to the purchase call. Each test hands the view an offer and its shop entry through setShopEquip,
 * then reads the labels or calls onBuy directly. The power calculation is answered by a fixed link
 * and the purchase is only recorded, so neither the real formula nor the shop takes part. The coin
 * comes from a played server message, which makes the order of setCoin and onBuy matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "engine/core/node.h"
#include "game/backpack/source_fixture.h"
#include "game/equipforge/view/equipforge_off_view.h"
#include "support/screen_width.h"

namespace {

using engine::Value;
using game::EquipForgeOffView;

// Builds a keyed Value table from name and value pairs, the shape in which offers, shop entries
// and attributes are passed here.
Value record(std::initializer_list<std::pair<const char*, Value>> fields) {
    Value out = Value::table();
    for (const auto& [k, v] : fields)
        out.set(k, v);
    return out;
}

class ForgeOffViewTest : public backpack_testing::SourceTest {
  protected:
    void SetUp() override {
        SourceTest::SetUp();
        role(30);
        // Attack speed is the smaller value and is listed second, so its place in the first row
        // comes from the view's ordering.
        addItem(10050, {{"name", Value("青锋剑")},
                        {"lev", Value(40)},
                        {"quality", Value(2)},
                        {"type", Value(100)},
                        {"attr", record({{"atk", Value(120)}, {"atk_speed", Value(5)}})}});
        recordLinks({"ShopModel.buyGoodsByBid"});
        // A fixed 321 makes a computed power easy to tell from the 777 an offer carries itself.
        answerLink("HeroMathFormula.countEquipPower", Value(321));
        parent = engine::Node::create();
        parent->setContentSize(700, 560);
        testing_support::windowPageHost(scene)->addChild(parent);
        view = EquipForgeOffView::New(nullptr, parent);
    }
    void TearDown() override {
        checkScreensLeftOpen();
        // The view is released before the base fixture tears down what it was built on.
        view.reset();
        SourceTest::TearDown();
    }
    static std::string text(engine::Node* root, const std::string& path) {
        const engine::NodePtr node = root->getChildByName(path);
        auto* label = dynamic_cast<base::SizedLabel*>(node.get());
        return label ? label->getString() : "<none>";
    }
    void setCoin(int64_t coin) {
        play(R"([{"send": 10302, "fields": {"coin": )" + std::to_string(coin) + "}}]");
    }

    engine::NodePtr parent;
    std::shared_ptr<EquipForgeOffView> view;
};

TEST_F(ForgeOffViewTest, OfferShowsNameStrengthenLevelPowerAndAttributesSpeedFirst) {
    // A plain offer: the name alone, the power computed, attack speed as the first row.
    view->setShopEquip(record({{"bid", Value(10050)}, {"lev", Value(40)}}),
                       record({{"price", Value(5000)}}));
    EXPECT_EQ(view->equip_name->getString(), "青锋剑");
    EXPECT_EQ(view->power_label->getString(), "战力  321");
    EXPECT_EQ(text(view->attr_container.get(), "attr_key_1"),
              base::Config::get("AttrKey2Str")["atk_speed"].toText());
    EXPECT_EQ(view->btn_state, "on_buy");

    // With a strengthen level the name carries the level as the player sees it: 8 + 30 - 40.
    view->setShopEquip(
        record({{"bid", Value(10050)}, {"lev", Value(40)}, {"intensify_lev", Value(18)}}),
        record({{"price", Value(5000)}}));
    // Strengthen 18 on a level 40 item, seen by the level 30 role, is shown as 18 + 30 - 40 = 8.
    EXPECT_EQ(view->equip_name->getString(), "青锋剑 +8");

    // A plain offer with extended values shows the power it carries.
    Value ext = Value::table();
    ext.append(record({{"attr_code", Value(1)}, {"attr_val", Value(777)}}));
    view->setShopEquip(record({{"bid", Value(10050)}, {"lev", Value(40)}, {"attrs_ext", ext}}),
                       record({{"price", Value(5000)}}));
    // Extension code 1 is taken as the power, so the label shows 777 although the link would still
    // answer 321.
    EXPECT_EQ(view->power_label->getString(), "战力  777");
}

TEST_F(ForgeOffViewTest, BuyingNeedsAnOfferAndTheCoin) {
    // Before any offer a touch does nothing.
    view->onBuy();
    EXPECT_TRUE(calls.empty());

    // A missing half of the offer keeps the view as it was.
    view->setShopEquip(record({{"bid", Value(10050)}}), Value());
    // A complete offer sets this to "on_buy"; empty means the half offer was dropped before the
    // button was touched.
    EXPECT_TRUE(view->btn_state.empty());

    view->setShopEquip(record({{"bid", Value(10050)}, {"lev", Value(40)}}),
                       record({{"price", Value(5000)}}));
    // 100 is below the price of 5000, so the touch ends in a message and no purchase call. The
    // 9000 set later covers it, with the same offer still in place.
    setCoin(100);
    view->onBuy();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(lastToast(), "您的铜币不足");

    setCoin(9000);
    view->onBuy();
    // Asserted because the next line indexes the list, and exactly one call shows that the refused
    // attempt left nothing behind.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "ShopModel.buyGoodsByBid(10050, 1, 2, 1, 40)");
}

}  // namespace
