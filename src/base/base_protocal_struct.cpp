#include "base/base_protocal_struct.h"

#include <span>
#include <utility>

#include "base/encodable_record.h"
#include "base/error.h"
#include "base/field_rule.h"
#include "base/protocal_catalogue.h"
#include "engine/core/log.h"
#include "engine/core/shape.h"
#include "services/user_msg_adapter.h"

namespace base {
namespace {

using services::UserMsgAdapter;

// Runs are short; most fit here without touching the heap.
constexpr size_t kInlineValues = 16;

template <class Fetch>
bool writeRun(const std::string& format, size_t count, Fetch&& fetch) {
    if (count <= kInlineValues) {
        engine::Value values[kInlineValues];
        for (size_t i = 0; i < count; ++i)
            values[i] = fetch(i);
        return UserMsgAdapter::WriteFMT(format, values, count);
    }
    std::vector<engine::Value> values;
    values.reserve(count);
    for (size_t i = 0; i < count; ++i)
        values.push_back(fetch(i));
    return UserMsgAdapter::WriteFMT(format, values.data(), values.size());
}

// An unset record is written as a record without elements, its count 0, as an unset scalar
// writes its zero; any other value that is no record object is a failed write.
// A plain list record is written here by its list encoder; a record with code of its own is
// called, and `ranCode` set.
[[gnu::always_inline]] inline bool writeRecord(const engine::Value& value, const std::string& name,
                                               const std::string& owner, bool& ranCode) {
    if (value.isNil()) return UserMsgAdapter::WriteUShort(0);
    // The message holds the record for the whole write: no count needs taking.
    const EncodableRecord* record = EncodableRecord::recordIn(value);
    if (!record) {
        engine::logError("[BaseProtocalStruct]%s: record field %s holds no record object (%s)",
                         owner.c_str(), name.c_str(), value.typeName());
        return false;
    }
    if (const _TableEncode* list = record->plainList())
        return list->EncodeList(record->plainEntries(), ranCode);
    ranCode = true;
    return record->Encode();
}

// The same out of line, for a loop that keeps it off its fast way.
[[gnu::noinline]] bool writeRecordAside(const engine::Value& value, const std::string& name,
                                        const std::string& owner, bool& ranCode) {
    return writeRecord(value, name, owner, ranCode);
}

// A table of another shape, by name through the element encoders.
[[gnu::noinline]] bool writeByName(std::span<const std::shared_ptr<const FieldEncoder>> encoders,
                                   const engine::Value& element) {
    for (const auto& encoder : encoders)
        if (!encoder->Encode(element)) return false;
    return true;
}

[[gnu::always_inline]] inline bool writeRecord(const engine::Value& value, const std::string& name,
                                               const std::string& owner) {
    bool ranCode = false;
    return writeRecord(value, name, owner, ranCode);
}

void checkRecordClass(const std::string& record) {
    if (!ProtocalCatalogue::getInstance().findRecord(record))
        engine::logDebug("[BaseProtocalStruct]Could not found the struct:%s", record.c_str());
}

std::string elementRuleText(const FieldRule& e) {
    if (e.kind == FieldKind::Record) return e.name + "@D|" + e.record + "|";
    return e.name + "@" + e.letter;
}

using EncoderList = std::vector<std::shared_ptr<const FieldEncoder>>;

// The pending run of scalars, closed into one encoder before anything else is added.
struct PendingRun {
    std::string letters;
    std::vector<std::string> names;
    std::vector<uint32_t> slots;

    void add(const FieldRule& rule, uint32_t slot) {
        letters += rule.letter;
        names.push_back(rule.name);
        slots.push_back(slot);
    }
    void closeTop(EncoderList& out) {
        if (!letters.empty())
            out.push_back(std::make_shared<const _DefaultEncode>(
                std::move(letters), std::move(names), std::move(slots)));
        *this = PendingRun{};
    }
    void closeElement(EncoderList& out, const std::shared_ptr<const engine::Shape>& shape) {
        if (!letters.empty())
            out.push_back(std::make_shared<const _TableDefaultEncode>(
                std::move(letters), std::move(names), std::move(slots), shape));
        *this = PendingRun{};
    }
};

std::shared_ptr<const engine::Shape> shapeOf(const std::vector<FieldRule>& fields) {
    std::vector<std::string> names;
    names.reserve(fields.size());
    for (const FieldRule& f : fields)
        names.push_back(f.name);
    return engine::Shape::make(std::move(names));
}

EncoderList buildElementEncoders(const std::vector<FieldRule>& elements,
                                 const std::shared_ptr<const engine::Shape>& shape,
                                 const std::string& owner) {
    EncoderList out;
    PendingRun run;
    for (const FieldRule& e : elements) {
        const auto slot = static_cast<uint32_t>(shape->indexOf(e.name));
        if (e.kind == FieldKind::Record) {
            run.closeElement(out, shape);
            checkRecordClass(e.record);
            out.push_back(std::make_shared<const _TableDefinedEncode>(e.name, slot, shape, owner));
        } else {
            run.add(e, slot);
        }
    }
    run.closeElement(out, shape);
    return out;
}

EncoderList buildEncoders(const std::vector<FieldRule>& rules, const engine::Shape& shape,
                          const std::string& owner) {
    EncoderList out;
    PendingRun run;
    for (const FieldRule& rule : rules) {
        const auto slot = static_cast<uint32_t>(shape.indexOf(rule.name));
        switch (rule.kind) {
            case FieldKind::Scalar:
                run.add(rule, slot);
                break;
            case FieldKind::Record:
                run.closeTop(out);
                checkRecordClass(rule.record);
                out.push_back(std::make_shared<const _DefinedEncode>(rule.name, slot, owner));
                break;
            case FieldKind::List: {
                run.closeTop(out);
                std::vector<std::string> elementRules;
                for (const FieldRule& e : rule.elements)
                    elementRules.push_back(elementRuleText(e));
                std::shared_ptr<const engine::Shape> elementShape = shapeOf(rule.elements);
                EncoderList elementEncoders =
                    buildElementEncoders(rule.elements, elementShape, owner);
                out.push_back(std::make_shared<const _TableEncode>(
                    rule.name, slot, std::move(elementRules), std::move(elementEncoders),
                    std::move(elementShape), owner));
                break;
            }
        }
    }
    run.closeTop(out);
    return out;
}

}  // namespace

// ---- encoders

_DefaultEncode::_DefaultEncode(std::string format, std::vector<std::string> names,
                               std::vector<uint32_t> slots)
    : m_format(std::move(format)),
      m_value_names(std::move(names)),
      slots_(std::move(slots)),
      run_(std::make_shared<const services::FieldRun>(m_format, slots_)) {}

bool _DefaultEncode::Encode(const engine::Value& message) const {
    return UserMsgAdapter::WriteRun(*run_, message.slots());
}

_DefinedEncode::_DefinedEncode(std::string name, uint32_t slot, std::string owner)
    : m_value_name(std::move(name)), slot_(slot), owner_(std::move(owner)) {}

bool _DefinedEncode::Encode(const engine::Value& message) const {
    return writeRecord(message.slot(slot_), m_value_name, owner_);
}

// One step of an element of the element shape: a run of scalars, or a record field.
struct _TableEncode::Plan {
    struct Step {
        const services::FieldRun* run;  // null for a record field
        uint32_t slot;
        const std::string* name;
        // A run of integers whose slots every record of the shape has: stored by the cursor,
        // `bytes` on the wire.
        bool stored = false;
        size_t bytes = 0;
        const services::FieldRun::Op* ops = nullptr;
        const services::FieldRun::Op* opsEnd = nullptr;
    };
    std::vector<Step> steps;
    const engine::Shape* shape = nullptr;
    const services::FieldRun* onlyRun = nullptr;  // set when one run is all an element holds
    // Set when that run is stored: a list of such elements is counted and stored in one go.
    bool onlyStored = false;
    size_t onlyBytes = 0;
    const services::FieldRun::Op* onlyOps = nullptr;
    const services::FieldRun::Op* onlyOpsEnd = nullptr;

    // Null unless every element encoder is one this list can run by slot itself.
    static std::shared_ptr<const Plan> compile(
        const std::vector<std::shared_ptr<const FieldEncoder>>& encoders,
        const std::shared_ptr<const engine::Shape>& shape) {
        if (!shape) return nullptr;
        auto plan = std::make_shared<Plan>();
        plan->shape = shape.get();
        for (const auto& encoder : encoders) {
            if (const auto* run = dynamic_cast<const _TableDefaultEncode*>(encoder.get());
                run && run->elementShape_ == shape) {
                const services::FieldRun& r = *run->run_;
                const bool stored = r.allIntegers() && r.slotEnd() <= shape->size();
                const std::span<const services::FieldRun::Op> ops = r.integerOps();
                plan->steps.push_back({&r, 0, nullptr, stored, stored ? r.integerBytes() : 0,
                                       ops.data(), ops.data() + ops.size()});
            } else if (const auto* record = dynamic_cast<const _TableDefinedEncode*>(encoder.get());
                       record && record->elementShape_ == shape && record->slot_ < shape->size()) {
                plan->steps.push_back({nullptr, record->slot_, &record->m_value_name});
            } else {
                return nullptr;
            }
        }
        if (plan->steps.size() == 1 && plan->steps[0].run) {
            plan->onlyRun = plan->steps[0].run;
            const Step& only = plan->steps[0];
            if (only.stored) {
                plan->onlyStored = true;
                plan->onlyBytes = only.bytes;
                plan->onlyOps = only.ops;
                plan->onlyOpsEnd = only.opsEnd;
            }
        }
        return plan;
    }
};

_TableEncode::_TableEncode(std::string name, uint32_t slot, std::vector<std::string> elementRules,
                           std::vector<std::shared_ptr<const FieldEncoder>> elementEncoders,
                           std::shared_ptr<const engine::Shape> elementShape, std::string owner)
    : m_value_name(std::move(name)),
      m_decode_rules(std::move(elementRules)),
      m_format_values(std::move(elementEncoders)),
      m_element_shape(std::move(elementShape)),
      slot_(slot),
      owner_(std::move(owner)),
      plan_(Plan::compile(m_format_values, m_element_shape)) {}

bool _TableEncode::Encode(const engine::Value& message) const {
    return EncodeList(message.slot(slot_));
}

bool _TableEncode::EncodeList(const engine::Value& list) const {
    bool ranCode = false;
    return EncodeList(list, ranCode);
}

bool _TableEncode::EncodeList(const engine::Value& list, bool& ranCode) const {
    // An unset list is an empty one; a value that is no list is a failed write.
    if (list.isNil()) return UserMsgAdapter::WriteUShort(0);
    if (!list.isTable()) {
        engine::logError("[BaseProtocalStruct]%s: list field %s holds no list (%s)", owner_.c_str(),
                         m_value_name.c_str(), list.typeName());
        return false;
    }
    const std::span<const engine::Value> elements = list.elements();
    if (elements.empty()) return UserMsgAdapter::WriteUShort(0);
    // A count that does not fit is a failed write: the elements must not follow a missing count.
    size_t done = 0;
    if (plan_ && plan_->onlyRun) {
        // Elements of scalars only: the writer takes those of the list's shape in one go.
        if (!UserMsgAdapter::WriteRunList(*plan_->onlyRun, elements, m_element_shape.get(), done))
            return false;
        return done == elements.size() || encodeElements(list, done, ranCode);
    }
    return UserMsgAdapter::WriteUShort(elements.size()) && encodeElements(list, 0, ranCode);
}

bool _TableEncode::encodeOneByOne(const engine::Value& list, size_t from, bool& ranCode) const {
    std::span<const engine::Value> elements = list.elements();
    const size_t n = elements.size();
    // Held here: the writes into the frame could otherwise be taken to change them.
    const Plan* const plan = plan_.get();
    const engine::Shape* const shape = m_element_shape.get();
    for (size_t i = from; i < n; ++i) {
        const engine::Value& element = i < elements.size() ? elements[i] : engine::nilValue();
        if (plan && element.shapePtr() == shape) {
            // An element record of the list's own shape: its slots as they lie, no lookups.
            std::span<const engine::Value> slots = element.slots();
            const Plan::Step* const end = plan->steps.data() + plan->steps.size();
            for (const Plan::Step* step = plan->steps.data(); step != end; ++step) {
                if (step->run) {
                    if (!UserMsgAdapter::WriteRun(*step->run, slots)) return false;
                    continue;
                }
                bool ran = false;
                if (!writeRecord(step->slot < slots.size() ? slots[step->slot] : engine::nilValue(),
                                 *step->name, owner_, ran))
                    return false;
                if (!ran) continue;  // plain lists only: nothing could change what is read here
                ranCode = true;
                // A record's own code may have touched the element or the list: read them again
                // (the element's slots for a later step of it; the next element reads its own).
                elements = list.elements();
                if (step + 1 != end)
                    slots = (i < elements.size() ? elements[i] : engine::nilValue()).slots();
            }
            continue;
        }
        for (const auto& encoder : m_format_values)
            if (!encoder->Encode(element)) return false;
        ranCode = true;  // the encoders do not tell whether a record's code ran
        elements = list.elements();
    }
    return true;
}

namespace {

// Nested lists the loop below keeps track of at once; deeper ones are written by a call.
constexpr size_t kFrames = 16;

}  // namespace

// One loop over the list and the plain lists inside its elements, those below kept on a stack
// of its own: a nested list costs no call, and the message's end stays in registers
// (FrameCursor) between the writer's own calls, which take over for anything unusual. Flattened:
// what it calls on its fast way is inlined however large it grows (the rest is out of line).
[[gnu::flatten]] bool _TableEncode::encodeElements(const engine::Value& list, size_t from,
                                                   bool& ranCode) const {
    services::FrameCursor out;
    if (!plan_ || !out.open()) return encodeOneByOne(list, from, ranCode);
    struct Frame {
        const Plan* plan;
        const _TableEncode* encoder;
        const engine::Value* list;  // read again after a record's own code ran
        std::span<const engine::Value> elements;
        size_t count;  // the elements on the wire: those the list has no more of are written nil
        size_t index;
        // Where element `index` stands: its next step (null before it starts), its slots, and
        // whether it is a record of the plan's shape; `epoch` of when it was read.
        const Plan::Step* step;
        std::span<const engine::Value> slots;
        bool exact;
        uint64_t epoch;
    };
    Frame frames[kFrames];
    Frame* const last = frames + kFrames - 1;
    Frame* f = frames;
    // Counts the times a record's own code ran: a frame read before then reads again.
    uint64_t epoch = 0;
    const auto elementAt = [](const Frame& at) -> const engine::Value& {
        return at.index < at.elements.size() ? at.elements[at.index] : engine::nilValue();
    };
    // After code ran: the list and the element being written, as they are now.
    const auto readAgain = [&](Frame& at) {
        at.elements = at.list->elements();
        const engine::Value& element = elementAt(at);
        at.slots = element.slots();
        at.exact = element.shapePtr() == at.plan->shape;
        at.epoch = epoch;
    };
    // A record's own code ran during the step before `next`: the element goes on from there,
    // read again.
    const auto resumeAfterCode = [&](Frame& at, const Plan::Step* next) {
        ++epoch;
        ranCode = true;
        at.step = next;
        readAgain(at);
    };
    const std::span<const engine::Value> top = list.elements();
    *f = {plan_.get(), this, &list, top, top.size(), from, nullptr, {}, false, 0};
    while (true) {
        const Plan& plan = *f->plan;
        if (!f->step) {
            if (f->index >= f->count) {
                if (f == frames) break;
                --f;
                if (f->epoch != epoch) readAgain(*f);
                continue;
            }
            const engine::Value& element = elementAt(*f);
            if (element.shapePtr() != plan.shape) {
                // Any other table: by name, through the element encoders.
                out.close();
                if (!writeByName(f->encoder->m_format_values, element)) return false;
                out.open();
                ++epoch;  // the encoders do not tell whether a record's code ran
                ranCode = true;
                f->elements = f->list->elements();
                ++f->index;
                continue;
            }
            f->slots = element.slots();
            f->exact = true;
            f->step = plan.steps.data();
        }
        // The element's steps; held here while they run.
        const Plan::Step* step = f->step;
        const Plan::Step* const end = plan.steps.data() + plan.steps.size();
        std::span<const engine::Value> slots = f->slots;
        bool exact = f->exact;
        Frame* const at = f;
        for (; step != end; ++step) {
            if (step->run) {
                if (step->stored && exact && out.reserve(step->bytes) &&
                    out.putIntegers(step->ops, step->opsEnd, slots.data()))
                    continue;
                out.close();
                if (!services::UserMsgAdapter::WriteRun(*step->run, slots)) return false;
                out.open();
                continue;
            }
            const engine::Value& value =
                step->slot < slots.size() ? slots[step->slot] : engine::nilValue();
            if (value.isNil() && out.reserve(2)) {
                out.putCount(0);
                continue;
            }
            const EncodableRecord* const record = EncodableRecord::recordIn(value);
            const _TableEncode* const inner = record ? record->plainList() : nullptr;
            const Plan* const innerPlan = inner ? inner->plan_.get() : nullptr;
            const engine::Value* const entries = record ? &record->plainEntries() : nullptr;
            if (innerPlan && entries->isTable()) {
                // A plain list: counted here, its elements in this loop.
                const std::span<const engine::Value> elements = entries->elements();
                const size_t n = elements.size();
                size_t done = 0;
                if (innerPlan->onlyStored) {
                    if (n > 65535 || !out.reserve(2 + n * innerPlan->onlyBytes)) goto aside;
                    out.putCount(n);
                    // Elements of integers only, in the room taken for all of them; what they
                    // read is held here over the stores.
                    const services::FieldRun::Op* const ops = innerPlan->onlyOps;
                    const services::FieldRun::Op* const opsEnd = innerPlan->onlyOpsEnd;
                    const engine::Shape* const shape = innerPlan->shape;
                    const engine::Value* e = elements.data();
                    const engine::Value* const eEnd = e + n;
                    for (; e != eEnd; ++e)
                        if (e->shapePtr() != shape ||
                            !out.putIntegers(ops, opsEnd, e->slots().data()))
                            break;
                    if (e == eEnd) continue;
                    done = static_cast<size_t>(e - elements.data());
                } else {
                    if (n > 65535 || !out.reserve(2)) goto aside;
                    out.putCount(n);
                    if (n == 0) continue;
                }
                if (f == last) {
                    // Deeper than the stack: the rest by the list's own call.
                    out.close();
                    bool ran = false;
                    if (!inner->encodeElements(*entries, done, ran)) return false;
                    out.open();
                    if (!ran) continue;
                    resumeAfterCode(*at, step + 1);
                    slots = at->slots;
                    exact = at->exact;
                    continue;
                }
                at->step = step + 1;
                at->slots = slots;
                at->exact = exact;
                at->epoch = epoch;
                *++f = {innerPlan, inner, entries, elements, n, done, nullptr, {}, false, epoch};
                break;
            }
        aside : {
            // Anything else by the writer's own way: a record's code, an unset or odd list, a
            // fault (logged there).
            out.close();
            bool ran = false;
            if (!writeRecordAside(value, *step->name, at->encoder->owner_, ran)) return false;
            out.open();
            if (!ran) continue;
            resumeAfterCode(*at, step + 1);
            slots = at->slots;
            exact = at->exact;
        }
        }
        if (f != at) continue;  // a list was pushed
        f->step = nullptr;
        ++f->index;
    }
    out.close();
    return true;
}

_TableDefaultEncode::_TableDefaultEncode(std::string format, std::vector<std::string> names,
                                         std::vector<uint32_t> slots,
                                         std::shared_ptr<const engine::Shape> elementShape)
    : m_format(std::move(format)),
      m_value_names(std::move(names)),
      keys_(m_value_names.begin(), m_value_names.end()),
      slots_(std::move(slots)),
      elementShape_(std::move(elementShape)),
      run_(std::make_shared<const services::FieldRun>(m_format, slots_)) {}

bool _TableDefaultEncode::Encode(const engine::Value& element) const {
    if (elementShape_ && element.shapePtr() == elementShape_.get())
        return UserMsgAdapter::WriteRun(*run_, element.slots());
    return writeRun(m_format, keys_.size(),
                    [&](size_t i) -> const engine::Value& { return element.get(keys_[i]); });
}

_TableDefinedEncode::_TableDefinedEncode(std::string name, uint32_t slot,
                                         std::shared_ptr<const engine::Shape> elementShape,
                                         std::string owner)
    : m_value_name(std::move(name)),
      key_(m_value_name),
      slot_(slot),
      elementShape_(std::move(elementShape)),
      owner_(std::move(owner)) {}

bool _TableDefinedEncode::Encode(const engine::Value& element) const {
    const engine::Value& value =
        element.shapePtr() == elementShape_.get() ? element.slot(slot_) : element.get(key_);
    return writeRecord(value, m_value_name, owner_);
}

// ---- schema

std::shared_ptr<const MessageSchema> MessageSchema::build(std::string className,
                                                          std::string_view direction,
                                                          uint32_t number,
                                                          std::vector<std::string> rules) {
    std::vector<FieldRule> parsed;
    std::string why;
    if (!parseRules(rules, parsed, why))
        error("[BaseProtocalStruct]message %u: %s", number, why.c_str());
    return build(std::move(className), direction, number, std::move(rules), parsed);
}

std::shared_ptr<const MessageSchema> MessageSchema::build(std::string className,
                                                          std::string_view direction,
                                                          uint32_t number,
                                                          std::vector<std::string> rules,
                                                          const std::vector<FieldRule>& parsed) {
    if (direction != "cs" && direction != "sc") {
        error("[BaseProtocalStruct]message %u: direction \"%.*s\" is neither cs nor sc", number,
              static_cast<int>(direction.size()), direction.data());
    }
    auto schema = std::make_shared<MessageSchema>();
    schema->className = std::move(className);
    schema->type = std::string(direction);
    schema->number = number;
    schema->rules = std::move(rules);
    schema->shape = shapeOf(parsed);
    const std::string owner =
        schema->className.empty() ? std::to_string(number) : schema->className;
    schema->encoders = buildEncoders(parsed, *schema->shape, owner);
    return schema;
}

// ---- message

BaseProtocalStruct::BaseProtocalStruct() : fields_(engine::Value::table()) {}

BaseProtocalStruct::~BaseProtocalStruct() = default;

void BaseProtocalStruct::AutoConstruct(std::string_view direction, uint32_t number,
                                       std::vector<std::string> rules) {
    AutoConstruct(MessageSchema::build({}, direction, number, std::move(rules)));
}

void BaseProtocalStruct::AutoConstruct(std::shared_ptr<const MessageSchema> schema) {
    if (!schema) error("[BaseProtocalStruct]AutoConstruct without a schema");
    schema_ = std::move(schema);
    m_type = schema_->type;
    m_msg_type = schema_->number;
    m_orig_decode_rules = schema_->rules;
    m_format_values = schema_->encoders;
    fields_ = engine::Value::record(schema_->shape);
}

bool BaseProtocalStruct::Encode() const {
    if (!schema_) return true;
    for (const auto& encoder : schema_->encoders)
        if (!encoder->Encode(fields_)) return false;
    return true;
}

const std::vector<std::string>& BaseProtocalStruct::GetOrigDecodeRules() const {
    static const std::vector<std::string> none;
    return schema_ ? schema_->rules : none;
}

void BaseProtocalStruct::set(std::string_view name, engine::Value value) const {
    fields_.set(name, std::move(value));
}

const engine::Value& BaseProtocalStruct::get(std::string_view name) const {
    return fields_.get(name);
}

int64_t BaseProtocalStruct::getInt(std::string_view name, int64_t def) const {
    return fields_.get(name).toInt(def);
}

std::string BaseProtocalStruct::getText(std::string_view name) const {
    return fields_.get(name).toText();
}

engine::Value BaseProtocalStruct::newElement(std::string_view listName) const {
    for (const auto& encoder : m_format_values) {
        const auto* list = dynamic_cast<const _TableEncode*>(encoder.get());
        if (list && list->m_value_name == listName)
            return engine::Value::record(list->m_element_shape);
    }
    engine::logError("[BaseProtocalStruct]%s has no list field %.*s", className().c_str(),
                     static_cast<int>(listName.size()), listName.data());
    return engine::Value();
}

const std::string& BaseProtocalStruct::className() const {
    static const std::string none;
    return schema_ ? schema_->className : none;
}

}  // namespace base
