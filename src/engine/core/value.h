#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

enum class ValueType : uint8_t { Nil, Boolean, Integer, Number, Text, Bytes, Table, Object };

const char* valueTypeName(ValueType type);

class Table;
class Shape;
class Value;

namespace detail {

// Text, tables and objects live on the heap with a plain count. The client runs on one thread,
// and a bare pointer keeps Value at 16 bytes; copies of a text share its characters.
// An object made in a ValueArena has no count of its own: its `refs` names the arena (kInArena
// set), and every count taken on it goes to the arena.
struct Counted {
    static constexpr uint32_t kInArena = 0x80000000u;
    uint32_t refs = 1;
    // An object of an arena: which arena and what the arena knows of it (value.cpp); else 0.
    // It fills what would be padding: an arena's objects carry no header of their own.
    uint32_t arena = 0;
};

void arenaRetain(Counted* c) noexcept;
bool arenaRelease(Counted* c) noexcept;  // true when the object is to be destroyed now

inline void retain(Counted* c) noexcept {
    if (c->refs & Counted::kInArena) {
        arenaRetain(c);
    } else {
        ++c->refs;
    }
}
// True when that was the last count: the caller destroys the object.
inline bool release(Counted* c) noexcept {
    if (c->refs & Counted::kInArena) return arenaRelease(c);
    return --c->refs == 0;
}

struct TextBox : Counted {
    explicit TextBox(std::string s) : text(std::move(s)) {}
    std::string text;
};

TextBox* makeText(std::string text);  // null for empty text: it needs no storage
void destroyText(TextBox* box) noexcept;
const std::string& emptyText();

inline void retainText(TextBox* box) noexcept {
    if (box) retain(box);
}
inline void releaseText(TextBox* box) noexcept {
    if (box && release(box)) destroyText(box);
}

// An opaque object held by a Value, with its type for the checked read back.
struct ObjectBox : Counted {
    ObjectBox(std::shared_ptr<void> p, const std::type_info& t) : obj(std::move(p)), type(&t) {}
    std::shared_ptr<void> obj;
    const std::type_info* type;
};

// What an arena's fills read inline: whether the arena counts every link (see ValueArena), and
// what a list of records placed in one piece needs: where the block being carved has room.
struct ArenaCore {
    bool exact = false;
    uint32_t slot = 0;   // the arena word of its objects (no flags)
    uint64_t stamp = 0;  // of the shapes the arena holds (Shape::arenaStamp_)
    char* cur = nullptr;
    char* end = nullptr;
};
struct ArenaState;  // an ArenaCore

// The buffer of an array part that outgrew its table's block: its capacity, then the elements.
struct ArrayBuffer {
    size_t capacity = 0;
    size_t unused = 0;  // keeps the elements on 16 bytes
};
// The start of a table's spill: the array part's buffer, if it has one.
struct SpillArray {
    ArrayBuffer* buffer = nullptr;
};

// The head of a table's block: the inline readers of Value read it directly. The array elements
// the block has room for follow it, then a record's slots, as many as its shape has names
// (value.cpp makes and changes tables).
struct TableHead : Counted {
    TableHead(uint16_t capacity, const Shape* s) noexcept : inlineCapacity(capacity), shape(s) {}
    ~TableHead();  // in value.cpp, where the spill is a complete type
    TableHead(const TableHead&) = delete;
    TableHead& operator=(const TableHead&) = delete;

    // The array part's buffer, null while the elements fit the block.
    const ArrayBuffer* buffer() const {
        if (ext & kBufferTag) return reinterpret_cast<const ArrayBuffer*>(ext - kBufferTag);
        return ext ? reinterpret_cast<const SpillArray*>(ext)->buffer : nullptr;
    }
    size_t slotCount() const;  // the shape's names; below, after Shape

    uint32_t arraySize = 0;
    const uint16_t inlineCapacity;
    uint16_t iterating = 0;    // walks in progress; it stays at its top past that many
    const Shape* const shape;  // counted through Shape::retainRecord
    // What the table keeps outside its block, owned by it: nothing (0); the buffer alone,
    // tagged, when the array part outgrew the block and there is no keyed part, so that a read
    // reaches the elements in one step; or a Spill (the keyed part, and the buffer if any).
    static constexpr uintptr_t kBufferTag = 1;
    uintptr_t ext = 0;
};

// A key as seen by a lookup: it borrows the characters, so reading by name allocates nothing.
struct KeyRef {
    enum class Kind : uint8_t { Int, Text, Invalid };
    std::string_view text;
    int64_t num = 0;
    Kind kind = Kind::Invalid;

    static KeyRef ofInt(int64_t i) { return KeyRef{{}, i, Kind::Int}; }
    static KeyRef ofText(std::string_view s) { return KeyRef{s, 0, Kind::Text}; }
    static KeyRef ofText(const char* s) { return s ? ofText(std::string_view(s)) : KeyRef{}; }
    uint64_t hash() const;
};

struct ValueAccess;

}  // namespace detail

// A table key: an integer or a text. Text keys share their characters on copy.
class Key {
  public:
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) Key(I i)
    noexcept : isText_(false) { u_.num = static_cast<int64_t>(i); }
    Key(const char* text);
    Key(std::string text);
    Key(std::string_view text);

    Key(const Key& o) noexcept : u_(o.u_), isText_(o.isText_) {
        if (isText_) detail::retainText(u_.text);
    }
    Key(Key&& o) noexcept : u_(o.u_), isText_(o.isText_) {
        o.isText_ = false;
        o.u_.num = 0;
    }
    Key& operator=(const Key& o) noexcept {
        Key t(o);
        swap(t);
        return *this;
    }
    Key& operator=(Key&& o) noexcept {
        Key t(std::move(o));
        swap(t);
        return *this;
    }
    ~Key() {
        if (isText_) detail::releaseText(u_.text);
    }
    void swap(Key& o) noexcept {
        std::swap(u_, o.u_);
        std::swap(isText_, o.isText_);
    }

    bool isInt() const { return !isText_; }
    bool isText() const { return isText_; }
    int64_t asInt() const { return isText_ ? 0 : u_.num; }
    const std::string& asText() const {
        return isText_ && u_.text ? u_.text->text : detail::emptyText();
    }
    std::string toString() const;
    uint64_t hash() const { return ref().hash(); }

    detail::KeyRef ref() const {
        return isText_ ? detail::KeyRef::ofText(std::string_view(asText()))
                       : detail::KeyRef::ofInt(u_.num);
    }

    friend bool operator==(const Key& a, const Key& b) {
        if (a.isText_ != b.isText_) return false;
        if (!a.isText_) return a.u_.num == b.u_.num;
        return a.u_.text == b.u_.text || a.asText() == b.asText();
    }

  private:
    friend struct detail::ValueAccess;
    struct Shared {};
    Key(Shared, detail::TextBox* box) noexcept : isText_(true) {  // takes one count of `box`
        u_.text = box;
    }

    union Payload {
        int64_t num;
        detail::TextBox* text;
    };
    Payload u_{.num = 0};
    bool isText_;
};

// The dynamic value of decoded server messages and design-table records.
//
// Tables have reference semantics: copying a Value that holds a table shares the table. A table
// has an array part (keys 1..size(), holes allowed but no trailing nils), the named slots of its
// Shape when it is a record, and a keyed part (integer or text keys, kept in insertion order).
// Reading never throws and never creates entries; a non-table reads as an empty table.
// A reference returned by a read stays valid until that table is changed.
class Value {
  public:
    constexpr Value() noexcept {}
    constexpr Value(std::nullptr_t) noexcept {}
    Value(bool b) noexcept : type_(ValueType::Boolean) { p_.b = b; }
    Value(int i) noexcept : Value(static_cast<long long>(i)) {}
    Value(unsigned u) noexcept : Value(static_cast<long long>(u)) {}
    Value(long i) noexcept : Value(static_cast<long long>(i)) {}
    Value(unsigned long u) noexcept : Value(static_cast<long long>(u)) {}  // keeps the 64 bits
    Value(long long i) noexcept : type_(ValueType::Integer) { p_.i = i; }
    Value(unsigned long long u) noexcept : Value(static_cast<long long>(u)) {}
    Value(double d) noexcept : type_(ValueType::Number) { p_.d = d; }
    Value(const char* text);
    Value(char* text) : Value(static_cast<const char*>(text)) {}
    // Any other pointer would silently turn into a boolean.
    template <class T>
    Value(const T*) = delete;
    Value(std::string text);
    Value(std::string_view text);

    Value(const Value& o) noexcept : p_(o.p_), type_(o.type_) {
        if (counted()) detail::retain(p_.ref);
    }
    // A move keeps whether the value holds a count: moves of borrowed values stay inside the
    // storage of their arena.
    Value(Value&& o) noexcept : p_(o.p_), type_(o.type_), borrowed_(o.borrowed_) {
        o.type_ = ValueType::Nil;
        o.p_.i = 0;
        o.borrowed_ = false;
    }
    Value& operator=(const Value& o) noexcept {
        Value t(o);
        swap(t);
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        Value t(std::move(o));
        swap(t);
        return *this;
    }
    ~Value() {
        if (counted() && !borrowed_ && detail::release(p_.ref)) destroy();
    }
    void swap(Value& o) noexcept {
        std::swap(p_, o.p_);
        std::swap(type_, o.type_);
        std::swap(borrowed_, o.borrowed_);
    }

    static Value bytes(std::string data);
    static Value table();
    // An empty table whose array part has room for `arrayCapacity` elements in the table's own
    // block: appending that many allocates nothing more.
    static Value table(size_t arrayCapacity);
    static Value array(std::initializer_list<Value> items);
    // A record: names of `shape` live in slots allocated together with the table.
    static Value record(std::shared_ptr<const Shape> shape);
    // The same without touching the shape's shared count; `shape` is one made by Shape::make.
    static Value record(const Shape& shape);
    // A record whose slots take `values` in order, moved from; slots past them stay nil, and
    // values past the last slot are logged and dropped.
    static Value record(const Shape& shape, std::span<Value> values);
    // A record filled in place: `fill(std::span<Value> slots)` writes the slots (all nil, in
    // shape order) before the record is handed out, and nothing else can see them meanwhile.
    template <class F>
    requires std::is_invocable_v<F&, std::span<Value>>
    static Value buildRecord(const Shape& shape, F&& fill) {
        using Fn = std::remove_reference_t<F>;
        return buildRecordWith(
            shape, [](void* ctx, std::span<Value> slots) { (*static_cast<Fn*>(ctx))(slots); },
            const_cast<void*>(static_cast<const void*>(std::addressof(fill))));
    }
    // A table of `n` array elements filled in place: `fill(std::span<Value> elements)` writes
    // them (all nil at first) before the table is handed out; trailing nils it leaves are cut.
    template <class F>
    requires std::is_invocable_v<F&, std::span<Value>>
    static Value buildArray(size_t n, F&& fill) {
        using Fn = std::remove_reference_t<F>;
        return buildArrayWith(
            n, [](void* ctx, std::span<Value> elements) { (*static_cast<Fn*>(ctx))(elements); },
            const_cast<void*>(static_cast<const void*>(std::addressof(fill))));
    }
    // An opaque C++ object held by reference; read back with toObject<T>() of the same T.
    template <class T>
    static Value object(std::shared_ptr<T> obj) {
        using U = std::remove_cv_t<T>;
        return makeObject(std::const_pointer_cast<U>(std::move(obj)), typeid(U));
    }

    ValueType type() const { return type_; }
    const char* typeName() const { return valueTypeName(type_); }
    bool isNil() const { return type_ == ValueType::Nil; }
    bool isBool() const { return type_ == ValueType::Boolean; }
    bool isInt() const { return type_ == ValueType::Integer; }
    bool isNumber() const { return type_ == ValueType::Integer || type_ == ValueType::Number; }
    bool isText() const { return type_ == ValueType::Text; }
    bool isBytes() const { return type_ == ValueType::Bytes; }
    bool isTable() const { return type_ == ValueType::Table; }
    bool isObject() const { return type_ == ValueType::Object; }
    bool truthy() const { return !(isNil() || (isBool() && !p_.b)); }

    // Conversions never guess beyond these rules; anything else gives `def`.
    // Numeric text: optional surrounding blanks, a decimal integer, a 0x hex integer or a
    // decimal number ("10000", " 12", "3.5", "1e3", "0x10").
    int64_t toInt(int64_t def = 0) const {  // doubles truncate toward zero
        return type_ == ValueType::Integer ? p_.i : otherToInt(def);
    }
    double toNumber(double def = 0) const;
    bool toBool(bool def = false) const;                    // booleans only, no truthiness
    std::string toText(const std::string& def = "") const;  // text, bytes, int, double (%.14g)
    const std::string& textRef() const;                     // text or bytes payload, else empty
    // Integer, whole double or text; nothing else can be a key.
    std::optional<Key> asKey() const;

    template <class T>
    std::shared_ptr<T> toObject() const {
        const std::shared_ptr<void>* p = objectIf(typeid(std::remove_cv_t<T>));
        return p ? std::static_pointer_cast<T>(*p) : nullptr;
    }
    // Like toObject without taking a count: the pointer is good while this value holds it.
    template <class T>
    T* objectPtr() const {
        const std::shared_ptr<void>* p = objectIf(typeid(std::remove_cv_t<T>));
        return p ? static_cast<T*>(p->get()) : nullptr;
    }

    // Reads: an absent key gives a shared nil.
    const Value& operator[](const Key& k) const { return lookup(k.ref()); }
    const Value& operator[](const char* k) const {
        return k ? get(std::string_view(k)) : lookup(detail::KeyRef());
    }
    const Value& operator[](const std::string& k) const { return get(std::string_view(k)); }
    const Value& operator[](std::string_view k) const { return get(k); }
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) const Value& operator[](I i) const {
        return get(i);
    }
    const Value& operator[](const Value& k) const { return lookup(k.keyRef()); }

    const Value& get(const Key& k) const { return lookup(k.ref()); }
    const Value& get(const char* k) const {
        return k ? get(std::string_view(k)) : lookup(detail::KeyRef());
    }
    const Value& get(const std::string& k) const { return get(std::string_view(k)); }
    const Value& get(std::string_view k) const;  // below, after Shape
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) const Value& get(I i) const {
        // Keys 1..size() live in the array part only.
        const auto k = static_cast<int64_t>(i);
        const detail::TableHead* h = head();
        if (h && k >= 1 && static_cast<uint64_t>(k) <= h->arraySize) return arrayValues(h)[k - 1];
        return lookup(detail::KeyRef::ofInt(k));
    }
    const Value& get(const Value& k) const { return lookup(k.keyRef()); }

    bool has(const Key& k) const { return !lookup(k.ref()).isNil(); }
    bool has(const char* k) const { return !get(k).isNil(); }
    bool has(const std::string& k) const { return !get(k).isNil(); }
    bool has(std::string_view k) const { return !get(k).isNil(); }
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) bool has(I i) const {
        return !get(i).isNil();
    }
    bool has(const Value& k) const { return !get(k).isNil(); }

    // Writes are const: the table is shared, the handle does not change. Nil removes.
    // On a non-table they log an error and do nothing.
    void set(const Key& k, Value v) const { store(k.ref(), &k, std::move(v)); }
    void set(const char* k, Value v) const {
        store(detail::KeyRef::ofText(k), nullptr, std::move(v));
    }
    void set(const std::string& k, Value v) const {
        store(detail::KeyRef::ofText(std::string_view(k)), nullptr, std::move(v));
    }
    void set(std::string_view k, Value v) const {
        store(detail::KeyRef::ofText(k), nullptr, std::move(v));
    }
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) void set(I i, Value v) const {
        store(detail::KeyRef::ofInt(static_cast<int64_t>(i)), nullptr, std::move(v));
    }
    void set(const Value& k, Value v) const;

    void append(Value v) const;
    // Like table.insert / table.remove on the array part: later elements shift.
    void insert(int64_t pos, Value v) const;
    Value remove(int64_t pos) const;
    void reserve(size_t arrayCount, size_t keyedCount) const;

    int64_t size() const {  // array part length
        const detail::TableHead* h = head();
        return h ? static_cast<int64_t>(h->arraySize) : 0;
    }
    // The array part 1..size() as it lies (holes are nil), empty for anything but a table; good
    // until the table is changed or dropped.
    std::span<const Value> elements() const {
        const detail::TableHead* h = head();
        if (!h) return {};
        return {arrayValues(h), h->arraySize};
    }
    bool empty() const;    // no non-nil entry in any part
    size_t count() const;  // non-nil entries in all parts

    // Order: array part 1..n, then record slots in shape order, then keyed entries in
    // insertion order; nil entries are skipped. `fn(const Key&, const Value&)` may return
    // false to stop. Changing the table from `fn` is safe; entries added meanwhile are visited.
    template <class F>
    void forEach(F&& fn) const {
        using Fn = std::remove_reference_t<F>;
        forEachEntry(
            [](void* ctx, const Key& k, const Value& v) -> bool {
                Fn& f = *static_cast<Fn*>(ctx);
                if constexpr (std::is_same_v<std::invoke_result_t<Fn&, const Key&, const Value&>,
                                             bool>) {
                    return f(k, v);
                } else {
                    f(k, v);
                    return true;
                }
            },
            const_cast<void*>(static_cast<const void*>(std::addressof(fn))));
    }

    bool sameTable(const Value& other) const {
        return isTable() && other.isTable() && p_.ref == other.p_.ref;
    }
    Value shallowCopy() const;
    Value deepCopy() const;  // keeps shared and cyclic structure; objects stay shared

    // nil == nil; numbers numerically (1 == 1.0); text and bytes by content; tables and
    // objects by identity.
    friend bool operator==(const Value& a, const Value& b);

    // Compact, deterministic and cycle safe; for logs and tests.
    std::string debugString() const;

    // Record slots for decoders; the index is the name's position in the shape.
    const std::shared_ptr<const Shape>& shape() const;
    // The same without the owner: null for anything but a record.
    const Shape* shapePtr() const {
        const detail::TableHead* h = head();
        return h ? h->shape : nullptr;
    }
    void setSlot(size_t i, Value v) const;
    const Value& slot(size_t i) const;  // below, after Shape
    // All slots of a record in shape order (empty for anything else); good until the record
    // is changed or dropped.
    std::span<const Value> slots() const;

  private:
    friend struct detail::ValueAccess;
    friend class ValueArena;

    union Payload {
        bool b;
        int64_t i;
        double d;
        detail::Counted* ref;
    };

    bool counted() const { return type_ >= ValueType::Text && p_.ref; }
    const detail::TableHead* head() const {
        return type_ == ValueType::Table ? static_cast<const detail::TableHead*>(p_.ref) : nullptr;
    }
    // The values of a table's block: its inline array, then its slots.
    static const Value* blockValues(const detail::TableHead* h) {
        return std::launder(
            reinterpret_cast<const Value*>(reinterpret_cast<const char*>(h) + sizeof(*h)));
    }
    // The array part: in the block, or in its buffer.
    static const Value* arrayValues(const detail::TableHead* h) {
        const detail::ArrayBuffer* b = h->buffer();
        if (!b) return blockValues(h);
        return std::launder(
            reinterpret_cast<const Value*>(reinterpret_cast<const char*>(b) + sizeof(*b)));
    }
    const Value& slotOutside(size_t i) const;
    // An integer stored over what is here: anything, or (storeOver) what needs no release.
    void storeOver(int64_t i) noexcept {
        p_.i = i;
        type_ = ValueType::Integer;
        borrowed_ = false;
    }
    void putInt(int64_t i) noexcept {
        if (counted() && !borrowed_) {
            *this = Value(static_cast<long long>(i));
            return;
        }
        p_.i = i;
        type_ = ValueType::Integer;
        borrowed_ = false;
    }
    int64_t otherToInt(int64_t def) const;
    void destroy() noexcept;
    const Value& lookup(const detail::KeyRef& k) const;
    void store(const detail::KeyRef& k, const Key* owned, Value v) const;
    detail::KeyRef keyRef() const;
    Table* tableOrNull() const;
    Table* tableForWrite(const char* what) const;
    static Value makeObject(std::shared_ptr<void> obj, const std::type_info& type);
    const std::shared_ptr<void>* objectIf(const std::type_info& type) const {
        if (type_ != ValueType::Object) return nullptr;
        const auto* box = static_cast<const detail::ObjectBox*>(p_.ref);
        return *box->type == type ? &box->obj : nullptr;
    }
    using EntryFn = bool (*)(void*, const Key&, const Value&);
    void forEachEntry(EntryFn fn, void* ctx) const;
    using FillFn = void (*)(void*, std::span<Value>);
    static Value buildRecordWith(const Shape& shape, FillFn fn, void* ctx);
    static Value buildArrayWith(size_t n, FillFn fn, void* ctx);

    Payload p_{.i = 0};
    ValueType type_ = ValueType::Nil;
    // Set only inside the storage of an arena, for a table or text of the same arena: the arena
    // outlives the slot, so the slot takes no count. Copies out of the slot count as any other.
    bool borrowed_ = false;
};

// The field names of one record layout (a message layout, a table sheet), made once and shared by
// every record of that layout. A record keeps its values in slots by name position.
// A name given twice keeps its first position; the later slot is unreachable by name.
class Shape : public std::enable_shared_from_this<Shape> {
    struct Private {};

  public:
    static std::shared_ptr<const Shape> make(std::vector<std::string> names);

    Shape(Private, std::vector<std::string> names);
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    size_t size() const { return size_; }
    const std::string& name(size_t i) const {
        return i < keys_.size() ? keys_[i].asText() : detail::emptyText();
    }
    const Key& key(size_t i) const { return keys_[i]; }
    __attribute__((always_inline)) int indexOf(std::string_view name) const {
        const int i = recentIndex(name);
        return i >= 0 ? i : indexOfSlow(name);
    }
    // The position of a name found lately at the same characters, else -1. Handlers read the
    // same few names by the same literals, over and over: such a name is checked against that
    // one field only.
    __attribute__((always_inline)) int recentIndex(std::string_view name) const {
        const Recent* set = recentSet(name.data());
        for (size_t w = 0; w < kRecentWays; ++w) {
            const Recent& r = set[w];
            if (r.data != name.data() || r.size != name.size()) continue;
            // The characters may have changed since (a reused buffer): a short name is checked
            // against the bytes the entry keeps, a longer one against the field's name.
            if (name.size() <= 8 ? r.bytes == shortBytes(name)
                                 : sameName(views_[r.pos].data(), name.data(), name.size())) {
                return static_cast<int>(r.pos);
            }
        }
        return -1;
    }
    // Up to 8 bytes of a name, as one word: for names of one length, equal words are equal
    // names (4 to 8 bytes: its first and last four; fewer: each byte).
    __attribute__((always_inline)) static uint64_t shortBytes(std::string_view name) {
        const char* p = name.data();
        const size_t n = name.size();
        if (n >= 4) return uint64_t{load4(p + n - 4)} << 32 | load4(p);
        if (n == 0) return 0;
        return uint64_t{static_cast<uint8_t>(p[0])} |
               uint64_t{static_cast<uint8_t>(p[n / 2])} << 8 |
               uint64_t{static_cast<uint8_t>(p[n - 1])} << 16;
    }
    // Equal bytes, `n` of them; a few word compares for field names.
    __attribute__((always_inline)) static bool sameName(const char* a, const char* b, size_t n) {
        if (n >= 8) {
            for (size_t i = 0; i + 8 <= n; i += 8) {
                if (load8(a + i) != load8(b + i)) return false;
            }
            return load8(a + n - 8) == load8(b + n - 8);
        }
        if (n >= 4) return load4(a) == load4(b) && load4(a + n - 4) == load4(b + n - 4);
        for (size_t i = 0; i < n; ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }
    // False for the later copies of a repeated name.
    bool reachable(size_t i) const { return i < reachable_.size() && reachable_[i]; }
    // No name given twice: every position is some name's own.
    bool everyPositionNamed() const { return everyPositionNamed_; }

  private:
    friend class Table;
    friend class ValueArena;  // its fills place records of a shape the arena holds inline
    static constexpr size_t kScanMax = 12;  // below this a scan beats hashing

    // Records count their shape with a plain count (one thread, no atomics): the first record
    // takes one shared owner on behalf of all of them and the last one gives it back.
    bool retainRecord() const;  // false when no shared owner holds the shape
    void releaseRecord() const;
    const std::shared_ptr<const Shape>& recordOwner() const { return keep_; }

    struct IndexEntry {
        uint32_t hash = 0;
        int32_t pos = -1;  // -1: empty
    };
    // A name found lately, by where its characters were: sets of two, picked by the address.
    struct Recent {
        const char* data = nullptr;
        uint32_t size = UINT32_MAX;  // an unused entry matches no name, the empty one neither
        uint32_t pos = 0;
        uint64_t bytes = 0;  // shortBytes of the name, for names up to 8 bytes
    };
    static constexpr unsigned kRecentBits = 3;
    static constexpr size_t kRecentWays = 2;
    static constexpr size_t kRecent = kRecentWays << kRecentBits;

    static uint64_t load8(const char* p) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }
    static uint32_t load4(const char* p) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    Recent* recentSet(const char* data) const {
        // Literals lie next to each other: the address is mixed before it picks a set.
        const uint64_t mixed = reinterpret_cast<uintptr_t>(data) * 0x9e3779b97f4a7c15ULL;
        return recent_ + kRecentWays * (mixed >> (64 - kRecentBits));
    }
    int indexOfSlow(std::string_view name) const;
    int find(std::string_view name) const;

    size_t size_ = 0;  // keys_.size(), read by every slot read of a record
    std::vector<Key> keys_;
    std::vector<std::string_view> views_;  // the names, contiguous for the scan
    std::vector<uint8_t> reachable_;
    bool everyPositionNamed_ = true;
    std::vector<IndexEntry> index_;  // open addressing, only for shapes above kScanMax
    mutable size_t records_ = 0;
    mutable std::shared_ptr<const Shape> keep_;
    mutable uint64_t arenaStamp_ = 0;
    mutable Recent recent_[kRecent];  // the last arena that took a record count for its records
};

inline size_t detail::TableHead::slotCount() const {
    return shape ? shape->size() : 0;
}

inline const Value& Value::slot(size_t i) const {
    const detail::TableHead* h = head();
    if (h && i < h->slotCount()) return blockValues(h)[h->inlineCapacity + i];
    return slotOutside(i);
}

inline std::span<const Value> Value::slots() const {
    const detail::TableHead* h = head();
    if (!h) return {};
    return {blockValues(h) + h->inlineCapacity, h->slotCount()};
}

// Reads by name: a record's name found lately goes straight to its slot.
inline const Value& Value::get(std::string_view k) const {
    if (const detail::TableHead* h = head(); h && h->shape) {
        const int i = h->shape->recentIndex(k);
        if (i >= 0) return blockValues(h)[h->inlineCapacity + static_cast<size_t>(i)];
    }
    return lookup(detail::KeyRef::ofText(k));
}

// The tables and texts of one decoded frame, made in a few large blocks and freed together when
// the last value pointing into any of them goes. Inside the arena its tables point at each other
// without counts, so making and dropping a whole message costs a handful of allocations; seen
// from outside, its values behave as any other: shared, writable, kept as long as wanted (a kept
// record keeps the whole arena). The builder holds the arena while it is being filled.
class ValueArena {
  public:
    // A table of this arena filled in place, as a decoder fills it: numbers and texts go
    // straight into its storage, and tables placed in it are linked without counts. Good while
    // the arena's builder lives; out of range indexes are ignored (logged).
    class Records;
    class Fill {
      public:
        size_t size() const { return n_; }  // slots of a record, room of a list
        void setInt(size_t i, int64_t v) const {
            if (i >= n_) return outOfRange(t_ != nullptr, i, n_);
            if (a_->exact) {
                values_[i].putInt(v);
            } else {
                values_[i].storeOver(v);  // a bulk arena's slots hold nothing counted
            }
            if (length_ && *length_ <= i) *length_ = static_cast<uint32_t>(i + 1);
        }
        // setInt of `count` integers, the k-th at the slot and of the value `at(k)` gives (a
        // pair), called in order: the arena's mode is looked at once for them all.
        template <class F>
        void setInts(size_t count, F&& at) const {
            if (a_->exact || length_) {
                for (size_t k = 0; k < count; ++k) {
                    const auto [i, v] = at(k);
                    setInt(i, v);
                }
                return;
            }
            for (size_t k = 0; k < count; ++k) {
                const auto [i, v] = at(k);
                if (i < n_) {
                    values_[i].storeOver(v);  // a bulk arena's slots hold nothing counted
                } else {
                    outOfRange(t_ != nullptr, i, n_);
                }
            }
        }
        // setInts where every slot `at` gives is below `end`: the range is checked once.
        template <class F>
        void setIntsBelow(size_t end, size_t count, F&& at) const {
            if (end > n_ || a_->exact || length_) return setInts(count, at);
            for (size_t k = 0; k < count; ++k) {
                const auto [i, v] = at(k);
                values_[i].storeOver(v);  // a bulk arena's slots hold nothing counted
            }
        }
        void setText(size_t i, std::string_view text) const;
        void setBytes(size_t i, std::string_view data) const;
        // A record of `shape` (all nil) or a list of `n` elements (all nil) put at `i`.
        Fill placeRecord(size_t i, const Shape& shape) const;
        Fill placeList(size_t i, size_t n) const;
        // A list of `n` records of `shape` (all nil) put at `i`, made in one piece.
        Records placeRecords(size_t i, size_t n, const Shape& shape) const;
        // The same with the records' slots left as they lie, for a decoder that writes every
        // slot of every record before anything reads them, or else drops the whole arena (a
        // bulk arena's fills and its end never read what a slot held). Cleared all the same
        // where the arena counts every link or the shape repeats a name (a slot no name fills).
        Records placeRecordsToFill(size_t i, size_t n, const Shape& shape) const;

      private:
        friend class ValueArena;
        Fill(detail::ArenaCore* a, Table* t, Value* values, size_t n, uint32_t* length)
            : a_(a), t_(t), values_(values), n_(n), length_(length) {}
        // Static, so that a fill's address never escapes and it stays in registers.
        static void outOfRange(bool placed, size_t i, size_t n);
        Fill placeListAt(size_t i, size_t n) const;  // i in range
        Records placeRecordsAt(size_t i, size_t n, const Shape& shape, bool clear) const;
        [[gnu::noinline]] Records placeRecordsSlow(size_t i, size_t n, const Shape& shape,
                                                   bool clear) const;

        detail::ArenaCore* a_;
        Table* t_;
        Value* values_;
        size_t n_;
        uint32_t* length_;  // a list's length: one past the last element set
    };

    // The records of a list made by placeRecords, filled one by one.
    class Records {
      public:
        size_t size() const { return n_; }
        Fill at(size_t k) const {
            if (k >= n_) return Fill(a_, nullptr, nullptr, 0, nullptr);
            char* t = reinterpret_cast<char*>(list_[k].p_.ref);
            return Fill(a_, reinterpret_cast<Table*>(t), reinterpret_cast<Value*>(t + head_),
                        slots_, nullptr);
        }
        // at(k).setIntsBelow(end, count, fn) for every record k in turn, the calls of `fn`
        // running on from one record to the next: the range and the arena's mode are looked at
        // once for the list.
        template <class F>
        void setIntsBelowEach(size_t end, size_t count, F&& fn) const {
            if (end > slots_ || a_->exact) {
                for (size_t k = 0; k < n_; ++k)
                    at(k).setIntsBelow(end, count, fn);
                return;
            }
            for (size_t k = 0; k < n_; ++k) {
                Value* const values =
                    reinterpret_cast<Value*>(reinterpret_cast<char*>(list_[k].p_.ref) + head_);
                for (size_t j = 0; j < count; ++j) {
                    const auto [i, v] = fn(j);
                    values[i].storeOver(v);  // a bulk arena's slots hold nothing counted
                }
            }
        }

      private:
        friend class Fill;
        Records() = default;
        Records(detail::ArenaCore* a, const Value* list, size_t head, size_t slots, size_t n)
            : a_(a), list_(list), head_(head), slots_(slots), n_(n) {}
        detail::ArenaCore* a_ = nullptr;
        const Value* list_ = nullptr;  // the list's elements, each a record
        size_t head_ = 0;              // from a record to its slots
        size_t slots_ = 0;
        size_t n_ = 0;
    };

    // `sizeHint`: the bytes the first block should hold (later blocks are made as needed).
    explicit ValueArena(size_t sizeHint = 0);
    ~ValueArena();
    ValueArena(const ValueArena&) = delete;
    ValueArena& operator=(const ValueArena&) = delete;

    Fill record(const Shape& shape);
    Fill list(size_t n);  // its length is one past the last element set
    // The table as a value of its own (a count of it).
    Value value(const Fill& table);
    Value text(std::string_view text);
    Value bytes(std::string_view data);

  private:
    detail::ArenaState* state_;
};

inline ValueArena::Records ValueArena::Fill::placeRecordsToFill(size_t i, size_t n,
                                                                const Shape& shape) const {
    detail::ArenaCore& a = *a_;
    const size_t m = shape.size();
    const size_t one = sizeof(detail::TableHead) + m * sizeof(Value);
    const size_t listBytes = sizeof(detail::TableHead) + n * sizeof(Value);
    const size_t need = listBytes + n * one;
    // The common case inline: a bulk arena that holds the shape already, with room in its block
    // for the list and its records in one piece. Anything else goes to value.cpp.
    if (i < n_ && !a.exact && n <= UINT16_MAX && shape.arenaStamp_ == a.stamp &&
        shape.everyPositionNamed() && static_cast<size_t>(a.end - a.cur) >= need) [[likely]] {
        char* const at = a.cur;
        a.cur = at + need;
        const uint32_t slot = a.slot;
        auto* list =
            ::new (static_cast<void*>(at)) detail::TableHead(static_cast<uint16_t>(n), nullptr);
        list->refs = detail::Counted::kInArena;
        list->arena = slot;
        list->arraySize = static_cast<uint32_t>(n);
        Value& link = values_[i];
        link.p_.ref = list;
        link.type_ = ValueType::Table;
        link.borrowed_ = true;
        if (length_ && *length_ <= i) *length_ = static_cast<uint32_t>(i + 1);
        Value* const elements = reinterpret_cast<Value*>(at + sizeof(detail::TableHead));
        char* run = at + listBytes;
        for (size_t k = 0; k < n; ++k, run += one) {
            auto* t = ::new (static_cast<void*>(run)) detail::TableHead(0, &shape);
            t->refs = detail::Counted::kInArena;
            t->arena = slot;
            Value* e = ::new (static_cast<void*>(elements + k)) Value();
            e->p_.ref = t;
            e->type_ = ValueType::Table;
            e->borrowed_ = true;
        }
        return Records(a_, elements, sizeof(detail::TableHead), m, n);
    }
    return placeRecordsAt(i, n, shape, a.exact || !shape.everyPositionNamed());
}

// Arenas alive now and the bytes their blocks hold; for tests and benchmarks.
struct ValueArenaStats {
    size_t arenas = 0;
    size_t bytes = 0;
};
ValueArenaStats valueArenaStats();

// The shared nil that absent reads refer to.
const Value& nilValue();

// Table blocks, array buffers and texts up to 1 KiB come from a region of 4 MiB
// reserved on first use and are recycled by size; past it they come from the heap. Off in
// address-sanitized builds, so that a use after free stays visible.
struct ValuePoolStats {
    size_t carved = 0;    // bytes of the region handed out so far (held for good)
    size_t free = 0;      // blocks waiting for reuse
    uint64_t reused = 0;  // blocks handed out again since start
};
ValuePoolStats valuePoolStats();
bool valuePoolEnabled();

}  // namespace engine

template <>
struct std::hash<engine::Key> {
    size_t operator()(const engine::Key& k) const noexcept { return k.hash(); }
};
