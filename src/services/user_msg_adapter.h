#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace services {

class MsgReader;

namespace detail {

// The one message under construction (user_msg_adapter.cpp). The message is bytes[0, used); the
// vector runs ahead of it, so that a write stores into room already there. The writer's fast
// ways below store into it inline; anything out of the ordinary goes to the functions there.
struct Outgoing {
    std::vector<uint8_t> bytes;
    size_t used = 0;
    bool begun = false;
    bool header = false;
    size_t lastFrame = 0;  // the size of the last frame finished: the next one reserves as much

    // `n` writable bytes at the end of the message; kept once `used` takes them.
    [[gnu::always_inline]] uint8_t* room(size_t n) {
        if (bytes.size() - used < n) grow(n);
        return bytes.data() + used;
    }
    // Into the capacity reserved a step at a time: the new bytes are zeroed, and a step this
    // small is zeroed with wide stores where the whole reserve at once takes a byte loop.
    [[gnu::noinline]] void grow(size_t n) {
        bytes.resize(std::max(used + n, std::min(bytes.capacity(), bytes.size() + kGrowStep)));
    }
    static constexpr size_t kGrowStep = 2048;
};
extern Outgoing g_outgoing;

constexpr size_t kLengthField = 4;
constexpr size_t kMaxFrameBody = size_t{8} << 20;  // GameNet::kMaxFrameBody

}  // namespace detail

// A run of scalar fields compiled once from its letters and the positions of its values in a
// record (the encoders' fast path, UserMsgAdapter::WriteRun).
class FieldRun {
  public:
    // `slots[k]` is where the value of letter k lies; letters and slots have the same length.
    FieldRun(std::string letters, std::vector<uint32_t> slots);
    // A literal format compiled once: letter k takes value k (UserMsgAdapter::WriteFMT).
    explicit FieldRun(std::string letters);

    const std::string& letters() const { return letters_; }
    const std::vector<uint32_t>& slots() const { return slots_; }
    // Whether every letter is an integer letter (FrameCursor::putIntegers takes such a run), and
    // then its size on the wire; one past the highest slot.
    bool allIntegers() const { return !ops_.empty(); }
    struct Op;
    std::span<const Op> integerOps() const { return ops_; }
    size_t integerBytes() const { return integerBytes_; }
    size_t slotEnd() const { return slotEnd_; }

    // One integer letter of the run, as the writer's fast way uses it.
    struct Op {
        uint32_t offset;  // of the value in the record: its slot times the size of a Value
        uint16_t width;   // bytes on the wire
        uint16_t shift;   // 64 - 8 * width: the wanted bytes to the top
        int64_t min;
        uint64_t span;  // max - min: one unsigned compare checks the range
    };

  private:
    friend class UserMsgAdapter;
    friend class FrameCursor;
    std::string letters_;
    std::vector<uint32_t> slots_;
    std::vector<Op> ops_;      // empty unless every letter is an integer letter
    std::vector<Op> mixed_;    // else every letter, when each is an integer, text or block letter
    size_t integerBytes_ = 0;  // the run's size on the wire when it is all integers
    size_t slotEnd_ = 0;       // one past the highest slot
    bool inOrder_ = false;     // slot k for letter k
};

// The end of the message under construction held by a writer that stores many fields in a row
// (the list encoder's loop): where the next byte goes and how far it may store, room and frame
// limit in one. While it is open the message's own length is stale: close() before any other
// write, open() again after it.
class FrameCursor {
  public:
    // False when the frame has no header (yet, or no more after a WriteBegin): the cursor then
    // has no room, and every write takes the writer's own way, which reports it.
    [[gnu::always_inline]] bool open() {
        load();
        if (detail::g_outgoing.header) [[likely]]
            return true;
        end_ = p_;
        return false;
    }
    [[gnu::always_inline]] void close() const {
        detail::Outgoing& o = detail::g_outgoing;
        o.used = static_cast<size_t>(p_ - o.bytes.data());
    }
    // Room for `n` bytes and 8 to spare within the frame's limit, grown when needed; false
    // (nothing changed) when `n` more would pass the limit or the frame has no header: the
    // caller takes the writer's checked way.
    [[gnu::always_inline]] bool reserve(size_t n) {
        if (static_cast<size_t>(end_ - p_) >= n + 8) return true;
        // Out of line by value, so that the cursor stays in registers.
        const Ends grown = grow(p_, n);
        if (!grown.p) return false;
        p_ = grown.p;
        end_ = grown.end;
        return true;
    }
    // A list's count, up to 65535, in room reserved.
    [[gnu::always_inline]] void putCount(size_t count) {
        p_[0] = static_cast<uint8_t>(count >> 8);
        p_[1] = static_cast<uint8_t>(count);
        p_ += 2;
    }
    // A run of integer letters (allIntegers) with its values from `values`, in room reserved for
    // it: true with the bytes kept; false, nothing kept, when a value is no integer or does not
    // fit, which the checked way (UserMsgAdapter::WriteRun) then reports.
    [[gnu::always_inline]] inline bool putIntegers(const FieldRun& run,
                                                   const engine::Value* values);
    // The same with the run's integer ops held by the caller (integerOps), as a loop keeps them
    // in registers over the stores.
    [[gnu::always_inline]] inline bool putIntegers(const FieldRun::Op* ops,
                                                   const FieldRun::Op* opsEnd,
                                                   const engine::Value* values);

  private:
    struct Ends {
        uint8_t* p;
        uint8_t* end;
    };
    [[gnu::always_inline]] static Ends ends() {
        detail::Outgoing& o = detail::g_outgoing;
        // A store of n bytes needs 8 to spare in the vector, and keeps the body to its limit.
        return {o.bytes.data() + o.used,
                o.bytes.data() +
                    std::min(o.bytes.size(), detail::kLengthField + detail::kMaxFrameBody + 8)};
    }
    [[gnu::always_inline]] void load() {
        const Ends e = ends();
        p_ = e.p;
        end_ = e.end;
    }
    // The message closed at `p` and grown for `n` bytes; {null, null} at the frame's limit or
    // without a header.
    static Ends grow(uint8_t* p, size_t n);

    uint8_t* p_ = nullptr;
    uint8_t* end_ = nullptr;
};

// The message writer: plain functions over the one outgoing message under construction
// (WriteBegin … Send). Every function gives true on success; a send stops at the first false.
// The wire format is in docs/protocol.md.
class UserMsgAdapter {
  public:
    // Starts a new outgoing message, dropping any unsent one.
    static bool WriteBegin();
    // Writes the frame header: the message number and the header flag (always 0 from the client).
    static bool WriteHeader(uint32_t number, uint32_t flag);
    // Writes one value per letter, in order (letters C c H h I i l s b). A value that does not
    // fit its letter fails the write (logged) and nothing of this call is kept.
    static bool WriteFMT(std::string_view letters, const engine::Value* values, size_t count);
    static bool WriteFMT(std::string_view letters, std::initializer_list<engine::Value> values) {
        return WriteFMT(letters, values.begin(), values.size());
    }
    // WriteFMT of a literal format compiled once (a FieldRun of its letters alone): the same
    // bytes, checks and log, without reading the letters again.
    [[gnu::always_inline]] static bool WriteFMT(const FieldRun& format, const engine::Value* values,
                                                size_t count) {
        if (format.inOrder_ && values && count == format.slots_.size())
            return WriteRun(format, std::span<const engine::Value>(values, count));
        return WriteFMT(std::string_view(format.letters()), values, count);
    }
    // A list's element count; false when it does not fit 16 bits.
    [[gnu::always_inline]] static bool WriteUShort(size_t count) {
        detail::Outgoing& o = detail::g_outgoing;
        if (!o.header || count > 65535 || o.used + 2 - detail::kLengthField > detail::kMaxFrameBody)
            return writeUShortChecked(count);  // writes or logs the fault
        uint8_t* p = o.room(2);
        p[0] = static_cast<uint8_t>(count >> 8);
        p[1] = static_cast<uint8_t>(count);
        o.used += 2;
        return true;
    }
    // WriteFMT of a compiled run with the values of `record` at the run's slots (absent past its
    // end): the same bytes, checks and log, without gathering the values.
    [[gnu::always_inline]] static bool WriteRun(const FieldRun& run,
                                                std::span<const engine::Value> record) {
        detail::Outgoing& o = detail::g_outgoing;
        // A record shorter than the run reads nil past its end: the checked way does that.
        if (!run.ops_.empty() && o.header && record.size() >= run.slotEnd_ &&
            putIntegerRun(o, run, record.data()))
            return true;
        return writeRunChecked(run, record);
    }
    // A list of records whose every field is in `run`: WriteUShort of the element count, then
    // WriteRun of each element's slots, while the elements are records of `shape`. `done`
    // counts the elements written; at one of another shape it stops with true, and the caller
    // writes that element and the rest. False at the first failed write.
    [[gnu::always_inline]] static bool WriteRunList(const FieldRun& run,
                                                    std::span<const engine::Value> elements,
                                                    const engine::Shape* shape, size_t& done) {
        done = 0;
        detail::Outgoing& o = detail::g_outgoing;
        const size_t count = elements.size();
        size_t n = 0;
        bool counted = false;
        // Records of `shape` all have its slots: whether they reach the run's end is looked at
        // once for the list.
        if (!run.ops_.empty() && shape && shape->size() >= run.slotEnd_ && o.header &&
            count <= 65535) {
            // The count and the whole list in room taken once, with one look at the frame limit
            // at its end. The run's ops are held here: the stores into the frame could otherwise
            // be taken to change them.
            const FieldRun::Op* const ops = run.ops_.data();
            const FieldRun::Op* const opsEnd = ops + run.ops_.size();
            uint8_t* const begin = o.room(2 + count * run.integerBytes_ + 8);
            begin[0] = static_cast<uint8_t>(count >> 8);
            begin[1] = static_cast<uint8_t>(count);
            uint8_t* p = begin + 2;
            for (; n < count; ++n) {
                const engine::Value& element = elements[n];
                if (element.shapePtr() != shape ||
                    !putIntegers(ops, opsEnd, element.slots().data(), p))
                    break;
            }
            const size_t used = o.used + static_cast<size_t>(p - begin);
            if (used - detail::kLengthField <= detail::kMaxFrameBody) {
                o.used = used;
                counted = true;
            } else {
                n = 0;  // none kept: the checked way below meets the limit and reports it
            }
        }
        if (!counted && !WriteUShort(count)) return false;
        for (; n < elements.size(); ++n) {
            const engine::Value& element = elements[n];
            if (!shape || element.shapePtr() != shape) break;
            if (!WriteRun(run, element.slots())) {
                done = n;
                return false;
            }
        }
        done = n;
        return true;
    }
    // Finishes the frame and hands it to the connection `connection` (GameNet's game_net_id).
    static bool Send(int connection);

    // The bytes of the message under construction (header included), for tests and tools; read
    // it again after a later write.
    static const std::vector<uint8_t>& pending();
    // Finishes the message under construction into a complete frame without sending it.
    static std::vector<uint8_t> takeFrame();

  private:
    friend class FrameCursor;
    // A run of integer letters straight into the message, when every value is an integer (or
    // nil) that fits its letter and the frame keeps within its limit: true with the bytes kept.
    // False, with nothing kept, for anything else, which the checked way then writes or logs.
    // Every store writes 8 bytes and keeps its width, so the run takes 8 bytes to spare.
    [[gnu::always_inline]] static bool putIntegerRun(detail::Outgoing& o, const FieldRun& run,
                                                     const engine::Value* values) {
        uint8_t* p = o.room(run.integerBytes_ + 8);
        const FieldRun::Op* const ops = run.ops_.data();
        if (!putIntegers(ops, ops + run.ops_.size(), values, p)) return false;
        if (o.used + run.integerBytes_ - detail::kLengthField > detail::kMaxFrameBody) return false;
        o.used += run.integerBytes_;
        return true;
    }
    // The run's integers stored from `p` on, which has room for them and 8 bytes more; `p` moves
    // past them only when every one fits.
    [[gnu::always_inline]] static bool putIntegers(const FieldRun::Op* ops,
                                                   const FieldRun::Op* opsEnd,
                                                   const engine::Value* values, uint8_t*& p) {
        uint8_t* q = p;
        const char* base = reinterpret_cast<const char*>(values);
        for (; ops != opsEnd; ++ops) {
            const FieldRun::Op& op = *ops;
            const auto& v = *reinterpret_cast<const engine::Value*>(base + op.offset);
            int64_t n = 0;
            if (v.isInt()) [[likely]] {
                n = v.toInt();
            } else if (!v.isNil()) {
                return false;
            }
            if (static_cast<uint64_t>(n) - static_cast<uint64_t>(op.min) > op.span) return false;
            uint64_t be = static_cast<uint64_t>(n) << op.shift;
            if constexpr (std::endian::native == std::endian::little) be = __builtin_bswap64(be);
            std::memcpy(q, &be, 8);
            q += op.width;
        }
        p = q;
        return true;
    }
    // The same writes, every value and limit checked, each fault logged.
    static bool writeRunChecked(const FieldRun& run, std::span<const engine::Value> record);
    static bool writeUShortChecked(size_t count);

  public:
    // Reader side: how a `D|<record>|` token of ReadFMT is decoded. The message codec installs
    // it; it reads one nested record at the reader's position and gives it (nil on failure).
    using RecordDecoder = std::function<engine::Value(std::string_view recordName, MsgReader&)>;
    static void setRecordDecoder(RecordDecoder decoder);
    static const RecordDecoder& recordDecoder();
};

bool FrameCursor::putIntegers(const FieldRun& run, const engine::Value* values) {
    const FieldRun::Op* const ops = run.ops_.data();
    return UserMsgAdapter::putIntegers(ops, ops + run.ops_.size(), values, p_);
}

bool FrameCursor::putIntegers(const FieldRun::Op* ops, const FieldRun::Op* opsEnd,
                              const engine::Value* values) {
    return UserMsgAdapter::putIntegers(ops, opsEnd, values, p_);
}

// Reads the fields of one frame body. It never reads past the body: a read beyond the end
// marks the reader truncated and gives nothing.
class MsgReader {
  public:
    MsgReader(const uint8_t* data, size_t size);

    // One value per letter or `D|<record>|` token, in order; empty when no data is left at the
    // start. Values that cannot be read are absent (the vector is shorter) and mark truncation.
    std::vector<engine::Value> ReadFMT(std::string_view format);

    // Typed reads for the codec's fast path; each gives false (and marks truncation) when the
    // body ends first. Truncation sticks: once marked, every later read fails.
    bool readU8(uint8_t& v);
    bool readI8(int8_t& v);
    bool readU16(uint16_t& v);
    bool readI16(int16_t& v);
    bool readU32(uint32_t& v);
    bool readI32(int32_t& v);
    bool readI64(int64_t& v);
    bool readText(engine::Value& v);   // s: 16-bit length, then bytes
    bool readBytes(engine::Value& v);  // b: 32-bit length, then bytes
    // Reads one value of a scalar letter into v; false on truncation or an unknown letter.
    bool readLetter(char letter, engine::Value& v);

    // Takes n values from the frame's budget (GameNet::kMaxFrameValues) before a record
    // decoder allocates them; false once the budget is spent.
    bool chargeValues(size_t n);

    size_t remaining() const { return size_ - pos_; }
    size_t position() const { return pos_; }
    bool truncated() const { return truncated_; }
    void markTruncated() { truncated_ = true; }
    bool atEnd() const { return pos_ >= size_; }

  private:
    bool need(size_t n);

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    size_t budget_;
    bool truncated_ = false;
};

}  // namespace services
