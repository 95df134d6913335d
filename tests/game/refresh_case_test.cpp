// The refresh case's own lists: every number its table passes over is a server message of the
// catalogue, and every entry of its two lists has its form. And the case over a window of the
// test's own, fed by messages no feature binds: it finds a window that redraws under the same
// message, and leaves alone one its own delivery put up when a later message changes it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/protocal_catalogue.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "game/game_services_fixture.h"
#include "support/finger.h"
#include "support/refresh_check.h"

namespace {

using engine::Value;

// Messages of the catalogue no feature handles: the probe window is theirs alone.
constexpr uint32_t kShown = 12724;  // {msg}
constexpr uint32_t kOther = 12744;  // {type, msg}
// A message the allow list names for a window of another name (the arena's report hint), which
// the probe also takes.
constexpr uint32_t kAllowedElsewhere = 17909;  // {state}

enum class Redraw { InPlace, RebuildsItsButton, RebuildsItsGrid, AddsALine };

// A window standing in the running scene: a text showing the last message's `msg`, a button
// that closes it, a grid of cells drawn after it and, as a window that closes on a touch
// anywhere has, a layer under it all that notices every touch and lets it through.
class ProbeWindow {
  public:
    struct Parts {
        bool button = true;
        bool outside = false;
        bool grid = false;
        // A node of this name inside the window (the name of another window in the allow list).
        std::string holds = {};
    };
    ProbeWindow(Redraw redraw, Parts parts) : redraw_(redraw), parts_(parts) {}
    ~ProbeWindow() { close(); }

    void show(const std::string& text) {
        if (!root_) {
            root_ = engine::Widget::create();
            root_->setName("refresh_probe");
            root_->setContentSize({400, 300});
            root_->setPosition({640, 360});
            engine::Director::getInstance().getRunningScene()->addChild(root_, 1000);
            if (parts_.outside) {
                const auto outside = engine::Widget::create();
                outside->setName("outside");
                outside->setAnchorPoint({0, 0});
                outside->setContentSize({1280, 720});
                outside->setPosition({-440, -210});
                outside->setTouchEnabled(true);
                outside->setSwallowTouches(false);
                // A touch outside the window that ends, or is cancelled, closes it.
                outside->addTouchEventListener([this](engine::Widget*, auto t) {
                    using Type = engine::Widget::TouchEventType;
                    if (t == Type::ENDED || t == Type::CANCELED) close();
                });
                root_->addChild(outside, -1);
            }
            if (!parts_.holds.empty()) {
                const auto held = engine::Node::create();
                held->setName(parts_.holds);
                root_->addChild(held);
            }
            label_ = engine::Text::create();
            label_->setName("probe_text");
            label_->setPosition({200, 250});
            root_->addChild(label_);
            addButton();
            addGrid();
        } else if (redraw_ == Redraw::RebuildsItsButton) {
            if (button_) button_->removeFromParent();
            addButton();
        } else if (redraw_ == Redraw::RebuildsItsGrid) {
            if (grid_) grid_->removeFromParent();
            addGrid();
        } else if (redraw_ == Redraw::AddsALine) {
            const auto line = engine::Text::create();
            line->setString(text);
            root_->addChild(line);
        }
        label_->setString(text);
    }
    void close() {
        if (root_) root_->removeFromParent();
        root_.reset();
        label_.reset();
        button_.reset();
        grid_.reset();
    }
    std::shared_ptr<engine::Widget> button() const { return button_; }
    bool stands() const { return root_ != nullptr; }

  private:
    void addButton() {
        if (!parts_.button) return;
        button_ = engine::Widget::create();
        button_->setName("probe_close");
        button_->setContentSize({120, 60});
        button_->setPosition({200, 80});
        button_->setTouchEnabled(true);
        button_->addClickEventListener([this](engine::Widget*) { close(); });
        root_->addChild(button_);
    }
    // Three cells in a row above the button, each taking a tap as a cell of a bag does.
    void addGrid() {
        if (!parts_.grid) return;
        grid_ = engine::Node::create();
        grid_->setName("grid");
        for (int i = 1; i <= 3; ++i) {
            const auto cell = engine::Widget::create();
            cell->setName("cell_" + std::to_string(i));
            cell->setContentSize({80, 80});
            cell->setPosition({100.0 * i, 180});
            cell->setTouchEnabled(true);
            cell->addClickEventListener([](engine::Widget*) {});
            grid_->addChild(cell);
        }
        root_->addChild(grid_);
    }

    Redraw redraw_;
    Parts parts_;
    std::shared_ptr<engine::Widget> root_;
    std::shared_ptr<engine::Text> label_;
    std::shared_ptr<engine::Widget> button_;
    std::shared_ptr<engine::Node> grid_;
};

class RefreshCaseTest : public game_testing::GameServicesTest {
  protected:
    // The case looks while some window stands, as the main screen's bars always do: this one
    // holds a control of its own, beside the probe.
    void SetUp() override {
        GameServicesTest::SetUp();
        standing_ = engine::Widget::create();
        standing_->setName("standing");
        standing_->setContentSize({100, 100});
        standing_->setPosition({100, 100});
        const auto control = engine::Widget::create();
        control->setName("standing_control");
        control->setContentSize({80, 80});
        control->setPosition({50, 50});
        control->setTouchEnabled(true);
        control->addClickEventListener([](engine::Widget*) {});
        standing_->addChild(control);
        engine::Director::getInstance().getRunningScene()->addChild(standing_);
    }
    void TearDown() override {
        if (standing_) standing_->removeFromParent();
        probe_.reset();
        for (const uint32_t number : {kShown, kOther, kAllowedElsewhere})
            net.UnregisterMsgOperate(number, "refresh_probe");
        GameServicesTest::TearDown();
    }
    ProbeWindow& probe(Redraw redraw, ProbeWindow::Parts parts = ProbeWindow::Parts{}) {
        probe_ = std::make_unique<ProbeWindow>(redraw, parts);
        for (const uint32_t number : {kShown, kOther, kAllowedElsewhere})
            net.RegisterMsgOperate(
                number, [this](const Value& m) { probe_->show(m["msg"].toText()); },
                "refresh_probe");
        return *probe_;
    }
    void tap(const engine::Widget& control) {
        auto& touches = engine::EventDispatcher::getInstance();
        const engine::Vec2 at = testing_support::centreOf(control);
        touches.touchBegan(1, at);
        touches.touchEnded(1, at);
    }
    static std::vector<std::string> probeFaults() {
        std::vector<std::string> out;
        for (const std::string& f : testing_support::checkRefreshKeepsScreens(
                 *engine::Director::getInstance().getRunningScene())) {
            if (f.find("refresh_probe") != std::string::npos) out.push_back(f);
        }
        return out;
    }

  private:
    std::shared_ptr<engine::Widget> standing_;
    std::unique_ptr<ProbeWindow> probe_;
};

TEST_F(RefreshCaseTest, ThePassedNumbersAreServerMessagesAndTheListsHaveTheirForm) {
    const auto& catalogue = base::ProtocalCatalogue::getInstance();
    for (const uint32_t number : testing_support::refreshPassedNumbers()) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(catalogue.find(number, base::Direction::Server)) << "a server message";
    }
    EXPECT_EQ(testing_support::refreshListFaults(), std::vector<std::string>{});
}

TEST_F(RefreshCaseTest, AWindowTheSameMessageRedrawsIsFoundAndOneThatKeepsItsNodesIsNot) {
    struct Row {
        Redraw redraw;
        ProbeWindow::Parts parts;
        std::string fault;  // a part of the one line the case gives, "" for none
    };
    const Row rows[] = {
        {Redraw::InPlace, {}, ""},
        {Redraw::RebuildsItsButton,
         {},
         "the finger no longer holds Scene/refresh_probe/probe_close"},
        {Redraw::AddsALine, {}, "first change"},
        // The finger goes on the button, not on the layer that lets touches through; and not on
        // the standing window's control under that layer, whose end would close the probe.
        {Redraw::RebuildsItsButton,
         {.outside = true},
         "the finger no longer holds Scene/refresh_probe/probe_close"},
        {Redraw::InPlace, {.button = false, .outside = true}, ""},
        // Every control is pressed in turn: the close button drawn first keeps, a cell of the
        // grid the message rebuilds after it does not.
        {Redraw::RebuildsItsGrid,
         {.grid = true},
         "the finger no longer holds Scene/refresh_probe/grid/cell_1"},
        {Redraw::InPlace, {.grid = true}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fault + (row.parts.outside ? " (outside)" : "") +
                     (row.parts.button ? "" : " (no button)") + (row.parts.grid ? " (grid)" : ""));
        const ProbeWindow& window = probe(row.redraw, row.parts);
        play(R"([{"send": 12724, "fields": {"msg": "一"}}])");
        const std::vector<std::string> faults = probeFaults();
        if (row.fault.empty()) {
            EXPECT_EQ(faults, std::vector<std::string>{});
            EXPECT_TRUE(window.stands()) << "the case closed it";
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_NE(faults[0].find("message 12724"), std::string::npos) << faults[0];
            EXPECT_NE(faults[0].find(row.fault), std::string::npos) << faults[0];
        }
    }
}

// An allow entry names the window it lets a message redraw, by the end of its path: a window
// that only holds a node of that name is judged like any other.
TEST_F(RefreshCaseTest, AnAllowEntryNamesItsWindowNotANodeItHolds) {
    probe(Redraw::RebuildsItsButton, {.holds = "activity_arena"});
    play(R"([{"send": 17909, "fields": {"state": 1}}])");
    const std::vector<std::string> faults = probeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("message 17909"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("the finger no longer holds Scene/refresh_probe/probe_close"),
              std::string::npos)
        << faults[0];
}

// The window closed and put up again by a later message: the case's delivery of the older one
// puts it up once more, showing the older text, and the later one sent again changes it back.
// That is the case's doing, not the window's.
TEST_F(RefreshCaseTest, AWindowTheCasePutUpAgainIsNotJudgedOnALaterMessage) {
    ProbeWindow& window = probe(Redraw::InPlace);
    play(R"([{"send": 12724, "fields": {"msg": "十五"}}])");
    ASSERT_TRUE(window.button());
    tap(*window.button());
    ASSERT_FALSE(window.button()) << "the button closes it";
    play(R"([{"send": 12744, "fields": {"type": 1, "msg": "十二"}}])");
    ASSERT_TRUE(window.button());
    tap(*window.button());
    ASSERT_FALSE(window.button());
    EXPECT_EQ(probeFaults(), std::vector<std::string>{});

    // And one put up and then changed by the test's own messages is still judged on the later.
    ProbeWindow& redrawing = probe(Redraw::RebuildsItsButton);
    testing_support::startRefreshWatch();
    play(R"([{"send": 12724, "fields": {"msg": "十五"}}])");
    play(R"([{"send": 12744, "fields": {"type": 1, "msg": "十二"}}])");
    ASSERT_TRUE(redrawing.button());
    const std::vector<std::string> faults = probeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("message 12744"), std::string::npos) << faults[0];
}

// A window of the test's own scene under a full-screen one that hides it for a while: what a
// message gives it there counts as it would on screen.
TEST_F(RefreshCaseTest, AWindowHiddenWhileAMessageComesIsJudgedAsOneOnScreen) {
    constexpr uint32_t kPlace = 65101;  // numbers no catalogue module holds: the test's own
    constexpr uint32_t kMove = 65102;
    struct Case {
        const char* what;
        bool rebuildOnPlace;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases = {
        {"a later message moved the hidden window's mark: the first is stale for it", false, {}},
        {"the window rebuilds its control on the first message, which came while it was hidden",
         true,
         {"Scene/case_window, message 65101 sent again as it came: the finger no longer holds "
          "Scene/case_window/press"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto window = engine::Node::create();
        window->setName("case_window");
        window->setContentSize({300, 300});
        window->setPosition(100, 100);
        const auto mark = engine::Node::create();
        mark->setName("mark");
        window->addChild(mark);
        const auto makeControl = [&window] {
            const auto press = engine::Widget::create();
            press->setName("press");
            press->setTouchEnabled(true);
            press->setContentSize({80, 80});
            press->setPosition(150, 150);
            press->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType) {});
            window->addChild(press);
        };
        makeControl();
        scene->addChild(window);
        const bool rebuild = c.rebuildOnPlace;
        net.RegisterMsgOperate(
            kPlace,
            [&, rebuild](const engine::Value& m) {
                mark->setPositionX(m["x"].toNumber(0));
                if (!rebuild) return;
                window->getChildByName("press")->removeFromParent();
                makeControl();
            },
            "case_test");
        net.RegisterMsgOperate(
            kMove, [&](const engine::Value& m) { mark->setPositionX(m["x"].toNumber(0)); },
            "case_test");

        const auto send = [&](uint32_t number, double x) {
            engine::Value m = engine::Value::table();
            m.set("x", engine::Value(x));
            net.deliver(number, m);
        };
        if (rebuild) {
            window->setVisible(false);
            send(kPlace, 10);
            window->setVisible(true);
        } else {
            send(kPlace, 10);
            window->setVisible(false);
            send(kMove, 20);
            window->setVisible(true);
        }
        step(0);
        EXPECT_EQ(testing_support::checkRefreshKeepsScreens(*scene), c.faults);
        net.UnregisterMsgOperate(kPlace, "case_test");
        net.UnregisterMsgOperate(kMove, "case_test");
        window->removeFromParent();
    }
}

}  // namespace
