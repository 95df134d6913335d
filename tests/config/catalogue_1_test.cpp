/*
 * Checks a slice of the message catalogue in three ways: counts and listing lines against fixed
 * tables, hand-made byte bodies against the values they should decode to or encode from, and
 * generated samples for the bulk of the classes. Server messages go from bytes through decode to a
 * Value that is read by name. Client messages go from set fields through Encode into the frame
 * kept by UserMsgAdapter, whose body is then compared. The catalogue and that frame are shared
 * state, so the modules must be loaded first and a frame begun before its header and body are
 * written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/base_protocal_struct.h"
#include "base/field_rule.h"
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

// Modules 102 to 128 of the message catalogue: counts, layouts as the tables give them, and that
// every class of them decodes or encodes.

namespace {

using base::FieldRule;
using base::ProtocalCatalogue;
using base::ReadLayout;
using engine::Value;
using services::UserMsgAdapter;
using testing_support::CatalogueSample;
using Bytes = std::vector<uint8_t>;

// Module 109 lies inside the range but is left out, so the totals in the two sweeps below are
// smaller than the catalogue's totals by its classes too.
bool inTheseModules(const base::MessageClass& cls) {
    return cls.module >= 102 && cls.module <= 128 && cls.module != 109;
}

using catalogue_testing::decode;

using catalogue_testing::bodyOf;

// The body that the client message `number` encodes to, with `fill` setting its fields.
Bytes encoded(uint32_t number, const std::function<void(base::BaseProtocalStruct&)>& fill) {
    // The prototype supplies the field rules that Encode follows; fields that fill leaves alone
    // are still written, as zeros or empty strings.
    const auto msg = base::ProtocalRulesMgr::getInstance().GetPrototype(number);
    if (!msg) {
        // A missing class is recorded as a failure and not just returned as an empty body, because
        // an empty body is also the right answer for a message without fields.
        ADD_FAILURE() << "no client class of " << number;
        return {};
    }
    fill(*msg);
    // The order matters: WriteBegin starts the frame, the header goes in next, Encode adds the
    // fields, and takeFrame then hands over the result for bodyOf to cut down to the body.
    UserMsgAdapter::WriteBegin();
    UserMsgAdapter::WriteHeader(number, 0);
    EXPECT_TRUE(msg->Encode()) << number;
    return bodyOf(UserMsgAdapter::takeFrame());
}

// The eleven fixed fields of an item tuple (29 bytes): id 1, bid 10000, hero_bid 0, bind 1,
// intensify_lev 5, pos 3, quantity 2, ctime 9, expire_ts 0, durable 100, object 2.
Bytes itemHead() {
    // The widths follow the codes IIICCHHIIHC, which is 4+4+4+1+1+2+2+4+4+2+1 = 29 bytes, high
    // byte first: 0x27, 0x10 is bid 10000 and the pair 0, 100 near the end is durable. The lists
    // of an item are not included, so callers must append them.
    return {0, 0, 0, 1, 0, 0, 0x27, 0x10, 0, 0, 0, 0, 1,   5, 0,
            3, 0, 2, 0, 0, 0, 9,    0,    0, 0, 0, 0, 100, 2};
}

// Joins the parts in the order given and adds no counts or lengths between them; each part must
// carry its own.
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Loads the modules once for the whole suite, before the first test body runs. The tests only read
// the catalogue, so they do not depend on each other's order.
class Catalogue1Test : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { config::loadCatalogueModules(); }
    ProtocalCatalogue& catalogue = ProtocalCatalogue::getInstance();
};

// Compares each module with its row, then the sums, then the set of modules. The last step is
// needed because the loop over rows would not notice a loaded module that has no row.
TEST_F(Catalogue1Test, ModulesHaveTheNumbersAndClassesOfTheModuleTable) {
    struct Row {
        int module;
        size_t numbers, classes, records;
    };
    // Module 128: the module table's 34 numbers and 68 classes; 12849 and 12850 in the coupon
    // shop's layouts, which nest none of the seven partner records the table's 12850 had.
    const Row rows[] = {
        {11, 2, 2, 0},     {12, 2, 3, 0},    {100, 2, 3, 0},    {101, 6, 11, 0},
        {102, 32, 48, 15}, {103, 43, 77, 1}, {104, 18, 33, 1},  {105, 82, 149, 42},
        {106, 15, 29, 1},  {107, 33, 60, 2}, {108, 7, 13, 2},   {109, 42, 77, 67},
        {110, 19, 37, 8},  {111, 3, 4, 0},   {112, 52, 97, 86}, {113, 11, 19, 1},
        {114, 15, 29, 1},  {115, 8, 14, 1},  {116, 8, 16, 0},   {117, 28, 56, 0},
        {118, 2, 4, 0},    {119, 3, 5, 0},   {120, 11, 22, 1},  {121, 2, 4, 0},
        {122, 15, 30, 2},  {124, 49, 91, 5}, {126, 6, 11, 1},   {127, 19, 33, 2},
        {128, 34, 68, 10},
    };
    // A number can have a client class and a server class, so classes may exceed numbers: module
    // 103 has 43 numbers and 77 classes.
    size_t numbers = 0, classes = 0;
    std::set<int> expected;
    for (const Row& r : rows) {
        const ProtocalCatalogue::Counts c = catalogue.moduleCounts(r.module);
        EXPECT_EQ(c.numbers, r.numbers) << r.module;
        EXPECT_EQ(c.classes, r.classes) << r.module;
        EXPECT_EQ(c.records, r.records) << r.module;
        numbers += c.numbers;
        classes += c.classes;
        expected.insert(r.module);
    }
    EXPECT_EQ(numbers, 569u);
    EXPECT_EQ(classes, 1045u);
    std::set<int> loaded;
    // Modules above 128 are skipped here and in the loop below, so loading more of them does not
    // disturb these totals.
    for (const int m : catalogue.modules())
        if (m <= 128) loaded.insert(m);
    EXPECT_EQ(loaded, expected);  // no 123, no 125

    size_t clients = 0, servers = 0, emptyClients = 0;
    for (const base::MessageClass* cls : catalogue.messageClasses()) {
        if (cls->module > 128) continue;
        EXPECT_TRUE(cls->valid) << cls->name;
        const bool client = cls->direction == base::Direction::Client;
        (client ? clients : servers) += 1;
        // A client class without rules is a bare request whose body is empty, such as
        // CSMapGird_10201, which the listing shows with no fields.
        if (client && cls->rules.empty()) ++emptyClients;
    }
    EXPECT_EQ(servers, 560u);
    // This leaves 485 client classes, the figure the client sweep further down starts from.
    EXPECT_EQ(clients, 1045u - 560u);
    EXPECT_EQ(emptyClients, 197u);
    // The two hand-written client records come with module 102.
    ASSERT_NE(catalogue.findRecord("Dcs10299list"), nullptr);
    EXPECT_TRUE(catalogue.findRecord("Dcs10299list")->handWritten);
}

// A message line holds number, direction, class name and fields. Fields are split by semicolons as
// name__type; a T field is a list whose elements are split by ## as name@type, and D|name| refers
// to a nested record. A record line gives the type codes without field names. Since whole lines
// are compared, a changed name, type or order fails.
TEST_F(Catalogue1Test, ListingShowsClassesAndRecordsAsTheTablesGiveThem) {
    const std::string listing = config::listMessages();
    // A set makes the check independent of the order in which the listing prints its lines, and
    // lines that are not wanted below are ignored.
    std::set<std::string> lines;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);)
        lines.insert(line);
    // Adjacent string literals join, so a long entry wrapped over several rows is one line and the
    // comma ends it. Leaving out a comma would merge two entries into a line the listing does not
    // have.
    const char* const want[] = {
        "10201 cs CSMapGird_10201",
        "10100 sc SCAccountLogin_10100 code__C;msg__s;roles__T__rid@I##srv_id@s##name@s##lev@H##"
        "sex@C##career@H##is_online@C;least_career__C",
        "10101 cs CSRoleCreate_10101 sex__C;name__s;career__h;playform__s",
        "10306 sc SC_10306 attr__T__strength@H##intellect@H##armor@H##constiution@H##atk_s@I##"
        "atk_p@I##def_s@I##def_p@I##hp_max@I##atk_speed@I##hit@I##dodge@I##crit@I##tenacity@I##"
        "cure@I##be_cure@I##red_def_s@I##red_def_p@I##atk_abs@H##def_abs@H##reduce@H##hurt@H##"
        "hit_rate_show@I##dodge_rate_show@I##crit_rate_show@I##tenacity_rate_show@I;mspd__H;"
        "power__I",
        "10610 cs CSFithtCheck_10610 fight_handle__T__magic_bid@I##fps_start@H##fps_stop@H;"
        "mons_bid_value__T__mon_bid@I##value@H;fps__I",
        "10640 sc SC_10640 buff_list__T__caeer@C##buff_bid@I",
        "10701 sc SCBulidingResearchUpgrade_10701 type__C;code__C;msg__s",
        "10340 cs CS_10340 img__b;size__H;index__C",
        "10341 sc SC_10341 rid__I;srv_id__s;id__I;img__b",
        "10349 sc SC_10349 index__C;img_id__I;img__b;rid__I;srv_id__s",
        "10350 sc SC_10350 str__b",
        "10390 cs CS_10390 msg__b;len__H",
        "10390 sc SC_10390 msg__b",
        "12725 cs CS_12725 voice_name__s;voice__b;voice_len__H",
        "12726 sc SC_12726 flag__C;voice_name__s;voice__b",
        "10299 cs CSTestData_10299 rid__I;srv_id__s;args__T__list@D|Dcs10299list|",
        "10299 sc SCTestData_10299 args__T__list@D|Dsc10299list|",
        "11222 sc SC_11222 code__I;msg__s",
        "12205 sc SC_12205 code__c;msg__s",
        "11237 sc SC_11237 code__I;msg__s;stage__I;star__I;open_index__I;rune_data__T__index@I##"
        "rune_list@D|Dsc11237rune_list|;formation_type__I;partner_list__T__index@I##"
        "partner_id@I;exp__I;crit_cnt__I;not_crit_cnt__I;break__I",
        "12419 sc SC_12419 mission_bid__I;mission_status__C;commit_num__H;loop_count__H;"
        "loop_num__H;code__C;process_status__C;target__I;target_value__I;value__I;"
        "show_lave_time__C;lave_time__I;accept_time__I",
        "12849 cs CS_12849",
        "12849 sc SC_12849 goods_list__T__id@H##item_bid@I##item_num@I##pay_type@C##price@I##"
        "limit_num@I;item_effect_list__T__bid@I##effect_1@C##effect_2@C",
        "12850 cs CS_12850 id__H;num__H",
        "12850 sc SC_12850 code__C;msg__s;id__H;num__H",
        "record Dsc10201animate_res HsCC",
        "record Dsc10299list CD|Dsc10299list2|",
        "record Dsc10500attrs_ext_list CD|Dsc10500attr|",
        "record Dsc10540items IIICCHHIIHCD|Dsc10540attrs_ext|D|Dsc10540attrs_ext_list|"
        "D|Dsc10540attrs_ext_one_list|D|Dsc10540jewel_list|D|Dsc10540str_ext_list|",
        "record Dsc10735hero_bid_list H",
        "record Dsc11200partner_attr IIIIIIIIIIIIHHIIIIII",
        "record Dsc11237rune_list IID|Dsc11237items|",
        "record Dsc11237attr CCI",
    };
    for (const char* line : want)
        EXPECT_TRUE(lines.count(line)) << line;
}

TEST_F(Catalogue1Test, LikeListsShareTheirLayoutsWhereTheTablesSaySo) {
    // Both lists of 10201 read their animate_res with the one record class.
    const base::MessageClass* grid = catalogue.findClass("SCMapGird_10201");
    ASSERT_NE(grid, nullptr);
    // Collects list name and record name in parse order, so the comparison also shows that roles
    // comes before npcs and that no other list has such an element.
    std::vector<std::string> animate;
    for (const FieldRule& list : grid->parsed)
        for (const FieldRule& e : list.elements)
            if (e.name == "animate_res") animate.push_back(list.name + ":" + e.record);
    EXPECT_EQ(animate,
              (std::vector<std::string>{"roles:Dsc10201animate_res", "npcs:Dsc10201animate_res"}));

    // The mission record: the fields of 12419 are the elements of the mission lists.
    const auto elementsOf = [&](const char* cls, const char* list) {
        for (const FieldRule& f : catalogue.findClass(cls)->parsed)
            if (f.name == list) return base::elementFormat(f.elements);
        // A list that is not found gives an empty format, which cannot equal the mission format,
        // so a renamed list shows up as a failure.
        return std::string();
    };
    // The format keeps types and order but drops names, so the lists compared below may name their
    // elements differently and still match.
    const std::string mission = base::elementFormat(catalogue.findClass("SC_12419")->parsed);
    EXPECT_EQ(mission, "ICHHHCCIIICII");
    const std::pair<const char*, const char*> missionLists[] = {
        {"SC_12400", "mission_list"},     {"SC_12401", "missions"},
        {"SC_12402", "missions"},         {"SC_12405", "update_mission_list"},
        {"SC_12407", "add_mission_list"}, {"SC_12409", "missions"}};
    for (const auto& [cls, list] : missionLists)
        EXPECT_EQ(elementsOf(cls, list), mission) << cls;

    // A partner as SC_11201 and as the only partner of SC_11215 are the same bytes.
    const ReadLayout* one = catalogue.readLayout(*catalogue.findClass("SC_11201"));
    ASSERT_NE(one, nullptr);
    CatalogueSample sample(1);
    const Bytes partner = sample.write(*one);
    const std::optional<Value> single = decode(11201, partner);
    // The bytes 0, 1 are the element count of partner_list. With them in front, the body of 11201
    // becomes a one-element list.
    const std::optional<Value> listed = decode(11215, cat({{0, 1}, partner}));
    ASSERT_TRUE(single && listed);
    // List elements are indexed from 1, here and in the other tests. The sample that wrote the
    // bytes also checks both results, and an empty string means no difference.
    EXPECT_EQ(sample.check(*one, (*listed)["partner_list"][1]), "");
    EXPECT_EQ(sample.check(*one, *single), "");
}

TEST_F(Catalogue1Test, ScalarLayoutsHaveTheirWidthsAndSigns) {
    // Numbers are read high byte first: 0x01, 0x02 is 1 * 256 + 2 = 258, and 0x30, 0x39 is 48 *
    // 256 + 57 = 12345.
    const std::optional<Value> hero = decode(10402, {0x01, 0x02, 7, 3, 0, 0, 0x30, 0x39});
    ASSERT_TRUE(hero);
    EXPECT_EQ((*hero)["bid"].toInt(), 258);
    EXPECT_EQ((*hero)["lev"].toInt(), 7);
    EXPECT_EQ((*hero)["color"].toInt(), 3);
    EXPECT_EQ((*hero)["exp"].toInt(), 12345);

    EXPECT_EQ(decode(10295, {0, 1, 'k', 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}).value()["int_val"].toInt(),
              -1);
    // The two messages both have a field called code, but here it is one signed byte, so 0xFF is
    // -1, while in 11222 it takes four bytes and 0, 1, 0, 0 is 65536.
    EXPECT_EQ(decode(12205, {0xFF, 0, 0}).value()["code"].toInt(), -1);
    EXPECT_EQ(decode(11222, {0, 1, 0, 0, 0, 0}).value()["code"].toInt(), 65536);
    // A signed two-byte x: 0xFFFB is 65531, and 65531 - 65536 = -5.
    EXPECT_EQ(decode(11007, {1, 0, 0, 0xFF, 0xFB, 0x01, 0x2C}).value()["x"].toInt(), -5);

    EXPECT_EQ(encoded(10524,
                      [](auto& m) {
                          m.set("item_bid", 7);
                          m.set("all_state", 1);
                      }),
              (Bytes{0, 0, 0, 7, 0, 0, 0, 1}));
    // The same field names as 10524 but all_state takes two bytes here instead of four, so the two
    // layouts cannot be swapped.
    EXPECT_EQ(encoded(10523,
                      [](auto& m) {
                          m.set("item_bid", 7);
                          m.set("all_state", 1);
                      }),
              (Bytes{0, 0, 0, 7, 0, 1}));
    // 70000 is 0x11170 and does not fit in two bytes, so this value shows that x is written with
    // four.
    EXPECT_EQ(encoded(10222,
                      [](auto& m) {
                          m.set("map_bid", 2);
                          m.set("x", 70000);
                          m.set("y", 3);
                      }),
              (Bytes{0, 0, 0, 2, 0, 1, 0x11, 0x70, 0, 0, 0, 3}));
    EXPECT_EQ(encoded(11302, [](auto& m) { m.set("id", 4); }), (Bytes{4}));
    // Only career is set. The rest comes out as defaults: one zero byte for sex and a zero
    // two-byte length for each of name and playform. The value -2 is written as 0xFF, 0xFE.
    EXPECT_EQ(encoded(10101, [](auto& m) { m.set("career", -2); }),
              (Bytes{0, 0, 0, 0xFF, 0xFE, 0, 0}));
    // 10514 has a client class with no fields, so the body is empty; a missing class would still
    // fail inside encoded.
    EXPECT_TRUE(encoded(10514, [](auto&) {}).empty());
}

TEST_F(Catalogue1Test, ListElementsFollowEachOtherAtTheirOwnWidths) {
    // Two elements of bag_replace_eqm, six bytes each.
    const std::optional<Value> wear = decode(10514, {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 5, 9, 3,  //
                                                     0, 0, 0, 6, 8, 4});
    ASSERT_TRUE(wear);
    EXPECT_EQ((*wear)["bag_to_eqm"].size(), 0);
    // The second element is the telling one: with a wrong element width the first could still read
    // correctly, but this one would be shifted.
    const Value& second = (*wear)["bag_replace_eqm"][2];
    EXPECT_EQ(second["bag_item_id"].toInt(), 6);
    EXPECT_EQ(second["eqm_item_id"].toInt(), 8);
    EXPECT_EQ(second["eqm_new_pos"].toInt(), 4);

    EXPECT_EQ(encoded(10577,
                      [](auto& m) {
                          m.set("gift_id", 9);
                          // The list is a table of tables, one per element, each holding its
                          // fields by name. It is encoded as a two-byte count of 3 followed by one
                          // byte per bid.
                          const Value chosen = Value::table();
                          for (int bid : {1, 2, 3}) {
                              const Value e = Value::table();
                              e.set("bid", bid);
                              chosen.append(e);
                          }
                          m.set("chose_ids", chosen);
                          m.set("use_num", 1);
                      }),
              (Bytes{0, 0, 0, 9, 0, 3, 1, 2, 3, 1}));

    // The trailing trophy byte of 11310 stands between result and desc.
    const Bytes fight = {0, 0,   0, 1, 0,   0,  0,   2, 3, 0,
                         0,                                    // my_trophy, my_hurt, my_lev, heroes
                         0, 0,   0, 4, 0,   1,  's',           // trid, tsrv_id
                         0, 0,   5, 6, 7,                      // tname, tcareer, tsex, tlev
                         0, 0,   0, 8, 0,   0,  0,   9, 0, 0,  // target_trophy, target_hurt, heroes
                         1, 250, 0, 2, 'o', 'k'};              // result, trophy, desc
    const std::optional<Value> result = decode(11310, fight);
    ASSERT_TRUE(result);
    // 250 needs an unsigned byte; a signed one would give -6. If the field were skipped, the bytes
    // 250, 0 would be taken as the length of desc, 64000, which runs far past the body.
    EXPECT_EQ((*result)["trophy"].toInt(), 250);
    EXPECT_EQ((*result)["desc"].toText(), "ok");
}

TEST_F(Catalogue1Test, NestedRecordsAreReadInPlaceDepthFirst) {
    const Bytes floor = {1, 9, 3, 0, 2,
                         // dnf_base 1: a trap at (-5, 300), no heroes, no monsters
                         1, 2, 0, 0, 0, 10, 0, 0, 0, 11, 0, 0, 0, 0, 12,  //
                         0, 1, 0, 0, 0, 77, 0xFF, 0xFB, 0x01, 0x2C, 0, 0, 0, 0,
                         // dnf_base 2: no trap, one hero, one monster
                         2, 3, 0, 0, 0, 20, 0, 0, 0, 21, 1, 0, 0, 0, 22,  //
                         0, 0, 0, 1, 0, 0, 0, 5, 0, 1, 0, 0, 0, 6, 0, 0, 0, 7,
                         // hero_list, mon_list of the floor
                         0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 9, 0, 100, 0, 0, 1, 0, 1};
    // The two dnf_base elements differ in size, 29 and 33 bytes, because their nested lists
    // differ. The second can be found only by reading the first to its end, so no fixed step
    // between elements would work.
    const std::optional<Value> m = decode(11000, floor);
    ASSERT_TRUE(m);
    const Value& bases = (*m)["dnf_base"];
    ASSERT_EQ(bases.size(), 2);
    EXPECT_EQ(bases[1]["pitfall"][1]["x"].toInt(), -5);
    EXPECT_EQ(bases[1]["pitfall"][1]["y"].toInt(), 300);
    EXPECT_EQ(bases[1]["hero_list"].size(), 0);
    EXPECT_EQ(bases[1]["mon_list"].size(), 0);
    // Reading 22 here shows that the nested lists of the first element took up exactly their own
    // bytes.
    EXPECT_EQ(bases[2]["assets"].toInt(), 22);
    EXPECT_EQ(bases[2]["hero_list"][1]["bid"].toInt(), 5);
    EXPECT_EQ(bases[2]["mon_list"][1]["id"].toInt(), 7);
    // The floor has a mon_list of its own beside those inside dnf_base, with other fields. It
    // comes last, so correct values here show that everything before it was read at the right
    // length.
    EXPECT_EQ((*m)["mon_list"][1]["morale"].toInt(), 100);
    EXPECT_EQ((*m)["mon_list"][1]["hp"].toInt(), 256);
    EXPECT_EQ((*m)["mon_list"][1]["is_dead"].toInt(), 1);

    // An empty scene is four zero counts.
    const std::optional<Value> scene = decode(10201, {0, 0, 0, 0, 0, 0, 0, 0});
    // Four two-byte counts make the eight bytes. An empty list must still arrive as a table of
    // size 0, so readers can ask for its size without testing for absence.
    ASSERT_TRUE(scene);
    for (const char* list : {"roles", "npcs", "mons", "elems"})
        EXPECT_TRUE((*scene)[list].isTable() && (*scene)[list].size() == 0) << list;
}

TEST_F(Catalogue1Test, ItemTuplesAreReadWholeAtTopLevelAndInsideRecords) {
    const Bytes lists = {0, 1, 0, 1, 0, 0,   0,  50,                     // attrs_ext
                         0, 1, 1, 0, 2, 1,   3,  0,  0, 0,  7, 0, 4, 0,  // attrs_ext_list, two attr
                         0, 0, 8,                                        //
                         0, 1, 0, 1, 0, 1,   0,  0,  0, 42,              // attrs_ext_one_list
                         0, 1, 0, 0, 0, 30,  0,  0,  0, 2,               // jewel_list
                         0, 1, 1, 0, 2, 'a', 'b'};                       // str_ext_list
    // The body is bag_code 6, an item count of 1, the 29 fixed bytes, then the item's five lists
    // in record order.
    const std::optional<Value> bag = decode(10500, cat({{6, 0, 1}, itemHead(), lists}));
    ASSERT_TRUE(bag);
    EXPECT_EQ((*bag)["bag_code"].toInt(), 6);
    const Value& item = (*bag)["items"][1];
    EXPECT_EQ(item["bid"].toInt(), 10000);
    EXPECT_EQ(item["pos"].toInt(), 3);
    EXPECT_EQ(item["durable"].toInt(), 100);
    EXPECT_EQ(item["object"].toInt(), 2);
    EXPECT_EQ(item["attrs_ext"][1]["attr_val"].toInt(), 50);
    EXPECT_EQ(item["attrs_ext_list"][1]["attr"].size(), 2);
    // Each attr is six bytes, two single bytes and a four-byte value. The second is 0, 4, 0, 0, 0,
    // 8, which gives 8.
    EXPECT_EQ(item["attrs_ext_list"][1]["attr"][2]["value"].toInt(), 8);
    EXPECT_EQ(item["attrs_ext_one_list"][1]["attr_one_list"][1]["attr_val"].toInt(), 42);
    EXPECT_EQ(item["jewel_list"][1]["pos"].toInt(), 2);
    EXPECT_EQ(item["str_ext_list"][1]["attr_str"].toText(), "ab");

    // Partners' equipment: the items of each eqm_list element are a record of item tuples.
    const Bytes empty5 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Two eqm_list elements: hero 3 with one item of 29 + 10 = 39 bytes, then hero 4 with none.
    // The hero_bid of the second reads as 4 only if the item's empty lists are consumed as well.
    const std::optional<Value> eqm = decode(10540, cat({{0, 2, 0, 0, 0, 3, 0, 1},
                                                        itemHead(),
                                                        empty5,  //
                                                        {0, 0, 0, 4, 0, 0}}));
    ASSERT_TRUE(eqm);
    EXPECT_EQ((*eqm)["eqm_list"][1]["items"][1]["bid"].toInt(), 10000);
    EXPECT_EQ((*eqm)["eqm_list"][1]["items"][1]["str_ext_list"].size(), 0);
    EXPECT_EQ((*eqm)["eqm_list"][2]["hero_bid"].toInt(), 4);
    EXPECT_EQ((*eqm)["eqm_list"][2]["items"].size(), 0);
}

// The five levels are rune_data, rune_list, items, attrs_ext_list and attr. The value 99 sits at
// the innermost one, and the fields of tail show that reading comes back out to the right place.
TEST_F(Catalogue1Test, RuneDataNestsFiveListsDeep) {
    // These 18 bytes are code 1, an empty msg, stage 2, star 3 and open_index 4, the fields that
    // stand before rune_data.
    const Bytes head = {0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4};
    const Bytes tail = {0, 0, 0, 4, 0, 1, 0, 0, 0, 1, 0, 0, 0, 55,  // formation_type, partners
                        0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0,  0, 6};
    // Of the item's five lists only attrs_ext_list is filled, with one element holding one attr of
    // value 99; the other four are zero counts.
    const Bytes item =
        cat({itemHead(), {0, 0, 0, 1, 1, 0, 1, 1, 2, 0, 0, 0, 99, 0, 0, 0, 0, 0, 0}});
    const Bytes runes = cat({{0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 1}, item});
    const std::optional<Value> deep = decode(11237, cat({head, runes, tail}));
    ASSERT_TRUE(deep);
    EXPECT_EQ(
        (*deep)["rune_data"][1]["rune_list"][1]["items"][1]["attrs_ext_list"][1]["attr"][1]["value"]
            .toInt(),
        99);
    EXPECT_EQ((*deep)["partner_list"][1]["partner_id"].toInt(), 55);
    // break is the last field of the message, so its value shows that no byte was gained or lost
    // on the way.
    EXPECT_EQ((*deep)["break"].toInt(), 6);

    // An empty rune list: the fields after rune_data come right after its count.
    const std::optional<Value> bare = decode(11237, cat({head, {0, 1, 0, 0, 0, 1, 0, 0}, tail}));
    ASSERT_TRUE(bare);
    EXPECT_EQ((*bare)["rune_data"][1]["rune_list"].size(), 0);
    EXPECT_EQ((*bare)["formation_type"].toInt(), 4);
    EXPECT_EQ((*bare)["break"].toInt(), 6);
}

TEST_F(Catalogue1Test, ByteBlocksCarryAnyBytesBehindAFourByteLength) {
    const std::optional<Value> block = decode(10350, {0, 0, 0, 3, 0x00, 0xFF, 'x'});
    ASSERT_TRUE(block);
    EXPECT_TRUE((*block)["str"].isBytes());
    // The length 3 has to be given, because the text starts with a zero byte and would otherwise
    // be taken as empty. The x after \xFF is not a hex digit, so the escape ends before it.
    EXPECT_EQ((*block)["str"].textRef(), std::string("\0\xFFx", 3));

    // The block stands in the middle of the message, so rid reads as 9 only if the four-byte
    // length 1 and its single byte are stepped over exactly.
    const std::optional<Value> photo =
        decode(10349, {2, 0, 0, 0, 5, 0, 0, 0, 1, 0xAB, 0, 0, 0, 9, 0, 1, 's'});
    ASSERT_TRUE(photo);
    EXPECT_EQ((*photo)["img"].textRef(), "\xAB");
    EXPECT_EQ((*photo)["rid"].toInt(), 9);

    // The block writes its own four-byte length, and voice_len is a separate two-byte field that
    // the sender sets; the 3 therefore appears twice in the body.
    EXPECT_EQ(encoded(12725,
                      [](auto& m) {
                          m.set("voice_name", "v");
                          m.set("voice", Value::bytes(std::string("\0\1\2", 3)));
                          m.set("voice_len", 3);
                      }),
              (Bytes{0, 1, 'v', 0, 0, 0, 3, 0, 1, 2, 0, 3}));
    EXPECT_EQ(encoded(10390,
                      [](auto& m) {
                          m.set("msg", Value::bytes("ab"));
                          m.set("len", 2);
                      }),
              (Bytes{0, 0, 0, 2, 'a', 'b', 0, 2}));
}

// Takes the layout of each server class, writes a sample from it, and expects decoding to return
// the sample without a log line. A second sample is then cut short at several places, and each cut
// must be refused with one logged error.
TEST_F(Catalogue1Test, EveryServerClassDecodesItsSampleAndDropsCutFrames) {
    size_t servers = 0;
    for (const base::MessageClass* cls : catalogue.messageClasses()) {
        if (cls->direction != base::Direction::Server || !inTheseModules(*cls)) continue;
        ++servers;
        const ReadLayout* layout = catalogue.readLayout(*cls);
        ASSERT_NE(layout, nullptr) << cls->name;
        CatalogueSample two(2);
        const Bytes body = two.write(*layout);
        {
            // The inner block ends this capture before the next one starts, so the silence
            // expected of a good decode is judged apart from the errors expected of cut frames.
            testing_support::LogCapture log;
            const std::optional<Value> m = decode(cls->number, body);
            ASSERT_TRUE(m) << cls->name;
            EXPECT_EQ(two.check(*layout, *m), "") << cls->name;
            EXPECT_TRUE(log.lines().empty()) << cls->name;
        }
        const Bytes small = CatalogueSample(1).write(*layout);
        const size_t n = small.size();
        std::set<size_t> cuts;
        // For n = 8 the cuts are 0, 1, 2, 4, 6 and 7; the set drops repeats. For n = 1 the
        // unsigned n - 2 wraps to a huge number, and the test cut < n discards it, leaving only 0.
        for (const size_t cut : {size_t{0}, size_t{1}, n / 4, n / 2, n - n / 4, n - 2, n - 1})
            if (cut < n) cuts.insert(cut);
        testing_support::LogCapture log;
        for (const size_t cut : cuts)
            EXPECT_FALSE(base::MessageCodec::decode(cls->number, small.data(), cut))
                << cls->name << " cut at " << cut;
        // Exactly one error per cut: a refusal that stays silent and one that logs twice both
        // fail.
        EXPECT_EQ(log.errors().size(), cuts.size()) << cls->name;
    }
    // The count guards against a filter that lets too few classes through, which would otherwise
    // pass unnoticed. The 50 are the server classes of modules 11, 12, 100, 101 and 109.
    EXPECT_EQ(servers, 560u - 50u);
}

TEST_F(Catalogue1Test, EveryClientClassEncodesAFilledMessage) {
    size_t clients = 0;
    for (const base::MessageClass* cls : catalogue.messageClasses()) {
        if (cls->direction != base::Direction::Client || !inTheseModules(*cls)) continue;
        ++clients;
        const auto msg = base::ProtocalRulesMgr::getInstance().GetPrototype(cls->number);
        ASSERT_TRUE(msg) << cls->name;
        EXPECT_EQ(msg->className(), cls->name);
        // fill both sets the fields of the message and returns the body they should produce, so it
        // has to run before Encode.
        const Bytes want = CatalogueSample(2).fill(cls->parsed, *msg);
        UserMsgAdapter::WriteBegin();
        UserMsgAdapter::WriteHeader(cls->number, 0);
        testing_support::LogCapture log;
        ASSERT_TRUE(msg->Encode()) << cls->name;
        EXPECT_EQ(bodyOf(UserMsgAdapter::takeFrame()), want) << cls->name;
        EXPECT_TRUE(log.errors().empty()) << cls->name;
    }
    // The 46 client classes left out and the 50 server classes above make 96, the class counts of
    // modules 11, 12, 100, 101 and 109 together: 2 + 3 + 3 + 11 + 77.
    EXPECT_EQ(clients, 485u - 46u);
}

TEST(ProtoDesc, DescribesTheNumbersOfModules102To128WhereTheirUseIsKnown) {
    // This test does not use the fixture, so it loads the modules itself; it can then run alone.
    // In a full run the load happens a second time in the same process and must leave the
    // catalogue unchanged.
    config::loadCatalogueModules();
    EXPECT_EQ(config::ProtoDesc::get(10201), "场景图块信息()");
    EXPECT_EQ(config::ProtoDesc::get(10321), "购买体力面板数据");
    EXPECT_EQ(config::ProtoDesc::get(10642), "自动战斗技能方案");
    EXPECT_EQ(config::ProtoDesc::get(12857), "三界游商状态");
    EXPECT_TRUE(config::ProtoDesc::get(10322).empty());  // nothing tells what it is for
    // 12850 is in the catalogue, as the listing test shows, yet has no description. A number
    // without one gives an empty text.
    EXPECT_TRUE(config::ProtoDesc::get(12850).empty());
    // Every description names a number the catalogue knows.
    const ProtocalCatalogue& catalogue = ProtocalCatalogue::getInstance();
    // Goes the other way, from descriptions to the catalogue. A class in either direction is
    // enough, since some numbers have just one.
    for (const config::ProtoDesc::Entry& e : config::ProtoDesc::entries())
        EXPECT_TRUE(catalogue.find(e.number, base::Direction::Client) ||
                    catalogue.find(e.number, base::Direction::Server))
            << e.number;
}

}  // namespace
