#include "game/server_list_frames.h"

#include <algorithm>
#include <span>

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

// `zero`: the entries of the path's list carry 0 in every number.
void write(std::vector<uint8_t>& out, std::span<const FieldRule> fields, const ListPath& path,
           size_t depth, int64_t index, int n, int outer, bool zero) {
    for (const FieldRule& f : fields) {
        if (f.kind == FieldKind::Scalar) {
            scalar(out, f.letter, index);
            continue;
        }
        const bool onPath = depth < path.steps.size() && path.steps[depth] == &f;
        const bool last = onPath && depth + 1 == path.steps.size();
        const int count = !onPath ? 0 : last ? n : outer;
        out.push_back(static_cast<uint8_t>(count >> 8));
        out.push_back(static_cast<uint8_t>(count & 0xff));
        for (int i = 1; i <= count; ++i)
            write(out, elementsOf(f), path, depth + 1,
                  last && zero ? 0
                  : count > 1  ? i
                               : 1,
                  n, outer, zero);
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

std::vector<uint8_t> body(const base::MessageClass& cls, const ListPath& path, int n, int outer) {
    std::vector<uint8_t> out;
    write(out, cls.parsed, path, 0, 1, n, outer, false);
    return out;
}

std::vector<uint8_t> zeroFilledBody(const base::MessageClass& cls, const ListPath& path, int n,
                                    int outer) {
    std::vector<uint8_t> out;
    write(out, cls.parsed, path, 0, 1, n, outer, true);
    return out;
}

}  // namespace server_list_frames
