/*
 * Checks the message catalogue against the codec and the client prototypes: how many numbers and
 * classes each module registers, how they are listed as text, and which bytes they write and
 * accept. The suite loads the catalogue modules once, and its tests then share the one catalogue
 * instance. An outgoing message is fetched with GetPrototype and filled with set, then goes
 * through WriteBegin, WriteHeader, Encode and takeFrame in that order. Incoming bodies are spelled
 * out by hand, taken from a frame just written, or generated by CatalogueSample from a class's
 * parsed rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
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

namespace {

using base::FieldKind;
using base::FieldRule;
using base::ProtocalCatalogue;
using engine::Value;
using services::UserMsgAdapter;
using testing_support::CatalogueSample;
using Bytes = std::vector<uint8_t>;

class CatalogueTest : public ::testing::Test {
  protected:
    // Runs once, before the first test of the suite. Calling it again does no harm, since a
    // repeated load registers nothing new.
    static void SetUpTestSuite() { config::loadCatalogueModules(); }
    ProtocalCatalogue& catalogue = ProtocalCatalogue::getInstance();
};

// The modules these tests cover; later modules have suites of their own.
bool isFirstModule(const base::MessageClass& cls) {
    return cls.module == 11 || cls.module == 12 || cls.module == 100 || cls.module == 101 ||
           cls.module == 109;
}

using catalogue_testing::bodyOf;

TEST_F(CatalogueTest, ModulesHaveTheirNumbersAndClasses) {
    // One number can carry a client and a server class, so classes may outnumber numbers: module
    // 12 has 2 numbers but 3 classes, because 1201 exists in both directions.
    struct Row {
        int module;
        size_t numbers, classes, records;
    };
    const Row rows[] = {
        {11, 2, 2, 0}, {12, 2, 3, 0}, {100, 2, 3, 0}, {101, 6, 11, 0}, {109, 42, 77, 67}};
    for (const Row& r : rows) {
        const ProtocalCatalogue::Counts c = catalogue.moduleCounts(r.module);
        EXPECT_EQ(c.numbers, r.numbers) << r.module;
        EXPECT_EQ(c.classes, r.classes) << r.module;
        EXPECT_EQ(c.records, r.records) << r.module;
    }
    // Registered once: loading again changes nothing and logs nothing.
    testing_support::LogCapture log;
    config::loadCatalogueModules();
    EXPECT_TRUE(log.lines().empty());
    // Classes registered a second time would raise this count above 77.
    EXPECT_EQ(catalogue.moduleCounts(109).classes, 77u);
    // This walks the whole catalogue, so classes outside the five modules above must be valid too.
    for (const base::MessageClass* cls : catalogue.messageClasses())
        EXPECT_TRUE(cls->valid) << cls->name;
}

TEST_F(CatalogueTest, ListsClassesThenRecordsInTheRuleSyntax) {
    const std::string listing = config::listMessages();
    std::vector<std::string> lines;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_GE(lines.size(), 2u);
    // A message line is the number, the direction, the class name and the rules, with fields split
    // by semicolons and each written as name__kind. Where a number has both directions, as 1201
    // does below, the client class stands first.
    EXPECT_EQ(lines[0], "1100 cs CStestLogin_1100 ticket__s;account__s");
    EXPECT_EQ(lines[1], "1101 sc SCtestLogin_1101 code__C");
    EXPECT_EQ(lines[3], "1201 cs CSSendPackTest2_1201 time__l;id__I;msg__s");
    EXPECT_EQ(lines[4], "1201 sc SCSendPackTest2_1201 time__l;id__I;msg__s");
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // A class without fields ends right after its name; the loop over all lines below makes sure
    // that no space trails it.
    EXPECT_TRUE(has("10099 cs CSheartbeast_10099"));
    // In a T field the element's own fields follow, joined by ## and with @ before each kind.
    // D|name| refers to a record class by name.
    EXPECT_TRUE(has("10100 cs CSAccountLogin_10100 args__T__key@s##val@s"));
    EXPECT_TRUE(has("10922 sc SC_10922 act_list__T__id@H##status@C##int_args@D|Dsc10922int_args|"));
    EXPECT_TRUE(has("record Dsc10913effect Ci"));
    EXPECT_TRUE(has("record Dsc10948attrs_ext_list CD|Dsc10948attr|"));
    EXPECT_TRUE(has("record Dsc10960str_ext_list Cs"));
    for (const std::string& line : lines)
        EXPECT_NE(line.back(), ' ') << line;
    EXPECT_EQ(lines.size(), catalogue.messageClasses().size() + catalogue.recordClasses().size());
    // Records come after every class, by name.
    const auto firstRecord = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("record ", 0) == 0;
    });
    // Message lines begin with a digit, which sorts before the r of "record", so a message line
    // among the records would break this order.
    EXPECT_TRUE(std::is_sorted(firstRecord, lines.end()));
    EXPECT_EQ(static_cast<size_t>(lines.end() - firstRecord), catalogue.recordClasses().size());
}

TEST_F(CatalogueTest, EveryClientNumberGivesAFreshMessageThatEncodes) {
    size_t clients = 0;
    for (const base::MessageClass* cls : catalogue.messageClasses()) {
        if (cls->direction != base::Direction::Client || !isFirstModule(*cls)) continue;
        ++clients;
        // GetPrototype must hand out a new object per call, or values set by one sender would show
        // up in another's message. The first object is still held when the second call is compared
        // with it below, so unequal pointers do mean two objects.
        const auto msg = base::ProtocalRulesMgr::getInstance().GetPrototype(cls->number);
        ASSERT_TRUE(msg) << cls->name;
        EXPECT_EQ(msg->className(), cls->name);
        EXPECT_EQ(msg->m_type, "cs");
        EXPECT_EQ(msg->m_msg_type, cls->number);
        EXPECT_EQ(msg->GetOrigDecodeRules(), cls->rules);
        EXPECT_NE(msg, base::ProtocalRulesMgr::getInstance().GetPrototype(cls->number));
        // List fields get an empty table; the other kinds stay as the prototype left them, and
        // Encode must still succeed.
        for (const FieldRule& f : cls->parsed)
            if (f.kind == FieldKind::List) msg->set(f.name, Value::table());
        UserMsgAdapter::WriteBegin();
        UserMsgAdapter::WriteHeader(cls->number, 0);
        EXPECT_TRUE(msg->Encode()) << cls->name;
    }
    // Client classes of modules 11, 12, 100, 101 and 109 in that order, 46 in all. With the 50
    // server classes counted in the next test they make up the 96 classes of the module table (2 +
    // 3 + 3 + 11 + 77).
    EXPECT_EQ(clients, 1u + 2 + 2 + 5 + 36);

    testing_support::LogCapture log;
    // Both lookups give null and log one error each: 10110 is known but not as a client message,
    // 4242 has no prototype.
    EXPECT_EQ(base::ProtocalRulesMgr::getInstance().GetPrototype(10110), nullptr);
    EXPECT_EQ(base::ProtocalRulesMgr::getInstance().GetPrototype(4242), nullptr);
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_TRUE(log.contains("10110 has no client class"));
}

TEST_F(CatalogueTest, EveryServerClassDecodesItsSampleAndDropsEveryCut) {
    size_t servers = 0;
    for (const base::MessageClass* cls : catalogue.messageClasses()) {
        if (cls->direction != base::Direction::Server || !isFirstModule(*cls)) continue;
        ++servers;
        CatalogueSample two(2);
        const Bytes body = two.write(cls->parsed);
        {
            // The inner block ends this capture before the next one starts, so the errors counted
            // for the cuts begin at zero.
            testing_support::LogCapture log;
            const std::optional<Value> m =
                base::MessageCodec::decode(cls->number, body.data(), body.size());
            ASSERT_TRUE(m) << cls->name;
            // check returns a text that is empty when the decoded value matches what write put in.
            EXPECT_EQ(two.check(cls->parsed, *m), "") << cls->name;
            EXPECT_TRUE(log.lines().empty()) << cls->name;
        }
        CatalogueSample one(1);
        const Bytes small = one.write(cls->parsed);
        testing_support::LogCapture log;
        // Tries each proper prefix, including the empty one. A body of 5 bytes gives cuts 0 to 4
        // and must log five errors, one per refused decode.
        for (size_t cut = 0; cut < small.size(); ++cut)
            EXPECT_FALSE(base::MessageCodec::decode(cls->number, small.data(), cut))
                << cls->name << " cut at " << cut;
        EXPECT_EQ(log.errors().size(), small.size()) << cls->name;
    }
    EXPECT_EQ(servers, 1u + 1 + 1 + 6 + 41);
}

TEST_F(CatalogueTest, EdgesOfTheLoginAndServiceMessages) {
    // A login answer without roles decodes an empty roles list.
    const Bytes login = {1, 0, 2, 'o', 'k', 0, 0, 3};
    // The bytes 0, 2 are the big-endian length of "ok", the following 0, 0 is the count of roles,
    // and the last byte is least_career.
    const std::optional<Value> m = base::MessageCodec::decode(10100, login.data(), login.size());
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)["msg"].toText(), "ok");
    EXPECT_TRUE((*m)["roles"].isTable());
    EXPECT_EQ((*m)["roles"].size(), 0);
    EXPECT_EQ((*m)["least_career"].toInt(), 3);

    // All 32 bits set: -1 in the signed val of 10913, 4294967295 in 10911 and 10912.
    const Bytes effect913 = {0, 1, 1, 0, 0, 0, 2, 0, 0, 0, 3, 4, 0, 1, 9, 0xFF, 0xFF, 0xFF, 0xFF};
    const Bytes effect912 = {0, 0, 0, 2, 0, 1, 9, 0xFF, 0xFF, 0xFF, 0xFF};
    // The leading 0, 1 counts the buffs and the 0, 1 before the 9 counts the effects. An effect is
    // a Ci record: one byte, here 9, then four bytes of val. Decoded lists are indexed from 1.
    EXPECT_EQ((*base::MessageCodec::decode(10913, effect913.data(),
                                           effect913.size()))["buffs"][1]["effect"][1]["val"]
                  .toInt(),
              -1);
    EXPECT_EQ(
        (*base::MessageCodec::decode(10912, effect912.data(), effect912.size()))["effect"][1]["val"]
            .toInt(),
        4294967295LL);
}

TEST_F(CatalogueTest, TheSixtyFourBitTimeOf1201RoundTrips) {
    const auto out = base::ProtocalRulesMgr::getInstance().GetPrototype(1201);
    ASSERT_TRUE(out);
    // 4294967296 is 2 to the 32nd, the smallest positive value that no longer fits in 32 bits, so
    // a truncated write would send zero.
    out->set("time", Value(4294967296LL));
    out->set("id", 7);
    out->set("msg", "hi");
    UserMsgAdapter::WriteBegin();
    UserMsgAdapter::WriteHeader(out->m_msg_type, 0);
    ASSERT_TRUE(out->Encode());
    const Bytes sent = bodyOf(UserMsgAdapter::takeFrame());
    // Eight bytes of time with the high word 1 and the low word 0, four bytes of id, then the
    // two-byte length and the text, all big-endian.
    EXPECT_EQ(sent, (Bytes{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 7, 0, 2, 'h', 'i'}));

    // The client's bytes can be read as the server's message because both classes of 1201 have the
    // same rules.
    const std::optional<Value> in = base::MessageCodec::decode(1201, sent.data(), sent.size());
    ASSERT_TRUE(in);
    EXPECT_EQ((*in)["time"].toInt(), 4294967296LL);

    // And back: what the server sent, sent again by the client, is the same bytes.
    const auto again = base::ProtocalRulesMgr::getInstance().GetPrototype(1201);
    for (const char* name : {"time", "id", "msg"})
        again->set(name, (*in)[name]);
    UserMsgAdapter::WriteBegin();
    UserMsgAdapter::WriteHeader(again->m_msg_type, 0);
    ASSERT_TRUE(again->Encode());
    EXPECT_EQ(bodyOf(UserMsgAdapter::takeFrame()), sent);
}

// Uses no fixture, so this test does not itself load the catalogue modules.
TEST(ProtoDesc, DescribesNumbersOfTheLoadedModules) {
    EXPECT_EQ(config::ProtoDesc::get(10001), "客户端发起连接后的第一个包");
    EXPECT_EQ(config::ProtoDesc::get(10321), "购买体力面板数据");
    EXPECT_EQ(config::ProtoDesc::get(10999), "客户端错误上报");
    EXPECT_EQ(config::ProtoDesc::get(1100), "测试登录");
    // A number without a description gives an empty text rather than an error.
    EXPECT_TRUE(config::ProtoDesc::get(10900).empty());
    const auto entries = config::ProtoDesc::entries();
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                               [](const auto& a, const auto& b) { return a.number < b.number; }));
}

}  // namespace
