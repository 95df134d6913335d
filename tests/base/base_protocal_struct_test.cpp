#include "base/base_protocal_struct.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/encodable_record.h"
#include "base/error.h"
#include "services/user_msg_adapter.h"
#include "support/log_capture.h"

namespace {

using base::BaseProtocalStruct;
using engine::Value;
using services::UserMsgAdapter;
using Bytes = std::vector<uint8_t>;

// The header of a frame of `bodySize` bytes.
Bytes header(uint16_t number, size_t bodySize) {
    const auto len = static_cast<uint32_t>(bodySize + 3);
    return {static_cast<uint8_t>(len >> 24),
            static_cast<uint8_t>(len >> 16),
            static_cast<uint8_t>(len >> 8),
            static_cast<uint8_t>(len),
            static_cast<uint8_t>(number >> 8),
            static_cast<uint8_t>(number),
            0};
}

Bytes frameOf(uint16_t number, const Bytes& body) {
    Bytes out = header(number, body.size());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Header, Encode and the finished frame; empty when Encode failed.
Bytes encode(const BaseProtocalStruct& msg) {
    UserMsgAdapter::WriteBegin();
    UserMsgAdapter::WriteHeader(msg.m_msg_type, 0);
    if (!msg.Encode()) return {};
    return UserMsgAdapter::takeFrame();
}

std::shared_ptr<BaseProtocalStruct> make(uint32_t number, std::vector<std::string> rules) {
    auto msg = std::make_shared<BaseProtocalStruct>();
    msg->AutoConstruct("cs", number, std::move(rules));
    return msg;
}

Value element(std::initializer_list<std::pair<const char*, Value>> fields) {
    const Value t = Value::table();
    for (const auto& [k, v] : fields)
        t.set(k, v);
    return t;
}

// A record that writes one run of values, as a hand-written client record does.
class Probe : public base::EncodableRecord {
  public:
    Probe(std::string letters, std::vector<Value> values)
        : letters_(std::move(letters)), values_(std::move(values)) {}
    bool Encode() const override {
        ++calls;
        return UserMsgAdapter::WriteFMT(letters_, values_.data(), values_.size());
    }
    mutable int calls = 0;

  private:
    std::string letters_;
    std::vector<Value> values_;
};

std::vector<std::string> kinds(std::span<const std::shared_ptr<const base::FieldEncoder>> list) {
    std::vector<std::string> out;
    for (const auto& e : list)
        out.push_back(e->kindName());
    return out;
}

TEST(BaseProtocalStruct, BuildsOneEncoderPerScalarRunAndPerList) {
    const auto msg = make(
        12205, {"id__I", "s_id__C", "flag__C", "hero_list__T__bid@I##morale@H##hp@I##is_dead@C",
                "g_flag__C", "g_list__T__bid@I##morale@H##hp@I##is_dead@C"});
    EXPECT_EQ(msg->m_type, "cs");
    EXPECT_EQ(msg->m_msg_type, 12205u);
    EXPECT_EQ(msg->GetOrigDecodeRules().size(), 6u);
    EXPECT_EQ(msg->m_orig_decode_rules[3], "hero_list__T__bid@I##morale@H##hp@I##is_dead@C");
    ASSERT_EQ(kinds(msg->m_format_values),
              (std::vector<std::string>{"_DefaultEncode", "_TableEncode", "_DefaultEncode",
                                        "_TableEncode"}));

    const auto& run = dynamic_cast<const base::_DefaultEncode&>(*msg->m_format_values[0]);
    EXPECT_EQ(run.m_format, "ICC");
    EXPECT_EQ(run.m_value_names, (std::vector<std::string>{"id", "s_id", "flag"}));
    const auto& heroes = dynamic_cast<const base::_TableEncode&>(*msg->m_format_values[1]);
    EXPECT_EQ(heroes.m_value_name, "hero_list");
    EXPECT_EQ(heroes.m_decode_rules,
              (std::vector<std::string>{"bid@I", "morale@H", "hp@I", "is_dead@C"}));
    ASSERT_EQ(heroes.m_format_values.size(), 1u);
    const auto& heroRun =
        dynamic_cast<const base::_TableDefaultEncode&>(*heroes.m_format_values[0]);
    EXPECT_EQ(heroRun.m_format, "IHIC");
    EXPECT_EQ(dynamic_cast<const base::_DefaultEncode&>(*msg->m_format_values[2]).m_format, "C");

    // Two heroes and no g_list entries: one call per run, per count and per element run.
    msg->set("id", 7);
    msg->set("s_id", 1);
    msg->set("flag", 2);
    msg->set("hero_list",
             Value::array({element({{"bid", 10}, {"morale", 11}, {"hp", 12}, {"is_dead", 0}}),
                           element({{"bid", 20}, {"morale", 21}, {"hp", 22}, {"is_dead", 1}})}));
    msg->set("g_flag", 3);
    msg->set("g_list", Value::table());
    const Bytes body = {0, 0, 0, 7,  1, 2,                   // ICC
                        0, 2,                                // two heroes
                        0, 0, 0, 10, 0, 11, 0, 0, 0, 12, 0,  // IHIC
                        0, 0, 0, 20, 0, 21, 0, 0, 0, 22, 1,  // IHIC
                        3,                                   // C
                        0, 0};                               // no g_list
    EXPECT_EQ(encode(*msg), frameOf(12205, body));
}

TEST(BaseProtocalStruct, RunsAndListsKeepTheirPlaces) {
    // A list first: no run before it; the scalar after it starts a run of its own.
    const auto listFirst = make(300, {"l__T__a@C", "x__C"});
    EXPECT_EQ(kinds(listFirst->m_format_values),
              (std::vector<std::string>{"_TableEncode", "_DefaultEncode"}));
    // Both directions build the same encoders.
    BaseProtocalStruct server;
    server.AutoConstruct("sc", 300, {"l__T__a@C", "x__C"});
    EXPECT_EQ(server.m_type, "sc");
    EXPECT_EQ(kinds(server.m_format_values), kinds(listFirst->m_format_values));
}

TEST(BaseProtocalStruct, EncodesGoldenBytes) {
    // No fields: the header alone.
    EXPECT_EQ(encode(*make(10099, {})), header(10099, 0));

    // An absent middle scalar is written as its zero in its own place.
    const auto run = make(301, {"a__C", "b__H", "c__I", "s__s"});
    run->set("a", 1);
    run->set("c", 3);
    EXPECT_EQ(encode(*run), frameOf(301, {1, 0, 0, 0, 0, 0, 3, 0, 0}));
    EXPECT_EQ(run->getInt("c"), 3);
    EXPECT_EQ(run->get("b"), Value());

    // An empty list is its count 0; absent element fields keep their places too.
    const auto list = make(302, {"n__C", "items__T__x@I##y@s"});
    list->set("n", 9);
    list->set("items", Value::table());
    EXPECT_EQ(encode(*list), frameOf(302, {9, 0, 0}));
    const Bytes two = frameOf(302, {9, 0, 2, 0, 0, 0, 0, 0, 2, 'a', 'b', 0, 0, 0, 5, 0, 0});
    list->set("items", Value::array({element({{"y", "ab"}}), element({{"x", 5}})}));
    EXPECT_EQ(encode(*list), two);
    // Element records made for the list are written alike, by slot.
    const Value made = list->newElement("items");
    made.set("x", 5);
    list->set("items", Value::array({element({{"y", "ab"}}), made}));
    EXPECT_EQ(encode(*list), two);
    testing_support::LogCapture log;
    EXPECT_TRUE(list->newElement("n").isNil());
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST(BaseProtocalStruct, RecordElementsWriteThemselvesInRuleOrder) {
    const auto msg = make(303, {"args__T__k@C##rec@D|Dcs303rec|##z@C", "tail__C"});
    const auto first = std::make_shared<Probe>("H", std::vector<Value>{Value(0x0102)});
    const auto second = std::make_shared<Probe>("C", std::vector<Value>{Value(7)});
    msg->set("args",
             Value::array(
                 {element({{"k", 1}, {"rec", base::EncodableRecord::toValue(first)}, {"z", 2}}),
                  element({{"k", 3}, {"rec", base::EncodableRecord::toValue(second)}, {"z", 4}})}));
    msg->set("tail", 5);
    EXPECT_EQ(encode(*msg), frameOf(303, {0, 2, 1, 1, 2, 2, 3, 7, 4, 5}));

    // A failed write in the second element's record ends the list and the message.
    const auto failing = std::make_shared<Probe>("C", std::vector<Value>{Value(300)});
    msg->set(
        "args",
        Value::array(
            {element({{"k", 1}, {"rec", base::EncodableRecord::toValue(first)}, {"z", 2}}),
             element({{"k", 3}, {"rec", base::EncodableRecord::toValue(failing)}, {"z", 4}})}));
    testing_support::LogCapture log;
    UserMsgAdapter::WriteBegin();
    UserMsgAdapter::WriteHeader(303, 0);
    EXPECT_FALSE(msg->Encode());
    EXPECT_EQ(failing->calls, 1);
    // The length field of a message under construction is filled when it is finished.
    const Bytes expected = {0, 0, 0, 0, 0x01, 0x2F, 0, 0, 2, 1, 1, 2, 2, 3};
    EXPECT_EQ(UserMsgAdapter::pending(), expected);
    EXPECT_FALSE(log.errors().empty());
}

// Elements made by newElement are written by slot; plain tables by name. Both give the same
// bytes and the same failures, records and values off the integer path included.
TEST(BaseProtocalStruct, ElementRecordsAndPlainTablesEncodeAlike) {
    const auto msg = make(305, {"n__H", "items__T__a@I##b@C##rec@D|Dcs305rec|##t@s##c@h"});
    const auto probe = std::make_shared<Probe>("H", std::vector<Value>{Value(0x0102)});
    const Value rec = base::EncodableRecord::toValue(probe);
    struct ElementCase {
        const char* what;
        std::vector<std::pair<const char*, Value>> fields;
        bool ok;
    };
    const std::vector<ElementCase> cases = {
        {"all set", {{"a", 70000}, {"b", 255}, {"rec", rec}, {"t", "hi"}, {"c", -2}}, true},
        {"absent scalars", {{"rec", rec}}, true},
        {"whole number and numeric text", {{"a", 3.0}, {"b", "12"}, {"rec", rec}}, true},
        {"too large", {{"a", 1}, {"b", 256}, {"rec", rec}}, false},
        {"negative unsigned", {{"a", -1}, {"rec", rec}}, false},
        {"table for a text", {{"rec", rec}, {"t", Value::table()}}, false},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Value plain = Value::table();
        const Value made = msg->newElement("items");
        for (const auto& [name, value] : c.fields) {
            plain.set(name, value);
            made.set(name, value);
        }
        msg->set("n", 1);
        // The element under test is the second: the first one's bytes stay pending.
        const Value first = msg->newElement("items");
        first.set("rec", rec);
        std::vector<Bytes> frames;
        std::vector<size_t> errors;
        for (const Value& e : {plain, made}) {
            msg->set("items", Value::array({first, e}));
            testing_support::LogCapture log;
            UserMsgAdapter::WriteBegin();
            UserMsgAdapter::WriteHeader(305, 0);
            EXPECT_EQ(msg->Encode(), c.ok);
            frames.push_back(UserMsgAdapter::pending());
            errors.push_back(log.errors().size());
        }
        EXPECT_EQ(frames[0], frames[1]);
        EXPECT_EQ(errors[0], errors[1]);
        EXPECT_EQ(errors[0], c.ok ? 0u : 1u);
    }
}

TEST(BaseProtocalStruct, ScalarListsWriteElementRecordsAmongOtherTablesAlike) {
    // Lists of scalars only are written element record after element record in one go, and
    // from the first other table on element by element: the bytes, the result and the log are
    // those of a list of plain tables.
    struct ListCase {
        const char* what;
        const char* rule;
        std::vector<std::vector<std::pair<const char*, Value>>> elements;
        bool ok;
    };
    const std::vector<ListCase> cases = {
        {"integers", "l__T__a@I##b@C", {{{"a", 7}, {"b", 1}}, {{"b", 2}}, {{"a", 9}}}, true},
        {"a whole number", "l__T__a@I##b@C", {{{"a", 1}}, {{"a", 3.0}, {"b", 4}}, {}}, true},
        {"too large", "l__T__a@I##b@C", {{{"a", 1}}, {{"a", 2}}, {{"b", 256}}}, false},
        {"texts", "l__T__a@H##t@s", {{{"t", "hi"}}, {{"a", 5}}, {{"t", "x"}}}, true},
        {"no elements", "l__T__a@I", {}, true},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto msg = make(306, {c.rule});
        std::vector<Bytes> frames;
        std::vector<size_t> errors;
        // All plain tables; all element records; records with a plain table between them.
        for (int mix = 0; mix < 3; ++mix) {
            const Value list = Value::table();
            for (size_t i = 0; i < c.elements.size(); ++i) {
                const bool plain = mix == 0 || (mix == 2 && i == 1);
                const Value e = plain ? Value::table() : msg->newElement("l");
                for (const auto& [name, value] : c.elements[i])
                    e.set(name, value);
                list.append(e);
            }
            msg->set("l", list);
            testing_support::LogCapture log;
            frames.push_back(encode(*msg));
            errors.push_back(log.errors().size());
        }
        EXPECT_EQ(frames[0].empty(), !c.ok);
        EXPECT_EQ(frames[1], frames[0]);
        EXPECT_EQ(frames[2], frames[0]);
        EXPECT_EQ(errors, std::vector<size_t>(3, c.ok ? 0u : 1u));
    }
}

// A record whose own code changes the list being written: the count stays the one written, and
// what follows a record is read again from the list at the element's position, even after the
// list's storage moved.
class ListChanger : public base::EncodableRecord {
  public:
    ListChanger(Value list, Value replacement) : list_(list), replacement_(replacement) {}
    bool Encode() const override {
        list_.set(1, replacement_);
        for (int i = 0; i < 64; ++i)  // the array part grows and moves
            list_.append(replacement_);
        return UserMsgAdapter::WriteFMT("C", {9});
    }

  private:
    Value list_;
    Value replacement_;
};

TEST(BaseProtocalStruct, ARecordThatChangesItsListIsReadAgainByPosition) {
    const auto msg = make(306, {"items__T__k@C##rec@D|Dcs306rec|##z@C"});
    const Value list = Value::table();
    const Value first = msg->newElement("items");
    const Value second = msg->newElement("items");
    const Value replacement = msg->newElement("items");
    replacement.set("k", 5);
    replacement.set("z", 6);
    first.set("k", 1);
    first.set("rec",
              base::EncodableRecord::toValue(std::make_shared<ListChanger>(list, replacement)));
    first.set("z", 2);
    second.set("k", 3);
    second.set("z", 4);
    list.append(first);
    list.append(second);
    msg->set("items", list);
    EXPECT_EQ(encode(*msg), frameOf(306, {0, 2, 1, 9, 6, 3, 0, 0, 4}));
}

// A record that is a list and nothing more: the message encoder writes its entries with the
// list encoder it names and never calls it.
class PlainList : public base::EncodableRecord {
  public:
    PlainList(const std::shared_ptr<const base::MessageSchema>& layout,
              std::vector<std::vector<Value>> entries)
        : EncodableRecord(listOf(*layout), Value::table()), layout_(layout) {
        for (const std::vector<Value>& values : entries) {
            const Value e = Value::record(listOf(*layout_).m_element_shape);
            for (size_t i = 0; i < values.size(); ++i)
                e.setSlot(i, values[i]);
            plainEntries().append(e);
        }
    }
    static std::shared_ptr<const base::MessageSchema> layout(const std::string& elementRules) {
        return base::MessageSchema::build({}, "cs", 0, {"list__T__" + elementRules});
    }
    bool Encode() const override {
        ++calls;
        return listOf(*layout_).EncodeList(plainEntries());
    }
    mutable int calls = 0;

  private:
    static const base::_TableEncode& listOf(const base::MessageSchema& s) {
        return static_cast<const base::_TableEncode&>(*s.encoders[0]);
    }
    std::shared_ptr<const base::MessageSchema> layout_;
};

// Plain lists in an element and at the top of a message: the bytes, results and log of the list
// encoder, without a call of the record; a record with code of its own inside one still has the
// element read again after it.
TEST(BaseProtocalStruct, PlainListRecordsAreWrittenByTheirListEncoder) {
    const auto pairs = PlainList::layout("a@C##b@H");
    const auto texts = PlainList::layout("a@C##t@s");
    const auto outer = PlainList::layout("n@C##inner@D|Dcs307inner|");
    const auto holder = PlainList::layout("x@D|Dcs307x|");
    const auto msg = make(307, {"items__T__k@C##rec@D|Dcs307rec|##z@C", "top__D|Dcs307top|"});
    using Entries = std::vector<std::vector<Value>>;
    const auto plain = [](const auto& layout, Entries entries) {
        return [layout, entries](const Value&) {
            return std::make_shared<PlainList>(layout, entries);
        };
    };
    const auto inner = std::make_shared<PlainList>(pairs, Entries{{7, 8}});
    struct PlainCase {
        const char* what;
        // The record, given the message's list it is written in.
        std::function<std::shared_ptr<PlainList>(const Value& list)> record;
        Bytes body;  // the record's bytes, empty for a failed write
        size_t errors;
        uint8_t zAfter;  // the element's field after the record, as read then
    };
    const std::vector<PlainCase> cases = {
        {"integers", plain(pairs, {{1, 2}, {3, 0x0405}}), {0, 2, 1, 0, 2, 3, 4, 5}, 0, 2},
        {"no entries", plain(pairs, {}), {0, 0}, 0, 2},
        {"texts", plain(texts, {{1, "hi"}, {2}}), {0, 2, 1, 0, 2, 'h', 'i', 2, 0, 0}, 0, 2},
        {"nested plain lists",
         plain(outer, {{1, base::EncodableRecord::toValue(inner)}, {2}}),
         {0, 2, 1, 0, 1, 7, 0, 8, 2, 0, 0},
         0,
         2},
        {"too large", plain(pairs, {{1, 2}, {256, 0}}), {}, 1, 2},
        {"no record in a record field", plain(holder, {{Value(3)}}), {}, 1, 2},
        {"a record that changes the list",
         [&](const Value& list) {
             const Value replacement = msg->newElement("items");
             replacement.set("k", 5);
             replacement.set("z", 6);
             return std::make_shared<PlainList>(
                 holder, Entries{{base::EncodableRecord::toValue(
                             std::make_shared<ListChanger>(list, replacement))}});
         },
         {0, 1, 9},
         0,
         6},
    };
    for (const PlainCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        // In an element.
        const Value list = Value::table();
        const auto record = c.record(list);
        const Value rec = base::EncodableRecord::toValue(record);
        const Value first = msg->newElement("items");
        first.set("k", 1);
        first.set("rec", rec);
        first.set("z", 2);
        list.append(first);
        msg->set("items", list);
        msg->set("top", Value());
        Bytes body = {0, 1, 1};
        body.insert(body.end(), c.body.begin(), c.body.end());
        body.insert(body.end(), {c.zAfter, 0, 0});
        EXPECT_EQ(encode(*msg), c.body.empty() ? Bytes{} : frameOf(307, body));
        // At the top of the message.
        msg->set("items", Value());
        msg->set("top", rec);
        body = {0, 0};
        body.insert(body.end(), c.body.begin(), c.body.end());
        EXPECT_EQ(encode(*msg), c.body.empty() ? Bytes{} : frameOf(307, body));
        EXPECT_EQ(log.errors().size(), 2 * c.errors);
        EXPECT_EQ(record->calls, 0);
    }
    EXPECT_EQ(inner->calls, 0);
}

// Plain lists nested deeper than the encoder keeps track of at once, long enough that the frame
// grows on the way, with tables of another shape among their entries: the bytes are the wire
// format's, as a straightforward writer of it gives them.
TEST(BaseProtocalStruct, NestedPlainListsKeepTheirBytesAtAnyDepthAndLength) {
    const auto leaf = PlainList::layout("a@C##b@I");
    const auto level = PlainList::layout("n@H##inner@D|Dcs308inner|##z@C");
    const auto msg = make(308, {"k__C", "items__T__id@I##rec@D|Dcs308rec|##t@s"});
    const auto put = [](Bytes& out, uint64_t v, int width) {
        for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(v >> shift));
    };
    struct NestCase {
        const char* what;
        int depth;    // plain lists above the leaf list
        int entries;  // of the leaf list
        int odd;      // every odd-th leaf entry is a plain table (0: none)
    };
    const std::vector<NestCase> cases = {
        {"one level", 1, 3, 0},
        {"as deep as the catalogue", 5, 2, 0},
        {"deeper than the stack", 40, 2, 0},
        {"long", 2, 3000, 0},
        {"other tables among the entries", 3, 50, 7},
        {"long, deep and mixed", 20, 1500, 5},
    };
    for (const NestCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = std::make_shared<PlainList>(leaf, std::vector<std::vector<Value>>{});
        Bytes body;
        put(body, static_cast<uint64_t>(c.entries), 2);
        for (int i = 0; i < c.entries; ++i) {
            const int a = i % 256;
            const int64_t b = 4000000000LL - i;
            if (c.odd && i % c.odd == 1) {
                const Value e = Value::table();
                e.set("a", a);
                e.set("b", b);
                list->plainEntries().append(e);
            } else {
                const Value e = Value::record(
                    static_cast<const base::_TableEncode&>(*leaf->encoders[0]).m_element_shape);
                e.setSlot(0, a);
                e.setSlot(1, b);
                list->plainEntries().append(e);
            }
            put(body, static_cast<uint64_t>(a), 1);
            put(body, static_cast<uint64_t>(b), 4);
        }
        std::shared_ptr<PlainList> outer = list;
        for (int d = 0; d < c.depth; ++d) {
            // An entry holding the list below, then one without.
            outer = std::make_shared<PlainList>(
                level, std::vector<std::vector<Value>>{
                           {d + 1, base::EncodableRecord::toValue(outer), 2 * d}, {0x0102}});
            Bytes above;
            put(above, 2, 2);
            put(above, static_cast<uint64_t>(d + 1), 2);
            above.insert(above.end(), body.begin(), body.end());
            put(above, static_cast<uint64_t>(2 * d), 1);
            put(above, 0x0102, 2);
            put(above, 0, 2);
            put(above, 0, 1);
            body = std::move(above);
        }
        const Value element = msg->newElement("items");
        element.setSlot(0, 77);
        element.setSlot(1, base::EncodableRecord::toValue(outer));
        element.setSlot(2, "ok");
        msg->set("k", 3);
        msg->set("items", Value::array({element, element}));
        Bytes expected = {3};
        put(expected, 2, 2);
        for (int i = 0; i < 2; ++i) {
            put(expected, 77, 4);
            expected.insert(expected.end(), body.begin(), body.end());
            expected.insert(expected.end(), {0, 2, 'o', 'k'});
        }
        EXPECT_EQ(encode(*msg), frameOf(308, expected));
        EXPECT_EQ(outer->calls + list->calls, 0);
    }
}

// A record whose own code drops the message under construction, inside a plain list: the write
// fails with a logged error, and nothing more is stored.
class MessageDropper : public base::EncodableRecord {
  public:
    bool Encode() const override { return UserMsgAdapter::WriteBegin(); }
};

TEST(BaseProtocalStruct, ARecordThatDropsTheMessageEndsTheWrite) {
    const auto level = PlainList::layout("n@H##inner@D|Dcs309inner|##z@C");
    const auto msg = make(309, {"items__T__id@I##rec@D|Dcs309rec|"});
    const auto list = std::make_shared<PlainList>(
        level, std::vector<std::vector<Value>>{
                   {1, base::EncodableRecord::toValue(std::make_shared<MessageDropper>()), 2}});
    const Value element = msg->newElement("items");
    element.setSlot(1, base::EncodableRecord::toValue(list));
    msg->set("items", Value::array({element, element}));
    testing_support::LogCapture log;
    EXPECT_TRUE(encode(*msg).empty());
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(UserMsgAdapter::pending().empty());
}

// Unset lists and records go out empty, as unset scalars go out as zero; a value of the wrong
// kind fails the write, and nothing is sent.
TEST(BaseProtocalStruct, UnsetListsAndRecordsAreEmptyAndWrongKindsFail) {
    const auto list = make(304, {"n__C", "items__T__x@I", "z__C"});
    list->set("n", 1);
    list->set("z", 2);
    EXPECT_EQ(encode(*list), frameOf(304, {1, 0, 0, 2}));

    const auto top = make(305, {"r__D|Dcs305r|", "z__C"});
    EXPECT_EQ(kinds(top->m_format_values),
              (std::vector<std::string>{"_DefinedEncode", "_DefaultEncode"}));
    EXPECT_EQ(encode(*top), frameOf(305, {0, 0, 0}));
    top->set("r", base::EncodableRecord::toValue(
                      std::make_shared<Probe>("C", std::vector<Value>{Value(6)})));
    EXPECT_EQ(encode(*top), frameOf(305, {6, 0}));

    // Elements without their record, as plain tables and as element records.
    const auto elements = make(306, {"items__T__k@C##r@D|Dcs306r|"});
    elements->set("items", Value::array({element({{"k", 3}}), elements->newElement("items")}));
    EXPECT_EQ(encode(*elements), frameOf(306, {0, 2, 3, 0, 0, 0, 0, 0}));

    struct WrongCase {
        const char* what;
        std::shared_ptr<BaseProtocalStruct> msg;
        const char* field;
        Value value;
    };
    const std::vector<WrongCase> cases = {
        {"a number for a list", list, "items", Value(3)},
        {"a text for a list", list, "items", Value("a")},
        {"a plain table for a record", top, "r", Value::table()},
        {"a number for a record", top, "r", Value(1)},
        {"a table for an element's record", elements, "items",
         Value::array({element({{"k", 1}, {"r", Value::table()}})})},
    };
    for (const WrongCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        c.msg->set(c.field, c.value);
        EXPECT_TRUE(encode(*c.msg).empty());
        EXPECT_EQ(log.errors().size(), 1u);
        EXPECT_TRUE(log.contains("holds no"));
    }
    // Unknown record classes were only noted when the encoders were built.
    testing_support::LogCapture log;
    make(307, {"r__D|Dcs307r|"});
    EXPECT_TRUE(log.contains("[BaseProtocalStruct]Could not found the struct:Dcs307r"));
}

TEST(BaseProtocalStruct, MalformedRulesAndDirectionsAreProgrammingErrors) {
    testing_support::LogCapture log;
    BaseProtocalStruct msg;
    EXPECT_THROW(msg.AutoConstruct("cs", 307, {"code__X"}), base::ScriptError);
    EXPECT_THROW(msg.AutoConstruct("xx", 307, {"code__C"}), base::ScriptError);
    // A message never constructed encodes nothing.
    EXPECT_TRUE(msg.Encode());
    EXPECT_TRUE(msg.GetOrigDecodeRules().empty());
}

}  // namespace
