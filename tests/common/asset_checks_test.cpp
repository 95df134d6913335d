/*
 * Drives the currency checks, the text helpers and the currency bar through the real game
 * singletons, with the features they call replaced by small answers. A test sets the role record
 * and the link state, calls a helper, then compares the return value with what reached the player.
 * Toasts and recharge requests arrive over the global event bus and are collected in the fixture,
 * while shortage windows are collected in the link state. Since the singletons and links are
 * shared by the whole run, SetUp and TearDown both put them back to a known state.
 */
#include "common/asset_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_asset_item.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "config/config_loader.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "services/global_event.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/screen_checks.h"
#include "support/screen_width.h"
#include "support/value_records.h"

using engine::Value;
using testing_support::record;

namespace {

// What the links of features not built yet answer in these tests. Links outlive a test, so
// they read this state instead of capturing the fixture.
struct LinkState {
    int64_t serverState = 0;
    int64_t vipLev = 0;
    std::vector<std::string> group;  // the own cross-server group; empty: none known
    // Asset codes passed to the shortage window, in call order.
    std::vector<int64_t> shortageViews;
};
LinkState& links() {
    // The static keeps one address for the whole run, so the lambdas below see a reset done by
    // plain assignment.
    static LinkState state;
    return state;
}

// Filled again in each SetUp. The lambdas capture nothing and go through links() on every call, so
// a test may change an answer halfway through.
void fillLinks() {
    using Args = std::vector<Value>;
    base::FeatureLinks::fill("DengluMgr.getServerState",
                             [](const Args&) { return Value(links().serverState); });
    base::FeatureLinks::fill("VipModel.getVipLev",
                             [](const Args&) { return Value(links().vipLev); });
    base::FeatureLinks::fill("AssetsLessView.show", [](const Args& a) {
        links().shortageViews.push_back(a.at(0).toInt());
        return Value();
    });
    base::FeatureLinks::fill("CrossModel.isTheSame", [](const Args& a) {
        const auto& group = links().group;
        // With no known group, or no id to compare, the answer is "same group", which leaves a
        // name without its server tag.
        if (group.empty() || a.empty() || a[0].isNil()) return Value(true);
        for (const std::string& id : group) {
            if (id == a[0].toText()) return Value(true);
        }
        return Value(false);
    });
    base::FeatureLinks::fill("CrossModel.getTorvakName", [](const Args& a) {
        const std::string code = a.at(0).toText();
        if (code == "torvak") return Value("S");
        if (code == "torvakm") return Value("M");
        // Both "zz" and "dev" end here with nil, so the different tags the name test expects for
        // them can't come from this answer alone.
        return Value();
    });
}

// Collects what the code under test shows or requests, so that a test can check both that a
// message appeared and that nothing else did.
class AssetChecksTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        base::LazyLoader::getInstance().reset();
        config::ConfigLoader::install();
        common::GlobalConstants::getInstance().reset();
        links() = LinkState{};
        fillLinks();
        // The currency bar's "+" button image, where the resource layout puts it.
        std::filesystem::create_directories(writableDir() / "resource/btn");
        // copy_file doesn't create missing directories, so the folder has to be made first. The
        // tap test needs this picture to give the button a size it can hit.
        std::filesystem::copy_file(testing_support::dataDir() / "images/badge_rgba_24x16.png",
                                   writableDir() / "resource/btn/btn5.png");
        auto& bus = services::GlobalEvent::getInstance();
        bus.Bind("Global_ShowMessage",
                 [this](const services::EventArgs& a) { toasts.push_back(a.at(0).toText()); });
        bus.Bind(common::kChongzhiOpenView,
                 [this](const services::EventArgs& a) { recharges.push_back(a.at(0).toInt()); });
    }
    void TearDown() override {
        testing_support::checkStandingScreens();
        links() = LinkState{};  // the links stay filled for the rest of the run
        common::GlobalConstants::getInstance().reset();
        base::LazyLoader::getInstance().reset();
        EngineTest::TearDown();
    }
    // Replaces the whole role record: a field left out of the call is absent afterwards, not kept
    // from the previous role.
    static void role(Value record) { common::GameData::getInstance().setRoleVo(record); }
    std::vector<std::string> toasts;
    std::vector<int64_t> recharges;
};

// Each holding is 10, so asking for 11 is short by one and asking for 10 is the exact limit that
// must still pass.
TEST_F(AssetChecksTest, ShortAssetsToastTheirTextAndSendThePlayerOn) {
    role(record({{"gold", 10},
                 {"coin", 10},
                 {"coupon", 10},
                 {"guild_contrib", 10},
                 {"peak_point", 10},
                 {"partner_shenqi_point", 10},
                 {"crystal", 10}}));
    struct Case {
        int64_t code;
        const char* text;
        // Whether the shortage window opens too. Code 37 toasts but opens none, so the two effects
        // have to be checked apart.
        bool shortageView;
    };
    const Case cases[] = {
        {2, "您的铜币不足", true},
        {3, "您的银两不足", true},  // not the table's name for code 3
        {8, "您的帮派贡献不足", true},
        {28, "您的巅峰积分不足", true},
        {37, "您的伙伴神器积分不足", false},
        {44, "您的晶石碎片不足", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        toasts.clear();
        links().shortageViews.clear();
        EXPECT_FALSE(common::isMoneyIn(c.code, 11));
        EXPECT_EQ(toasts, std::vector<std::string>{c.text});
        // The window receives the asset code itself; for code 37 the list must stay empty.
        EXPECT_EQ(links().shortageViews,
                  c.shortageView ? std::vector<int64_t>{c.code} : std::vector<int64_t>{});
        // Exactly the holding: nothing shown.
        toasts.clear();
        EXPECT_TRUE(common::isMoneyIn(c.code, 10));
        EXPECT_TRUE(toasts.empty());
    }
    EXPECT_TRUE(recharges.empty());

    // Ingots: the caller's follow-up, then the recharge window on ingots.
    int shortCalls = 0;
    toasts.clear();
    // The amount comes as text here and must be compared as a number: "11" against a holding of
    // 10. The check inside the callback fixes the order, because recharges is still empty when the
    // follow-up runs.
    EXPECT_FALSE(common::isMoneyIn(1, Value("11"), false, [&] {
        ++shortCalls;
        EXPECT_TRUE(recharges.empty());
    }));
    EXPECT_EQ(toasts, std::vector<std::string>{"您的元宝不足"});
    EXPECT_EQ(shortCalls, 1);
    EXPECT_EQ(recharges, std::vector<int64_t>{common::kChongZhiYuanBao});
}

TEST_F(AssetChecksTest, ForcedMessagesKeepTheAnswerExceptForIngotsInClosedBeta) {
    role(record({{"gold", 100}, {"coin", 100}}));
    // The third argument forces the message although 100 covers 50; the result still reports the
    // real comparison, so a caller can't read the toast as a refusal.
    EXPECT_TRUE(common::isMoneyIn(2, 50, true));
    EXPECT_EQ(toasts, std::vector<std::string>{"您的铜币不足"});
    EXPECT_EQ(links().shortageViews, std::vector<int64_t>{2});

    // State 1 stands for closed beta in this test. A forced ingot check then answers false despite
    // 100 against 50, shows the closed-beta text instead of the shortage text, and skips both the
    // callback and the recharge window.
    links().serverState = 1;
    toasts.clear();
    int shortCalls = 0;
    EXPECT_FALSE(common::isMoneyIn(1, 50, true, [&] { ++shortCalls; }));
    EXPECT_EQ(toasts, std::vector<std::string>{common::kClosedBetaRechargeText});
    EXPECT_EQ(shortCalls, 0);
    EXPECT_TRUE(recharges.empty());
    // Enough ingots and nothing to say: the check passes in closed beta too.
    EXPECT_TRUE(common::isMoneyIn(1, 50));
}

TEST_F(AssetChecksTest, OddAmountsAndMissingHoldingsAreQuiet) {
    role(record({{"coin", 5}}));
    // Text that isn't a number costs 0, and 5 covers 0.
    EXPECT_TRUE(common::isMoneyIn(2, Value("lots")));  // not a number: 0
    // The role has no silver at all: false, said only when asked.
    EXPECT_FALSE(common::isMoneyIn(3, 1));
    // A cost of 0 passes even when the role record has no such field.
    EXPECT_TRUE(common::isMoneyIn(3, 0));
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(common::isMoneyIn(3, 1, true));
    EXPECT_EQ(toasts, std::vector<std::string>{"您的银两不足"});

    testing_support::LogCapture log;
    toasts.clear();
    // An unknown code answers false and leaves a log line; even the forced flag shows the player
    // nothing, as there is no asset name to put in the text.
    EXPECT_FALSE(common::isMoneyIn(99, 1, true));
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(log.contains("asset code 99"));
}

TEST_F(AssetChecksTest, LargeNumbersAndSignedAttributesAreWrittenShort) {
    // From 100000 on, the number is divided by 10000 and given one decimal: 123456 becomes 12.3.
    // The unit is chosen before rounding, so 99999999 is 9999.9999 and shows as 10000.0万, while
    // 100000000 is the first to use 亿 with two decimals. Smaller and negative numbers come back as
    // numbers, not text.
    const std::pair<Value, Value> cases[] = {
        {Value(99999), Value(99999)},        {Value(100000), Value("10.0万")},
        {Value(123456), Value("12.3万")},    {Value(99999999), Value("10000.0万")},
        {Value(100000000), Value("1.00亿")}, {Value(-5), Value(-5)},
        {Value("250000"), Value("25.0万")},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(common::convertToMiriade(in), out) << in.debugString();
    testing_support::LogCapture log;
    // Text that can't be read as a number is returned unchanged, and the failure is logged as an
    // error.
    EXPECT_EQ(common::convertToMiriade(Value("many")), Value("many"));
    EXPECT_FALSE(log.errors().empty());

    using Pair = std::pair<std::string, std::string>;
    // The pair holds the name and the signed text. A key ending in _per shares the name of its
    // plain form and adds the percent sign; zero gets no sign at all.
    EXPECT_EQ(common::attrkey2strEx("hp_max_per", 5), Pair("生命", "+5%"));
    EXPECT_EQ(common::attrkey2strEx("hp_max_per", -5), Pair("生命", "-5%"));
    EXPECT_EQ(common::attrkey2strEx("hp_max", 0), Pair("生命", "0"));
    EXPECT_EQ(common::attrkey2strEx("hp_max", 2.5), Pair("生命", "+2.5"));
    EXPECT_EQ(common::getAttrName("atk"), "攻击");
    EXPECT_EQ(common::getAttrName("atk_s"), "物攻");

    // Physical and spell forms fall on one key; the first met wins, nothing is added.
    const Value map = Value::table();
    map.set("atk_s", 10);
    map.set("atk_p", 20);
    map.set("hp", 7);
    const Value merged = common::managerAttr(map);
    // Three entries shrink to two keys, atk and hp. The value 10 shows that 20 neither replaced it
    // nor was added to make 30.
    EXPECT_EQ(merged.count(), 2u);
    EXPECT_EQ(merged["atk"], Value(10));
    // The same merge accepts a list of key and value pairs, where list order decides which is met
    // first: def_p with 3.
    const Value list = Value::array(
        {Value::array({Value("def_p"), Value(3)}), Value::array({Value("def_s"), Value(4)})});
    EXPECT_EQ(common::managerAttr(list)["def"], Value(3));
}

TEST_F(AssetChecksTest, RatesCodesAndCostGrades) {
    EXPECT_EQ(common::getRate(8, 2, 3), 4800);
    testing_support::LogCapture log;
    // A rate is found for one direction only: with the first two arguments swapped the answer is 0
    // and a log line, so a caller must be ready for a zero rate.
    EXPECT_EQ(common::getRate(2, 8, 3), 0);
    EXPECT_TRUE(log.contains("汇率没配置好"));
    EXPECT_EQ(common::payTypeEnToCode("coupon"), 3);
    // An unknown name doesn't fail but falls back to code 1, the code used for ingots in the
    // checks above.
    EXPECT_EQ(common::payTypeEnToCode("no_such_asset"), 1);
    const std::pair<int64_t, int64_t> grades[] = {{1, 4}, {2, 3}, {44, 3}, {3, 4}, {40, 4},
                                                  {4, 2}, {9, 5}, {5, 1},  {0, 1}};
    for (const auto& [code, grade] : grades)
        EXPECT_EQ(common::getCostQuality(code), grade) << code;

    EXPECT_TRUE(common::isSpineInFashion(1, "R01001"));
    EXPECT_FALSE(common::isSpineInFashion(1, "R99999"));
    const Value fashion = Value::table();
    // The male field is a list of pairs matched by their first item: 2 finds R2, and 3 finds
    // nothing and gives 0. The female field is a plain value and is returned as it stands. The
    // last argument picks the field, and a value other than 0 or 1, such as 2, gives 0.
    fashion.set("animate_id_male", Value::array({Value::array({Value(2), Value("R2")})}));
    fashion.set("animate_id_female", Value("F1"));
    EXPECT_EQ(common::getAnimateIdFromConfig(fashion, 2, 0), Value("R2"));
    EXPECT_EQ(common::getAnimateIdFromConfig(fashion, 3, 0), Value(0));
    EXPECT_EQ(common::getAnimateIdFromConfig(fashion, 2, 1), Value("F1"));
    EXPECT_EQ(common::getAnimateIdFromConfig(fashion, 2, 2), Value(0));
}

TEST_F(AssetChecksTest, ForeignNamesCarryTheirServerTag) {
    EXPECT_EQ(common::transformNameByServ("阿青", "zz_12"), "阿青");  // no own role
    role(record({{"srv_id", Value("dev_1")}}));
    EXPECT_EQ(common::transformNameByServ("阿青", "zz_12"), "阿青");  // no group known
    links().group = {"dev_1", "dev_2"};
    const std::pair<const char*, const char*> cases[] = {
        {"dev_2", "阿青"},          // inside the group
        {"zz_12", "[异域]阿青"},    // another platform
        {"dev_12", "[S12]阿青"},    // the own platform outside the group
        {"torvakm_5", "[M5]阿青"},  // a platform with a letter
        {"12", "阿青"},             // one piece only
    };
    // The tag is built from the two pieces around the underscore. For "torvakm_5" the link turns
    // the first piece into M and the number follows, giving [M5]; "12" has no second piece, so the
    // name stays bare.
    for (const auto& [srv, shown] : cases)
        EXPECT_EQ(common::transformNameByServ("阿青", srv), shown);
    EXPECT_TRUE(common::isOtherServ("zz_12"));
    // Server 12 lies outside the group, yet it isn't "other": the platform piece before the
    // underscore decides here, not the group.
    EXPECT_FALSE(common::isOtherServ("dev_12"));
    EXPECT_FALSE(common::isOtherServ("dev_2"));
    EXPECT_TRUE(common::isSamePlantformServ("dev_2"));  // the group is not consulted
    EXPECT_FALSE(common::isSamePlantformServ("zz_12"));
    // The platform piece alone matches the own one, but without a server number the id is not
    // accepted.
    EXPECT_FALSE(common::isSamePlantformServ("dev"));
}

TEST_F(AssetChecksTest, TheRegionalLimitNeedsEveryCondition) {
    auto& g = common::GlobalConstants::getInstance();
    g.INNER_PLATFORM = "torvak";
    g.PROVINCE = "广东省";
    role(record({{"lev", 30}}));
    // The starting point: with level 30, VIP 0, this platform and this province all in place, the
    // limited feature is closed. Each step below changes one condition and puts it back, so that
    // each is shown to lift the limit by itself.
    EXPECT_FALSE(common::isPlatformLimitConditionOpen());

    links().vipLev = 4;
    EXPECT_TRUE(common::isPlatformLimitConditionOpen());
    links().vipLev = 0;
    role(record({{"lev", 60}}));
    EXPECT_TRUE(common::isPlatformLimitConditionOpen());
    role(record({{"lev", 30}}));
    g.INNER_PLATFORM = "other";
    EXPECT_TRUE(common::isPlatformLimitConditionOpen());
    g.INNER_PLATFORM = "torvakios";
    g.IS_HTTPS = true;  // the province then comes GBK-encoded
    EXPECT_TRUE(common::isPlatformLimitConditionOpen());
    // PROVINCE stays as it was; only the province to compare with changes, and now in the encoding
    // used with IS_HTTPS. The match holds again and the feature closes.
    g.OPEN_LIMITFUNC_PROVINCE = std::string("\xb9\xe3\xb6\xab\xca\xa1");
    EXPECT_FALSE(common::isPlatformLimitConditionOpen());

    EXPECT_TRUE(common::switchBtnEnabled());
    g.PLATFORM_NAME = "zelmo";
    EXPECT_FALSE(common::switchBtnEnabled());
}

TEST_F(AssetChecksTest, TheCurrencyBarFormatsItsAmountAndOpensRecharge) {
    // The bars stand in a window's frame on the screen.
    const auto host = testing_support::windowPageHost(scene);
    // 37 is the asset code here and comes back in the recharge event below; the height of 37 in
    // the default size is a separate number.
    auto bar = common::CommonAssetItem::New(host, 37);
    EXPECT_EQ(bar->getRoot()->getContentSize(), engine::Size(201, 37));
    EXPECT_EQ(bar->getRoot()->getAnchorPoint(), engine::Vec2(0, 1));
    bar->setValue(123456);  // the money formatter's second form
    EXPECT_EQ(bar->getLabel()->getString(), "12.3万");
    bar->setValue(980);
    EXPECT_EQ(bar->getLabel()->getString(), "980");

    bar->setPosition({100, 300});
    const auto* button = bar->getAddBtn()->getButton();
    // A button without a width has no area to tap, so the test stops here instead of reporting a
    // missing recharge event later.
    ASSERT_GT(button->getContentSize().width, 0);
    // The dispatcher takes screen coordinates, so the centre of the button is converted from its
    // own space; this only works once the bar has its place under the host.
    engine::EventDispatcher::getInstance().tap(button->convertToWorldSpace(
        {button->getContentSize().width / 2, button->getContentSize().height / 2}));
    EXPECT_EQ(recharges, std::vector<int64_t>{37});

    // Built without a parent, the bar waits for its owner.
    auto loose = common::CommonAssetItem::New(nullptr, 2, {300, 50});
    // A frame has to pass with no parent attached, since a node that nobody holds would be gone by
    // then.
    step(1.0 / 60);
    EXPECT_TRUE(engine::isLive(loose->getRoot()));
    loose->setPosition({100, 200});  // where its owner puts it
    loose->addToParent(host);
    step(1.0 / 60);
    EXPECT_TRUE(engine::isLive(loose->getRoot()));
    EXPECT_EQ(loose->getRoot()->getParent(), host.get());
    // The button follows the size given to New: 10 in from the right edge of 300 and halfway up
    // 50.
    EXPECT_EQ(loose->getAddBtn()->getPosition(), engine::Vec2(290, 25));
}

}  // namespace
