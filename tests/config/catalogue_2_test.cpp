/*
 * Checks the message catalogue for modules 129 to 166: how many numbers, classes and records each
 * module registers, how classes are listed as rule text, and whether bodies decode and encode by
 * those rules. The fixture loads the modules into one process-wide catalogue before its first
 * test, and the tests then look classes up by number and direction. Bodies are written field by
 * field with BodyWriter and decoded into a Value, or a prototype is filled and its encoded bytes
 * are compared. The last two tests sweep the range with generated samples, which leaves the
 * hand-written bodies to pin down particular layouts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/base_protocal_struct.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "base/protocal_rules_mgr.h"
#include "config/catalogue_bodies.h"
#include "config/protocal/catalogue_modules.h"
#include "config/protocal/catalogue_modules_129_166.h"
#include "config/protocal/protocal_listing.h"
#include "services/user_msg_adapter.h"
#include "support/catalogue_samples.h"
#include "support/log_capture.h"
#include "test_peer/test_peer.h"

namespace {

using base::MessageClass;
using base::ProtocalCatalogue;
using engine::Value;
using services::UserMsgAdapter;
using test_peer::BodyWriter;
using testing_support::CatalogueSample;
using Bytes = std::vector<uint8_t>;

// Both ends are inclusive, so the range spans 166 - 129 + 1 = 38 modules, and the count table
// below needs one row for each.
constexpr int kFirstModule = 129;
constexpr int kLastModule = 166;

// The catalogue is shared by the whole process and also holds modules outside this range, so a
// sweep has to filter by module number before its total can be compared with a fixed count.
bool inRange(const MessageClass& cls) {
    return cls.module >= kFirstModule && cls.module <= kLastModule;
}

using catalogue_testing::decode;

using catalogue_testing::encodeBody;

class Catalogue2Test : public ::testing::Test {
  protected:
    // gtest runs this once, before the first test of the suite. The second loader matters for
    // module 131: it is not in the general module list, yet the count table and the listing of
    // 13100 expect it.
    static void SetUpTestSuite() {
        config::loadCatalogueModules();
        config::loadCatalogueModules129to166();
    }
    // A number such as 13011 has a class in both directions, so a sweep has to choose one side;
    // otherwise it would build a server body from a client layout. The returned pointers are
    // borrowed from the catalogue and are not freed here.
    static std::vector<const MessageClass*> classesInRange(base::Direction direction) {
        std::vector<const MessageClass*> out;
        for (const MessageClass* cls : ProtocalCatalogue::getInstance().messageClasses())
            if (inRange(*cls) && cls->direction == direction) out.push_back(cls);
        return out;
    }
    ProtocalCatalogue& catalogue = ProtocalCatalogue::getInstance();
};

TEST_F(Catalogue2Test, EveryModuleHasItsNumbersClassesAndRecords) {
    // A number with a class in both directions counts once under numbers but adds one to cs and
    // one to sc. Module 166 shows the difference: 83 numbers, but 78 + 80 = 158 classes.
    struct Row {
        int module;
        size_t numbers, cs, sc, records;
    };
    // Counted apart: the artifact four of module 157 that mirror the spirit beast's, and the two
    // firecracker-tower numbers of module 166.
    const Row rows[] = {
        {129, 57, 57, 57, 50},
        {130, 92, 53, 91, 3},
        {131, 6, 6, 6, 4},
        {132, 47, 35, 47, 6},
        {133, 70, 69, 70, 6},
        {134, 7, 7, 7, 0},
        {135, 85, 84, 84, 5},
        {136, 3, 3, 3, 0},
        {137, 20, 20, 20, 1},
        {138, 22, 21, 22, 14},
        {139, 6, 6, 5, 0},
        {140, 28, 28, 27, 28},
        {141, 8, 7, 8, 0},
        {142, 15, 13, 15, 1},
        {143, 3, 3, 3, 0},
        {144, 5, 5, 5, 0},
        {145, 9, 7, 9, 0},
        {146, 2, 2, 2, 0},
        {147, 2, 2, 2, 0},
        {148, 7, 7, 7, 0},
        {149, 3, 3, 3, 0},
        {150, 11, 7, 11, 0},
        {151, 2, 2, 2, 0},
        {152, 9, 8, 9, 0},
        {153, 4, 4, 4, 0},
        {154, 9, 7, 9, 0},
        {155, 11, 11, 11, 7},
        {156, 4, 4, 4, 2},
        {157, 5 + 4, 5 + 4, 5 + 4, 0},
        {158, 11, 11, 11, 7},
        {159, 2, 2, 1, 0},
        {160, 3, 3, 3, 0},
        {161, 10, 8, 10, 0},
        {162, 3, 2, 3, 0},
        {163, 7, 7, 7, 0},
        {164, 7, 5, 7, 0},
        {165, 5, 5, 5, 0},
        {166, 81 + 2, 78, 78 + 2, 21},
    };
    // Without this check a module missing from the table would simply go untested. It is an ASSERT
    // because the comparisons that follow mean little with an incomplete table.
    ASSERT_EQ(std::size(rows), static_cast<size_t>(kLastModule - kFirstModule + 1));
    std::map<int, std::pair<size_t, size_t>> directions;
    for (const MessageClass* cls : catalogue.messageClasses()) {
        // operator[] starts an unseen module at {0, 0}, and the binding is a reference, so the
        // increment below lands in the map. The tally comes from the class list rather than from
        // moduleCounts, which gives the table a second source to agree with.
        auto& [cs, sc] = directions[cls->module];
        // The conditional yields a reference to one of the two counters, so the increment changes
        // that counter and not a copy.
        ++(cls->direction == base::Direction::Client ? cs : sc);
        if (inRange(*cls)) {
            EXPECT_TRUE(cls->valid) << cls->name;
        }
    }
    for (const Row& r : rows) {
        const ProtocalCatalogue::Counts c = catalogue.moduleCounts(r.module);
        EXPECT_TRUE(catalogue.hasModule(r.module)) << r.module;
        EXPECT_EQ(c.numbers, r.numbers) << r.module;
        EXPECT_EQ(directions[r.module].first, r.cs) << r.module;
        EXPECT_EQ(directions[r.module].second, r.sc) << r.module;
        EXPECT_EQ(c.records, r.records) << r.module;
    }
    // Registered once: loading again changes nothing and logs nothing.
    testing_support::LogCapture log;
    // The capture declared just above must already be live here, since it has to see what this
    // second load logs. A repeated registration would also raise the class total checked below,
    // which must stay at 78 + 80 = 158.
    config::loadCatalogueModules129to166();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(catalogue.moduleCounts(166).classes, 78u + 80u);
}

TEST_F(Catalogue2Test, ListsEveryClassInTheRuleSyntax) {
    const std::string listing = config::listMessages();
    std::vector<std::string> lines;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Compares whole lines, so an extra field, a changed type code or a trailing character makes
    // the lookup fail. A substring search would let a longer rule pass for a shorter one.
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    const char* const expected[] = {
        "12901 cs CS_12901 ord__C;num__C;flag__C",
        "12972 sc SC_12972 type__H;rid__I;srv_id__s;role_list__T__partner_list@D|"
        "Dsc12972partner_list|##eqm_list@D|Dsc12972eqm_list|##destiny_list@D|"
        "Dsc12972destiny_list|",
        "12980 cs CS_12980 bid__I;ord__C;num__C;flag__C",
        "13011 cs CSChapterStar_13011",
        "13011 sc SCChapterStar_13011 chapter_star__T__chapter_id@I##flag@C##star@C",
        "13025 sc SC_13025 Bid__I;Count__C",
        "13030 sc SC_13030 flag__h;time__H",
        "13075 sc SC_13075 type__C;rank_list__T__rank@H##rid@I##srv_id@s##name@s##lev@C##"
        "sex@C##carrer@C##type@C##wave@H",
        "13100 sc SC_13100 f_lev__C;hero_list__T__hero_bid@I##status@C;f_info__T__type@C##"
        "is_select@C##hero_pos_info@D|Dsc13100hero_pos_info|",
        "13370 sc SC_13370 code__I;msg__s;rid__I;srv_id__s;op_type__C",
        "13372 sc SC_13372 code__C",
        "15706 cs CS_15706",
        "15706 sc SC_15706 code__C;msg__s;jie_luck__H",
        "15711 cs CS_15711 item_id__I",
        "16606 cs CS_16606 bid__I",
        "16620 sc SC_16620 holiday_list__T__bid@I##remain_sec@I##finish@I##"
        "aim_list@D|Dsc16620aim_list|##item_effect_list@D|Dsc16620item_effect_list|##"
        "int_args@D|Dsc16620holiday_int_args|##client_reward@s##rank_list@D|Dsc16620rank_list|",
        "16661 sc SC_16661 end_time__I;times__H;is_mibo__C;times_reward__T__time@C##"
        "list@D|Dsc16661list|;per_time_reward__T__time@C##list@D|Dsc16661list|",
        "16669 sc SC_16669",
        "16670 sc SC_16670 msg__s",
        "16688 sc SC_16688 bid__I;cnt__C",
        "record Dsc12972attrs_ext HI",
        "record Dsc12974partner_attr IIIIIIIIIIIIHHIIIIII",
        "record Dsc12974partner_list IICCICIHICCCD|Dsc12974partner_attr|ID|Dsc12974aptitude|"
        "ID|Dsc12974skill|D|Dsc12974jindan_skill|D|Dsc12974talisman_skill|D|Dsc12974ext|",
        "record Dsc13802attrs_ext_list CD|Dsc13802attr|",
        "record Dsc16620aim_list IsCD|Dsc16620item_list|D|Dsc16620int_args|",
        "record Dsc16620holiday_int_args I",
        "record Dsc16620int_args CI",
    };
    // EXPECT keeps the loop going after a miss, so one run reports each absent line.
    for (const char* line : expected)
        EXPECT_TRUE(has(line)) << line;
    // Directions without a layout have no class.
    EXPECT_EQ(catalogue.find(16606, base::Direction::Server), nullptr);
    EXPECT_EQ(catalogue.find(16688, base::Direction::Client), nullptr);
    EXPECT_EQ(catalogue.find(13007, base::Direction::Client), nullptr);
}

TEST_F(Catalogue2Test, ThePrototypeOf13011IsTheChapterStarClientClass) {
    // 13011 has a class in both directions, and the prototype lookup takes no direction. The
    // checks below fix the rule that it answers with the client class, the one this side fills and
    // sends.
    const auto msg = base::ProtocalRulesMgr::getInstance().GetPrototype(13011);
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->className(), "CSChapterStar_13011");
    EXPECT_EQ(msg->m_type, "cs");
    EXPECT_EQ(msg->m_msg_type, 13011u);
    EXPECT_TRUE(encodeBody(*msg).empty());
    EXPECT_EQ(catalogue.find(13011, base::Direction::Server)->name, "SCChapterStar_13011");
    // The class is registered under its own name alone; the plain CS_ plus number form is not kept
    // as a second name for it.
    EXPECT_EQ(catalogue.findClass("CS_13011"), nullptr);
}

TEST_F(Catalogue2Test, ClientMessagesWriteTheirFieldsInRuleOrder) {
    auto& rules = base::ProtocalRulesMgr::getInstance();

    // The three values are each written as four bytes, so the body is 12 bytes long, and a zero
    // such as arg still takes its place.
    const auto claim = rules.GetPrototype(16604);
    claim->set("bid", 95076);
    claim->set("aim", 3);
    claim->set("arg", 0);
    EXPECT_EQ(encodeBody(*claim), BodyWriter().u32(95076).u32(3).u32(0).bytes());

    const auto states = rules.GetPrototype(16605);
    const Value bids = Value::table();
    for (const int bid : {5076, 95076}) {
        const Value element = Value::table();
        element.set("bid", bid);
        // Lists are indexed from 1, so the next free slot is size() + 1: the first element goes to
        // 1 and the second to 2.
        bids.set(bids.size() + 1, element);
    }
    states->set("bid_list", bids);
    // A list goes out as a 16-bit count followed by its elements back to back, with no names or
    // separators: 2 + 2 * 4 = 10 bytes here.
    EXPECT_EQ(encodeBody(*states), BodyWriter().u16(2).u32(5076).u32(95076).bytes());

    const auto ranks = rules.GetPrototype(13075);
    ranks->set("type", 2);
    ranks->set("start_rank", 1);
    // 300 does not fit in one byte, so this value shows that the rank bounds are 16-bit while type
    // takes a single byte.
    ranks->set("end_rank", 300);
    EXPECT_EQ(encodeBody(*ranks), BodyWriter().u8(2).u16(1).u16(300).bytes());

    const auto wear = rules.GetPrototype(15711);
    ASSERT_TRUE(wear);
    wear->set("item_id", 70001);
    EXPECT_EQ(encodeBody(*wear), BodyWriter().u32(70001).bytes());
    EXPECT_TRUE(encodeBody(*rules.GetPrototype(15706)).empty());
}

TEST_F(Catalogue2Test, ScalarAnswersDecodeByTheirOwnWidthsAndSigns) {
    testing_support::LogCapture log;
    // 13370 carries a four-byte code before its text.
    const auto op = decode(13370, BodyWriter().u32(1).text("ok").u32(9).text("s1").u8(2).bytes());
    ASSERT_TRUE(op);
    EXPECT_EQ((*op)["code"].toInt(), 1);
    EXPECT_EQ((*op)["msg"].toText(), "ok");
    EXPECT_EQ((*op)["op_type"].toInt(), 2);

    // Both values are chosen to expose a wrong sign. Read as unsigned, -2 would come back as
    // 65534; read as signed, 65535 would come back as -1.
    const auto flag = decode(13030, BodyWriter().i16(-2).u16(65535).bytes());
    ASSERT_TRUE(flag);
    EXPECT_EQ((*flag)["flag"].toInt(), -2);
    EXPECT_EQ((*flag)["time"].toInt(), 65535);

    const auto relive = decode(13025, BodyWriter().u32(40001).u8(3).bytes());
    ASSERT_TRUE(relive);
    // Keys are case-sensitive and follow the rule text, so this message is read with Bid and Count
    // although others use bid.
    EXPECT_EQ((*relive)["Bid"].toInt(), 40001);
    EXPECT_EQ((*relive)["Count"].toInt(), 3);

    const auto advance = decode(15706, BodyWriter().u8(1).text("ok").u16(120).bytes());
    ASSERT_TRUE(advance);
    EXPECT_EQ((*advance)["jie_luck"].toInt(), 120);
    const auto tower = decode(16670, BodyWriter().text("done").bytes());
    ASSERT_TRUE(tower);
    EXPECT_EQ((*tower)["msg"].toText(), "done");
    // A server class without fields accepts an empty body and still returns a value, which keeps
    // it distinct from a failed decode.
    EXPECT_TRUE(decode(16669, {}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Catalogue2Test, NestedRecordListsDecodeInPlace) {
    // 12975: a pair rank page, each entry with its two roles as a nested list.
    BodyWriter body;
    // my_ord, one more scalar and the rank_list count come first. The entry then holds a byte,
    // love_val and the count of its own role_list, so the two roles below follow at once, inside
    // the entry.
    body.u16(300).u32(520).u16(1).u8(1).u32(999).u16(2);
    body.u32(11).text("s1").text("a").u8(1).u8(2).u8(60);
    body.u32(12).text("s2").text("b").u8(2).u8(3).u8(61);
    testing_support::LogCapture log;
    const auto page = decode(12975, body.bytes());
    ASSERT_TRUE(page);
    EXPECT_EQ((*page)["my_ord"].toInt(), 300);
    const Value& entry = (*page)["rank_list"][1];
    EXPECT_EQ(entry["love_val"].toInt(), 999);
    ASSERT_EQ(entry["role_list"].size(), 2);
    EXPECT_EQ(entry["role_list"][2]["name"].toText(), "b");
    EXPECT_EQ(entry["role_list"][2]["lev"].toInt(), 61);

    // 16661: the two lists name one record class; both decode by it.
    BodyWriter wheel;
    wheel.u32(1700000000).u16(9).u8(1);
    // times_reward holds one entry with time 10 and the pair (5, 6). per_time_reward starts on the
    // very next byte with time 20 and the pairs (7, 8) and (9, 10), so the 9 read below is right
    // only if the first list consumed exactly its own bytes.
    wheel.u16(1).u8(10).u16(1).u32(5).u32(6);
    wheel.u16(1).u8(20).u16(2).u32(7).u32(8).u32(9).u32(10);
    const auto rotate = decode(16661, wheel.bytes());
    ASSERT_TRUE(rotate);
    EXPECT_EQ((*rotate)["times_reward"][1]["list"][1]["cnt"].toInt(), 6);
    EXPECT_EQ((*rotate)["per_time_reward"][1]["list"][2]["bid"].toInt(), 9);
    EXPECT_TRUE(log.lines().empty());
}

// One holiday detail record of 16620 whose aim-level and holiday-level int_args differ.
TEST_F(Catalogue2Test, HolidayDetailsKeepTheirTwoIntArgsLayoutsApart) {
    // Both fields are called int_args, but records are looked up by name alone, so the two layouts
    // need two record names. The asserts also guard the dereferences that follow.
    ASSERT_NE(catalogue.findRecord("Dsc16620int_args"), nullptr);
    ASSERT_NE(catalogue.findRecord("Dsc16620holiday_int_args"), nullptr);
    EXPECT_EQ(catalogue.findRecord("Dsc16620int_args")->format, "CI");
    EXPECT_EQ(catalogue.findRecord("Dsc16620holiday_int_args")->format, "I");

    BodyWriter body;
    body.u16(1).u32(5076).u32(60).u32(2);
    body.u16(1).u32(1).text("aim").u8(1);     // aim_list: one aim
    body.u16(1).u32(10).u32(2);               //   item_list
    body.u16(1).u8(4).u32(9);                 //   int_args: key C, val I
    body.u16(0);                              // item_effect_list
    // Each element is four bytes here. Under the aim-level layout CI it would be five, and the
    // reader would take 10 bytes instead of 8 and run into client_reward.
    body.u16(2).u32(30).u32(40);              // int_args: val I
    body.text("chongzhi");                    // client_reward
    body.u16(1).u32(7).text("s7").text("n");  // rank_list
    // Continues the rank_list entry begun on the line above; its last field, 88, is val.
    body.u8(1).u8(2).u8(3).u32(88);
    testing_support::LogCapture log;
    const auto m = decode(16620, body.bytes());
    ASSERT_TRUE(m);
    EXPECT_TRUE(log.lines().empty());
    const Value& holiday = (*m)["holiday_list"][1];
    const Value& aimArgs = holiday["aim_list"][1]["int_args"];
    ASSERT_EQ(aimArgs.size(), 1);
    EXPECT_EQ(aimArgs[1]["key"].toInt(), 4);
    EXPECT_EQ(aimArgs[1]["val"].toInt(), 9);
    ASSERT_EQ(holiday["int_args"].size(), 2);
    EXPECT_EQ(holiday["int_args"][1]["val"].toInt(), 30);
    EXPECT_EQ(holiday["int_args"][2]["val"].toInt(), 40);
    // A key the layout does not have reads as nil. If the aim-level record were used here by
    // mistake, key would hold a number.
    EXPECT_TRUE(holiday["int_args"][1]["key"].isNil());
    EXPECT_EQ(holiday["client_reward"].toText(), "chongzhi");
    EXPECT_EQ(holiday["rank_list"][1]["val"].toInt(), 88);

    // The same record as the answer of 16603, where the holiday-level list is top-level.
    BodyWriter single;
    single.u32(5076).u32(60).u32(2);
    // This time the aim has an empty item_list, so its count of 0 is followed directly by the
    // int_args count.
    single.u16(1).u32(1).text("aim").u8(1).u16(0).u16(1).u8(4).u32(9);
    single.u16(0).u16(2).u32(30).u32(40).text("chongzhi").u16(0);
    const auto detail = decode(16603, single.bytes());
    ASSERT_TRUE(detail);
    EXPECT_EQ((*detail)["aim_list"][1]["int_args"][1]["key"].toInt(), 4);
    EXPECT_EQ((*detail)["int_args"][2]["val"].toInt(), 40);
}

// The eleven scalars and five nested lists of one item, as 12974 and 13802 carry them.
void writeItem(BodyWriter& w) {
    // The order follows the record format, with id first, hero_bid third, intensify_lev fifth,
    // durable tenth and object last. The widths add up to 29 bytes, and a change to one of them
    // shifts the lists that follow.
    w.u32(100).u32(200).u32(22).u8(1).u8(9).u16(3).u16(1).u32(1600000000).u32(0).u16(80).u8(2);
    w.u16(1).u16(1).u32(777);                     // attrs_ext
    w.u16(1).u8(9).u16(1).u8(11).u8(5).u32(250);  // attrs_ext_list with one attr
    w.u16(1).u16(1).u16(2).u32(10).u32(20);       // attrs_ext_one_list
    w.u16(0);                                     // jewel_list
    // One character that takes three bytes in UTF-8, so a text length counted in characters
    // instead of bytes would show up here.
    w.u16(1).u8(1).text("\xE7\x94\xB2");          // str_ext_list
}

// Shared by both places that carry the item, so the expected values have to change together with
// those in writeItem.
void expectItem(const Value& item) {
    EXPECT_EQ(item["id"].toInt(), 100);
    EXPECT_EQ(item["hero_bid"].toInt(), 22);
    EXPECT_EQ(item["intensify_lev"].toInt(), 9);
    EXPECT_EQ(item["durable"].toInt(), 80);
    EXPECT_EQ(item["object"].toInt(), 2);
    EXPECT_EQ(item["attrs_ext"][1]["attr_val"].toInt(), 777);
    EXPECT_EQ(item["attrs_ext_list"][1]["attr"][1]["state"].toInt(), 11);
    EXPECT_EQ(item["attrs_ext_list"][1]["attr"][1]["value"].toInt(), 250);
    EXPECT_EQ(item["attrs_ext_one_list"][1]["attr_one_list"][2]["attr_val"].toInt(), 20);
    EXPECT_TRUE(item["jewel_list"].isTable());
    EXPECT_EQ(item["jewel_list"].size(), 0);
    EXPECT_EQ(item["str_ext_list"][1]["attr_str"].toText(), "\xE7\x94\xB2");
}

TEST_F(Catalogue2Test, PartnerAndItemRecordsDecodeFieldByField) {
    BodyWriter body;
    body.u16(300).u32(7).text("s1").u16(1);
    // partner_list: one partner.
    body.u16(1).u32(11).u32(22).u8(1).u8(4).u32(4294967295u).u8(60).u32(1000).u16(500);
    body.u32(9999).u8(3).u8(1).u8(0);
    body.u16(1);  // partner_attr: twelve 32-bit values, atk_abs and def_abs 16-bit, six more
    // Each attribute is given its own position as its value, so a shifted field is easy to spot:
    // hp_max must read 5 because it is the fifth.
    for (uint32_t v = 1; v <= 12; ++v)
        body.u32(v);
    body.u16(13).u16(14);
    for (uint32_t v = 15; v <= 20; ++v)
        body.u32(v);
    body.u32(123456);
    body.u16(1).u32(1).u32(2).u32(3);  // aptitude
    body.u32(5001);                    // innate_skill
    body.u16(2).u32(6001).u32(6002);   // skill
    body.u16(0);                       // jindan_skill
    body.u16(1).u32(7001);             // talisman_skill
    body.u16(1).u32(1).u32(2);         // ext
    body.u16(1);                       // eqm_list: one item
    writeItem(body);

    testing_support::LogCapture log;
    const auto m = decode(12974, body.bytes());
    ASSERT_TRUE(m);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ((*m)["ord"].toInt(), 300);
    const Value& partner = (*m)["role_list"][1]["partner_list"][1];
    EXPECT_EQ(partner["lifttime"].toInt(), 4294967295LL);
    EXPECT_EQ(partner["grow"].toInt(), 500);
    EXPECT_EQ(partner["acc"].toInt(), 0);
    EXPECT_EQ(partner["partner_attr"][1]["hp_max"].toInt(), 5);
    EXPECT_EQ(partner["partner_attr"][1]["atk_abs"].toInt(), 13);
    EXPECT_EQ(partner["partner_attr"][1]["def_abs"].toInt(), 14);
    EXPECT_EQ(partner["partner_attr"][1]["tenacity_rate_show"].toInt(), 20);
    EXPECT_EQ(partner["power"].toInt(), 123456);
    EXPECT_EQ(partner["aptitude"][1]["val_max"].toInt(), 3);
    EXPECT_EQ(partner["innate_skill"].toInt(), 5001);
    EXPECT_EQ(partner["skill"][2]["skill_bid"].toInt(), 6002);
    EXPECT_EQ(partner["jindan_skill"].size(), 0);
    EXPECT_EQ(partner["talisman_skill"][1]["skill_bid"].toInt(), 7001);
    EXPECT_EQ(partner["ext"][1]["val"].toInt(), 2);
    // eqm_list follows partner_list within the same role, so a correct item here also shows that
    // the partner before it was read to its exact end.
    expectItem((*m)["role_list"][1]["eqm_list"][1]);

    // The same item as a top-level list.
    BodyWriter market;
    market.u32(31).u16(1);
    writeItem(market);
    const auto listing = decode(13802, market.bytes());
    ASSERT_TRUE(listing);
    EXPECT_EQ((*listing)["market_id"].toInt(), 31);
    expectItem((*listing)["items"][1]);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Catalogue2Test, EveryServerClassDecodesItsSampleAndRefusesCutBodies) {
    const auto servers = classesInRange(base::Direction::Server);
    EXPECT_EQ(servers.size(), 673u + 6u);
    for (const MessageClass* cls : servers) {
        // Zero elements leaves each list as a bare count, while two elements shows that the reader
        // moves on correctly from one element to the next.
        for (const size_t elements : {size_t{0}, size_t{2}}) {
            CatalogueSample sample(elements);
            const Bytes body = sample.write(cls->parsed);
            testing_support::LogCapture log;
            const std::optional<Value> m = decode(cls->number, body);
            ASSERT_TRUE(m) << cls->name;
            // check returns a description of the first thing it finds wrong and an empty string on
            // a match, so a failure prints what differs.
            EXPECT_EQ(sample.check(cls->parsed, *m), "") << cls->name;
            EXPECT_TRUE(log.lines().empty()) << cls->name;
        }
        CatalogueSample one(1);
        const Bytes small = one.write(cls->parsed);
        testing_support::LogCapture log;
        // For an 8-byte body the cuts are 0, 4 and 7. For an empty body size() - 1 wraps around to
        // a huge number, so the next line clears the list before it is used; a body without fields
        // has nothing to cut.
        std::vector<size_t> cuts = {0, small.size() / 2, small.size() - 1};
        if (small.empty()) cuts.clear();
        for (size_t cut : cuts)
            EXPECT_FALSE(base::MessageCodec::decode(cls->number, small.data(), cut))
                << cls->name << " cut at " << cut;
        // Each refused body must log exactly one error. A one-byte body gives the cut 0 three
        // times, and each of those attempts is counted.
        EXPECT_EQ(log.errors().size(), cuts.size()) << cls->name;
    }
}

TEST_F(Catalogue2Test, EveryClientClassEncodesAFilledMessage) {
    const auto clients = classesInRange(base::Direction::Client);
    // The 4 are the artifact requests of module 157. The two tower numbers of module 166 add
    // nothing here, as they have server classes alone.
    EXPECT_EQ(clients.size(), 607u + 4u);
    for (const MessageClass* cls : clients) {
        const auto msg = base::ProtocalRulesMgr::getInstance().GetPrototype(cls->number);
        ASSERT_TRUE(msg) << cls->name;
        EXPECT_EQ(msg->className(), cls->name);
        EXPECT_EQ(msg->GetOrigDecodeRules(), cls->rules);
        CatalogueSample sample(2);
        sample.fill(cls->parsed, *msg);
        // fill and write must produce the same values from the same sample, since the encoded
        // message is compared byte for byte with what write lays down.
        EXPECT_EQ(encodeBody(*msg), sample.write(cls->parsed)) << cls->name;
    }
}

}  // namespace
