#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/view/action_card_view.h"
#include "game/action/view/action_panel.h"
#include "services/global_event.h"

namespace {

using action_testing::ActionTest;
using engine::Value;

class MonthCardTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        base::FeatureLinks::fill("ChongzhiModel.getMonthCardTimeOut",
                                 [this](const base::Args&) { return Value(expiry); });
        base::FeatureLinks::fill("ChongzhiCtrl.request13901", [this](const base::Args&) {
            ++asked;
            return Value();
        });
    }
    void TearDown() override {
        if (auto w = ctrl().getMainPanel(); w->isOpen()) w->close();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    game::ActionPage* open(int64_t type) {
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 1078, "panel_type": )" +
             std::to_string(type) + R"(}]}},
                 {"expect": 16603}, {"send": 16603, "fields": {"bid": 1078}}])");
        return ctrl().getMainPanel()->currentPage();
    }
    int64_t expiry = 0;
    int asked = 0;
};

TEST_F(MonthCardTest, TheMonthCardAsksTheProductsOnceAndCountsTheDaysLeft) {
    auto* page = dynamic_cast<game::ActionCardView*>(open(15));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(asked, 1);
    services::GlobalEvent::getInstance().Fire(game::ActionCardView::MONTH_TIME_EVT);
    EXPECT_EQ(page->days_label->getString(), "剩余<div fontcolor=#00ff00>0</div>天");
    page->setDataVo(nullptr, true);
    EXPECT_EQ(asked, 1) << "asked once a page";
    const auto now = static_cast<int64_t>(net.getTime());
    expiry = now + 36 * 3600;
    page->setLeftDays();
    EXPECT_EQ(page->days_label->getString(), "剩余<div fontcolor=#00ff00>1</div>天");
    EXPECT_EQ(page->buy_btn->getLabel()->getString(), "已购买");
    // An expired card is not shown as bought; the days line stays.
    expiry = now - 10;
    ctrl().closePanel();
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    page = dynamic_cast<game::ActionCardView*>(open(15));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->days_label->getString(), "");
    EXPECT_TRUE(page->buy_btn->getLabel() == nullptr ||
                page->buy_btn->getLabel()->getString() != "已购买");
}

TEST_F(MonthCardTest, TheTwoCardsShowTheModelsValuesOrMinusOne) {
    Value forever = Value::table();
    forever.set("imperial_permanent_card_price", Value(198));
    forever.set("imperial_permanent_card_get_gold", Value(1980));
    forever.set("imperial_permanent_card_gold", Value(100));
    base::FeatureLinks::fill("ChongzhiModel.getForeverCard",
                             [forever](const base::Args&) { return forever; });
    base::FeatureLinks::fill("ChongzhiModel.getImperialCard",
                             [](const base::Args&) { return Value(1); });
    // A month-card record without values, as an edition without the rows gives it.
    base::FeatureLinks::fill("ChongzhiModel.getYuekaInfo",
                             [](const base::Args&) { return Value::table(); });
    auto* page = dynamic_cast<game::ActionCardViewCZ*>(open(16));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->item_list.size(), 2u);
    EXPECT_EQ(page->item_list[0].btn->getLabel()->getString(), "充值-1元");
    EXPECT_EQ(page->item_list[1].btn->getLabel()->getString(), "已激活");
    EXPECT_NE(page->item_list[1].line2->getString().find(">1980</div>"), std::string::npos);
}

}  // namespace
