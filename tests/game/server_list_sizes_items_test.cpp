#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/value.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/activity/activity_fixture.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/hero/hero_equip_ctrl.h"
#include "game/role/role_ctrl.h"
#include "support/value_records.h"

namespace {

using engine::Value;
namespace Bag_Code = game::BackPackConst::Bag_Code;

// What the role, its pieces and its partners hold at the size their source gives, sent as the
// server sends it and read as the client's own records are read.
class ServerListSizesItemsTest : public activity_testing::ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        login();
    }

    static std::string entries(
        int n, const std::string& key, const std::string& fields = "",
        const std::function<int(int)>& number = [](int i) { return i; }) {
        return testing_support::numberedEntries(n, key, fields, number);
    }
    // One entry per one-byte key, 0 to 255, each worth its key.
    static std::string byteKeyed(const std::string& key, const std::string& value) {
        std::string out = "[";
        for (int k = 0; k < 256; ++k)
            out += std::string(k > 0 ? "," : "") + "{\"" + key + "\": " + std::to_string(k) +
                   ", \"" + value + "\": " + std::to_string(k) + "}";
        return out + "]";
    }
    void send(uint32_t number, const std::string& fields) {
        play(R"([{"send": )" + std::to_string(number) + R"(, "fields": {)" + fields +
             R"(}}, {"wait": 0.1}])");
    }
};

// A bag's pieces all take their new extension values in one frame: every partner's worn pieces
// and a full bag of cells.
TEST_F(ServerListSizesItemsTest, EveryPieceOfABagTakesItsNewExtensionValues) {
    constexpr int kPartners = 255, kPieces = 6, kWorn = kPartners * kPieces, kCells = 255;
    auto& bag = game::BackPackCtrl::getInstance().getData();
    const std::string power = R"("attrs_ext": [{"attr_code": 1, "attr_val": 77}])";
    struct Case {
        int64_t code;
        int count;
        std::function<int(int)> wearer;
    };
    const Case cases[] = {
        {Bag_Code::HERO_EQUIP, kWorn, [](int i) { return (i + kPieces - 1) / kPieces; }},
        {Bag_Code::BACKPACK, kCells, [](int) { return 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::string pieces = "[";
        for (int i = 1; i <= c.count; ++i)
            pieces += std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(i) +
                      R"(, "bid": 10001, "quantity": 1, "pos": )" +
                      std::to_string((i - 1) % kPieces + 1) + R"(, "hero_bid": )" +
                      std::to_string(c.wearer(i)) + "}";
        send(10502, R"("bag_code": )" + std::to_string(c.code) + R"(, "items": )" + pieces + "]");
        ASSERT_EQ(bag.getBagItemList(c.code).size(), size_t(c.count));
        send(10543, R"("code": )" + std::to_string(c.code) + R"(, "up_date_ext": )" +
                        entries(c.count, "item_id", power));
        ASSERT_TRUE(bag.getBagItemById(c.code, c.count));
        EXPECT_EQ(bag.getBagItemById(c.code, c.count)->getAttrExtByCode(1), 77) << "the last";
    }
}

// The role's keyed values and a buff's effects keep one entry per one-byte key.
TEST_F(ServerListSizesItemsTest, TheRoleKeepsAValueForEveryKey) {
    send(10301, R"("rid": 1, "srv_id": "s1", "name": "A", "lev": 30, "misc_uint8": )" +
                    byteKeyed("key", "value") + R"(, "misc_uint16": )" + byteKeyed("key", "value") +
                    R"(, "misc_uint32": )" + byteKeyed("key", "value") +
                    R"(, "buffs": [{"bid": 7, "duration": 60, )" + R"("count": 1, "effect": )" +
                    byteKeyed("key", "val") + "}]");
    const Value role = game::RoleCtrl::getInstance().getSelfRoleVo();
    for (const char* list : {"misc_uint8", "misc_uint16", "misc_uint32"}) {
        SCOPED_TRACE(list);
        ASSERT_EQ(role[list].size(), 256);
        EXPECT_EQ(role[list][256]["value"].toInt(), 255);
    }
    ASSERT_EQ(role["buffs"][7]["effect"].size(), 256);
    EXPECT_EQ(role["buffs"][7]["effect"][256]["val"].toInt(), 255);
}

// A partner's extension values, one per one-byte key, arrive whole with the partner bag and in
// a change of them; the value of the last key is read as every feature reads it.
TEST_F(ServerListSizesItemsTest, APartnerKeepsEveryExtensionValue) {
    auto& partners = game::HeroEquipCtrl::getInstance();
    send(11200, R"("volume": 10, "volume_open": 10, "partner_bag": [{"id": 5, "bid": 1, )" +
                    std::string(R"("lev": 1, "ext": )") + byteKeyed("key", "val") + "}]");
    EXPECT_EQ(game::HeroEquipCtrl::getAttrExtByCode(partners.getPartnerById(5), 255).toInt(), 255);
    std::string doubled = "[";
    for (int k = 0; k < 256; ++k)
        doubled += std::string(k > 0 ? "," : "") + R"({"key": )" + std::to_string(k) +
                   R"(, "val": )" + std::to_string(2 * k) + "}";
    send(11225, R"("id": 5, "ext": )" + doubled + "]");
    EXPECT_EQ(game::HeroEquipCtrl::getAttrExtByCode(partners.getPartnerById(5), 255).toInt(), 510);
}

// A design of more achievements than any one message used to keep: a tab's records, the
// achievements finished at once and their rates keep every one the design has.
TEST_F(ServerListSizesItemsTest, EveryAchievementOfTheDesignIsKept) {
    constexpr int kAchievements = 1200, kFirst = 20000;
    Value rows = Value::table();
    for (int i = 0; i < kAchievements; ++i)
        rows.set(kFirst + i, testing_support::record({{"bid", Value(kFirst + i)},
                                                      {"type", Value(1)},
                                                      {"type2", Value(1)},
                                                      {"group", Value(kFirst + i)},
                                                      {"val", Value(10)},
                                                      {"show", Value(1)},
                                                      {"open_lev", Value(1)}}));
    replaceTable("ChengJiuData", rows);
    const auto bid = [](int i) { return kFirst + i - 1; };
    const int64_t last = kFirst + kAchievements - 1;
    auto& data = game::AchieveCtrl::getInstance().getData();
    send(16400, R"("type": 1, "chengjiu": )" + entries(kAchievements, "bid", R"("val": 3)", bid));
    ASSERT_TRUE(data.getAchieveVoByBid(last));
    EXPECT_EQ(data.getAchieveVoByBid(last)->val, 3);
    send(16404, R"("code": 1, "msg": "", "chengjiu_rate": )" +
                    entries(kAchievements, "bid", R"("rate": 9)", bid));
    EXPECT_EQ(data.getAchieveVoByBid(last)->rate, 9);
    send(16402, R"("chengjiu": )" + entries(kAchievements, "bid", R"("time_out": 100)", bid));
    EXPECT_EQ(data.getAchieveVoByBid(last)->is_finish, 1);
}

}  // namespace
