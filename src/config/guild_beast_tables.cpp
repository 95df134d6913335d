/*
 * Looks up guild beast, kill reward and egg rows, and recognises the chat line that asks for help
 * with an egg. Beast and kill rows are found by scanning for matching levels, egg rows directly by
 * quality. The chat parser cuts out the tagged body, splits it and uses the egg lookup to decide
 * whether the quality is acceptable, so a result that comes back has an egg name.
 */
#include "config/guild_beast_tables.h"

#include <charconv>

#include "base/lazy_loader.h"
#include "engine/core/log.h"

namespace config {

namespace {

using engine::Value;

constexpr size_t kEggHelpParts = 7;

// Empty pieces are kept so that later parts hold their positions: "a||b" gives "a", "" and "b",
// and empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, start)) {
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    out.push_back(text.substr(start));
    return out;
}

std::optional<int64_t> beastWholeNumber(const std::string& text) {
    int64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The number must fill the whole text: "5x" stops before the end, while empty text or a value
    // too large for int64_t sets an error.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

}  // namespace

Value guildAnimal(int64_t guildLev, int64_t animalLev) {
    const Value rows = base::Config::get("Animal_data");
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value& row = rows[i];
        // The −1 fallback keeps a row without a level from matching level 0.
        if (row["guild_lev"].toInt(-1) == guildLev && row["animal_lev"].toInt(-1) == animalLev)
            return row;
    }
    return Value();
}

Value guildKillAward(int64_t guildLev) {
    const Value rows = base::Config::get("Kill_award");
    for (int64_t i = 1; i <= rows.size(); ++i)
        if (rows[i]["guild_lev"].toInt(-1) == guildLev) return rows[i];
    return Value();
}

Value guildEgg(int64_t quality) {
    // Quality 2 is row 1, so anything lower would index before the first row.
    if (quality < 2) return Value();
    const Value& row = base::Config::get("GuildEggData")[quality - 1];
    return row.isTable() ? row : Value();
}

std::string guildEggName(int64_t quality) {
    return guildEgg(quality)["name"].toText();
}

std::optional<GuildEggHelp> parseGuildEggHelp(const std::string& chatText) {
    static const std::string kTag = "<model>";
    const size_t tag = chatText.find(kTag);
    if (tag == std::string::npos) return std::nullopt;
    std::string body = chatText.substr(tag + kTag.size());
    const size_t close = body.find("</model>");
    if (close != std::string::npos) body.resize(close);
    std::vector<std::string> parts = split(body, '|');
    if (parts.empty() || parts.front() != "guildegg") return std::nullopt;
    parts.erase(parts.begin());
    // The tag word is already removed here: "<model>guildegg|a|b|c|d|e|f|3</model>" leaves seven
    // parts, and the last, "3", selects egg row 2. Parts beyond the seventh are allowed and stay
    // in the result.
    if (parts.size() < kEggHelpParts) return std::nullopt;
    const auto quality = beastWholeNumber(parts[kEggHelpParts - 1]);
    // Text that is no number and a quality without an egg both end as an empty name, so one test
    // refuses both, and quality holds a value once it has passed.
    const std::string name = quality ? guildEggName(*quality) : std::string();
    if (name.empty()) {
        // Chat text comes from other players: a quality outside the egg rows names no egg.
        engine::logWarning("guild egg help: quality \"%s\" names no egg; line not shown",
                           parts[kEggHelpParts - 1].c_str());
        return std::nullopt;
    }
    GuildEggHelp help;
    // The sender is copied before parts is moved into the result below; after the move, parts[0]
    // could no longer be relied on.
    help.sender = parts[0];
    help.quality = *quality;
    help.eggName = name;
    help.parts = std::move(parts);
    return help;
}

}  // namespace config
