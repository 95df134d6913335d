#include "engine/core/value.h"

#include <cxxabi.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/shape.h"

namespace engine {

const char* valueTypeName(ValueType type) {
    switch (type) {
        case ValueType::Nil:
            return "nil";
        case ValueType::Boolean:
            return "boolean";
        case ValueType::Integer:
            return "integer";
        case ValueType::Number:
            return "number";
        case ValueType::Text:
            return "text";
        case ValueType::Bytes:
            return "bytes";
        case ValueType::Table:
            return "table";
        case ValueType::Object:
            return "object";
    }
    return "?";
}

const Value& nilValue() {
    static const Value nil;
    return nil;
}

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif
#else
constexpr bool kPooling = true;
#endif

// Decoding a message makes thousands of small tables of a handful of sizes, and the previous
// message has just freed as many. Blocks up to 1 KiB are carved from one region, reserved on
// first use, and a freed one waits in a free list by size for the next of its size; once the
// region is used up, blocks come from the heap as any other. One thread, so plain lists. The
// pool is never destroyed, so values freed during exit still find it.
class BlockPool {
  public:
    static constexpr size_t kGrain = 16;
    static constexpr size_t kClasses = 64;  // blocks up to 1 KiB
    static constexpr size_t kRegionBytes = size_t{4} << 20;

    void* take(size_t bytes) {
        if constexpr (!kPooling) return ::operator new(bytes);
        const size_t c = classOf(bytes);
        if (c >= kClasses) return ::operator new(bytes);
        if (Free* f = heads_[c]) {
            heads_[c] = f->next;
            // The next block of this size is wanted soon; its link is the first thing read.
            if (f->next) __builtin_prefetch(f->next, 1);
            --free_;
            ++reused_;
            f->~Free();
            return f;
        }
        if (void* p = carve(c * kGrain)) return p;
        return ::operator new(bytes);
    }

    void give(void* p, size_t bytes) noexcept {
        if constexpr (!kPooling) {
            ::operator delete(p);
            return;
        }
        if (!inRegion(p)) {
            ::operator delete(p);
            return;
        }
        const size_t c = classOf(bytes);
        heads_[c] = ::new (p) Free{heads_[c]};
        ++free_;
    }

    ValuePoolStats stats() const { return ValuePoolStats{used_, free_, reused_}; }

  private:
    struct Free {
        Free* next;
    };

    static size_t classOf(size_t bytes) {
        return (std::max<size_t>(bytes, 1) + kGrain - 1) / kGrain;
    }

    bool inRegion(const void* p) const {
        const auto* b = static_cast<const char*>(p);
        return region_ && b >= region_ && b < region_ + used_;
    }

    void* carve(size_t bytes) {
        // Reserved, not touched: the system hands out its pages as blocks are carved.
        if (!region_) region_ = static_cast<char*>(::operator new(kRegionBytes, std::nothrow));
        if (!region_ || kRegionBytes - used_ < bytes) return nullptr;
        void* p = region_ + used_;
        used_ += bytes;
        return p;
    }

    Free* heads_[kClasses] = {};
    char* region_ = nullptr;
    size_t used_ = 0;  // carved so far
    size_t free_ = 0;  // blocks waiting in the lists
    uint64_t reused_ = 0;
};

constinit BlockPool g_pool;

}  // namespace

ValuePoolStats valuePoolStats() {
    return g_pool.stats();
}

bool valuePoolEnabled() {
    return kPooling;
}

namespace detail {

TextBox* makeText(std::string text) {
    if (text.empty()) return nullptr;
    // Ownership passes to the count; destroyText gives it back.
    void* mem = g_pool.take(sizeof(TextBox));
    return ::new (mem) TextBox(std::move(text));
}

void destroyText(TextBox* box) noexcept {
    if (!box) return;
    box->~TextBox();
    g_pool.give(box, sizeof(TextBox));
}

const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

namespace {

uint64_t mixInt(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

bool sameKey(const Key& a, const KeyRef& b) {
    if (b.kind == KeyRef::Kind::Int) return a.isInt() && a.asInt() == b.num;
    return a.isText() && std::string_view(a.asText()) == b.text;
}

}  // namespace

uint64_t KeyRef::hash() const {
    if (kind == Kind::Int) return mixInt(static_cast<uint64_t>(num));
    return std::hash<std::string_view>{}(text) ^ 0x9e3779b97f4a7c15ULL;
}

struct ObjectBox : Counted {
    ObjectBox(std::shared_ptr<void> p, const std::type_info& t) : obj(std::move(p)), type(&t) {}
    std::shared_ptr<void> obj;
    const std::type_info* type;
};

// The keyed part: entries in insertion order, found through an open-addressing index of entry
// positions. Small parts are scanned instead. A removed entry keeps its place as a nil until the
// part is compacted, so that an iteration in progress never sees positions shift.
class KeyedPart {
  public:
    struct Entry {
        Key key;
        Value value;
        uint64_t hash;
    };

    size_t live() const { return live_; }
    const std::vector<Entry>& entries() const { return entries_; }

    const Value* find(const KeyRef& k, uint64_t h) const {
        const ptrdiff_t i = locate(k, h);
        return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].value;
    }

    void set(const KeyRef& k, uint64_t h, const Key* owned, Value v, bool iterating) {
        const ptrdiff_t i = locate(k, h);
        if (i >= 0) {
            if (v.isNil()) {
                removeAt(static_cast<size_t>(i), iterating);
            } else {
                entries_[static_cast<size_t>(i)].value = std::move(v);
            }
            return;
        }
        if (v.isNil()) return;
        insertNew(k, h, owned, std::move(v), iterating);
    }

    Value take(const KeyRef& k, uint64_t h, bool iterating) {
        const ptrdiff_t i = locate(k, h);
        if (i < 0) return Value();
        Value out = std::move(entries_[static_cast<size_t>(i)].value);
        removeAt(static_cast<size_t>(i), iterating);
        return out;
    }

    // For copies: the key is known to be new.
    void appendUnique(const Key& key, Value v, uint64_t h) {
        insertNew(key.ref(), h, &key, std::move(v), false);
    }

    void reserve(size_t n, bool iterating) {
        entries_.reserve(n);
        if (n > kLinearMax) {
            const size_t cap = capacityFor(n);
            if (cap > index_.size()) rebuild(iterating, cap);
        }
    }

    void afterIteration() {
        if (dead_ == 0) return;
        if (index_.empty() || (dead_ >= kCompactMin && dead_ > live_)) rebuild(false, 0);
    }

  private:
    static constexpr size_t kLinearMax = 8;
    static constexpr size_t kCompactMin = 16;

    static size_t capacityFor(size_t n) { return std::bit_ceil(std::max<size_t>(16, 3 * (n + 1))); }

    ptrdiff_t locate(const KeyRef& k, uint64_t h) const {
        if (index_.empty()) {
            for (size_t i = 0; i < entries_.size(); ++i) {
                const Entry& e = entries_[i];
                if (e.hash == h && !e.value.isNil() && sameKey(e.key, k))
                    return static_cast<ptrdiff_t>(i);
            }
            return -1;
        }
        const uint32_t slot = index_[probe(k, h)];
        if (slot == 0 || entries_[slot - 1].value.isNil()) return -1;
        return static_cast<ptrdiff_t>(slot - 1);
    }

    // The index position holding `k`, or the empty position where it would go.
    size_t probe(const KeyRef& k, uint64_t h) const {
        const size_t mask = index_.size() - 1;
        size_t pos = static_cast<size_t>(h) & mask;
        while (true) {
            const uint32_t slot = index_[pos];
            if (slot == 0) return pos;
            const Entry& e = entries_[slot - 1];
            if (e.hash == h && sameKey(e.key, k)) return pos;
            pos = (pos + 1) & mask;
        }
    }

    void insertNew(const KeyRef& k, uint64_t h, const Key* owned, Value v, bool iterating) {
        if (index_.empty()) {
            entries_.push_back(Entry{makeKey(k, owned), std::move(v), h});
            ++live_;
            if (entries_.size() > kLinearMax) rebuild(iterating, 0);
            return;
        }
        const size_t pos = probe(k, h);
        if (index_[pos] != 0) {
            // The key was removed before: it comes back at the end of the order.
            Key key = entries_[index_[pos] - 1].key;
            entries_.push_back(Entry{std::move(key), std::move(v), h});
            index_[pos] = static_cast<uint32_t>(entries_.size());
            ++live_;
            return;
        }
        entries_.push_back(Entry{makeKey(k, owned), std::move(v), h});
        index_[pos] = static_cast<uint32_t>(entries_.size());
        ++live_;
        if (++indexed_ * 2 > index_.size()) rebuild(iterating, 0);
    }

    void removeAt(size_t i, bool iterating) {
        entries_[i].value = Value();
        --live_;
        ++dead_;
        if (iterating) return;
        if (index_.empty()) {
            entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(i));
            --dead_;
        } else if (dead_ >= kCompactMin && dead_ > live_) {
            rebuild(false, 0);
        }
    }

    // Drops removed entries (unless iterating) and indexes the live ones afresh.
    void rebuild(bool iterating, size_t minCapacity) {
        if (!iterating && dead_ > 0) {
            std::erase_if(entries_, [](const Entry& e) { return e.value.isNil(); });
            dead_ = 0;
        }
        index_.clear();
        indexed_ = 0;
        if (entries_.size() <= kLinearMax && minCapacity == 0) return;
        index_.assign(std::max(capacityFor(live_), minCapacity), 0);
        const size_t mask = index_.size() - 1;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].value.isNil()) continue;
            size_t pos = static_cast<size_t>(entries_[i].hash) & mask;
            while (index_[pos] != 0)
                pos = (pos + 1) & mask;
            index_[pos] = static_cast<uint32_t>(i + 1);
            ++indexed_;
        }
    }

    static Key makeKey(const KeyRef& k, const Key* owned) {
        if (owned) return *owned;
        if (k.kind == KeyRef::Kind::Int) return Key(k.num);
        return Key(k.text);
    }

    std::vector<Entry> entries_;
    std::vector<uint32_t> index_;  // 0 empty, else entry position + 1
    size_t live_ = 0;
    size_t dead_ = 0;     // nil entries still in entries_
    size_t indexed_ = 0;  // occupied index positions
};

}  // namespace detail

using detail::KeyedPart;
using detail::KeyRef;

namespace detail {

struct ValueAccess {
    static Value make(ValueType type, Counted* ref) {
        Value v;
        v.type_ = type;
        v.p_.ref = ref;
        return v;
    }
    static Table* table(const Value& v);
    static TextBox* text(const Value& v) {
        return (v.type_ == ValueType::Text || v.type_ == ValueType::Bytes)
                   ? static_cast<TextBox*>(v.p_.ref)
                   : nullptr;
    }
    static ObjectBox* object(const Value& v) {
        return v.type_ == ValueType::Object ? static_cast<ObjectBox*>(v.p_.ref) : nullptr;
    }
    static const Counted* countedOf(const Value& v) { return v.counted() ? v.p_.ref : nullptr; }
    static Key keyOfText(TextBox* box) {
        retainText(box);
        return Key(Key::Shared{}, box);
    }
};

}  // namespace detail

using detail::ValueAccess;

namespace {

// Dropping a tree walks its blocks one after another; asking for the children a few places
// ahead overlaps their cache misses.
void prefetchValue(const Value& v) {
    if (const detail::Counted* c = ValueAccess::countedOf(v)) __builtin_prefetch(c, 1);
}

void destroyValues(Value* v, size_t n) noexcept {
    constexpr size_t kAhead = 6;
    for (size_t i = 0; i < n && i < kAhead; ++i)
        prefetchValue(v[i]);
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) prefetchValue(v[i + kAhead]);
        std::destroy_at(v + i);
    }
}

}  // namespace

class Table;

// What a table keeps outside its block, made on first need: the keyed part, and the array part
// once it outgrew the room in the block.
struct Spill {
    Spill() = default;
    Spill(const Spill&) = delete;
    Spill& operator=(const Spill&) = delete;
    ~Spill() {
        if (heap) g_pool.give(heap, heapCapacity * sizeof(Value));  // elements already gone
    }

    KeyedPart keyed;
    Value* heap = nullptr;
    size_t heapCapacity = 0;
};

// The array part of a table, seen as a vector: its elements live in the table's block (as many
// as the table was made for) and move to a buffer of their own beyond that.
class ArrayRef {
  public:
    explicit ArrayRef(Table& t) : t_(t) {}

    size_t size() const;
    bool empty() const { return size() == 0; }
    Value* begin() const;
    Value* end() const { return begin() + size(); }
    Value& operator[](size_t i) const { return begin()[i]; }
    Value& back() const { return begin()[size() - 1]; }

    void reserve(size_t n) const;
    void push_back(Value v) const;
    void pop_back() const noexcept;
    // Later elements shift up by one; pos <= size().
    void insert(size_t pos, Value v) const {
        push_back(std::move(v));
        std::rotate(begin() + pos, end() - 1, end());
    }
    // Later elements shift down by one; pos < size().
    void erase(size_t pos) const {
        std::move(begin() + pos + 1, end(), begin() + pos);
        pop_back();
    }
    void append(ArrayRef src) const {
        reserve(size() + src.size());
        for (size_t i = 0; i < src.size(); ++i)
            push_back(src[i]);
    }

  private:
    static constexpr size_t kMaxCapacity = std::numeric_limits<uint32_t>::max();
    void regrow(size_t n) const;

    Table& t_;
};

// Storage of a table, in one block: this head, the array elements it was made with room for,
// then a record's slots.
class Table : public detail::Counted {
  public:
    // Bigger array parts get a buffer of their own instead of a giant table block.
    static constexpr size_t kMaxInline = std::numeric_limits<uint16_t>::max();

    // `shape` gets one more record; `fill` (moved from) gives the first slots their values.
    static Table* create(const Shape* shape, size_t arrayCapacity, std::span<Value> fill = {}) {
        arrayCapacity = std::min(arrayCapacity, kMaxInline);
        if (shape && !shape->retainRecord()) {
            logError("Value: record of a shape not made by Shape::make; made a plain table");
            shape = nullptr;
        }
        const size_t n = shape ? shape->size() : 0;
        void* mem = nullptr;
        try {
            mem = g_pool.take(blockBytes(n + arrayCapacity));
        } catch (...) {
            if (shape) shape->releaseRecord();
            throw;
        }
        Table* t = ::new (mem) Table(shape, n, arrayCapacity);
        const size_t filled = std::min(n, fill.size());
        std::uninitialized_move_n(fill.data(), filled, t->slots());
        std::uninitialized_default_construct_n(t->slots() + filled, n - filled);
        if (fill.size() > n) {
            logError("Value: %zu values for a record of %zu fields; the rest dropped", fill.size(),
                     n);
        }
        return t;
    }

    static void destroy(Table* t) noexcept {
        const size_t slots = t->slotCount();
        const size_t values = slots + t->inlineCapacity;
        const Shape* shape = t->shape;
        destroyValues(t->slots(), slots);
        destroyValues(t->array().begin(), t->arraySize);
        t->~Table();
        g_pool.give(t, blockBytes(values));
        if (shape) shape->releaseRecord();
    }

    Value* inlineArray() { return std::launder(reinterpret_cast<Value*>(this + 1)); }
    Value* slots() { return inlineArray() + inlineCapacity; }
    size_t slotCount() const { return slots_; }
    const std::shared_ptr<const Shape>& shapeOwner() const { return shape->recordOwner(); }
    ArrayRef array() { return ArrayRef(*this); }

    KeyedPart* keyed() { return spill ? &spill->keyed : nullptr; }
    KeyedPart& keyedForWrite() {
        if (!spill) spill = std::make_unique<Spill>();
        return spill->keyed;
    }

    const Value& get(const KeyRef& k) {
        if (k.kind == KeyRef::Kind::Int) {
            if (k.num >= 1 && static_cast<uint64_t>(k.num) <= arraySize)
                return array()[static_cast<size_t>(k.num - 1)];
        } else if (k.kind == KeyRef::Kind::Text) {
            if (shape) {
                const int i = shape->indexOf(k.text);
                if (i >= 0) return slots()[i];
            }
        } else {
            return nilValue();
        }
        const KeyedPart* part = keyed();
        if (!part) return nilValue();
        const Value* v = part->find(k, k.hash());
        return v ? *v : nilValue();
    }

    void set(const KeyRef& k, const Key* owned, Value v) {
        if (k.kind == KeyRef::Kind::Int) {
            setInt(k, owned, std::move(v));
            return;
        }
        if (shape) {
            const int i = shape->indexOf(k.text);
            if (i >= 0) {
                slots()[i] = std::move(v);
                return;
            }
        }
        setKeyed(k, owned, std::move(v));
    }

    void setInt(const KeyRef& k, const Key* owned, Value v) {
        const size_t n = arraySize;
        if (k.num >= 1 && static_cast<uint64_t>(k.num) <= n) {
            array()[static_cast<size_t>(k.num - 1)] = std::move(v);
            trimTail();
        } else if (k.num >= 1 && static_cast<uint64_t>(k.num) == n + 1) {
            // Keys 1..size()+1 never live in the keyed part, so a nil here has nothing to remove.
            if (v.isNil()) return;
            array().push_back(std::move(v));
            migrate();
        } else {
            setKeyed(k, owned, std::move(v));
        }
    }

    void setKeyed(const KeyRef& k, const Key* owned, Value v) {
        if (!keyed() && v.isNil()) return;
        keyedForWrite().set(k, k.hash(), owned, std::move(v), iterating > 0);
    }

    void trimTail() {
        while (arraySize > 0 && array().back().isNil())
            array().pop_back();
    }

    // After the array part grew: integer keys that now follow it move in, as in Lua.
    void migrate() {
        KeyedPart* part = keyed();
        while (part && part->live() > 0) {
            const KeyRef next = KeyRef::ofInt(static_cast<int64_t>(arraySize) + 1);
            Value v = part->take(next, next.hash(), iterating > 0);
            if (v.isNil()) return;
            array().push_back(std::move(v));
        }
    }

    size_t count() {
        size_t n = 0;
        for (const Value& v : array())
            n += v.isNil() ? 0 : 1;
        for (size_t i = 0; i < slotCount(); ++i)
            n += slots()[i].isNil() ? 0 : 1;
        const KeyedPart* part = keyed();
        return n + (part ? part->live() : 0);
    }

    uint16_t iterating = 0;  // walks in progress; it stays at its top past that many
    const uint16_t inlineCapacity;
    const uint32_t slots_;
    uint32_t arraySize = 0;
    const Shape* const shape;  // counted through Shape::retainRecord
    std::unique_ptr<Spill> spill;

  private:
    static size_t blockBytes(size_t values) { return sizeof(Table) + values * sizeof(Value); }

    Table(const Shape* s, size_t n, size_t arrayCapacity)
        : inlineCapacity(static_cast<uint16_t>(arrayCapacity)),
          slots_(static_cast<uint32_t>(n)),
          shape(s) {}
};

static_assert(sizeof(Value) == 16, "Value is meant to stay two words");
static_assert(sizeof(Table) % alignof(Value) == 0, "slots follow the table");
static_assert(sizeof(Table) == 32, "a table's head is meant to stay small");

inline size_t ArrayRef::size() const {
    return t_.arraySize;
}

inline Value* ArrayRef::begin() const {
    return t_.spill && t_.spill->heap ? t_.spill->heap : t_.inlineArray();
}

inline void ArrayRef::reserve(size_t n) const {
    const size_t cap = t_.spill && t_.spill->heap ? t_.spill->heapCapacity : t_.inlineCapacity;
    if (n > cap) regrow(n);
}

inline void ArrayRef::push_back(Value v) const {
    const size_t n = t_.arraySize;
    const size_t cap = t_.spill && t_.spill->heap ? t_.spill->heapCapacity : t_.inlineCapacity;
    if (n == cap) regrow(std::min(kMaxCapacity, std::max({n + 1, size_t{4}, cap * 2})));
    ::new (static_cast<void*>(begin() + n)) Value(std::move(v));
    ++t_.arraySize;
}

inline void ArrayRef::pop_back() const noexcept {
    --t_.arraySize;
    std::destroy_at(begin() + t_.arraySize);
}

void ArrayRef::regrow(size_t n) const {
    if (n > kMaxCapacity || n <= t_.arraySize)
        throw std::length_error("Value: array part too large");
    auto* fresh = static_cast<Value*>(g_pool.take(n * sizeof(Value)));
    Value* old = begin();
    std::uninitialized_move_n(old, t_.arraySize, fresh);
    std::destroy_n(old, t_.arraySize);
    if (!t_.spill) t_.spill = std::make_unique<Spill>();
    if (t_.spill->heap) g_pool.give(t_.spill->heap, t_.spill->heapCapacity * sizeof(Value));
    t_.spill->heap = fresh;
    t_.spill->heapCapacity = n;
}

namespace detail {

inline Table* ValueAccess::table(const Value& v) {
    return v.type_ == ValueType::Table ? static_cast<Table*>(v.p_.ref) : nullptr;
}

}  // namespace detail

namespace {

Value adoptTable(Table* t) {
    return ValueAccess::make(ValueType::Table, t);
}

// Keeps a table's keyed positions stable while it is walked.
class IterationGuard {
  public:
    explicit IterationGuard(Table* t) : t_(t), counted_(t->iterating < kTop) {
        if (counted_) ++t_->iterating;
    }
    ~IterationGuard() {
        if (counted_ && --t_->iterating == 0 && t_->keyed()) t_->keyed()->afterIteration();
    }
    IterationGuard(const IterationGuard&) = delete;
    IterationGuard& operator=(const IterationGuard&) = delete;

  private:
    static constexpr uint16_t kTop = std::numeric_limits<uint16_t>::max();
    Table* t_;
    const bool counted_;
};

std::string_view trimBlanks(std::string_view s) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

struct ParsedNumber {
    enum Kind { None, Int, Real } kind = None;
    int64_t i = 0;
    double d = 0;
};

ParsedNumber parseNumber(std::string_view s) {
    ParsedNumber out;
    s = trimBlanks(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return out;
    const char* end = s.data() + s.size();
    const bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    uint64_t u = 0;
    const auto r = std::from_chars(s.data() + (hex ? 2 : 0), end, u, hex ? 16 : 10);
    if (r.ec == std::errc() && r.ptr == end) {
        // Hex keeps the 64 bits, as the unsigned constructors do; decimal must fit.
        constexpr uint64_t kMax = std::numeric_limits<int64_t>::max();
        if (hex || u <= kMax || (negative && u == kMax + 1)) {
            out.kind = ParsedNumber::Int;
            out.i = static_cast<int64_t>(negative ? 0 - u : u);
            return out;
        }
    } else if (hex) {
        return out;
    }
    // Only digits and a point may start a number: this refuses "inf", "nan" and the like.
    if (!(s.front() == '.' || (s.front() >= '0' && s.front() <= '9'))) return out;
    double d = 0;
    const auto rd = std::from_chars(s.data(), end, d, std::chars_format::general);
    if (rd.ec != std::errc() || rd.ptr != end || !std::isfinite(d)) return out;
    out.kind = ParsedNumber::Real;
    out.d = negative ? -d : d;
    return out;
}

constexpr double kInt64Bound = 9223372036854775808.0;  // 2^63

bool doubleToInt(double d, int64_t& out) {
    if (!(d >= -kInt64Bound && d < kInt64Bound)) return false;  // also refuses NaN
    out = static_cast<int64_t>(d);
    return true;
}

std::string formatNumber(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", d);
    return buf;
}

bool sameNumber(int64_t i, double d) {
    int64_t whole = 0;
    return std::trunc(d) == d && doubleToInt(d, whole) && whole == i;
}

std::string demangle(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

// ---- Key ----

Key::Key(const char* text) : isText_(true) {
    if (!text) logError("Value: null text used as a key; using empty text");
    u_.text = detail::makeText(text ? std::string(text) : std::string());
}

Key::Key(std::string text) : isText_(true) {
    u_.text = detail::makeText(std::move(text));
}

Key::Key(std::string_view text) : isText_(true) {
    u_.text = detail::makeText(std::string(text));
}

std::string Key::toString() const {
    return isText_ ? asText() : std::to_string(u_.num);
}

// ---- Shape (kept with the value model it serves) ----

namespace {

// For field names: short, so a few word reads; stable within one run only.
uint32_t nameHash(std::string_view s) {
    const char* p = s.data();
    size_t n = s.size();
    uint64_t h = 0x9e3779b97f4a7c15ULL ^ n;
    while (n >= 8) {
        uint64_t w = 0;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdULL;
        h ^= h >> 29;
        p += 8;
        n -= 8;
    }
    uint64_t w = 0;
    if (n >= 4) {
        uint32_t lo = 0;
        uint32_t hi = 0;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + n - 4, 4);
        w = (uint64_t{hi} << 32) | lo;
    } else if (n > 0) {
        w = uint64_t{static_cast<uint8_t>(p[0])} | uint64_t{static_cast<uint8_t>(p[n / 2])} << 8 |
            uint64_t{static_cast<uint8_t>(p[n - 1])} << 16;
    }
    h = (h ^ w) * 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 32;
    return static_cast<uint32_t>(h);
}

// Field names are short: comparing them in place beats a call.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<const Shape> Shape::make(std::vector<std::string> names) {
    return std::make_shared<const Shape>(Private{}, std::move(names));
}

Shape::Shape(Private, std::vector<std::string> names) {
    keys_.reserve(names.size());
    reachable_.assign(names.size(), 1);
    for (std::string& n : names)
        keys_.emplace_back(std::move(n));
    views_.reserve(keys_.size());
    for (const Key& k : keys_)
        views_.emplace_back(k.asText());
    const bool hashed = keys_.size() > kScanMax;
    if (hashed) index_.resize(std::bit_ceil(2 * keys_.size()));
    for (size_t i = 0; i < keys_.size(); ++i) {
        bool repeated = false;
        if (hashed) {
            repeated = indexOf(views_[i]) >= 0;
            if (!repeated) {
                const uint32_t h = nameHash(views_[i]);
                const size_t mask = index_.size() - 1;
                size_t pos = h & mask;
                while (index_[pos].pos >= 0)
                    pos = (pos + 1) & mask;
                index_[pos] = IndexEntry{h, static_cast<int32_t>(i)};
            }
        } else {
            for (size_t j = 0; j < i && !repeated; ++j)
                repeated = views_[j] == views_[i];
        }
        if (repeated) {
            reachable_[i] = 0;
            logError("Shape: field name '%s' given twice; position %zu is unreachable by name",
                     keys_[i].asText().c_str(), i);
        }
    }
}

int Shape::indexOf(std::string_view name) const {
    if (index_.empty()) {
        for (size_t i = 0; i < views_.size(); ++i) {
            if (sameName(views_[i], name)) return static_cast<int>(i);
        }
        return -1;
    }
    const uint32_t h = nameHash(name);
    const size_t mask = index_.size() - 1;
    for (size_t pos = h & mask;; pos = (pos + 1) & mask) {
        const IndexEntry& e = index_[pos];
        if (e.pos < 0) return -1;
        if (e.hash == h && sameName(views_[static_cast<size_t>(e.pos)], name)) return e.pos;
    }
}

bool Shape::retainRecord() const {
    if (records_ == 0) {
        keep_ = weak_from_this().lock();
        if (!keep_) return false;
    }
    ++records_;
    return true;
}

void Shape::releaseRecord() const {
    if (--records_ > 0) return;
    // The last record may hold the last owner: the shape can end with this line.
    const std::shared_ptr<const Shape> last = std::move(keep_);
}

// ---- Value: construction ----

Value::Value(const char* text) {
    if (!text) {
        logError("Value: null text pointer; storing nil");
        return;
    }
    type_ = ValueType::Text;
    p_.ref = detail::makeText(std::string(text));
}

Value::Value(std::string text) : type_(ValueType::Text) {
    p_.ref = detail::makeText(std::move(text));
}

Value::Value(std::string_view text) : type_(ValueType::Text) {
    p_.ref = detail::makeText(std::string(text));
}

Value Value::bytes(std::string data) {
    return ValueAccess::make(ValueType::Bytes, detail::makeText(std::move(data)));
}

Value Value::table() {
    return adoptTable(Table::create(nullptr, 0));
}

Value Value::table(size_t arrayCapacity) {
    if (arrayCapacity <= Table::kMaxInline)
        return adoptTable(Table::create(nullptr, arrayCapacity));
    Value v = adoptTable(Table::create(nullptr, 0));
    ValueAccess::table(v)->array().reserve(arrayCapacity);
    return v;
}

Value Value::array(std::initializer_list<Value> items) {
    Value v = table(items.size());
    Table* t = ValueAccess::table(v);
    for (const Value& item : items)
        t->array().push_back(item);
    t->trimTail();
    return v;
}

Value Value::record(std::shared_ptr<const Shape> shape) {
    return shape ? record(*shape) : table();
}

Value Value::record(const Shape& shape) {
    return adoptTable(Table::create(&shape, 0));
}

Value Value::record(const Shape& shape, std::span<Value> values) {
    return adoptTable(Table::create(&shape, 0, values));
}

Value Value::buildRecordWith(const Shape& shape, FillFn fn, void* ctx) {
    Table* t = Table::create(&shape, 0);
    Value v = adoptTable(t);
    fn(ctx, std::span<Value>(t->slots(), t->slotCount()));
    return v;
}

Value Value::buildArrayWith(size_t n, FillFn fn, void* ctx) {
    Value v = table(n);
    Table* t = ValueAccess::table(v);
    ArrayRef array = t->array();
    array.reserve(n);
    std::uninitialized_default_construct_n(array.begin(), n);
    t->arraySize = static_cast<uint32_t>(n);
    fn(ctx, std::span<Value>(array.begin(), n));
    t->trimTail();
    return v;
}

Value Value::makeObject(std::shared_ptr<void> obj, const std::type_info& type) {
    if (!obj) return Value();
    auto box = std::make_unique<detail::ObjectBox>(std::move(obj), type);
    return ValueAccess::make(ValueType::Object, box.release());
}

void Value::destroy() noexcept {
    switch (type_) {
        case ValueType::Text:
        case ValueType::Bytes:
            detail::destroyText(static_cast<detail::TextBox*>(p_.ref));
            break;
        case ValueType::Table:
            Table::destroy(static_cast<Table*>(p_.ref));
            break;
        case ValueType::Object:
            std::unique_ptr<detail::ObjectBox>{static_cast<detail::ObjectBox*>(p_.ref)};
            break;
        default:
            break;
    }
    type_ = ValueType::Nil;
    p_.i = 0;
}

const std::shared_ptr<void>* Value::objectIf(const std::type_info& type) const {
    const detail::ObjectBox* box = ValueAccess::object(*this);
    return box && *box->type == type ? &box->obj : nullptr;
}

// ---- Value: conversions ----

int64_t Value::otherToInt(int64_t def) const {
    switch (type_) {
        case ValueType::Integer:
            return p_.i;
        case ValueType::Number: {
            int64_t i = 0;
            return doubleToInt(p_.d, i) ? i : def;
        }
        case ValueType::Text: {
            const ParsedNumber n = parseNumber(textRef());
            if (n.kind == ParsedNumber::Int) return n.i;
            int64_t i = 0;
            return n.kind == ParsedNumber::Real && doubleToInt(n.d, i) ? i : def;
        }
        default:
            return def;
    }
}

double Value::toNumber(double def) const {
    switch (type_) {
        case ValueType::Integer:
            return static_cast<double>(p_.i);
        case ValueType::Number:
            return p_.d;
        case ValueType::Text: {
            const ParsedNumber n = parseNumber(textRef());
            if (n.kind == ParsedNumber::Int) return static_cast<double>(n.i);
            return n.kind == ParsedNumber::Real ? n.d : def;
        }
        default:
            return def;
    }
}

bool Value::toBool(bool def) const {
    return isBool() ? p_.b : def;
}

std::string Value::toText(const std::string& def) const {
    switch (type_) {
        case ValueType::Text:
        case ValueType::Bytes:
            return textRef();
        case ValueType::Integer:
            return std::to_string(p_.i);
        case ValueType::Number:
            return formatNumber(p_.d);
        default:
            return def;
    }
}

const std::string& Value::textRef() const {
    const detail::TextBox* box = ValueAccess::text(*this);
    return box ? box->text : detail::emptyText();
}

std::optional<Key> Value::asKey() const {
    switch (type_) {
        case ValueType::Integer:
            return Key(p_.i);
        case ValueType::Number: {
            int64_t i = 0;
            if (std::trunc(p_.d) == p_.d && doubleToInt(p_.d, i)) return Key(i);
            return std::nullopt;
        }
        case ValueType::Text:
            return ValueAccess::keyOfText(ValueAccess::text(*this));
        default:
            return std::nullopt;
    }
}

KeyRef Value::keyRef() const {
    switch (type_) {
        case ValueType::Integer:
            return KeyRef::ofInt(p_.i);
        case ValueType::Number: {
            int64_t i = 0;
            if (std::trunc(p_.d) == p_.d && doubleToInt(p_.d, i)) return KeyRef::ofInt(i);
            return KeyRef{};
        }
        case ValueType::Text:
            return KeyRef::ofText(std::string_view(textRef()));
        default:
            return KeyRef{};
    }
}

// ---- Value: table access ----

Table* Value::tableOrNull() const {
    return ValueAccess::table(*this);
}

Table* Value::tableForWrite(const char* what) const {
    Table* t = tableOrNull();
    if (!t) logError("Value: %s on a %s value ignored", what, typeName());
    return t;
}

const Value& Value::lookup(const KeyRef& k) const {
    Table* t = tableOrNull();
    return t ? t->get(k) : nilValue();
}

void Value::store(const KeyRef& k, const Key* owned, Value v) const {
    Table* t = tableForWrite("set");
    if (!t) return;
    if (k.kind == KeyRef::Kind::Invalid) {
        logError("Value: set with a key that is neither an integer nor a text ignored");
        return;
    }
    t->set(k, owned, std::move(v));
}

void Value::set(const Value& k, Value v) const {
    if (isTable() && k.isText()) {
        // Share the key's characters instead of copying them.
        const Key key = ValueAccess::keyOfText(ValueAccess::text(k));
        store(key.ref(), &key, std::move(v));
        return;
    }
    const KeyRef ref = k.keyRef();
    if (ref.kind == KeyRef::Kind::Invalid && isTable()) {
        logError("Value: a %s value cannot be a table key; set ignored", k.typeName());
        return;
    }
    store(ref, nullptr, std::move(v));
}

void Value::append(Value v) const {
    Table* t = tableForWrite("append");
    if (!t || v.isNil()) return;
    t->array().push_back(std::move(v));
    if (t->spill) t->migrate();
}

void Value::insert(int64_t pos, Value v) const {
    Table* t = tableForWrite("insert");
    if (!t) return;
    const auto n = static_cast<int64_t>(t->array().size());
    if (pos < 1 || pos > n + 1) {
        logError("Value: insert at %lld outside 1..%lld ignored", static_cast<long long>(pos),
                 static_cast<long long>(n + 1));
        return;
    }
    t->array().insert(static_cast<size_t>(pos - 1), std::move(v));
    t->trimTail();
    t->migrate();
}

Value Value::remove(int64_t pos) const {
    Table* t = tableForWrite("remove");
    if (!t) return Value();
    const auto n = static_cast<int64_t>(t->array().size());
    if (pos == n + 1 || (n == 0 && pos == 0)) {
        // Lua allows these two and clears whatever sits there.
        Value out = t->get(KeyRef::ofInt(pos));
        if (!out.isNil()) t->set(KeyRef::ofInt(pos), nullptr, Value());
        return out;
    }
    if (pos < 1 || pos > n) {
        logError("Value: remove at %lld outside 1..%lld ignored", static_cast<long long>(pos),
                 static_cast<long long>(n));
        return Value();
    }
    Value out = std::move(t->array()[static_cast<size_t>(pos - 1)]);
    t->array().erase(static_cast<size_t>(pos - 1));
    t->trimTail();
    return out;
}

void Value::reserve(size_t arrayCount, size_t keyedCount) const {
    Table* t = tableForWrite("reserve");
    if (!t) return;
    t->array().reserve(arrayCount);
    if (keyedCount > 0) {
        t->keyedForWrite().reserve(keyedCount, t->iterating > 0);
    }
}

int64_t Value::size() const {
    const Table* t = tableOrNull();
    return t ? static_cast<int64_t>(t->arraySize) : 0;
}

std::span<const Value> Value::elements() const {
    Table* t = tableOrNull();
    return t ? std::span<const Value>(t->array().begin(), t->arraySize) : std::span<const Value>();
}

size_t Value::count() const {
    Table* t = tableOrNull();
    return t ? t->count() : 0;
}

bool Value::empty() const {
    return count() == 0;
}

void Value::forEachEntry(EntryFn fn, void* ctx) const {
    Table* t = tableOrNull();
    if (!t) return;
    const Value keep(*this);  // the callback may drop the last other reference
    const IterationGuard guard(t);
    // Entries are copied before the call: the callback may overwrite or remove them.
    for (size_t i = 0; i < t->array().size(); ++i) {
        if (t->array()[i].isNil()) continue;
        const Value v = t->array()[i];
        if (!fn(ctx, Key(static_cast<int64_t>(i + 1)), v)) return;
    }
    for (size_t i = 0; i < t->slotCount(); ++i) {
        if (t->slots()[i].isNil() || !t->shape->reachable(i)) continue;
        const Value v = t->slots()[i];
        if (!fn(ctx, t->shape->key(i), v)) return;
    }
    for (size_t i = 0; t->keyed() && i < t->keyed()->entries().size(); ++i) {
        const KeyedPart::Entry& e = t->keyed()->entries()[i];
        if (e.value.isNil()) continue;
        const Key k = e.key;
        const Value v = e.value;
        if (!fn(ctx, k, v)) return;
    }
}

const std::shared_ptr<const Shape>& Value::shape() const {
    static const std::shared_ptr<const Shape> none;
    const Table* t = tableOrNull();
    return t && t->shape ? t->shapeOwner() : none;
}

void Value::setSlot(size_t i, Value v) const {
    Table* t = tableForWrite("setSlot");
    if (!t) return;
    if (i >= t->slotCount()) {
        logError("Value: slot %zu outside a record of %zu fields ignored", i, t->slotCount());
        return;
    }
    t->slots()[i] = std::move(v);
}

const Value& Value::slot(size_t i) const {
    Table* t = tableOrNull();
    if (!t) return nilValue();
    if (i >= t->slotCount()) {
        logError("Value: slot %zu read outside a record of %zu fields", i, t->slotCount());
        return nilValue();
    }
    return t->slots()[i];
}

std::span<const Value> Value::slots() const {
    Table* t = tableOrNull();
    return t ? std::span<const Value>(t->slots(), t->slotCount()) : std::span<const Value>();
}

// ---- Value: copies ----

namespace {

Table* copyTableShallow(Table* src) {
    Table* t = Table::create(src->shape, std::min(src->array().size(), Table::kMaxInline));
    for (size_t i = 0; i < src->slotCount(); ++i)
        t->slots()[i] = src->slots()[i];
    t->array().append(src->array());
    if (const KeyedPart* from = src->keyed(); from && from->live() > 0) {
        KeyedPart& to = t->keyedForWrite();
        to.reserve(from->live(), false);
        for (const KeyedPart::Entry& e : from->entries()) {
            if (!e.value.isNil()) to.appendUnique(e.key, e.value, e.hash);
        }
    }
    return t;
}

class DeepCopier {
  public:
    Value copy(const Value& v) {
        Table* src = ValueAccess::table(v);
        if (!src) return v;  // text is immutable, objects stay shared
        if (const auto it = done_.find(src); it != done_.end()) return it->second;
        // Register before descending so that cycles find the copy.
        Table* t = Table::create(src->shape, std::min(src->array().size(), Table::kMaxInline));
        Value out = adoptTable(t);
        done_.emplace(src, out);
        for (size_t i = 0; i < src->slotCount(); ++i)
            t->slots()[i] = copy(src->slots()[i]);
        t->array().reserve(src->array().size());
        for (size_t i = 0; i < src->array().size(); ++i)
            t->array().push_back(copy(src->array()[i]));
        if (const KeyedPart* from = src->keyed(); from && from->live() > 0) {
            KeyedPart& to = t->keyedForWrite();
            to.reserve(from->live(), false);
            for (size_t i = 0; i < from->entries().size(); ++i) {
                const KeyedPart::Entry& e = from->entries()[i];
                if (e.value.isNil()) continue;
                const Key k = e.key;
                const uint64_t h = e.hash;
                Value c = copy(e.value);
                to.appendUnique(k, std::move(c), h);
            }
        }
        return out;
    }

  private:
    std::unordered_map<const Table*, Value> done_;
};

}  // namespace

Value Value::shallowCopy() const {
    Table* src = tableOrNull();
    return src ? adoptTable(copyTableShallow(src)) : *this;
}

Value Value::deepCopy() const {
    DeepCopier copier;
    return copier.copy(*this);
}

// ---- Value: equality and dumps ----

bool operator==(const Value& a, const Value& b) {
    if (a.type_ != b.type_) {
        if (a.type_ == ValueType::Integer && b.type_ == ValueType::Number)
            return sameNumber(a.p_.i, b.p_.d);
        if (a.type_ == ValueType::Number && b.type_ == ValueType::Integer)
            return sameNumber(b.p_.i, a.p_.d);
        return false;
    }
    switch (a.type_) {
        case ValueType::Nil:
            return true;
        case ValueType::Boolean:
            return a.p_.b == b.p_.b;
        case ValueType::Integer:
            return a.p_.i == b.p_.i;
        case ValueType::Number:
            return a.p_.d == b.p_.d;
        case ValueType::Text:
        case ValueType::Bytes:
            return a.p_.ref == b.p_.ref || a.textRef() == b.textRef();
        case ValueType::Table:
            return a.p_.ref == b.p_.ref;
        case ValueType::Object: {
            const auto* x = ValueAccess::object(a);
            const auto* y = ValueAccess::object(b);
            return x->obj.get() == y->obj.get() && *x->type == *y->type;
        }
    }
    return false;
}

namespace {

class Dumper {
  public:
    std::string run(const Value& v) {
        write(v, 0);
        if (truncated_) out_ += "...";
        return std::move(out_);
    }

  private:
    static constexpr size_t kMaxOutput = 64 * 1024;
    static constexpr int kMaxDepth = 32;

    static bool isIdentifier(const std::string& s) {
        if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
        return std::all_of(s.begin(), s.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_';
        });
    }

    void quote(const std::string& s) {
        out_ += '"';
        for (const char c : s) {
            switch (c) {
                case '"':
                    out_ += "\\\"";
                    break;
                case '\\':
                    out_ += "\\\\";
                    break;
                case '\n':
                    out_ += "\\n";
                    break;
                case '\t':
                    out_ += "\\t";
                    break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        char buf[8];
                        std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(c));
                        out_ += buf;
                    } else {
                        out_ += c;  // UTF-8 stays readable
                    }
            }
        }
        out_ += '"';
    }

    void writeKey(const Key& k) {
        if (k.isInt()) {
            out_ += '[' + std::to_string(k.asInt()) + "]=";
        } else if (isIdentifier(k.asText())) {
            out_ += k.asText() + '=';
        } else {
            out_ += '[';
            quote(k.asText());
            out_ += "]=";
        }
    }

    void write(const Value& v, int depth) {
        if (out_.size() > kMaxOutput) {
            truncated_ = true;
            return;
        }
        switch (v.type()) {
            case ValueType::Nil:
                out_ += "nil";
                return;
            case ValueType::Boolean:
                out_ += v.toBool() ? "true" : "false";
                return;
            case ValueType::Integer:
                out_ += std::to_string(v.toInt());
                return;
            case ValueType::Number: {
                const std::string s = formatNumber(v.toNumber());
                out_ += s;
                // Keep 1.0 apart from 1 in dumps.
                if (s.find_first_of(".eEn") == std::string::npos) out_ += ".0";
                return;
            }
            case ValueType::Text:
                quote(v.textRef());
                return;
            case ValueType::Bytes: {
                const std::string& b = v.textRef();
                out_ += "bytes[" + std::to_string(b.size()) + "]:";
                for (size_t i = 0; i < b.size() && i < 32; ++i) {
                    char buf[4];
                    std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned char>(b[i]));
                    out_ += buf;
                }
                if (b.size() > 32) out_ += "..";
                return;
            }
            case ValueType::Object:
                out_ += "<object " + demangle(*ValueAccess::object(v)->type) + '>';
                return;
            case ValueType::Table:
                writeTable(v, depth);
                return;
        }
    }

    void writeTable(const Value& v, int depth) {
        Table* t = ValueAccess::table(v);
        if (std::find(path_.begin(), path_.end(), t) != path_.end()) {
            out_ += "<cycle>";
            return;
        }
        if (depth >= kMaxDepth) {
            out_ += "{...}";
            return;
        }
        path_.push_back(t);
        out_ += '{';
        bool first = true;
        const auto sep = [&] {
            if (!first) out_ += ", ";
            first = false;
        };
        // The array part is shown whole, holes included, so positions stay readable.
        for (size_t i = 0; i < t->array().size(); ++i) {
            sep();
            write(t->array()[i], depth + 1);
        }
        for (size_t i = 0; i < t->slotCount(); ++i) {
            if (t->slots()[i].isNil() || !t->shape->reachable(i)) continue;
            sep();
            writeKey(t->shape->key(i));
            write(t->slots()[i], depth + 1);
        }
        if (const KeyedPart* part = t->keyed()) {
            for (const KeyedPart::Entry& e : part->entries()) {
                if (e.value.isNil()) continue;
                sep();
                writeKey(e.key);
                write(e.value, depth + 1);
            }
        }
        out_ += '}';
        path_.pop_back();
    }

    std::string out_;
    std::vector<const Table*> path_;
    bool truncated_ = false;
};

}  // namespace

std::string Value::debugString() const {
    Dumper d;
    return d.run(*this);
}

}  // namespace engine
