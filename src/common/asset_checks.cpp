/*
 * Answers whether the player can pay a cost, and turns amounts, attributes, fashion records and
 * server ids into what screens show. isMoneyIn leads the first part: it finds the role field of an
 * asset code, compares it with the cost and, when short, shows the text of moneyShortText and
 * opens a matching view. getTitleAttrList builds its lines with attrkey2strEx, while the server
 * functions share platformsOf, which splits an id at its underscores. Role data is read again on
 * each call, so results follow its current state.
 */
#include "common/asset_checks.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/toasts.h"
#include "config/attr_tables.h"
#include "config/enums_tables.h"
#include "config/fashion_tables.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "services/global_event.h"

namespace common {

namespace {

using engine::Value;

constexpr int64_t kGold = 1;
constexpr int64_t kPartnerArtifactPoint = 37;  // toasts only: it has no shortage view

// The assets whose role field and text are fixed; the others take CodeToAssets and the name.
struct FixedAsset {
    int64_t code;
    const char* field;
    const char* text;  // nullptr: "您的{0}不足" with the display name
};
constexpr FixedAsset kFixedAssets[] = {
    {1, "gold", "您的元宝不足"},
    {2, "coin", "您的铜币不足"},
    {3, "coupon", "您的银两不足"},
    {8, "guild_contrib", "您的帮派贡献不足"},
    {11, "arena_cent", "您的竞技声望不足"},
    {20, "integral", "您的试炼积分不足"},
    {23, "dan_point", "您的比武积分不足"},
    {24, "guild_active", "您的帮派阅历不足"},
    {25, "marriage", "您的同心值不足"},
    {26, "course", "您的进程值不足"},
    {28, "peak_point", nullptr},
};

const FixedAsset* fixedAsset(int64_t code) {
    for (const FixedAsset& a : kFixedAssets) {
        if (a.code == code) return &a;
    }
    return nullptr;
}

// The fixed table wins over EnumsTables. An empty result means the code names no asset, and
// isMoneyIn relies on that.
std::string assetField(int64_t code) {
    if (const FixedAsset* a = fixedAsset(code)) return a->field;
    return config::EnumsTables::assetKey(code);
}

// Replaces the first {0} only; a pattern without one comes back unchanged.
std::string fillFirst(std::string_view pattern, const std::string& value) {
    std::string out(pattern);
    if (const size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, value);
    return out;
}

// No answer reads as 0, so it counts as not being in closed beta.
bool inClosedBeta() {
    return base::FeatureLinks::call("DengluMgr.getServerState").toInt(0) == 1;
}

// A whole number without decimals, any other with up to 14 significant digits.
std::string numberText(double n) {
    // Below 9.0e15 a double still holds every whole number exactly, so the cast loses nothing:
    // 12.0 gives "12", while 12.5 takes the other format.
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 9.0e15) {
        return std::to_string(static_cast<int64_t>(n));
    }
    return engine::formatText("%.14g", n);
}

// A number, or a text that reads as one.
std::optional<double> readNumber(const Value& v) {
    if (v.isNumber()) return v.toNumber();
    if (!v.isText()) return std::nullopt;
    // NAN is the fallback for a text that does not read as a number, which keeps it apart from a
    // text that reads as 0.
    const double n = v.toNumber(NAN);
    if (std::isnan(n)) return std::nullopt;
    return n;
}

Value numberValue(double n) {
    if (n == std::floor(n) && std::fabs(n) < 9.0e15) return Value(static_cast<int64_t>(n));
    return Value(n);
}

std::vector<std::string> splitServer(const std::string& srvId) {
    std::vector<std::string> pieces;
    if (srvId.empty()) return pieces;
    size_t start = 0;
    while (true) {
        const size_t bar = srvId.find('_', start);
        // At the last piece bar is npos, and the huge count makes substr take the rest. "a_12"
        // gives "a" and "12"; "a_" gives "a" and an empty piece.
        pieces.push_back(srvId.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return pieces;
}

std::string ownServer() {
    const Value role = GameData::getInstance().getRoleVo();
    return role["srv_id"].toText();
}

bool hasOwnRole() {
    return GameData::getInstance().getRoleVo().isTable();
}

// The cross-server model answers yes while it knows no group, and so does a missing link.
bool inOwnGroup(const std::string& srvId) {
    const Value answer =
        base::FeatureLinks::call("CrossModel.isTheSame", {srvId.empty() ? Value() : Value(srvId)});
    return answer.isNil() ? true : answer.truthy();
}

// The own srv_id has a first piece, srvId at least two, and their platform codes.
struct PlatformPair {
    std::vector<std::string> theirs;
    std::string ownPlatform;
    bool comparable = false;
};
PlatformPair platformsOf(const std::string& srvId) {
    PlatformPair pair;
    pair.theirs = splitServer(srvId);
    const std::vector<std::string> own = splitServer(ownServer());
    if (!own.empty() && !own.front().empty()) pair.ownPlatform = own.front();
    // When either side lacks what is needed the pair is not comparable, and then isOtherServ and
    // isSamePlantformServ both answer false.
    pair.comparable = pair.theirs.size() >= 2 && !pair.ownPlatform.empty();
    return pair;
}

std::string attrKeyName(std::string_view key) {
    const Value name = config::attrNameOfKey(key);
    return name.isText() ? name.textRef() : std::string();
}

}  // namespace

// ---- asset checks

std::string moneyShortText(int64_t code) {
    const FixedAsset* fixed = fixedAsset(code);
    if (fixed != nullptr && fixed->text != nullptr) return fixed->text;
    return fillFirst("您的{0}不足", config::EnumsTables::assetName(code));
}

// Tells whether the role holds at least amount and, when it does not, lets the player know.
// forceMessage shows the text even when there is enough. onShort is called for gold only, before
// the event that opens the recharge view.
bool isMoneyIn(int64_t code, const engine::Value& amount, bool forceMessage,
               const std::function<void()>& onShort, const engine::Node* opener) {
    const double need = amount.toNumber(0);
    const std::string field = assetField(code);
    if (field.empty()) {
        engine::logError("isMoneyIn: asset code %lld names no asset", static_cast<long long>(code));
        // With no asset to look up, only a cost of zero or less passes.
        return need <= 0;
    }
    const Value held = GameData::getInstance().getRoleVo()[field];
    // Without a role, or without a number in its field, the holding is unknown: a positive cost is
    // then refused, but silently unless forceMessage is set.
    const bool known = held.isNumber();
    // Whole amounts compare in 64 bits; anything else as numbers.
    const bool enough = !known                             ? need <= 0
                        : (held.isInt() && amount.isInt()) ? amount.toInt() <= held.toInt()
                                                           : need <= held.toNumber();
    const bool tell = forceMessage || (known && !enough);
    if (!tell) return enough;

    if (code == kGold) {
        // In closed beta only the recharge text is shown: neither onShort nor the recharge view
        // follows.
        if (inClosedBeta()) {
            message(std::string(kClosedBetaRechargeText));
            return false;
        }
        message(moneyShortText(code));
        if (onShort) onShort();
        services::GlobalEvent::getInstance().Fire(kChongzhiOpenView, {Value(kChongZhiYuanBao)});
        return enough;
    }
    message(moneyShortText(code));
    if (code != kPartnerArtifactPoint) {
        // shared_from_this needs an opener that a shared_ptr owns, otherwise it throws; a null
        // opener is passed on as nil. The cast is there because the pointer obtained from a const
        // node is const.
        base::FeatureLinks::call(
            "AssetsLessView.show",
            {code, opener ? Value::object(
                                std::const_pointer_cast<engine::Node>(opener->shared_from_this()))
                          : Value()});
    }
    return enough;
}

// Codes not listed get 1. The reward popup puts the result into the name of a cell's background
// image.
int64_t getCostQuality(int64_t code) {
    switch (code) {
        case 1:
            return 4;
        case 2:
        case 8:
        case 44:
            return 3;
        case 3:
        case 11:
        case 20:
        case 28:
        case 39:
        case 40:
            return 4;
        case 4:
            return 2;
        case 9:
            return 5;
        default:
            return 1;
    }
}

int64_t getRate(int64_t fromCode, int64_t toCode, int64_t amount) {
    return config::EnumsTables::getRate(fromCode, toCode, amount);
}

// An unknown field name gives 1, the code of gold, so a caller cannot tell the two apart.
int64_t payTypeEnToCode(const std::string& fieldName) {
    return config::EnumsTables::assetCode(fieldName).value_or(1);
}

// ---- value formatting

engine::Value convertToMiriade(const engine::Value& n) {
    const std::optional<double> read = readNumber(n);
    if (!read) {
        engine::logError("convertToMiriade: %s is not a number", n.debugString().c_str());
        return n;
    }
    const double value = *read;
    if (value < 100000) return n.isText() ? numberValue(value) : n;
    if (value < 100000000) return Value(engine::formatText("%.1f万", value / 10000));
    return Value(engine::formatText("%.2f亿", value / 100000000));
}

// Brings attributes into one table by key, with the _s and _p variants of atk, def and red_def
// under a common name. getAttrName has its own texts for these three.
engine::Value managerAttr(const engine::Value& attributes) {
    const Value out = Value::table();
    const auto put = [&out](const Value& key, const Value& value) {
        if (!key.isText() && !key.isNumber()) return;
        std::string name = key.toText();
        if (name == "atk_s" || name == "atk_p") {
            name = "atk";
        } else if (name == "def_s" || name == "def_p") {
            name = "def";
        } else if (name == "red_def_s" || name == "red_def_p") {
            name = "red_def";
        }
        // The first value of a name stays and later ones are dropped, not added: the pairs {atk_s,
        // 10} and {atk_p, 12} give atk = 10.
        if (!out.has(name)) out.set(name, value);
    };
    if (!attributes.isTable()) {
        if (!attributes.isNil()) {
            engine::logError("managerAttr: attributes are a %s", attributes.typeName());
        }
        return out;
    }
    // Two shapes are accepted: a list of {key, value} pairs counted from 1, or, when the size is
    // 0, a table keyed by attribute.
    if (attributes.size() > 0) {
        for (int64_t i = 1; i <= attributes.size(); ++i) {
            const Value& pair = attributes[i];
            put(pair[1], pair[2]);
        }
    } else {
        attributes.forEach([&](const engine::Key& key, const Value& value) {
            put(key.isText() ? Value(key.asText()) : Value(key.asInt()), value);
        });
    }
    return out;
}

std::string getAttrName(const std::string& key) {
    if (key == "atk") return "攻击";
    if (key == "def") return "防御";
    if (key == "red_def") return "破甲";
    return attrKeyName(key);
}

std::pair<std::string, std::string> attrkey2strEx(const std::string& key,
                                                  const engine::Value& value) {
    std::string text;
    if (const std::optional<double> n = readNumber(value)) {
        // Only positive values need a sign added: 5 gives "+5", -5 already has its own and 0 stays
        // bare.
        text = *n > 0 ? std::string("+").append(numberText(*n)) : numberText(*n);
    } else {
        engine::logError("attrkey2strEx: value of '%s' is not a number", key.c_str());
        text = value.toText();
    }
    if (key.find("_per") != std::string::npos) {
        // Cuts the four characters of "_per" so that the name is looked up under the plain key:
        // "atk_per" with 5 gives the name of "atk" and "+5%".
        const std::string bare = key.size() >= 4 ? key.substr(0, key.size() - 4) : std::string();
        return {attrKeyName(bare), text + "%"};
    }
    return {attrKeyName(key), text};
}

std::vector<std::pair<std::string, std::string>> getTitleAttrList(int64_t titleId) {
    std::vector<std::pair<std::string, std::string>> out;
    const Value attrs = base::Config::get("Title")[titleId]["attr"];
    for (int64_t i = 1; i <= attrs.size(); ++i) {
        const Value& pair = attrs[i];
        // Attributes worth nothing, or whose value is no number, get no line.
        if (pair[2].toNumber(0) == 0) continue;
        out.push_back(attrkey2strEx(pair[1].toText(), pair[2]));
    }
    return out;
}

// ---- fashion animations

engine::Value initAnimateRes(const engine::Value& list) {
    if (!list.isTable()) {
        engine::logError("initAnimateRes: the list is a %s", list.typeName());
        return list;
    }
    const Value keys = base::Config::get("RoleResArgs");
    keys.forEach([&list](const engine::Key& key, const Value&) {
        const Value id = key.isText() ? Value(key.asText()) : Value(key.asInt());
        for (int64_t i = 1; i <= list.size(); ++i) {
            // Leaves the lambda only, so this key is done and forEach goes on with the next.
            if (list[i]["ant_id"] == id) return;
        }
        const Value element = Value::table();
        element.set("ant_id", id);
        element.set("ant_val", Value(""));
        element.set("dis_method", Value(1));
        element.set("ent_lev", Value(1));
        list.append(element);
    });
    return list;
}

bool isSpineInFashion(int64_t key, const std::string& animateId) {
    return config::isFashionModel(animateId, key);
}

engine::Value getAnimateIdFromConfig(const engine::Value& record, int64_t key, int64_t sex) {
    if (!record.isTable()) return Value(0);
    return config::fashionModel(record, sex, key);
}

// ---- server names

std::string transformNameByServ(const std::string& name, const std::string& srvId) {
    if (inOwnGroup(srvId) || !hasOwnRole()) return name;
    const PlatformPair pair = platformsOf(srvId);
    if (pair.theirs.empty()) return name;
    const std::string& platform = pair.theirs.front();
    const std::string& number = pair.theirs.back();
    const Value letter = base::FeatureLinks::call("CrossModel.getTorvakName", {platform});
    if (letter.isText() && !letter.textRef().empty()) {
        return "[" + letter.textRef() + number + "]" + name;
    }
    if (pair.comparable && platform != pair.ownPlatform) return "[异域]" + name;
    if (pair.theirs.size() > 1) return "[S" + number + "]" + name;
    return name;
}

// Needs both a foreign group and another platform. It is not the opposite of isSamePlantformServ,
// which does not ask about the group.
bool isOtherServ(const std::string& srvId) {
    if (inOwnGroup(srvId) || !hasOwnRole()) return false;
    const PlatformPair pair = platformsOf(srvId);
    return pair.comparable && pair.theirs.front() != pair.ownPlatform;
}

bool isSamePlantformServ(const std::string& srvId) {
    if (!hasOwnRole() || srvId.empty()) return false;
    const PlatformPair pair = platformsOf(srvId);
    return pair.comparable && pair.theirs.front() == pair.ownPlatform;
}

// ---- regional limit

bool isPlatformLimitConditionOpen() {
    const GlobalConstants& g = GlobalConstants::getInstance();
    if (!g.IS_LIMITFUNC_CONDITION_OPEN) return true;
    if (g.INNER_PLATFORM != "torvak" && g.INNER_PLATFORM != "torvakios") return true;
    if (base::FeatureLinks::call("VipModel.getVipLev").toInt(0) >= 4) return true;
    if (GameData::getInstance().getRoleLev() >= 60) return true;
    // The province as the location service gives it: GBK under https, UTF-8 otherwise.
    static constexpr char kGuangdongGbk[] = {'\xb9', '\xe3', '\xb6', '\xab', '\0'};
    // Under https a province that is not set counts as outside the limited region.
    const bool province =
        g.IS_HTTPS ? (g.OPEN_LIMITFUNC_PROVINCE &&
                      g.OPEN_LIMITFUNC_PROVINCE->find(kGuangdongGbk) != std::string::npos)
                   : g.PROVINCE.find("广东") != std::string::npos;
    return !province;
}

bool switchBtnEnabled() {
    return GlobalConstants::getInstance().PLATFORM_NAME != "zelmo";
}

}  // namespace common
