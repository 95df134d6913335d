/*
 * Reads the GM shortcut list and turns it into menu positions and the text to send. The count of
 * consecutive rows from position 1 bounds the row lookup, the menus and the favourites, so they
 * agree on which positions exist. Callers hold positions rather than rows and pass them back to
 * fetch a row, open its sub-menu or get its command.
 */
#include "config/gm_cmd_tables.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "engine/core/log.h"

namespace config {

using engine::Value;

namespace {

Value shortcuts() {
    return base::Config::get("GmCmd");
}

}  // namespace

int64_t gmShortcutCount() {
    const Value list = shortcuts();
    // Stops at the first entry that is not a table: with rows 1, 2 and 4 the count is 2 and
    // position 4 is out of range.
    int64_t n = 0;
    while (list[n + 1].isTable())
        ++n;
    return n;
}

Value gmShortcut(int64_t position) {
    if (position < 1 || position > gmShortcutCount()) return Value();
    return shortcuts()[position];
}

std::vector<int64_t> gmTopLevel() {
    std::vector<int64_t> out;
    const int64_t count = gmShortcutCount();
    for (int64_t p = 1; p <= count; ++p)
        if (shortcuts()[p]["is_show"].toInt(0) != 0) out.push_back(p);
    return out;
}

std::vector<int64_t> gmSubMenu(int64_t position) {
    std::vector<int64_t> out;
    const Value list = gmShortcut(position)["list"];
    for (int64_t i = 1; i <= list.size(); ++i) {
        // An entry that gives no number becomes 0, which gmShortcut rejects like a position past
        // the count; a repeated position stays repeated.
        const int64_t p = list[i].toInt(0);
        if (gmShortcut(p).isTable()) out.push_back(p);
    }
    return out;
}

bool gmOpensSubMenu(int64_t position, bool inSubMenu) {
    return !inSubMenu && gmShortcut(position)["list"].size() > 0;
}

std::vector<int64_t> gmFavourites(const std::map<std::string, int64_t>& clicksByLabel) {
    constexpr size_t kMost = 9;
    std::vector<std::pair<int64_t, int64_t>> clicked;  // {clicks, position}
    const int64_t count = gmShortcutCount();
    for (int64_t p = 1; p <= count; ++p) {
        const Value& shortcut = shortcuts()[p];
        if (shortcut["list"].size() > 0) continue;
        const auto found = clicksByLabel.find(shortcut["tips"].toText());
        if (found != clicksByLabel.end() && found->second > 0)
            clicked.emplace_back(found->second, p);
    }
    // Candidates arrive in position order, so a stable sort leaves ties that way: 3, 5 and 3
    // clicks at positions 2, 4 and 7 give 4, 2, 7.
    std::stable_sort(clicked.begin(), clicked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int64_t> out;
    for (size_t i = 0; i < clicked.size() && i < kMost; ++i)
        out.push_back(clicked[i].second);
    return out;
}

std::optional<std::string> gmCommandText(int64_t position) {
    const Value shortcut = gmShortcut(position);
    if (!shortcut.isTable()) {
        engine::logError("GmCmd: no shortcut at position %lld", static_cast<long long>(position));
        return std::nullopt;
    }
    std::string text = shortcut["info"].toText();
    // Without the cast, a UTF-8 byte from 0x80 up would be negative where char is signed and so
    // count as below 0x20. Tabs and carriage returns are refused.
    const bool control = std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\n') || u == 0x7F;
    });
    if (control) {
        engine::logError("GmCmd %lld (%s): command text holds control characters; not sent",
                         static_cast<long long>(position), shortcut["tips"].toText().c_str());
        return std::nullopt;
    }
    return text;
}

}  // namespace config
