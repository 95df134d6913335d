#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/goods_vo.h"
#include "engine/text/label.h"
#include "engine/widgets/text_atlas.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/ref/ref_goods_ui.h"
#include "game/chat/ref/ref_task_pages.h"
#include "game/chat/ref/ref_view.h"
#include "game/chat/window_fixture.h"

namespace {

using engine::Value;
using game::RefCtrl;
using game::RefGoodsUI;

class WindowRefReviewTest : public chat_testing::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        role(40);
    }
    // The bag page's main bag, the worn artifacts and the mingge bags hold just the item.
    static void onlyItem(const common::GoodsVoPtr& vo) {
        game::BackPackCtrl::getInstance().getData().clearBags();
        stockBag(RefGoodsUI::BACKPACK, {vo});
        stockBag(RefGoodsUI::ROLE_ARTIFACT, {vo});
        base::FeatureLinks::fill("YuanShenCtrl.getBackPackByArray",
                                 [vo](const std::vector<Value>&) {
                                     Value list = Value::table();
                                     list.append(common::GoodsVo::wrap(vo));
                                     return list;
                                 });
    }
};

// What the detail block holds by item kind: a fetter rune names its fetter level and shows its
// fetter skill, and the artifact page gives type 100 the power block, not a description.
TEST_F(WindowRefReviewTest, DetailsFollowTheItemKind) {
    itemRow(8101, "主符文", 41);
    itemRow(8102, "古剑", 100, "行囊里的东西");
    // The artifact asks for a career and a level.
    Value condition = Value::table();
    for (const auto& [key, value] : {std::pair<const char*, int64_t>{"career", 2}, {"lev", 30}}) {
        Value pair = Value::table();
        pair.append(Value(key));
        pair.append(Value(value));
        condition.append(pair);
    }
    base::Config::get("ItemData")[8102].set(15, condition);
    Value career = Value::table();
    career.set("name", Value("剑客"));
    Value careers = Value::table();
    careers.set(2, career);
    replaceTable("RoleCareer", careers);
    Value skill = Value::table();
    skill.set("name", Value("狐火"));
    skill.set("desc", Value("造成伤害"));
    Value skills = Value::table();
    skills.set(601, skill);
    replaceTable("Skill", skills);
    Value level = Value::table();
    level.set("skill_id", Value(601));
    Value levels = Value::table();
    levels.set(2, level);
    Value runes = Value::table();
    runes.set(8101, levels);
    replaceTable("RuneEffectDesc", runes);

    struct Case {
        const char* page;
        int64_t bid;
        int64_t fetter;
        const char* title;
        bool desc;  // the description block rather than the power block
        const char* text;
        const char* power = "";  // the stored power the power block shows
    };
    const Case cases[] = {
        {"goods", 8101, 2, "主符文  Lv.2", true, "造成伤害"},
        {"goods", 8101, 0, "主符文", true, ""},
        {"goods", 8102, 0, "古剑", true, "行囊里的东西"},
        {"artifact", 8102, 0, "古剑", false, "剑客  Lv.30", "555"},
    };
    for (const Case& c : cases) {
        auto vo = goods(7, c.bid);
        vo->setAttrExtByCode(common::GoodsVo::AttrExt::fetter_lev, c.fetter);
        vo->setAttrExtByCode(common::GoodsVo::AttrExt::power, 555);
        onlyItem(vo);
        auto* p = refPage<RefGoodsUI>(c.page);
        ASSERT_NE(p, nullptr) << c.page;
        tapOn(p->node()->findDescendantByName("goods_1"));
        const auto title =
            std::dynamic_pointer_cast<engine::Label>(p->detail()->findDescendantByName("title"));
        ASSERT_TRUE(title) << c.page << " " << c.bid;
        EXPECT_EQ(title->getString(), c.title);
        const std::string shown = screen(p->detail());
        EXPECT_EQ(shown.find("描述：") != std::string::npos, c.desc) << c.title;
        const auto power = std::dynamic_pointer_cast<engine::TextAtlas>(
            p->detail()->findDescendantByName("power_num"));
        EXPECT_EQ(power == nullptr, c.desc) << c.title;
        if (power) {
            EXPECT_EQ(power->getString(), c.power) << c.title;
        }
        EXPECT_NE(shown.find(c.text), std::string::npos) << c.title << "\n" << shown;
        RefCtrl::getInstance().closeView();
    }
}

// Closing the window while cells are still being laid out or a detail scroll is pending must
// leave nothing to run on the destroyed pages.
TEST_F(WindowRefReviewTest, ClosingWithWorkPendingRunsNothingLate) {
    Value missions = Value::table();
    for (int64_t i = 1; i <= 10; ++i) {
        Value config = Value::table();
        config.set("name", Value("任务"));
        Value m = Value::table();
        m.set("mis_bid", Value(i));
        m.set("mis_config", config);
        missions.append(m);
    }
    finishAchievements(10);
    base::FeatureLinks::fill("MissionCtrl.getAccessed",
                             [missions](const std::vector<Value>&) { return missions; });
    itemRow(8102, "古剑", 100);
    onlyItem(goods(7, 8102));

    for (const char* name : {"mission", "achieve", "goods"}) {
        auto* p = refPage<game::RefPage>(name);
        ASSERT_NE(p, nullptr) << name;
        if (auto cell = p->node()->findDescendantByName("goods_1")) tapOn(cell);
        RefCtrl::getInstance().closeView();
        frames(1);
        EXPECT_EQ(game::ChatWindows::getInstance().refView(), nullptr) << name;
    }
}

}  // namespace
