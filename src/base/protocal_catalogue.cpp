/*
 * Keeps the registered message and record classes, finds them by name or by number and direction,
 * and turns their rules into read layouts and schemas when these are first asked for. Registration
 * parses the rows and stores them; compiling waits until a lookup, so a message may name a record
 * that a later module brings. A message layout pulls in the layouts of its nested records through
 * recordLayout, which can call itself the same way. Both registration calls drop the compiled
 * results first, so a ReadLayout pointer obtained earlier must be fetched again afterwards.
 */
#include "base/protocal_catalogue.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <unordered_map>
#include <utility>

#include "base/base_protocal_struct.h"
#include "engine/core/log.h"

namespace base {
namespace {

// Together with std::equal_to<> below, is_transparent lets find() take a string_view without
// building a std::string. The standard guarantees that a string and a string_view of the same
// characters hash alike.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class V>
using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

// Leaves `out` untouched when the text is neither direction.
bool parseDirection(std::string_view text, Direction& out) {
    if (text == "cs") {
        out = Direction::Client;
    } else if (text == "sc") {
        out = Direction::Server;
    } else {
        return false;
    }
    return true;
}

// Gives the position in the byNumber pairs and also the sort order of messageClasses(), so client
// comes before server in both.
size_t directionIndex(Direction d) {
    return d == Direction::Client ? 0 : 1;
}

}  // namespace

const char* directionText(Direction direction) {
    return direction == Direction::Client ? "cs" : "sc";
}

struct ProtocalCatalogue::Impl {
    // `owned` keeps the layouts that compileLayout makes for this message alive as long as `top`,
    // so the two are stored and dropped together.
    struct CompiledMessage {
        ReadLayout top;
        std::vector<std::unique_ptr<ReadLayout>> owned;
    };
    // Results compiled for one class. readTried tells a failed attempt from one not yet made, so a
    // failure is neither repeated nor logged again.
    struct ClassState {
        std::shared_ptr<const MessageSchema> schema;
        std::unique_ptr<CompiledMessage> read;
        bool readTried = false;
    };
    // `tried` plays the part of readTried for a record; `compiling` is true only while its layout
    // is being built and exposes a record that contains itself.
    struct RecordEntry {
        RecordClass cls;
        std::unique_ptr<ReadLayout> layout;
        bool tried = false;
        bool compiling = false;
    };

    // Held by pointer, so the MessageClass addresses in byName and byNumber stay good when the
    // vector grows.
    std::vector<std::unique_ptr<MessageClass>> classes;
    // Runs parallel to `classes`: states[i] belongs to classes[i], and MessageClass::index is that
    // i.
    std::vector<ClassState> states;
    NameMap<MessageClass*> byName;
    // Slot 0 is the client class and slot 1 the server class; a direction without a class stays
    // null.
    std::unordered_map<uint32_t, std::array<MessageClass*, 2>> byNumber;
    NameMap<std::unique_ptr<RecordEntry>> records;
    std::set<int> modules;

    // A later registration may supply a record that an earlier plan missed.
    void clearCaches() {
        // Message and record layouts go together, since a message layout may refer to record
        // layouts. A schema already handed out survives through its shared_ptr; a ReadLayout does
        // not.
        for (ClassState& s : states)
            s = ClassState{};
        for (auto& [name, entry] : records) {
            entry->layout.reset();
            // Without this, a record that failed once would go on giving null even after the
            // record it lacked was registered.
            entry->tried = false;
        }
    }

    void addRecord(RecordClass cls, std::string_view elements) {
        const auto found = records.find(cls.name);
        if (found != records.end()) {
            const RecordClass& old = found->second->cls;
            // An identical repeat keeps the first entry, its module included: if modules 101 and
            // 102 bring the same record, it counts for 101 alone. Equal rules with a different
            // handWritten flag still replace the entry.
            if (old.elementRules == cls.elementRules && old.handWritten == cls.handWritten) return;
            engine::logError(
                "ProtocalCatalogue: record class %s registered again with another layout "
                "(\"%s\" then \"%.*s\"); the later one is in force",
                cls.name.c_str(), joinRules(old.elementRules, "##").c_str(),
                static_cast<int>(elements.size()), elements.data());
        }
        auto entry = std::make_unique<RecordEntry>();
        entry->cls = std::move(cls);
        // std::move is just a cast here, so the name can still be read for the key before the
        // assignment takes the entry. Replacing an entry destroys the old one, and with it the
        // RecordClass that findRecord pointed to.
        records[entry->cls.name] = std::move(entry);
    }

    // A malformed record is logged but stored all the same with valid false: findRecord gives it,
    // while recordLayout answers null.
    void addRecordDef(const RecordClassDef& def, int module, bool handWritten) {
        RecordClass cls;
        cls.name = def.name ? def.name : "";
        const std::string_view elements = def.elements ? def.elements : "";
        cls.elementRules = splitJoined(elements, "##");
        cls.handWritten = handWritten;
        cls.module = module;
        std::string why;
        cls.valid = !cls.name.empty() && parseElementRules(elements, cls.elements, why);
        if (!cls.valid) {
            engine::logError("ProtocalCatalogue: record class \"%s\" of module %d is malformed: %s",
                             cls.name.c_str(), module, why.c_str());
        }
        cls.format = elementFormat(cls.elements);
        // `elements` views the text of the row, not of `cls`, so it remains usable after the move.
        addRecord(std::move(cls), elements);
    }

    // The rejecting checks come before anything is stored, so a refused row leaves no trace in the
    // maps. Unlike records, where the later layout wins, the first class to hold a name or a
    // number and direction keeps it.
    void addClassDef(const MessageClassDef& def, int module) {
        const std::string name = def.name ? def.name : "";
        Direction direction{};
        if (name.empty() || !def.direction || !parseDirection(def.direction, direction)) {
            engine::logError(
                "ProtocalCatalogue: module %d has a class without name or direction "
                "(\"%s\", number %u)",
                module, name.c_str(), def.number);
            return;
        }
        // A module owns the hundred numbers that start at module * 100: 10523 / 100 is 105, so
        // 10523 is accepted for module 105 and refused for 106.
        if (def.number / 100 != static_cast<uint32_t>(module)) {
            engine::logError("ProtocalCatalogue: %s (%u) lies outside module %d", name.c_str(),
                             def.number, module);
            return;
        }
        if (byName.count(name)) {
            engine::logError("ProtocalCatalogue: class %s is registered twice", name.c_str());
            return;
        }
        std::array<MessageClass*, 2>& pair = byNumber[def.number];
        if (MessageClass* other = pair[directionIndex(direction)]) {
            engine::logError("ProtocalCatalogue: %s and %s are both %s classes of %u",
                             other->name.c_str(), name.c_str(), directionText(direction),
                             def.number);
            return;
        }
        auto cls = std::make_unique<MessageClass>();
        cls->name = name;
        cls->direction = direction;
        cls->number = def.number;
        cls->module = module;
        cls->guessed = def.guessed;
        cls->rules = splitJoined(def.rules ? def.rules : "", ";");
        std::string why;
        // Bad rules do not keep the class out. Its number is still found, and schema() and
        // readLayout() refuse it through `valid`.
        cls->valid = parseRules(cls->rules, cls->parsed, why);
        if (!cls->valid)
            engine::logError("ProtocalCatalogue: %s has a malformed rule: %s", name.c_str(),
                             why.c_str());
        // Must be read before the push_back, when the size equals the position the class is about
        // to take; the emplace_back on `states` keeps the two vectors in step.
        cls->index = classes.size();
        pair[directionIndex(direction)] = cls.get();
        byName.emplace(name, cls.get());
        classes.push_back(std::move(cls));
        states.emplace_back();
    }
};

ProtocalCatalogue& ProtocalCatalogue::getInstance() {
    static ProtocalCatalogue catalogue;
    return catalogue;
}

// The constructor and destructor are defined here because unique_ptr needs the complete Impl,
// which the header merely declares.
ProtocalCatalogue::ProtocalCatalogue() : impl_(std::make_unique<Impl>()) {}
ProtocalCatalogue::~ProtocalCatalogue() = default;

bool ProtocalCatalogue::registerModule(int module, std::span<const MessageClassDef> classes,
                                       std::span<const RecordClassDef> records) {
    // The insertion itself is the test for a repeat, and it comes before clearCaches so that a
    // repeated call leaves the compiled layouts alone. Faulty rows do not change the result, which
    // is true for a new module.
    if (!impl_->modules.insert(module).second) return false;
    impl_->clearCaches();
    for (const RecordClassDef& def : records)
        impl_->addRecordDef(def, module, false);
    for (const MessageClassDef& def : classes)
        impl_->addClassDef(def, module);
    return true;
}

// These records get module 0 and are not entered in `modules`. The caches are dropped even when
// the records are already known.
void ProtocalCatalogue::registerClientRecords(std::span<const RecordClassDef> records) {
    impl_->clearCaches();
    for (const RecordClassDef& def : records)
        impl_->addRecordDef(def, 0, true);
}

bool ProtocalCatalogue::hasModule(int module) const {
    return impl_->modules.count(module) > 0;
}

std::vector<int> ProtocalCatalogue::modules() const {
    return {impl_->modules.begin(), impl_->modules.end()};
}

// A number with both a client and a server class adds two to `classes` but one to `numbers`.
// Hand-written records are left out.
ProtocalCatalogue::Counts ProtocalCatalogue::moduleCounts(int module) const {
    Counts counts;
    std::set<uint32_t> numbers;
    for (const auto& cls : impl_->classes) {
        if (cls->module != module) continue;
        ++counts.classes;
        numbers.insert(cls->number);
    }
    counts.numbers = numbers.size();
    for (const auto& [name, entry] : impl_->records)
        if (!entry->cls.handWritten && entry->cls.module == module) ++counts.records;
    return counts;
}

const MessageClass* ProtocalCatalogue::findClass(std::string_view name) const {
    const auto it = impl_->byName.find(name);
    return it == impl_->byName.end() ? nullptr : it->second;
}

// Null has two causes: the number is unknown, or it exists only in the other direction.
const MessageClass* ProtocalCatalogue::find(uint32_t number, Direction direction) const {
    const auto it = impl_->byNumber.find(number);
    return it == impl_->byNumber.end() ? nullptr : it->second[directionIndex(direction)];
}

const RecordClass* ProtocalCatalogue::findRecord(std::string_view name) const {
    const auto it = impl_->records.find(name);
    return it == impl_->records.end() ? nullptr : &it->second->cls;
}

std::vector<const MessageClass*> ProtocalCatalogue::messageClasses() const {
    std::vector<const MessageClass*> out;
    out.reserve(impl_->classes.size());
    for (const auto& cls : impl_->classes)
        out.push_back(cls.get());
    // Registration allows one class per number and direction, so no two elements tie and the order
    // is the same on every call.
    std::sort(out.begin(), out.end(), [](const MessageClass* a, const MessageClass* b) {
        if (a->number != b->number) return a->number < b->number;
        return directionIndex(a->direction) < directionIndex(b->direction);
    });
    return out;
}

std::vector<const RecordClass*> ProtocalCatalogue::recordClasses() const {
    std::vector<const RecordClass*> out;
    out.reserve(impl_->records.size());
    for (const auto& [name, entry] : impl_->records)
        out.push_back(&entry->cls);
    // The hash map has no defined order; sorting by the unique names gives a repeatable one.
    std::sort(out.begin(), out.end(),
              [](const RecordClass* a, const RecordClass* b) { return a->name < b->name; });
    return out;
}

// `cls` must come from this catalogue, as its index selects the cache slot. Malformed rules are
// logged on each call here, whereas readLayout logs them once.
std::shared_ptr<const MessageSchema> ProtocalCatalogue::schema(const MessageClass& cls) {
    if (!cls.valid) {
        engine::logError("ProtocalCatalogue: %s has malformed rules and cannot be built",
                         cls.name.c_str());
        return nullptr;
    }
    Impl::ClassState& state = impl_->states[cls.index];
    if (!state.schema) {
        state.schema = MessageSchema::build(cls.name, directionText(cls.direction), cls.number,
                                            cls.rules, cls.parsed);
    }
    return state.schema;
}

const ReadLayout* ProtocalCatalogue::readLayout(const MessageClass& cls) {
    Impl::ClassState& state = impl_->states[cls.index];
    if (state.read) return &state.read->top;
    if (state.readTried) return nullptr;
    // Set before the checks below so that each way of failing counts as the one attempt, until a
    // registration clears the state.
    state.readTried = true;
    if (!cls.valid) {
        engine::logError("ProtocalCatalogue: %s (%u) has malformed rules and cannot be read",
                         cls.name.c_str(), cls.number);
        return nullptr;
    }
    auto compiled = std::make_unique<Impl::CompiledMessage>();
    std::string why;
    const RecordResolver resolve = [this](const std::string& name) { return recordLayout(name); };
    if (!compileLayout(cls.parsed, resolve, compiled->owned, compiled->top, why)) {
        engine::logError("ProtocalCatalogue: %s (%u) cannot be read: %s", cls.name.c_str(),
                         cls.number, why.c_str());
        return nullptr;
    }
    // Stored only after success. Moving the unique_ptr leaves the CompiledMessage where it is, so
    // pointers into it stay valid.
    state.read = std::move(compiled);
    return &state.read->top;
}

// Compiles on first use and re-enters itself through the resolver for nested records. The
// reference to the entry holds throughout, since nothing is inserted into `records` on the way.
const ReadLayout* ProtocalCatalogue::recordLayout(std::string_view recordName) {
    const auto it = impl_->records.find(recordName);
    if (it == impl_->records.end()) return nullptr;
    Impl::RecordEntry& entry = *it->second;
    if (entry.layout) return entry.layout.get();
    // Has to precede the `tried` test, because `tried` is also set during compilation and would
    // hide the cycle. If A holds B and B holds A, asking for A compiles B, which asks for A again
    // and gets null here.
    if (entry.compiling) {
        engine::logError("ProtocalCatalogue: record class %s contains itself",
                         entry.cls.name.c_str());
        return nullptr;
    }
    if (entry.tried || !entry.cls.valid) return nullptr;
    entry.tried = true;
    entry.compiling = true;
    auto layout = std::make_unique<ReadLayout>();
    std::vector<std::unique_ptr<ReadLayout>> owned;  // records hold no plain lists
    std::string why;
    const RecordResolver resolve = [this](const std::string& name) { return recordLayout(name); };
    const bool ok = compileLayout(entry.cls.elements, resolve, owned, *layout, why);
    // Cleared before the result is looked at, so a failed record is not later reported as
    // containing itself.
    entry.compiling = false;
    if (!ok) {
        engine::logError("ProtocalCatalogue: record class %s cannot be read: %s",
                         entry.cls.name.c_str(), why.c_str());
        return nullptr;
    }
    entry.layout = std::move(layout);
    return entry.layout.get();
}

}  // namespace base
