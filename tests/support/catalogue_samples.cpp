/*
 * Turns a field description into numbered sample values and walks it in three ways: writing a
 * body, filling a message along with its body, and checking a decoded record. The walks share
 * counter_, which the public methods set to zero and which goes up once per scalar, so the n-th
 * scalar has the same value in each walk. That holds only while the walks visit fields and list
 * entries in the same order. Writing problems become test failures, while the checks return a path
 * and stop at the first difference.
 */
#include "support/catalogue_samples.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "base/base_protocal_struct.h"
#include "base/protocal_catalogue.h"
#include "config/protocal/dcs10299.h"
#include "engine/core/shape.h"

namespace testing_support {

using base::FieldKind;
using base::FieldRule;
using base::ProtocalCatalogue;
using base::ReadLayout;
using engine::Value;
using Bytes = std::vector<uint8_t>;

namespace {

// Appends the low bytes of v, highest first: 300 in 2 bytes gives 1, 44. Higher bytes are dropped,
// and the shift limits the width to 8 bytes.
void putInt(Bytes& out, uint64_t v, size_t bytes) {
    for (size_t i = bytes; i-- > 0;)
        out.push_back(static_cast<uint8_t>(v >> (i * 8)));
}

// Text goes out as a length and its raw bytes, so "s1" under 's' gives 0, 2, 's', '1'. A negative
// integer wraps in the unsigned cast, which leaves its low bytes in two's complement: -2 ends in
// 0xFE.
void putScalar(Bytes& out, char letter, const Value& v) {
    if (letter == 's' || letter == 'b') {
        putInt(out, v.textRef().size(), letter == 's' ? 2 : 4);
        out.insert(out.end(), v.textRef().begin(), v.textRef().end());
    } else {
        putInt(out, static_cast<uint64_t>(v.toInt()), base::scalarWireSize(letter));
    }
}

bool isList(char op) {
    return op == 'T' || op == 'D';
}

// The element rules of a list or a nested record; null (and a failure) for an unknown record.
const std::vector<FieldRule>* elementsOf(const FieldRule& f) {
    // This pointer refers into the field rule itself, so it must not outlive f.
    if (f.kind == FieldKind::List) return &f.elements;
    const base::RecordClass* rec = ProtocalCatalogue::getInstance().findRecord(f.record);
    if (rec == nullptr) {
        ADD_FAILURE() << "no record class " << f.record;
        return nullptr;
    }
    return &rec->elements;
}

// The hand-written client records, which a message field holds as the record object.
const std::map<std::string, std::function<Value(Value)>>& clientRecordMakers() {
    // A record marked handWritten in the catalogue needs an entry here, or fillRules reports a
    // failure for it.
    static const std::map<std::string, std::function<Value(Value)>> makers = {
        {"Dcs10299list", config::Dcs10299list::New},
        {"Dcs10299list2", config::Dcs10299list2::New},
    };
    return makers;
}

// Counts from 1 to match the table keys: i = 0 gives "path[1]".
std::string indexed(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i + 1) + "]";
}

}  // namespace

Value sampleValue(char letter, int64_t n) {
    switch (letter) {
        case 'C':
            // Runs from 1 to 200 and then repeats: n = 199 gives 200, n = 200 gives 1.
            return Value(static_cast<long long>(n % 200 + 1));
        case 'c':
            return Value(static_cast<long long>(-(n % 100) - 1));
        case 'H':
            // 40000 to 59999 lies above the signed 16-bit range, so a signed read shows: 40001
            // would come back as -25535.
            return Value(static_cast<long long>(n % 20000 + 40000));
        case 'h':
            return Value(static_cast<long long>(-(n % 20000) - 1));
        case 'I':
            return Value(static_cast<long long>(n + 3000000000LL));
        case 'i':
            return Value(static_cast<long long>(-n - 2000000000LL));
        case 'l':
            // Sits above 32 bits, so a value cut to its low four bytes would come back as plain n.
            return Value(static_cast<long long>(n + 4294967296LL));
        case 's':
            return Value("s" + std::to_string(n));
        case 'b':
            // The explicit length 3 keeps the bytes after the NUL; without it the text would end
            // at "b".
            return Value::bytes(std::string("b\0\xFF", 3) + std::to_string(n));
        default:
            ADD_FAILURE() << "no sample for the scalar letter '" << letter << "'";
            return Value();
    }
}

Bytes CatalogueSample::write(const ReadLayout& layout) {
    counter_ = 0;
    Bytes out;
    writeLayout(layout, out);
    return out;
}

Bytes CatalogueSample::write(const std::vector<FieldRule>& fields) {
    counter_ = 0;
    Bytes out;
    writeRules(fields, out);
    return out;
}

// One walk makes both the body and the values, so they can't drift apart. Only top-level fields
// are set on the message, since nested entries already sit inside their values.
Bytes CatalogueSample::fill(const std::vector<FieldRule>& fields,
                            const base::BaseProtocalStruct& msg) {
    counter_ = 0;
    Bytes out;
    const Value values = fillRules(fields, out);
    for (const FieldRule& f : fields)
        msg.set(f.name, values[f.name]);
    return out;
}

std::string CatalogueSample::check(const ReadLayout& layout, const Value& record) {
    counter_ = 0;
    return checkLayout(layout, record, "");
}

std::string CatalogueSample::check(const std::vector<FieldRule>& fields, const Value& record) {
    counter_ = 0;
    return checkRules(fields, record, "");
}

// With two elements, an 'H' followed by a list of 'C' writes 40001, the count 2, then 3 and 4,
// using counter values 1 to 3. With zero elements a list is just its count.
void CatalogueSample::writeLayout(const ReadLayout& layout, Bytes& out) {
    for (const ReadLayout::Field& f : layout.fields) {
        if (isList(f.op)) {
            putInt(out, elements_, base::kCountWireSize);
            for (size_t i = 0; i < elements_; ++i)
                writeLayout(*f.sub, out);
        } else {
            putScalar(out, f.op, sampleValue(f.op, ++counter_));
        }
    }
}

void CatalogueSample::writeRules(const std::vector<FieldRule>& fields, Bytes& out) {
    for (const FieldRule& f : fields) {
        if (f.kind == FieldKind::Scalar) {
            putScalar(out, f.letter, sampleValue(f.letter, ++counter_));
            continue;
        }
        const std::vector<FieldRule>* elements = elementsOf(f);
        // The failure is already recorded by elementsOf; the body stays short from here on.
        if (elements == nullptr) return;
        putInt(out, elements_, base::kCountWireSize);
        for (size_t i = 0; i < elements_; ++i)
            writeRules(*elements, out);
    }
}

Value CatalogueSample::fillRules(const std::vector<FieldRule>& fields, Bytes& out) {
    const Value values = Value::table();
    for (const FieldRule& f : fields) {
        if (f.kind == FieldKind::Scalar) {
            // Sampled once and used twice, because a second call with ++counter_ would put a
            // different value in the table than in the body.
            const Value v = sampleValue(f.letter, ++counter_);
            putScalar(out, f.letter, v);
            values.set(f.name, v);
            continue;
        }
        const std::vector<FieldRule>* elements = elementsOf(f);
        if (elements == nullptr) return values;
        if (f.kind == FieldKind::Record) {
            const base::RecordClass* rec = ProtocalCatalogue::getInstance().findRecord(f.record);
            // rec can't be null here, as elementsOf has just found the same name. The maker wraps
            // the finished list, while other records stay plain tables.
            if (rec->handWritten) {
                const auto made = clientRecordMakers().find(f.record);
                if (made == clientRecordMakers().end()) {
                    ADD_FAILURE() << "no client record class " << f.record;
                    return values;
                }
                values.set(f.name, made->second(fillElements(*elements, out)));
                continue;
            }
        }
        values.set(f.name, fillElements(*elements, out));
    }
    return values;
}

// The count must precede the entries, and each fillRules call appends its entry's bytes as it
// builds the table.
Value CatalogueSample::fillElements(const std::vector<FieldRule>& fields, Bytes& out) {
    putInt(out, elements_, base::kCountWireSize);
    const Value list = Value::table();
    for (size_t i = 0; i < elements_; ++i)
        list.append(fillRules(fields, out));
    return list;
}

std::string CatalogueSample::checkLayout(const ReadLayout& layout, const Value& record,
                                         const std::string& path) {
    for (const ReadLayout::Field& f : layout.fields) {
        // The layout stores a slot, not a name, so the shape supplies the key for the lookup and
        // the path. Nested paths look like ".list[2].id".
        const std::string& name = layout.shape->name(f.slot);
        const Value& got = record[name];
        const std::string here = path + "." + name;
        const std::string bad = isList(f.op)
                                    ? checkList(got, here,
                                                [&](const Value& element, const std::string& at) {
                                                    return checkLayout(*f.sub, element, at);
                                                })
                                    : checkScalar(f.op, got, here);
        if (!bad.empty()) return bad;
    }
    return "";
}

std::string CatalogueSample::checkRules(const std::vector<FieldRule>& fields, const Value& record,
                                        const std::string& path) {
    for (const FieldRule& f : fields) {
        const Value& got = record[f.name];
        const std::string here = path + "." + f.name;
        if (f.kind == FieldKind::Scalar) {
            const std::string bad = checkScalar(f.letter, got, here);
            if (!bad.empty()) return bad;
            continue;
        }
        const std::vector<FieldRule>* elements = elementsOf(f);
        // Stops here because skipping the field would leave the counter behind and make later
        // scalars look wrong.
        if (elements == nullptr) return here + " has no record class";
        const std::string bad =
            checkList(got, here, [&](const Value& element, const std::string& at) {
                return checkRules(*elements, element, at);
            });
        if (!bad.empty()) return bad;
    }
    return "";
}

std::string CatalogueSample::checkScalar(char letter, const Value& got, const std::string& here) {
    const Value want = sampleValue(letter, ++counter_);
    // The type is compared too, so a value that equals the sample but has another type is still
    // reported.
    if (!(got == want) || got.type() != want.type())
        return here + ": " + got.debugString() + " instead of " + want.debugString();
    return "";
}

std::string CatalogueSample::checkList(const Value& got, const std::string& here,
                                       const ElementCheck& element) {
    // The size is tested before any entry is read, which keeps the keys below within 1 to
    // elements_. Returning without advancing the counter does no harm, since the whole check ends
    // at this difference.
    if (!got.isTable() || got.size() != static_cast<int64_t>(elements_))
        return here + " is not a list of " + std::to_string(elements_);
    for (size_t i = 0; i < elements_; ++i) {
        const std::string bad = element(got[static_cast<int64_t>(i + 1)], indexed(here, i));
        if (!bad.empty()) return bad;
    }
    return "";
}

}  // namespace testing_support
