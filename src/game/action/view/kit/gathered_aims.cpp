/*
 * Keeps goals in one flat list with a map from (bid, aim) to positions in it; lay rebuilds both,
 * while refresh only swaps the record behind positions already known.
 */
#include "game/action/view/kit/gathered_aims.h"

#include <functional>

namespace game::kit {

size_t GatheredAims::KeyHash::operator()(const std::pair<int64_t, int64_t>& k) const noexcept {
    const size_t a = std::hash<int64_t>{}(k.first);
    // A plain xor would give (1, 2) and (2, 1) the same hash; the shifts and the constant make the
    // order count.
    return a ^ (std::hash<int64_t>{}(k.second) + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
}

void GatheredAims::lay(const std::vector<HolidayDetailPtr>& list) {
    clear();
    size_t n = 0;
    for (const HolidayDetailPtr& h : list)
        if (h) n += h->aim_list.size();
    places_.reserve(n);
    byKey_.reserve(n);
    for (const HolidayDetailPtr& h : list) {
        if (!h) continue;
        for (size_t i = 0; i < h->aim_list.size(); ++i) {
            places_.push_back({h, i});
            // The size after the push is the position counted from 1. try_emplace keeps the first
            // entry, so a repeated key stays in the list but find doesn't lead to it.
            byKey_.try_emplace({h->bid, h->aim_list[i].aim}, places_.size());
        }
    }
}

std::vector<size_t> GatheredAims::refresh(const HolidayDetailPtr& record) {
    std::vector<size_t> taken;
    if (!record) return taken;
    for (size_t i = 0; i < record->aim_list.size(); ++i) {
        const auto it = byKey_.find({record->bid, record->aim_list[i].aim});
        if (it == byKey_.end()) continue;
        // The index is replaced too, as the goal may stand elsewhere in the newer record.
        places_[it->second - 1] = {record, i};
        taken.push_back(it->second);
    }
    return taken;
}

std::optional<size_t> GatheredAims::find(int64_t bid, int64_t aim) const {
    const auto it = byKey_.find({bid, aim});
    if (it == byKey_.end()) return std::nullopt;
    return it->second;
}

const GatheredAims::Place* GatheredAims::at(size_t pos) const {
    if (pos < 1 || pos > places_.size()) return nullptr;
    return &places_[pos - 1];
}

void GatheredAims::clear() {
    places_.clear();
    byKey_.clear();
}

}  // namespace game::kit
