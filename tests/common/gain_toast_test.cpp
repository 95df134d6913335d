/*
 * Checks the toasts for gained assets and goods, for attribute changes and for fetter changes,
 * from the event or call that starts them to the box that leaves the screen. Events reach the
 * message manager singleton, which shows a toast at once, queues it for a timed release, or parks
 * it while the shared stack is full. Game state that the manager asks about comes through feature
 * links, which the fixture answers from one shared World record. Small image files written by the
 * fixture decide which words and icons exist and how large the boxes are. Time moves by stepped
 * frames, so expected positions and opacities follow from elapsed time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/gain_toasts.h"
#include "common/game_data.h"
#include "common/global_message_mgr.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/config_loader.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/services_fixture.h"

using common::GlobalMessageMgr;
using engine::Value;

namespace {

// The game state behind the feature links. The defaults describe a moment when toasts may show: no
// battle, scene loaded, no account switch, no black screen.
struct World {
    bool inFight = false;
    bool sceneLoaded = true;
    bool changingUser = false;
    bool blackScreen = false;
    std::vector<Value> roleBindings;  // {record, event, handler} of each RoleVo.Bind
};

// One shared instance, because the link functions capture nothing and must find the state that a
// test changes after they were installed.
World& world() {
    static World w;
    return w;
}

// TearDown clears the links by this list, so a link filled in SetUp must also stand here, or its
// function stays installed for later tests.
const char* const kLinks[] = {"Battle.inFight",
                              "SceneModel.isLoadState",
                              "DengluMgr.getChangeUsrState",
                              "StoryCtrl.is_black_screen",
                              "StoryCtrl.isStoryState",
                              "RoleVo.Bind"};

// Writes the PNG signature and the IHDR chunk but no pixel data, so the file carries a size and
// nothing to draw. Tests compute box sizes from these dimensions.
void writePng(const std::filesystem::path& path, uint32_t w, uint32_t h) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    // PNG stores numbers with the high byte first: a width of 209 becomes 0, 0, 0, 209.
    for (uint32_t v : {w, h}) {
        const unsigned char be[] = {
            static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        out.write(reinterpret_cast<const char*>(be), 4);
    }
    // Bit depth 8 and colour type 6 (RGBA), three zero method bytes, then four zero bytes in the
    // place of the chunk's CRC.
    const unsigned char rest[] = {8, 6, 0, 0, 0, 0, 0, 0, 0};
    out.write(reinterpret_cast<const char*>(rest), sizeof rest);
}

// The count is a Value and not a number because a row also accepts ready text such as "1万".
Value entry(int64_t bid, Value count) {
    Value e = Value::table();
    e.set("bid", bid);
    e.set("count", std::move(count));
    return e;
}

// A missing sprite or texture gives an empty path, so a comparison with a file name fails instead
// of crashing.
std::string texturePath(const std::shared_ptr<engine::Sprite>& sprite) {
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
}

bool endsWith(const std::string& s, const std::string& end) {
    // The length test comes first: without it the unsigned subtraction would wrap when s is the
    // shorter string.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Gives each test fresh game state, config loading and images. Tests that send events call mgr()
// first, since the manager must exist to hear them.
class GainToastTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        step(0);  // the fixture's scene swap happens at the first frame; let it pass
        base::LazyLoader::getInstance().reset();
        config::ConfigLoader::install();
        world() = World{};
        const auto res = writableDir() / "resource";
        for (const char* name :
             {"bg_31", "asset_tips_back", "cell", "qualitycell1", "qualitycell3"})
            writePng(res / "bg" / (std::string(name) + ".png"), 30, 20);
        for (const char* name : {"coin", "gold", "coupon", "exp", "hero_exp", "tanhao2"})
            writePng(res / "common" / (std::string(name) + ".png"), 30, 20);
        writePng(res / "item/36090.png", 60, 60);
        // These names decide which attributes can be toasted: a change whose word image is absent
        // is ignored, as "luck" is below.
        for (const char* name :
             {"hero_atk_green", "hp_red", "hp_green", "fetter_exp1", "atk_green", "atk_red"})
            writePng(res / "txt" / (std::string(name) + ".png"), 40, 20);
        // Taller than the other word images, so that the push between stacked boxes can be told
        // from their normal rise.
        writePng(res / "txt/tall_green.png", 40, 60);
        // Eleven cells, each 19 wide. The digit strings start with "/", the character just before
        // "0" in ASCII, so "/" and the ten digits fill the strip.
        for (const char* name : {"num_red", "num_green", "num_orange"})
            writePng(res / "attr" / (std::string(name) + ".png"), 19 * 11, 24);

        using base::FeatureLinks;
        FeatureLinks::fill("Battle.inFight",
                           [](const std::vector<Value>&) { return world().inFight; });
        FeatureLinks::fill("SceneModel.isLoadState",
                           [](const std::vector<Value>&) { return world().sceneLoaded; });
        FeatureLinks::fill("DengluMgr.getChangeUsrState",
                           [](const std::vector<Value>&) { return world().changingUser; });
        FeatureLinks::fill("StoryCtrl.is_black_screen",
                           [](const std::vector<Value>&) { return world().blackScreen; });
        FeatureLinks::fill("StoryCtrl.isStoryState",
                           [](const std::vector<Value>&) { return Value(false); });
        // Keeps what was bound instead of binding it, so a test can check the record and call the
        // handler itself.
        FeatureLinks::fill("RoleVo.Bind", [](const std::vector<Value>& a) {
            world().roleBindings.push_back(Value::array({a.at(0), a.at(1), a.at(2)}));
            return Value(7);
        });
    }
    void TearDown() override {
        // The functions are replaced by ones that return an empty Value, so later tests do not
        // read this fixture's state.
        for (const char* name : kLinks)
            base::FeatureLinks::fill(name, [](const std::vector<Value>&) { return Value(); });
        world() = World{};
        ServicesTest::TearDown();
        base::LazyLoader::getInstance().reset();
    }

    static GlobalMessageMgr& mgr() { return GlobalMessageMgr::getInstance(); }
    static services::GlobalEvent& events() { return services::GlobalEvent::getInstance(); }
    // The first scene laid out: the attribute sources are bound from then on.
    static void firstSceneLaidOut() {
        // Both events are needed, in this order: after the start alone, attribute changes are
        // still ignored.
        events().Fire(GlobalMessageMgr::kSceneStart);
        events().Fire(GlobalMessageMgr::kSceneLayoutFinish);
    }
    static void partnerChange(const std::string& key, Value value) {
        events().Fire(GlobalMessageMgr::kPartnerChangeAttr, {Value(key), std::move(value)});
    }
    // Joins the digits and their image file with a space, as in "/35 resource/attr/num_red.png",
    // so one comparison covers value and colour. A box without digits gives an empty string.
    static std::string digitsOf(const engine::NodePtr& box) {
        for (const auto& child : box->getChildren()) {
            if (auto* atlas = dynamic_cast<engine::TextAtlas*>(child.get())) {
                return atlas->getString() + " " + atlas->getCharMapFile();
            }
        }
        return "";
    }
    static std::string wordOf(const engine::NodePtr& box) {
        // The word image is the box's first child; at() throws if the box is empty.
        return texturePath(std::dynamic_pointer_cast<engine::Sprite>(box->getChildren().at(0)));
    }
    void run(double seconds) {
        // Steps whole frames, rounding a part up: 0.5 s is 30 frames, and 0.5 s plus half a frame
        // is 31. The small margin keeps summed rounding errors from adding a frame.
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            step(kFrame);
    }
    static constexpr double kFrame = 1.0 / 60;
};

// ---------------------------------------------------------------- asset and goods gains

TEST_F(GainToastTest, AssetGainCentresAShortRowAndWidensForALongOne) {
    auto shortRow = common::GlobalAssetsMsg::create();
    shortRow->setData(Value::array({entry(2, Value(100))}));
    ASSERT_EQ(shortRow->items().size(), 1u);
    const auto& coin = *shortRow->items()[0];
    EXPECT_EQ(coin.label()->getString(), "100");
    EXPECT_EQ(coin.label()->getTextColor(), *config::ConfigColor::color4(229));
    EXPECT_TRUE(endsWith(texturePath(coin.icon()), "common/coin.png"));
    EXPECT_EQ(coin.icon()->getPositionX(), coin.label()->getContentSize().width);
    EXPECT_EQ(coin.root()->getPosition(), (engine::Vec2{50, 28}));
    // Items start at 50 and each takes its width plus a gap of 20; end is where a second item
    // would start.
    const double end = 50 + coin.getContentSize().width + 20;
    ASSERT_LT(end, 270);
    EXPECT_EQ(shortRow->getContentSize(), (engine::Size{470, 57}));
    // The gap after the last item is left out of the centring: an item 80 wide gives end = 150 and
    // a container at (470 - 150 + 20) / 2 = 170.
    EXPECT_DOUBLE_EQ(shortRow->container()->getPositionX(), (470 - end + 20) / 2);

    auto longRow = common::GlobalAssetsMsg::create();
    longRow->setData(
        Value::array({entry(1, Value(5)), entry(2, Value(60000)), entry(4, Value(1200)),
                      entry(99, Value(800)), entry(3, Value("1万"))}));
    const auto& items = longRow->items();
    ASSERT_EQ(items.size(), 5u);
    double x = 50;
    for (const auto& item : items) {
        EXPECT_DOUBLE_EQ(item->root()->getPositionX(), x);
        x += item->getContentSize().width + 20;
    }
    // A long row grows with its items instead of keeping the 470 width, and its container then
    // stands at a fixed 100.
    EXPECT_EQ(longRow->getContentSize(), (engine::Size{x + 180, 57}));
    EXPECT_DOUBLE_EQ(longRow->container()->getPositionX(), 100);
    EXPECT_EQ(items[2]->label()->getTextColor(), *config::ConfigColor::color4(230));
    EXPECT_EQ(items[3]->label()->getTextColor(), *config::ConfigColor::color4(231));
    EXPECT_TRUE(endsWith(texturePath(items[3]->icon()), "common/hero_exp.png"));
    EXPECT_EQ(items[4]->label()->getString(), "1万");
    EXPECT_EQ(items[4]->label()->getTextColor(), *config::ConfigColor::color4(5));
}

TEST_F(GainToastTest, GoodsGainShowsAnAssetOrAnItem) {
    auto asset = common::GlobalGoodsMsg::create();
    asset->setData(common::GlobalGoodsMsg::kAsset, 2, Value(5));
    EXPECT_EQ(asset->nameLabel()->getString(), "铜币");
    EXPECT_EQ(asset->nameLabel()->getTextColor(), *config::ConfigColor::quality4BColor(1));
    EXPECT_EQ(asset->countLabel()->getString(), "x5");
    EXPECT_TRUE(endsWith(texturePath(asset->icon()), "common/coin.png"));
    EXPECT_DOUBLE_EQ(asset->icon()->getScale(), 0.7);
    EXPECT_EQ(asset->countLabel()->getPosition(),
              (engine::Vec2{115 + asset->nameLabel()->getContentSize().width + 20, 45}));

    auto item = common::GlobalGoodsMsg::create();
    // The same id 2 as above, but looked up as an item: it has another name, quality and picture.
    item->setData(common::GlobalGoodsMsg::kItem, 2, Value(3));
    EXPECT_EQ(item->nameLabel()->getString(), "铜钱");
    EXPECT_EQ(item->nameLabel()->getTextColor(), *config::ConfigColor::quality4BColor(3));
    EXPECT_TRUE(endsWith(texturePath(item->frame()), "bg/qualitycell3.png"));
    EXPECT_TRUE(endsWith(texturePath(item->icon()), "item/36090.png"));
    EXPECT_EQ(item->countLabel()->getString(), "x3");

    auto missing = common::GlobalGoodsMsg::create();
    missing->setData(common::GlobalGoodsMsg::kItem, 987654321, Value(1));
    // An unknown id leaves both texts empty, and frame and icon fall back to the lowest quality
    // cell image used here.
    EXPECT_EQ(missing->nameLabel()->getString(), "");
    EXPECT_EQ(missing->countLabel()->getString(), "");
    EXPECT_TRUE(endsWith(texturePath(missing->frame()), "bg/qualitycell1.png"));
    EXPECT_TRUE(endsWith(texturePath(missing->icon()), "bg/qualitycell1.png"));
}

TEST_F(GainToastTest, GainToastsShareTheStackAndItsWaitingList) {
    mgr();
    events().Fire(GlobalMessageMgr::Show_Global_ASSETS_Message,
                  {Value::array({entry(2, Value(10))})});
    common::message(std::string("two"));
    common::message(std::string("three"));
    events().Fire(GlobalMessageMgr::Show_Global_GOODS_Message, {Value(1), Value(2), Value(5)});
    // Asset, text and goods toasts share three places. The goods toast comes fourth, so it is
    // parked with the name of the method that will show it later.
    ASSERT_EQ(mgr().vertical_array().size(), 3u);
    EXPECT_NE(dynamic_cast<common::GlobalAssetsMsg*>(mgr().vertical_array()[0].item.get()),
              nullptr);
    ASSERT_EQ(mgr().vertical_array_tmp().size(), 1u);
    EXPECT_EQ(mgr().vertical_array_tmp()[0].method, "showGoods2");

    // By now the first three toasts have ended, and the parked one has taken a free place without
    // another event.
    run(1.55);
    ASSERT_EQ(mgr().vertical_array().size(), 1u);
    const auto* goods = dynamic_cast<common::GlobalGoodsMsg*>(mgr().vertical_array()[0].item.get());
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->countLabel()->getString(), "x5");
    EXPECT_EQ(goods->getParent(), services::ViewManager::getInstance().getLayerByName("msg").get());
    run(1.5);
    EXPECT_TRUE(mgr().vertical_array().empty());
}

// ---------------------------------------------------------------- attribute changes

TEST_F(GainToastTest, AttributeChangesWaitForTheFirstSceneLayout) {
    mgr();
    partnerChange("atk", Value(5));
    events().Fire(GlobalMessageMgr::kSceneStart);
    partnerChange("atk", Value(5));
    // Neither change was stored for later: one sent before the layout has finished is lost, not
    // delayed.
    EXPECT_EQ(mgr().attrToasts().waitingCount(), 0u);
    EXPECT_TRUE(world().roleBindings.empty());

    events().Fire(GlobalMessageMgr::kSceneLayoutFinish);
    partnerChange("atk", Value(5));
    EXPECT_EQ(mgr().attrToasts().waitingCount(), 1u);
    // Later scenes bind nothing again.
    events().Fire(GlobalMessageMgr::kSceneStart);
    events().Fire(GlobalMessageMgr::kSceneLayoutFinish);
    // A second binding would toast each partner change twice.
    EXPECT_EQ(events().bindingCount(GlobalMessageMgr::kPartnerChangeAttr), 1u);
}

TEST_F(GainToastTest, TwelveChangesDropTheTwoOldestAndShowOnePerHalfSecond) {
    mgr();
    firstSceneLaidOut();
    for (int i = 1; i <= 12; ++i)
        partnerChange("atk", Value(i));
    // The waiting list holds ten. Changes 11 and 12 push out 1 and 2, so the newest changes
    // survive.
    EXPECT_EQ(mgr().attrToasts().waitingCount(), 10u);
    EXPECT_TRUE(mgr().attrToasts().isReleasing());

    std::vector<std::string> order;
    std::vector<double> times;
    // Held, so that no box seen is freed and its address given to a later one.
    std::vector<engine::NodePtr> seen;
    double t = 0;
    // Six seconds cover the ten releases, which end at 5.0 s. Stepping single frames dates each
    // box to the frame it appears in.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        step(kFrame);
        t += kFrame;
        // A box leaves about 3 s after it appears, so the early ones are gone before the last
        // come; they must be collected on the way.
        for (const auto& box : mgr().attrToasts().shown()) {
            if (std::find(seen.begin(), seen.end(), box) != seen.end()) continue;
            seen.push_back(box);
            const std::string digits = digitsOf(box);
            order.push_back(digits.substr(0, digits.find(' ')));
            times.push_back(t);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10",
                                               "/11", "/12"}));
    ASSERT_EQ(times.size(), 10u);
    for (size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i], 0.5 * (i + 1), kFrame + 1e-9);
    EXPECT_FALSE(mgr().attrToasts().isReleasing());  // nothing left to release
    EXPECT_TRUE(endsWith(wordOf(mgr().attrToasts().shown().back()), "txt/hero_atk_green.png"));
}

// The manager goes while boxes rise and changes wait: their last steps and the release timer
// reach nothing, and a new manager toasts on its own.
TEST_F(GainToastTest, BoxesAndWaitingChangesOfAGoneManagerReachNothing) {
    mgr();
    firstSceneLaidOut();
    for (int i = 1; i <= 4; ++i)
        partnerChange("atk", Value(i));
    run(1.1);
    // Releases at 0.5 s and 1.0 s have put two boxes up, and two changes still wait.
    ASSERT_EQ(mgr().attrToasts().shownCount(), 2u);
    // Copied, not referenced: the list belongs to the manager that is deleted next, while the
    // shared pointers keep the boxes alive for the checks.
    const std::vector<engine::NodePtr> rising = mgr().attrToasts().shown();
    GlobalMessageMgr::deleteInstance();
    // Longer than a box's 3 s and than the two releases still due, so anything left running would
    // have fired by now.
    run(4);
    for (const auto& box : rising) {
        EXPECT_EQ(box->getParent(), nullptr);
        EXPECT_EQ(box->getNumberOfRunningActions(), 0u);
    }

    mgr();
    // The layout state belongs to the manager, so the new one must see a first scene of its own
    // before it listens.
    firstSceneLaidOut();
    partnerChange("atk", Value(7));
    run(0.5 + kFrame / 2);
    ASSERT_EQ(mgr().attrToasts().shownCount(), 1u);
    EXPECT_EQ(digitsOf(mgr().attrToasts().shown()[0]).substr(0, 2), "/7");
}

TEST_F(GainToastTest, OwnRoleChangeShowsTheRedWordAndDigitsThenRisesFadesAndLeaves) {
    Value role = Value::table();
    role.set("lev", 30);
    // Set before the scene is laid out, because the binding made then takes the role record
    // current at that moment.
    common::GameData::getInstance().setRoleVo(role);
    mgr();
    firstSceneLaidOut();
    ASSERT_EQ(world().roleBindings.size(), 1u);
    const Value& binding = world().roleBindings[0];
    // Value arrays count from 1, so index 1 is the record. It must be the very same table, as a
    // copy would not see later changes of the role.
    EXPECT_TRUE(binding[1].sameTable(role));
    EXPECT_EQ(binding[2].toText(), GlobalMessageMgr::kRoleChangeAttr);
    auto handler = binding[3].toObject<base::FeatureLinks::Fn>();
    ASSERT_TRUE(handler);
    (*handler)({Value("hp"), Value(-35)});
    EXPECT_EQ(mgr().attrToasts().waitingCount(), 1u);

    run(0.5 + kFrame / 2);
    ASSERT_EQ(mgr().attrToasts().shownCount(), 1u);
    const engine::NodePtr box = mgr().attrToasts().shown()[0];
    EXPECT_TRUE(endsWith(wordOf(box), "txt/hp_red.png"));
    // The sign shows in the colour alone: -35 is drawn as 35 in red digits.
    EXPECT_EQ(digitsOf(box), "/35 resource/attr/num_red.png");
    // Word width 40, a gap of 10 and three characters of 19 make 107; the height is the word
    // image's 20.
    EXPECT_EQ(box->getContentSize(), (engine::Size{40 + 10 + 3 * 19, 20}));
    const double y0 = box->getPositionY();
    EXPECT_NEAR(box->getPositionX(), 540, 1e-9);
    // The box may already have risen for one frame, which is 85 / 60, about 1.4.
    EXPECT_NEAR(y0, 250, 85 * kFrame);

    run(0.9);
    EXPECT_EQ(box->getOpacity(), 255);  // fully shown for the first second
    run(0.35);                          // 1.25 s: half way out
    // The fade runs from 1.0 s to 1.5 s, so at 1.25 s half of 255 is left.
    EXPECT_NEAR(box->getOpacity(), 128, 10);
    run(0.3);  // 1.55 s
    EXPECT_EQ(box->getOpacity(), 0);
    EXPECT_TRUE(box->isVisible());
    run(1.4);  // 2.95 s: still rising, 85 a second
    // 85 * 2.95 is about 251 above the start: the rise goes on unchanged after the box has faded
    // out.
    EXPECT_NEAR(box->getPositionY(), y0 + 85 * 2.95, 85 * 2 * kFrame);
    run(0.1);
    // 3.05 s after the first look the 3 s rise is over, and the box has left both the list and its
    // parent.
    EXPECT_EQ(mgr().attrToasts().shownCount(), 0u);
    EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(GainToastTest, ChangesDuringABattleOrALoadAreDiscardedWithThoseWaiting) {
    struct Case {
        const char* what;
        void (*set)(World&);
    };
    const Case cases[] = {{"battle", [](World& w) { w.inFight = true; }},
                          {"scene loading", [](World& w) { w.sceneLoaded = false; }},
                          {"account switch", [](World& w) { w.changingUser = true; }},
                          {"black screen", [](World& w) { w.blackScreen = true; }}};
    mgr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world() = World{};
        c.set(world());
        for (int i = 0; i < 3; ++i)
            mgr().showGlobalAttrMessage("hp", Value(10), "");
        run(0.5 + kFrame);
        // One release interval empties the whole list: the state is asked at release time, and a
        // blocked release drops the other waiting changes too.
        EXPECT_EQ(mgr().attrToasts().waitingCount(), 0u);
        world() = World{};
        // Three kept changes would have appeared within 1.5 s, so 2 s of normal state shows they
        // are gone for good.
        run(2);
        EXPECT_EQ(mgr().attrToasts().shownCount(), 0u);
    }
}

TEST_F(GainToastTest, OnlyAttributesWithAWordImageAreToastedAndZeroIsRed) {
    mgr().showGlobalAttrMessage("luck", Value(3), "");  // no word image
    EXPECT_EQ(mgr().attrToasts().waitingCount(), 0u);
    mgr().showGlobalAttrMessage("atk", Value(0), "");
    run(0.5 + kFrame);
    ASSERT_EQ(mgr().attrToasts().shownCount(), 1u);
    // Only a change above 0 gets the green word here; the fetter toasts below treat 0 as green.
    EXPECT_TRUE(endsWith(wordOf(mgr().attrToasts().shown()[0]), "txt/atk_red.png"));
}

TEST_F(GainToastTest, HoldingAttributeToastsKeepsThemWaiting) {
    mgr().setIsPopState(false);
    mgr().showGlobalAttrMessage("hp", Value(1), "");
    run(1);
    EXPECT_EQ(mgr().attrToasts().waitingCount(), 1u);
    // While held, the release timer does not run; allowing toasts again starts it, and the change
    // comes out one interval later.
    EXPECT_FALSE(mgr().attrToasts().isReleasing());
    mgr().setIsPopState(true);
    run(0.5 + kFrame);
    EXPECT_EQ(mgr().attrToasts().shownCount(), 1u);
}

TEST_F(GainToastTest, ANewBoxPushesALowerOlderOneAboveIt) {
    // This call skips the waiting list and shows the box at once, so the test decides exactly when
    // two boxes meet.
    mgr().showGlobalAttributeMsg("tall", Value(1), "");
    run(0.5);
    const engine::NodePtr older = mgr().attrToasts().shown()[0];
    const double risen = older->getPositionY();
    // Half a second at 85 a second is a rise of 42.5, less than the 60 that the next box needs.
    ASSERT_NEAR(risen, 250 + 42.5, 2);
    mgr().showGlobalAttributeMsg("tall", Value(2), "");
    const engine::NodePtr newer = mgr().attrToasts().shown()[1];
    EXPECT_EQ(newer->getPositionY(), 250);
    EXPECT_EQ(older->getPositionY(), 250 + 60);  // lower than the running height: moved up
    run(0.5);
    const double newerY = newer->getPositionY();
    const double olderY = older->getPositionY();
    // The next box is 20 high, so an older one already above 270 has room and must not be moved.
    ASSERT_GT(newerY, 250 + 20);
    mgr().showGlobalAttributeMsg("hp", Value(3), "");
    EXPECT_EQ(mgr().attrToasts().shown()[2]->getPositionY(), 250);
    EXPECT_EQ(newer->getPositionY(), newerY);  // already above the new one: stays
    EXPECT_EQ(older->getPositionY(), olderY);
}

TEST_F(GainToastTest, AFullStackParksTheChangeUntilAToastLeaves) {
    for (const char* t : {"a", "b", "c"})
        common::message(std::string(t));
    mgr().showGlobalAttrMessage("hp", Value(4), "");
    run(0.5 + kFrame);
    // The release timer has taken the change off its list, but the three texts fill the stack, so
    // it moves to the parked calls instead of being lost.
    EXPECT_EQ(mgr().attrToasts().shownCount(), 0u);
    ASSERT_EQ(mgr().vertical_array_tmp().size(), 1u);
    EXPECT_EQ(mgr().vertical_array_tmp()[0].method, "showGlobalAttributeMsg");
    // About 1.6 s after the start the texts are gone, and the parked call runs by itself.
    run(1.1);
    EXPECT_EQ(mgr().attrToasts().shownCount(), 1u);
    EXPECT_TRUE(mgr().vertical_array_tmp().empty());
}

// ---------------------------------------------------------------- fetter changes

TEST_F(GainToastTest, FetterExperienceUsesItsBreakImageAndItsOwnPlace) {
    mgr();
    events().Fire(GlobalMessageMgr::Show_Global_Message,
                  {Value("fetter"), Value(GlobalMessageMgr::Partner_Fetter_Exp_Msg), Value("exp"),
                   Value(120), Value(1)});
    EXPECT_EQ(mgr().fetterToasts().waitingCount(), 1u);
    run(0.5 + kFrame / 2);
    ASSERT_EQ(mgr().fetterToasts().shownCount(), 1u);
    const engine::NodePtr box = mgr().fetterToasts().shown()[0];
    // The last event argument, 1, picks the image: "exp" with 1 gives fetter_exp1.
    EXPECT_TRUE(endsWith(wordOf(box), "txt/fetter_exp1.png"));
    EXPECT_EQ(digitsOf(box), "/120 resource/attr/num_orange.png");
    EXPECT_NEAR(box->getPositionX(), 1280 / 2.0 + 260, 1e-9);
    const double y0 = box->getPositionY();
    run(1);
    // These boxes rise 70 a second, slower than the 85 of the attribute boxes.
    EXPECT_NEAR(box->getPositionY(), y0 + 70, 1);

    // A given place, and a change of 0 that is green here.
    mgr().showPartnerFetterExpMessage("atk", Value(0), Value(0), Value(300), Value(100));
    run(0.5);
    ASSERT_EQ(mgr().fetterToasts().shownCount(), 2u);
    // The first box is still up after about 2 s, so the new one is second in the list.
    const engine::NodePtr placed = mgr().fetterToasts().shown()[1];
    EXPECT_TRUE(endsWith(wordOf(placed), "txt/atk_green.png"));
    EXPECT_NEAR(placed->getPositionX(), 300, 1e-9);
    EXPECT_NEAR(placed->getPositionY(), 100, 1);
    // No word image: nothing.
    mgr().showPartnerFetterExpMessage("exp", Value(5), Value(0), Value(), Value());
    // With 0 in place of 1, "exp" finds no word image, so the change is dropped before it can
    // wait.
    EXPECT_EQ(mgr().fetterToasts().waitingCount(), 0u);
}

}  // namespace
