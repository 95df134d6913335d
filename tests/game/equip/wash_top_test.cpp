/*
 * Checks the upper part of the wash screen, EquipStarTop, together with the skill tip box it
 * opens. Most tests make a sword record with chosen wash lines, score and skill, hand it to
 * setDataVo, and then compare the names, texts and positions of the nodes drawn. Others act on the
 * drawn view: they tap the preview button, play the server's wash answer, or answer the alert that
 * appears for items under level 40. Tips, alerts and the forge live outside the view in shared
 * managers, so tests look them up there and close what would otherwise be carried into the next
 * step.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/backpack/back_pack_const.h"
#include "game/equip/attr_view_fixture.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/ui/xilian/equip_star_top.h"
#include "game/equip/ui/xilian/xilian_skill_tips.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/forge_open_tab.h"
#include "services/view_manager.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"

namespace {

using common::GoodsVo;
using engine::Value;
namespace Tab = game::EQUIP_OPEN_TYPE;
namespace Bag = game::BackPackConst::Bag_Code;
using Ext = GoodsVo::AttrExt;

// Wash entries {code, value, state} as the server lists them.
Value washList(std::initializer_list<std::tuple<int64_t, int64_t, int64_t>> entries) {
    // Order matters to the callers: the view draws the last entry first.
    Value list = Value::table();
    for (const auto& [code, value, state] : entries) {
        Value e = Value::table();
        e.set("code", code);
        e.set("value", value);
        e.set("state", state);
        list.append(e);
    }
    return list;
}

void tapAt(const engine::Node& node, engine::Vec2 local) {
    engine::EventDispatcher::getInstance().tap(node.convertToWorldSpace(local));
}

class WashTopTest : public equip_testing::EquipViewTest {
  protected:
    // The base fixture supplies the host, and the preview button's picture is written before the
    // view that uses it is built.
    void SetUp() override {
        EquipViewTest::SetUp();
        image("resource/btn/btn2.png");
        top = game::EquipStarTop::New(game::EquipCtrl::getInstance(), host, Tab::XI_LIAN);
    }
    void TearDown() override {
        checkScreensLeftOpen();
        top->DeleteMe();
        EquipViewTest::TearDown();
    }
    // A score of 0 leaves the grade hidden and a skill of 0 leaves out the skill line, so the
    // defaults give a record with wash lines alone.
    common::GoodsVoPtr washed(const Value& list, int64_t score = 0, int64_t skill = 0) {
        auto vo = sword(0, {{Ext::skill_score, score}, {Ext::xilian_skill, skill}});
        vo->setAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr, list);
        return vo;
    }
    // A missing line gives {-1, -1}. Two missing lines are then 0 apart and not the 24 expected,
    // so the test fails on numbers instead of following a null pointer.
    engine::Vec2 at(const std::string& name) const {
        const auto node = find(top->xilian_container, name);
        return node ? node->getPosition() : engine::Vec2{-1, -1};
    }
    void preview() {
        const auto* btn = top->skill_effect->getRoot();
        tapAt(*btn, {btn->getContentSize().width / 2, btn->getContentSize().height / 2});
    }
    std::shared_ptr<game::EquipStarTop> top;
};

TEST_F(WashTopTest, WashLinesFillColumnsOfThreeFromTheLastEntry) {
    // hp_max 109, atk_speed 111, atk_s 105, hit 112
    top->setDataVo(washed(washList({{109, 10, 1}, {111, 12, 0}, {105, 7, 1}}), 0, 102));
    EXPECT_EQ(textOf(top->xilian_container, "xilian_1_name"), "物攻");  // the third entry
    EXPECT_EQ(textOf(top->xilian_container, "xilian_3_name"), "生命");
    EXPECT_EQ(textOf(top->xilian_container, "xilian_2_value"), "-12");
    EXPECT_EQ(textOf(top->xilian_container, "xilian_1_value"), "+7");
    EXPECT_DOUBLE_EQ(at("xilian_1_name").y - at("xilian_2_name").y, 24);
    EXPECT_DOUBLE_EQ(at("xilian_2_name").y - at("xilian_3_name").y, 24);
    // The skill takes the next line after the wash lines at the same spacing of 24, as if it were
    // a fourth one.
    EXPECT_DOUBLE_EQ(at("xilian_3_name").y - at("xilian_skill").y, 24);
    EXPECT_EQ(textOf(top->xilian_container, "xilian_skill"), "[精准]命中率+3%");

    top->setDataVo(washed(washList({{109, 1, 1}, {111, 2, 1}, {105, 3, 1}, {112, 4, 1}})));
    EXPECT_EQ(textOf(top->xilian_container, "xilian_4_name"), "生命");  // the first entry
    EXPECT_DOUBLE_EQ(at("xilian_4_name").x - at("xilian_1_name").x, 150);
    EXPECT_DOUBLE_EQ(at("xilian_4_name").y, at("xilian_1_name").y);
    // The skill line of the previous record must be gone, since this one has skill 0.
    EXPECT_EQ(find(top->xilian_container, "xilian_skill"), nullptr);
}

// A skill whose text wraps at 390 starts on the line under the wash lines, as a one-line skill
// does, and runs on downwards, clear of the wash lines.
TEST_F(WashTopTest, AWrappedSkillLineRunsDownFromTheLineUnderTheWashLines) {
    const Value lines = washList({{109, 10, 1}, {111, 12, 0}, {105, 7, 1}});
    top->setDataVo(washed(lines, 0, 102));
    // Measured on the screen, because the check concerns the edges of the drawn text and not the
    // anchor point, which may lie elsewhere in a taller label.
    const auto skillBox = [&] {
        const auto node = find(top->xilian_container, "xilian_skill");
        return node ? testing_support::screenBox(*node) : engine::Rect{};
    };
    // The short skill 102 gives the reference height that the wrapped text of skill 121 has to
    // start from.
    const double oneLineTop = skillBox().getMaxY();
    top->setDataVo(washed(lines, 0, 121));
    const auto skill =
        std::dynamic_pointer_cast<common::RichLabel>(find(top->xilian_container, "xilian_skill"));
    ASSERT_TRUE(skill);
    // Guards the rest of the test: if the text fitted on one line, the checks below would no
    // longer say anything about wrapping.
    ASSERT_GT(skill->getLineCount(), 1u) << "the shipped text of skill 121 wraps";
    const engine::Rect box = skillBox();
    EXPECT_NEAR(box.getMaxY(), oneLineTop, 0.5);
    const engine::Rect last =
        testing_support::screenBox(*find(top->xilian_container, "xilian_3_name"));
    // Heights grow upwards, so the skill's upper edge may not rise above the lower edge of the
    // third wash line, give or take half a point.
    EXPECT_LE(box.getMaxY(), last.getMinY() + 0.5);
}

TEST_F(WashTopTest, GradeLetterAndBaseAttributes) {
    top->setDataVo(washed(washList({}), 0));
    EXPECT_FALSE(top->pingfen_img->isVisible());
    EXPECT_FALSE(top->lev_img->isVisible());
    // Written before the record with score 5 is shown, so that the letter belonging to that score
    // has a picture to load.
    image("resource/common/SS.png");
    top->setDataVo(washed(washList({}), 5));
    EXPECT_TRUE(top->pingfen_img->isVisible());
    EXPECT_EQ(top->lev_img->describe(), "resource/common/SS.png");
    EXPECT_EQ(textOf(top->root_wnd, "power_label"), "战力  0");
    // atk_speed first, then the row's own order.
    const auto first = find(top->attr_container, "attr_name_atk_speed")->getPosition();
    EXPECT_EQ(textOf(top->attr_container, "attr_name_atk_speed"), "速度");
    EXPECT_GT(first.y, find(top->attr_container, "attr_name_hp_max")->getPositionY());
    // Names and values form two columns, with the value starting 50 to the right of its name.
    EXPECT_DOUBLE_EQ(find(top->attr_container, "attr_value_atk_speed")->getPositionX() - first.x,
                     50);
}

TEST_F(WashTopTest, ThePreviewButtonWearsTheButtonPicture) {
    const std::string path = common::PathTool::getBtnRes("btn2");
    // Guards the search below, which would shrink to "normal=" if the path were empty.
    ASSERT_FALSE(path.empty());
    EXPECT_NE(top->skill_effect->getButton()->describe().find("normal=" + path), std::string::npos);
}

TEST_F(WashTopTest, WashSuccessFlashesEveryLineOfTheBagRecord) {
    // Supplies the skeleton that the flashes are made from, before anything tries to play it.
    testing_support::writeSkeleton(writableDir(), "E60509", {{"E60509", 1, {}}});
    // The flashes on the wash lines: "<skeleton> @x,y".
    const auto flashes = [this] {
        std::vector<std::string> out;
        for (const engine::NodePtr& child : top->xilian_container->getChildren()) {
            // The flashes share their container with the wash labels, so children of other types
            // are passed over.
            const auto* spine = dynamic_cast<const engine::SkeletonAnimation*>(child.get());
            if (!spine) continue;
            const std::string d = spine->describe();
            // Cuts off the description up to its first space and keeps the rest, here "t0=E60509",
            // then adds the position in whole points.
            out.push_back(d.substr(d.find(' ') + 1) + " @" +
                          std::to_string(static_cast<int>(spine->getPositionX())) + "," +
                          std::to_string(static_cast<int>(spine->getPositionY())));
        }
        return out;
    };
    // The answer is matched with a record in the bag, so the sword must lie there under its id,
    // with the same two lines and the skill that the answer carries.
    bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": 30101, "pos": 1, "object": 1,
        "attrs_ext": [{"attr_code": 5, "attr_val": 102}],
        "attrs_ext_list": [{"id": 1, "attr": [{"code": 109, "value": 1, "state": 1},
                                              {"code": 111, "value": 2, "state": 0}]}]}])");
    top->setDataVo(held(Bag::ROLE_EQUIP, kSwordId));
    // The server's wash answer for an item, with the record's two lines and its skill.
    const auto washAnswer = [this](int64_t id) {
        play(R"([{"send": 10529, "fields": {"code": 1, "code_bag": )" +
             std::to_string(Bag::ROLE_EQUIP) + R"(, "eqm_item_id": )" + std::to_string(id) +
             R"(, "refine": 102, "attr": [{"code": 109, "value": 1, "state": 1},
                                         {"code": 111, "value": 2, "state": 0}]}}])");
    };
    // The bag has no item 99, so the success code alone is not enough to start a flash.
    washAnswer(99);
    EXPECT_TRUE(flashes().empty()) << "an item no longer in its bag plays nothing";
    top->setVisible(false);  // hidden tops flash too
    washAnswer(kSwordId);
    // Each plays once (no loop) and goes when it ends.
    EXPECT_EQ(flashes(), (std::vector<std::string>{"t0=E60509 @60,118", "t0=E60509 @60,94",
                                                   "t0=E60509 @60,70"}));
    // 40 steps of a thirtieth of a second come to about 1.33 seconds, by which time the flashes
    // must have ended and left the container.
    for (int i = 0; i < 40; ++i)
        step(1.0 / 30);
    EXPECT_TRUE(flashes().empty());
}

TEST_F(WashTopTest, PreviewListsTheSkillsUnlockedUpToTheItemLevel) {
    auto& tips = common::CommonTipsManager::getInstance();
    // Reads the newest tip and returns its skill names from top to bottom. The two markers keep
    // "nothing opened" apart from "a tip of another kind opened", which an empty list would not.
    auto shownSkills = [&]() -> std::vector<std::string> {
        if (tips.tipsList().empty()) return {"<no box>"};
        auto box = std::dynamic_pointer_cast<game::XilianSkillTips>(tips.tipsList().back());
        if (!box) return {"<other box>"};
        std::vector<std::pair<double, std::string>> lines;
        for (const auto& c : box->root_wnd->getChildren())
            if (c->getName() == "skill") lines.push_back({-c->getPositionY(), c->describe()});
        std::sort(lines.begin(), lines.end());
        std::vector<std::string> out;
        for (const auto& [y, text] : lines)
            out.push_back(text.substr(0, text.find("：")));
        return out;
    };
    itemRow(30160, {{"lev", Value(60)}, {"type", Value(104)}});
    top->setDataVo(loose(30160));
    preview();
    // 108, 120, 121 (from 40), then 102, 154 (from 60)
    EXPECT_EQ(shownSkills(), (std::vector<std::string>{"[杏林国手]", "[珠光宝气]", "[炼丹术]",
                                                       "[精准]", "[再生]"}));
    // Closed before the next preview, so that the last tip in the list is the one that preview
    // opened.
    tips.hideTips();
    // At level 50 the two skills that start at 60 drop out, and three of the five are left.
    top->setDataVo(sword());  // level 50
    preview();
    EXPECT_EQ(shownSkills().size(), 3u);
    tips.hideTips();

    // Same level as the first item but type 101, for which the button opens a different kind of
    // tip instead of a skill list.
    itemRow(30161, {{"lev", Value(60)}, {"type", Value(101)}});
    top->setDataVo(loose(30161));
    preview();
    EXPECT_EQ(shownSkills(), (std::vector<std::string>{"<other box>"}));
}

TEST_F(WashTopTest, BelowTheWashLevelEveryShowingAsksToLevelUp) {
    // Level 30 lies below the limit of 40 that the alert names.
    itemRow(30102, {{"lev", Value(30)}, {"type", Value(104)}});
    auto scene = services::ViewManager::getInstance().getMainScene();
    top->setDataVo(loose(30102));
    EXPECT_NE(find(scene, "power_label"), nullptr);  // drawn before the alert
    int alerts = 0;
    // Walks the whole scene, since the alert is not a child of the view. It is a std::function
    // because the lambda has to call itself by name.
    std::function<void(const engine::NodePtr&)> count = [&](const engine::NodePtr& n) {
        if (n->describe().find("洗练需40级以上装备，请先升级装备") != std::string::npos) ++alerts;
        for (const auto& c : n->getChildren())
            count(c);
    };
    count(scene);
    // Exactly one: a single showing may not stack two alerts.
    EXPECT_EQ(alerts, 1);
}

// The visible node under root whose own text is exactly `text`.
engine::NodePtr labelled(const engine::NodePtr& root, const std::string& text) {
    // A null root is allowed, so a caller may pass on a failed lookup. A hidden node ends the
    // search of its branch, because its children are not visible either.
    if (!root || !root->isVisible()) return nullptr;
    if (auto* l = dynamic_cast<engine::Label*>(root.get()); l && l->getString() == text)
        return root;
    // Depth first: the first match in child order is returned.
    for (const auto& c : root->getChildren())
        if (auto hit = labelled(c, text)) return hit;
    return nullptr;
}

TEST_F(WashTopTest, TheWashLevelAlertHasItsConfirmOnTheLeftAndItOpensTheForge) {
    itemRow(30102, {{"lev", Value(30)}, {"type", Value(104)}});
    auto scene = services::ViewManager::getInstance().getMainScene();
    // Looks the buttons up anew each time, since each showing of the item raises its own alert.
    // Without an alert both results are null and the ASSERT after the call stops the test.
    const auto buttons = [&] {
        const engine::NodePtr alert = find(scene, "common_alert");
        return std::make_pair(labelled(alert, "确定"), labelled(alert, "取消"));
    };
    top->setDataVo(loose(30102));
    auto [confirm, cancel] = buttons();
    ASSERT_TRUE(confirm && cancel);
    EXPECT_LT(confirm->convertToWorldSpace({0, 0}).x, cancel->convertToWorldSpace({0, 0}).x);
    // Cancelling must leave the forge closed, which openForgeTab reports as an empty string.
    tapAt(*cancel, {cancel->getContentSize().width / 2, cancel->getContentSize().height / 2});
    step(0.1);
    EXPECT_EQ(forge_testing::openForgeTab(), "");

    // Showing the same item again asks again, so the earlier cancel is not remembered.
    top->setDataVo(loose(30102));
    std::tie(confirm, cancel) = buttons();
    ASSERT_TRUE(confirm);
    tapAt(*confirm, {confirm->getContentSize().width / 2, confirm->getContentSize().height / 2});
    step(0.1);
    EXPECT_EQ(forge_testing::openForgeTab(), Tab::STRENGTHEN);
    // The forge was opened by this test and has to be closed here, because TearDown goes on to
    // check for screens left open.
    game::EquipForgeCtrl::getInstance().closeEquipForge();
}

class SkillTipsTest : public equip_testing::EquipViewTest {};

TEST_F(SkillTipsTest, BoxReadsTopLineSkillsBottomLineAndSkipsUnknownIds) {
    auto box = game::XilianSkillTips::New();
    // Three ids go in and 999 has no skill behind it, so two skill lines are expected between the
    // top and bottom lines.
    box->open(Value::array({Value(102), Value(999), Value(103)}));
    std::vector<std::pair<double, std::string>> lines;
    for (const auto& c : box->root_wnd->getChildren())
        if (!c->getName().empty()) lines.push_back({-c->getPositionY(), c->getName()});
    std::sort(lines.begin(), lines.end());
    std::vector<std::string> order;
    for (const auto& [y, name] : lines)
        order.push_back(name);
    // The names are compared in order, so a skill drawn above the top line or below the bottom one
    // would fail as well.
    EXPECT_EQ(order, (std::vector<std::string>{"top_line", "skill", "skill", "bottom_line"}));
    EXPECT_DOUBLE_EQ(box->getContentSize().width, 350);
    box->close();
}

TEST_F(SkillTipsTest, ClosesOnAnOutsideTouchOrAfterTenSeconds) {
    auto& tips = common::CommonTipsManager::getInstance();
    auto made = tips.showXilianSkillTips(Value::array({Value(102)}), {400, 400});
    auto box = std::dynamic_pointer_cast<game::XilianSkillTips>(made);
    ASSERT_TRUE(box);
    const engine::Size size = box->getContentSize();
    // The tap goes to the middle of the box, using its own size, so it stays inside wherever the
    // manager placed the box.
    tapAt(*box->root_wnd, {size.width / 2, size.height / 2});
    // The test's pointer keeps the object alive after closing, so whether bg_root still has a
    // parent is what tells if the box is on the screen.
    EXPECT_NE(box->bg_root->getParent(), nullptr) << "a touch on the box keeps it";
    // A point near the corner of the screen, far from the box asked for at 400, 400.
    engine::EventDispatcher::getInstance().tap({5, 5});
    EXPECT_EQ(box->bg_root->getParent(), nullptr);

    // A fresh box, so the ten seconds are counted from this opening and not from the earlier one.
    made = tips.showXilianSkillTips(Value::array({Value(102)}), {400, 400});
    box = std::dynamic_pointer_cast<game::XilianSkillTips>(made);
    step(9.9);
    EXPECT_NE(box->bg_root->getParent(), nullptr);
    // Brings the total to 10.1 seconds. The two checks enclose the limit: the box is still there
    // at 9.9 and gone now, without a touch.
    step(0.2);
    EXPECT_EQ(box->bg_root->getParent(), nullptr);
}

}  // namespace
