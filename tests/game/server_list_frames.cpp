#include "game/server_list_frames.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string_view>

#include "services/game_net.h"

namespace server_list_frames {

namespace {

using base::FieldKind;
using base::FieldRule;

// The element fields of a list or record field; empty when the record class is unknown.
std::span<const FieldRule> elementsOf(const FieldRule& f) {
    if (f.kind == FieldKind::List) return f.elements;
    const base::RecordClass* rec = base::ProtocalCatalogue::getInstance().findRecord(f.record);
    if (!rec || !rec->valid) return {};
    return rec->elements;
}

constexpr size_t kMaxDepth = 4;

void collect(std::span<const FieldRule> fields, ListPath& at, std::vector<ListPath>& out) {
    if (at.steps.size() >= kMaxDepth) return;
    for (const FieldRule& f : fields) {
        if (f.kind == FieldKind::Scalar) continue;
        ListPath next = at;
        next.steps.push_back(&f);
        next.name += (next.name.empty() ? "" : ".") + f.name;
        out.push_back(next);
        collect(elementsOf(f), next, out);
    }
}

void scalar(std::vector<uint8_t>& out, char letter, int64_t i) {
    const auto be = [&out](uint64_t v, int width) {
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(v >> shift));
    };
    switch (letter) {
        case 'C':
            return be(static_cast<uint64_t>(i % 256), 1);
        case 'c':
            return be(static_cast<uint64_t>(i % 128), 1);
        case 'H':
            return be(static_cast<uint64_t>(i % 65536), 2);
        case 'h':
            return be(static_cast<uint64_t>(i % 32768), 2);
        case 'I':
        case 'i':
            return be(static_cast<uint64_t>(i), 4);
        case 'l':
            return be(static_cast<uint64_t>(i), 8);
        case 's':
            return be(0, 2);
        case 'b':
            return be(0, 4);
        default:
            return;
    }
}

bool holdsItems(std::string_view list) {
    // Asked of every field of every entry of the largest lists: compared in place, not copied.
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    };
    const auto has = [&](std::string_view word) {
        return std::search(list.begin(), list.end(), word.begin(), word.end(), same) != list.end();
    };
    const auto is = [&](std::string_view word) { return list.size() == word.size() && has(word); };
    for (const std::string_view word :
         {"item", "reward", "prize", "gain", "loss", "gratis", "award"})
        if (has(word)) return true;
    return is("his_list") || is("sell_list");
}

bool isNumber(char letter) {
    return letter != 's' && letter != 'b';
}

// The largest number of the width, unsigned for an upper-case letter.
int64_t widest(char letter) {
    switch (letter) {
        case 'C':
            return 255;
        case 'c':
            return 127;
        case 'H':
            return 65535;
        case 'h':
            return 32767;
        case 'I':
            return 4294967295;
        default:
            return 2147483647;
    }
}

// What an item field of the entry carries: a row's id, or with `noRow` the widest number its
// width holds that names no row.
int64_t itemId(char letter, const Entry& at, const ItemRows& items) {
    const int64_t most = widest(letter);
    const std::vector<int64_t>& ids = items.ids;
    if (at.noRow) {
        int64_t id = std::min<int64_t>(most, 3999999999);
        while (std::binary_search(ids.begin(), ids.end(), id))
            --id;
        return id;
    }
    // The rows the width holds: a run of the ascending ids (the largest lists ask this of every
    // entry, so nothing is copied).
    const auto first = std::upper_bound(ids.begin(), ids.end(), int64_t{0});
    const auto last = std::upper_bound(first, ids.end(), most);
    const auto fit = last - first;
    if (fit == 0) return at.index;
    return first[(at.index - 1) % fit];
}

struct Fill {
    const ListPath& path;
    int n;
    int outer;
    bool zero;
    const ItemRows& items;
    const std::vector<Entry>* entries;  // the path's list as given, in place of n
};

// The fields of one entry `at` of a list (`names`: which of them name an item row), or of the
// message itself (`names` empty).
void write(std::vector<uint8_t>& out, std::span<const FieldRule> fields,
           const std::vector<char>& names, size_t depth, const Entry& at, const Fill& fill) {
    for (size_t k = 0; k < fields.size(); ++k) {
        const FieldRule& f = fields[k];
        if (f.kind == FieldKind::Scalar) {
            const bool item = k < names.size() && names[k] && at.index != 0;
            scalar(out, f.letter, item ? itemId(f.letter, at, fill.items) : at.index);
            continue;
        }
        const bool onPath = depth < fill.path.steps.size() && fill.path.steps[depth] == &f;
        const bool last = onPath && depth + 1 == fill.path.steps.size();
        const int count = !onPath                           ? 0
                          : last && fill.entries != nullptr ? static_cast<int>(fill.entries->size())
                          : last                            ? fill.n
                                                            : fill.outer;
        out.push_back(static_cast<uint8_t>(count >> 8));
        out.push_back(static_cast<uint8_t>(count & 0xff));
        // Asked once a list, not once an entry: the largest lists hold 65,535.
        const std::span<const FieldRule> element = elementsOf(f);
        std::vector<char> elementNames(element.size(), 0);
        if (!fill.items.ids.empty())
            for (size_t e = 0; e < element.size(); ++e)
                elementNames[e] = namesItem(f, element[e]) ? 1 : 0;
        for (int i = 1; i <= count; ++i) {
            const Entry entry = last && fill.entries ? (*fill.entries)[static_cast<size_t>(i - 1)]
                                : last && fill.zero  ? Entry{0}
                                : count > 1          ? Entry{i}
                                                     : Entry{1};
            write(out, element, elementNames, depth + 1, entry, fill);
        }
    }
}

// The least wire size of one element of the fields, nested lists empty.
size_t wireSize(std::span<const FieldRule> fields) {
    size_t bytes = 0;
    for (const FieldRule& f : fields)
        bytes +=
            f.kind == FieldKind::Scalar ? base::scalarWireSize(f.letter) : base::kCountWireSize;
    return bytes;
}

}  // namespace

std::vector<ListPath> listPaths(const base::MessageClass& cls) {
    std::vector<ListPath> out;
    ListPath top;
    collect(cls.parsed, top, out);
    return out;
}

int largest(const base::MessageClass& cls, const ListPath& path, int outer) {
    // Every field of every record costs one value of the budget, and every element one; the
    // list at the path comes once in every entry of the lists around it.
    size_t fixed = cls.parsed.size();
    size_t times = 1;
    for (size_t d = 0; d + 1 < path.steps.size(); ++d) {
        times *= static_cast<size_t>(outer);
        fixed += times * (1 + elementsOf(*path.steps[d]).size());
    }
    const std::span<const FieldRule> element = elementsOf(*path.steps.back());
    const size_t perValue = times * (1 + element.size());
    const size_t budget = services::GameNet::kMaxFrameValues - 16;
    const size_t byValues = budget > fixed ? (budget - fixed) / perValue : 0;
    const size_t fixedBytes = body(cls, path, 0, outer).size();
    const size_t room = services::GameNet::kMaxFrameBody - 3;
    const size_t perBytes = times * std::max<size_t>(wireSize(element), 1);
    const size_t byBytes = room > fixedBytes ? (room - fixedBytes) / perBytes : 0;
    return static_cast<int>(std::min<size_t>({65535, byValues, byBytes}));
}

std::vector<uint8_t> body(const base::MessageClass& cls, const ListPath& path, int n, int outer,
                          const ItemRows& items) {
    std::vector<uint8_t> out;
    write(out, cls.parsed, {}, 0, Entry{1}, {path, n, outer, false, items, nullptr});
    return out;
}

std::vector<uint8_t> zeroFilledBody(const base::MessageClass& cls, const ListPath& path, int n,
                                    int outer, const ItemRows& items) {
    std::vector<uint8_t> out;
    write(out, cls.parsed, {}, 0, Entry{1}, {path, n, outer, true, items, nullptr});
    return out;
}

std::vector<uint8_t> bodyWith(const base::MessageClass& cls, const ListPath& path,
                              const std::vector<Entry>& entries, const ItemRows& items, int outer) {
    std::vector<uint8_t> out;
    write(out, cls.parsed, {}, 0, Entry{1}, {path, 0, outer, false, items, &entries});
    return out;
}

bool namesItem(const FieldRule& list, const FieldRule& field) {
    if (field.kind != FieldKind::Scalar || !isNumber(field.letter)) return false;
    static constexpr std::string_view kOwnNames[] = {
        "item_bid", "itembid", "good_bid", "goods_bid", "new_item_bid", "eqm_item_bid_new"};
    for (const std::string_view own : kOwnNames)
        if (field.name == own) return true;
    return (field.name == "bid" || field.name == "item_id") && holdsItems(list.name);
}

bool carriesItem(const ListPath& path) {
    if (path.steps.empty()) return false;
    const FieldRule& list = *path.steps.back();
    for (const FieldRule& f : elementsOf(list))
        if (namesItem(list, f)) return true;
    return false;
}

}  // namespace server_list_frames
