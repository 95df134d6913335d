/*
 * Runs windowed frames through opening, jumping from one to another and closing, and checks the
 * back stack, the count of frames covering the main screen, and what each re-open passes on. The
 * filled feature links call the same openWindow that the tests use, so a re-open issued by a
 * closing frame also lands in ctrl().opened. A direct close() works in two parts: the covered
 * window returns at once, while closeCallBack and the release wait for the next frame, so tests
 * step frame() before checking them. A close by the close-other-panel event finishes inside the
 * event. State kept in singletons and in ctrl() is reset by SetUp, and links are filled again for
 * each test.
 */
#include "common/common_background.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_asset_item.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/safe_call.h"
#include "common/tab_select_bar.h"
#include "config/config_loader.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/engine_fixture.h"
#include "support/geometry_printers.h"
#include "support/log_capture.h"
#include "support/screen_box.h"
#include "support/screen_checks.h"
#include "support/screen_width.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"

using common::BackStackEntry;
using common::CommonBackground;
using engine::Value;
using services::GlobalEvent;

namespace {

const std::string kBackgroundImage = "images/panel_rgb_30x20.png";  // 30 x 20

// A tabbed feature window: tabs "base", "star" and "skill".
class TestWindow : public CommonBackground {
  public:
    // The tag is what the back stack stores to find the window again. An empty tag means the frame
    // closes without leaving an entry.
    explicit TestWindow(std::string tag) { panel_tag = std::move(tag); }
    int loads = 0;
    // Tells a window that is merely hidden while closing from one that has finished: it stays
    // unchanged after close() and rises on the following frame.
    int closes = 0;
    // Handed out when the frame is stacked, so a test may set it after opening; it comes back as
    // cur_partner_bid in the entry.
    Value partner;
    Value custom;

  protected:
    // Builds the bar on each load. Without an explicit selection the bar stands on its first tab,
    // which is why a plain open of "role" is recorded as "role:base".
    void loadCallBack() override {
        ++loads;
        std::vector<common::TabEntry> tabs(3);
        const char* names[] = {"base", "star", "skill"};
        for (int i = 0; i < 3; ++i) {
            tabs[i].select_path = kBackgroundImage;
            tabs[i].name = Value(names[i]);
        }
        // openWindow reads tabBar as soon as open() returns, so the bar has to exist by the end of
        // this callback.
        tabBar = common::TabSelectBar::New(getPanelContainer(),
                                           common::TabSelectBarDirection::horizontal, 5, tabs);
    }
    void closeCallBack() override { ++closes; }
    Value getAtlasSelectedBid() const override { return partner; }
    Value getCustomData() const override { return custom; }
};

// The controllers of the windows, as the owning features would fill their links. Links outlive
// a test, so they reach this state rather than the fixture.
struct Controllers {
    // Keyed by tag. A window stays here after it closes, so opening the tag again reuses the same
    // object with its flags and counters.
    std::map<std::string, std::shared_ptr<TestWindow>> windows;
    std::vector<std::string> opened;  // "tag:tab" in order
    // Keyed by link name and overwritten by every call, so it holds the latest call's arguments
    // and no history.
    std::map<std::string, std::vector<Value>> args;
    // The answer to VideoCtrl.getEnterVideoState; when true, the frame that re-opens the video
    // stays open behind it.
    bool videoState = false;
    // While true, ActionCtrl.isActOpenStatus reports activity 1020, and no other, as open.
    bool eventOpen = false;
};
// One instance for the whole process. SetUp assigns a fresh value into it instead of replacing the
// object, so closures that reach it through ctrl() always find live state.
Controllers& ctrl() {
    static Controllers c;
    return c;
}

TestWindow& windowOf(const std::string& tag) {
    // A reference into the map: operator[] inserts a null pointer for a new tag and the next line
    // fills that same slot.
    auto& slot = ctrl().windows[tag];
    if (!slot) slot = std::make_shared<TestWindow>(tag);
    return *slot;
}

// Serves both the tests and the opener links. A nil tab keeps the bar's default, and so does a
// name that no button carries.
void openWindow(const std::string& tag, const Value& tab) {
    TestWindow& w = windowOf(tag);
    w.open();
    if (!tab.isNil() && w.tabBar) {
        for (const auto& b : w.tabBar->getBtnTabel()) {
            if (b->getName() == tab) {
                const auto& all = w.tabBar->getBtnTabel();
                for (size_t i = 0; i < all.size(); ++i) {
                    // setSelectByIndex counts from 1 while the vector counts from 0: "star" sits
                    // at index 1 and is selected as 2.
                    if (all[i] == b) w.tabBar->setSelectByIndex(static_cast<int>(i) + 1);
                }
            }
        }
    }
    // Recorded after the selection, so the entry shows the tab the window really stands on; "-"
    // stands for a nil tab name.
    ctrl().opened.push_back(tag + ":" + w.getCurTabbarName().toText("-"));
}

void fillBackgroundLinks() {
    using Args = std::vector<Value>;
    // An opener link stores its arguments and then really opens the window, so a re-open can be
    // followed through to a visible frame. The name and tag are captured by value because the
    // closure outlives this function.
    const auto opener = [](std::string name, std::string tag) {
        base::FeatureLinks::fill(name, [name, tag](const Args& a) {
            ctrl().args[name] = a;
            // The first argument is taken as the tab; a call without arguments opens the default
            // one.
            openWindow(tag, a.empty() ? Value() : a[0]);
            return Value();
        });
    };
    opener("RoleCtrl.openRoleHeroPanel", "role");
    opener("HeroEquipCtrl.openMainPanel", "partner");
    opener("GuildCtrl.openGuildUnionPanel", "guild");
    opener("VideoCtrl.openTagView", "video");
    // A recorder link only stores its arguments and returns nil; no window appears, so the
    // covering count is left alone.
    const auto recorder = [](std::string name) {
        base::FeatureLinks::fill(name, [name](const Args& a) {
            ctrl().args[name] = a;
            return Value();
        });
    };
    recorder("ActionCtrl.openFirstChargePanel");
    recorder("SoulStarCtrl.openMainPanel");
    base::FeatureLinks::fill("VideoCtrl.getEnterVideoState",
                             [](const Args&) { return Value(ctrl().videoState); });
    base::FeatureLinks::fill("ActionCtrl.isActOpenStatus", [](const Args& a) {
        // While eventOpen is false the && stops before a.at(0), which would throw on an empty
        // argument list.
        return Value(ctrl().eventOpen && a.at(0).toInt() == 1020);
    });
}

class CommonBackgroundTest : public testing_support::EngineTest {
  protected:
    // The fixture runs on the view manager's own main scene, so the windows and mainIcons share
    // one scene.
    engine::ScenePtr makeScene() override {
        return services::ViewManager::getInstance().getMainScene();
    }
    void SetUp() override {
        // Comes first because the scene that mainIcons is added to below is set up by the base
        // fixture.
        EngineTest::SetUp();
        base::LazyLoader::getInstance().reset();
        config::ConfigLoader::install();
        // Holds the count that covering() reads. It outlives a test, so a frame left open by an
        // earlier one would shift every expected number here.
        common::GlobalConstants::getInstance().reset();
        ctrl().windows.clear();
        ctrl() = Controllers{};
        fillBackgroundLinks();
        // The close button's image, where the resource layout puts it.
        std::filesystem::create_directories(writableDir() / "resource/btn");
        // Without options copy_file throws when the target exists, so this relies on a writable
        // directory that holds no close.png yet.
        std::filesystem::copy_file(testing_support::dataDir() / kBackgroundImage,
                                   writableDir() / "resource/btn/close.png");
        mainIcons = engine::Node::create();
        scene->addChild(mainIcons);
        // Puts the node's visibility under the frames' control: from here on it is hidden while a
        // frame covers the main screen, and a setVisible(true) in that time is held back.
        CommonBackground::changeSetVisible(mainIcons);
    }
    void TearDown() override {
        // The screens as the test left them, before its windows are dropped.
        testing_support::checkStandingScreens();
        ctrl().windows.clear();
        base::LazyLoader::getInstance().reset();
        EngineTest::TearDown();
    }

    // The number of open frames that hide the main screen; the main screen returns when it reaches
    // 0.
    static int covering() { return common::GlobalConstants::getInstance().backviewnum__; }
    // Returns the live list, not a copy, so tests can push or clear entries. The last element is
    // the one re-opened next.
    static std::vector<BackStackEntry>& stack() { return CommonBackground::view_tag_list(); }
    // A feature in one window opens another: the close-other-panel event first.
    static void jump(const std::string& to, const Value& tab = {}) {
        // The event closes the open frames in control mode and stacks those with a tag. Calling
        // openWindow alone leaves both windows open and stacks nothing.
        GlobalEvent::getInstance().Fire(CommonBackground::CloseOtherPanel);
        openWindow(to, tab);
    }
    // One step at 60 frames a second, enough for a pending close to finish.
    void frame() { step(1.0 / 60); }
    static engine::Vec2 worldCentre(const engine::Node& node) {
        return node.convertToWorldSpace(
            {node.getContentSize().width / 2, node.getContentSize().height / 2});
    }

    engine::NodePtr mainIcons;
};

TEST_F(CommonBackgroundTest, ClosingTheTopWindowReopensTheCoveredOneOnItsTab) {
    openWindow("role", Value("star"));
    // Set after the window opened on purpose: the entry must carry the value at the time of the
    // jump, not the one at opening.
    windowOf("role").partner = Value(7);
    EXPECT_TRUE(windowOf("role").isOpen());
    EXPECT_FALSE(mainIcons->isVisible());
    ASSERT_NE(windowOf("role").getLayoutObject(), nullptr);
    // The container for a feature's own content is smaller than the panel around it, which
    // measures 1086 x 660.
    EXPECT_EQ(windowOf("role").getPanelContainer()->getContentSize(), engine::Size(1066, 600));

    jump("partner");
    EXPECT_EQ(windowOf("role").getRootWnd(), nullptr);  // closed and released
    ASSERT_EQ(stack().size(), 1u);
    EXPECT_EQ(stack()[0].tag_id, "role");
    EXPECT_EQ(stack()[0].cur_tab, Value("star"));
    EXPECT_EQ(stack()[0].cur_partner_bid, Value(7));
    // The role frame gave its count back when the event closed it and the partner frame took one,
    // so the sum is 1 and not 2.
    EXPECT_EQ(covering(), 1);

    TestWindow& partner = windowOf("partner");
    partner.close();
    // The covered window is back on its tab at once; the closing one is hidden meanwhile.
    EXPECT_EQ(ctrl().args["RoleCtrl.openRoleHeroPanel"],
              (std::vector<Value>{Value("star"), Value(), Value(7)}));
    EXPECT_TRUE(windowOf("role").isOpen());
    EXPECT_EQ(windowOf("role").getCurTabbarName(), Value("star"));
    EXPECT_TRUE(stack().empty());
    ASSERT_NE(partner.getRootWnd(), nullptr);
    EXPECT_FALSE(partner.getRootWnd()->isVisible());
    EXPECT_EQ(partner.closes, 0);
    frame();
    EXPECT_EQ(partner.closes, 1);
    EXPECT_EQ(partner.getRootWnd(), nullptr);
    // Still 1: the partner frame has let go, and the re-opened role frame holds the main screen
    // covered.
    EXPECT_EQ(covering(), 1);

    // With an empty stack a close re-opens nothing and shows the main screen again.
    windowOf("role").close();
    EXPECT_EQ(covering(), 0);
    EXPECT_TRUE(mainIcons->isVisible());
    frame();
    EXPECT_FALSE(windowOf("role").isOpen());
    // Three openings in all; the last close added none because the stack was empty.
    EXPECT_EQ(ctrl().opened, (std::vector<std::string>{"role:star", "partner:base", "role:star"}));
}

TEST_F(CommonBackgroundTest, ChainsOfJumpsUnwindInOrderAndATagIsStackedOnce) {
    // A -> B -> C: C re-opens B, B re-opens A.
    openWindow("role", {});
    // Each jump stacks the window being left together with its tab. After the second jump the
    // stack reads role, partner, and closing guild takes partner from the end.
    jump("partner", Value("skill"));
    jump("guild");
    windowOf("guild").close();
    frame();
    windowOf("partner").close();
    frame();
    EXPECT_EQ(ctrl().opened, (std::vector<std::string>{"role:base", "partner:skill", "guild:base",
                                                       "partner:skill", "role:base"}));
    EXPECT_TRUE(stack().empty());
    windowOf("role").close();
    frame();

    // A -> B -> A -> C: the older entry of A goes; C re-opens A, A re-opens B.
    ctrl().opened.clear();
    openWindow("role", {});
    jump("partner");
    jump("role", Value("star"));
    jump("guild");
    // Role was left twice. Keeping both entries would give role, partner, role; with one entry per
    // tag the newer one stays, so partner comes first and role last.
    ASSERT_EQ(stack().size(), 2u);
    EXPECT_EQ(stack()[0].tag_id, "partner");
    EXPECT_EQ(stack()[1].tag_id, "role");
    windowOf("guild").close();
    frame();
    windowOf("role").close();
    frame();
    // The opens run role:base, partner:base, role:star, guild:base, role:star, partner:base. Role
    // returns on "star", the tab of its newer entry, not on "base" from the older one.
    EXPECT_EQ(ctrl().opened.back(), "partner:base");
    EXPECT_EQ(ctrl().opened[ctrl().opened.size() - 2], "role:star");
    EXPECT_TRUE(stack().empty());
}

TEST_F(CommonBackgroundTest, AnOutsideTapOrTheCloseButtonClosesButTapsOnThePanelDoNot) {
    auto& touches = engine::EventDispatcher::getInstance();
    TestWindow& w = windowOf("role");
    openWindow("role", {});
    touches.tap(worldCentre(*w.getRootPanel()));
    frame();
    EXPECT_TRUE(w.isOpen());

    touches.tap({5, 5});  // the dimmed layer
    frame();
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(w.closes, 1);

    // Switches off closing by an outside tap for this window. The same tap at (5, 5) that closed
    // it above must now leave it open, so the close button remains.
    w.need_close = false;
    openWindow("role", {});
    touches.tap({5, 5});
    frame();
    EXPECT_TRUE(w.isOpen());
    const engine::Button* close = w.getCloseBtn()->getButton();
    // A button without width could not be hit by the tap below, so the test stops here instead of
    // failing later for an unclear reason.
    ASSERT_GT(close->getContentSize().width, 0);
    touches.tap(worldCentre(*close));
    frame();
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(covering(), 0);
}

// On every width the client lays out for, the default frame stands whole on the screen (the
// design's rate where that fits, else as high as the screen) and a finger closes it by its
// close button or by a tap on the dim layer beside the panel.
TEST_F(CommonBackgroundTest, AtEveryWidthTheFrameStandsOnTheScreenAndAFingerClosesIt) {
    // The scale is width / 1280 unless the 660-high panel would then exceed the 720-high screen.
    // At 960 it is 0.75, a panel of 814.5 x 495. At 1440 the rate would be 1.125 and the height
    // 742.5, so 720 / 660 applies instead, and the panel is exactly 720 high. The wider cases meet
    // the same limit.
    const struct {
        double width;
        double scale;
    } cases[] = {
        {960, 0.75}, {1280, 1}, {1440, 720.0 / 660}, {1560, 720.0 / 660}, {1600, 720.0 / 660}};
    auto& touches = engine::EventDispatcher::getInstance();
    for (const auto& c : cases) {
        // Holds the width until the end of this pass. The visible rectangle below has to be read
        // after it, or it would describe the previous width.
        testing_support::ScreenWidth screen(c.width);
        const auto& director = engine::Director::getInstance();
        const engine::Rect visible{director.getVisibleOrigin(), director.getVisibleSize()};
        for (const bool byButton : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.width << (byButton ? " button" : " beside"));
            TestWindow& w = windowOf("role");
            openWindow("role", {});
            frame();
            const engine::Rect panel = testing_support::screenBox(*w.getRootPanel());
            const engine::Rect close = testing_support::screenBox(*w.getCloseBtn()->getButton());
            EXPECT_NEAR(panel.size.height, 660 * c.scale, 0.01);
            EXPECT_NEAR(panel.size.width, 1086 * c.scale, 0.01);
            EXPECT_TRUE(testing_support::inside(panel, visible)) << ::testing::PrintToString(panel);
            EXPECT_TRUE(testing_support::inside(close, visible)) << ::testing::PrintToString(close);
            if (byButton) {
                touches.tap({close.getMidX(), close.getMidY()});
            } else {
                // Halfway between the screen's left edge and the panel's. At 1280 a centred panel
                // leaves (1280 - 1086) / 2 = 97 on the left, so the tap lands 48.5 in, on the dim
                // layer.
                touches.tap({(visible.getMinX() + panel.getMinX()) / 2, panel.getMidY()});
            }
            frame();
            EXPECT_FALSE(w.isOpen());
            // Reached with an open window only after the check above failed. Closing it here keeps
            // one failure from upsetting the passes that follow.
            if (w.isOpen()) w.close();
            frame();
        }
    }
}

TEST_F(CommonBackgroundTest, MainScreenStaysHiddenUntilTheLastFrameCloses) {
    openWindow("role", {});
    // Opened without the event, so both frames stay open and each adds one to the count.
    openWindow("partner", {});
    EXPECT_EQ(covering(), 2);
    mainIcons->setVisible(true);  // asked meanwhile: waits
    EXPECT_FALSE(mainIcons->isVisible());
    windowOf("partner").close();
    frame();
    EXPECT_FALSE(mainIcons->isVisible());
    // The main screen is back as soon as close() returns, before the frame in which the window is
    // released.
    windowOf("role").close();
    EXPECT_TRUE(mainIcons->isVisible());
    frame();
    EXPECT_EQ(covering(), 0);
}

// A full-screen frame covers the main screen once, as a frame and as a full-screen view alike,
// and gives it back however it closes, each time it is opened.
TEST_F(CommonBackgroundTest, AFullScreenFrameCoversTheMainScreenOnce) {
    // The view services are shared by every view, so the previous set is kept and put back at the
    // end. The checks in between are EXPECTs; an ASSERT would return early and leave the client's
    // set installed for later tests.
    const base::BaseView::Services saved = base::BaseView::getServices();
    common::installBaseViewServices();  // as the client runs its views
    TestWindow& full = windowOf("role");
    full.is_full_screen = true;
    // The third pass repeats the first after a close by event, so a count left over from either
    // way of closing would show in the next opening.
    for (const bool byEvent : {false, true, false}) {
        SCOPED_TRACE(byEvent ? "closed by the close-other-panel event" : "closed by its button");
        openWindow("role", {});
        // The frame and the full-screen view each have a reason to cover the main screen; together
        // they must count 1, or one close would not bring it back.
        EXPECT_EQ(covering(), 1);
        EXPECT_FALSE(mainIcons->isVisible());
        if (byEvent) {
            GlobalEvent::getInstance().Fire(CommonBackground::CloseOtherPanel);
            // The event stacked the tagged window. With the entry left in place, the close by
            // button in the next pass would re-open it.
            stack().clear();
        } else {
            engine::EventDispatcher::getInstance().tap(
                worldCentre(*full.getCloseBtn()->getButton()));
        }
        frame();
        EXPECT_FALSE(full.isOpen());
        EXPECT_EQ(covering(), 0);
        EXPECT_TRUE(mainIcons->isVisible());
    }
    base::BaseView::setServices(saved);
}

TEST_F(CommonBackgroundTest, TheCloseOtherPanelEventClosesFramesInControlModeOnly) {
    TestWindow& kept = windowOf("role");
    // Out of control mode the frame ignores the event: it stays open, keeps its binding and is not
    // stacked.
    kept.control_mode = false;
    openWindow("role", {});
    auto plain = std::make_shared<TestWindow>("");  // no tag: closes, never re-opened
    plain->open();
    EXPECT_EQ(covering(), 2);

    GlobalEvent::getInstance().Fire(CommonBackground::CloseOtherPanel);
    EXPECT_TRUE(kept.isOpen());
    EXPECT_FALSE(plain->isOpen());
    EXPECT_EQ(plain->closes, 1);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(covering(), 1);
    // The closed frame let go of the event.
    EXPECT_EQ(GlobalEvent::getInstance().bindingCount(CommonBackground::CloseOtherPanel), 1u);
}

TEST_F(CommonBackgroundTest, TagsWithoutAFilledLinkLogOnceAndOpenNothing) {
    testing_support::LogCapture log;
    // Counts the captured lines that name the link, whatever else was logged in between.
    const auto logged = [&log] {
        size_t n = 0;
        for (const std::string& line : log.lines())
            n += line.find("FlyUpCtrl.openMainPanel") != std::string::npos ? 1 : 0;
        return n;
    };
    std::vector<size_t> perRound;
    for (int round = 0; round < 2; ++round) {
        // Pushed by hand, as no window here has this tag. Closing the role frame takes the entry
        // off the stack, finds no link to call and then finishes like any close.
        stack().push_back(BackStackEntry{"flyup", {}, {}, {}, {}, {}});
        openWindow("role", {});
        windowOf("role").close();
        frame();
        EXPECT_FALSE(windowOf("role").isOpen());
        EXPECT_TRUE(stack().empty());
        perRound.push_back(logged());
    }
    // Logged by the first call of the process (this round or an earlier test), never again.
    EXPECT_LE(perRound[0], 1u);
    // Compares the rounds instead of expecting exactly 1, since the count depends on whether an
    // earlier test in the process already caused the message.
    EXPECT_EQ(perRound[1], perRound[0]);
    EXPECT_EQ(covering(), 0);

    // A tag the table does not know re-opens nothing either.
    EXPECT_FALSE(
        CommonBackground::reopenByTag(BackStackEntry{"no_such_window", {}, {}, {}, {}, {}}));
    EXPECT_TRUE(log.contains("no_such_window"));
    // Both entries come from this test's own openWindow calls; the re-open attempts added nothing.
    EXPECT_EQ(ctrl().opened, (std::vector<std::string>{"role:base", "role:base"}));
}

TEST_F(CommonBackgroundTest, TheReopenTablePassesTheEntrysFields) {
    // The first-recharge window of the event that is open, else of 91020.
    BackStackEntry charge{"first_charge", {}, {}, {}, {}, {}};
    // Called directly, without a stack or an open frame, to look at the mapping from entry to link
    // arguments alone.
    EXPECT_TRUE(CommonBackground::reopenByTag(charge));
    EXPECT_EQ(ctrl().args["ActionCtrl.openFirstChargePanel"], std::vector<Value>{Value(91020)});
    ctrl().eventOpen = true;
    CommonBackground::reopenByTag(charge);
    EXPECT_EQ(ctrl().args["ActionCtrl.openFirstChargePanel"], std::vector<Value>{Value(1020)});

    // Custom data is read only when present.
    BackStackEntry soul{"soulStar", Value(2), {}, {}, {}, {}};
    CommonBackground::reopenByTag(soul);
    EXPECT_EQ(ctrl().args["SoulStarCtrl.openMainPanel"], (std::vector<Value>{Value(2), Value()}));
    soul.custom_data = Value::table();
    // The table's "hero_id" becomes the second argument; without a table that argument is nil, as
    // checked just above.
    soul.custom_data.set("hero_id", 33);
    CommonBackground::reopenByTag(soul);
    EXPECT_EQ(ctrl().args["SoulStarCtrl.openMainPanel"], (std::vector<Value>{Value(2), Value(33)}));

    // A video that starts keeps the closing frame hidden and open.
    ctrl().videoState = true;
    openWindow("role", {});
    // The two values after the tag are passed on in order as the link's arguments, here "star" and
    // 2.
    stack().push_back(BackStackEntry{"video", Value("star"), Value(2), {}, {}, {}});
    windowOf("role").close();
    frame();
    EXPECT_EQ(ctrl().args["VideoCtrl.openTagView"], (std::vector<Value>{Value("star"), Value(2)}));
    // A frame has already passed, so an ordinary close would have released the window by now.
    EXPECT_TRUE(windowOf("role").is_opening);
    EXPECT_FALSE(windowOf("role").getRootWnd()->isVisible());
    EXPECT_EQ(covering(), 2);  // the role frame and the video window
}

TEST_F(CommonBackgroundTest, TheCurrencyBarFollowsTheRoleRecord) {
    // Value tables are shared, not copied: a later set on this one is seen by the currency bar,
    // which the check after the gold change relies on.
    const Value role = Value::table();
    role.set("gold", 5);
    role.set("coupon", 6);
    role.set("coin", 7);
    common::GameData::getInstance().setRoleVo(role);
    // Static because the links outlive the test and their closures must not refer to its locals.
    // Both are emptied before use in case the test runs more than once in a process.
    static std::shared_ptr<base::FeatureLinks::Fn> onAssets;
    static std::vector<Value> unbound;
    onAssets.reset();
    unbound.clear();
    // Other users of the role record's events get what an unfilled link gives.
    base::FeatureLinks::fill("RoleVo.Bind", [](const std::vector<Value>& a) {
        if (a.size() < 3 || a[1] != Value(CommonBackground::kUpdateRoleAssets)) return Value();
        onAssets = a[2].toObject<base::FeatureLinks::Fn>();
        // Serves as the binding's id, which the window has to hand back when it unbinds.
        return Value(41);
    });
    base::FeatureLinks::fill("RoleVo.UnBind", [](const std::vector<Value>& a) {
        unbound.push_back(a.at(1));
        return Value();
    });

    TestWindow& w = windowOf("role");
    openWindow("role", {});
    w.createAsset();  // not asked for: nothing
    EXPECT_TRUE(w.assetItems().empty());
    // createAsset does nothing until this is set, even on an open window.
    w.need_asset = true;
    w.createAsset();
    ASSERT_EQ(w.assetItems().size(), 3u);
    const auto shown = [&w] {
        std::vector<std::string> out;
        for (const auto& item : w.assetItems())
            out.push_back(item->getLabel()->getString());
        return out;
    };
    EXPECT_EQ(w.assetItems()[1]->getType(), 3);
    EXPECT_EQ(w.assetItems()[1]->getRoot()->getPosition(), engine::Vec2(610, 624));
    EXPECT_EQ(shown(), (std::vector<std::string>{"5", "6", "7"}));
    ASSERT_NE(onAssets, nullptr);
    // Changing the record alone does not redraw the bar; the stored callback has to run, as the
    // role record's event would make it.
    role.set("gold", 9);
    (*onAssets)({});
    EXPECT_EQ(shown(), (std::vector<std::string>{"9", "6", "7"}));

    w.close();
    frame();
    // Exactly one unbind, with the id that Bind returned, and only once the close has finished.
    EXPECT_EQ(unbound, std::vector<Value>{Value(41)});
}

// A window names its own frame pictures: a band may take another picture and size, a picture
// may be left out, and the close button under another image still closes; a window that names
// none keeps the standard pictures.
TEST_F(CommonBackgroundTest, AWindowWearsThePicturesItsFrameNames) {
    const auto res = writableDir() / "resource";
    for (const char* picture : {"bg/bg.png", "bg/bg_3.png", "bg/bg_14.png", "bg/bg_15.png",
                                "bg/bg_13.png", "bg/bg_4.png"})
        testing_support::writePng(res / picture);
    // copy_file does not create parent directories, so the folder has to exist first.
    std::filesystem::create_directories(res / "action");
    std::filesystem::copy_file(testing_support::dataDir() / kBackgroundImage, res / "action/x.png");
    using testing_support::shownLinesWith;

    TestWindow& plain = windowOf("role");
    openWindow("role", {});
    const engine::Node& standard = *plain.getRootPanel();
    // Searching for the size within the lines that mention the picture ties the two together; a
    // node of that size with another picture would not match.
    EXPECT_NE(shownLinesWith(standard, "resource/bg/bg.png").find("size=(1086,660)"),
              std::string::npos);
    EXPECT_NE(shownLinesWith(standard, "resource/bg/bg_3.png"), "");
    EXPECT_NE(shownLinesWith(standard, "resource/bg/bg_14.png").find("size=(1076,53)"),
              std::string::npos);
    EXPECT_NE(shownLinesWith(standard, "resource/bg/bg_15.png").find("size=(1066,17)"),
              std::string::npos);
    EXPECT_NE(plain.getCloseBtn()->getButton()->describe().find("normal=resource/btn/close.png"),
              std::string::npos);
    plain.close();
    frame();

    TestWindow& skinned = windowOf("guild");
    // A picture is named by folder and file name, so this pair means resource/bg/bg_13.png. The
    // skin is set before the window opens, as the frame is built then.
    skinned.frame_skin.background = {"bg", "bg_13"};
    skinned.frame_skin.top_light = {"bg", "bg_4"};
    // Replaces the standard 1076 x 53 of this band. The background names no size of its own and
    // keeps 1086 x 660.
    skinned.frame_skin.top_light_size = engine::Size{500, 20};
    // An empty name leaves the picture out altogether: no node is made for it, and
    // getBottomLightBg() returns null.
    skinned.frame_skin.bottom_light.name.clear();
    skinned.frame_skin.close = {"action", "x"};
    openWindow("guild", {});
    const engine::Node& own = *skinned.getRootPanel();
    EXPECT_NE(shownLinesWith(own, "resource/bg/bg_13.png").find("size=(1086,660)"),
              std::string::npos);
    EXPECT_NE(shownLinesWith(own, "resource/bg/bg_4.png").find("size=(500,20)"), std::string::npos);
    EXPECT_NE(shownLinesWith(own, "resource/bg/bg_3.png"), "")
        << "the corner stays the standard one";
    // The background is given as a full path because a shorter "bg" would also match the skinned
    // pictures.
    for (const char* gone : {"resource/bg/bg.png", "bg_14", "bg_15", "btn/close"})
        EXPECT_EQ(shownLinesWith(own, gone), "") << gone;
    EXPECT_FALSE(skinned.getBottomLightBg());
    const engine::Button* close = skinned.getCloseBtn()->getButton();
    EXPECT_NE(close->describe().find("normal=resource/action/x.png"), std::string::npos);
    engine::EventDispatcher::getInstance().tap(worldCentre(*close));
    frame();
    EXPECT_FALSE(skinned.isOpen());
}

}  // namespace
