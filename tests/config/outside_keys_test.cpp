// Every monster, map, NPC, title, partner and mission id that a world, dungeon or activity table
// holds has its record in the outside table, with the fields the screens take from it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/config_loader.h"
#include "support/config_fixture.h"

namespace {

using engine::Key;
using engine::Value;

// The outside tables, each with its module and the fields every record must carry.
struct Outside {
    const char* module;
    std::vector<const char*> fields;
};
const std::map<std::string, Outside> kOutside = {
    {"Mon",
     {"config/config_mon_data",
      {"name", "res_id", "career", "color", "mon_list", "formation_type"}}},
    {"Map", {"config/config_map", {"name", "type"}}},
    {"Npc", {"config/config_npc", {"name", "res_id"}}},
    {"Title", {"config/config_title", {"name", "res"}}},
    {"PartnerBase", {"config/config_partner_base", {"name", "career", "resource", "is_show"}}},
    {"Mission",
     {"config/config_mission", {"name", "award_assets", "commit_assets", "commit_item"}}},
};

struct Field {
    std::string module, table, path, target;
};

std::vector<Field> keyFields() {
    std::ifstream in(testing_support::sourceDir() / "tests/config/data/outside_keys.txt");
    std::vector<Field> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Field f;
        if (words >> f.module >> f.table >> f.path >> f.target) out.push_back(f);
    }
    return out;
}

// A constant row's text as a list: "10004, 10007" is a list of numbers, "{19403,30},{19404,30}"
// a list of lists.
Value numbersOfText(const std::string& text) {
    const auto numbers = [](std::string_view part) {
        Value list = Value::table();
        int64_t n = 0;
        for (size_t i = 0; i < part.size(); ++i) {
            if (part[i] < '0' || part[i] > '9') continue;
            size_t end = i;
            while (end < part.size() && part[end] >= '0' && part[end] <= '9')
                ++end;
            list.set(++n, Value(std::stoll(std::string(part.substr(i, end - i)))));
            i = end;
        }
        return list;
    };
    if (text.find('{') == std::string::npos) return numbers(text);
    Value lists = Value::table();
    int64_t n = 0;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        lists.set(++n, numbers(std::string_view(text).substr(open, close - open)));
    }
    return lists;
}

// The ids at `path` below `v`: a field name, a position, "*" (every entry), "@" (every key) or
// "~" (the numbers of a text).
void collect(const Value& v, std::string_view path, std::vector<int64_t>& ids) {
    if (path.empty()) {
        if (v.toInt(0) != 0) ids.push_back(v.toInt(0));
        return;
    }
    const size_t dot = path.find('.');
    const std::string_view seg = path.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? "" : path.substr(dot + 1);
    if (seg == "~") {
        collect(numbersOfText(v.toText()), rest, ids);
        return;
    }
    if (!v.isTable()) return;
    if (seg == "@") {
        v.forEach([&](const Key& k, const Value&) {
            const int64_t id = k.isInt() ? k.asInt() : std::stoll("0" + k.asText());
            if (id != 0) ids.push_back(id);
        });
    } else if (seg == "*") {
        v.forEach([&](const Key&, const Value& inner) { collect(inner, rest, ids); });
    } else if (seg.find_first_not_of("0123456789") == std::string_view::npos) {
        collect(v[std::stoll(std::string(seg))], rest, ids);
    } else {
        collect(v[seg], rest, ids);
    }
}

// Each key without its record, or a record without a field its readers take, named with the
// table and field that hold the key.
std::vector<std::string> faultsOfShippedKeys() {
    std::vector<std::string> faults;
    std::map<std::string, std::set<std::string>> seen;
    const std::vector<Field> fields = keyFields();
    if (fields.empty()) faults.push_back("tests/config/data/outside_keys.txt lists no field");
    for (const Field& f : fields) {
        if (!config::ConfigLoader::loadDataModule("config/" + f.module)) {
            faults.push_back(f.module + " does not load");
            continue;
        }
        const Value table = base::Config::get(f.table);
        if (!table.isTable()) {
            faults.push_back(f.module + " has no table " + f.table);
            continue;
        }
        const auto outside = kOutside.find(f.target);
        if (outside == kOutside.end()) {
            faults.push_back("no outside table " + f.target);
            continue;
        }
        config::ConfigLoader::loadDataModule(outside->second.module);
        const Value records = base::Config::get(f.target);
        std::vector<int64_t> ids;
        collect(table, f.path, ids);
        for (const int64_t id : ids) {
            const std::string where = f.table + " " + f.path;
            const Value record = records[id];
            if (!record.isTable()) {
                faults.push_back(f.target + "[" + std::to_string(id) + "] is missing (" + where +
                                 ")");
                continue;
            }
            for (const char* field : outside->second.fields)
                if (record[field].isNil() &&
                    seen[f.target].insert(std::to_string(id) + field).second)
                    faults.push_back(f.target + "[" + std::to_string(id) + "] has no " + field +
                                     " (" + where + ")");
        }
    }
    return faults;
}

class OutsideKeysTest : public testing_support::ConfigTest {};

TEST_F(OutsideKeysTest, EveryKeyOfTheWorldAndActivityTablesHasItsOutsideRecord) {
    for (const std::string& fault : faultsOfShippedKeys())
        ADD_FAILURE() << fault;
}

TEST_F(OutsideKeysTest, AKeyWithoutItsRecordIsNamedWithTheTableThatHoldsIt) {
    patch("config/config_mon_data", R"({"Mon": {}})");
    patch("config/config_map", R"({"Map": {"21000": {"bid": 21000, "name": "镇妖塔第一层"}}})");
    const std::vector<std::string> faults = faultsOfShippedKeys();
    const auto has = [&](const std::string& text) {
        for (const std::string& f : faults)
            if (f == text) return true;
        return false;
    };
    EXPECT_TRUE(has("Mon[12502] is missing (DungeonVipSingleShow *.boss.*)"));
    EXPECT_TRUE(has("Mon[18201] is missing (DungeonTower *.boss.1)"));
    EXPECT_TRUE(has("Mon[19150] is missing (Boss @)"));
    EXPECT_TRUE(has("Map[21000] has no type (DungeonTower *.map_bid)"));
    EXPECT_TRUE(has("Map[21001] is missing (DungeonTower *.map_bid)"));
}

// The screens reach a record by the table's name alone, as on a first use after the boot.
TEST_F(OutsideKeysTest, EachOutsideTableIsReachedByItsName) {
    for (const auto& [table, outside] : kOutside)
        EXPECT_TRUE(base::Config::get(table).isTable()) << table << " of " << outside.module;
}

}  // namespace
