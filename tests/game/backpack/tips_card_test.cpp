/*
 * Checks how GoodsTips shows a card item: the bound and unbound counts, the column of effects and
 * the tabs that switch between a normal card and its divine variant. SetUp installs both cards,
 * replaces the CardCfg table and fills the TFCardModel links with small stand-alone functions, so
 * the tips get fixed answers without the card model itself. The tests open a card by bid and read
 * the resulting labels, or tap a tab and look at what appears on the message layer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_help.h"
#include "engine/core/event_dispatcher.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/tips_fixture.h"

namespace {

using engine::Value;
using game::GoodsTips;
using game::GoodsTipsPtr;

// An effect as the card model's converter gives it back: {skill lines, attribute lines}.
Value effect(std::vector<std::pair<int64_t, const char*>> skills, std::vector<const char*> attrs) {
    Value s = Value::table();
    for (const auto& [bid, text] : skills) {
        Value line = Value::table();
        line.set("skill_bid", bid);
        line.set("content", text);
        s.append(line);
    }
    Value a = Value::table();
    for (const char* text : attrs) {
        Value line = Value::table();
        line.set("content", text);
        a.append(line);
    }
    // The order matters, as the two lists are told apart by position only: skills first,
    // attributes second. An empty list stays in its place.
    Value both = Value::table();
    both.append(s);
    both.append(a);
    return both;
}

class TipsCardTest : public tips_testing::TipsTest {
  protected:
    void SetUp() override {
        TipsTest::SetUp();
        installItems({{.bid = 8001, .name = "狐仙卡", .type = 39, .use_type = {5}},
                      {.bid = 8002, .name = "狐仙神卡", .type = 39}});
        // The effects are spread so that each kind of line turns up: the normal card has both a
        // skill and an attribute for the role and nothing for partners, while the divine one has
        // only an attribute for the role and only a skill for partners.
        Value cards = Value::table();
        Value normal = Value::table();
        normal.set("role_effect", effect({{501, "狐火"}}, {"攻击+10"}));
        normal.set("partner_effect", effect({}, {}));
        cards.set(8001, normal);
        Value divine = Value::table();
        divine.set("role_effect", effect({}, {"攻击+20"}));
        divine.set("partner_effect", effect({{502, "灵狐"}}, {}));
        cards.set(8002, divine);
        replaceTable("CardCfg", cards);
        using base::FeatureLinks;
        // The table already holds effects in converted form, so the converter hands its argument
        // back untouched.
        FeatureLinks::fill("TFCardModel.convertToAttrTable", [](const auto& a) { return a[0]; });
        FeatureLinks::fill("TFCardModel.getCardNum", [](const auto&) {
            Value n = Value::table();
            // Three different numbers show which slot each label reads: the header test finds the
            // unbound count in the second and the bound count in the third.
            for (int64_t v : {1, 2, 3})
                n.append(Value(v));
            return n;
        });
        FeatureLinks::fill("TFCardModel.isEvilCard",
                           [](const auto& a) { return Value(a[0].toInt() == 8002); });
        // The two cards point at each other: 8001 leads to 8002, and 8002 has no further variant
        // and gets 0. The way back is always 8001.
        FeatureLinks::fill("TFCardModel.getEvilCardBid",
                           [](const auto& a) { return Value(a[0].toInt() == 8001 ? 8002 : 0); });
        FeatureLinks::fill("TFCardModel.getNormalCardBid", [](const auto&) { return Value(8001); });
    }
    // The record has a bid but no instance id, and the role table is empty. tabBar decides whether
    // the tips get buttons and, with them, the card tabs.
    GoodsTipsPtr open(int64_t bid, bool tabBar) {
        Value card = Value::table();
        card.set("bid", bid);
        auto tips = GoodsTips::New();
        tips->setDataVo(card, tabBar, true, Value::table());
        return tips;
    }
    // The description's rich lines from the top down.
    static std::vector<std::string> column(const GoodsTipsPtr& tips) {
        // y grows upwards, so it is stored negated and an ascending sort puts the highest line
        // first. Rich labels with a name are left out of the column.
        std::vector<std::pair<double, std::string>> lines;
        for (const auto& child : tips->descript_container->getChildren()) {
            if (auto* label = dynamic_cast<common::RichLabel*>(child.get())) {
                if (child->getName().empty())
                    lines.emplace_back(-child->getPosition().y, label->getString());
            }
        }
        std::stable_sort(lines.begin(), lines.end());
        std::vector<std::string> out;
        for (const auto& [y, text] : lines)
            out.push_back(text);
        return out;
    }
};

TEST_F(TipsCardTest, HeaderShowsBoundAndUnboundCounts) {
    auto tips = open(8001, false);
    EXPECT_EQ(textOf(tips->num_label.get()), "绑定3个  非绑2个");
    // The two counts take the place of the usual owned label, which isn't created for a card.
    EXPECT_EQ(tips->own_label, nullptr);
    EXPECT_EQ(tips->type_label->getPosition().x, 270);
}

// Read from the top: the introduction, the role's effects, the partners' ("无" without any),
// then the divine variant's.
TEST_F(TipsCardTest, EffectsColumnWithItsDivineVariant) {
    const auto lines = column(open(8001, false));
    // Attributes come before skills, the reverse of their order in the data. A skill line carries
    // its bid as the click value, as 501 does, while an attribute is plain coloured text. The
    // divine part repeats the layout with the effects of 8002.
    const std::vector<std::string> expected = {
        "使用后可变幻自身造型，进入战斗后角色和伙伴还将获得以下属性、技能效果",
        "角色效果：",
        "<div fontcolor=#00ff00>攻击+10</div>",
        "<div fontcolor=#ff00fc click=501>狐火</div>",
        "伙伴效果：",
        "无",
        "\n使用时有一定几率获得神品卡效果",
        "神品角色效果：",
        "<div fontcolor=#00ff00>攻击+20</div>",
        "神品伙伴效果：",
        "<div fontcolor=#ff00fc click=502>灵狐</div>",
    };
    EXPECT_EQ(lines, expected);
}

// With buttons, the two tabs stand out of the right edge; the other card's tab opens its tips
// in place of these.
TEST_F(TipsCardTest, TabsSwitchToTheOtherCard) {
    auto none = open(8001, false);
    EXPECT_TRUE(none->tfCardBtnList.empty());
    none->close();

    auto tips = open(8001, true);
    ASSERT_EQ(tips->tfCardBtnList.size(), 2u);
    // Tabs are placed from the top edge, 50 and then 150 below it, so they follow the height of
    // the tips.
    const double p = tips->getContentSize().height;
    EXPECT_EQ(tips->tfCardBtnList[0]->getPosition(), (engine::Vec2{341, p - 50}));
    EXPECT_EQ(tips->tfCardBtnList[1]->getPosition(), (engine::Vec2{341, p - 150}));
    // The market button reads the unbound count.
    EXPECT_NE(tips->shop_btn, nullptr);

    // The first tab belongs to the card already shown and must leave the tips open; only the
    // second replaces them.
    engine::EventDispatcher::getInstance().tap(screenCentre(*tips->tfCardBtnList[0]->getRoot()));
    EXPECT_TRUE(tips->isOpen());
    engine::EventDispatcher::getInstance().tap(screenCentre(*tips->tfCardBtnList[1]->getRoot()));
    EXPECT_FALSE(tips->isOpen());
    ASSERT_GT(msgLayer()->getChildrenCount(), 0u);
    // The newest child is the last one, so this is the tips the tab has just opened. The count is
    // asserted first because back() on an empty list is undefined.
    auto* opened = msgLayer()->getChildren().back().get();
    EXPECT_EQ(textOf(findDeep(*opened, "name")), "狐仙神卡");
}

}  // namespace
