/*
 * Builds the head widgets and the model figure, feeds them data and reads back their public nodes.
 * The fixture first copies small pictures into the resource folder, because the widgets find their
 * images by path. Data comes in as a plain table, a config row or a partner record, and the checks
 * look at scale, position, visibility and texture. A widget keeps its child nodes and what it was
 * last given, so many checks depend on the calls before them and their order matters. Two tests
 * also put a widget on the UI layer and tap it, to follow a touch to its callback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/base_role.h"
#include "common/common_head.h"
#include "common/dialog_fixture.h"
#include "common/hero_photo_cell.h"
#include "common/path_tool.h"
#include "common/player_head.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"

using common::CommonHead;
using common::PlayerHead;
using engine::Value;
using engine::Vec2;

namespace {

class HeadCellsTest : public testing_support::DialogTest {
  protected:
    void SetUp() override {
        // The base fixture goes first, because addImage writes below its writable directory.
        DialogTest::SetUp();
        // One 24 by 16 picture under three names. The scale checks depend on its width of 24.
        for (const char* name : {"5", "7", "1001"})
            addImage("head", name, "badge_rgba_24x16.png");
        addImage("bg", "cell", "panel_rgb_30x20.png");
        // The only quality frame supplied is the one for quality 4, so tests that expect a frame
        // have to use that quality.
        addImage("bg", "quality_herocell4", "panel_rgb_30x20.png");
        addImage("common", "star_select", "panel_rgb_30x20.png");
    }
    void addImage(const std::string& folder, const std::string& name, const char* file) {
        const auto dir = writableDir() / "resource" / folder;
        // Several pictures go into one folder, so a folder that already exists is accepted, and a
        // file already there is overwritten instead of making the copy throw.
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(testing_support::dataDir() / "images" / file,
                                   dir / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    static Value headData(int64_t quality, int64_t res, int64_t stars) {
        Value v = Value::table();
        v.set("quality", Value(quality));
        v.set("res_id", Value(res));
        v.set("star_lev", Value(stars));
        return v;
    }
};

TEST_F(HeadCellsTest, ThePlayerHeadScalesItsPictureAndMakesItsPartsOnce) {
    auto plain = PlayerHead::create();
    EXPECT_EQ(plain->getContentSize(), engine::Size(74, 74));
    ASSERT_NE(plain->headbg, nullptr);
    EXPECT_EQ(plain->headbg->getLocalZOrder(), -1);
    // Leaving the argument out gives the default background, while an empty string means none at
    // all.
    auto bare = PlayerHead::create({}, std::string());
    EXPECT_EQ(bare->headbg, nullptr);

    const std::string path = common::PathTool::getHeadRes("5");  // 24 pixels wide
    plain->setHeadRes(path);
    // The 24 pixel picture is first brought to a width of 110 and then scaled by the default 0.55:
    // 110 / 24 * 0.55 is about 2.52.
    EXPECT_DOUBLE_EQ(plain->icon->getScale(), 110.0 / 24 * 0.55);
    EXPECT_EQ(plain->res, path);
    // The path is the same as before, yet the new scale has to be applied: 24 / 24 * 1 = 1.
    plain->setHeadRes(path, 1, 24);
    EXPECT_DOUBLE_EQ(plain->icon->getScale(), 1);

    plain->showHeadwear(5, 0.38, 0, -2);
    // Kept apart from the head's own member, so the node can still be asked for its parent after
    // the head has let go of it.
    auto wear = plain->wearHead;
    ASSERT_NE(wear, nullptr);
    EXPECT_DOUBLE_EQ(wear->getScale(), 0.38);
    plain->showHeadwear(5);  // same picture: scale kept
    EXPECT_EQ(plain->wearHead, wear);
    EXPECT_DOUBLE_EQ(wear->getScale(), 0.38);
    // Zero takes the headwear off: the member is cleared and the node leaves its parent, where the
    // left icon below is only hidden.
    plain->showHeadwear(0);
    EXPECT_EQ(plain->wearHead, nullptr);
    EXPECT_EQ(wear->getParent(), nullptr);

    plain->setLev("12");
    plain->setLev("13");
    EXPECT_EQ(plain->txtLev->getString(), "13");
    plain->setName("甲");
    plain->setName("乙");
    EXPECT_EQ(plain->txtName->getString(), "乙");
    plain->showLeftIcon(true, common::PathTool::getHeadRes("7"));
    EXPECT_EQ(plain->leader_icon->getPosition(), Vec2(0, 74));
    plain->showLeftIcon(false);
    EXPECT_FALSE(plain->leader_icon->isVisible());
}

TEST_F(HeadCellsTest, TheStarRowIsCentredAndReusesItsStars) {
    auto head = CommonHead::create();
    // Positions are relative to the middle of the background, so the row lies 13 from the edge at
    // minus half the height.
    const double y = 13 - head->bg->getContentSize().height / 2;
    struct Case {
        int64_t count;
        std::vector<double> xs;
    };
    // Stars are 18 apart and centred on 0, so the first of five is at -2 * 18 = -36 and the first
    // of two at -9. The case of two has to follow the case of five, since it checks that surplus
    // stars are hidden.
    const Case cases[] = {{3, {-18, 0, 18}}, {5, {-36, -18, 0, 18, 36}}, {2, {-9, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        head->showStar(c.count);
        // The list grows from three to five but does not shrink for two: the five stars stay, and
        // the last three are invisible.
        ASSERT_EQ(head->star_list.size(), c.count == 2 ? 5u : static_cast<size_t>(c.count));
        for (size_t i = 0; i < head->star_list.size(); ++i) {
            const bool shown = i < c.xs.size();
            EXPECT_EQ(head->star_list[i]->isVisible(), shown);
            if (shown) {
                EXPECT_EQ(head->star_list[i]->getPosition(), Vec2(c.xs[i], y));
            }
        }
    }
}

TEST_F(HeadCellsTest, TheCommonHeadReloadsOnlyWhatChanged) {
    auto head = CommonHead::create();
    head->setHeadData(headData(4, 1001, 2));
    auto texture = head->quality_bg->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_DOUBLE_EQ(head->head_icon->getScale(), 0.85);

    head->quality_bg->setTexture(engine::TexturePtr());  // marks a reload
    // Equal data is recognised and skipped, so the texture cleared behind the head's back stays
    // empty.
    head->setHeadData(headData(4, 1001, 2));
    EXPECT_EQ(head->quality_bg->getTexture(), nullptr);
    // Makes the head forget what it was last given, so the very same data is loaded again.
    head->dispose();
    head->setHeadData(headData(4, 1001, 2));
    EXPECT_NE(head->quality_bg->getTexture(), nullptr);

    // Rows that are missing change nothing.
    head->setMonData(99);
    head->setHeroData(99);
    EXPECT_EQ(head->quality, 4);
    Value mons = Value::table();
    // Same quality and picture as before with one star instead of two, so a changed star count
    // proves that the row was read.
    mons.set(3, headData(4, 1001, 1));
    base::Config::set("Mon", mons);
    head->setMonData(3);
    EXPECT_EQ(head->star_num, 1);

    int touched = 0;
    head->setPosition(300, 300);
    services::ViewManager::getInstance()
        .getLayerByTag(services::ViewMgrTag::UI_TAG)
        ->addChild(head);
    head->addTouchFunc([&](engine::Node&) { ++touched; });
    tap(*head->bg);
    EXPECT_EQ(touched, 1);

    // A face picture has no quality frame, and it uses a scale of 0.58 where head data gave 0.85.
    head->setHeadByFaceID(3);
    EXPECT_FALSE(head->quality_bg->isVisible());
    EXPECT_DOUBLE_EQ(head->head_icon->getScale(), 0.58);
}

TEST_F(HeadCellsTest, ThePartnerHeadShowsItsRecordAndClosedSlotsLockIt) {
    Value partners = Value::table();
    Value row = Value::table();
    row.set("resource", Value(int64_t{1001}));
    // The design row says 2 while the record below is made with 4. The fixture has a frame picture
    // for 4 and none for 2, which tells the two sources apart.
    row.set("quality", Value(int64_t{2}));
    partners.set(30501, row);
    base::Config::set("PartnerBase", partners);

    auto cell = common::HeroPhotoCell::create();
    EXPECT_EQ(cell->getContentSize(), engine::Size(119, 119));
    Value vo = common::PartnerVo::New(30501, 4, 2);
    vo.set("lev", Value(int64_t{37}));
    cell->setHeroVo(vo);
    EXPECT_NE(cell->quality_bg->getTexture(), nullptr);  // the colour's frame, not the row's
    EXPECT_NE(cell->head_icon->getTexture(), nullptr);
    ASSERT_NE(cell->lev_label, nullptr);
    EXPECT_EQ(cell->lev_label->getString(), "37");
    cell->showPartnerRebirth();
    ASSERT_NE(cell->rebirth_icon, nullptr);
    EXPECT_TRUE(cell->rebirth_icon->isVisible());

    // A partner without a design row keeps a cell (default picture), logged.
    cell->setHeroVo(common::PartnerVo::New(1, 4, 0));
    EXPECT_FALSE(cell->rebirth_icon->isVisible());
    cell->showPartnerRebirth();
    EXPECT_FALSE(cell->rebirth_icon->isVisible());

    // Closing the slot hides the picture and the level but keeps their nodes, and shows the lock
    // in their place.
    cell->openState();
    EXPECT_TRUE(cell->isLocked());
    EXPECT_FALSE(cell->head_icon->isVisible());
    EXPECT_FALSE(cell->lev_label->isVisible());
    ASSERT_NE(cell->lock_icon, nullptr);
    EXPECT_TRUE(cell->lock_icon->isVisible());
    cell->showPartnerRebirth();  // nothing to show on a closed slot
    EXPECT_FALSE(cell->rebirth_icon->isVisible());

    int touched = 0;
    cell->setPosition(300, 300);
    services::ViewManager::getInstance()
        .getLayerByTag(services::ViewMgrTag::UI_TAG)
        ->addChild(cell);
    // A locked cell adds 1 and an open one 10, so a total of 1 proves both that there was a single
    // call and that the cell was locked during it.
    cell->addCallBack([&](common::HeroPhotoCell& c) { touched += c.isLocked() ? 1 : 10; });
    tap(*cell->bg);
    EXPECT_EQ(touched, 1);
    // Selection still works on a closed slot.
    cell->setSelected(true);
    EXPECT_TRUE(cell->select_bg->isVisible());
}

TEST_F(HeadCellsTest, AModelFigureIsNeverEmptyAndForwardsItsAnimation) {
    auto figure = common::BaseRole::create("M30001", "", 2);
    ASSERT_NE(figure->skeleton(), nullptr);
    EXPECT_EQ(figure->skeleton()->getParent(), figure.get());
    EXPECT_EQ(figure->career(), 2);
    // Zero differs from the usual speed of 1, so reading it back from the skeleton shows that the
    // figure passed it on.
    figure->setTimeScale(0);
    EXPECT_DOUBLE_EQ(figure->skeleton()->getTimeScale(), 0);
    figure->setAnimation(0, "stand", true);  // the default skeleton lacks it: logged, no change
    // The unknown animation leaves the track empty; it does not start some other animation.
    EXPECT_EQ(figure->skeleton()->getCurrent(0), nullptr);
}

}  // namespace
