/*
 * Drives the equipment preview, a current card beside a next card, by feeding it server answers
 * and advancing time by hand. Each test builds a top on the fixture's host and gives it an item
 * with setDataVo; in the effect tests an answer about the worn sword then starts the animation.
 * While an effect plays, the cards keep their old content, and its end redraws them from the
 * record set last. The displayed strength runs inside a band: stored level 21 shows as +1 and 30
 * as +10.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/label_sizing.h"
#include "common/goods_item.h"
#include "engine/animation/skeleton_animation.h"
#include "game/backpack/back_pack_const.h"
#include "game/equip/attr_view_fixture.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_events.h"
#include "game/equip/ui/equip_attr_view.h"
#include "game/equip/ui/lev/equip_lev_top.h"
#include "game/equip/ui/strengthen/equip_strengthen_top.h"
#include "services/global_event.h"

namespace {

using common::GoodsVo;
using engine::Value;
namespace Tab = game::EQUIP_OPEN_TYPE;
namespace Ev = game::EquipEvents;
namespace Bag = game::BackPackConst::Bag_Code;

// The worn sword has id 11 in bag 2, and the simulated answers name that same pair, so worn() has
// to run before them. sword() and loose() items are handed straight to setDataVo.
class PreviewTopTest : public equip_testing::EquipViewTest {
  protected:
    void SetUp() override {
        EquipViewTest::SetUp();
        // Every effect here lasts 0.5 seconds, so step(0.6) runs past its end. E60531, the name
        // for displayed level 10, is left out on purpose: one test relies on its file being
        // absent.
        for (const char* e : {"E60508", "E60511", "E60520", "E60523", "E60524"})
            skeleton(e, 0.5);
        image("resource/txt/equip_ymj.png");
    }
    std::shared_ptr<game::EquipLevTop> top(const char* tab) {
        return game::EquipLevTop::New(game::EquipCtrl::getInstance(), host, tab);
    }
    // Names carry the prefix "effect_", as in "effect_E60523"; an empty string means that no model
    // is present.
    static std::string effect(const game::EquipLevTop& t) {
        return t.role_model ? t.role_model->getName() : "";
    }
    // The sword worn by the role, as the server sends it.
    common::GoodsVoPtr worn(int64_t intensify) {
        // Sending the whole bag again puts the sword back at the given level, which lets a loop
        // start every case from 21.
        bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": 30101, "pos": 1, "object": 1,
                                   "intensify_lev": )" +
                                 std::to_string(intensify) + "}]");
        return held(Bag::ROLE_EQUIP, kSwordId);
    }
    // The server's answers about the worn sword: strengthened to `newLev`, refined in quality,
    // levelled up in place.
    void strengthened(int64_t newLev) {
        play(R"([{"send": 10519, "fields": {"code": 1, "bag_code": 2, "eqm_item_id": 11,
                                            "lev": )" +
             std::to_string(newLev) + "}}]");
    }
    void refined() {
        play(R"([{"send": 10541, "fields": {"code": 1, "bag_code": 2, "eqm_item_id": 11,
                                            "grade": 1}}])");
    }
    void levelledUp() {
        play(R"([{"send": 10513, "fields": {"code": 1, "bag_code": 2, "eqm_item_id": 11,
                                            "eqm_item_id_new": 11, "eqm_item_bid_new": 30101}}])");
    }
    static std::string strength(const game::EquipAttrView& card) {
        return card.strength_label ? card.strength_label->getString() : "<none>";
    }
};

TEST_F(PreviewTopTest, StrengthenEffectFollowsTheDisplayedLevel) {
    // Levels 2 and 10 both fit 60521 plus the level, while level 1 has a name outside that
    // pattern. Past 10 there is no effect, and the name is empty.
    EXPECT_EQ(game::EquipLevTop::strengthEffectName(1), "E60520");
    EXPECT_EQ(game::EquipLevTop::strengthEffectName(2), "E60523");
    EXPECT_EQ(game::EquipLevTop::strengthEffectName(10), "E60531");
    EXPECT_EQ(game::EquipLevTop::strengthEffectName(11), "");

    auto t = top(Tab::STRENGTHEN);
    t->setDataVo(worn(21), Tab::STRENGTHEN);
    strengthened(22);  // 22 + 30 - 50 = 2
    EXPECT_EQ(effect(*t), "effect_E60523");
    EXPECT_TRUE(t->isPlaying());
}

TEST_F(PreviewTopTest, OneEffectAtATimeAndTheRedrawShowsTheLastRecord) {
    auto t = top(Tab::STRENGTHEN);
    auto vo = worn(21);
    t->setDataVo(vo, Tab::STRENGTHEN);
    strengthened(22);
    const auto first = t->role_model;
    // Level 23 displays as 3, which has a skeleton of its own in SetUp, so the unchanged model
    // shows that a running effect is kept and not that a file was lacking.
    strengthened(23);
    EXPECT_EQ(t->role_model, first);
    EXPECT_EQ(strength(*t->cur_equip), "+1");  // not redrawn while playing

    // A selection during the effect is recorded and drawn when it ends.
    auto other = sword(24);
    t->setDataVo(other, Tab::STRENGTHEN);
    EXPECT_EQ(strength(*t->cur_equip), "+1");
    step(0.6);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(t->role_model, nullptr);
    EXPECT_EQ(host->getChildByName("equip_lev_top")->getChildByName("effect_E60523"), nullptr);
    // +4 comes from the selected sword at 24. The answers for 22 and 23 would have given +2 and
    // +3.
    EXPECT_EQ(strength(*t->cur_equip), "+4");
    EXPECT_EQ(strength(*t->next_equip), "+5");
}

TEST_F(PreviewTopTest, EventsPlayOnlyForTheirKind) {
    // An empty effect means the answer must start nothing. The event name only labels the trace;
    // the answer is what reaches the top.
    struct Case {
        const char* kind;
        const char* event;
        std::function<void()> answer;
        const char* effect;
    };
    for (const Case& k :
         {Case{Tab::UPDATE_LEV, Ev::UPDATE_EQUIP_STRENGTH, [this] { strengthened(22); }, ""},
          Case{Tab::STRENGTHEN, Ev::EQUIP_LIANSHEN_SUCCESS, [this] { refined(); }, ""},
          Case{Tab::QUALITY, Ev::EQUIP_LIANSHEN_SUCCESS, [this] { refined(); }, "effect_E60508"},
          Case{Tab::UPDATE_LEV, Ev::UPDATE_EQUIP_LEV, [this] { levelledUp(); }, "effect_E60511"}}) {
        SCOPED_TRACE(std::string(k.kind) + " " + k.event);
        auto t = top(k.kind);
        t->setDataVo(worn(21), k.kind);
        k.answer();
        EXPECT_EQ(effect(*t), k.effect);
        // Deleted before the next case, so that the next answer finds only that case's top.
        t->DeleteMe();
    }
}

TEST_F(PreviewTopTest, AnotherKindStopsTheEffectAtOnce) {
    auto t = top(Tab::QUALITY);
    t->setDataVo(worn(21), Tab::QUALITY);
    refined();
    ASSERT_TRUE(t->isPlaying());
    // No time is stepped here: a change of kind cuts the effect off and redraws at once, whereas a
    // new item of the same kind waits for the end.
    t->setDataVo(sword(21), Tab::REFINE);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(t->role_model, nullptr);
    EXPECT_EQ(t->cur_equip->getType(), Tab::REFINE);
    EXPECT_NE(t->cur_equip->start_panel, nullptr);
}

TEST_F(PreviewTopTest, PreviewCardByRuleAnswer) {
    itemRow(30102, {{"lev", Value(30)}, {"type", Value(104)}});
    auto low = loose(30102);
    struct Case {
        const char* kind;
        common::GoodsVoPtr vo;
        bool named;      // the right card shows an item
        bool fullImage;  // the right card shows "equip_ymj"
    };
    // One top serves all the cases, so each setDataVo must also clear what the last one drew: the
    // full image of level 30 has to be gone in the two cases after it.
    auto t = top(Tab::STRENGTHEN);
    for (const Case& k :
         {Case{Tab::STRENGTHEN, sword(29), true, false},
          Case{Tab::STRENGTHEN, sword(30), false, true},
          Case{Tab::XI_LIAN, sword(10), false, false}, Case{Tab::QUALITY, low, false, false}}) {
        SCOPED_TRACE(std::string(k.kind) + " " + std::to_string(k.vo->intensify_lev));
        t->setDataVo(k.vo, k.kind);
        EXPECT_TRUE(shown(t->cur_equip->getRootWnd(), "equip_name"));
        EXPECT_EQ(shown(t->next_equip->getRootWnd(), "equip_name"), k.named);
        EXPECT_EQ(find(t->next_equip->getRootWnd(), "txt_image") != nullptr, k.fullImage);
    }
    EXPECT_EQ(strength(*t->next_equip), "<none>");
}

TEST_F(PreviewTopTest, MissingEffectFilesFinishAtOnceAndDeletionUnbinds) {
    auto t = top(Tab::STRENGTHEN);
    t->setDataVo(worn(29), Tab::STRENGTHEN);
    // 30 + 30 - 50 = 10 asks for E60531. With no file to play, the redraw happens within the
    // answer, and +10 shows without any step.
    strengthened(30);  // displayed level 10: no skeleton shipped in this test
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(strength(*t->cur_equip), "+10");

    t->DeleteMe();
    EXPECT_EQ(host->getChildByName("equip_lev_top"), nullptr);
    // The test still holds the object through t, so it is DeleteMe, not destruction, that has to
    // drop the event bindings.
    strengthened(30);  // nothing left to call
}

TEST_F(PreviewTopTest, StrengthNumberShowsTheBandLevelForASecond) {
    auto t = top(Tab::STRENGTHEN);
    // The number is 25 + 30 - 50 = 5, from the same sum as the effect's level.
    t->playStrengthNumEffect(50, 25);
    ASSERT_TRUE(t->strength_container);
    EXPECT_EQ(textOf(t->strength_container, "strength_value"), "\"5\"");  // the atlas text
    step(0.5);
    EXPECT_TRUE(t->strength_container);
    // 1.1 seconds in all, just past the second it stays. The container must leave the node tree as
    // well as the member.
    step(0.6);
    EXPECT_EQ(t->strength_container, nullptr);
    EXPECT_EQ(find(t->root_wnd, "strength_container"), nullptr);
}

// setDataVo takes no kind here, so the one given to New has to hold through both items, including
// the switch from a next level to the full image at 30.
TEST_F(PreviewTopTest, PlainTopKeepsItsKind) {
    auto t = game::EquipStrengthenTop::New(game::EquipCtrl::getInstance(), host, Tab::STRENGTHEN);
    t->setDataVo(sword(25));
    EXPECT_EQ(t->cur_equip->strength_label->getString(), "+5");
    EXPECT_EQ(t->next_equip->strength_label->getString(), "+6");
    t->setDataVo(sword(30));
    EXPECT_NE(find(t->next_equip->getRootWnd(), "txt_image"), nullptr);
}

}  // namespace
