/*
 * Exercises the gift and fusion lookups against the loaded config tables, comparing each answer
 * with literal ids, counts and times. Where a case needs a row the tables lack, the test writes it
 * into the table that Config::get hands out and then calls the lookup, so the order is always row
 * first, question second. That loaded config is the state shared between a test and the lookups.
 * The fixture's helpers serve both ends: one builds recipe rows to store, the other turns returned
 * tuples into text that can be compared in one go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/fuse_tables.h"
#include "config/gift_tables.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using config::FuseTables;
using config::GiftTables;
using engine::Value;

namespace {

// The shipped tables; rows a test needs beyond them are added to the loaded tables.
class GiftFuseTablesTest : public testing_support::ConfigTest {
  protected:
    static Value tuple(int64_t id, int64_t count, int64_t flag = 1) {
        return Value::array({id, count, flag});
    }
    // Joins each tuple as id, "x", count and a trailing space, so {36500, 12} gives "36500x12 ".
    // One string comparison then checks ids, counts and order together. The third field is left
    // out, so a test that cares about the flag has to read it itself.
    static std::string ids(const Value& tuples) {
        std::string out;
        tuples.forEach([&](const engine::Key&, const Value& t) {
            out += t[1].toText() + "x" + t[2].toText() + " ";
        });
        return out;
    }
    // A compose recipe of one material pair.
    static Value composeRecipe(int64_t material, int64_t count, int64_t lev, int64_t isShow = 1,
                               int64_t sortType = 10) {
        const Value r = Value::table();
        r.set("type", 1);
        // The fuse field is a list of pairs even for a single material, and lists count from 1:
        // ["fuse"][1][1] is the material and ["fuse"][1][2] its count.
        r.set("fuse", Value::array({Value::array({material, count})}));
        r.set("lev", lev);
        r.set("is_show", isShow);
        r.set("sort_type", sortType);
        // A product's row is a list of recipes, so the single recipe is wrapped once more.
        // FuseTables::recipe returns the inner table, whose fields are read directly.
        return Value::array({r});
    }
};

TEST_F(GiftFuseTablesTest, ShownContentsPreferTheShownList) {
    // cli_item_list stands for everything, career tuples included, then the assets follow.
    for (const int64_t career : {1, 3, 12}) {
        EXPECT_EQ(ids(GiftTables::shownContents(30010, career)),
                  "36080x1 36500x5 25201x2 25327x5 2x100000 ")
            << career;
    }
    // Four items come first, which makes entry 5 the asset pair 2x100000. Field 3 is read directly
    // because ids() drops it.
    EXPECT_EQ(GiftTables::shownContents(30010, 1)[5][3].toInt(), 0) << "assets carry flag 0";
    // No asset pair closes this string: the tips list holds items alone, unlike the shown
    // contents.
    EXPECT_EQ(ids(GiftTables::tipsItems(30012)), "36084x3 36500x12 38015x3 36006x5 ");
    EXPECT_TRUE(GiftTables::shownContents(424242, 1).empty());
    EXPECT_TRUE(GiftTables::tipsItems(424242).empty());
}

TEST_F(GiftFuseTablesTest, WithoutAShownListTheCareerTuplesJoinTheItems) {
    // The copy gives row 39001 its own top level, so emptying its list below leaves row 30012 as
    // it was. Nested lists may still be shared and must not be edited through the copy.
    const Value pack = GiftTables::pack(30012).shallowCopy();
    // An empty list counts the same as a missing one and sends the lookup to the items and career
    // tuples.
    pack.set("cli_item_list", Value::table());
    Config::get("ItemGift").set(39001, pack);

    // The career tuple 35171x3 stands between the items and the asset pair, so its place is
    // checked as well as its presence.
    EXPECT_EQ(ids(GiftTables::shownContents(39001, 3)),
              "36500x12 38015x3 36006x5 35171x3 2x300000 ");
    EXPECT_EQ(ids(GiftTables::shownContents(39001, 52)),
              "36500x12 38015x3 36006x5 35181x3 2x300000 ")
        << "career 52 takes the entry of career 5";
    // Career 7 has no tuple of its own, so the items are followed directly by the asset.
    EXPECT_EQ(ids(GiftTables::shownContents(39001, 7)), "36500x12 38015x3 36006x5 2x300000 ");
    // The tips lookup takes no career and therefore leaves the career tuples out here.
    EXPECT_EQ(ids(GiftTables::tipsItems(39001)), "36500x12 38015x3 36006x5 ");
}

TEST_F(GiftFuseTablesTest, CostChoiceAndPeriod) {
    EXPECT_FALSE(GiftTables::openingCost(30010).has_value());
    EXPECT_EQ(GiftTables::choiceCount(30010), 0);
    // An unknown gift answers 1 while the known gift above answers 0, so a count of 0 cannot be
    // used to detect a missing row.
    EXPECT_EQ(GiftTables::choiceCount(424242), 1);
    EXPECT_FALSE(GiftTables::period(30010, 5000).start.bounded());
    EXPECT_FALSE(GiftTables::period(30010, 5000).end.bounded());

    const Value gifts = Config::get("ItemGift");
    const Value timed = Value::table();
    // A duration in seconds counted from the creation time: 1'700'000'000 + 86400 gives the end
    // 1'700'086'400 expected below.
    timed.set("create_time", 86400);
    timed.set("cost", Value::array({Value::table()}));
    timed["cost"][1].set("gold", 100);
    timed.set("ext", 3);
    // The table is stored by reference. The later timed.set calls therefore change row 39002
    // without storing it again.
    gifts.set(39002, timed);
    const auto cost = GiftTables::openingCost(39002);
    ASSERT_TRUE(cost.has_value());
    EXPECT_EQ(cost->asset, "gold");
    EXPECT_EQ(cost->amount, 100);
    EXPECT_EQ(GiftTables::choiceCount(39002), 3);
    const config::GiftPeriod fromCreation = GiftTables::period(39002, 1'700'000'000);
    EXPECT_EQ(fromCreation.start.time, 1'700'000'000);
    EXPECT_EQ(fromCreation.end.time, 1'700'086'400);
    // An end is held either as a time or as a calendar date; one computed from the creation time
    // fills the time alone.
    EXPECT_FALSE(fromCreation.end.date.has_value());

    // A set end wins over the creation time; a broken begin is reported and left open.
    timed.set("end_time", Value::array({Value::array({2024, 2, 10}), Value::array({23, 59, 59})}));
    // The date part has two numbers instead of three and there is no clock part, which makes the
    // value unusable. The start then stays at the creation time passed in, 1000.
    timed.set("begin_time", Value::array({Value::array({2024, 2})}));
    // The capture has to exist before period() runs, because the message about begin_time is
    // logged during that call.
    testing_support::LogCapture log;
    const config::GiftPeriod fixedEnd = GiftTables::period(39002, 1000);
    EXPECT_EQ(fixedEnd.end.date, (config::GiftDateTime{2024, 2, 10, 23, 59, 59}));
    // The computed end of 1000 + 86400 must not linger beside the fixed date.
    EXPECT_FALSE(fixedEnd.end.time.has_value());
    EXPECT_EQ(fixedEnd.start.time, 1000);
    EXPECT_TRUE(log.contains("begin_time"));
}

TEST_F(GiftFuseTablesTest, LevelGifts) {
    const std::vector<int64_t> levels = GiftTables::levelGiftLevels();
    ASSERT_EQ(levels.size(), 22u);
    EXPECT_EQ(levels.front(), 10);
    EXPECT_EQ(levels.back(), 120);
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
    for (const int64_t level : levels) {
        const Value gift = GiftTables::levelGift(level);
        // Goes from level to pack and back, so the two lookups must be inverses for each listed
        // level.
        EXPECT_EQ(GiftTables::levelOfPack(gift["bid"].toInt()), level);
        // An offer has a price, an asset and a struck-through value; no offer has none.
        const bool offer = GiftTables::hasLimitedOffer(gift);
        EXPECT_EQ(offer, level >= 36) << level;
        EXPECT_EQ(gift["buy_type"].toText(), offer ? "gold" : "") << level;
        EXPECT_EQ(gift["price"].toInt() > 0, offer) << level;
        if (offer) {
            EXPECT_GT(gift["show_price"].toInt(), gift["price"].toInt()) << level;
        }
    }
    EXPECT_FALSE(GiftTables::levelOfPack(30150).has_value()) << "an offer is no level gift";
    // Level 11 lies between the first and last gift levels yet has no gift; the lookup does not
    // round to a neighbour.
    EXPECT_TRUE(GiftTables::levelGift(11).isNil());
}

TEST_F(GiftFuseTablesTest, ComposeButtonAndBag) {
    EXPECT_TRUE(FuseTables::offersCompose(38005));
    EXPECT_TRUE(FuseTables::offersCompose(36014));
    EXPECT_FALSE(FuseTables::offersCompose(38020)) << "the end of a chain makes nothing";
    EXPECT_FALSE(FuseTables::offersCompose(36016)) << "its product has no recipe";
    const Value recipe = FuseTables::recipe(38010);
    EXPECT_EQ(recipe["fuse"][1][1].toInt(), 38005);
    EXPECT_EQ(recipe["coin"].toInt(), 2000);
    // The kind filters the recipes: 38010 can be composed, but asking for a decompose recipe gives
    // nil instead of the compose one.
    EXPECT_TRUE(FuseTables::recipe(38010, FuseTables::RecipeKind::Decompose).isNil());
    EXPECT_FALSE(FuseTables::countsInArtifactBag(recipe));

    Config::get("ItemRoleFuse").set(44501, composeRecipe(44500, 3, 1, 0, 3));
    EXPECT_FALSE(FuseTables::offersCompose(44500)) << "a hidden product offers nothing";
    // This recipe has is_show 0 and still counts, so being hidden does not take it out of the
    // artifact bag.
    EXPECT_TRUE(FuseTables::countsInArtifactBag(FuseTables::recipe(44501)));
}

TEST_F(GiftFuseTablesTest, FusionChainsRunOneStepAtATime) {
    // 35041 makes 35042, which makes 35043 ... up to 35046, which makes nothing; each step's
    // recipe takes four of the step before.
    const std::vector<int64_t> coins = {1000, 3000, 8000, 20000, 50000};
    int64_t material = 35041;
    for (const int64_t coin : coins) {
        const std::vector<int64_t> products = FuseTables::productsOf(material);
        // This must stop the test, since front() on an empty vector is undefined behaviour.
        ASSERT_EQ(products.size(), 1u) << material;
        const Value recipe = FuseTables::recipe(products.front());
        EXPECT_EQ(recipe["fuse"][1][1].toInt(), material);
        EXPECT_EQ(recipe["fuse"][1][2].toInt(), 4);
        EXPECT_EQ(recipe["coin"].toInt(), coin);
        EXPECT_EQ(recipe["sort_type"].toInt(), 1);
        // The product becomes the next material, so the five coin entries walk the chain from
        // 35041 to 35046.
        material = products.front();
    }
    EXPECT_EQ(material, 35046);
    EXPECT_TRUE(FuseTables::productsOf(35046).empty());

    // Every shipped recipe is listed under its main material, and every listed product is
    // one the categories name.
    const Value index = Config::get("ItemIsFuse");
    Config::get("ItemRoleFuse").forEach([&](const engine::Key& product, const Value&) {
        const Value recipe = FuseTables::recipe(product.asInt());
        const std::vector<int64_t> made = FuseTables::productsOf(recipe["fuse"][1][1].toInt());
        EXPECT_NE(std::find(made.begin(), made.end(), product.asInt()), made.end())
            << product.asInt();
    });
    std::set<int64_t> named;
    Config::get("FuseTypeItems").forEach([&](const engine::Key&, const Value& products) {
        products.forEach([&](const engine::Key&, const Value& id) { named.insert(id.toInt()); });
    });
    index.forEach([&](const engine::Key& key, const Value& products) {
        products.forEach([&](const engine::Key&, const Value& id) {
            EXPECT_TRUE(named.contains(id.toInt())) << key.asInt() << " makes " << id.toInt();
        });
    });
}

TEST_F(GiftFuseTablesTest, JewelLevelUpFollowsTheBaseJewelsProducts) {
    EXPECT_EQ(
        FuseTables::productsOf(37521),
        (std::vector<int64_t>{37522, 37523, 37524, 37525, 37526, 37527, 37528, 37529, 37530}));
    // Each jewel's recipe names the base jewel and, as lev, the place of the next jewel.
    const Value recipes = Config::get("ItemRoleFuse");
    // The count doubles with each level, 4 for 37522 and 64 for 37526, so the count returned by
    // nextJewel tells which row it read.
    for (int64_t level = 2; level <= 10; ++level)
        recipes.set(37520 + level, composeRecipe(37521, int64_t{1} << level, level));

    const auto fromBase = FuseTables::nextJewel(37521);
    ASSERT_TRUE(fromBase.has_value());
    EXPECT_EQ(fromBase->next, 37522);
    EXPECT_EQ(fromBase->material, 37521);
    EXPECT_EQ(fromBase->count, 4);
    // A jewel above the base goes through its own recipe: 37525 names base 37521 and lev 5, and
    // the fifth product of the base is 37526. The count then comes from the recipe of 37526.
    const auto middle = FuseTables::nextJewel(37525);
    ASSERT_TRUE(middle.has_value());
    EXPECT_EQ(middle->next, 37526);
    EXPECT_EQ(middle->count, 64);
    // Its lev is 10 while the base has nine products, so the place lies past the end of the list.
    EXPECT_FALSE(FuseTables::nextJewel(37530).has_value()) << "the highest jewel";
    EXPECT_FALSE(FuseTables::nextJewel(37541 + 3).has_value()) << "no recipe, no products";
}

TEST_F(GiftFuseTablesTest, ComposeTreeAndCategoryTables) {
    const auto tree = FuseTables::composeTree();
    ASSERT_EQ(tree.size(), 5u) << "categories 6 and 7 are not shown";
    for (size_t i = 0; i < tree.size(); ++i)
        EXPECT_EQ(tree[i].sortType, static_cast<int64_t>(i + 1));
    EXPECT_EQ(tree[0].name, "装备材料");
    EXPECT_EQ(tree[0].products, (std::vector<int64_t>{35042, 35043, 35044, 35045, 35046, 36010,
                                                      36011, 36012, 36013, 36014, 36015}));
    EXPECT_EQ(tree[4].products, (std::vector<int64_t>{38010, 38015, 38020}));
    // A shown category without products keeps its entry in the tree, so positions still match sort
    // types.
    EXPECT_TRUE(tree[1].products.empty());

    const Value types = Config::get("FuseType");
    ASSERT_EQ(types.size(), 7);
    for (int64_t pos = 1; pos <= 7; ++pos) {
        EXPECT_EQ(types[pos]["sort"].toInt(), pos);
        // Hidden categories are left out of this check; their sort_type need not equal their
        // position.
        if (types[pos]["is_show"].toInt() == 1) {
            EXPECT_EQ(types[pos]["sort_type"].toInt(), pos);
        }
    }

    // The composable list holds every product the categories name, once each; the material
    // index makes a part of them (the materials of the rest are the designers'). The
    // decomposable list is the ninety higher jewels, which are also the jewel category.
    std::set<int64_t> made;
    Config::get("ItemIsFuse").forEach([&](const engine::Key&, const Value& products) {
        products.forEach([&](const engine::Key&, const Value& id) { made.insert(id.toInt()); });
    });
    std::set<int64_t> named;
    Config::get("FuseTypeItems").forEach([&](const engine::Key&, const Value& products) {
        products.forEach([&](const engine::Key&, const Value& id) { named.insert(id.toInt()); });
    });
    std::set<int64_t> composable;
    Config::get("ItemAllhc").forEach([&](const engine::Key&, const Value& id) {
        composable.insert(id.toInt());
    });
    EXPECT_EQ(composable, named);
    EXPECT_EQ(composable.size(), 176u);
    // The set drops repeats, so equal sizes prove that no id is listed twice.
    EXPECT_EQ(static_cast<size_t>(Config::get("ItemAllhc").size()), composable.size());
    // std::includes needs both ranges sorted, which iterating a std::set provides.
    EXPECT_TRUE(std::includes(composable.begin(), composable.end(), made.begin(), made.end()));
    const Value fj = Config::get("ItemAllfj");
    ASSERT_EQ(fj.size(), 90);
    EXPECT_EQ(fj[1].toInt(), 37522);
    EXPECT_EQ(fj[90].toInt(), 37710);
    // Comparing the printed forms makes the order of the ninety ids count too.
    EXPECT_EQ(fj.debugString(), Config::get("FuseTypeItems")[10].debugString());
    EXPECT_EQ(Config::get("FuseTypeItems")[1].size(), 19);
    EXPECT_TRUE(Config::get("FuseTypeItems")[6].empty());
}

}  // namespace
