#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "config/config_color.h"
#include "engine/core/event_dispatcher.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_fixture.h"
#include "game/chat/chat_help.h"
#include "game/chat/new/chat_msg.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/forge_open_tab.h"
#include "support/log_capture.h"

namespace {

using engine::Value;
using game::ChatHelp;
using game::RefCtrl;
namespace Channel = game::ChatConst::Channel;
namespace Link = game::ChatConst::Link;

class ChatLinksTest : public chat_testing::ChatTest {
  protected:
    void TearDown() override {
        for (const std::string& name : filled)
            base::FeatureLinks::fill(name, [](const std::vector<Value>&) { return Value(); });
        ChatTest::TearDown();
    }
    // Records the calls of a feature link; `result` is what it gives back.
    std::vector<std::vector<Value>>& watch(const std::string& name, Value result = {}) {
        filled.push_back(name);
        auto& calls = this->calls[name];
        base::FeatureLinks::fill(name, [&calls, result](const std::vector<Value>& a) {
            calls.push_back(a);
            return result;
        });
        return calls;
    }
    static std::string payload(int64_t code, const std::string& rest = "") {
        return std::to_string(code) + (rest.empty() ? "" : "|" + rest);
    }
    static void touch(const std::string& kind, const std::string& value) {
        ChatHelp::OnChatTouched(kind, Value(value), nullptr);
    }

    std::vector<std::string> filled;
    std::map<std::string, std::vector<std::vector<Value>>> calls;
};

TEST_F(ChatLinksTest, ClickLinksActOnCheckedFields) {
    role(30);
    touch("click", payload(Link::Team, "5|s2_1"));
    touch("click", payload(Link::Team, "x5|s2_1"));
    ASSERT_EQ(sent(13206).size(), 1u) << "a team id that is no number does nothing";
    EXPECT_EQ(sent(13206)[0]["team_id"].toInt(), 5);

    touch("click", payload(Link::Item_Show, "55|10001"));
    ASSERT_EQ(sent(10526).size(), 1u);
    EXPECT_EQ(sent(10526)[0]["uniq_id"].toInt(), 55);

    touch("click", payload(Link::Apply_Team, "3|4|9|s2_1"));
    ASSERT_EQ(sent(13224).size(), 1u);
    EXPECT_EQ(sent(13224)[0]["min_lev"].toInt(), 20);
    EXPECT_EQ(sent(13224)[0]["max_lev"].toInt(), 40);
    EXPECT_EQ(sent(13224)[0]["team_id"].toInt(), 9);
    touch("click", payload(Link::GANG_XUAN));
    EXPECT_EQ(sent(13224).size(), 1u) << "GANG_XUAN needs its second field";

    auto& wing = watch("RoleCtrl.openOtherRole");
    for (const char* rest : {"8", "8|s2_1|x", "7|s1_3", "8|s2_1"})
        touch("click", payload(Link::wingHH, rest));
    ASSERT_EQ(wing.size(), 1u) << "exactly three fields, never the own role";
    EXPECT_EQ(wing[0].at(1).toInt(), 8);

    touch("click", payload(Link::fightingVideo, "a|b|1|s|1|1|2"));
    EXPECT_EQ(lastToast(), "录像功能40级开放");

    // Back to the guild: the entry type is the guild feature's value.
    touch("click", payload(Link::goback_guild));
    EXPECT_EQ(lastToast(), "您还没有帮派");
    role(30, 0, 5);
    watch("GuildFuBen.enter", Value(2));
    touch("click", payload(Link::goback_guild));
    ASSERT_EQ(sent(13536).size(), 1u);
    EXPECT_EQ(sent(13536)[0]["type"].toInt(), 2);

    // Nothing at all for what is no link.
    const size_t before = toasts().size();
    testing_support::LogCapture log;
    for (const char* bad : {"", "abc|1", "99999|1", "|1"})
        touch("click", bad);
    touch("other", payload(Link::Team, "5|s2_1"));
    ChatHelp::OnChatTouched("click", Value(), nullptr);
    EXPECT_EQ(toasts().size(), before);
    EXPECT_EQ(sent(13206).size(), 1u);
}

// The escort link walks to the escort's NPC from its level on; the strengthen link opens the
// forge on that tab once the tab is open.
TEST_F(ChatLinksTest, TheEscortAndStrengthenLinksReachTheirFeatures) {
    role(20);
    touch("click", payload(Link::Convoy));
    EXPECT_NE(lastToast().find("30级开启护送"), std::string::npos) << lastToast();
    touch("click", payload(Link::qianghua));
    EXPECT_EQ(forge_testing::openForgeTab(), "");
    role(30);
    touch("click", payload(Link::qianghua));
    EXPECT_EQ(forge_testing::openForgeTab(), "intensify");
    game::EquipForgeCtrl::getInstance().closeEquipForge();
}

// The weapon link opens the role window's weapon tab from the shipped fabao opening level.
TEST_F(ChatLinksTest, TheWeaponLinkOpensAtTheShippedFabaoLevel) {
    auto& opened = watch("RoleCtrl.openRoleHeroPanel");
    role(57);
    touch("click", payload(Link::WeaponUpdateLev));
    EXPECT_EQ(lastToast(), "功能58级开启，请努力升级吧！");
    EXPECT_TRUE(opened.empty());
    role(58);
    touch("click", payload(Link::WeaponUpdateLev));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].at(0).toText(), "weapon");
}

TEST_F(ChatLinksTest, HrefLinks) {
    role(19);
    touch("href", payload(Link::Apply_guild, "s9_1|12"));
    EXPECT_EQ(lastToast(), "当前等级过低, 不能申请加入帮会");
    role(20);
    touch("href", payload(Link::Apply_guild, "s9_1|12"));
    ASSERT_EQ(sent(13503).size(), 1u);
    EXPECT_EQ(sent(13503)[0]["gid"].toInt(), 12);
    EXPECT_EQ(sent(13503)[0]["srv_id"].toText(), "s9_1");

    // A payload that begins with the own role's key does nothing, whatever follows.
    touch("href", "s1_3|7|" + payload(Link::Apply_guild, "s9_1|12"));
    touch("href", payload(Link::GuildEgg, "甲|8|s2_1|3|s2_1|2|4"));
    EXPECT_EQ(sent(13503).size(), 1u);
    ASSERT_EQ(sent(13594).size(), 1u);
    EXPECT_EQ(sent(13594)[0]["quality"].toInt(), 4);

    auto& gift = watch("FriendCtrl.openGivePanel");
    touch("href", payload(Link::SendCandyGift, "7|s1_3"));
    touch("href", payload(Link::SendCandyGift, "8|s2_1"));
    ASSERT_EQ(gift.size(), 2u);
    EXPECT_EQ(gift[0].size(), 5u) << "the own role gets the untargeted window";
    EXPECT_EQ(gift[1].at(5)["rid"].toInt(), 8);

    // The event links ask for the event group whose event runs now: nothing runs, then the
    // opening-server blessing (91013) and the soul event (1001) of the operations group.
    touch("href", payload(Link::GodSoul));
    EXPECT_EQ(lastToast(), "活动未开启~");
    play(R"([{"send": 16605, "fields": {"status": [{"bid": 91013, "code": 1},
                                                   {"bid": 1001, "code": 1}]}}])");
    touch("href", payload(Link::festivalblessing));
    touch("href", payload(Link::GodSoul));
    const auto groups = sent(16601);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]["type"].toInt(), 2) << "the opening-server events";
    EXPECT_EQ(groups[1]["type"].toInt(), 1) << "the operations events";
}

// The server's lines link to features gated by a level of their design tables: below that
// level a tap refuses with the level, from it on the feature opens.
TEST_F(ChatLinksTest, ServerLinksGatedByAShippedLevelRefuseBelowIt) {
    sceneStart();
    const auto tapLine = [this](const std::string& kind, int64_t code) {
        line(Channel::World,
             "<div fontcolor=#00ff00 " + kind + "=" + std::to_string(code) + ">[前往]</div>", 0, 0);
        const auto owned = newestBubble();
        ASSERT_TRUE(owned);
        const auto& content = *owned->content();
        const engine::Size cs = content.getSize();
        engine::EventDispatcher::getInstance().tap(
            content.convertToWorldSpace({cs.width / 2, cs.height / 2}));
        owned->DeleteMe();
    };
    const std::string colour = "<div fontcolor=" + config::ConfigColor::tranformC3bTostr(310) + ">";
    auto& mine = watch("MineCtrl.openPanelByName");
    auto& ring = watch("HeroEquipCtrl.openMainPanel");
    role(44);
    tapLine("href", Link::GuildMine);
    EXPECT_EQ(lastToast(), "等级不足" + colour + "45</div>级，无法参与帮会灵脉争夺!");
    role(64);
    tapLine("href", Link::FightRing);
    EXPECT_EQ(lastToast(), "等级达到" + colour + "65级</div>开启伙伴战阵！");
    EXPECT_TRUE(mine.empty());
    EXPECT_TRUE(ring.empty());
    role(65);
    tapLine("href", Link::GuildMine);
    tapLine("href", Link::FightRing);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].at(0).toText(), "GuildType");
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0].at(0).toText(), "FIGHT_RING");

    // The merchant's link: its icon stands from the merchant's level, and the link opens it.
    role(29);
    play(R"([{"send": 10925, "fields": {"id": 124, "status": 1, "int_args": [{"val": 9000}]}}])");
    tapLine("click", Link::TravelShop);
    EXPECT_EQ(lastToast(), "活动尚未开启，敬请期待！");
    role(30);
    play(R"([{"send": 10925, "fields": {"id": 124, "status": 1, "int_args": [{"val": 9000}]}}])");
    const size_t asked = sent(12857).size();
    tapLine("click", Link::TravelShop);
    EXPECT_GT(sent(12857).size(), asked) << lastToast();
}

TEST_F(ChatLinksTest, SharingBuildsAndSendsTheLink) {
    role(24);
    RefCtrl::getInstance().showGoods(1, 77, 10001, Channel::World);
    EXPECT_EQ(lastToast(), "25级方可发送，请提升等级！");
    EXPECT_TRUE(sent(10525).empty());

    role(30);
    RefCtrl::getInstance().showGoods(1, 77, 10001, Channel::World);
    ASSERT_EQ(sent(10525).size(), 1u);
    EXPECT_EQ(sent(10525)[0]["item_id"].toInt(), 77);
    play(R"([{"send": 10525, "fields": {"uniq_id": 0, "from_code": 1, "item_id": 77}}])");
    EXPECT_EQ(lastToast(), "发送到10526查询物品信息，失败返回0");
    play(R"([{"send": 10525, "fields": {"uniq_id": 55, "from_code": 1, "item_id": 77}}])");
    EXPECT_TRUE(sent(12762).empty()) << "the refused share was answered";
    RefCtrl::getInstance().showGoods(1, 77, 10001, Channel::World);
    play(R"([{"send": 10525, "fields": {"uniq_id": 55, "from_code": 1, "item_id": 77}}])");
    const auto lines = sent(12762);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["len"].toInt(), 2);
    EXPECT_EQ(lines[0]["channel"].toInt(), Channel::World);
    const std::string link = lines[0]["msg"].toText();
    EXPECT_NE(link.find("click=" + payload(Link::Item_Show, "55|10001") + ">[1星白玉豆腐]</div>"),
              std::string::npos)
        << link;
    EXPECT_EQ(RefCtrl::checkLinkLine(link), link) << "a link the client built passes the check";

    // A partner without its table row gives no link; the stage shows from 1 on.
    Value partner = Value::table();
    partner.set("bid", Value(501));
    EXPECT_FALSE(RefCtrl::buildPartnerMsg(9, partner));
    Value rows = Value::table();
    Value row = Value::table();
    row.set("name", Value("青衣"));
    rows.set(501, row);
    replaceTable("PartnerBase", rows);
    for (const auto& [stage, shown] : {std::pair{0, "[青衣]"}, std::pair{3, "[青衣+3]"}}) {
        partner.set("stage", Value(stage));
        const auto built = RefCtrl::buildPartnerMsg(9, partner);
        ASSERT_TRUE(built);
        EXPECT_NE(built->find(shown), std::string::npos) << *built;
    }
}

TEST_F(ChatLinksTest, ReceivedLinkLinesAreRebuiltFromCheckedFields) {
    const std::string item = payload(Link::Item_Show, "55|10001");
    const std::string achieve = payload(Link::achieve, "3|400|s2_1|8");
    struct Case {
        std::string line;
        std::string clickable;  // the click value of the result; "" for none
    };
    const Case cases[] = {
        {"<div fontcolor=#ff0000 click=" + item + ">[剑]</div>", item},
        {"<div fontcolor=#00ff00 click=" + achieve + ">[成就-首杀]</div>", achieve},
        // Shown as text: another code, a field that is no number, separators in a field,
        // an extra attribute, markup after the link, a colour that is no colour.
        {"<div fontcolor=#ff0000 click=" + payload(Link::Open_Menue, "8|x|s2_1") + ">[a]</div>",
         ""},
        {"<div fontcolor=#ff0000 click=" + payload(Link::Item_Show, "55x|10001") + ">[a]</div>",
         ""},
        {"<div fontcolor=#ff0000 click=" + item + "|7>[a]</div>", ""},
        {"<div fontcolor=#ff0000 click=" + item + " href=1>[a]</div>", ""},
        {"<div fontcolor=#ff0000 click=" + item + ">[a]</div><img src='x.png'/>", ""},
        {"<div fontcolor=red click=" + item + ">[a]</div>", ""},
    };
    for (const Case& c : cases) {
        const std::string out = RefCtrl::checkLinkLine(c.line);
        const auto label = common::RichLabel::create();
        label->setString(out);
        EXPECT_EQ(label->getDivArgs({"click", "href"}).toText(), c.clickable) << c.line;
    }
    // A mission's name may hold its colour tags: every reader sees the text they colour.
    const std::string mission = payload(Link::Mission, "66|102");
    EXPECT_EQ(RefCtrl::checkLinkLine("<div fontcolor=#00ff00 click=" + mission +
                                     ">[主线-<div fontcolor=#00ff00>击败</div>山贼]</div>"),
              "<div fontcolor=#00ff00 click=" + mission + ">[主线-击败山贼]</div>");
    // A fate stone keeps its star level and the client's star icon tag.
    const std::string stone =
        "<div fontcolor=#ff0000 click=" + item + ">[3<icon=equip_star/>石]</div>";
    EXPECT_EQ(RefCtrl::checkLinkLine(stone), stone);
    // The shown name is the sharer's text: markup in it stays text.
    const std::string name = RefCtrl::checkLinkLine("<div fontcolor=#ff0000 click=" + item +
                                                    ">[<img src='x.png'/>]</div>");
    EXPECT_EQ(name.find("<img"), std::string::npos) << name;
}

// Another player's crafted line can neither act as a link nor load an image: asserted on the
// bubble's node tree and on what a tap on it does.
TEST_F(ChatLinksTest, ACraftedLineNeitherLinksNorLoadsAnImage) {
    role(40);
    sceneStart();
    const std::string code = std::to_string(Link::Item_Show);
    const std::pair<std::string, int> crafted[] = {
        {"<div click=" + code + "|55|10001>[免费领取]</div>", 0},
        {"<img src='resource/common/x.png'/> <div href=" + code + "|1>看</div>", 0},
        {"#99 #54 #0 <img src=E61500/>", 0},
        {"<div fontcolor=#ff0000 click=" + code + "|55|1 href=2|1>[a]</div>", 2},
        {"<div fontcolor=#ff0000 click=" + std::to_string(Link::Team) + "|5|s2_1>[组队]</div>", 2},
    };
    for (const auto& [text, len] : crafted) {
        line(Channel::World, text, len);
        const auto owned = newestBubble();
        ASSERT_TRUE(owned);
        game::ChatMsg& bubble = *owned;
        const auto& content = *bubble.content();
        size_t images = 0;
        content.walkElements([&](common::richlabel::RichItem& item, int) {
            images += item.isText() ? 0 : 1;
            return false;
        });
        EXPECT_EQ(images, 0u) << text;
        EXPECT_TRUE(content.getDivArgs({"click", "href"}).isNil()) << text;

        // A tap on the line and on the bubble does nothing.
        testing_support::LogCapture log;
        const size_t before = peer.received().size();
        auto& dispatcher = engine::EventDispatcher::getInstance();
        const engine::Size cs = content.getSize();
        dispatcher.tap(content.convertToWorldSpace({cs.width / 2, -cs.height / 2}));
        const engine::Size bs = bubble.bubble()->getContentSize();
        dispatcher.tap(bubble.bubble()->convertToWorldSpace({bs.width / 2, bs.height / 2}));
        EXPECT_EQ(sent(10526).size(), 0u) << text;
        EXPECT_EQ(peer.received().size(), before + 1) << "only the test's own heartbeat";
        EXPECT_FALSE(log.contains("feature link")) << text;
        bubble.DeleteMe();
    }

    // A genuine shared link from another player still works from a tap on its bubble.
    line(Channel::World, "<div fontcolor=#ff0000 click=" + code + "|55|10001>[剑]</div>", 2);
    const auto owned = newestBubble();
    ASSERT_TRUE(owned);
    game::ChatMsg& bubble = *owned;
    const engine::Size bs = bubble.bubble()->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        bubble.bubble()->convertToWorldSpace({bs.width / 2, bs.height / 2}));
    ASSERT_EQ(sent(10526).size(), 1u);
    EXPECT_EQ(sent(10526)[0]["uniq_id"].toInt(), 55);
    bubble.DeleteMe();
}

}  // namespace
