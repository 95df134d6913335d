#include <gtest/gtest.h>

#include <string>

#include "common/custom_button.h"
#include "engine/core/event_dispatcher.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/tips_fixture.h"
#include "game/title/title.h"

namespace {

using engine::Value;

constexpr int64_t kSexItem = 30001;
constexpr const char* kTitleQuestion = "称号，变性将会丢失该称号，是否继续？";
constexpr const char* kFinalQuestion = "一经确认，再无反悔。";

// The sex-change item asks the title service for the role's titles before the change.
class TitleCtrlTest : public tips_testing::TipsTest {
  protected:
    void SetUp() override {
        TipsTest::SetUp();
        installItems({{.bid = kSexItem,
                       .name = "变性丹",
                       .use_type = {1},
                       .client_effect = "bian_xing",
                       .desc = "d"}});
        Value titles = Value::table();
        for (const int64_t bid : {11050, 11150}) {
            Value row = Value::table();
            row.set("name", "称号" + std::to_string(bid));
            titles.set(bid, row);
        }
        replaceTable("Title", titles);
        play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "lev": 50, "sex": 0}},
                 {"send": 10302, "fields": {"lev": 50}}])");
    }

    // The player opens the item's tips from the bag and taps "使用".
    void tapUse() {
        const Value vo = addToBag({bagItem(900, kSexItem, 1)})[0];
        Value self = Value::table();
        self.set("rid", 7);
        tips = game::GoodsTips::New();
        tips->setDataVo(vo, true, true, self);
        ASSERT_NE(tips->use_btn, nullptr);
        engine::EventDispatcher::getInstance().tap(screenCentre(*tips->use_btn->getRoot()));
    }

    // The text of the question on the message layer that holds `part`.
    static std::string question(const std::string& part) {
        return textOf(withText(*msgLayer(), part, false));
    }

    static void confirm() {
        engine::Node* ok = withText(*msgLayer(), "确定");
        ASSERT_NE(ok, nullptr);
        engine::EventDispatcher::getInstance().tap(screenCentre(*ok));
    }

    game::GoodsTipsPtr tips;
};

// The use asks 14901; the answer's titles are kept, and the warning names the preferred title
// held. Past both questions the item is used.
TEST_F(TitleCtrlTest, TheAnsweredTitleListNamesTheTitleTheChangeLoses) {
    tapUse();
    play(R"([{"expect": 14901, "timeout": 2},
             {"send": 14901, "fields": {"cur_bid": 11050, "xs_title_list": [
                 {"bid": 11050, "left_time": 0}, {"bid": 11150, "left_time": 3600}]}}])");
    const std::string warning = question(kTitleQuestion);
    EXPECT_NE(warning.find("称号11150"), std::string::npos) << warning;
    EXPECT_EQ(warning.find("称号11050"), std::string::npos) << warning;

    const game::TitleCtrl& titles = game::TitleCtrl::getInstance();
    EXPECT_EQ(titles.getCurBid(), 11050);
    ASSERT_EQ(titles.getTitleList().size(), 2u);
    EXPECT_EQ(titles.getTitleList()[1].bid, 11150);
    EXPECT_EQ(titles.getTitleList()[1].left_time, 3600);

    confirm();
    EXPECT_NE(question(kFinalQuestion).find("女儿身"), std::string::npos)
        << question(kFinalQuestion);
    confirm();
    play(R"([{"expect": 10505, "fields": {"item_id": 900, "use_num": 1}}])");
    EXPECT_TRUE(tips->isOpen()) << "the tips stay until the server reports the change";
}

// A role without any of the warned titles goes straight on to the last question.
TEST_F(TitleCtrlTest, WithoutAWarnedTitleTheChangeGoesOnToItsLastQuestion) {
    tapUse();
    play(R"([{"expect": 14901, "timeout": 2},
             {"send": 14901, "fields": {"cur_bid": 12000, "xs_title_list": [
                 {"bid": 12000, "left_time": 60}]}}])");
    EXPECT_EQ(withText(*msgLayer(), kTitleQuestion, false), nullptr) << question(kTitleQuestion);
    EXPECT_NE(question(kFinalQuestion).find("女儿身"), std::string::npos)
        << question(kFinalQuestion);
    EXPECT_EQ(game::TitleCtrl::getInstance().getTitleList().size(), 1u);
}

// The list pairs with the use on its own connection: a use made offline waits for nothing, so
// the next one asks at once, and a list that comes after the connection was lost opens no
// question by itself.
TEST_F(TitleCtrlTest, TheTitleListAnswersOnlyAUseOfItsOwnConnection) {
    peer.closeClient();
    pumpUntil([&] { return !net.IsLoginServerConnect(); });
    tapUse();
    reconnect();
    step(1);
    tapUse();
    play(R"([{"expect": 14901, "timeout": 2}])");

    reconnect();
    play(R"([{"send": 14901, "fields": {"cur_bid": 11150, "xs_title_list": [
                 {"bid": 11150, "left_time": 0}]}}])");
    EXPECT_EQ(withText(*msgLayer(), kTitleQuestion, false), nullptr) << question(kTitleQuestion);
    EXPECT_EQ(withText(*msgLayer(), kFinalQuestion, false), nullptr) << question(kFinalQuestion);
    EXPECT_EQ(game::TitleCtrl::getInstance().getCurBid(), 11150) << "the titles are kept";
}

}  // namespace
