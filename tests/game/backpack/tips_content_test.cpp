/*
 * Opens item tips windows on known item, skill, partner and map tables and checks the text,
 * position and scale of the nodes they build. The fixture installs the tables and fixes the server
 * clock before each test. A test then either passes a bare item id or sends a bag record through
 * the server message and opens the tips on the stored copy. Nodes are looked up by name, the
 * header's under `msg_container` and the rest under `descript_container`. Countdown tests set
 * their times relative to the fixed clock and move it on with `step`. The last test needs no
 * window and checks only the duration format.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/goods_vo.h"
#include "common/richlabel/rich_label.h"
#include "config/item_table.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/tips_fixture.h"

namespace {

using engine::Value;
using game::GoodsTips;
using game::GoodsTipsPtr;

Value list(std::vector<Value> values) {
    Value t = Value::table();
    for (const Value& v : values)
        t.append(v);
    return t;
}

Value skill(const char* name) {
    Value s = Value::table();
    s.set("name", name);
    s.set("desc", std::string(name) + "的描述");
    return s;
}

// Each item row feeds one or two tests, so changing an id, type or extension here changes what
// those tests open.
class TipsContentTest : public tips_testing::TipsTest {
  protected:
    void SetUp() override {
        TipsTest::SetUp();
        Value lock = Value::table();
        // The lock lasts 3600 seconds from the record's `ctime`, so a test picks the remaining
        // time through `ctime` alone.
        lock.set("limit_use_sec", list({Value(3600)}));
        Value skills = Value::table();
        // Four skills, one more than a row holds, so that a second row has to appear.
        skills.set("showTipsSkill", list({Value(601), Value(602), Value(603), Value(604)}));
        Value show = Value::table();
        // The last value is a percentage: 50 becomes a node scale of 0.5.
        show.set("show", list({Value("H30001_H30002"), Value("stand"), Value(50)}));
        // Items 27004 and 5 share type 46, so only the id can explain why the first follows its
        // events and the second its own expiry.
        installItems({
            {.bid = 1, .name = "锁定丹", .desc = "d", .cli_ext = lock},
            {.bid = 2, .name = "技能书", .desc = "d", .cli_ext = skills},
            {.bid = 3, .name = "伙伴礼包", .type = 10, .desc = "d"},
            {.bid = 4, .name = "坐骑蛋", .desc = "d", .cli_ext = show},
            {.bid = 27004, .name = "光环限时进阶丹", .type = 46, .desc = "d"},
            {.bid = 5, .name = "药水", .type = 46, .desc = "d"},
            {.bid = 6, .name = "主符文", .type = 41, .desc = "d"},
            {.bid = 8, .name = "藏宝图", .type = 8, .desc = "d"},
        });
        Value skillTable = Value::table();
        for (int64_t id : {601, 602, 603, 604}) {
            skillTable.set(id, skill(("技" + std::to_string(id)).c_str()));
        }
        replaceTable("Skill", skillTable);
        // Every absolute time in the tests is written as an offset from this number; change them
        // together.
        net.setServerTime(1800000000);
    }
    // Sends the record through the bag message and opens the tips on what the store holds, not on
    // the table passed in. Flags and count keep their defaults.
    GoodsTipsPtr openOwned(const Value& item) {
        const Value vo = addToBag({item})[0];
        auto tips = GoodsTips::New();
        tips->setDataVo(vo);
        return tips;
    }
    engine::Node* header(const GoodsTipsPtr& tips, const char* name) {
        return find(*tips->msg_container, name);
    }
};

// A use-locked item counts down to the end of its lock, then reads "可使用" without reopening.
TEST_F(TipsContentTest, UseLockCountsDownThenReadsUsable) {
    Value item = bagItem(11, 1, 1);
    // Created 3598 seconds ago under a 3600 second lock, so 2 seconds are left.
    item.set("ctime", 1800000000 - 3598);
    auto tips = openOwned(item);
    engine::Node* line = header(tips, "use_lock");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(textOf(line), "00:00:02 之后可使用");
    EXPECT_EQ(line->getPosition(), (engine::Vec2{95, 50}));
    // A time line puts the count line 22 lower.
    EXPECT_EQ(header(tips, "own_label")->getPosition().y, 28);
    // The same node is read after each step, so the text has to change in place, without the
    // header being rebuilt.
    step(1);
    EXPECT_EQ(textOf(line), "00:00:01 之后可使用");
    step(1);
    EXPECT_EQ(textOf(line), "可使用");
    // One step past the end shows that the text stays and the countdown does not run below zero.
    step(1);
    EXPECT_EQ(textOf(line), "可使用");
}

// The event-bound potion is expired whenever its events are closed, whatever its own expiry;
// another timed potion counts down to its expiry.
TEST_F(TipsContentTest, TimedPotionsExpiry) {
    Value bound = bagItem(12, 27004, 1);
    // The expiry is 999 seconds ahead, so "已过期" cannot come from the record's own time.
    bound.set("expire_ts", 1800000000 + 999);
    EXPECT_EQ(textOf(header(openOwned(bound), "expire")), "已过期");

    Value timed = bagItem(13, 5, 1);
    timed.set("expire_ts", 1800000000 + 1);
    auto tips = openOwned(timed);
    EXPECT_EQ(textOf(header(tips, "expire")), "00:00:01 之后过期");
    step(1);
    EXPECT_EQ(textOf(header(tips, "expire")), "已过期");
}

TEST_F(TipsContentTest, RuneLevelInTheNameAndTheCountAfterIt) {
    Value rune = bagItem(14, 6, 1);
    Value ext = Value::table();
    Value lev = Value::table();
    // The level shown after the name comes from this extension attribute, not from the item row.
    lev.set("attr_code", common::GoodsVo::AttrExt::fetter_lev);
    lev.set("attr_val", 3);
    ext.append(lev);
    rune.set("attrs_ext", ext);
    const Value vo = addToBag({rune})[0];
    auto tips = GoodsTips::New();
    // The record's quantity is 1 while 7 is passed as the count, so "*7" can only come from the
    // argument.
    tips->setDataVo(vo, false, false, {}, 7);
    EXPECT_EQ(textOf(header(tips, "name")), "主符文  Lv.3");
    engine::Node* count = header(tips, "get_num");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(textOf(count), "*7");
    // The count starts 5 after the end of the name, which itself starts at 95. The width is read
    // from the label, so the check holds for whatever font is in use.
    EXPECT_EQ(
        count->getPosition().x,
        95 + static_cast<base::SizedLabel*>(header(tips, "name"))->getContentSize().width + 5);
}

// Skills in rows of three, the first row on top, under the title "技能"; the fourth alone at
// the left of the lower row.
TEST_F(TipsContentTest, SkillNamesInRowsOfThreeUnderTheirTitle) {
    auto tips = GoodsTips::New();
    tips->setDataByBid(2);
    engine::Node* d = tips->descript_container.get();
    // Looks the node up on each call and dereferences it at once, so the skill must be present.
    const auto at = [&](int64_t id) {
        return find(*d, "skill:" + std::to_string(id))->getPosition();
    };
    // Comparing y with itself leaves only x under test; the rows are checked against each other
    // below.
    EXPECT_EQ(at(604), (engine::Vec2{28, at(604).y}));
    EXPECT_EQ(at(601).x, 28);
    // y grows upwards, so the first row lies one row height of 25 above the second.
    EXPECT_EQ(at(601).y, at(604).y + 25);
    EXPECT_EQ(at(602).y, at(601).y);
    EXPECT_GT(at(602).x, at(601).x + 30);
    EXPECT_EQ(find(*d, "title:技能")->getPosition().y, at(601).y + 10);
}

// A partner gift: the innate skill first, then aptitudes from the partner's ranges.
TEST_F(TipsContentTest, PartnerGiftSkillsAndAptitudes) {
    Value effect = Value::table();
    effect.set("gratis_partner", list({Value(3001)}));
    tips_testing::ItemRow row{.bid = 3, .name = "伙伴礼包", .type = 10, .desc = "d"};
    installItems({row});
    // `ItemRow` has no field for the effect, so it is set on the installed row. This has to follow
    // `installItems`, which replaces the whole table.
    config::ItemTable::get(3).set("effect", effect);

    Value gratis = Value::table();
    gratis.set("innate_skill", Value(604));
    gratis.set("random_skill", list({Value(601)}));
    // A percentage of the way from the lower to the upper bound of each aptitude range.
    gratis.set("aptitude_limit", list({Value(50)}));
    Value entries = Value::table();
    entries.set(3, gratis);
    Value table = Value::table();
    table.set(3001, entries);
    replaceTable("PartnerGratis", table);
    Value ranges = Value::table();
    for (const char* key : {"atk_speed", "atk_p", "def_s", "hp_max", "atk_s"}) {
        // The bounds give 150.5 at 50 percent, so the expected 151 also proves that the value is
        // rounded up.
        ranges.set(key, list({Value(100), Value(201)}));
    }
    Value partners = Value::table();
    partners.set(3001, ranges);
    replaceTable("PartnerBase", partners);

    auto tips = GoodsTips::New();
    tips->setDataByBid(3);
    engine::Node* d = tips->descript_container.get();
    ASSERT_NE(find(*d, "skill:604"), nullptr);
    // The innate skill has the higher id, so its place on the left cannot come from sorting by id.
    EXPECT_LT(find(*d, "skill:604")->getPosition().x, find(*d, "skill:601")->getPosition().x);
    engine::Node* top = find(*d, "aptitude:atk_s");
    engine::Node* bottom = find(*d, "aptitude:atk_speed");
    ASSERT_TRUE(top && bottom);
    // Five aptitudes leave four gaps between the top and bottom rows: 4 × 25 = 100.
    EXPECT_EQ(top->getPosition().y, bottom->getPosition().y + 100);
    EXPECT_EQ(textOf(find(*d, "aptitude:atk_p")), "法术资质：");
    EXPECT_EQ(textOf(find(*d, "aptitude:def_s")), "防御资质：");
    // ⌈(201 − 100) × 50 × 0.01 + 100⌉ = 151
    bool found = false;
    // The value is found by its text among the direct children. All five ranges are equal, so one
    // match is enough.
    for (const auto& child : d->getChildren())
        found |= child->describe() == "151";
    EXPECT_TRUE(found);
}

// A showcase skeleton stands on its decoration, scaled by its percent.
TEST_F(TipsContentTest, ShowcaseSkeletonScaledByItsPercent) {
    auto tips = GoodsTips::New();
    tips->setDataByBid(4);
    engine::Node* spine = find(*tips->descript_container, "showcase");
    ASSERT_NE(spine, nullptr);
    EXPECT_DOUBLE_EQ(spine->getScale(), 0.5);
    EXPECT_NE(find(*tips->descript_container, "showcase_bg"), nullptr);
}

// A treasure map names its place; a stall item is tagged "逛摊".
TEST_F(TipsContentTest, TreasureMapPlaceAndStallTag) {
    Value maps = Value::table();
    Value map = Value::table();
    map.set("name", "长安");
    // The key must equal the record's `map_bid` attribute, through which the place name is found.
    maps.set(1001, map);
    replaceTable("Map", maps);
    Value item = bagItem(15, 8, 1);
    Value ext = Value::table();
    // The pairs must all deduce to the same type, because the braced list becomes a single
    // initializer list.
    for (const auto& [code, val] : {std::pair{common::GoodsVo::AttrExt::map_bid, 1001},
                                    std::pair{common::GoodsVo::AttrExt::map_x, 12},
                                    std::pair{common::GoodsVo::AttrExt::map_y, 34},
                                    std::pair{common::GoodsVo::AttrExt::is_shop, 1}}) {
        Value e = Value::table();
        e.set("attr_code", code);
        e.set("attr_val", val);
        ext.append(e);
    }
    item.set("attrs_ext", ext);
    auto tips = openOwned(item);
    // A map's count line is 22 lower, the place line 22 under it.
    EXPECT_EQ(header(tips, "own_label")->getPosition().y, 50);
    engine::Node* place = header(tips, "map_line");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(textOf(place), "长安 (12, 34)");
    EXPECT_EQ(place->getPosition().y, 28);
    // The record is unbound, as `bagItem` makes it by default, so the tag comes from `is_shop`.
    EXPECT_EQ(textOf(header(tips, "bind_tag")), "逛摊");
}

TEST(GoodsBaseTipsTime, DurationInDaysHoursAndMinutes) {
    using game::GoodsBaseTips;
    // Seconds are dropped, not rounded: 59 gives no minute. 25 hours and 5 minutes carry over into
    // 1 day, 01 hour and 05 minutes. Hours and minutes take two digits, days are not padded, and a
    // negative duration reads as zero.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0天00时00分"},
        {59, "0天00时00分"},
        {25 * 3600 + 5 * 60, "1天01时05分"},
        {86400 * 12 + 3600 * 10 + 60 * 30 + 9, "12天10时30分"},
        {-5, "0天00时00分"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(GoodsBaseTips::GetTimeFormat(seconds), text) << seconds;
    }
}

}  // namespace
