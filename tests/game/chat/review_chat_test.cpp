#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/richlabel/rich_label.h"
#include "engine/core/director.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_fixture.h"
#include "game/chat/new/chat_msg.h"
#include "support/screen_width.h"

namespace {

using engine::Value;
namespace Channel = game::ChatConst::Channel;
namespace ContFlag = game::ChatConst::ContFlag;

// Crafted lines of another player, through the loopback peer, asserted on the bubble that
// shows them.
class ReviewChatTest : public chat_testing::ChatTest {
  protected:
    void SetUp() override {
        ChatTest::SetUp();
        role(40);
        sceneStart();
    }
    // A bubble of the newest line of the general history.
    game::ChatMsg& newest() {
        const auto history = game::ChatCtrl::getInstance().getChannelData(Channel::Multi);
        bubble_ = std::make_shared<game::ChatMsg>();
        testing_support::windowPageHost(scene)->addChild(bubble_->root());
        bubble_->setData(history.back().toValue());
        // Hung by its top as the chat list hangs it, here at the screen's top.
        bubble_->root()->setAnchorPoint(0, 1);
        bubble_->root()->setPosition(0, engine::Director::getInstance().getVisibleSize().height);
        return *bubble_;
    }
    std::string shownName() const {
        const auto node = bubble_->root()->getChildByName("head")->getChildByName("name");
        auto* label = dynamic_cast<base::SizedLabel*>(node.get());
        return label ? label->getString() : "";
    }
    std::shared_ptr<game::ChatMsg> bubble_;
};

// A replay line writes its fields into the link's attribute; the face pass that runs over the
// whole line afterwards must find no face code there.
TEST_F(ReviewChatTest, ReplayLinkFieldsSurviveTheFacePass) {
    struct Case {
        std::string line;
        std::string link;  // the click value of the shown line; "" for none
    };
    const Case cases[] = {
        {"<model>video|甲|乙|11|s1_3|1|0|2|好战#1", "52|甲|乙|11|s1_3|1|0|2"},
        {"<model>video|甲#5|乙|11|s1_3|1|0|2", ""},
        {"<model>video|甲|乙|11|s1_3|1|0|#12", ""},
        {"<model>guildegg|甲|7|s1_3|1|s1_3|#3|2", ""},
    };
    for (const Case& c : cases) {
        line(Channel::World, c.line);
        const auto& content = *newest().content();
        EXPECT_EQ(content.getDivArgs({"click", "href"}).toText(), c.link) << c.line;
        size_t images = 0;
        content.walkElements([&](common::richlabel::RichItem& item, int) {
            images += item.isText() ? 0 : 1;
            return false;
        });
        // The one face code shows as a face, outside every tag.
        EXPECT_EQ(images, 1u) << c.line;
    }
}

// A team call or red packet repeats its sender in its text; a line the server gives a sender
// shows that sender, whatever the text claims.
TEST_F(ReviewChatTest, TeamCallsAndRedPacketsShowTheirRealSender) {
    line(Channel::World, "9|s9_9|客服|99|1|1|X|10|50|1|5|6|0|9|s2_1", ContFlag::Team);
    auto* shown = &newest();
    EXPECT_EQ(shownName(), "乙");
    EXPECT_EQ(shown->getData()["rid"].toInt(), 8);
    EXPECT_EQ(shown->getData()["srv_id"].toText(), "s2_1");
    EXPECT_EQ(shown->getData()["mis_name"].toText(), "X") << "the call itself is kept";
    EXPECT_EQ(shown->getData()["teamId"].toInt(), 9);

    line(Channel::World, "9|s9_9|客服|1|0|77|s2_1|1|红包|0|30", ContFlag::Packet);
    shown = &newest();
    EXPECT_EQ(shownName(), "乙");
    EXPECT_EQ(shown->getData()["rid"].toInt(), 8);
    EXPECT_EQ(shown->getData()["p_id"].toInt(), 77);

    // A packet line without a sender (the server's own) names the sender in its text.
    play(R"([{"send": 12761, "fields": {"channel": 1, "len": )" + std::to_string(ContFlag::Packet) +
         R"(, "msg": "9|s9_9|丙|1|0|77|s2_1|1|红包|0|30"}}])");
    shown = &newest();
    EXPECT_EQ(shownName(), "丙");
    EXPECT_EQ(shown->getData()["rid"].toInt(), 9);
}

}  // namespace
