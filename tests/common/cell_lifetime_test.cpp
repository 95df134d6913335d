// Cells and slots live as long as their root node: a caller may drop its pointer, a cell may be
// built before its parent, and moving a cell between parents keeps it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/cell_item.h"
#include "common/common_skill.h"
#include "common/common_tips_manager.h"
#include "common/dialog_fixture.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/number_type.h"
#include "common/tab_button.h"
#include "common/tab_select_bar.h"
#include "engine/core/event_dispatcher.h"
#include "item_rows.h"
#include "services/view_manager.h"
#include "support/screen_width.h"
#include "support/value_records.h"

using common::AwardItem;
using common::CellItem;
using common::CommonSkill;
using common::GoodsItem;
using common::NumberType;
using common::TabButton;
using common::TabSelectBtn;
using engine::Value;

namespace {

// The one item id these tests use: SetUp installs its row, and a recorded tip is compared with it.
constexpr int64_t kBid = 10001;

// Gives the tests a visible window page to build on, one item and one skill to show, and a record
// of the tips asked for. Cells are mostly watched through weak pointers, because a strong one left
// in a test would keep alive what the test expects to go.
class CellLifetimeTest : public testing_support::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The window layer, in a window's frame where the screen shows it.
        ui = testing_support::windowPageHost(
            services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG));
        // The item row and the skill record go in before a test builds a cell, since the cells are
        // handed only ids: kBid for items and 101 for the skill.
        item_rows::install({item_rows::Row(kBid).withType(5).withQuality(3)});
        Value skills = Value::table();
        skills.set(101, testing_support::record({{"name", Value("烈焰")},
                                                 {"icon", Value("1001")},
                                                 {"icon_type", Value(int64_t{3})}}));
        base::Config::set("Skill", skills);
        // A default tip reaches the test through this link: the first argument, the item's bid, is
        // appended to tips, so a tap can be counted and its item checked.
        base::FeatureLinks::fill("GoodsTips.openByBid", [this](const std::vector<Value>& a) {
            tips.push_back(a.at(0).toInt());
            return Value();
        });
    }
    // Lets a few frames of 1/60 second pass, so that a release put off to a later frame has
    // happened before a test looks at its weak pointers.
    void frames(int n = 3) {
        for (int i = 0; i < n; ++i)
            step(1.0 / 60);
    }
    static Value goods() {
        auto vo = common::GoodsVo::New();
        vo->id = 7;
        vo->bid = kBid;
        vo->quantity = 2;
        return common::GoodsVo::wrap(vo);
    }
    engine::NodePtr ui;  // on the window layer, which nothing covers
    std::vector<int64_t> tips;
};

// A cell made on its parent, its pointer dropped by the caller: after some frames a touch still
// reaches it.
TEST_F(CellLifetimeTest, ACellWhosePointerIsDroppedStillAnswersItsTouch) {
    // One row for each way a cell can react to a tap. The callbacks capture the local taps by
    // reference, which holds because the cells are removed again inside this test body.
    struct Case {
        const char* name;
        std::function<engine::NodePtr()> make;  // places the cell at (100, 100); drops it
    };
    int taps = 0;
    const std::vector<Case> cases = {
        {"GoodsItem default tip",
         [&] {
             auto cell = GoodsItem::New(ui);
             cell->setPosition(100, 100);
             cell->setData(goods());
             cell->setDefaultTip();
             return engine::NodePtr(cell->getRootWnd());
         }},
        {"GoodsItem owner callback",
         [&] {
             auto cell = GoodsItem::New(ui);
             cell->setPosition(100, 100);
             cell->setData(goods());
             cell->addCallBack([&](const Value&, GoodsItem&) { ++taps; });
             return engine::NodePtr(cell->getRootWnd());
         }},
        {"AwardItem default tip",
         [&] {
             auto cell = AwardItem::New(ui);
             cell->setPosition(100, 100);
             cell->setData(kBid, 3);
             cell->addDefaultTip();
             return engine::NodePtr(cell->getRoot());
         }},
        {"AwardItem owner callback",
         [&] {
             auto cell = AwardItem::New(ui);
             cell->setPosition(100, 100);
             cell->setData(kBid, 3);
             cell->addCallBack([&](int64_t, std::optional<int64_t>, AwardItem&) { ++taps; });
             return engine::NodePtr(cell->getRoot());
         }},
        {"CommonSkill click",
         [&] {
             auto cell = CommonSkill::New(ui);
             cell->setPosition({100, 100});
             cell->setData(101, 2);
             cell->addClickCallBack([&](CommonSkill&) { ++taps; });
             return engine::NodePtr(cell->getRootWnd());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tips.clear();
        taps = 0;
        // The strong pointer that make returns dies at the end of this statement, so from here the
        // cell depends on its parent alone.
        const engine::NodeWeak root = c.make();
        frames();
        ASSERT_TRUE(engine::isLive(root));
        // The point lies 10 units right of and above the position (100, 100) that the rows give
        // their cells.
        tapAt(ui->convertToWorldSpace({110, 110}));
        // Default tips land in tips and owner callbacks in taps, so the sum covers both kinds of
        // row. Exactly 1 fails a cell that no longer answers as well as one that answers twice.
        EXPECT_EQ(tips.size() + taps, 1u);
        // The cells of all rows share one place, so this one must be gone before the next is
        // tapped. With no strong pointer left, leaving the parent also ends the root.
        root.lock()->removeFromParent();
        EXPECT_FALSE(engine::isLive(root));
    }
}

// Holding the skill cell shows its tips; the owner drops the cell while the touch is held and
// the cell goes with its node: the end of the touch touches nothing freed.
TEST_F(CellLifetimeTest, ASkillCellDroppedDuringATouchUsesNothingFreed) {
    auto holder = engine::Layout::create();
    ui->addChild(holder);
    // Outlives the block below, where the only strong pointer of the test is dropped.
    std::weak_ptr<CommonSkill> weak;
    {
        auto cell = CommonSkill::New(holder);
        cell->setPosition({100, 100});
        cell->setData(101, 2);
        cell->addListener();
        weak = cell;
    }
    frames();
    ASSERT_FALSE(weak.expired()) << "the root holds the cell";
    auto& touch = engine::EventDispatcher::getInstance();
    // The touch begins and is left held; the tips list has one entry while the finger is down.
    touch.touchBegan(1, ui->convertToWorldSpace({110, 110}));
    EXPECT_EQ(common::CommonTipsManager::getInstance().tipsList().size(), 1u);
    // Locking gives a strong pointer for the length of the DeleteMe call; it is reset straight
    // after, so the test itself does not keep the cell alive.
    auto cell = weak.lock();
    cell->DeleteMe();
    cell.reset();
    frames();
    EXPECT_TRUE(weak.expired()) << "released with its root";
    // Ends the same touch, id 1, at the same point once the cell is gone. Nothing is asserted
    // afterwards: the check is that the dispatcher and the following frames get through without
    // using the freed cell.
    touch.touchEnded(1, ui->convertToWorldSpace({110, 110}));
    frames();
}

// A cell or slot built without a parent waits for its owner, through frames, and is shown once
// added; one dropped before that goes with its unused tree.
TEST_F(CellLifetimeTest, WithoutAParentACellWaitsForItsOwner) {
    // The widget classes are handled through shared_ptr<void>, so one loop can serve them all.
    // make also hands out the root, and attach must cast back to the very class its own row
    // created.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<void>(engine::NodePtr&)> make;
        std::function<void(const std::shared_ptr<void>&)> attach;
    };
    const std::vector<Case> cases = {
        {"CellItem",
         [](engine::NodePtr& root) {
             auto slot = CellItem::New();
             root = slot->getRootWnd();
             return std::shared_ptr<void>(slot);
         },
         [this](const std::shared_ptr<void>& o) {
             static_cast<CellItem*>(o.get())->setParent(ui);
         }},
        {"GoodsItem",
         [](engine::NodePtr& root) {
             auto cell = GoodsItem::New();
             root = cell->getRootWnd();
             return std::shared_ptr<void>(cell);
         },
         [this](const std::shared_ptr<void>& o) {
             static_cast<GoodsItem*>(o.get())->setParent(ui);
         }},
        {"AwardItem",
         [](engine::NodePtr& root) {
             auto cell = AwardItem::New();
             root = cell->getRoot();
             return std::shared_ptr<void>(cell);
         },
         [this](const std::shared_ptr<void>& o) {
             ui->addChild(static_cast<AwardItem*>(o.get())->getRoot());
         }},
        {"CommonSkill",
         [](engine::NodePtr& root) {
             auto cell = CommonSkill::New();
             root = cell->getRootWnd();
             return std::shared_ptr<void>(cell);
         },
         [this](const std::shared_ptr<void>& o) {
             ui->addChild(static_cast<CommonSkill*>(o.get())->getRootWnd());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::NodePtr root;
        std::shared_ptr<void> owner = c.make(root);
        // Watches the widget itself, while root watches its node: the two can end at different
        // moments.
        const std::weak_ptr<void> weak = owner;
        frames();
        ASSERT_TRUE(engine::isLive(root)) << "made without a parent, kept by its owner";
        c.attach(owner);
        EXPECT_EQ(root->getParent(), ui.get());
        // Ownership has changed hands by now. Before attach the test's pointer kept the tree
        // alive; after it the parented root keeps the widget, so dropping owner must change
        // nothing.
        owner.reset();
        frames();
        EXPECT_TRUE(engine::isLive(root));
        EXPECT_FALSE(weak.expired()) << "now the root holds it";
        // The test still holds root strongly here, yet the widget has to go within a frame: its
        // release follows from the root leaving its parent, not from the node being destroyed.
        root->removeFromParent();
        frames(1);
        EXPECT_TRUE(weak.expired()) << "let go with its root";

        // The second half builds a fresh widget that is never attached. make overwrites root,
        // which lets go of the node from the first half.
        std::shared_ptr<void> unused = c.make(root);
        frames();
        unused.reset();
        frames(2);
        // root is still a set pointer at this point, so isLive tells more than whether the pointer
        // is null.
        EXPECT_FALSE(engine::isLive(root)) << "dropped unused: its tree goes with it";
    }
}

// Moving a slot, or an item cell between slots, after their first frame keeps both alive.
TEST_F(CellLifetimeTest, MovingASlotOrAnItemCellKeepsIt) {
    auto left = engine::Layout::create();
    auto right = engine::Layout::create();
    ui->addChild(left);
    ui->addChild(right);
    std::weak_ptr<CellItem> slotA;
    std::weak_ptr<CellItem> slotB;
    std::weak_ptr<GoodsItem> cell;
    {
        // The strong pointers end with this block, leaving the three widgets to their parent left.
        // What follows locks the weak pointers only for single calls.
        auto a = CellItem::New(left);
        auto b = CellItem::New(left);
        auto g = GoodsItem::New(left);
        g->setData(goods());
        slotA = a;
        slotB = b;
        cell = g;
    }
    frames();
    // A move takes the root from one parent and gives it to another. The frames after it would
    // bring out a release that mistook the move for the end of the widget.
    slotA.lock()->setParent(right);
    frames();
    ASSERT_FALSE(slotA.expired());
    EXPECT_EQ(slotA.lock()->getRootWnd()->getParent(), right.get());

    cell.lock()->setParent(right);
    frames();
    ASSERT_FALSE(cell.expired());
    slotA.lock()->addGoodsItem(cell.lock()->getRootWnd());
    frames();
    ASSERT_FALSE(cell.expired());
    EXPECT_FALSE(slotA.lock()->isEmpty());
    // The cell goes straight from one slot to the other without removeGoodsItem on the first. Its
    // node must leave the first container by itself, so slotA ends with 0 children.
    slotB.lock()->addGoodsItem(cell.lock()->getRootWnd());
    frames();
    ASSERT_FALSE(cell.expired());
    EXPECT_EQ(cell.lock()->getRootWnd()->getParent(), slotB.lock()->goods_container.get());
    EXPECT_EQ(slotA.lock()->goods_container->getChildrenCount(), 0u);

    // Being alive is not enough: after all the moves the cell must still react to a tap and report
    // its own bid.
    cell.lock()->setDefaultTip();
    tips.clear();
    tap(*cell.lock()->getRootWnd());
    EXPECT_EQ(tips, (std::vector<int64_t>{kBid}));

    // Unlike the moves above, nothing takes the node in afterwards, so one frame later the cell is
    // released.
    slotB.lock()->removeGoodsItem();
    frames(1);
    EXPECT_TRUE(cell.expired()) << "taken out of its slot, the cell goes";
}

// DeleteMe on a widget that nothing but its root holds: emptying the root lets the widget go,
// and the widget still has its own members to clear, so it must stay whole until it is done.
TEST_F(CellLifetimeTest, DeleteMeOfAWidgetHeldOnlyByItsRootFinishesWhole) {
    const std::string image = "images/panel_rgb_30x20.png";
    struct Case {
        const char* name;
        // Makes the widget on `ui`, keeping no pointer of its own; gives its root and a call of
        // its DeleteMe through a plain pointer.
        std::function<std::pair<engine::NodePtr, std::function<void()>>(std::weak_ptr<void>&)> make;
    };
    // The closure copies a raw pointer and so adds no owner. Capturing a shared_ptr here would
    // keep the widget alive through DeleteMe and defeat the test.
    auto byPointer = [](auto* widget) { return [widget] { widget->DeleteMe(); }; };
    const std::vector<Case> cases = {
        {"GoodsItem",
         [&](std::weak_ptr<void>& weak) {
             auto w = GoodsItem::New(ui);
             w->setData(goods());
             weak = w;
             return std::pair{engine::NodePtr(w->getRootWnd()), std::function(byPointer(w.get()))};
         }},
        {"AwardItem",
         [&](std::weak_ptr<void>& weak) {
             auto w = AwardItem::New(ui);
             w->setData(kBid, 3);
             weak = w;
             return std::pair{engine::NodePtr(w->getRoot()), std::function(byPointer(w.get()))};
         }},
        {"CellItem",
         [&](std::weak_ptr<void>& weak) {
             auto w = CellItem::New(ui);
             weak = w;
             return std::pair{engine::NodePtr(w->getRootWnd()), std::function(byPointer(w.get()))};
         }},
        {"CommonSkill",
         [&](std::weak_ptr<void>& weak) {
             auto w = CommonSkill::New(ui);
             w->setData(101, 2);
             weak = w;
             return std::pair{engine::NodePtr(w->getRootWnd()), std::function(byPointer(w.get()))};
         }},
        {"NumberType",
         [&](std::weak_ptr<void>& weak) {
             // This widget is reached through its panel member, which serves as the root here.
             auto w = NumberType::New([](int) {}, ui);
             weak = w;
             return std::pair{engine::NodePtr(w->panel), std::function(byPointer(w.get()))};
         }},
        {"TabButton",
         [&](std::weak_ptr<void>& weak) {
             auto w = TabButton::New(ui, image, image);
             weak = w;
             return std::pair{engine::NodePtr(w->getRoot()), std::function(byPointer(w.get()))};
         }},
        {"TabSelectBtn",
         [&](std::weak_ptr<void>& weak) {
             auto w = TabSelectBtn::New(ui, image, image, "", {});
             weak = w;
             return std::pair{engine::NodePtr(w->getRoot()), std::function(byPointer(w.get()))};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::weak_ptr<void> weak;
        auto [node, deleteMe] = c.make(weak);
        const engine::NodeWeak root = node;
        // The strong node pointer from make is dropped before the frames, so that the parent is
        // what holds the root, and the root what holds the widget.
        node.reset();
        frames();
        ASSERT_FALSE(weak.expired()) << "the root holds the widget";
        // The last owner lets go during this call. The next line expects the widget to be gone as
        // soon as the call returns, with no frame in between.
        deleteMe();
        EXPECT_TRUE(weak.expired()) << "released with its holder";
        // The root itself may or may not outlast the widget; if it does, it must have no children
        // left.
        if (const engine::NodePtr left = root.lock()) {
            EXPECT_EQ(left->getChildrenCount(), 0u) << "an emptied root stays empty";
        }
        // Further frames would run anything still scheduled for the released widget.
        frames();
    }
}

}  // namespace
