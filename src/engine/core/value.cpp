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
#include "engine/core/size_class_lists.h"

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

namespace {
constinit const Value g_nil;
}

const Value& nilValue() {
    return g_nil;
}

namespace {

// Decoding a message makes thousands of small tables of a handful of sizes, and the previous
// message has just freed as many. Blocks up to 1 KiB are carved from one region, reserved on
// first use, and a freed one waits in a free list by size for the next of its size; once the
// region is used up, blocks come from the heap as any other. One thread, so plain lists. The
// pool is never destroyed, so values freed during exit still find it.
class BlockPool {
  public:
    static constexpr size_t kRegionBytes = size_t{4} << 20;

    void* take(size_t bytes) {
        if constexpr (!detail::kPoolBlocks) return ::operator new(bytes);
        const size_t c = Lists::classOf(bytes);
        if (c >= Lists::kClasses) return ::operator new(bytes);
        if (void* p = lists_.pop(c)) {
            --free_;
            ++reused_;
            return p;
        }
        if (void* p = carve(c * Lists::kGrain)) return p;
        return ::operator new(bytes);
    }

    void give(void* p, size_t bytes) noexcept {
        if constexpr (!detail::kPoolBlocks) {
            ::operator delete(p);
            return;
        }
        if (!inRegion(p)) {
            ::operator delete(p);
            return;
        }
        lists_.push(p, Lists::classOf(bytes));
        ++free_;
    }

    ValuePoolStats stats() const { return ValuePoolStats{used_, free_, reused_}; }

  private:
    using Lists = detail::SizeClassLists<16, 64>;  // blocks up to 1 KiB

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

    Lists lists_;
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
    return detail::kPoolBlocks;
}

// ---- arenas: the blocks, the registry of live arenas, the state of one

namespace detail {

// What Counted::arena holds for an object of an arena: the arena's registry slot and flags.
// The objects lie one after another in the arena's blocks, each as long as its kind and head say.
struct ArenaWord {
    static constexpr uint32_t kText = 1u << 28;   // else a table
    static constexpr uint32_t kDirty = 1u << 29;  // written after it was built (in the dirty list)
    static constexpr uint32_t kDead = 1u << 30;   // destroyed one by one (exact mode)
    static constexpr uint32_t kSlot = kText - 1;
};

struct ArenaBlock {
    ArenaBlock* next;
    size_t bytes;  // the whole block
    size_t used;   // carved so far, this head included (the block being carved: see `cur`)
    size_t first;  // where its first object starts (the first block holds the arena's state)
};
static_assert(sizeof(ArenaBlock) % 8 == 0);

// An arena frees in bulk while its slots hold nothing counted: its objects point at each other
// through borrowed values. The first value from outside stored into it (a table could lead back:
// a list of its own records kept in one of them) turns the arena exact: every link is counted,
// objects go one by one as anywhere else, and the blocks go with the last of them. So while it is
// bulk, a fill may store over any slot without a look at what was there.
struct ArenaState : ArenaCore {
    // Bulk: the builder's hold plus the counts of all objects. Exact: the builder's hold plus
    // the objects alive.
    uint64_t refs = 1;
    bool building = true;
    bool closing = false;
    ArenaBlock* blocks = nullptr;   // newest first
    ArenaBlock* current = nullptr;  // the block being carved
    size_t bytes = 0;
    static constexpr size_t kShapesInline = 8;
    const Shape* shapes[kShapesInline] = {};
    size_t shapeCount = 0;
    std::vector<const Shape*> moreShapes;
    std::vector<Table*> dirty;        // Bulk: written to; their spills go one by one at the end
    std::vector<TextBox*> longTexts;  // Bulk: texts whose characters live outside the block
};

}  // namespace detail

namespace {

using detail::ArenaBlock;
using detail::ArenaState;
using detail::ArenaWord;

ArenaState& stateOf(detail::ArenaCore* core) {
    return static_cast<ArenaState&>(*core);
}

// Most arenas are a message's; their blocks are one size and kept for the next message.
constexpr size_t kArenaBlockBytes = size_t{64} << 10;
constexpr size_t kArenaSpareBlocks = 32;
constexpr size_t kArenaMinBlock = 512;

class ArenaRegistry {
  public:
    uint32_t add(ArenaState* a) {
        ++live_;
        if (!free_.empty()) {
            const uint32_t slot = free_.back();
            free_.pop_back();
            slots_[slot] = a;
            return slot;
        }
        if (slots_.size() >= ArenaWord::kSlot) throw std::length_error("Value: too many arenas");
        slots_.push_back(a);
        return static_cast<uint32_t>(slots_.size() - 1);
    }
    void remove(uint32_t slot) {
        --live_;
        slots_[slot] = nullptr;
        free_.push_back(slot);
    }
    ArenaState* at(uint32_t slot) const { return slots_[slot]; }
    size_t live() const { return live_; }

    ArenaBlock* takeSpare() {
        ArenaBlock* b = spare_;
        if (b) {
            spare_ = b->next;
            --spareCount_;
        }
        return b;
    }
    bool keepSpare(ArenaBlock* b) {
        if (!detail::kPoolBlocks || spareCount_ >= kArenaSpareBlocks) return false;
        b->next = spare_;
        spare_ = b;
        ++spareCount_;
        return true;
    }

    size_t bytes = 0;  // held by live arenas
    uint64_t stamps = 0;

  private:
    std::vector<ArenaState*> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
    ArenaBlock* spare_ = nullptr;
    size_t spareCount_ = 0;
};

// Made on first use and never destroyed: values freed during exit still find their arena.
ArenaRegistry& arenaRegistry() {
    alignas(ArenaRegistry) static unsigned char storage[sizeof(ArenaRegistry)];
    static ArenaRegistry* const r = ::new (storage) ArenaRegistry;
    return *r;
}

bool inArena(const detail::Counted* c) {
    return (c->refs & detail::Counted::kInArena) != 0;
}

ArenaState* arenaOf(const detail::Counted* c) {
    return arenaRegistry().at(c->arena & ArenaWord::kSlot);
}

uint32_t objectCount(const detail::Counted* c) {
    return c->refs & ~detail::Counted::kInArena;
}

ArenaBlock* newBlock(size_t bytes) {
    ArenaBlock* b = nullptr;
    if (bytes == kArenaBlockBytes) b = arenaRegistry().takeSpare();
    if (!b) b = static_cast<ArenaBlock*>(g_pool.take(bytes));
    b->next = nullptr;
    b->bytes = bytes;
    b->used = sizeof(ArenaBlock);
    b->first = sizeof(ArenaBlock);
    return b;
}

void dropBlock(ArenaBlock* b) noexcept {
    if (b->bytes == kArenaBlockBytes && arenaRegistry().keepSpare(b)) return;
    g_pool.give(b, b->bytes);
}

char* blockStart(ArenaBlock* b) {
    return reinterpret_cast<char*>(b);
}

// Room of `need` bytes (a multiple of 8) for objects, which the caller writes.
char* arenaRoomSlow(ArenaState& a, size_t need);

inline char* arenaRoom(ArenaState& a, size_t need) {
    if (static_cast<size_t>(a.end - a.cur) >= need) {
        char* at = a.cur;
        a.cur += need;
        return at;
    }
    return arenaRoomSlow(a, need);
}

char* arenaRoomSlow(ArenaState& a, size_t need) {
    char* at = nullptr;
    if (need > kArenaBlockBytes / 4) {
        // A block of its own; the block being carved stays for what follows.
        ArenaBlock* b = newBlock(sizeof(ArenaBlock) + need);
        b->used = b->bytes;
        b->next = a.blocks;
        a.blocks = b;
        a.bytes += b->bytes;
        arenaRegistry().bytes += b->bytes;
        at = blockStart(b) + sizeof(ArenaBlock);
    } else {
        if (a.current) a.current->used = static_cast<size_t>(a.cur - blockStart(a.current));
        ArenaBlock* b = newBlock(kArenaBlockBytes);
        b->next = a.blocks;
        a.blocks = b;
        a.current = b;
        a.bytes += b->bytes;
        arenaRegistry().bytes += b->bytes;
        at = blockStart(b) + sizeof(ArenaBlock);
        a.cur = at + need;
        a.end = blockStart(b) + b->bytes;
    }
    return at;
}

// Room for an object of `bytes`; the caller constructs it and sets its arena word.
inline __attribute__((always_inline)) void* arenaTake(ArenaState& a, size_t bytes) {
    return arenaRoom(a, (bytes + 7) & ~size_t{7});
}

constexpr size_t kArenaTextBytes = (sizeof(detail::TextBox) + 7) & ~size_t{7};

size_t arenaTableBytes(const detail::Counted* table);  // below, with Table

// Every object of the arena, oldest block last: fn(Counted*). The length of each is read
// before fn sees it.
template <class F>
void forEachArenaObject(ArenaState& a, F&& fn) {
    if (a.current) a.current->used = static_cast<size_t>(a.cur - blockStart(a.current));
    for (ArenaBlock* b = a.blocks; b; b = b->next) {
        char* p = blockStart(b) + b->first;
        char* const stop = blockStart(b) + b->used;
        while (p < stop) {
            auto* object = reinterpret_cast<detail::Counted*>(p);
            p += (object->arena & ArenaWord::kText) ? kArenaTextBytes : arenaTableBytes(object);
            fn(object);
        }
    }
}

}  // namespace

namespace detail {

TextBox* makeText(std::string text) {
    if (text.empty()) return nullptr;
    // Ownership passes to the count; destroyText gives it back.
    void* mem = g_pool.take(sizeof(TextBox));
    return ::new (mem) TextBox(std::move(text));
}

void arenaObjectGone(ArenaState* a) noexcept;

void destroyText(TextBox* box) noexcept {
    if (!box) return;
    if (inArena(box)) {
        ArenaState* a = arenaOf(box);
        box->arena |= ArenaWord::kDead;
        box->~TextBox();
        arenaObjectGone(a);
        return;
    }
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

// Text keys are mostly short field names: read eight bytes at a time and mix once at the end,
// inline, instead of the library's general byte hash.
uint64_t hashText(std::string_view text) {
    const char* p = text.data();
    size_t n = text.size();
    uint64_t h = 0x9e3779b97f4a7c15ULL ^ (static_cast<uint64_t>(n) * 0xff51afd7ed558ccdULL);
    while (n >= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 29;
        p += 8;
        n -= 8;
    }
    uint64_t tail = 0;
    for (size_t i = 0; i < n; ++i)
        tail |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return mixInt(h ^ tail);
}

bool sameKey(const Key& a, const KeyRef& b) {
    if (b.kind == KeyRef::Kind::Int) return a.isInt() && a.asInt() == b.num;
    return a.isText() && std::string_view(a.asText()) == b.text;
}

}  // namespace

uint64_t KeyRef::hash() const {
    if (kind == Kind::Int) return mixInt(static_cast<uint64_t>(num));
    return hashText(text);
}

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
    std::vector<Entry>& mutableEntries() { return entries_; }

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
    static Counted* countedOf(Value& v) { return v.counted() ? v.p_.ref : nullptr; }
    static bool borrowed(const Value& v) { return v.borrowed_; }
    // Puts a link over what `v` holds; what it held must need no release (nil, a number, a
    // borrowed link).
    static void putLink(Value& v, ValueType type, Counted* ref, bool borrowed) {
        v.p_.ref = ref;
        v.type_ = type;
        v.borrowed_ = borrowed;
    }
    // The same as a new value, over raw memory or a nil.
    static void constructLink(Value* at, ValueType type, Counted* ref, bool borrowed) {
        putLink(*::new (static_cast<void*>(at)) Value(), type, ref, borrowed);
    }
    static bool needsRelease(const Value& v) { return v.counted() && !v.borrowed_; }
    static void setBorrowed(Value& v, bool b) { v.borrowed_ = b; }
    static Key keyOfText(TextBox* box) {
        // A key lives on in whatever table takes it: it never ties that table to an arena.
        if (box && inArena(box)) return Key(std::string_view(box->text));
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

// Fresh nils over raw memory: a nil value is all zero bytes, one 16-byte store each (a fill
// reads a slot's type right after, which a store of its own size hands over at once).
inline void clearValues(Value* v, size_t n) noexcept {
    for (size_t i = 0; i < n; ++i)
        __builtin_memset(static_cast<void*>(v + i), 0, sizeof(Value));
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

using detail::ArrayBuffer;

namespace {

// An array part's buffer, from the pool.
ArrayBuffer* takeBuffer(size_t capacity) {
    void* mem = g_pool.take(sizeof(ArrayBuffer) + capacity * sizeof(Value));
    return ::new (mem) ArrayBuffer{capacity, 0};
}
void giveBuffer(ArrayBuffer* b) noexcept {  // its elements already gone
    g_pool.give(b, sizeof(ArrayBuffer) + b->capacity * sizeof(Value));
}
Value* bufferElements(ArrayBuffer* b) {
    return std::launder(reinterpret_cast<Value*>(b + 1));
}

}  // namespace

// What a table with a keyed part keeps outside its block, made on first need: the keyed part,
// and the array part's buffer once the array outgrew the room in the block.
struct Spill {
    Spill() = default;
    Spill(const Spill&) = delete;
    Spill& operator=(const Spill&) = delete;
    ~Spill() {
        if (array.buffer) giveBuffer(array.buffer);
    }

    detail::SpillArray array;  // first: Value's inline readers find it at the spill's address
    KeyedPart keyed;
};
static_assert(std::is_standard_layout_v<Spill> && offsetof(Spill, array) == 0);

// The array part of a table, seen as a vector: its elements live in the table's block (as many
// as the table was made for) and move to a buffer of their own beyond that.
class ArrayRef {
  public:
    explicit ArrayRef(Table& t) : t_(t) {}

    size_t size() const;
    size_t capacity() const;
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
class Table : public detail::TableHead {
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
        Table* t = ::new (mem) Table(shape, arrayCapacity);
        const size_t filled = std::min(n, fill.size());
        std::uninitialized_move_n(fill.data(), filled, t->slots());
        std::uninitialized_default_construct_n(t->slots() + filled, n - filled);
        if (fill.size() > n) {
            logError("Value: %zu values for a record of %zu fields; the rest dropped", fill.size(),
                     n);
        }
        return t;
    }

    // A table in the arena; `owned`: its count is 1, for the value the caller makes of it, else
    // 0 (a borrowed link, or nothing yet).
    static Table* createIn(ArenaState& a, const Shape* shape, size_t arrayCapacity, bool owned);

    static void destroy(Table* t) noexcept {
        if (inArena(t)) {
            destroyInArena(t);
            return;
        }
        const size_t slots = t->slotCount();
        const size_t values = slots + t->inlineCapacity;
        const Shape* shape = t->shape;
        destroyValues(t->slots(), slots);
        destroyValues(t->array().begin(), t->arraySize);
        t->~Table();
        g_pool.give(t, blockBytes(values));
        if (shape) shape->releaseRecord();
    }

    // What it holds goes; its memory stays with the arena's blocks.
    static void destroyContents(Table* t) noexcept {
        destroyValues(t->slots(), t->slotCount());
        destroyValues(t->array().begin(), t->arraySize);
        t->~Table();
    }
    static void destroyInArena(Table* t) noexcept;
    static size_t recordBytes(size_t slots) { return blockBytes(slots); }
    static size_t listBytes(size_t n) { return blockBytes(n); }
    // A record of `shape` over raw memory of recordBytes(shape.size()), its count `count`; the
    // shape is held by the arena already.
    // A list of `n` elements over raw memory of blockBytes(n), counted by nothing (a bulk
    // arena's); its elements are the caller's to construct.
    static Table* placeBulkListAt(void* mem, size_t n, uint32_t arena) {
        Table* t = ::new (mem) Table(nullptr, n);
        t->refs = Counted::kInArena;
        t->arena = arena;
        t->arraySize = static_cast<uint32_t>(n);
        return t;
    }
    // The same for a record of a bulk arena (counted by nothing), its slots left as they lie.
    static Table* placeBulkRecordAt(void* mem, const Shape& shape, uint32_t arena) {
        Table* t = ::new (mem) Table(&shape, 0);
        t->refs = Counted::kInArena;
        t->arena = arena;
        return t;
    }
    static Table* placeRecordAt(void* mem, const Shape& shape, uint32_t arena, uint32_t count,
                                bool clear) {
        Table* t = ::new (mem) Table(&shape, 0);
        t->refs = Counted::kInArena | count;
        t->arena = arena;
        if (clear) clearValues(t->slots(), shape.size());
        return t;
    }
    // The arena takes one record count on each shape its records use, and gives them back at its
    // end.
    static bool holdShape(ArenaState& a, const Shape* shape);
    static bool holdsShape(const ArenaState& a, const Shape& shape) {
        return shape.arenaStamp_ == a.stamp;
    }
    static void dropShapes(ArenaState& a) noexcept;

    Value* inlineArray() { return std::launder(reinterpret_cast<Value*>(this + 1)); }
    Value* slots() { return inlineArray() + inlineCapacity; }
    const std::shared_ptr<const Shape>& shapeOwner() const { return shape->recordOwner(); }
    ArrayRef array() { return ArrayRef(*this); }

    Spill* spill() const {
        return ext && !(ext & kBufferTag) ? reinterpret_cast<Spill*>(ext) : nullptr;
    }
    ArrayBuffer* arrayBuffer() const { return const_cast<ArrayBuffer*>(buffer()); }
    void setArrayBuffer(ArrayBuffer* b) {
        if (Spill* s = spill()) {
            s->array.buffer = b;
        } else {
            ext = b ? reinterpret_cast<uintptr_t>(b) | kBufferTag : 0;
        }
    }
    KeyedPart* keyed() const {
        Spill* s = spill();
        return s ? &s->keyed : nullptr;
    }
    KeyedPart& keyedForWrite() {
        if (Spill* s = spill()) return s->keyed;
        auto fresh = std::make_unique<Spill>();
        fresh->array.buffer = arrayBuffer();  // the buffer moves under the spill
        ext = reinterpret_cast<uintptr_t>(fresh.get());
        return fresh.release()->keyed;
    }

    const Value& get(const KeyRef& k) {
        if (k.kind == KeyRef::Kind::Text) {
            if (shape) {
                const int i = shape->indexOf(k.text);
                if (i >= 0) return slots()[i];
            }
        } else if (k.kind == KeyRef::Kind::Int) {
            if (k.num >= 1 && static_cast<uint64_t>(k.num) <= arraySize)
                return array()[static_cast<size_t>(k.num - 1)];
        } else {
            return nilValue();
        }
        return getKeyed(k);
    }

    __attribute__((noinline)) const Value& getKeyed(const KeyRef& k) {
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

  private:
    static size_t blockBytes(size_t values) { return sizeof(Table) + values * sizeof(Value); }

    Table(const Shape* s, size_t arrayCapacity)
        : TableHead(static_cast<uint16_t>(arrayCapacity), s) {}
};

namespace {

size_t arenaTableBytes(const detail::Counted* table) {
    const auto* t = static_cast<const detail::TableHead*>(table);
    return Table::recordBytes(t->inlineCapacity + t->slotCount());
}

}  // namespace

namespace detail {

TableHead::~TableHead() {
    if (ext & kBufferTag) {
        giveBuffer(reinterpret_cast<ArrayBuffer*>(ext - kBufferTag));
    } else if (ext) {
        std::unique_ptr<Spill>{reinterpret_cast<Spill*>(ext)};
    }
}

}  // namespace detail

static_assert(sizeof(Value) == 16, "Value is meant to stay two words");
static_assert(sizeof(Table) % alignof(Value) == 0, "slots follow the table");
static_assert(sizeof(Table) == 32, "a table's head is meant to stay small");
static_assert(sizeof(detail::TextBox) == 40 && sizeof(detail::ObjectBox) == 32,
              "the arena word fills the padding after the count");
static_assert(sizeof(Table) == sizeof(detail::TableHead), "Value reads the block after the head");

inline size_t ArrayRef::size() const {
    return t_.arraySize;
}

inline Value* ArrayRef::begin() const {
    ArrayBuffer* b = t_.arrayBuffer();
    return b ? bufferElements(b) : t_.inlineArray();
}

inline size_t ArrayRef::capacity() const {
    const ArrayBuffer* b = t_.arrayBuffer();
    return b ? b->capacity : t_.inlineCapacity;
}

inline void ArrayRef::reserve(size_t n) const {
    if (n > capacity()) regrow(n);
}

inline void ArrayRef::push_back(Value v) const {
    const size_t n = t_.arraySize;
    const size_t cap = capacity();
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
    ArrayBuffer* fresh = takeBuffer(n);
    Value* old = begin();
    std::uninitialized_move_n(old, t_.arraySize, bufferElements(fresh));
    std::destroy_n(old, t_.arraySize);
    if (ArrayBuffer* was = t_.arrayBuffer()) giveBuffer(was);
    t_.setArrayBuffer(fresh);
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

// ---- arenas: counts, the switch to exact counting, the end

// Every value a table holds, in every part.
template <class F>
void forEachStored(Table* t, F&& fn) {
    for (size_t i = 0; i < t->slotCount(); ++i)
        fn(t->slots()[i]);
    for (Value& v : t->array())
        fn(v);
    if (KeyedPart* part = t->keyed()) {
        for (KeyedPart::Entry& e : part->mutableEntries())
            fn(e.value);
    }
}

void markDirty(ArenaState& a, Table* t) {
    if (a.exact || (t->arena & ArenaWord::kDirty)) return;
    t->arena |= ArenaWord::kDirty;
    a.dirty.push_back(t);
}

void freeArena(ArenaState* a) noexcept {
    ArenaRegistry& reg = arenaRegistry();
    Table::dropShapes(*a);
    reg.remove(a->slot);
    reg.bytes -= a->bytes;
    ArenaBlock* b = a->blocks;
    a->~ArenaState();  // it lives in its first block
    while (b) {
        ArenaBlock* next = b->next;
        dropBlock(b);
        b = next;
    }
}

// Bulk: only what was stored from outside needs destroying, then the blocks go.
void closeBulk(ArenaState* a) noexcept {
    a->closing = true;
    for (Table* t : a->dirty)
        Table::destroyContents(t);
    for (detail::TextBox* box : a->longTexts)
        box->~TextBox();
    freeArena(a);
}

// Exact: the objects nothing counts go.
void sweepUncounted(ArenaState& a) {
    ++a.refs;  // the blocks stay for the walk
    forEachArenaObject(a, [](detail::Counted* object) {
        if ((object->arena & ArenaWord::kDead) || objectCount(object) != 0) return;
        if (object->arena & ArenaWord::kText) {
            detail::destroyText(static_cast<detail::TextBox*>(object));
        } else {
            Table::destroyInArena(static_cast<Table*>(object));
        }
    });
    detail::arenaObjectGone(&a);
}

void promote(ArenaState& a) {
    if (a.exact) return;
    // Every borrowed link becomes a count of its target: the counts are then the whole truth.
    size_t live = 0;
    forEachArenaObject(a, [&](detail::Counted* object) {
        ++live;
        if (object->arena & ArenaWord::kText) return;
        forEachStored(static_cast<Table*>(object), [](Value& v) {
            if (!ValueAccess::borrowed(v)) return;
            ValueAccess::setBorrowed(v, false);
            ++ValueAccess::countedOf(v)->refs;
        });
    });
    a.exact = true;
    a.refs = live + (a.building ? 1 : 0);
    a.dirty = {};
    a.longTexts = {};
    // What nothing counts was dropped while the arena was bulk; while it is being built, its
    // tables not yet linked are counted by nothing too, so the sweep waits for the builder.
    if (!a.building) sweepUncounted(a);
}

// Values just stored into `t`, a table of bulk arena `a`: links within the arena are borrowed;
// anything counted from outside turns the arena exact.
void settle(ArenaState& a, Table* t, Value* values, size_t n) {
    (void)t;
    for (size_t i = 0; i < n; ++i) {
        Value& v = values[i];
        detail::Counted* c = ValueAccess::countedOf(v);
        if (!c || ValueAccess::borrowed(v)) continue;
        if (inArena(c) && (c->arena & ArenaWord::kSlot) == a.slot) {
            // The last count of the arena stored into itself is a cycle: kept exact.
            if (a.refs > 1) {
                --c->refs;
                --a.refs;
                ValueAccess::setBorrowed(v, true);
                continue;
            }
        }
        promote(a);
        return;
    }
}

// A write into a table of a bulk arena: it is destroyed one by one at the end.
ArenaState* bulkArenaOf(Table* t) {
    if (!inArena(t)) return nullptr;
    ArenaState* a = arenaOf(t);
    return !a->exact ? a : nullptr;
}

void beforeStore(Table* t, Value& v) {
    if (ArenaState* a = bulkArenaOf(t)) settle(*a, t, &v, 1);
}

}  // namespace

inline __attribute__((always_inline)) Table* Table::createIn(ArenaState& a, const Shape* shape,
                                                             size_t arrayCapacity, bool owned) {
    arrayCapacity = std::min(arrayCapacity, kMaxInline);
    if (shape && shape->arenaStamp_ != a.stamp && !holdShape(a, shape)) {
        logError("Value: record of a shape not made by Shape::make; made a plain table");
        shape = nullptr;
    }
    const size_t n = shape ? shape->size() : 0;
    void* mem = arenaTake(a, blockBytes(n + arrayCapacity));
    Table* t = ::new (mem) Table(shape, arrayCapacity);
    t->refs = Counted::kInArena | (owned ? 1 : 0);
    t->arena = a.slot;
    a.refs += !a.exact ? (owned ? 1 : 0) : 1;
    clearValues(t->slots(), n);
    return t;
}

bool Table::holdShape(ArenaState& a, const Shape* shape) {
    if (shape->arenaStamp_ == a.stamp) return true;
    if (!shape->retainRecord()) return false;
    shape->arenaStamp_ = a.stamp;
    if (a.shapeCount < ArenaState::kShapesInline) {
        a.shapes[a.shapeCount++] = shape;
    } else {
        a.moreShapes.push_back(shape);
    }
    return true;
}

void Table::dropShapes(ArenaState& a) noexcept {
    for (size_t i = 0; i < a.shapeCount; ++i)
        a.shapes[i]->releaseRecord();
    for (const Shape* shape : a.moreShapes)
        shape->releaseRecord();
}

void Table::destroyInArena(Table* t) noexcept {
    ArenaState* a = arenaOf(t);
    t->arena |= ArenaWord::kDead;
    destroyContents(t);
    detail::arenaObjectGone(a);
}

namespace detail {

void arenaRetain(Counted* c) noexcept {
    ++c->refs;
    ArenaState* a = arenaOf(c);
    if (!a->exact) ++a->refs;
}

bool arenaRelease(Counted* c) noexcept {
    ArenaState* a = arenaOf(c);
    if (a->exact) return objectCount(c) != 0 && --c->refs == Counted::kInArena;
    if (a->closing) return false;
    --c->refs;
    if (--a->refs == 0) closeBulk(a);
    return false;
}

void arenaObjectGone(ArenaState* a) noexcept {
    if (--a->refs == 0) freeArena(a);
}

}  // namespace detail

namespace {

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

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Shape::sameName(a.data(), b.data(), a.size());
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
    size_ = keys_.size();
    views_.reserve(keys_.size());
    for (const Key& k : keys_)
        views_.emplace_back(k.asText());
    const bool hashed = keys_.size() > kScanMax;
    if (hashed) index_.resize(std::bit_ceil(2 * keys_.size()));
    for (size_t i = 0; i < keys_.size(); ++i) {
        bool repeated = false;
        if (hashed) {
            repeated = find(views_[i]) >= 0;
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
            everyPositionNamed_ = false;
            logError("Shape: field name '%s' given twice; position %zu is unreachable by name",
                     keys_[i].asText().c_str(), i);
        }
    }
}

int Shape::indexOfSlow(std::string_view name) const {
    const int pos = find(name);
    if (pos >= 0) {
        // The older of the two makes room.
        Recent* set = recentSet(name.data());
        set[1] = set[0];
        set[0] = Recent{name.data(), static_cast<uint32_t>(name.size()), static_cast<uint32_t>(pos),
                        name.size() <= 8 ? shortBytes(name) : 0};
    }
    return pos;
}

int Shape::find(std::string_view name) const {
    if (index_.empty()) {
        for (size_t i = 0; i < views_.size(); ++i) {
            if (sameText(views_[i], name)) return static_cast<int>(i);
        }
        return -1;
    }
    const uint32_t h = nameHash(name);
    const size_t mask = index_.size() - 1;
    for (size_t pos = h & mask;; pos = (pos + 1) & mask) {
        const IndexEntry& e = index_[pos];
        if (e.pos < 0) return -1;
        if (e.hash == h && sameText(views_[static_cast<size_t>(e.pos)], name)) return e.pos;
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
    if (!t) {
        logError("Value: %s on a %s value ignored", what, typeName());
    } else if (ArenaState* a = bulkArenaOf(t)) {
        markDirty(*a, t);
    }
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
    beforeStore(t, v);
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
    beforeStore(t, v);
    t->array().push_back(std::move(v));
    if (t->keyed()) t->migrate();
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
    beforeStore(t, v);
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
    if (ValueAccess::borrowed(out)) {
        // Out of the arena's storage it counts as any other value.
        ValueAccess::setBorrowed(out, false);
        detail::retain(ValueAccess::countedOf(out));
    }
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
    beforeStore(t, v);
    t->slots()[i] = std::move(v);
}

const Value& Value::slotOutside(size_t i) const {
    Table* t = tableOrNull();
    if (!t) return nilValue();
    logError("Value: slot %zu read outside a record of %zu fields", i, t->slotCount());
    return nilValue();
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
        if (!src) {
            // Text is immutable and stays shared, except a frame's: a copy never ties the frame.
            const detail::TextBox* box = ValueAccess::text(v);
            if (box && inArena(box)) {
                return v.isBytes() ? Value::bytes(box->text) : Value(box->text);
            }
            return v;  // objects stay shared
        }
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

// ---- ValueArena

ValueArena::ValueArena(size_t sizeHint) {
    ArenaRegistry& reg = arenaRegistry();
    constexpr size_t kHead = sizeof(ArenaBlock) + ((sizeof(ArenaState) + 7) & ~size_t{7});
    const size_t want = kHead + std::min(sizeHint, kArenaBlockBytes);
    const size_t bytes = std::clamp((want + 7) & ~size_t{7}, kArenaMinBlock, kArenaBlockBytes);
    ArenaBlock* b = newBlock(bytes);
    auto* a = ::new (blockStart(b) + sizeof(ArenaBlock)) ArenaState();
    try {
        a->slot = reg.add(a);
    } catch (...) {
        a->~ArenaState();
        dropBlock(b);
        throw;
    }
    a->stamp = ++reg.stamps;
    b->first = kHead;
    b->used = kHead;
    a->blocks = b;
    a->current = b;
    a->cur = blockStart(b) + kHead;
    a->end = blockStart(b) + b->bytes;
    a->bytes = b->bytes;
    reg.bytes += b->bytes;
    state_ = a;
}

ValueArena::~ValueArena() {
    ArenaState* a = state_;
    a->building = false;
    if (a->exact) sweepUncounted(*a);
    if (--a->refs > 0) return;
    if (!a->exact) {
        closeBulk(a);
    } else {
        freeArena(a);
    }
}

namespace {

// `owned`: as in Table::createIn; a text not owned comes back borrowed, for a slot of the arena.
Value arenaText(ArenaState& a, std::string_view text, ValueType type, bool owned) {
    if (text.empty()) return ValueAccess::make(type, nullptr);
    static const size_t kShort = std::string().capacity();
    const bool bulk = !a.exact;
    owned = owned || !bulk;
    void* mem = arenaTake(a, sizeof(detail::TextBox));
    auto* box = ::new (mem) detail::TextBox(std::string(text));
    box->refs = detail::Counted::kInArena | (owned ? 1 : 0);
    box->arena = a.slot | ArenaWord::kText;
    a.refs += bulk ? (owned ? 1 : 0) : 1;
    if (bulk && box->text.capacity() > kShort) a.longTexts.push_back(box);
    Value v = ValueAccess::make(type, box);
    ValueAccess::setBorrowed(v, !owned);
    return v;
}

}  // namespace

ValueArena::Fill ValueArena::record(const Shape& shape) {
    Table* t = Table::createIn(*state_, &shape, 0, false);
    return Fill(state_, t, t->slots(), t->slotCount(), nullptr);
}

ValueArena::Fill ValueArena::list(size_t n) {
    ArenaState& a = *state_;
    Table* t = Table::createIn(a, nullptr, n, false);
    ArrayRef array = t->array();
    array.reserve(n);
    clearValues(array.begin(), n);
    if (n > Table::kMaxInline) markDirty(a, t);  // its elements live in a buffer
    return Fill(state_, t, array.begin(), n, &t->arraySize);
}

Value ValueArena::value(const Fill& table) {
    if (!table.t_) return Value();
    Value v = adoptTable(table.t_);
    detail::retain(table.t_);
    return v;
}

Value ValueArena::text(std::string_view text) {
    return arenaText(*state_, text, ValueType::Text, true);
}

Value ValueArena::bytes(std::string_view data) {
    return arenaText(*state_, data, ValueType::Bytes, true);
}

void ValueArena::Fill::outOfRange(bool placed, size_t i, size_t n) {
    if (!placed) return;  // a table that could not be placed: its placing was logged
    logError("ValueArena: index %zu outside a table of %zu; ignored", i, n);
}

namespace {

// A text of the arena put at `slot`. A bulk arena's slots hold nothing counted, so what was
// there is not read (a record placed to fill has its slots as they lie).
void putText(ArenaState& a, Value& slot, std::string_view text, ValueType type) {
    Value v = arenaText(a, text, type, false);
    if (a.exact) {
        slot = std::move(v);
        return;
    }
    detail::Counted* ref = ValueAccess::countedOf(v);
    ValueAccess::putLink(slot, type, ref, ValueAccess::borrowed(v));
    ValueAccess::putLink(v, ValueType::Nil, nullptr, false);
}

}  // namespace

void ValueArena::Fill::setText(size_t i, std::string_view text) const {
    if (i >= n_) return outOfRange(t_ != nullptr, i, n_);
    putText(stateOf(a_), values_[i], text, ValueType::Text);
    if (length_ && *length_ <= i) *length_ = static_cast<uint32_t>(i + 1);
}

void ValueArena::Fill::setBytes(size_t i, std::string_view data) const {
    if (i >= n_) return outOfRange(t_ != nullptr, i, n_);
    putText(stateOf(a_), values_[i], data, ValueType::Bytes);
    if (length_ && *length_ <= i) *length_ = static_cast<uint32_t>(i + 1);
}

namespace {

// Puts `ref`, just made in arena `a` with `owned` as its mode asks, at `slot`.
inline void link(ArenaState& a, Value& slot, ValueType type, detail::Counted* ref) {
    if (a.exact) slot = Value();
    ValueAccess::putLink(slot, type, ref, !a.exact);
}

}  // namespace

ValueArena::Fill ValueArena::Fill::placeRecord(size_t i, const Shape& shape) const {
    if (i >= n_) {
        outOfRange(t_ != nullptr, i, n_);
        return Fill(a_, nullptr, nullptr, 0, nullptr);
    }
    const bool owned = a_->exact;
    Table* t = Table::createIn(stateOf(a_), &shape, 0, owned);
    link(stateOf(a_), values_[i], ValueType::Table, t);
    if (length_ && *length_ <= i) *length_ = static_cast<uint32_t>(i + 1);
    return Fill(a_, t, t->slots(), t->slotCount(), nullptr);
}

ValueArena::Records ValueArena::Fill::placeRecords(size_t i, size_t n, const Shape& shape) const {
    return placeRecordsAt(i, n, shape, true);
}

namespace {

// `n` records of `shape`, `one` bytes each, at `run` (null: each where the arena has room),
// linked in order from `elements` (raw memory or nils).
[[gnu::always_inline]] inline void placeRecordRun(ArenaState& a, char* run, size_t one, size_t n,
                                                  const Shape& shape, bool clear, bool bulk,
                                                  Value* elements) {
    for (size_t k = 0; k < n; ++k) {
        char* at = run ? run + k * one : arenaRoom(a, one);
        Table* t = Table::placeRecordAt(at, shape, a.slot, bulk ? 0 : 1, clear);
        ValueAccess::constructLink(elements + k, ValueType::Table, t, bulk);
    }
}

}  // namespace

ValueArena::Records ValueArena::Fill::placeRecordsAt(size_t i, size_t n, const Shape& shape,
                                                     bool clear) const {
    ArenaState& a = stateOf(a_);
    if (i < n_ && !a.exact && n <= Table::kMaxInline && Table::holdsShape(a, shape)) [[likely]] {
        // A bulk arena's list and its records in one piece, each element written once. What
        // the loop needs is read before it: its stores could otherwise be taken to change it.
        const size_t m = shape.size();
        const size_t one = Table::recordBytes(m);
        const size_t head = Table::listBytes(n);
        const uint32_t slot = a.slot;
        char* at = arenaRoom(a, head + one * n);
        Table* list = Table::placeBulkListAt(at, n, slot);
        ValueAccess::putLink(values_[i], ValueType::Table, list, true);
        if (length_ && *length_ <= i) *length_ = static_cast<uint32_t>(i + 1);
        Value* const elements = list->inlineArray();
        char* run = at + head;
        for (size_t k = 0; k < n; ++k, run += one) {
            Table* t = Table::placeBulkRecordAt(run, shape, slot);
            if (clear) clearValues(t->slots(), m);
            ValueAccess::constructLink(elements + k, ValueType::Table, t, true);
        }
        return Records(a_, elements, sizeof(Table), m, n);
    }
    return placeRecordsSlow(i, n, shape, clear);
}

ValueArena::Records ValueArena::Fill::placeRecordsSlow(size_t i, size_t n, const Shape& shape,
                                                       bool clear) const {
    Records out;
    if (i >= n_) {
        outOfRange(t_ != nullptr, i, n_);
        return out;
    }
    ArenaState& a = stateOf(a_);
    const bool bulk = !a.exact;
    // The first list of a shape in a bulk arena: once the arena holds the shape, in one piece.
    if (bulk && n <= Table::kMaxInline && Table::holdShape(a, &shape))
        return placeRecordsAt(i, n, shape, clear);
    const size_t m = shape.size();
    const size_t one = Table::recordBytes(m);
    const Fill list = placeListAt(i, n);
    if (!Table::holdsShape(a, shape) && !Table::holdShape(a, &shape)) {
        logError("ValueArena: records of a shape not made by Shape::make; the list stays empty");
        return out;
    }
    *list.length_ = static_cast<uint32_t>(n);  // its elements are nil until linked below
    Value* const elements = list.values_;
    // All of them in one step when the block holds them, else one by one.
    char* run = static_cast<size_t>(a.end - a.cur) >= one * n ? arenaRoom(a, one * n) : nullptr;
    placeRecordRun(a, run, one, n, shape, clear, bulk, elements);
    if (!bulk) a.refs += n;
    return Records(a_, elements, sizeof(Table), m, n);
}

ValueArena::Fill ValueArena::Fill::placeList(size_t i, size_t n) const {
    if (i >= n_) {
        outOfRange(t_ != nullptr, i, n_);
        return Fill(a_, nullptr, nullptr, 0, nullptr);
    }
    return placeListAt(i, n);
}

inline __attribute__((always_inline)) ValueArena::Fill ValueArena::Fill::placeListAt(
    size_t i, size_t n) const {
    const bool owned = a_->exact;
    Table* t = Table::createIn(stateOf(a_), nullptr, n, owned);
    ArrayRef array = t->array();
    array.reserve(n);
    clearValues(array.begin(), n);
    if (n > Table::kMaxInline) markDirty(stateOf(a_), t);  // its elements live in a buffer
    link(stateOf(a_), values_[i], ValueType::Table, t);
    if (length_ && *length_ <= i) *length_ = static_cast<uint32_t>(i + 1);
    return Fill(a_, t, array.begin(), n, &t->arraySize);
}

ValueArenaStats valueArenaStats() {
    const ArenaRegistry& reg = arenaRegistry();
    return ValueArenaStats{reg.live(), reg.bytes};
}

}  // namespace engine
