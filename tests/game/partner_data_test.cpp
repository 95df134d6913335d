/*
 * Plays scripted server messages into the hero controller, then checks the partners it holds and
 * the events it fires. SetUp attaches a recorder to three partner events before it sends the bag,
 * so both tests start with partners 1 and 2 held and with a list that would show anything the bag
 * itself fired. Later messages add to the same list in firing order, which lets one comparison
 * check content and sequence together.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/game_events.h"
#include "game/game_services_fixture.h"
#include "game/hero/hero_equip_ctrl.h"
#include "services/global_event.h"
#include "support/log_capture.h"

namespace {

using engine::Value;
using game::HeroEquipCtrl;

class PartnerDataTest : public game_testing::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        auto& bus = services::GlobalEvent::getInstance();
        for (const char* e :
             {game::PartnerEvent::ADD_PARTNER_VO, game::PartnerEvent::UPDATE_PARTNER_VO,
              game::PartnerEvent::UPDATE_PARTNER_ATTR}) {
            // The name is captured by copy because the loop variable no longer exists when an
            // event arrives.
            bus.Bind(e, [this, e](const services::EventArgs& a) {
                // Cuts the 13 characters of "PartnerEvent." off, so the name must be at least that
                // long or substr throws.
                std::string line = std::string(e).substr(std::strlen("PartnerEvent."));
                // Tables are written as {} so that a line shows their position among the arguments
                // but not their content.
                for (const Value& v : a)
                    line += " " + (v.isTable() ? std::string("{}") : v.toText());
                fired.push_back(line);
            });
        }
        play(R"([{"send": 11200, "fields": {"volume": 10, "volume_open": 2, "partner_bag": [
                   {"id": 1, "bid": 30101, "lev": 5, "stage": 1, "ext": [{"key": 7, "val": 300}]},
                   {"id": 2, "bid": 30102, "lev": 9}]}}])");
    }
    std::vector<std::string> fired;
};

TEST_F(PartnerDataTest, TheBagHoldsThePartnersByIdAndChangesFireAttributeEvents) {
    auto& hero = HeroEquipCtrl::getInstance();
    EXPECT_EQ(hero.volume(), 10);
    EXPECT_EQ(hero.getPartnerById(2)["bid"].toInt(), 30102);
    EXPECT_TRUE(hero.getPartnerById(3).isNil());
    // The ext list of partner 1 holds the pair key 7, val 300, so code 7 gives 300 and code 8,
    // which is not in it, gives nil.
    EXPECT_EQ(HeroEquipCtrl::getAttrExtByCode(hero.getPartnerById(1), 7).toInt(), 300);
    EXPECT_TRUE(HeroEquipCtrl::getAttrExtByCode(hero.getPartnerById(1), 8).isNil());
    EXPECT_TRUE(fired.empty()) << "a whole bag fires no per-partner events";

    play(R"([{"send": 11210, "fields": {"id": 1, "lev": 6, "exp": 0, "color": 0, "score": 0,
                                         "power": 900}},
             {"send": 11223, "fields": {"power_list": [{"id": 2, "power": 50}]}},
             {"send": 11201, "fields": {"id": 4, "bid": 30104, "lev": 1}}])");
    // 11210 also carries exp, color and score, equal to the held ones (no change), and the
    // attribute list, which always counts as renewed.
    EXPECT_EQ(fired, (std::vector<std::string>{
                         "UPDATE_PARTNER_ATTR 1 lev 6", "UPDATE_PARTNER_ATTR 1 partner_attr {}",
                         "UPDATE_PARTNER_ATTR 1 power 900", "UPDATE_PARTNER_VO 1 {}",
                         "UPDATE_PARTNER_ATTR 2 power 50", "UPDATE_PARTNER_VO 2 {}",
                         "ADD_PARTNER_VO {}"}));
    EXPECT_EQ(hero.getPartnerById(1)["lev"].toInt(), 6);
    EXPECT_EQ(hero.getPartnerById(4)["bid"].toInt(), 30104);
}

TEST_F(PartnerDataTest, MessagesAboutPartnersNotHeldChangeNothing) {
    testing_support::LogCapture log;
    // The unknown partner 9 stands before the held partner 2 on purpose: the level of 2 must still
    // go from 9 to 10, so an unknown entry may not end the walk through the list.
    play(R"([{"send": 11207, "fields": {"lev_list": [{"id": 9, "lev": 3}, {"id": 2, "lev": 10}]}},
             {"send": 11202, "fields": {"id": 0, "exp": 5}}])");
    EXPECT_EQ(HeroEquipCtrl::getInstance().getPartnerById(2)["lev"].toInt(), 10);
    EXPECT_TRUE(HeroEquipCtrl::getInstance().getPartnerById(9).isNil());
    EXPECT_EQ(log.errors().size(), 2u) << "one for the unknown partner, one for the id 0";
}

}  // namespace
