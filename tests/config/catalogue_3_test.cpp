/*
 * Checks the general module list, and in detail the messages of modules 167 to 223. The fixture
 * loads that list into the process-wide catalogue; the tests then compare counts, decode
 * hand-built bodies and encode filled prototypes. Small writer and expectation helpers produce one
 * nested record each, so the same bytes can be placed at different depths and be expected to read
 * alike. Two sweeps cover the client and server classes of the range with generated samples, and a
 * closing test reads the message descriptions.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/base_protocal_struct.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "base/protocal_rules_mgr.h"
#include "config/catalogue_bodies.h"
#include "config/protocal/all_proto.h"
#include "config/protocal/catalogue_modules.h"
#include "config/protocal/protocal_listing.h"
#include "services/user_msg_adapter.h"
#include "support/catalogue_samples.h"
#include "support/log_capture.h"
#include "test_peer/test_peer.h"

namespace {

using base::Direction;
using base::MessageClass;
using base::ProtocalCatalogue;
using engine::Value;
using services::UserMsgAdapter;
using test_peer::BodyWriter;
using testing_support::CatalogueSample;
using testing_support::LogCapture;
using Bytes = std::vector<uint8_t>;

// The range has gaps: 192 and 204 have no module, so it spans 57 numbers but 55 modules.
constexpr int kFirstLateModule = 167;
constexpr int kLastLateModule = 223;

bool inLateRange(const MessageClass& cls) {
    return cls.module >= kFirstLateModule && cls.module <= kLastLateModule;
}

using catalogue_testing::decode;

using catalogue_testing::encodeBody;

// The lookup takes no direction and gives the client class, so it serves the tests that encode.
// Loops over the catalogue assert the result before using it.
std::shared_ptr<base::BaseProtocalStruct> prototype(uint32_t number) {
    return base::ProtocalRulesMgr::getInstance().GetPrototype(number);
}

class Catalogue3Test : public ::testing::Test {
  protected:
    // Loads the general list alone, which leaves out module 131. Another suite in the same process
    // may still have loaded that module, so tests here must not assume either state.
    static void SetUpTestSuite() { config::loadCatalogueModules(); }
    static std::vector<const MessageClass*> classesInRange(Direction direction) {
        std::vector<const MessageClass*> out;
        for (const MessageClass* cls : ProtocalCatalogue::getInstance().messageClasses())
            if (inLateRange(*cls) && cls->direction == direction) out.push_back(cls);
        return out;
    }
    ProtocalCatalogue& catalogue = ProtocalCatalogue::getInstance();
};

TEST_F(Catalogue3Test, TheModuleListLoadsTheWholeCatalogueInTextOrder) {
    // The order is that of the numbers compared as text, which puts 11 between 109 and 110, and 12
    // between 119 and 120. Sorting the list by value would break this check.
    const std::vector<int> listed = {
        100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 11,  110, 111, 112, 113, 114, 115, 116,
        117, 118, 119, 12,  120, 121, 122, 124, 126, 127, 128, 129, 130, 132, 133, 134, 135, 136,
        137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154,
        155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172,
        173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190,
        191, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 205, 206, 207, 208, 209, 210,
        211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223,
    };
    std::vector<int> order;
    for (const config::CatalogueModule& m : config::catalogueModuleList())
        order.push_back(m.number);
    EXPECT_EQ(order, listed);

    // The listing shows a class of every listed module, and none of a number without a module.
    std::set<int> shown;
    std::istringstream in(config::listMessages());
    // Record lines start with a word, on which stoi would throw, so they are skipped. On the other
    // lines stoi stops at the first space, and the division drops the last two digits: 12901 gives
    // module 129, and a four-digit number 11xx gives 11.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("record ", 0) != 0) shown.insert(std::stoi(line) / 100);
    for (const int m : listed) {
        EXPECT_TRUE(catalogue.hasModule(m)) << m;
        EXPECT_TRUE(shown.count(m)) << m;
    }
    // 131 is also absent from the list but is left out here, because its presence depends on what
    // else ran in the process.
    for (const int m : {123, 125, 192, 204})
        EXPECT_FALSE(shown.count(m)) << m;

    // Every client number of the catalogue gives its own class.
    size_t clients = 0;
    for (const MessageClass* cls : catalogue.messageClasses()) {
        // A number can have a class for each direction, and the prototype lookup returns the
        // client one, so comparing names is meaningful for client classes alone.
        if (cls->direction != Direction::Client) continue;
        ++clients;
        const auto msg = prototype(cls->number);
        ASSERT_TRUE(msg) << cls->name;
        EXPECT_EQ(msg->className(), cls->name);
    }
    // Modules 11 to 128, 129 to 166 with the four added artifact requests, 167 to 223; module
    // 131 counts only where something loaded it beside the list.
    EXPECT_EQ(clients, 485u + 607u + 4u - 6u + 686u + (catalogue.hasModule(131) ? 6u : 0u));

    LogCapture log;
    // Loading is repeatable: a second call must log nothing and leave the totals alone, as the 17
    // + 19 = 36 classes of module 214 show.
    config::loadCatalogueModules();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(catalogue.moduleCounts(214).classes, 17u + 19u);
}

TEST_F(Catalogue3Test, EveryModuleHasItsNumbersClassesAndRecords) {
    // numbers counts a message number once, however many directions it has. Module 200 has 29
    // numbers but 23 + 24 = 47 classes, because 18 of its numbers have a class on both sides.
    struct Row {
        int module;
        size_t numbers, cs, sc, records;
    };
    // Module 211 counts 21108, whose server class comes from what its handler reads.
    const Row rows[] = {
        {167, 15, 12, 15, 1},
        {168, 1, 0, 1, 0},
        {169, 5, 5, 5, 0},
        {170, 2, 2, 2, 0},
        {171, 10, 8, 10, 2},
        {172, 2, 2, 2, 0},
        {173, 20, 16, 20, 4},
        {174, 7, 7, 7, 1},
        {175, 49, 49, 49, 4},
        {176, 3, 3, 3, 0},
        {177, 20, 20, 20, 17},
        {178, 2, 2, 2, 0},
        {179, 9, 9, 9, 0},
        {180, 33, 29, 33, 0},
        {181, 4, 4, 4, 0},
        {182, 2, 2, 2, 0},
        {183, 23, 23, 23, 0},
        {184, 4, 4, 4, 2},
        {185, 6, 5, 6, 0},
        {186, 27, 26, 27, 0},
        {187, 37, 31, 37, 34},
        {188, 53, 46, 53, 14},
        {189, 13, 12, 13, 3},
        {190, 6, 5, 6, 0},
        {191, 9, 9, 9, 7},
        {193, 5, 5, 5, 0},
        {194, 17, 15, 17, 13},
        {195, 35, 25, 35, 0},
        {196, 5, 4, 5, 2},
        {197, 11, 9, 11, 0},
        {198, 17, 10, 17, 7},
        {199, 6, 4, 6, 0},
        {200, 29, 23, 24, 23},
        {201, 2, 2, 2, 1},
        {202, 13, 10, 13, 8},
        {203, 19, 17, 19, 2},
        {205, 11, 9, 11, 2},
        {206, 2, 2, 2, 0},
        {207, 30, 26, 30, 8},
        {208, 10, 10, 10, 7},
        {209, 9, 9, 9, 0},
        {210, 10, 10, 10, 0},
        {211, 12 + 1, 12, 12 + 1, 0},
        {212, 18, 18, 18, 0},
        {213, 23, 19, 23, 16},
        {214, 19, 17, 19, 31},
        {215, 27, 21, 27, 2},
        {216, 10, 10, 10, 7},
        {217, 24, 17, 24, 2},
        {218, 3, 3, 3, 1},
        {219, 10, 10, 10, 5},
        {220, 6, 5, 6, 0},
        {221, 11, 11, 11, 7},
        {222, 18, 16, 18, 2},
        {223, 6, 6, 6, 0},
    };
    std::map<int, std::pair<size_t, size_t>> directions;
    for (const MessageClass* cls : catalogue.messageClasses()) {
        // A module seen for the first time starts at {0, 0}. Counting from the class list gives
        // the rows a source independent of moduleCounts.
        auto& [cs, sc] = directions[cls->module];
        ++(cls->direction == Direction::Client ? cs : sc);
        if (inLateRange(*cls)) {
            EXPECT_TRUE(cls->valid) << cls->name;
        }
    }
    size_t numbers = 0;
    for (const Row& r : rows) {
        const ProtocalCatalogue::Counts c = catalogue.moduleCounts(r.module);
        EXPECT_EQ(c.numbers, r.numbers) << r.module;
        EXPECT_EQ(directions[r.module].first, r.cs) << r.module;
        EXPECT_EQ(directions[r.module].second, r.sc) << r.module;
        EXPECT_EQ(c.records, r.records) << r.module;
        // The sum stops at 188 because the total below is for modules 129 to 188: 334 numbers from
        // this table plus 681 make 1015.
        if (r.module <= 188) numbers += c.numbers;
    }
    // With the 681 table numbers of modules 129 to 166, the 1,015 of modules 129 to 188.
    EXPECT_EQ(numbers + 681u, 1015u);
    // Record classes are kept apart from message classes, so the validity check in the loop above
    // does not reach them.
    for (const base::RecordClass* rec : catalogue.recordClasses()) {
        if (rec->module >= kFirstLateModule) {
            EXPECT_TRUE(rec->valid) << rec->name;
        }
    }
}

TEST_F(Catalogue3Test, ScalarsKeepTheirOwnWidthsSignsAndSpellings) {
    LogCapture log;
    // rid is signed in this message, so -7 must survive. Read as unsigned it would become
    // 4294967289.
    const auto challenge = decode(20004, BodyWriter().text("a").i32(-7).text("s1").bytes());
    ASSERT_TRUE(challenge);
    EXPECT_EQ((*challenge)["name"].toText(), "a");
    EXPECT_EQ((*challenge)["rid"].toInt(), -7);

    const auto accept = prototype(20005);
    accept->set("result", -1);
    accept->set("rid", -2);
    accept->set("srv_id", "s1");
    // A negative value is written in two's complement at the width of its own field: result takes
    // one byte, 0xFF, and rid takes four.
    EXPECT_EQ(encodeBody(*accept), BodyWriter().i8(-1).i32(-2).text("s1").bytes());

    const auto size = decode(20026, BodyWriter().i32(-1).bytes());
    ASSERT_TRUE(size);
    EXPECT_EQ((*size)["size"].toInt(), -1);

    // 21308's sweep start is 16-bit on the wire.
    const auto sweep = decode(21308, BodyWriter().u8(1).text("ok").u16(65535).bytes());
    ASSERT_TRUE(sweep);
    // A signed 16-bit read would turn this into -1.
    EXPECT_EQ((*sweep)["time"].toInt(), 65535);

    // 21108 carries the base's durability alone.
    const auto durability = decode(21108, BodyWriter().u32(900).bytes());
    ASSERT_TRUE(durability);
    EXPECT_EQ((*durability)["hp"].toInt(), 900);
    EXPECT_EQ(catalogue.find(21108, Direction::Client), nullptr);

    // Keys stay as the server spells them: a value under the usual spelling is not sent.
    const auto flag = prototype(22204);
    flag->set("flag", 5);
    // The rule names the field falg, so that field counts as unset here and goes out as a zero
    // byte; the body keeps its length. Nothing is logged either, as the check at the end of the
    // test shows, so a wrongly spelled key gives no warning at run time.
    EXPECT_EQ(encodeBody(*flag), BodyWriter().u8(0).bytes());
    flag->set("falg", 5);
    EXPECT_EQ(encodeBody(*flag), BodyWriter().u8(5).bytes());
    const auto surface = prototype(22304);
    surface->set("Bid", 70001);
    EXPECT_EQ(encodeBody(*surface), BodyWriter().u32(70001).bytes());
    // rules is indexed from 0, so this is the fifth rule. The ## on both sides makes the search
    // match a complete field inside a list and not the tail of a longer name.
    EXPECT_NE(catalogue.findClass("SC_20208")->rules[4].find("##tot_defined_times@H##"),
              std::string::npos);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Catalogue3Test, ListsDecodeOneAfterAnotherWithTheirOwnCounts) {
    BodyWriter body;
    // type comes first, then the arg_uint32 count and its two pairs. 4000000000 is above the
    // signed 32-bit limit of 2147483647, so it would turn negative if it were read as signed.
    body.u8(3).u16(2).u8(1).u32(10).u8(2).u32(4000000000u);
    body.u16(1).u8(7).text("seven");
    LogCapture log;
    const auto args = decode(16800, body.bytes());
    ASSERT_TRUE(args);
    EXPECT_EQ((*args)["type"].toInt(), 3);
    ASSERT_EQ((*args)["arg_uint32"].size(), 2);
    EXPECT_EQ((*args)["arg_uint32"][2]["value"].toInt(), 4000000000LL);
    EXPECT_EQ((*args)["arg_str"][1]["value"].toText(), "seven");

    // An empty list is a count alone; a cut body is dropped whole.
    const auto empty = decode(16800, BodyWriter().u8(1).u16(0).u16(0).bytes());
    ASSERT_TRUE(empty);
    EXPECT_TRUE((*empty)["arg_str"].isTable());
    EXPECT_EQ((*empty)["arg_str"].size(), 0);
    // Has to come before the cut body is decoded, because that attempt logs an error into the same
    // capture.
    EXPECT_TRUE(log.lines().empty());
    // Drops the last byte of the final text. Both lists before that point are complete, yet no
    // partial value may come back.
    const Bytes cut(body.bytes().begin(), body.bytes().end() - 1);
    EXPECT_FALSE(decode(16800, cut));
    EXPECT_EQ(log.errors().size(), 1u);
}

// One fighter record (the elements of summon_play, fighter_info_list and fighter_list).
void writeFighter(BodyWriter& w, uint16_t id) {
    w.u16(id).u32(9001).text("s9").text("hero").u16(80).u8(1).u16(4).u8(3).u8(0);
    // 4200 is the hp. It differs from the 5000 before it, so swapping the two fields would show in
    // the checks.
    w.u32(5000).u32(4200).u32(50).u8(1);
    w.u16(1).u16(2).text("body").u8(1).u8(0);  // animate_res
    w.u16(0);                                  // skills
    w.u16(1).u8(12).u32(1);                    // specials
}

TEST_F(Catalogue3Test, RoundPlaysNestFourListsDeep) {
    BodyWriter body;
    body.u16(3).u8(1);
    body.u16(1);  // skill_play
    // The first text is empty and the second is the notice. An empty text still occupies its
    // place, so leaving it out would move hit into the wrong field.
    body.u8(1).u16(101).u32(20011).u32(0).u32(0).u16(30).text("").text("hit");
    body.u16(1);  //   magic_play
    body.u8(1).u16(10).u16(201).u16(0).i8(2).u32(6000).u32(5500).u8(0).text("ouch");
    body.u16(1);  //     magic_list
    // magic_bid and change_hp are signed here, unlike the unsigned identifiers further up, and
    // both are given negative values to prove it.
    body.i32(-100011).i32(-500).u8(255);
    // Each effect is a four-byte effect_bid and a one-byte index, both signed. This is the fourth
    // level, reached through skill_play, magic_play and magic_list.
    body.u16(2).i32(7).i8(100).i32(-8).i8(-1);  // effect_list
    // fold stands after a nested list, so reading 2 here shows that the reader left effect_list at
    // the right byte.
    body.u8(2);
    body.u16(0);  //       change_list
    // Back at the skill_play level: the fighter belongs to the play and not to its magic_play
    // entry.
    body.u16(1);  //   summon_play
    writeFighter(body, 301);
    // cooldown is a top-level list again, read once the whole play has ended. Its last_use is the
    // 2.
    body.u16(1).u32(20011).u8(2).u8(0);  // cooldown

    LogCapture log;
    const auto round = decode(20012, body.bytes());
    ASSERT_TRUE(round);
    EXPECT_TRUE(log.lines().empty());
    const Value& play = (*round)["skill_play"][1];
    EXPECT_EQ(play["notice"].toText(), "hit");
    const Value& effect = play["magic_play"][1];
    EXPECT_EQ(effect["hit"].toInt(), 2);
    EXPECT_EQ(effect["target_talk"].toText(), "ouch");
    const Value& magic = effect["magic_list"][1];
    EXPECT_EQ(magic["magic_bid"].toInt(), -100011);
    EXPECT_EQ(magic["change_hp"].toInt(), -500);
    ASSERT_EQ(magic["effect_list"].size(), 2);
    EXPECT_EQ(magic["effect_list"][1]["index"].toInt(), 100);
    EXPECT_EQ(magic["effect_list"][2]["effect_bid"].toInt(), -8);
    EXPECT_EQ(magic["effect_list"][2]["index"].toInt(), -1);
    EXPECT_EQ(magic["fold"].toInt(), 2);
    EXPECT_EQ(magic["change_list"].size(), 0);
    const Value& fighter = play["summon_play"][1];
    EXPECT_EQ(fighter["id"].toInt(), 301);
    EXPECT_EQ(fighter["animate_res"][1]["ant_val"].toText(), "body");
    EXPECT_EQ(fighter["specials"][1]["key"].toInt(), 12);
    EXPECT_EQ((*round)["cooldown"][1]["last_use"].toInt(), 2);

    // The same fighter record as the top-level list of 20015.
    BodyWriter joined;
    joined.u16(1);
    writeFighter(joined, 302);
    const auto add = decode(20015, joined.bytes());
    ASSERT_TRUE(add);
    EXPECT_EQ((*add)["fighter_list"][1]["hp"].toInt(), 4200);
    EXPECT_EQ((*add)["fighter_list"][1]["animate_res"][1]["ant_id"].toInt(), 2);

    // Cut inside the deepest list.
    const Bytes& all = body.bytes();
    // The position depends on everything written above, including the lengths of the texts.
    // Changing hit or ouch, or adding a field before effect_list, moves the cut to another place.
    const Bytes cut(all.begin(), all.begin() + 70);
    EXPECT_FALSE(decode(20012, cut));
}

// One item tuple, as the fate-stone lists carry it.
void writeLateItem(BodyWriter& w, uint32_t id) {
    // Eleven scalars, then five lists, each written as at least a count. The id is the one value
    // that varies, so it tells which list an item was read from.
    w.u32(id).u32(60101).u32(0).u8(1).u8(12).u16(3).u16(1).u32(1600000000).u32(0).u16(0).u8(1);
    w.u16(2).u16(66).u32(4).u16(67).u32(5);       // attrs_ext: star level, quality
    w.u16(1).u8(9).u16(1).u8(21).u8(7).u32(125);  // attrs_ext_list with one attr
    w.u16(0);                                     // attrs_ext_one_list
    w.u16(0);                                     // jewel_list
    w.u16(0);                                     // str_ext_list
}

// Reads the second attrs_ext entry rather than the first, which proves that the reader steps over
// a whole element. The other expected values must stay in step with writeLateItem.
void expectLateItem(const Value& item, int64_t id) {
    EXPECT_EQ(item["id"].toInt(), id);
    EXPECT_EQ(item["intensify_lev"].toInt(), 12);
    EXPECT_EQ(item["pos"].toInt(), 3);
    EXPECT_EQ(item["attrs_ext"][2]["attr_code"].toInt(), 67);
    EXPECT_EQ(item["attrs_ext"][2]["attr_val"].toInt(), 5);
    EXPECT_EQ(item["attrs_ext_list"][1]["attr"][1]["state"].toInt(), 21);
    EXPECT_EQ(item["attrs_ext_list"][1]["attr"][1]["value"].toInt(), 125);
    EXPECT_TRUE(item["jewel_list"].isTable());
    EXPECT_EQ(item["str_ext_list"].size(), 0);
}

TEST_F(Catalogue3Test, ItemTuplesReadTheSameAtEveryDepth) {
    // 21430: the role's and the partners' stones, two top-level lists of one record set.
    BodyWriter worn;
    worn.u16(1);
    writeLateItem(worn, 11);
    // The second list starts straight after the first item, so partner_eqm is right only if that
    // item was consumed exactly.
    worn.u16(1);
    writeLateItem(worn, 12);
    LogCapture log;
    const auto stones = decode(21430, worn.bytes());
    ASSERT_TRUE(stones);
    expectLateItem((*stones)["role_eqm"][1], 11);
    expectLateItem((*stones)["partner_eqm"][1], 12);

    // 21435: the partners' stones one list deeper, through the same record classes.
    BodyWriter other;
    other.u32(5).text("s5").u16(1);
    writeLateItem(other, 21);
    // The partner's fixed fields come first, with lev as 60, and the closing 16-bit 2 is the count
    // of partner_eqm for the two items below.
    other.u16(1).u32(7).u32(30501).u8(0).u8(60).u8(4).u8(2).u8(1).u16(2);
    writeLateItem(other, 22);
    writeLateItem(other, 23);
    const auto viewed = decode(21435, other.bytes());
    ASSERT_TRUE(viewed);
    expectLateItem((*viewed)["role_eqm"][1], 21);
    const Value& partner = (*viewed)["partner_list"][1];
    EXPECT_EQ(partner["lev"].toInt(), 60);
    ASSERT_EQ(partner["partner_eqm"].size(), 2);
    expectLateItem(partner["partner_eqm"][2], 23);
    EXPECT_TRUE(log.lines().empty());
    // The eleven codes before the first D match the scalars in writeLateItem. The lists name
    // further records, and attrs_ext_list in turn names attr, so a single item is built from
    // several record classes.
    EXPECT_EQ(catalogue.findRecord("Dsc21435partner_eqm")->format,
              "IIICCHHIIHCD|Dsc21435attrs_ext|D|Dsc21435attrs_ext_list|D|"
              "Dsc21435attrs_ext_one_list|D|Dsc21435jewel_list|D|Dsc21435str_ext_list|");
    EXPECT_EQ(catalogue.findRecord("Dsc21435attrs_ext_list")->format, "CD|Dsc21435attr|");
}

// One fate-slot record of module 194.
void writeFateSlot(BodyWriter& w, uint32_t id) {
    w.u32(id).u32(40001).u8(1).u8(5).u8(2).u8(1).u16(4).u32(0).u32(1600000000);
    w.u16(1).u32(901);                 // effect_list
    // A plain byte between two lists. It is not a count for the list that follows, which brings
    // its own 16-bit count.
    w.u8(2);                           // gongming_holes
    w.u16(1).u8(1).u32(40002).u32(3);  // gongming_bid_list
    w.u16(0);                          // attr_ext
}

TEST_F(Catalogue3Test, FateSlotRecordsReadTheSameForRoleAndPartners) {
    BodyWriter body;
    body.u32(8).text("s8").u16(1);
    writeFateSlot(body, 1);
    // Two partners, the first with one slot and the second with none. The second's lev of 51 is
    // read correctly only if the nested list of the first ended where it should.
    body.u16(2);
    body.u32(31).u32(30001).u8(0).u8(50).u8(3).u8(1).u8(0).u16(1);
    writeFateSlot(body, 2);
    body.u32(32).u32(30002).u8(0).u8(51).u8(3).u8(1).u8(0).u16(0);
    LogCapture log;
    const auto m = decode(19414, body.bytes());
    ASSERT_TRUE(m);
    EXPECT_TRUE(log.lines().empty());
    const Value& own = (*m)["role_mingge_list"][1];
    EXPECT_EQ(own["effect_list"][1]["effect_id"].toInt(), 901);
    EXPECT_EQ(own["gongming_holes"].toInt(), 2);
    EXPECT_EQ(own["gongming_bid_list"][1]["status"].toInt(), 3);
    const Value& worn = (*m)["partner_list"][1]["mingge_list"][1];
    EXPECT_EQ(worn["id"].toInt(), 2);
    EXPECT_EQ(worn["gongming_bid_list"][1]["mingge_bid"].toInt(), 40002);
    EXPECT_EQ(worn["attr_ext"].size(), 0);
    EXPECT_EQ((*m)["partner_list"][2]["mingge_list"].size(), 0);
    EXPECT_EQ((*m)["partner_list"][2]["lev"].toInt(), 51);
}

TEST_F(Catalogue3Test, HiredPartnersCarryTheWholePartnerRecord) {
    BodyWriter body;
    body.u32(3).text("s3").u16(1);
    body.u32(11).u32(22).u8(1).u8(5).u32(99).u8(70).u32(1234).u16(9).u32(7).u8(2).u8(1).u8(0);
    body.u16(1);
    // Values equal their positions: def_abs must read 14 and tenacity_rate_show 20. The 13th and
    // 14th are written apart because they are 16-bit.
    for (uint32_t v = 1; v <= 12; ++v)
        body.u32(v);
    body.u16(13).u16(14);
    for (uint32_t v = 15; v <= 20; ++v)
        body.u32(v);
    // After power come the aptitude count, innate_skill, the skill list, two empty lists and ext.
    // innate_skill is a scalar between two lists, so a missing zero count would shift 5001 out of
    // its field.
    body.u32(88888).u16(0).u32(5001).u16(1).u32(6001).u16(0).u16(0).u16(1).u32(1).u32(2);
    LogCapture log;
    const auto m = decode(18714, body.bytes());
    ASSERT_TRUE(m);
    EXPECT_TRUE(log.lines().empty());
    const Value& partner = (*m)["partner_list"][1];
    EXPECT_EQ(partner["lifttime"].toInt(), 99);
    EXPECT_EQ(partner["partner_attr"][1]["def_abs"].toInt(), 14);
    EXPECT_EQ(partner["partner_attr"][1]["tenacity_rate_show"].toInt(), 20);
    EXPECT_EQ(partner["power"].toInt(), 88888);
    EXPECT_EQ(partner["aptitude"].size(), 0);
    EXPECT_EQ(partner["skill"][1]["skill_bid"].toInt(), 6001);
    EXPECT_EQ(partner["ext"][1]["val"].toInt(), 2);
}

TEST_F(Catalogue3Test, EveryServerClassDecodesItsSampleAndDropsCutBodies) {
    const auto servers = classesInRange(Direction::Server);
    EXPECT_EQ(servers.size(), 776u);
    for (const MessageClass* cls : servers) {
        // The layout the catalogue reads with can be absent, so it is asserted before it is
        // dereferenced. The samples are built from this same layout.
        const base::ReadLayout* layout = catalogue.readLayout(*cls);
        ASSERT_NE(layout, nullptr) << cls->name;
        for (const size_t elements : {size_t{0}, size_t{2}}) {
            CatalogueSample sample(elements);
            // With 0 elements each list is a bare count; with 2 the reader has to move from one
            // element to the next.
            const Bytes body = sample.write(*layout);
            LogCapture log;
            const std::optional<Value> m = decode(cls->number, body);
            ASSERT_TRUE(m) << cls->name;
            EXPECT_EQ(sample.check(*layout, *m), "") << cls->name;
            EXPECT_TRUE(log.lines().empty()) << cls->name;
        }
        const Bytes small = CatalogueSample(1).write(*layout);
        // A set merges equal cuts, so a one-byte body is tried once, at 0. For an empty body
        // size() - 1 wraps to a huge value, but the comparison with size() rejects that and the
        // two zeros as well, leaving nothing to try.
        std::set<size_t> cuts;
        for (const size_t cut : {size_t{0}, small.size() / 2, small.size() - 1})
            if (cut < small.size()) cuts.insert(cut);
        LogCapture log;
        for (const size_t cut : cuts)
            EXPECT_FALSE(base::MessageCodec::decode(cls->number, small.data(), cut))
                << cls->name << " cut at " << cut;
        // One error for each distinct cut, so the count follows the merged set and not the three
        // candidates.
        EXPECT_EQ(log.errors().size(), cuts.size()) << cls->name;
    }
}

TEST_F(Catalogue3Test, EveryClientClassEncodesAFilledMessage) {
    const auto clients = classesInRange(Direction::Client);
    EXPECT_EQ(clients.size(), 686u);
    for (const MessageClass* cls : clients) {
        const auto msg = prototype(cls->number);
        ASSERT_TRUE(msg) << cls->name;
        EXPECT_EQ(msg->GetOrigDecodeRules(), cls->rules);
        CatalogueSample sample(2);
        // fill sets the message fields and returns the bytes they should encode to, so the values
        // and the expected body come from one pass.
        const Bytes want = sample.fill(cls->parsed, *msg);
        LogCapture log;
        EXPECT_EQ(encodeBody(*msg), want) << cls->name;
        EXPECT_TRUE(log.errors().empty()) << cls->name;
    }
    // A client message without fields is the header alone.
    EXPECT_TRUE(encodeBody(*prototype(20014)).empty());
}

// A plain TEST without the fixture, so nothing here loads the catalogue first. A number without a
// description gives an empty text instead of a failure.
TEST(ProtoDesc3, DescribesTheNumbersOfModules167To223WhereTheirUseIsKnown) {
    EXPECT_EQ(config::ProtoDesc::get(20012), "回合出手");
    EXPECT_EQ(config::ProtoDesc::get(21108), "帮会守卫战耐久度");
    EXPECT_EQ(config::ProtoDesc::get(17901), "竞技场状态");
    EXPECT_TRUE(config::ProtoDesc::get(17311).empty());  // a request of some kind, nothing more
    EXPECT_TRUE(config::ProtoDesc::get(13100).empty());  // module 131 is not loaded
}

}  // namespace
