// Handlers and delays reach their object through bindAlive: while the object lives (held by its
// root or by its maker) they reach it, once it is gone they reach nothing.
#include "common/alive_binding.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/node_utils.h"
#include "common/safe_call.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/widget.h"
#include "services/view_manager.h"
#include "support/screen_width.h"
#include "support/services_fixture.h"

namespace {

// A row owning a touchable root, as the game's rows and cells do; it counts what reaches it in
// a log that outlives it.
class Row : public std::enable_shared_from_this<Row> {
  public:
    explicit Row(std::vector<std::string>& log) : log_(log) {}
    static std::shared_ptr<Row> make(std::vector<std::string>& log, const engine::NodePtr& parent,
                                     bool heldByRoot) {
        auto row = std::make_shared<Row>(log);
        row->root_ = engine::Widget::create();
        row->root_->setContentSize({100, 100});
        row->root_->setPosition({50, 50});
        row->root_->setTouchEnabled(true);
        parent->addChild(row->root_);
        if (heldByRoot) common::keepAliveWith(row->root_, row);
        row->root_->addTouchEventListener(common::bindAlive(row.get(), &Row::onTouch));
        common::delayOnce(common::bindAlive(row.get(), &Row::onDelay), 1);
        common::delayOnce(common::bindAlive(row,
                                            [](Row& self) {
                                                self.log_.push_back("delay " + self.name_);
                                                self.onDelay();
                                            }),
                          2);
        return row;
    }
    ~Row() { log_.push_back("gone"); }

    void onTouch(engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED) log_.push_back("touch");
    }
    void onDelay() { log_.push_back("delay"); }
    // A handler that takes down the root holding the row, then goes on using the row.
    void closeOnTouch() {
        root_->addTouchEventListener(
            common::bindAlive(this, [this](engine::Widget*, engine::Widget::TouchEventType t) {
                if (t != engine::Widget::TouchEventType::ENDED) return;
                root_->removeFromParent();
                log_.push_back("closed " + name_);
            }));
    }

    engine::NodePtr root() const { return root_; }

  private:
    std::vector<std::string>& log_;
    std::string name_ = "row";
    std::shared_ptr<engine::Widget> root_;
};

class AliveBindingTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The rows stand where a window's frame stands on the screen.
        layer = testing_support::windowPageHost(
            services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG));
    }
    void frames(double seconds) {
        for (double t = 0; t < seconds; t += 0.25)
            step(0.25);
    }
    // A finger on the rows' spot, where the screen shows it.
    void tap() const {
        engine::EventDispatcher::getInstance().tap(layer->convertToWorldSpace({100, 100}));
    }

    engine::NodePtr layer;
    std::vector<std::string> log;
};

// The maker drops the row at once: its root keeps it, so touches and delays reach it.
TEST_F(AliveBindingTest, AnObjectHeldByItsRootIsReachedAfterItsMakerDroppedIt) {
    const std::weak_ptr<Row> weak = Row::make(log, layer, true);
    frames(0.5);
    ASSERT_FALSE(weak.expired());
    tap();
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"touch", "delay", "delay row", "delay"}));
}

// The root goes before the delays are due: the row goes with it and the delays, which the
// scheduler still runs, reach nothing.
TEST_F(AliveBindingTest, DelaysAfterTheRootWentReachNothing) {
    const std::weak_ptr<Row> weak = Row::make(log, layer, true);
    frames(0.5);
    weak.lock()->root()->removeFromParent();
    frames(0.5);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(log, std::vector<std::string>{"gone"});
    frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"gone"});
}

// An object its maker holds (a controller's window) is dropped while its root stays on the
// screen: a touch on the root and the due delays reach nothing.
TEST_F(AliveBindingTest, ATouchOnARootWhoseObjectWasDroppedReachesNothing) {
    auto row = Row::make(log, layer, false);
    const engine::NodePtr root = row->root();
    tap();
    EXPECT_EQ(log, std::vector<std::string>{"touch"});
    row.reset();
    tap();
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"touch", "gone"}));
    EXPECT_TRUE(engine::isLive(root));
}

// The row's own handler removes the root that holds it: the row stays for the rest of the
// call and goes after it.
TEST_F(AliveBindingTest, AHandlerThatTakesDownItsRootFinishesOnALiveObject) {
    std::weak_ptr<Row> weak;
    {
        auto row = Row::make(log, layer, true);
        row->closeOnTouch();
        weak = row;
    }
    frames(0.5);
    ASSERT_FALSE(weak.expired());
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"closed row", "gone"}));
    EXPECT_TRUE(weak.expired());
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"closed row", "gone"}));
}

}  // namespace
