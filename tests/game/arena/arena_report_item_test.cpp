/*
 * Checks one row of the arena's report list: the text it builds, when it offers revenge, how tall
 * it becomes and what its button sends. Records come from report() and go through setData into a
 * row hung in the scene. The results are read from the row's label, button and size, and for
 * revenge from the requests the loopback peer received. Rows are filled repeatedly in several
 * tests, so each filling must fully replace the one before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/custom_button.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "game/arena/arena_report_item.h"
#include "game/game_services_fixture.h"
#include "support/engine_fixture.h"

namespace {

using engine::Value;
using game::ArenaReportItem;

// Type 1 is a challenge by the named player, 2 a challenge by the own player and 3 the promotion
// notice; result 1 is a win and 2 a loss. The fixed rid 77 and srv_id "s1" are what the revenge
// request must repeat.
game::TrophyReport report(int64_t type, int64_t result, int64_t trophy, int64_t avenged = 0,
                          const std::string& name = "青衣") {
    game::TrophyReport r;
    r.type = type;
    r.rid = 77;
    r.srv_id = "s1";
    r.name = name;
    r.result = result;
    r.trophy = trophy;
    r.is_counterattack = avenged;
    return r;
}

// Callers pass temporaries that die with the statement, so the pointer is good only during
// setData, while a later revenge still needs the record's rid and srv_id.
void fill(ArenaReportItem& item, const game::TrophyReport& r) {
    item.setData(Value(), &r);
}

class ArenaReportItemTest : public game_testing::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        // The button's image, so that a touch finds it.
        const auto image = writableDir() / "resource/arena/arena_challenge_btn.png";
        // copy_file creates no folders and would throw without the target's parent.
        std::filesystem::create_directories(image.parent_path());
        std::filesystem::copy_file(testing_support::dataDir() / "images/panel_rgb_30x20.png",
                                   image);
    }
    std::shared_ptr<ArenaReportItem> row() {
        auto item = ArenaReportItem::create();
        // By its bottom centre, as the report lists place their rows.
        item->setPosition(640, 300);
        scene->addChild(item);
        return item;
    }
};

TEST_F(ArenaReportItemTest, TextsFollowTheReportKindAndOutcome) {
    // The ending of a fight's text that names a trophy count. It starts with the closing tag
    // because those case strings leave their last div open; fights with trophy 0 close it
    // themselves and show no cup.
    const std::string cup = "</div><img src='" + common::PathTool::getArenaRes("common_cup") +
                            "' scale=1 rotate=0 visible=true />";
    struct Case {
        game::TrophyReport record;
        std::string text;
    };
    const Case cases[] = {
        {report(1, 1, 1200),
         "<div fontcolor=#00ff00>青衣</div><div>对你发起了挑战，</div><div>你胜利了，奖杯升至1200" +
             cup},
        {report(1, 2, 0),
         "<div fontcolor=#00ff00>青衣</div><div>对你发起了挑战，</div><div>你失败了！</div>"},
        {report(2, 2, 980),
         "<div>你对</div><div "
         "fontcolor=#00ff00>青衣</div><div>发起了挑战，</div><div>你失败了，奖杯降至980" +
             cup},
        {report(2, 1, 0),
         "<div>你对</div><div "
         "fontcolor=#00ff00>青衣</div><div>发起了挑战，</div><div>你胜利了！</div>"},
        {report(3, 0, 1500),
         "<div>你的杯数已经达到了1500，可以进行晋级赛，晋级成功每次挑战可获得更多经验和铜币！</"
         "div>"},
        // An outcome the server never sends shows the challenge line alone.
        {report(2, 7, 10),
         "<div>你对</div><div fontcolor=#00ff00>青衣</div><div>发起了挑战，</div>"},
    };
    auto item = row();
    for (const Case& c : cases) {
        item->setData(Value(), &c.record);
        EXPECT_EQ(item->desc->getString(), c.text);
    }
}

TEST_F(ArenaReportItemTest, OnlyALostUnavengedFightOffersRevenge) {
    struct Case {
        int64_t type, result, avenged;
        bool shown;
    };
    // Revenge needs type 1 or 2, result 2 and no earlier counterattack. {1, 2, 1} fails on the
    // last condition alone, {1, 1, 0} on the result and {3, 2, 0} on the type.
    const Case cases[] = {{1, 2, 0, true},  {2, 2, 0, true},  {1, 2, 1, false},
                          {1, 1, 0, false}, {3, 2, 0, false}, {2, 1, 1, false}};
    auto item = row();
    for (const Case& c : cases) {
        fill(*item, report(c.type, c.result, 0, c.avenged));
        EXPECT_EQ(item->btn->isVisible(), c.shown) << c.type << "/" << c.result << "/" << c.avenged;
    }
    item->setData(Value(), nullptr);
    EXPECT_FALSE(item->btn->isVisible());
    EXPECT_EQ(item->desc->getString(), "");
}

TEST_F(ArenaReportItemTest, ARowIsShortForOneLineAndFullForMore) {
    auto item = row();
    EXPECT_EQ(item->getContentSize().height, 30) << "an empty row";
    fill(*item, report(2, 1, 0));
    // Confirms that the text really fits one line before the row's height is judged; otherwise a
    // change of font could look like a wrong row rule.
    ASSERT_LT(item->desc->getSize().height, 30);
    EXPECT_EQ(item->getContentSize(), (engine::Size{480, 30}));
    fill(*item, report(3, 0, 1500));
    ASSERT_GE(item->desc->getSize().height, 30);
    EXPECT_EQ(item->getContentSize(), (engine::Size{480, 58}));
    // Half of the full height: 58 / 2 = 29, the same height at which the button sits.
    EXPECT_EQ(item->desc->getPositionY(), 29) << "the text is centred in the row";
    EXPECT_EQ(item->btn->getPosition(), (engine::Vec2{440, 29}));
}

TEST_F(ArenaReportItemTest, AnInjectedNameShowsAsText) {
    auto item = row();
    // The name tries to close its own div, add an image and open a red div. Taken as markup, it
    // would add elements to the row.
    fill(*item, report(1, 1, 0, 0, "x</div><img src='/etc/passwd'/><div fontcolor=#ff0000>"));
    const std::string shown = item->desc->getString();
    EXPECT_EQ(shown.find("<img"), std::string::npos);
    EXPECT_EQ(shown.find("<div fontcolor=#ff0000>"), std::string::npos);
    // The name is one run of text between the row's own elements.
    auto plain = row();
    fill(*plain, report(1, 1, 0));
    // Compared with the same report under a plain name: equal counts mean the markup in the name
    // produced no element of its own.
    EXPECT_EQ(item->desc->getParsedElements().size(), plain->desc->getParsedElements().size());
}

TEST_F(ArenaReportItemTest, TheRevengeButtonAsksForTheReportsRole) {
    auto item = row();
    item->setPosition(400, 300);
    fill(*item, report(1, 2, 0));
    ASSERT_TRUE(item->btn->isVisible());
    engine::Widget* button = item->btn->getButton();
    const engine::Size size = button->getContentSize();
    // The dispatcher takes world coordinates, so the middle of the button's own box is converted
    // first.
    engine::EventDispatcher::getInstance().tap(
        button->convertToWorldSpace({size.width / 2, size.height / 2}));
    play(R"([{"expect": 11306, "fields": {"rid": 77, "srv_id": "s1"}}])");

    // An avenged report offers nothing, also when its handler is reached.
    fill(*item, report(1, 2, 0, 1));
    // The button is hidden now and takes no touch, so the handler is called directly to show that
    // it checks the record itself.
    item->onRevenge();
    // Gives a wrongly sent request time to reach the peer before the count.
    play(R"([{"wait": 0.1}])");
    int revenges = 0;
    for (const auto& frame : peer.received())
        if (frame.number == 11306) ++revenges;
    // The count covers the whole test, so the one request is that of the earlier touch.
    EXPECT_EQ(revenges, 1);
}

}  // namespace
