/*
 * Builds outgoing binary messages in one shared buffer and decodes incoming ones, both big-endian
 * and driven by format letters. A message goes through WriteBegin, WriteHeader, its value writes,
 * then Send or takeFrame, which fill in the length and start the state afresh. Writes try a fast
 * path for plain integers and fall back to writeValue, which converts, checks and logs; a failed
 * write sets `used` back to where it began, so the message stays as it was. MsgReader walks a byte
 * range and, after the first short read, refuses all further ones.
 */
#include "services/user_msg_adapter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "services/game_net.h"

namespace services {

// Constant-initialised: no guard on every write.
constinit detail::Outgoing detail::g_outgoing;

namespace {

using detail::kLengthField;
using detail::Outgoing;
// The limit exists as two constants; the build stops here if one is changed without the other.
static_assert(detail::kMaxFrameBody == GameNet::kMaxFrameBody);

// A message reserves at most this much up front; a longer one grows as it goes.
constexpr size_t kMaxReserve = 256 * 1024;

Outgoing& outgoing() {
    return detail::g_outgoing;
}

UserMsgAdapter::RecordDecoder& decoderSlot() {
    // One decoder serves the whole process; it is created on first use and stays empty until
    // setRecordDecoder fills it.
    static UserMsgAdapter::RecordDecoder decoder;
    return decoder;
}

// Appends the low `bytes` bytes of v, highest first: 258 in two bytes gives 01 02. A negative
// number arrives as its two's complement, so -1 in two bytes gives FF FF.
void putBE(Outgoing& out, uint64_t v, int bytes) {
    uint8_t* p = out.room(static_cast<size_t>(bytes));
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        *p++ = static_cast<uint8_t>(v >> shift);
    out.used += static_cast<size_t>(bytes);
}

// Long texts and blocks are named by size: a log line must not carry megabytes.
std::string describeValue(const engine::Value& v) {
    // Only texts and blocks longer than 48 bytes are shortened to a size; other values print in
    // full.
    if ((v.isText() || v.isBytes()) && v.textRef().size() > 48)
        return engine::formatText("%s of %zu bytes", v.typeName(), v.textRef().size());
    return v.debugString();
}

struct Range {
    int64_t min;
    int64_t max;
};

// Gives the limits of an integer letter; false means that the letter is no integer letter, which
// writeValue uses to go on to texts and blocks.
bool integerRange(char letter, Range& r) {
    switch (letter) {
        case 'C':
            r = {0, 255};
            return true;
        case 'c':
            r = {-128, 127};
            return true;
        case 'H':
            r = {0, 65535};
            return true;
        case 'h':
            r = {-32768, 32767};
            return true;
        case 'I':
            r = {0, 4294967295LL};
            return true;
        case 'i':
            r = {-2147483648LL, 2147483647LL};
            return true;
        case 'l':
            r = {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
            return true;
        default:
            return false;
    }
}

int byteWidth(char letter) {
    switch (letter) {
        case 'C':
        case 'c':
            return 1;
        case 'H':
        case 'h':
            return 2;
        case 'I':
        case 'i':
            return 4;
        default:
            // Stands for 'l'. Callers must have had the letter accepted by integerRange first, as
            // an unknown one would get 8 too.
            return 8;
    }
}

// A whole double inside the 64-bit range; 2^63 itself is outside.
bool wholeDouble(double d, int64_t& out, const char*& why) {
    // Infinity equals its own truncation, so the whole-number test alone would let it through.
    if (!std::isfinite(d) || std::trunc(d) != d) {
        why = "not a whole number";
        return false;
    }
    // Converting a double outside the range to int64_t is undefined, so this must come before the
    // cast. The lower bound is a valid value, the upper one is the first that is not.
    if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) {
        why = "out of range";
        return false;
    }
    out = static_cast<int64_t>(d);
    return true;
}

// Reads a value as a 64-bit integer without rounding. Nil counts as 0; on failure `why` points to
// a fixed phrase for the log line. The letter's own, narrower range is left to the caller.
bool integerOf(const engine::Value& v, int64_t& out, const char*& why) {
    switch (v.type()) {
        case engine::ValueType::Nil:
            out = 0;
            return true;
        case engine::ValueType::Integer:
            out = v.toInt();
            return true;
        case engine::ValueType::Number:
            return wholeDouble(v.toNumber(), out, why);
        case engine::ValueType::Text: {
            // A view into the value's own text; trimming blanks moves only the view's ends.
            std::string_view s = v.textRef();
            while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
                s.remove_prefix(1);
            while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
                s.remove_suffix(1);
            // Decimal texts only (a sign, digits, a fraction, an exponent; no hexadecimal). Plain
            // digits are read exactly, never through a double, so nothing is rounded to fit.
            std::string_view digits = s;
            const bool negative = !digits.empty() && digits.front() == '-';
            if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
                digits.remove_prefix(1);
            }
            const auto allDigits = [](std::string_view t) {
                for (char c : t) {
                    if (c < '0' || c > '9') return false;
                }
                return true;
            };
            // The text is cut into whole part, fraction and exponent: "-12.50e3" gives "12", "50"
            // and "3", the minus being kept in `negative`. Without an exponent e is npos, and
            // substr(0, e) takes everything.
            const size_t e = digits.find_first_of("eE");
            const std::string_view mantissa = digits.substr(0, e);
            const size_t dot = mantissa.find('.');
            const std::string_view whole = mantissa.substr(0, dot);
            const std::string_view fraction =
                dot == std::string_view::npos ? std::string_view() : mantissa.substr(dot + 1);
            std::string_view exponent =
                e == std::string_view::npos ? std::string_view() : digits.substr(e + 1);
            if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) {
                exponent.remove_prefix(1);
            }
            // At least one digit is needed before the point, so ".5" is refused while "5." passes.
            // An 'e' must be followed by digits, so "1e" and "1e+" are refused.
            if (whole.empty() || !allDigits(whole) || !allDigits(fraction) ||
                (e != std::string_view::npos && (exponent.empty() || !allDigits(exponent)))) {
                why = "not a number";
                return false;
            }
            if (e != std::string_view::npos) {
                // Through a double, which is exact only up to 2^53.
                const double d = v.toNumber(std::numeric_limits<double>::quiet_NaN());
                // NaN is the fallback for a text that toNumber cannot read. "1.5e1" gives 15,
                // while "1e16" is refused because neighbouring whole numbers near it share one
                // double.
                if (std::isnan(d) || std::fabs(d) > 9007199254740992.0) {
                    why = "not an exact whole number";
                    return false;
                }
                return wholeDouble(d, out, why);
            }
            // A fraction of zeros changes nothing, so "12.00" is 12 and "12.5" is refused.
            if (fraction.find_first_not_of('0') != std::string_view::npos) {
                why = "not a whole number";
                return false;
            }
            // from_chars takes a minus but no plus, so the text is put together again from the
            // whole part, with only a minus restored.
            const std::string text = std::string(negative ? "-" : "").append(whole);
            const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
            if (ec != std::errc() || ptr != text.data() + text.size()) {
                why = "out of range";
                return false;
            }
            return true;
        }
        default:
            why = "not a number";
            return false;
    }
}

// Gives the text form of a value for 's' and 'b'. Nil becomes the empty text; a type outside these
// cases is refused, with `out` untouched.
bool textOf(const engine::Value& v, std::string& out) {
    switch (v.type()) {
        case engine::ValueType::Nil:
            out.clear();
            return true;
        case engine::ValueType::Text:
        case engine::ValueType::Bytes:
        case engine::ValueType::Integer:
        case engine::ValueType::Number:
            out = v.toText();
            return true;
        default:
            return false;
    }
}

// Writes one value with all conversions and checks, and logs a refusal with the letter's place in
// the format. Nothing is appended before the value has passed, so a failure leaves `used`
// unchanged.
bool writeValue(Outgoing& out, char letter, const engine::Value& v, size_t index,
                std::string_view letters) {
    const char* why = nullptr;
    Range range{};
    if (integerRange(letter, range)) {
        int64_t n = 0;
        if (integerOf(v, n, why)) {
            if (n >= range.min && n <= range.max) {
                // The range test is done, so cutting n to the letter's width loses nothing.
                putBE(out, static_cast<uint64_t>(n), byteWidth(letter));
                return true;
            }
            why = "out of range";
        }
    } else if (letter == 's' || letter == 'b') {
        // Texts and blocks are written from where they lie; numbers as their decimal text.
        std::string composed;
        std::string_view text;
        bool isText = true;
        if (v.isText() || v.isBytes()) {
            text = v.textRef();
        } else if (textOf(v, composed)) {
            text = composed;
        } else {
            isText = false;
        }
        // The limit follows from the prefix: 's' has a 2-byte length, so 65535 is its largest; 'b'
        // has a 4-byte length and is bounded by the frame instead.
        const size_t limit = letter == 's' ? 65535 : GameNet::kMaxFrameBody;
        if (!isText) {
            why = "not a text";
        } else if (text.size() > limit) {
            why = letter == 's' ? "longer than 65535 bytes" : "larger than the frame limit";
        } else {
            putBE(out, text.size(), letter == 's' ? 2 : 4);
            // The prefix was counted by putBE, so room() now gives the place right behind it. An
            // empty text may have a null data pointer, which memcpy must not be given.
            if (!text.empty()) std::memcpy(out.room(text.size()), text.data(), text.size());
            out.used += text.size();
            return true;
        }
    } else {
        why = "unknown letter";
    }
    engine::logError(
        "UserMsgAdapter.WriteFMT: letter '%c' (position %zu of \"%.*s\") cannot take %s: %s",
        letter, index + 1, static_cast<int>(letters.size()), letters.data(),
        describeValue(v).c_str(), why);
    return false;
}

bool requireHeader(const char* what) {
    // `header` is set only after WriteBegin and WriteHeader both succeeded, so this one flag
    // stands for both steps.
    if (outgoing().header) return true;
    engine::logError("UserMsgAdapter.%s: no message begun (WriteBegin and WriteHeader first)",
                     what);
    return false;
}

[[gnu::noinline]] bool frameLimitExceeded(const char* what, size_t mark) {
    Outgoing& o = outgoing();
    engine::logError("UserMsgAdapter.%s: the message would exceed the frame limit of %zu bytes",
                     what, GameNet::kMaxFrameBody);
    // Cuts off the write that went over the limit; what was written before it remains and the
    // message can still be sent.
    o.used = mark;
    return false;
}

// The frame limit counts everything after the length field.
bool withinFrameLimit(const char* what, size_t mark) {
    // Needs a written header: with fewer bytes than the length field the unsigned subtraction
    // would wrap.
    if (outgoing().used - kLengthField <= GameNet::kMaxFrameBody) return true;
    return frameLimitExceeded(what, mark);
}

// Closes the message and hands its bytes over. Callers check for a header first, since the length
// is written over the bytes that WriteHeader set aside.
std::vector<uint8_t> finish() {
    Outgoing& o = outgoing();
    std::vector<uint8_t> frame = std::move(o.bytes);
    // The buffer is kept larger than the message, so the spare bytes behind `used` are cut off
    // before the length is taken.
    frame.resize(o.used);
    const uint32_t length = static_cast<uint32_t>(frame.size() - kLengthField);
    for (size_t i = 0; i < kLengthField; ++i)
        frame[i] = static_cast<uint8_t>(length >> (8 * (kLengthField - 1 - i)));
    // A fresh state makes the moved-out buffer usable again. The frame size is stored after this,
    // or the reset would erase it; the next WriteHeader sizes its reservation by it.
    o = Outgoing{};
    o.lastFrame = frame.size();
    return frame;
}

// The integer letters: byte width and range; width 0 for any other letter.
struct IntegerLetter {
    int width = 0;
    int64_t min = 0;
    int64_t max = 0;
    int shift = 0;      // 64 - 8 * width: the wanted bytes to the top
    uint64_t span = 0;  // max - min: one unsigned compare checks the range
};

constexpr IntegerLetter integerLetter(int width, int64_t min, int64_t max) {
    return {width, min, max, 64 - 8 * width,
            static_cast<uint64_t>(max) - static_cast<uint64_t>(min)};
}

// Indexed by the letter's byte. Entries not set here keep width 0, which sends 's', 'b' and
// unknown letters to the checked way. The ranges must agree with integerRange and byteWidth, or
// the two ways would accept different values.
constexpr std::array<IntegerLetter, 256> kIntegerLetters = [] {
    std::array<IntegerLetter, 256> t{};
    t['C'] = integerLetter(1, 0, 255);
    t['c'] = integerLetter(1, -128, 127);
    t['H'] = integerLetter(2, 0, 65535);
    t['h'] = integerLetter(2, -32768, 32767);
    t['I'] = integerLetter(4, 0, 4294967295LL);
    t['i'] = integerLetter(4, -2147483648LL, 2147483647LL);
    t['l'] =
        integerLetter(8, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    return t;
}();

uint64_t byteSwap(uint64_t v) {
    return __builtin_bswap64(v);
}

// Letters WriteFMT stores per look at the room left.
constexpr size_t kBatch = 32;

}  // namespace

bool UserMsgAdapter::WriteBegin() {
    Outgoing& o = outgoing();
    // Drops a message begun but not sent; clear() keeps the vector's memory for the new one.
    o.bytes.clear();
    o.used = 0;
    o.begun = true;
    o.header = false;
    return true;
}

bool UserMsgAdapter::WriteHeader(uint32_t number, uint32_t flag) {
    Outgoing& o = outgoing();
    if (!o.begun) {
        engine::logError("UserMsgAdapter.WriteHeader(%u): no WriteBegin before it", number);
        return false;
    }
    if (o.header) {
        engine::logError("UserMsgAdapter.WriteHeader(%u): the header is already written", number);
        return false;
    }
    // The number gets two bytes on the wire and the flag one, so larger values are refused rather
    // than cut.
    if (number > 65535 || flag > 255) {
        engine::logError("UserMsgAdapter.WriteHeader: number %u or flag %u out of range", number,
                         flag);
        return false;
    }
    // A run writes 8 bytes past its end before it is cut to size: room for those as well.
    o.bytes.reserve(std::clamp<size_t>(o.lastFrame + 8, 64, kMaxReserve));
    // The first step of room at once: a short message grows no more.
    o.bytes.resize(std::min(o.bytes.capacity(), Outgoing::kGrowStep));
    putBE(o, 0, 4);  // the length, filled when the frame is finished
    // Number and flag follow the length field, so they count towards the frame limit.
    putBE(o, number, 2);
    putBE(o, flag, 1);
    o.header = true;
    return true;
}

namespace {

// WriteFMT's writes, the value of letter i given by `at(i)`.
template <class At>
bool writeLetters(std::string_view letters, At&& at) {
    Outgoing& out = outgoing();
    // The whole format is written or none of it: a fault at a later letter also takes back the
    // earlier ones.
    const size_t mark = out.used;
    size_t i = 0;
    while (i < letters.size()) {
        // The common case, integers (or nils) that fit their letters, is stored straight into
        // room taken for a batch of them: each store writes 8 bytes and keeps its width.
        const size_t stop = i + std::min<size_t>(letters.size() - i, kBatch);
        // Eight bytes per letter covers the worst case: the last store begins at most 8 bytes
        // further on for each letter before it, and itself writes 8.
        uint8_t* const begin = out.room(8 * (stop - i));
        uint8_t* p = begin;
        for (; i < stop; ++i) {
            const engine::Value& v = at(i);
            // A plain char may be negative, so it is made unsigned before it serves as an index.
            const IntegerLetter& integer = kIntegerLetters[static_cast<unsigned char>(letters[i])];
            if (integer.width == 0) break;
            int64_t n = 0;
            if (v.isInt()) {
                n = v.toInt();
            } else if (!v.isNil()) {
                break;
            }
            // Checks both ends in one compare. For 'c', 127 gives 255, which fits the span of 255;
            // -129 gives -1, which as unsigned is the largest number and fails.
            if (static_cast<uint64_t>(n) - static_cast<uint64_t>(integer.min) > integer.span) break;
            // For 'H', 258 moves up 48 bits and, swapped on a little-endian machine, lies in
            // memory as 01 02 and six zeros. Only two bytes are kept, and the next store
            // overwrites the zeros.
            uint64_t be = static_cast<uint64_t>(n) << integer.shift;
            if constexpr (std::endian::native == std::endian::little) be = byteSwap(be);
            std::memcpy(p, &be, 8);
            p += integer.width;
        }
        // Must be brought up to date before writeValue, which appends at `used`.
        out.used += static_cast<size_t>(p - begin);
        // Here the batch is either complete, or it stopped at letter i, which has not been written
        // yet.
        if (i == stop) continue;
        // Anything else, fault or not, takes the checked way.
        if (!writeValue(out, letters[i], at(i), i, letters)) {
            out.used = mark;
            return false;
        }
        ++i;
    }
    return withinFrameLimit("WriteFMT", mark);
}

bool checkCount(std::string_view letters, size_t count, bool haveValues = true) {
    // Fewer values than letters are allowed, the rest being written as nil; more are refused. A
    // null array passes only with a count of 0.
    if (count <= letters.size() && (haveValues || count == 0)) return true;
    engine::logError("UserMsgAdapter.WriteFMT: %zu values for the %zu letters \"%.*s\"", count,
                     letters.size(), static_cast<int>(letters.size()), letters.data());
    return false;
}

}  // namespace

bool UserMsgAdapter::WriteFMT(std::string_view letters, const engine::Value* values, size_t count) {
    if (!requireHeader("WriteFMT")) return false;
    if (!checkCount(letters, count, values != nullptr)) return false;
    return writeLetters(letters, [&](size_t i) -> const engine::Value& {
        // Letters past the given values read as nil, so they come out as 0 or as an empty text.
        return i < count ? values[i] : engine::nilValue();
    });
}

// Translates letters and record slots once into ops that later writes can run through without
// looking letters up. An early return leaves both op lists empty, so such a run has only the
// checked way.
FieldRun::FieldRun(std::string letters, std::vector<uint32_t> slots)
    : letters_(std::move(letters)), slots_(std::move(slots)) {
    if (letters_.size() != slots_.size()) {
        // WriteRun then takes the checked way, which reports the mismatch on every write.
        engine::logError("FieldRun: %zu slots for the %zu letters \"%s\"", slots_.size(),
                         letters_.size(), letters_.c_str());
        return;
    }
    std::vector<Op> ops;
    ops.reserve(letters_.size());
    size_t bytes = 0;
    bool texts = false;
    for (size_t i = 0; i < letters_.size(); ++i) {
        if (slots_[i] > UINT32_MAX / sizeof(engine::Value)) return;  // no record is this long
        // The offset is in bytes, so a write reaches the value by one addition; the test above
        // keeps it within 32 bits.
        const auto offset = static_cast<uint32_t>(slots_[i] * sizeof(engine::Value));
        // One past the highest slot used: slots 0 and 3 give 4. A record at least this long can be
        // read through the offsets without a check at each op.
        slotEnd_ = std::max<size_t>(slotEnd_, size_t{slots_[i]} + 1);
        const char letter = letters_[i];
        if (letter == 's' || letter == 'b') {
            // A text op: no width, its length prefix in place of the shift.
            ops.push_back({offset, 0, static_cast<uint16_t>(letter == 's' ? 2 : 4), 0,
                           letter == 's' ? 65535 : GameNet::kMaxFrameBody});
            texts = true;
            continue;
        }
        const IntegerLetter& integer = kIntegerLetters[static_cast<unsigned char>(letter)];
        if (integer.width == 0) return;  // unknown letters: the checked way only
        ops.push_back({offset, static_cast<uint16_t>(integer.width),
                       static_cast<uint16_t>(64 - 8 * integer.width), integer.min,
                       static_cast<uint64_t>(integer.max) - static_cast<uint64_t>(integer.min)});
        bytes += static_cast<size_t>(integer.width);
    }
    inOrder_ = true;
    for (size_t i = 0; i < slots_.size(); ++i)
        inOrder_ = inOrder_ && slots_[i] == i;
    if (texts) {
        // One text is enough to put the whole run here, with ops_ left empty and integerBytes_ not
        // set, because its size then depends on the values.
        mixed_ = std::move(ops);
        return;
    }
    ops_ = std::move(ops);
    // The exact size of the run on the wire: "CHI" gives 1 + 2 + 4 = 7.
    integerBytes_ = bytes;
}

namespace {

std::vector<uint32_t> inOrder(size_t n) {
    std::vector<uint32_t> slots(n);
    for (size_t i = 0; i < n; ++i)
        slots[i] = static_cast<uint32_t>(i);
    return slots;
}

}  // namespace

FieldRun::FieldRun(std::string letters) : FieldRun(letters, inOrder(letters.size())) {}

namespace {

// A run with texts straight into the message when every value is an integer (or nil) that fits
// its letter or a text or block within its limit, and the frame keeps within its limit. False,
// with nothing kept, for anything else.
bool putMixedRun(const std::vector<FieldRun::Op>& ops, const engine::Value* values) {
    Outgoing& o = outgoing();
    // Each refusal below goes back to this mark without logging; the caller then repeats the run
    // on the checked way, which converts what it can and names the fault.
    const size_t mark = o.used;
    const char* base = reinterpret_cast<const char*>(values);
    for (const FieldRun::Op& op : ops) {
        const auto& v = *reinterpret_cast<const engine::Value*>(base + op.offset);
        // Width 0 marks a text op, where `shift` is the prefix size in bytes and `span` the size
        // limit.
        if (op.width == 0) {
            std::string_view text;
            if (v.isText() || v.isBytes()) {
                text = v.textRef();
            } else if (!v.isNil()) {
                o.used = mark;
                return false;
            }
            if (text.size() > op.span) {
                o.used = mark;
                return false;
            }
            const size_t prefix = op.shift;
            uint8_t* p = o.room(prefix + text.size());
            // Moves the length to the top bytes: size 3 with a 2-byte prefix is shifted by 48 and
            // lies in memory as 00 03.
            uint64_t be = static_cast<uint64_t>(text.size()) << (64 - 8 * prefix);
            if constexpr (std::endian::native == std::endian::little) be = byteSwap(be);
            std::memcpy(p, &be, prefix);
            if (!text.empty()) std::memcpy(p + prefix, text.data(), text.size());
            o.used += prefix + text.size();
            continue;
        }
        int64_t n = 0;
        if (v.isInt()) {
            n = v.toInt();
        } else if (!v.isNil()) {
            o.used = mark;
            return false;
        }
        if (static_cast<uint64_t>(n) - static_cast<uint64_t>(op.min) > op.span) {
            o.used = mark;
            return false;
        }
        // Takes 8 bytes even for a narrow letter, because the store below writes all 8; `used`
        // then grows by the width alone.
        uint8_t* p = o.room(8);
        uint64_t be = static_cast<uint64_t>(n) << op.shift;
        if constexpr (std::endian::native == std::endian::little) be = byteSwap(be);
        std::memcpy(p, &be, 8);
        o.used += op.width;
    }
    // Checked once at the end, when `used` covers the whole run.
    if (o.used - kLengthField > GameNet::kMaxFrameBody) {
        o.used = mark;
        return false;
    }
    return true;
}

}  // namespace

// WriteRun's checked way: WriteFMT over the gathered values.
bool UserMsgAdapter::writeRunChecked(const FieldRun& run, std::span<const engine::Value> record) {
    // putMixedRun tests neither the header nor the record's length, so both are settled here. A
    // short record takes the way below instead.
    if (!run.mixed_.empty() && outgoing().header && record.size() >= run.slotEnd_ &&
        putMixedRun(run.mixed_, record.data()))
        return true;
    if (!requireHeader("WriteFMT")) return false;
    const std::vector<uint32_t>& slots = run.slots();
    if (!checkCount(run.letters(), slots.size())) return false;
    return writeLetters(run.letters(), [&](size_t i) -> const engine::Value& {
        const uint32_t slot = i < slots.size() ? slots[i] : UINT32_MAX;
        // A slot beyond the record's end is written as nil, so a record with trailing values left
        // out still fills its format.
        return slot < record.size() ? record[slot] : engine::nilValue();
    });
}

FrameCursor::Ends FrameCursor::grow(uint8_t* p, size_t n) {
    Outgoing& o = outgoing();
    // The cursor writes through its own pointer, so the shared count is first caught up with p;
    // room() and the limit test both depend on it.
    o.used = static_cast<size_t>(p - o.bytes.data());
    // Null ends tell the cursor that it cannot go on, either for want of a header or because n
    // more bytes would pass the frame limit.
    if (!o.header || o.used + n - kLengthField > GameNet::kMaxFrameBody) return {nullptr, nullptr};
    // The 8 extra bytes let an integer store run past its own width at the very end. Growing may
    // move the buffer, so fresh pointers are returned and the old ones must not be used.
    o.room(n + 8);
    return ends();
}

bool UserMsgAdapter::writeUShortChecked(size_t count) {
    if (!requireHeader("WriteUShort")) return false;
    // Refused before anything is written: a count cut to 16 bits would turn 65536 into 0 and no
    // longer match the items after it.
    if (count > 65535) {
        engine::logError("UserMsgAdapter.WriteUShort: a count of %zu does not fit 16 bits", count);
        return false;
    }
    Outgoing& out = outgoing();
    const size_t mark = out.used;
    uint8_t* p = out.room(2);
    p[0] = static_cast<uint8_t>(count >> 8);
    p[1] = static_cast<uint8_t>(count);
    out.used += 2;
    return withinFrameLimit("WriteUShort", mark);
}

bool UserMsgAdapter::Send(int connection) {
    if (!requireHeader("Send")) return false;
    // finish() empties the shared state before sendFrame reports back, so the message is used up
    // even when the send fails.
    return GameNet::getInstance().sendFrame(connection, finish());
}

const std::vector<uint8_t>& UserMsgAdapter::pending() {
    Outgoing& o = outgoing();
    // Cuts the spare room so that the vector shows just the bytes written. The reference is to the
    // live buffer, so later writes change what it shows.
    o.bytes.resize(o.used);
    return o.bytes;
}

std::vector<uint8_t> UserMsgAdapter::takeFrame() {
    if (!requireHeader("takeFrame")) return {};
    return finish();
}

void UserMsgAdapter::setRecordDecoder(RecordDecoder decoder) {
    decoderSlot() = std::move(decoder);
}

const UserMsgAdapter::RecordDecoder& UserMsgAdapter::recordDecoder() {
    return decoderSlot();
}

// ---- MsgReader

MsgReader::MsgReader(const uint8_t* data, size_t size)
    : data_(data), size_(size), budget_(GameNet::kMaxFrameValues) {}

bool MsgReader::chargeValues(size_t n) {
    // The budget lasts for the reader's whole life and is not refilled; a refused charge leaves it
    // as it was.
    if (n > budget_) return false;
    budget_ -= n;
    return true;
}

bool MsgReader::need(size_t n) {
    // Once truncated, the position no longer means anything: every later read fails too.
    if (truncated_ || size_ - pos_ < n) {
        truncated_ = true;
        return false;
    }
    return true;
}

namespace {
uint64_t getBE(const uint8_t* p, int bytes) {
    // Each step moves the earlier bytes up by 8 bits: 01 02 gives 1, then 256 + 2 = 258.
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}
}  // namespace

bool MsgReader::readU8(uint8_t& v) {
    if (!need(1)) return false;
    // Like the other fixed-width reads, this moves the position only after need() has agreed, and
    // leaves v alone on failure.
    v = data_[pos_++];
    return true;
}

bool MsgReader::readI8(int8_t& v) {
    uint8_t u = 0;
    if (!readU8(u)) return false;
    // The same bits read as signed: byte FF is 255 in u and -1 in v.
    v = static_cast<int8_t>(u);
    return true;
}

bool MsgReader::readU16(uint16_t& v) {
    if (!need(2)) return false;
    v = static_cast<uint16_t>(getBE(data_ + pos_, 2));
    pos_ += 2;
    return true;
}

bool MsgReader::readI16(int16_t& v) {
    uint16_t u = 0;
    if (!readU16(u)) return false;
    v = static_cast<int16_t>(u);
    return true;
}

bool MsgReader::readU32(uint32_t& v) {
    if (!need(4)) return false;
    v = static_cast<uint32_t>(getBE(data_ + pos_, 4));
    pos_ += 4;
    return true;
}

bool MsgReader::readI32(int32_t& v) {
    uint32_t u = 0;
    if (!readU32(u)) return false;
    v = static_cast<int32_t>(u);
    return true;
}

bool MsgReader::readI64(int64_t& v) {
    if (!need(8)) return false;
    v = static_cast<int64_t>(getBE(data_ + pos_, 8));
    pos_ += 8;
    return true;
}

bool MsgReader::readText(engine::Value& v) {
    // Remembered so that a text cut short leaves the position at its length prefix and not behind
    // it; the reader still counts as truncated.
    const size_t start = pos_;
    uint16_t len = 0;
    if (!readU16(len)) return false;
    if (!need(len)) {
        pos_ = start;
        return false;
    }
    // Built from pointer and length, so zero bytes inside the text are kept.
    v = engine::Value(std::string(reinterpret_cast<const char*>(data_ + pos_), len));
    pos_ += len;
    return true;
}

bool MsgReader::readBytes(engine::Value& v) {
    const size_t start = pos_;
    uint32_t len = 0;
    if (!readU32(len)) return false;
    // Tested before the string is built, so a huge length in a short message allocates nothing.
    if (!need(len)) {
        pos_ = start;
        return false;
    }
    v = engine::Value::bytes(std::string(reinterpret_cast<const char*>(data_ + pos_), len));
    pos_ += len;
    return true;
}

bool MsgReader::readLetter(char letter, engine::Value& v) {
    switch (letter) {
        case 'C': {
            uint8_t x = 0;
            if (!readU8(x)) return false;
            v = engine::Value(static_cast<int>(x));
            return true;
        }
        case 'c': {
            int8_t x = 0;
            if (!readI8(x)) return false;
            v = engine::Value(static_cast<int>(x));
            return true;
        }
        case 'H': {
            uint16_t x = 0;
            if (!readU16(x)) return false;
            v = engine::Value(static_cast<int>(x));
            return true;
        }
        case 'h': {
            int16_t x = 0;
            if (!readI16(x)) return false;
            v = engine::Value(static_cast<int>(x));
            return true;
        }
        case 'I': {
            uint32_t x = 0;
            if (!readU32(x)) return false;
            // Values above 2147483647 do not fit an int, so this letter goes through the wider
            // type, unlike the shorter ones.
            v = engine::Value(static_cast<long long>(x));
            return true;
        }
        case 'i': {
            int32_t x = 0;
            if (!readI32(x)) return false;
            v = engine::Value(static_cast<int>(x));
            return true;
        }
        case 'l': {
            int64_t x = 0;
            if (!readI64(x)) return false;
            v = engine::Value(static_cast<long long>(x));
            return true;
        }
        case 's':
            return readText(v);
        case 'b':
            return readBytes(v);
        default:
            engine::logError("MsgReader: unknown letter '%c' (code %d)",
                             letter >= 0x20 && letter < 0x7f ? letter : '?',
                             static_cast<unsigned char>(letter));
            // The width of an unknown letter is not known, so the place of whatever follows is
            // lost and reading has to stop.
            markTruncated();
            return false;
    }
}

// Reads values in format order, where D|name| stands for a whole record. On a fault it returns
// what was read so far, so the result may be shorter than the format and the truncated state tells
// why.
std::vector<engine::Value> MsgReader::ReadFMT(std::string_view format) {
    std::vector<engine::Value> out;
    if (format.empty()) return out;
    if (atEnd() || truncated_) {
        // Asking for values when no bytes are left counts as truncation, which sets it apart from
        // the empty result of an empty format.
        truncated_ = true;
        return out;
    }
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != 'D') {
            engine::Value v;
            if (!readLetter(c, v)) return out;
            out.push_back(std::move(v));
            ++i;
            continue;
        }
        const size_t close =
            format.size() > i + 1 && format[i + 1] == '|' ? format.find('|', i + 2) : format.npos;
        if (close == format.npos) {
            engine::logError("MsgReader: malformed record token in format \"%.*s\"",
                             static_cast<int>(format.size()), format.data());
            markTruncated();
            return out;
        }
        // In "HD|Item|C" the D is at 1 and the closing bar at 7, so the name is the 4 characters
        // from 3, and i moves on to the C at 8.
        const std::string_view name = format.substr(i + 2, close - i - 2);
        i = close + 1;
        const UserMsgAdapter::RecordDecoder& decoder = UserMsgAdapter::recordDecoder();
        if (!decoder) {
            engine::logError("MsgReader: no record decoder installed for D|%.*s|",
                             static_cast<int>(name.size()), name.data());
            markTruncated();
            return out;
        }
        // The decoder reads from this same reader, so it must consume just its record's bytes; the
        // letters after the token go on from where it stops.
        engine::Value record = decoder(name, *this);
        // A record cut short still holds what was read; nothing after it can be.
        if (truncated_) {
            if (!record.isNil()) out.push_back(std::move(record));
            return out;
        }
        out.push_back(std::move(record));
    }
    return out;
}

}  // namespace services
