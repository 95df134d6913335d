/*
 * Plays scripted server messages over the fixture's local connection, then asks the friend
 * singleton what it now holds. On success play() returns after the client has handled the sent
 * frames, so checks can follow it directly.
 */
#include <gtest/gtest.h>

#include "game/friend/friend_ctrl.h"
#include "game/game_services_fixture.h"
#include "support/log_capture.h"

namespace {

class FriendListsTest : public game_testing::GameServicesTest {};

TEST_F(FriendListsTest, FriendsApplicationsAndTheBlackListFollowTheirMessages) {
    auto& friends = game::FriendCtrl::getInstance();
    // Asked before the script runs, so the later true for this pair must come from the messages.
    EXPECT_FALSE(friends.isFriend("s1_3", 8));
    // Order matters: 13300 gives 8 and 9, 13322 adds 10, 13309 drops 9, leaving 8 and 10.
    play(R"([{"send": 13300, "fields": {"friend_list": [{"rid": 8, "srv_id": "s1_3", "name": "乙"},
                                                        {"rid": 9, "srv_id": "s1_3"}]}},
             {"send": 13322, "fields": {"add_list": [{"rid": 10, "srv_id": "s2_1"}]}},
             {"send": 13309, "fields": {"del_list2": [{"rid": 9, "srv_id": "s1_3"}]}},
             {"send": 13321, "fields": {"request_list": [{"rid": 11, "srv_id": "s1_3"}]}},
             {"send": 13369, "fields": {"black_list": [{"rid": 12, "srv_id": "s1_3"}]}}])");
    EXPECT_TRUE(friends.isFriend("s1_3", 8));
    EXPECT_EQ(friends.getFriend("s1_3", 8)["name"].toText(), "乙");
    EXPECT_FALSE(friends.isFriend("s1_3", 9)) << "removed";
    EXPECT_TRUE(friends.isFriend("s2_1", 10)) << "added";
    EXPECT_FALSE(friends.isFriend("s2_1", 8)) << "the role key is the pair";
    EXPECT_EQ(friends.appCount(), 1);
    // isBlack takes the rid first, the reverse of isFriend.
    EXPECT_TRUE(friends.isBlack(12, "s1_3"));
    EXPECT_FALSE(friends.isBlack(8, "s1_3"));

    testing_support::LogCapture log;
    // The bad entry comes first, so finding 13 shows that it does not stop the rest of the list.
    play(R"([{"send": 13300, "fields": {"friend_list": [{"rid": 0, "srv_id": "s1_3"},
                                                        {"rid": 13, "srv_id": "s1_3"}]}}])");
    EXPECT_TRUE(friends.isFriend("s1_3", 13));
    EXPECT_FALSE(friends.isFriend("s1_3", 8)) << "a whole list replaces the friends";
    EXPECT_EQ(log.errors().size(), 1u) << "the player without a role is left out";
}

}  // namespace
