#include "base/base_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/layout.h"
#include "support/services_fixture.h"

namespace {

class PlainView : public base::BaseView {
  protected:
    void createRootWnd() override {
        auto root = engine::Layout::create();
        root->setContentSize(100, 100);
        root->setName("plain_root");
        root_wnd = root;
    }
};

class DroppedOpenTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        saved_ = base::BaseView::getServices();
        base::BaseView::Services services = saved_;
        services.droppedOpen = [this](const std::string& view, engine::Node& root) {
            dropped.push_back(view + " " + root.getName());
        };
        base::BaseView::setServices(std::move(services));
    }
    void TearDown() override {
        base::BaseView::setServices(saved_);
        ServicesTest::TearDown();
    }
    std::vector<std::string> dropped;

  private:
    base::BaseView::Services saved_;
};

// A window made on a touch and let go at the end of the handler takes its root down with it:
// the player never sees it. That is reported, with the view's class; a window closed first, or
// never shown, is not.
TEST_F(DroppedOpenTest, AWindowLetGoWhileItStandsOpenIsReported) {
    {
        auto view = std::make_shared<PlainView>();
        view->open();
        ASSERT_TRUE(view->isOpen());
    }
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_NE(dropped[0].find("PlainView plain_root"), std::string::npos) << dropped[0];

    dropped.clear();
    {
        auto view = std::make_shared<PlainView>();
        view->open();
        view->close();
    }
    { auto never = std::make_shared<PlainView>(); }
    EXPECT_TRUE(dropped.empty());
}

// The director's reset drops every window: no player let it go.
TEST_F(DroppedOpenTest, AResetDropsOpenWindowsUnreported) {
    // The hook stays with the director: it holds its own handle on the view.
    const auto held = std::make_shared<std::shared_ptr<PlainView>>(std::make_shared<PlainView>());
    (*held)->open();
    director().addResetHook("dropped_open_test", [held] { held->reset(); });
    director().reset();
    EXPECT_EQ(*held, nullptr);
    EXPECT_TRUE(dropped.empty());
}

}  // namespace
