/*
 * Implements a dynamically typed value: nil, boolean, integer, number, text, bytes, shared object
 * or Lua-like table, together with the keys, record shapes, copies and dumps it needs. Small kinds
 * sit inside the value; the others are a pointer to a counted box, so copies of a table value see
 * the same table and the writing methods can be const. An access turns its key into a KeyRef and
 * goes through lookup or store to Table, which tries the array part or the record slots first and
 * the KeyedPart last. Integer keys that continue the array move out of the keyed part, and a count
 * of running iterations holds compaction back. Misuse is logged and ignored, not thrown.
 */
#include "engine/value.h"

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
#include <unordered_map>
#include <vector>

#include "engine/log.h"
#include "engine/shape.h"

namespace engine {

// The switch has no default, so a number outside the enum ends at the "?" below. The names appear
// in the log messages about ignored writes.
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

// One shared nil lets lookups return a reference even when nothing is found. The reference stays
// valid between calls because the object is static.
const Value& nilValue() {
    static const Value nil;
    return nil;
}

namespace detail {

TextBox* makeText(std::string text) {
    // An empty text has no box at all: a null pointer stands for it, and textRef turns that back
    // into an empty string. Code that reads a text's box must therefore expect null.
    if (text.empty()) return nullptr;
    // Ownership passes to the count; destroyText gives it back.
    return std::make_unique<TextBox>(std::move(text)).release();
}

void destroyText(TextBox* box) noexcept {
    // The unnamed unique_ptr dies at the end of this statement and deletes the box with it; a null
    // box is fine here.
    std::unique_ptr<TextBox>{box};
}

const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

namespace {

// Spreads the key over all 64 bits. The index uses just the low bits of the hash, so without
// mixing, keys such as 32, 64 and 96 would all start at the same position of a 32-place index.
uint64_t mixInt(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

// The kind is part of the key: integer 1 and text "1" are different keys.
bool sameKey(const Key& a, const KeyRef& b) {
    if (b.kind == KeyRef::Kind::Int) return a.isInt() && a.asInt() == b.num;
    return a.isText() && std::string_view(a.asText()) == b.text;
}

}  // namespace

// Both branches must give the same result for equal keys at any time, because entries store this
// hash and copies of a table reuse it.
uint64_t KeyRef::hash() const {
    if (kind == Kind::Int) return mixInt(static_cast<uint64_t>(num));
    return std::hash<std::string_view>{}(text) ^ 0x9e3779b97f4a7c15ULL;
}

// The shared_ptr<void> keeps the deleter of the original pointer, so the object is destroyed
// correctly although its type is erased. The type_info records the type it was stored under, for
// objectIf, comparison and dumps.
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
    // A nil value marks a removed entry, so a live entry never holds nil. The key stays readable
    // after removal because probe still compares against it. The stored hash spares rebuild and
    // copies from computing it again.
    struct Entry {
        Key key;
        Value value;
        uint64_t hash;
    };

    size_t live() const { return live_; }
    const std::vector<Entry>& entries() const { return entries_; }

    // The pointer leads into entries_, so it holds only until the next insertion or removal.
    const Value* find(const KeyRef& k, uint64_t h) const {
        const ptrdiff_t i = locate(k, h);
        return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].value;
    }

    // Storing nil removes the key, and removing an absent key does nothing. `owned` may be null;
    // when given, it is the same key as `k` in a form that can be kept without building a new
    // text.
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

    // Returns nil when the key is absent, which is unambiguous since live entries are never nil.
    // The value is moved out first, then removeAt clears the place and corrects the counts.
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

    // Prepares for n entries in total, not n more. The index it builds for n > 8 is large enough
    // that filling up to n needs no further rebuild; a smaller request leaves the part in scanning
    // mode.
    void reserve(size_t n, bool iterating) {
        entries_.reserve(n);
        if (n > kLinearMax) {
            const size_t cap = capacityFor(n);
            if (cap > index_.size()) rebuild(iterating, cap);
        }
    }

    // Runs when the outermost iteration ends and does the cleanup that removeAt put off. In
    // scanning mode any dead entry is dropped now, since that mode keeps none outside an
    // iteration; with an index the usual thresholds decide.
    void afterIteration() {
        if (dead_ == 0) return;
        if (index_.empty() || (dead_ >= kCompactMin && dead_ > live_)) rebuild(false, 0);
    }

  private:
    static constexpr size_t kLinearMax = 8;
    static constexpr size_t kCompactMin = 16;

    // At least three places per entry, rounded up to a power of two so that probe can use a mask.
    // Nine entries give 3 * 10 = 30, so 32 places; the next rebuild comes when the 17th is
    // indexed.
    static size_t capacityFor(size_t n) { return std::bit_ceil(std::max<size_t>(16, 3 * (n + 1))); }

    // Finds live entries only. The hash is compared before the key, so texts are rarely compared
    // in full.
    ptrdiff_t locate(const KeyRef& k, uint64_t h) const {
        if (index_.empty()) {
            for (size_t i = 0; i < entries_.size(); ++i) {
                const Entry& e = entries_[i];
                if (e.hash == h && !e.value.isNil() && sameKey(e.key, k))
                    return static_cast<ptrdiff_t>(i);
            }
            return -1;
        }
        // Stored positions are shifted by one because 0 means empty: slot 5 refers to entries_[4].
        // A slot may still point to a removed entry, which counts as not found.
        const uint32_t slot = index_[probe(k, h)];
        if (slot == 0 || entries_[slot - 1].value.isNil()) return -1;
        return static_cast<ptrdiff_t>(slot - 1);
    }

    // The index position holding `k`, or the empty position where it would go.
    size_t probe(const KeyRef& k, uint64_t h) const {
        // Requires a non-empty index with a power-of-two size. The loop ends because insertNew
        // keeps at least half of the positions empty.
        const size_t mask = index_.size() - 1;
        size_t pos = static_cast<size_t>(h) & mask;
        while (true) {
            const uint32_t slot = index_[pos];
            if (slot == 0) return pos;
            const Entry& e = entries_[slot - 1];
            // A removed entry with the same key matches too. Its position is then reused by
            // insertNew, and chains that run through it stay intact.
            if (e.hash == h && sameKey(e.key, k)) return pos;
            pos = (pos + 1) & mask;
        }
    }

    // Precondition: no live entry has this key; set checks it with locate and the copying code
    // takes keys from a table where they are already unique.
    void insertNew(const KeyRef& k, uint64_t h, const Key* owned, Value v, bool iterating) {
        if (index_.empty()) {
            entries_.push_back(Entry{makeKey(k, owned), std::move(v), h});
            ++live_;
            // The ninth entry switches from scanning to an index. Dead entries kept by an
            // iteration count here too, so the switch may come with fewer live ones.
            if (entries_.size() > kLinearMax) rebuild(iterating, 0);
            return;
        }
        const size_t pos = probe(k, h);
        if (index_[pos] != 0) {
            // The key was removed before: it comes back at the end of the order.
            Key key = entries_[index_[pos] - 1].key;
            entries_.push_back(Entry{std::move(key), std::move(v), h});
            // The position now leads to the new entry. The old one stays in entries_ as a nil
            // without an index position until compaction, so dead_ keeps counting it, and indexed_
            // does not change because the position was already occupied.
            index_[pos] = static_cast<uint32_t>(entries_.size());
            ++live_;
            return;
        }
        entries_.push_back(Entry{makeKey(k, owned), std::move(v), h});
        index_[pos] = static_cast<uint32_t>(entries_.size());
        ++live_;
        // Keeps the index at most half full, which bounds the probe chains and guarantees the
        // empty position that ends them.
        if (++indexed_ * 2 > index_.size()) rebuild(iterating, 0);
    }

    // The entry must be live, or the counts go wrong.
    void removeAt(size_t i, bool iterating) {
        entries_[i].value = Value();
        --live_;
        ++dead_;
        // A walk goes by position, so erasing now would make it skip an entry. The nil stays until
        // afterIteration.
        if (iterating) return;
        if (index_.empty()) {
            // At most eight entries are scanned, so closing the gap at once is cheap and keeps the
            // insertion order.
            entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(i));
            --dead_;
        } else if (dead_ >= kCompactMin && dead_ > live_) {
            // With an index, erasing would shift the positions it stores, so removals gather until
            // a rebuild pays off. With 20 entries, the 16th removal leaves 16 dead against 4 live
            // and triggers it; the four that remain are then scanned without an index.
            rebuild(false, 0);
        }
    }

    // Drops removed entries (unless iterating) and indexes the live ones afresh.
    void rebuild(bool iterating, size_t minCapacity) {
        // During an iteration the dead entries stay in place, and only the index is made anew.
        if (!iterating && dead_ > 0) {
            std::erase_if(entries_, [](const Entry& e) { return e.value.isNil(); });
            dead_ = 0;
        }
        index_.clear();
        indexed_ = 0;
        // Few entries and no requested capacity: the index stays empty, which is the sign for
        // scanning mode. reserve passes a capacity to get an index before the entries arrive.
        if (entries_.size() <= kLinearMax && minCapacity == 0) return;
        index_.assign(std::max(capacityFor(live_), minCapacity), 0);
        const size_t mask = index_.size() - 1;
        for (size_t i = 0; i < entries_.size(); ++i) {
            // Dead entries get no position, so a key that returns after this is inserted as if
            // new.
            if (entries_[i].value.isNil()) continue;
            size_t pos = static_cast<size_t>(entries_[i].hash) & mask;
            // Live keys are unique, so the first empty position will do and no keys need
            // comparing.
            while (index_[pos] != 0)
                pos = (pos + 1) & mask;
            index_[pos] = static_cast<uint32_t>(i + 1);
            ++indexed_;
        }
    }

    // Copying an owned key spares building a new text from the borrowed view, which would copy its
    // characters.
    static Key makeKey(const KeyRef& k, const Key* owned) {
        if (owned) return *owned;
        if (k.kind == KeyRef::Kind::Int) return Key(k.num);
        return Key(k.text);
    }

    std::vector<Entry> entries_;
    std::vector<uint32_t> index_;  // 0 empty, else entry position + 1
    // live_ + dead_ equals entries_.size() between operations.
    size_t live_ = 0;
    size_t dead_ = 0;     // nil entries still in entries_
    size_t indexed_ = 0;  // occupied index positions
};

}  // namespace detail

using detail::KeyedPart;
using detail::KeyRef;

// Storage of a table. A record's slots follow the table in the same allocation.
class Table : public detail::Counted {
  public:
    // A null shape gives a table without slots. The slot count is read before the shape is moved
    // into the table.
    static Table* create(std::shared_ptr<const Shape> shape) {
        const size_t n = shape ? shape->size() : 0;
        const size_t bytes = sizeof(Table) + n * sizeof(Value);
        // A single allocation holds the table and then n values. That is why a Table is made and
        // freed only through create and destroy, not with plain new and delete.
        void* mem = ::operator new(bytes);
        Table* t = ::new (mem) Table(std::move(shape), n);
        // The slots start as nil.
        std::uninitialized_default_construct_n(t->slots(), n);
        return t;
    }

    static void destroy(Table* t) noexcept {
        // The size must be worked out while slotCount can still be read, and the slots must go
        // before the table that counts them.
        const size_t bytes = sizeof(Table) + t->slotCount * sizeof(Value);
        std::destroy_n(t->slots(), t->slotCount);
        t->~Table();
        ::operator delete(static_cast<void*>(t), bytes);
    }

    // The address right behind the table is a Value only by the layout create sets up; launder
    // makes it legal to reach the values there. With slotCount 0 the pointer must not be read
    // through.
    Value* slots() { return std::launder(reinterpret_cast<Value*>(this + 1)); }

    // The reference points into the table and is valid until the table changes. Integers inside
    // the array range are answered from the array even when the place is a nil hole; 0, negative
    // numbers and numbers past the end go to the keyed part.
    const Value& get(const KeyRef& k) {
        if (k.kind == KeyRef::Kind::Int) {
            if (k.num >= 1 && static_cast<uint64_t>(k.num) <= array.size())
                return array[static_cast<size_t>(k.num - 1)];
        } else if (k.kind == KeyRef::Kind::Text) {
            if (shape) {
                const int i = shape->indexOf(k.text);
                if (i >= 0) return slots()[i];
            }
        } else {
            return nilValue();
        }
        if (!keyed) return nilValue();
        const Value* v = keyed->find(k, k.hash());
        return v ? *v : nilValue();
    }

    // A key that is not an integer is taken as text here, so invalid keys have to be refused
    // earlier, as Value::store does. A field name of the shape goes to its slot and never to the
    // keyed part.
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

    // With an array of size 3, keys 1 to 3 overwrite, key 4 appends, and key 0, -1 or 5 goes to
    // the keyed part.
    void setInt(const KeyRef& k, const Key* owned, Value v) {
        const size_t n = array.size();
        if (k.num >= 1 && static_cast<uint64_t>(k.num) <= n) {
            array[static_cast<size_t>(k.num - 1)] = std::move(v);
            // Storing nil at the end shortens the array, and holes just before the end go with it:
            // clearing key 3 of {1, nil, 3} leaves size 1. The keyed part needs no look, as its
            // positive keys lie beyond the old size + 1.
            trimTail();
        } else if (k.num >= 1 && static_cast<uint64_t>(k.num) == n + 1) {
            // Keys 1..size()+1 never live in the keyed part, so a nil here has nothing to remove.
            if (v.isNil()) return;
            array.push_back(std::move(v));
            migrate();
        } else {
            setKeyed(k, owned, std::move(v));
        }
    }

    void setKeyed(const KeyRef& k, const Key* owned, Value v) {
        if (!keyed) {
            // Removing from a keyed part that does not exist must not create one.
            if (v.isNil()) return;
            keyed = std::make_unique<KeyedPart>();
        }
        // The hash is computed once here and passed along. The flag tells the keyed part to keep
        // positions fixed while a walk is running.
        keyed->set(k, k.hash(), owned, std::move(v), iterating > 0);
    }

    void trimTail() {
        while (!array.empty() && array.back().isNil())
            array.pop_back();
    }

    // After the array part grew: integer keys that now follow it move in, as in Lua.
    void migrate() {
        // Example: the array has 2 elements and the keyed part holds 4 and 5. Once key 3 is
        // appended, 4 and 5 are taken over in turn and the size becomes 5. A nil from take means
        // the next key is absent and ends the loop.
        while (keyed && keyed->live() > 0) {
            const KeyRef next = KeyRef::ofInt(static_cast<int64_t>(array.size() + 1));
            Value v = keyed->take(next, next.hash(), iterating > 0);
            if (v.isNil()) return;
            array.push_back(std::move(v));
        }
    }

    // Counts values that are not nil, so holes and unset fields are left out. It walks the array
    // and the slots, so the cost grows with them.
    size_t count() {
        size_t n = 0;
        for (const Value& v : array)
            n += v.isNil() ? 0 : 1;
        for (size_t i = 0; i < slotCount; ++i)
            n += slots()[i].isNil() ? 0 : 1;
        return n + (keyed ? keyed->live() : 0);
    }

    // Number of walks in progress; nested ones add up, and compaction waits until it is back to 0.
    uint32_t iterating = 0;
    // Fixed for life, since it also gives the size of the allocation that destroy frees.
    const size_t slotCount;
    const std::shared_ptr<const Shape> shape;
    // Key i sits at index i - 1. Holes may occur inside, but the last element is never nil.
    std::vector<Value> array;
    std::unique_ptr<KeyedPart> keyed;  // made on first keyed write

  private:
    Table(std::shared_ptr<const Shape> s, size_t n) : slotCount(n), shape(std::move(s)) {}
};

static_assert(sizeof(Value) == 16, "Value is meant to stay two words");
// Were this to fail, the first slot behind the table could be misaligned.
static_assert(sizeof(Table) % alignof(Value) == 0, "slots follow the table");

namespace detail {

// The one place that casts the untyped reference to a concrete box. Each accessor checks the type
// first and gives null for any other kind; for text, null may also mean an empty one.
struct ValueAccess {
    // Takes over the reference the caller holds; nothing is retained here, so the same pointer
    // must not be wrapped twice.
    static Value make(ValueType type, Counted* ref) {
        Value v;
        v.type_ = type;
        v.p_.ref = ref;
        return v;
    }
    static Table* table(const Value& v) {
        return v.type_ == ValueType::Table ? static_cast<Table*>(v.p_.ref) : nullptr;
    }
    static TextBox* text(const Value& v) {
        return (v.type_ == ValueType::Text || v.type_ == ValueType::Bytes)
                   ? static_cast<TextBox*>(v.p_.ref)
                   : nullptr;
    }
    static ObjectBox* object(const Value& v) {
        return v.type_ == ValueType::Object ? static_cast<ObjectBox*>(v.p_.ref) : nullptr;
    }
    // Makes a key on the same box as the value. The new key owns a reference of its own, hence the
    // retain.
    static Key keyOfText(TextBox* box) {
        retainText(box);
        return Key(Key::Shared{}, box);
    }
};

}  // namespace detail

using detail::ValueAccess;

namespace {

Value adoptTable(Table* t) {
    return ValueAccess::make(ValueType::Table, t);
}

// Keeps a table's keyed positions stable while it is walked.
class IterationGuard {
  public:
    explicit IterationGuard(Table* t) : t_(t) { ++t_->iterating; }
    ~IterationGuard() {
        // Reads the table, so the table must outlive the guard.
        if (--t_->iterating == 0 && t_->keyed) t_->keyed->afterIteration();
    }
    // A copied guard would lower the count twice.
    IterationGuard(const IterationGuard&) = delete;
    IterationGuard& operator=(const IterationGuard&) = delete;

  private:
    Table* t_;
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

// Accepts surrounding blanks, one sign, decimal or 0x integers and decimal fractions or exponents;
// the whole text must be used up. "12" gives Int 12, "1e3" gives Real 1000, and "12px" or an empty
// text gives None.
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
        // 0xFFFFFFFFFFFFFFFF becomes -1. For decimals the negative range reaches one further:
        // 9223372036854775808 is an Int only with a minus sign; without it the text goes on to be
        // read as a Real.
        if (hex || u <= kMax || (negative && u == kMax + 1)) {
            out.kind = ParsedNumber::Int;
            // Negating in unsigned arithmetic avoids the signed overflow that the smallest int64
            // would cause.
            out.i = static_cast<int64_t>(negative ? 0 - u : u);
            return out;
        }
    } else if (hex) {
        // A hex text that is malformed or longer than 64 bits is no number; it must not reach the
        // decimal parser.
        return out;
    }
    // Only digits and a point may start a number: this refuses "inf", "nan" and the like.
    if (!(s.front() == '.' || (s.front() >= '0' && s.front() <= '9'))) return out;
    double d = 0;
    const auto rd = std::from_chars(s.data(), end, d, std::chars_format::general);
    // Results out of range, such as 1e999, are refused and not turned into infinity.
    if (rd.ec != std::errc() || rd.ptr != end || !std::isfinite(d)) return out;
    out.kind = ParsedNumber::Real;
    out.d = negative ? -d : d;
    return out;
}

constexpr double kInt64Bound = 9223372036854775808.0;  // 2^63

// Cuts off the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. Callers that need a whole
// number check that themselves.
bool doubleToInt(double d, int64_t& out) {
    // The upper bound is exclusive because 2^63 itself does not fit, and the cast of a value out
    // of range would be undefined.
    if (!(d >= -kInt64Bound && d < kInt64Bound)) return false;  // also refuses NaN
    out = static_cast<int64_t>(d);
    return true;
}

std::string formatNumber(double d) {
    char buf[32];
    // Fourteen significant digits: 0.1 prints as 0.1 and 3.0 as 3. The output may therefore not
    // read back as exactly the same double.
    std::snprintf(buf, sizeof buf, "%.14g", d);
    return buf;
}

// Compares on the integer side. Converting i to double would round large values, making
// 9007199254740993 equal to 9007199254740992.0; here they differ. Fractions, NaN and infinities
// equal no integer.
bool sameNumber(int64_t i, double d) {
    int64_t whole = 0;
    return std::trunc(d) == d && doubleToInt(d, whole) && whole == i;
}

std::string demangle(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, so it has to be released with free. If
    // demangling fails, the raw type name is returned.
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

std::shared_ptr<const Shape> Shape::make(std::vector<std::string> names) {
    return std::make_shared<const Shape>(Private{}, std::move(names));
}

Shape::Shape(Private, std::vector<std::string> names) {
    keys_.reserve(names.size());
    reachable_.assign(names.size(), 1);
    for (std::string& n : names)
        keys_.emplace_back(std::move(n));
    views_.reserve(keys_.size());
    // The views point into the texts owned by keys_, so keys_ must stay unchanged as long as the
    // shape is used.
    for (const Key& k : keys_)
        views_.emplace_back(k.asText());
    if (keys_.size() > kScanMax) byName_.reserve(keys_.size());
    for (size_t i = 0; i < keys_.size(); ++i) {
        const std::string& n = keys_[i].asText();
        bool repeated = false;
        // Small shapes are scanned and need no map, matching the choice in indexOf; both must use
        // the same limit.
        if (keys_.size() > kScanMax) {
            repeated = !byName_.emplace(std::string_view(n), static_cast<int>(i)).second;
        } else {
            for (size_t j = 0; j < i && !repeated; ++j)
                repeated = keys_[j].asText() == n;
        }
        if (repeated) {
            // The first position keeps the name. With names x, y, x, indexOf("x") gives 0, and
            // position 2 can be used only through setSlot and slot.
            reachable_[i] = 0;
            logError("Shape: field name '%s' given twice; position %zu is unreachable by name",
                     n.c_str(), i);
        }
    }
}

int Shape::indexOf(std::string_view name) const {
    if (views_.size() <= kScanMax) {
        for (size_t i = 0; i < views_.size(); ++i) {
            if (views_[i] == name) return static_cast<int>(i);
        }
        return -1;
    }
    const auto it = byName_.find(name);
    return it == byName_.end() ? -1 : it->second;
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
    return adoptTable(Table::create(nullptr));
}

Value Value::array(std::initializer_list<Value> items) {
    Table* t = Table::create(nullptr);
    Value v = adoptTable(t);
    t->array.assign(items.begin(), items.end());
    t->trimTail();
    return v;
}

Value Value::record(std::shared_ptr<const Shape> shape) {
    return adoptTable(Table::create(std::move(shape)));
}

Value Value::makeObject(std::shared_ptr<void> obj, const std::type_info& type) {
    // A null object becomes nil, so a value of type Object has a box and a non-null pointer in it.
    if (!obj) return Value();
    auto box = std::make_unique<detail::ObjectBox>(std::move(obj), type);
    return ValueAccess::make(ValueType::Object, box.release());
}

// Frees the box itself without looking at the count, so it is for the last reference only. The
// value is left as nil.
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
    // The type must match exactly: asking for a base class of the stored type gives null.
    const detail::ObjectBox* box = ValueAccess::object(*this);
    return box && *box->type == type ? &box->obj : nullptr;
}

// ---- Value: conversions ----

int64_t Value::toInt(int64_t def) const {
    switch (type_) {
        case ValueType::Integer:
            return p_.i;
        case ValueType::Number: {
            int64_t i = 0;
            return doubleToInt(p_.d, i) ? i : def;
        }
        case ValueType::Text: {
            // Text is converted on demand, and a fraction is cut off: "12.7" gives 12. Bytes and
            // booleans are not converted and give the default.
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
            // Integers beyond 2^53 may be rounded here.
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
    // No truthiness as in Lua: integers, texts and nil give the default.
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
    // Serves Text and Bytes alike; any other kind reads as an empty text, as does a box-less empty
    // one. The reference lives as long as the box.
    return box ? box->text : detail::emptyText();
}

std::optional<Key> Value::asKey() const {
    switch (type_) {
        case ValueType::Integer:
            return Key(p_.i);
        case ValueType::Number: {
            int64_t i = 0;
            // Whole numbers become integer keys, so 2.0 and 2 name the same entry, while 2.5, NaN
            // and infinities are no keys.
            if (std::trunc(p_.d) == p_.d && doubleToInt(p_.d, i)) return Key(i);
            return std::nullopt;
        }
        case ValueType::Text:
            return ValueAccess::keyOfText(ValueAccess::text(*this));
        default:
            return std::nullopt;
    }
}

// Same rules as asKey but without owning anything: a text key borrows this value's characters, so
// the value must outlive the KeyRef. What cannot be a key gives the invalid kind.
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

// Reading from a value that is not a table quietly gives nil, while writes log.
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
    // Only tables take this path; for other kinds the call goes on to store, which logs that the
    // value is no table.
    if (isTable() && k.isText()) {
        // Share the key's characters instead of copying them.
        const Key key = ValueAccess::keyOfText(ValueAccess::text(k));
        // The local key keeps the characters alive while they are stored, even if `k` lives in
        // this table and the write replaces it.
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
    // Appending nil would leave a nil at the end of the array, which is not allowed there.
    if (!t || v.isNil()) return;
    t->array.push_back(std::move(v));
    t->migrate();
}

void Value::insert(int64_t pos, Value v) const {
    Table* t = tableForWrite("insert");
    if (!t) return;
    const auto n = static_cast<int64_t>(t->array.size());
    if (pos < 1 || pos > n + 1) {
        logError("Value: insert at %lld outside 1..%lld ignored", static_cast<long long>(pos),
                 static_cast<long long>(n + 1));
        return;
    }
    // Elements from pos on move up by one, but keyed integers keep their keys. With size 2 and a
    // keyed 4, an insertion makes the size 3, and migrate then takes 4 into the array.
    t->array.insert(t->array.begin() + (pos - 1), std::move(v));
    // A nil inserted at the end is dropped again; further inside it stays as a hole.
    t->trimTail();
    t->migrate();
}

Value Value::remove(int64_t pos) const {
    Table* t = tableForWrite("remove");
    if (!t) return Value();
    const auto n = static_cast<int64_t>(t->array.size());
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
    Value out = std::move(t->array[static_cast<size_t>(pos - 1)]);
    // Later elements move down by one, so removing position 1 from {10, 20, 30} leaves {20, 30}.
    // Keyed integers do not move.
    t->array.erase(t->array.begin() + (pos - 1));
    // The new last element may be a former hole.
    t->trimTail();
    return out;
}

void Value::reserve(size_t arrayCount, size_t keyedCount) const {
    Table* t = tableForWrite("reserve");
    if (!t) return;
    t->array.reserve(arrayCount);
    if (keyedCount > 0) {
        if (!t->keyed) t->keyed = std::make_unique<KeyedPart>();
        t->keyed->reserve(keyedCount, t->iterating > 0);
    }
}

int64_t Value::size() const {
    const Table* t = tableOrNull();
    // The array length with its holes: {1, nil, 3} has size 3 but count 2. Keyed entries and
    // record fields are not included.
    return t ? static_cast<int64_t>(t->array.size()) : 0;
}

size_t Value::count() const {
    Table* t = tableOrNull();
    return t ? t->count() : 0;
}

bool Value::empty() const {
    return count() == 0;
}

// Visits array, then record fields, then keyed entries in insertion order; a false result from the
// callback stops the walk.
void Value::forEachEntry(EntryFn fn, void* ctx) const {
    Table* t = tableOrNull();
    if (!t) return;
    const Value keep(*this);  // the callback may drop the last other reference
    // Declared after `keep` so that it is destroyed first: its destructor still uses the table.
    const IterationGuard guard(t);
    // Entries are copied before the call: the callback may overwrite or remove them.
    for (size_t i = 0; i < t->array.size(); ++i) {
        if (t->array[i].isNil()) continue;
        const Value v = t->array[i];
        if (!fn(ctx, Key(static_cast<int64_t>(i + 1)), v)) return;
    }
    for (size_t i = 0; i < t->slotCount; ++i) {
        // Slots exist only with a shape, so it is not null here. Fields hidden by a repeated name
        // are passed over, since their key would lead to another slot.
        if (t->slots()[i].isNil() || !t->shape->reachable(i)) continue;
        const Value v = t->slots()[i];
        if (!fn(ctx, t->shape->key(i), v)) return;
    }
    // The part and its length are read afresh in each round because the callback may create the
    // part or add to it; entries added behind the current position are visited too.
    for (size_t i = 0; t->keyed && i < t->keyed->entries().size(); ++i) {
        const KeyedPart::Entry& e = t->keyed->entries()[i];
        if (e.value.isNil()) continue;
        // The entry reference may dangle once the callback inserts, so key and value are both
        // copied.
        const Key k = e.key;
        const Value v = e.value;
        if (!fn(ctx, k, v)) return;
    }
}

const std::shared_ptr<const Shape>& Value::shape() const {
    static const std::shared_ptr<const Shape> none;
    const Table* t = tableOrNull();
    return t ? t->shape : none;
}

// Goes by position and never touches the shape. Storing nil clears the field, but the slot
// remains.
void Value::setSlot(size_t i, Value v) const {
    Table* t = tableForWrite("setSlot");
    if (!t) return;
    if (i >= t->slotCount) {
        logError("Value: slot %zu outside a record of %zu fields ignored", i, t->slotCount);
        return;
    }
    t->slots()[i] = std::move(v);
}

const Value& Value::slot(size_t i) const {
    Table* t = tableOrNull();
    if (!t) return nilValue();
    if (i >= t->slotCount) {
        logError("Value: slot %zu read outside a record of %zu fields", i, t->slotCount);
        return nilValue();
    }
    return t->slots()[i];
}

// ---- Value: copies ----

namespace {

// Copies one level: nested tables are shared with the source. The shape is shared as well, being
// constant.
Table* copyTableShallow(Table* src) {
    Table* t = Table::create(src->shape);
    for (size_t i = 0; i < src->slotCount; ++i)
        t->slots()[i] = src->slots()[i];
    t->array = src->array;
    if (src->keyed && src->keyed->live() > 0) {
        t->keyed = std::make_unique<KeyedPart>();
        t->keyed->reserve(src->keyed->live(), false);
        for (const KeyedPart::Entry& e : src->keyed->entries()) {
            // Stored hashes are reused, insertion order is kept and removed entries are left
            // behind.
            if (!e.value.isNil()) t->keyed->appendUnique(e.key, e.value, e.hash);
        }
    }
    return t;
}

// Keeps the structure of the source: a table reached twice is copied once, and both places in the
// result refer to that copy. One copier belongs to one call of deepCopy.
class DeepCopier {
  public:
    Value copy(const Value& v) {
        Table* src = ValueAccess::table(v);
        if (!src) return v;  // text is immutable, objects stay shared
        if (const auto it = done_.find(src); it != done_.end()) return it->second;
        // Register before descending so that cycles find the copy.
        Table* t = Table::create(src->shape);
        Value out = adoptTable(t);
        done_.emplace(src, out);
        for (size_t i = 0; i < src->slotCount; ++i)
            t->slots()[i] = copy(src->slots()[i]);
        t->array.reserve(src->array.size());
        for (size_t i = 0; i < src->array.size(); ++i)
            t->array.push_back(copy(src->array[i]));
        if (src->keyed && src->keyed->live() > 0) {
            t->keyed = std::make_unique<KeyedPart>();
            t->keyed->reserve(src->keyed->live(), false);
            for (size_t i = 0; i < src->keyed->entries().size(); ++i) {
                const KeyedPart::Entry& e = src->keyed->entries()[i];
                if (e.value.isNil()) continue;
                const Key k = e.key;
                const uint64_t h = e.hash;
                Value c = copy(e.value);
                t->keyed->appendUnique(k, std::move(c), h);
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
    // A value that is not a table is returned as it is, and an object is still the same object.
    return src ? adoptTable(copyTableShallow(src)) : *this;
}

Value Value::deepCopy() const {
    DeepCopier copier;
    return copier.copy(*this);
}

// ---- Value: equality and dumps ----

bool operator==(const Value& a, const Value& b) {
    // An integer equals a number of the same value, so 1 == 1.0. Text and bytes are different
    // types and never equal, even with the same content.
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
            // The pointer test saves comparing characters when both share a box, and it also
            // covers two empty texts.
            return a.p_.ref == b.p_.ref || a.textRef() == b.textRef();
        case ValueType::Table:
            // Tables compare by identity: two tables with the same entries are not equal.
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
    // Moves the output away, so a Dumper is meant for a single run.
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
                    // Where char is signed, UTF-8 bytes are negative and would pass as control
                    // characters without the cast.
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

    // Produces [5]= for an integer, name= for an identifier and ["two words"]= for any other text.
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
        // Tested when a value begins, so a long text that starts below the limit is still written
        // in full.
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
                // Shows the first 32 bytes in hex after the full length: the two bytes 01 and ff
                // give bytes[2]:01ff.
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
        // path_ holds just the tables being written at this moment. A table that contains itself
        // shows as <cycle>, while one that appears twice side by side is written out twice.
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
        for (size_t i = 0; i < t->array.size(); ++i) {
            sep();
            write(t->array[i], depth + 1);
        }
        for (size_t i = 0; i < t->slotCount; ++i) {
            if (t->slots()[i].isNil() || !t->shape->reachable(i)) continue;
            sep();
            writeKey(t->shape->key(i));
            write(t->slots()[i], depth + 1);
        }
        if (t->keyed) {
            for (const KeyedPart::Entry& e : t->keyed->entries()) {
                if (e.value.isNil()) continue;
                sep();
                writeKey(e.key);
                write(e.value, depth + 1);
            }
        }
        out_ += '}';
        // Leaving the path here lets the same table be written again elsewhere.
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
