// The message codec on the bag message (1,000 items) and on a deeply nested message, with
// protobuf parsing and serialising the same items as the anchor.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "base/base_protocal_struct.h"
#include "base/encodable_record.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "base/protocal_rules_mgr.h"
#include "config/protocal/cmd_resolve_112.h"
#include "config/protocal/cmd_resolve_132.h"
#include "config/protocal/cmd_resolve_200.h"
#include "engine/core/shape.h"
#include "engine/core/value.h"
#include "google/protobuf/arena.h"
#include "item.pb.h"
#include "services/user_msg_adapter.h"

#include "support/callgrind_toggle.h"

// Every allocation of the process is counted, so each benchmark can report its own per message.
// Kept out of line: inlined into callers, GCC takes malloc and free for a mismatched pair.
#define COUNTED_ALLOC __attribute__((noinline))
namespace {
// Grows for the whole life of the process and is not reset. A measurement takes a copy in Counts
// and report subtracts it. Being zero before any constructor runs, it may also count allocations
// made during static initialisation.
size_t g_allocations = 0;
}

// Asks for one byte when the size is zero: malloc(0) may return null, while operator new has to
// return a usable pointer or throw.
COUNTED_ALLOC void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// An array counts as one allocation however many elements it has.
COUNTED_ALLOC void* operator new[](std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the replaced new comes from malloc, so each form of delete has to be replaced as
// well and hand it to free.
COUNTED_ALLOC void operator delete(void* p) noexcept {
    std::free(p);
}
COUNTED_ALLOC void operator delete[](void* p) noexcept {
    std::free(p);
}
// The compiler may call the sized forms where it knows the size. free does not need it, so the
// argument is ignored.
COUNTED_ALLOC void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
COUNTED_ALLOC void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using engine::Value;
using services::UserMsgAdapter;

// Also fixes the largest values itemValues gives, such as a pos of 999, which have to fit the
// widths in the rules.
constexpr int kItems = 1000;

// The bag message's exact layout, and a client twin of it so that the same layout is encoded.
constexpr const char* kBagRules =
    "bag_code__C;items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##"
    "quantity@H##ctime@I##expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc10500attrs_ext|##"
    "attrs_ext_list@D|Dsc10500attrs_ext_list|##"
    "attrs_ext_one_list@D|Dsc10500attrs_ext_one_list|##jewel_list@D|Dsc10500jewel_list|##"
    "str_ext_list@D|Dsc10500str_ext_list|";
// One number in both directions: bagMessage fills and encodes the cs class, and the decoder reads
// the bytes as the sc class. Sharing one rule string is what makes the encoded body valid input
// for decoding.
constexpr base::MessageClassDef kBagClasses[] = {
    {"CSAddRoleBag_10500", "cs", 10500, kBagRules},
    {"SCAddRoleBag_10500", "sc", 10500, kBagRules},
};
// The part of each name after Dsc10500 is the field that uses it, because ListRecord::layout forms
// the class name from the field name. Renaming a field in one place only would break that link.
constexpr base::RecordClassDef kBagRecords[] = {
    {"Dsc10500attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc10500attr", "state@C##code@C##value@I"},
    {"Dsc10500attrs_ext_list", "id@C##attr@D|Dsc10500attr|"},
    {"Dsc10500attr_one_list", "attr_val@I"},
    {"Dsc10500attrs_ext_one_list", "id@H##attr_one_list@D|Dsc10500attr_one_list|"},
    {"Dsc10500jewel_list", "bid@I##pos@I"},
    {"Dsc10500str_ext_list", "id@C##attr_str@s"},
};

// Four records deep below a top-level list.
constexpr base::MessageClassDef kDeepClasses[] = {
    {"SCDeepNest_199", "sc", 199, "seq__I;list__T__id@I##a@D|Dsc199a|"},
};
// Each class holds a list of the next, down to the leaf with a number and a text. deepBody writes
// these widths by hand (a one-byte id, then two, then four), so a change here needs the same
// change there.
constexpr base::RecordClassDef kDeepRecords[] = {
    {"Dsc199a", "id@C##b@D|Dsc199b|"},
    {"Dsc199b", "id@H##c@D|Dsc199c|"},
    {"Dsc199c", "id@I##d@D|Dsc199d|"},
    {"Dsc199d", "v@I##s@s"},
};

// Runs again each time a benchmark prepares its message, and the library may call a benchmark
// function several times, so registering the same modules twice has to be accepted.
void registerBenchModules() {
    auto& catalogue = base::ProtocalCatalogue::getInstance();
    catalogue.registerModule(105, kBagClasses, kBagRecords);
    catalogue.registerModule(1, kDeepClasses, kDeepRecords);
}

// A client-side nested list as a record class declares it: its fields, compiled once for the
// class into the list encoder of the rules, which the message encoder runs without calling the
// record. Entries are records of that encoder's element shape, read by slot.
class ListRecord : public base::EncodableRecord {
  public:
    struct Field {
        const char* name;
        char letter;  // 0: a nested ListRecord (record class Dsc10500<name>)
    };
    // What a record class fixes once.
    struct Layout {
        // The raw pointer below points into this schema, so the two have to travel together; a
        // copy of the pointer alone could outlive its encoder.
        std::shared_ptr<const base::MessageSchema> schema;  // owns `list`
        const base::_TableEncode* list = nullptr;
    };
    // Writes the fields as a rule string and compiles it. The fields id with 'C' and attr with 0
    // become "id@C##attr@D|Dsc10500attr|". The separator goes in front of every field but the
    // first.
    static std::shared_ptr<const Layout> layout(const std::vector<Field>& fields) {
        std::string rules;
        for (const Field& f : fields) {
            if (!rules.empty()) rules += "##";
            rules += f.name;
            rules +=
                f.letter ? std::string("@") + f.letter : std::string("@D|Dsc10500") + f.name + "|";
        }
        auto out = std::make_shared<Layout>();
        // The fields are wrapped in a single top-level list, so the schema has exactly one
        // encoder, at index 0, and it is a list encoder. The unchecked cast below rests on that.
        out->schema = base::MessageSchema::build({}, "cs", 0, {"list__T__" + rules});
        out->list = &static_cast<const base::_TableEncode&>(*out->schema->encoders[0]);
        return out;
    }
    // The base is initialised before the member, so it can still read the layout through the
    // parameter; only afterwards is the parameter moved from.
    explicit ListRecord(std::shared_ptr<const Layout> layout)
        : EncodableRecord(*layout->list, Value::table()), layout_(std::move(layout)) {}
    // Appends an entry of `values` in field order.
    ListRecord& add(std::initializer_list<Value> values) {
        // The entry has the encoder's own element shape, so slot i is field i of the rules.
        // Callers have to give the values in that order and no more of them than there are fields.
        const Value e = Value::record(layout_->list->m_element_shape);
        size_t i = 0;
        for (const Value& v : values)
            e.setSlot(i++, v);
        plainEntries().append(e);
        return *this;
    }
    // The record as a field value; it shares the entries.
    Value value() const { return toValue(std::make_shared<const ListRecord>(*this)); }

    // Gives the same result as running the list encoder directly, and passes its success or
    // failure on.
    bool Encode() const override { return layout_->list->EncodeList(plainEntries()); }

  private:
    // Each record, including the copy made by value(), holds the layout and with it the encoder it
    // refers to.
    std::shared_ptr<const Layout> layout_;
};

// A nested list as every client list is written: plain element records of the list's element
// layout, encoded by the list encoder the rules build. The rules make a list inside an element a
// record field, so this object only carries the list to that encoder.
class TableRecord : public base::EncodableRecord {
  public:
    // `elementRules` as inside a list rule ("a@H##b@I"); one encoder per layout, shared.
    static std::shared_ptr<const base::MessageSchema> layout(const std::string& elementRules) {
        // Only the element rules are given; the list prefix added here makes encoder 0 a list
        // encoder, as the constructor expects.
        return base::MessageSchema::build({}, "cs", 0, {"list__T__" + elementRules});
    }
    // The base reads the parameter, which is still whole at that point. list_ has to read layout_
    // instead, because the parameter has been moved from by then.
    explicit TableRecord(std::shared_ptr<const base::MessageSchema> layout)
        : EncodableRecord(static_cast<const base::_TableEncode&>(*layout->encoders[0]),
                          Value::table()),
          layout_(std::move(layout)),
          list_(static_cast<const base::_TableEncode&>(*layout_->encoders[0])) {}
    // Appends an entry of `values` in element field order.
    TableRecord& add(std::initializer_list<Value> values) {
        // Slots are filled from 0 in rule order, with no names looked up. For "bid@I##pos@I" the
        // values {30001, 1} put 30001 in bid and 1 in pos.
        const Value e = Value::record(list_.m_element_shape);
        size_t i = 0;
        for (const Value& v : values)
            e.setSlot(i++, v);
        plainEntries().append(e);
        return *this;
    }
    // Hands out a copy held by a shared pointer, so the temporary record it is called on may end
    // with the statement. The copy's list_ refers to the same encoder, which its own layout_ keeps
    // alive.
    Value value() const { return toValue(std::make_shared<const TableRecord>(*this)); }

    bool Encode() const override { return list_.EncodeList(plainEntries()); }

  private:
    // Has to be declared before list_: members are initialised in declaration order, and list_ is
    // bound through this pointer.
    std::shared_ptr<const base::MessageSchema> layout_;
    const base::_TableEncode& list_;  // kept alive by layout_
};

// Item i of the sample bag, the same in both encodings.
struct ItemValues {
    // One source of numbers for the rule-based messages and the protobuf one, so that the sums of
    // readBag can be compared.
    uint32_t id, bid, heroBid, bind, lev, pos, quantity, ctime, expire, durable, object;
    uint32_t power;
};

// Derives each value from the index alone. For i = 999: id 1000, bid 10999, hero_bid 4, lev 7, pos
// 999, quantity 10, object 1, power 5999. The small fields stay within one byte.
ItemValues itemValues(int i) {
    const auto u = static_cast<uint32_t>(i);
    return {u + 1,      10000 + u,      u % 5, 1,   u % 16,    u,
            1 + u % 99, 1700000000 + u, 0,     100, 1 + u % 3, 5000 + u};
}

// Builds the items list for `msg`, which has to be a message with an "items" list, since its
// elements take their shape from there. The layouts are static, so their rules are compiled on the
// first call only.
Value bagItems(const base::BaseProtocalStruct& msg) {
    static const auto attrsExt = ListRecord::layout({{"attr_code", 'H'}, {"attr_val", 'I'}});
    static const auto attr = ListRecord::layout({{"state", 'C'}, {"code", 'C'}, {"value", 'I'}});
    static const auto attrsExtList = ListRecord::layout({{"id", 'C'}, {"attr", 0}});
    static const auto oneList = ListRecord::layout({{"id", 'H'}, {"attr_one_list", 0}});
    static const auto jewels = ListRecord::layout({{"bid", 'I'}, {"pos", 'I'}});
    static const auto strExt = ListRecord::layout({{"id", 'C'}, {"attr_str", 's'}});
    const Value items = Value::table();
    items.reserve(kItems, 0);
    for (int i = 0; i < kItems; ++i) {
        const ItemValues v = itemValues(i);
        const Value item = msg.newElement("items");
        // Set by name, so the order of this table does not matter, unlike in bagItemsAsTables.
        const std::pair<const char*, Value> scalars[] = {{"id", v.id},
                                                         {"bid", v.bid},
                                                         {"hero_bid", v.heroBid},
                                                         {"bind", v.bind},
                                                         {"intensify_lev", v.lev},
                                                         {"pos", v.pos},
                                                         {"quantity", v.quantity},
                                                         {"ctime", v.ctime},
                                                         {"expire_ts", v.expire},
                                                         {"durable", v.durable},
                                                         {"object", v.object}};
        for (const auto& [name, value] : scalars)
            item.set(name, value);
        item.set("attrs_ext", ListRecord(attrsExt).add({1, v.power}).add({8, 1}).value());
        // The inner list is finished first, because it goes into the outer entry as an ordinary
        // field value.
        const Value attrs =
            ListRecord(attr).add({1, 3, v.power}).add({2, 4, 120}).add({3, 5, 77}).value();
        item.set("attrs_ext_list", ListRecord(attrsExtList).add({1, attrs}).value());
        // Set although it has no entries, so that the field holds a list of the right layout with
        // nothing in it.
        item.set("attrs_ext_one_list", ListRecord(oneList).value());
        item.set("jewel_list", ListRecord(jewels).add({30000 + v.id, 1}).value());
        item.set("str_ext_list", ListRecord(strExt).value());
        items.append(item);
    }
    return items;
}

// The same items with every nested list as plain element records (TableRecord).
Value bagItemsAsTables(const base::BaseProtocalStruct& msg) {
    // These strings repeat the element layouts in kBagRecords. A different width or order would
    // change the bytes, which BM_EncodeBagTables1000 compares before it measures.
    static const auto attrsExt = TableRecord::layout("attr_code@H##attr_val@I");
    static const auto attr = TableRecord::layout("state@C##code@C##value@I");
    static const auto attrsExtList = TableRecord::layout("id@C##attr@D|Dsc10500attr|");
    static const auto oneList = TableRecord::layout("id@H##attr_one_list@D|Dsc10500attr_one_list|");
    static const auto jewels = TableRecord::layout("bid@I##pos@I");
    static const auto strExt = TableRecord::layout("id@C##attr_str@s");
    const Value items = Value::table();
    items.reserve(kItems, 0);
    for (int i = 0; i < kItems; ++i) {
        const ItemValues v = itemValues(i);
        const Value item = msg.newElement("items");
        // Goes into slots 0 to 10 by position, so the order has to be that of the scalars in
        // kBagRules. The lists that follow are set by name.
        const Value scalars[] = {v.id,       v.bid,   v.heroBid, v.bind,    v.lev,   v.pos,
                                 v.quantity, v.ctime, v.expire,  v.durable, v.object};
        size_t k = 0;
        for (const Value& value : scalars)
            item.setSlot(k++, value);
        item.set("attrs_ext", TableRecord(attrsExt).add({1, v.power}).add({8, 1}).value());
        const Value attrs =
            TableRecord(attr).add({1, 3, v.power}).add({2, 4, 120}).add({3, 5, 77}).value();
        item.set("attrs_ext_list", TableRecord(attrsExtList).add({1, attrs}).value());
        item.set("attrs_ext_one_list", TableRecord(oneList).value());
        item.set("jewel_list", TableRecord(jewels).add({30000 + v.id, 1}).value());
        item.set("str_ext_list", TableRecord(strExt).value());
        items.append(item);
    }
    return items;
}

// Fills the protobuf message from itemValues with the same list entries as bagItems. The two lists
// that are empty there get no entries here either.
kestrava_bench::AddRoleBag protobufBag() {
    kestrava_bench::AddRoleBag bag;
    bag.set_bag_code(1);
    for (int i = 0; i < kItems; ++i) {
        const ItemValues v = itemValues(i);
        kestrava_bench::Item* item = bag.add_items();
        item->set_id(v.id);
        item->set_bid(v.bid);
        item->set_hero_bid(v.heroBid);
        item->set_bind(v.bind);
        item->set_intensify_lev(v.lev);
        item->set_pos(v.pos);
        item->set_quantity(v.quantity);
        item->set_ctime(v.ctime);
        item->set_expire_ts(v.expire);
        item->set_durable(v.durable);
        item->set_object(v.object);
        kestrava_bench::AttrExt* a = item->add_attrs_ext();
        a->set_attr_code(1);
        a->set_attr_val(v.power);
        a = item->add_attrs_ext();
        a->set_attr_code(8);
        a->set_attr_val(1);
        kestrava_bench::AttrExtList* list = item->add_attrs_ext_list();
        list->set_id(1);
        // Rows of state, code and value, the same three that bagItems gives to its inner list.
        const uint32_t attrs[3][3] = {{1, 3, v.power}, {2, 4, 120}, {3, 5, 77}};
        for (const auto& at : attrs) {
            kestrava_bench::Attr* x = list->add_attr();
            x->set_state(at[0]);
            x->set_code(at[1]);
            x->set_value(at[2]);
        }
        kestrava_bench::Jewel* j = item->add_jewel_list();
        j->set_bid(30000 + v.id);
        j->set_pos(1);
    }
    return bag;
}

// Registration has to come first, as the prototype of 10500 is looked up by number. The message is
// also needed before its items, because it supplies their element shape.
std::shared_ptr<base::BaseProtocalStruct> bagMessage() {
    registerBenchModules();
    auto msg = base::ProtocalRulesMgr::getInstance().GetPrototype(10500);
    msg->set("bag_code", 1);
    msg->set("items", bagItems(*msg));
    return msg;
}

// The adapter's calls are static and build one frame step by step, so the order of begin, header,
// body and take is fixed. An empty vector means that encoding failed; the encode benchmarks
// recognise this by a size of zero.
std::vector<uint8_t> encodeFrame(const base::BaseProtocalStruct& msg) {
    UserMsgAdapter::WriteBegin();
    UserMsgAdapter::WriteHeader(msg.m_msg_type, 0);
    if (!msg.Encode()) return {};
    return UserMsgAdapter::takeFrame();
}

// Drops the seven header bytes, since the decoder takes the body alone. A failed encode, or a
// frame with nothing after its header, gives an empty body.
std::vector<uint8_t> bagBody() {
    const std::vector<uint8_t> frame = encodeFrame(*bagMessage());
    return frame.size() > 7 ? std::vector<uint8_t>(frame.begin() + 7, frame.end())
                            : std::vector<uint8_t>();
}

// Heap allocations per message, and table blocks and texts the value pool handed out again
// (with the pool's region in use so far: past its end blocks come from the heap).
struct Counts {
    // The snapshot is taken when the object is created, through the default initialisers. Where
    // `before` is declared therefore decides what is counted: after the setup and ahead of the
    // loop.
    size_t allocations = g_allocations;
    uint64_t reused = engine::valuePoolStats().reused;
};

void report(benchmark::State& state, size_t bytes, const Counts& before, int items) {
    const auto n = static_cast<int64_t>(state.iterations());
    // Divides by the number of iterations, and gives 0 when there were none. For example, 6000
    // allocations over 200 iterations are reported as 30.
    const auto per = [&](double total) { return n ? total / static_cast<double>(n) : 0; };
    state.SetItemsProcessed(n * items);
    state.SetBytesProcessed(n * static_cast<int64_t>(bytes));
    state.counters["allocs/msg"] =
        benchmark::Counter(per(static_cast<double>(g_allocations - before.allocations)));
    // A running total for the process, not a difference, so it includes what earlier benchmarks
    // used.
    state.counters["regionKiB"] =
        benchmark::Counter(static_cast<double>(engine::valuePoolStats().carved) / 1024);
    state.counters["pool/msg"] = benchmark::Counter(
        per(static_cast<double>(engine::valuePoolStats().reused - before.reused)));
}

// What a bag handler reads of every item.
int64_t readBag(const Value& msg) {
    // Sums a few fields so that the reads cannot be dropped as unused. For item 0 it adds 1 +
    // 10000 + 1 and the attribute values 5000 + 1, together 15003.
    int64_t sum = msg["bag_code"].toInt();
    const Value& items = msg["items"];
    for (int64_t i = 1, n = items.size(); i <= n; ++i) {
        const Value& item = items[i];
        sum += item["id"].toInt() + item["bid"].toInt() + item["quantity"].toInt();
        const Value& ext = item["attrs_ext"];
        for (int64_t k = 1, m = ext.size(); k <= m; ++k)
            sum += ext[k]["attr_val"].toInt();
    }
    return sum;
}

// Has to read the same fields as the overload above, because BM_DecodeBag1000 takes equal sums as
// proof that both bags hold the same data.
int64_t readBag(const kestrava_bench::AddRoleBag& bag) {
    int64_t sum = bag.bag_code();
    for (const kestrava_bench::Item& item : bag.items()) {
        sum += item.id() + item.bid() + item.quantity();
        for (const kestrava_bench::AttrExt& ext : item.attrs_ext())
            sum += ext.attr_val();
    }
    return sum;
}

void BM_EncodeBag1000(benchmark::State& state) {
    // Built once outside the loop, so filling the message costs nothing here. What is timed is
    // writing the frame, taking it and freeing it.
    const auto msg = bagMessage();
    size_t bytes = 0;
    const Counts before;
    // This call and the one after the loop form a pair around the measured part. An early return
    // between them would leave the toggle in the wrong state.
    KESTRAVA_COUNT_TOGGLE();
    for (auto _ : state) {
        const std::vector<uint8_t> frame = encodeFrame(*msg);
        bytes = frame.size();
        benchmark::DoNotOptimize(frame.data());
    }
    KESTRAVA_COUNT_TOGGLE();
    report(state, bytes, before, kItems);
    if (bytes == 0) state.SkipWithError("encoding failed");
}
BENCHMARK(BM_EncodeBag1000);

// The realistic path: element records of the items list, nested lists of element records, all
// written by the encoders built from the rules. Its bytes are checked against the stand-in's.
void BM_EncodeBagTables1000(benchmark::State& state) {
    const auto msg = bagMessage();
    // Taken before the items are replaced, since the same message object is encoded again below.
    const std::vector<uint8_t> expected = encodeFrame(*msg);
    msg->set("items", bagItemsAsTables(*msg));
    // The test for empty is needed because two failed encodings are both empty and would compare
    // as equal.
    if (encodeFrame(*msg) != expected || expected.empty()) {
        state.SkipWithError("the element-record bag encodes differently");
        return;
    }
    size_t bytes = 0;
    const Counts before;
    KESTRAVA_COUNT_TOGGLE();
    for (auto _ : state) {
        const std::vector<uint8_t> frame = encodeFrame(*msg);
        bytes = frame.size();
        benchmark::DoNotOptimize(frame.data());
    }
    KESTRAVA_COUNT_TOGGLE();
    report(state, bytes, before, kItems);
    if (bytes == 0) state.SkipWithError("encoding failed");
}
BENCHMARK(BM_EncodeBagTables1000);

// The common client message: one list of scalar-only elements (a market sell list's layout).
void BM_EncodeFlatList1000(benchmark::State& state) {
    auto msg = std::make_shared<base::BaseProtocalStruct>();
    // The rule is compiled straight into the message, without a class in the catalogue. An element
    // takes 4 + 4 + 2 + 1 = 11 bytes, so the elements alone make 11000 bytes.
    msg->AutoConstruct("cs", 13810, {"sell_list__T__item_id@I##price@I##sell_num@H##sell_type@C"});
    const Value list = Value::table();
    for (int i = 0; i < kItems; ++i) {
        // Each element comes from the message's own list, which gives it the shape the encoder
        // expects. For i = 999 the values are 100999, 1049, 10 and 0.
        const Value e = msg->newElement("sell_list");
        e.set("item_id", 100000 + i);
        e.set("price", 50 + i % 1000);
        e.set("sell_num", 1 + i % 99);
        e.set("sell_type", i % 3);
        list.append(e);
    }
    msg->set("sell_list", list);
    size_t bytes = 0;
    const Counts before;
    KESTRAVA_COUNT_TOGGLE();
    for (auto _ : state) {
        const std::vector<uint8_t> frame = encodeFrame(*msg);
        bytes = frame.size();
        benchmark::DoNotOptimize(frame.data());
    }
    KESTRAVA_COUNT_TOGGLE();
    report(state, bytes, before, kItems);
    if (bytes == 0) state.SkipWithError("encoding failed");
}
BENCHMARK(BM_EncodeFlatList1000);

// A client request as a feature sends one: a fresh message of its class, five fields set by name
// (13251: type C, pos C, hero_bid I, rid I, srv_id s), encoded into a frame.
void BM_Request5Fields(benchmark::State& state) {
    config::cmd_resolve_132();
    const base::ProtocalRulesMgr& rules = base::ProtocalRulesMgr::getInstance();
    size_t bytes = 0;
    const Counts before;
    KESTRAVA_COUNT_TOGGLE();
    for (auto _ : state) {
        // Inside the loop on purpose: finding the class and making the message are part of what a
        // request costs, as are the five sets by name.
        const auto msg = rules.GetPrototype(13251);
        msg->set("type", 2);
        msg->set("pos", 3);
        msg->set("hero_bid", 100234);
        msg->set("rid", 5123456);
        msg->set("srv_id", "s1_17");
        const std::vector<uint8_t> frame = encodeFrame(*msg);
        bytes = frame.size();
        benchmark::DoNotOptimize(frame.data());
    }
    KESTRAVA_COUNT_TOGGLE();
    // One message counts as one item here, so the item rate is requests per second.
    report(state, bytes, before, 1);
    if (bytes == 0) state.SkipWithError("encoding failed");
}
BENCHMARK(BM_Request5Fields);

// The same request's encoding alone, its message filled once.
void BM_EncodeRequest5Fields(benchmark::State& state) {
    config::cmd_resolve_132();
    // Taken once, before the loop. The gap between this result and the one above is the price of
    // making and filling the message.
    const auto msg = base::ProtocalRulesMgr::getInstance().GetPrototype(13251);
    msg->set("type", 2);
    msg->set("pos", 3);
    msg->set("hero_bid", 100234);
    msg->set("rid", 5123456);
    msg->set("srv_id", "s1_17");
    size_t bytes = 0;
    const Counts before;
    KESTRAVA_COUNT_TOGGLE();
    for (auto _ : state) {
        const std::vector<uint8_t> frame = encodeFrame(*msg);
        bytes = frame.size();
        benchmark::DoNotOptimize(frame.data());
    }
    KESTRAVA_COUNT_TOGGLE();
    report(state, bytes, before, 1);
    if (bytes == 0) state.SkipWithError("encoding failed");
}
BENCHMARK(BM_EncodeRequest5Fields);

void BM_DecodeBag1000(benchmark::State& state) {
    const std::vector<uint8_t> body = bagBody();
    const std::optional<Value> check = base::MessageCodec::decode(10500, body.data(), body.size());
    // The optional is tested first, so a failed decode is never read. The sums then show that the
    // decoder gave back the values the protobuf bag holds.
    if (!check || readBag(*check) != readBag(protobufBag())) {
        state.SkipWithError("the decoded bag differs from the encoded one");
        return;
    }
    const Counts before;
    KESTRAVA_COUNT_TOGGLE();
    for (auto _ : state) {
        // The message lives for one pass, so the time covers decoding, reading and freeing. It is
        // used without a test because the same bytes decoded before the loop.
        const std::optional<Value> msg =
            base::MessageCodec::decode(10500, body.data(), body.size());
        benchmark::DoNotOptimize(readBag(*msg));
    }
    KESTRAVA_COUNT_TOGGLE();
    report(state, body.size(), before, kItems);
}
BENCHMARK(BM_DecodeBag1000);

void BM_ProtobufSerializeBag1000(benchmark::State& state) {
    const kestrava_bench::AddRoleBag bag = protobufBag();
    size_t bytes = 0;
    const Counts before;
    KESTRAVA_COUNT_TOGGLE();
    for (auto _ : state) {
        // Makes a new string in each pass, as encodeFrame returns a new vector, so both encoders
        // pay for their output buffer.
        const std::string wire = bag.SerializeAsString();
        bytes = wire.size();
        benchmark::DoNotOptimize(wire.data());
    }
    KESTRAVA_COUNT_TOGGLE();
    report(state, bytes, before, kItems);
}
BENCHMARK(BM_ProtobufSerializeBag1000);

void BM_ProtobufParseBag1000(benchmark::State& state) {
    const std::string wire = protobufBag().SerializeAsString();
    const Counts before;
    KESTRAVA_COUNT_TOGGLE();
    for (auto _ : state) {
        // Made inside the loop, so no memory is kept from the pass before, and the destructor's
        // work is timed too.
        kestrava_bench::AddRoleBag bag;
        if (!bag.ParseFromString(wire)) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(readBag(bag));
    }
    KESTRAVA_COUNT_TOGGLE();
    report(state, wire.size(), before, kItems);
}
BENCHMARK(BM_ProtobufParseBag1000);

// The same parse into a fresh arena per message, protobuf's fast way: one block for the whole
// message, freed at once.
void BM_ProtobufArenaParseBag1000(benchmark::State& state) {
    const std::string wire = protobufBag().SerializeAsString();
    const Counts before;
    KESTRAVA_COUNT_TOGGLE();
    for (auto _ : state) {
        google::protobuf::Arena arena;
        // The arena owns the message, so there is no delete. Both end with the pass, and the read
        // has to come before that.
        auto* bag = google::protobuf::Arena::CreateMessage<kestrava_bench::AddRoleBag>(&arena);
        if (!bag->ParseFromString(wire)) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(readBag(*bag));
    }
    KESTRAVA_COUNT_TOGGLE();
    report(state, wire.size(), before, kItems);
}
BENCHMARK(BM_ProtobufArenaParseBag1000);

// The same records built with Value alone, nothing read: what any decoder over Value costs.
void BM_ValueFloorBag1000(benchmark::State& state) {
    // The body is not decoded here. Its size serves only for the byte rate, so that the figure
    // lines up with the decode benchmark.
    const std::vector<uint8_t> body = bagBody();  // registers the bag's layouts
    auto& catalogue = base::ProtocalCatalogue::getInstance();
    const base::ReadLayout& top =
        *catalogue.readLayout(*catalogue.find(10500, base::Direction::Server));
    // Field 0 of the message is bag_code and field 1 the items list, whose `sub` is the layout of
    // one item.
    const base::ReadLayout& item = *top.fields[1].sub;
    // Makes a list of `n` records and writes i + k into their first `fill` slots. With n = 2 and
    // fill = 2 the records are {0, 1} and {1, 2}; n = 0 gives an empty list. `fill` must not
    // exceed the layout's number of fields.
    const auto records = [](const base::ReadLayout& layout, int n, int fill) {
        const Value list = Value::table(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            list.append(Value::buildRecord(*layout.shape, [&](std::span<Value> slots) {
                for (int k = 0; k < fill; ++k)
                    slots[static_cast<size_t>(k)] = i + k;
            }));
        }
        return list;
    };
    const Counts before;
    KESTRAVA_COUNT_TOGGLE();
    for (auto _ : state) {
        const Value msg = Value::record(*top.shape);
        msg.setSlot(0, 1);
        const Value items = Value::table(kItems);
        for (int i = 0; i < kItems; ++i) {
            const Value it = Value::record(*item.shape);
            // Slots 0 to 10 are the eleven scalars and 11 to 15 the five lists, in the order of
            // kBagRules. A field added there shifts every number used here.
            for (size_t k = 0; k < 11; ++k)
                it.setSlot(k, i + static_cast<int>(k));
            it.setSlot(11, records(*item.fields[11].sub, 2, 2));
            // Only the id is filled, which leaves slot 1 for the inner list set next. The list
            // index counts from 1 and the slots from 0, so ext[1].setSlot(1, ...) is the second
            // field of the first record.
            const Value ext = records(*item.fields[12].sub, 1, 1);
            ext[1].setSlot(1, records(*item.fields[12].sub->fields[1].sub, 3, 3));
            it.setSlot(12, ext);
            it.setSlot(13, records(*item.fields[13].sub, 0, 0));
            it.setSlot(14, records(*item.fields[14].sub, 1, 2));
            it.setSlot(15, records(*item.fields[15].sub, 0, 0));
            items.append(it);
        }
        msg.setSlot(1, items);
        benchmark::DoNotOptimize(msg.isTable());
    }
    KESTRAVA_COUNT_TOGGLE();
    report(state, body.size(), before, kItems);
}
BENCHMARK(BM_ValueFloorBag1000);

// 8 top-level elements, each with 4 records of 4 of 4 of 4 leaves: 2,048 leaves.
std::vector<uint8_t> deepBody(int& leaves) {
    // Written by hand from the rules of kDeepClasses and kDeepRecords. A leaf takes 8 bytes, a `c`
    // record 38, a `b` record 156, an `a` record 627 and a top element 2514, which makes 6 + 8 *
    // 2514 = 20118 bytes.
    std::vector<uint8_t> out;
    // Writes the highest byte first: put(7, 4) shifts by 24, 16, 8 and 0 and gives 00 00 00 07.
    const auto put = [&](uint64_t v, int bytes) {
        for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(v >> shift));
    };
    leaves = 0;
    put(7, 4);
    put(8, 2);
    for (int i = 0; i < 8; ++i) {
        // At every level the record's own id comes first, in the width its rule names, and then a
        // two-byte count of the entries below.
        put(static_cast<uint64_t>(i), 4);
        put(4, 2);
        for (int a = 0; a < 4; ++a) {
            put(static_cast<uint64_t>(a), 1);
            put(4, 2);
            for (int b = 0; b < 4; ++b) {
                put(static_cast<uint64_t>(b), 2);
                put(4, 2);
                for (int c = 0; c < 4; ++c) {
                    put(static_cast<uint64_t>(c), 4);
                    put(4, 2);
                    for (int d = 0; d < 4; ++d) {
                        // Leaves are numbered from 1 in writing order, so the last one carries 8 *
                        // 4 * 4 * 4 * 4 = 2048.
                        put(static_cast<uint64_t>(++leaves), 4);
                        put(2, 2);
                        out.push_back('o');
                        out.push_back('k');
                    }
                }
            }
        }
    }
    return out;
}

void BM_DecodeDeepNest(benchmark::State& state) {
    registerBenchModules();
    int leaves = 0;
    const std::vector<uint8_t> body = deepBody(leaves);
    const Counts before;
    KESTRAVA_COUNT_TOGGLE();
    for (auto _ : state) {
        const std::optional<Value> msg = base::MessageCodec::decode(199, body.data(), body.size());
        if (!msg) {
            // SkipWithError only marks the run as failed and does not leave the loop, so the break
            // is needed before the empty result would be read.
            state.SkipWithError("decoding failed");
            break;
        }
        // Walks to the last leaf, the one holding 2048, through every level of lists. The indexes
        // count from 1 and are the list sizes deepBody writes, so they have to change with them.
        benchmark::DoNotOptimize((*msg)["list"][8]["a"][4]["b"][4]["c"][4]["d"][4]["v"].toInt());
    }
    KESTRAVA_COUNT_TOGGLE();
    // The items are leaves, so the rate can be set against BM_DecodeDeepest, which counts the same
    // way.
    report(state, body.size(), before, leaves);
}
BENCHMARK(BM_DecodeDeepNest);

// The deepest messages of the catalogue, 11237 (rune data: five lists deep, item tuples inside)
// and 20012 (battle plays: four records deep), with `fan` elements in every list.
void writeSample(const base::ReadLayout& layout, int fan, int& leaves, std::vector<uint8_t>& out) {
    const auto put = [&](uint64_t v, int width) {
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(v >> shift));
    };
    // Follows the layout the decoder reads by, so the bytes fit any message made of the operations
    // below. It calls itself for each element of a list and adds to the same `leaves` and `out`.
    for (const auto& f : layout.fields) {
        switch (f.op) {
            case 'T':
            case 'D':
                // The count is written once, then the elements. Sizes multiply with depth: with a
                // fan of 3, five lists inside each other hold 3 * 3 * 3 * 3 * 3 = 243 innermost
                // elements.
                put(static_cast<uint64_t>(fan), 2);
                for (int i = 0; i < fan; ++i)
                    writeSample(*f.sub, fan, leaves, out);
                break;
            // Upper and lower case have the same width, and the sample numbers are small and
            // positive, so one case serves both.
            case 'C':
            case 'c':
                put(1, 1);
                ++leaves;
                break;
            case 'H':
            case 'h':
                put(2, 2);
                ++leaves;
                break;
            case 'I':
            case 'i':
                put(3, 4);
                ++leaves;
                break;
            case 'l':
                put(4, 8);
                ++leaves;
                break;
            case 's':
            case 'b':
                // Both hold the two bytes "ok" and differ only in the length in front: two bytes
                // wide for 's', four for 'b'.
                put(2, f.op == 's' ? 2 : 4);
                out.push_back('o');
                out.push_back('k');
                ++leaves;
                break;
            // An operation not named above writes no bytes and counts no leaf, so a new one needs
            // its own case before messages using it can be sampled.
            default:
                break;
        }
    }
}

void BM_DecodeDeepest(benchmark::State& state) {
    // Both modules are set up whichever number is asked for, so the lookup below works for either
    // argument.
    config::cmd_resolve_112();
    config::cmd_resolve_200();
    const auto number = static_cast<uint32_t>(state.range(0));
    auto& catalogue = base::ProtocalCatalogue::getInstance();
    const base::MessageClass* cls = catalogue.find(number, base::Direction::Server);
    // A number without a server class gives null here instead of being dereferenced, and ends in
    // the skip below.
    const base::ReadLayout* layout = cls ? catalogue.readLayout(*cls) : nullptr;
    if (layout == nullptr) {
        state.SkipWithError("no read layout");
        return;
    }
    int leaves = 0;
    std::vector<uint8_t> body;
    // The layout decides the size of the body, so the two messages differ in bytes and leaves.
    // Both figures go to report, which turns them into rates.
    writeSample(*layout, 3, leaves, body);
    const Counts before;
    KESTRAVA_COUNT_TOGGLE();
    for (auto _ : state) {
        const std::optional<Value> msg =
            base::MessageCodec::decode(number, body.data(), body.size());
        if (!msg) {
            state.SkipWithError("decoding failed");
            break;
        }
        // Looks at the top value only, because the field names differ between the two messages.
        benchmark::DoNotOptimize(msg->isTable());
    }
    KESTRAVA_COUNT_TOGGLE();
    report(state, body.size(), before, leaves);
}
BENCHMARK(BM_DecodeDeepest)->Arg(11237)->Arg(20012);

}  // namespace
