#include "common/path_tool.h"

#include <cstdio>
#include <unordered_map>

#include "base/feature_links.h"
#include "common/file_aids.h"
#include "common/pt_bg.h"
#include "common/resource_names.h"
#include "config/item_table.h"
#include "engine/core/cell_check.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite_frame.h"
#include "engine/platform/file_utils.h"

namespace common {

namespace {

using engine::Value;
using Args = std::vector<Value>;

// Put before file paths only; sprite-frame names go without it.
constexpr const char* kRoot = "resource/";
constexpr const char* kDefaultSpine = "default";

// An argument the caller left out reads as "", which the functions behind the links then treat
// like any other empty name.
std::string argText(const Args& a, size_t i) {
    return i < a.size() ? a[i].toText() : std::string();
}

// The receiver tells the three paths apart by position alone, so the order json, atlas, png has to
// stay.
Value filesValue(const PathTool::SpineFiles& f) {
    return Value::array({Value(f.json), Value(f.atlas), Value(f.png)});
}

// Does no checking of its own: name and action must have been found plain before they get here,
// since both go straight into the path. Name "R10100" with action "stand" gives
// "spine/R10100/stand.json"; with no action the name is used twice, "spine/R10100/R10100.json".
PathTool::SpineFiles spineFiles(const std::string& name, std::string_view action) {
    const std::string variant = action.empty() ? name : std::string(action);
    const std::string base = "spine/" + name + "/" + variant;
    return {base + ".json", base + ".atlas", base + ".png"};
}

}  // namespace

// The table drives the feature links, while the typed members take their folder from the macro
// list further down. A new kind needs a row here, a macro line with the same folder and a
// declaration in the header, or the two routes drift apart.
const std::vector<PathTool::ImageKind>& PathTool::imageKinds() {
    static const std::vector<ImageKind> kinds = {
        {"getBgRes", "bg"},
        {"getCommonRes", "common"},
        {"getBtnRes", "btn"},
        {"getTxtRes", "txt"},
        {"getItemRes", "item"},
        {"getAttrRes", "attr"},
        {"getNumberRes", "num"},
        {"getHeadRes", "head"},
        {"getViewDecorateRes", "view_decorate"},
        {"getLoadingRes", "loading"},
        {"getLoginRes", "login"},
        {"getParticleBg", "particle_bg"},
        {"getChongzhiRes", "chongzhi"},
        {"getChongzhiNewRes", "chongzhi_new"},
        {"getVipRes", "vip"},
        {"getMoneyRes", "money"},
        {"getArenaRes", "arena"},
        {"getAnimaEquipRes", "anima_equip"},
        {"getChairRes", "chair"},
        {"getBeastRes", "beast"},
        {"getGodSoulRes", "godsoul"},
        {"getFateStoneRes", "fatestone"},
        {"getSoulStarRes", "soulstar"},
        {"getEquipRes", "equip"},
        {"getChatRes", "chat"},
        {"getActionRes", "action"},
        {"getActionFuBenRes", "action_fuben"},
        {"getTitleRes", "title"},
        {"getSkyTreasureRes", "skytreasure"},
        {"getSkillRes", "skill"},
        {"getRotateTableRes", "rotatetable"},
        {"getRankRes", "rank"},
        {"getHeroRes", "hero"},
        {"getFormRes", "form"},
        {"getFbCommon", "fb_common"},
        {"getDungEffectRes", "dung_effect"},
        {"getFireMapRes", "fire_map"},
        {"getBuildRes", "build"},
        {"getBattleRes", "battle"},
        {"getArtifactRes", "artifact"},
        {"getSidebarRes", "sidebar"},
        {"getDemonTowerRes", "demontower"},
        {"getIconRes", "icon"},
        {"getAchieveRes", "achieve"},
        {"getConvoyRes", "convoy"},
        {"getFestivalBlessingRes", "festival_blessing"},
        {"getMainRes", "main"},
        {"getMarketRes", "market"},
        {"getNavRes", "nav"},
        {"getProgressRes", "progress"},
        {"getSourceRes", "source"},
        {"getSweepMapRes", "sweep_map"},
    };
    return kinds;
}

// A linear search. The pointer leads into the static table, which is not changed after it is
// built, so it stays valid for the rest of the run.
const PathTool::ImageKind* PathTool::imageKind(std::string_view member) {
    for (const ImageKind& k : imageKinds()) {
        if (member == k.member) return &k;
    }
    return nullptr;
}

// Folds a refusal into "", so callers need only test for an empty result.
std::string PathTool::checked(std::string_view name, const char* what) {
    const auto plain = checkOutsideResourceName(name, what);
    return plain ? *plain : std::string();
}

// The insert both tests and marks: its second value is true only the first time a path is seen.
// The reference handed back is the caller's own argument, so it must not be kept when a temporary
// was passed.
const std::string& PathTool::noteMissing(const std::string& path, const char* what) {
    if (reported_.insert(path).second) {
        engine::logWarning("PathTool: %s '%s' not found", what, path.c_str());
    }
    return path;
}

// The set is asked before the disk, which spares a file look-up for a known miss. The order also
// means a path that was reported is not tested again here until the set is cleared.
void PathTool::noteIfMissing(const std::string& path, const char* what) {
    if (!reported_.contains(path) && !isFileExist(path)) noteMissing(path, what);
}

// Refuses a bad name silently, and takes the folder as it is. Folder "btn" and name "a" give
// "resource/btn/a.png", or "btn/a.png" as a frame.
std::string PathTool::imagePath(std::string_view folder, std::string_view name, bool asFrame) {
    if (!isPlainResourceName(name)) return {};
    const std::string frame = std::string(folder) + "/" + std::string(name) + ".png";
    return asFrame ? frame : kRoot + frame;
}

std::string PathTool::getImage(std::string_view folder, std::string_view name, bool asFrame) {
    // This check is the one that logs a refused name; the test inside imagePath would only give ""
    // without a word.
    if (checked(name, "PathTool image").empty()) return {};
    PathTool& self = getInstance();
    std::string path = imagePath(folder, name, asFrame);
    // Checked on every call: a patch may bring the file later. Only the log is once.
    if (isFileExist(path)) return path;
    self.noteMissing(path, "image");
    return {};
}

// Each line below expands to one member that does nothing but fix the folder for getImage, so
// checks and logging are shared by every kind.
#define KESTRAVA_IMAGE_KIND(member, folder)                             \
    std::string PathTool::member(std::string_view name, bool asFrame) { \
        return getImage(folder, name, asFrame);                         \
    }
KESTRAVA_IMAGE_KIND(getBgRes, "bg")
KESTRAVA_IMAGE_KIND(getCommonRes, "common")
KESTRAVA_IMAGE_KIND(getBtnRes, "btn")
KESTRAVA_IMAGE_KIND(getTxtRes, "txt")
KESTRAVA_IMAGE_KIND(getItemRes, "item")
KESTRAVA_IMAGE_KIND(getAttrRes, "attr")
KESTRAVA_IMAGE_KIND(getNumberRes, "num")
KESTRAVA_IMAGE_KIND(getHeadRes, "head")
KESTRAVA_IMAGE_KIND(getViewDecorateRes, "view_decorate")
KESTRAVA_IMAGE_KIND(getLoadingRes, "loading")
KESTRAVA_IMAGE_KIND(getLoginRes, "login")
KESTRAVA_IMAGE_KIND(getParticleBg, "particle_bg")
KESTRAVA_IMAGE_KIND(getChongzhiRes, "chongzhi")
KESTRAVA_IMAGE_KIND(getChongzhiNewRes, "chongzhi_new")
KESTRAVA_IMAGE_KIND(getVipRes, "vip")
KESTRAVA_IMAGE_KIND(getMoneyRes, "money")
KESTRAVA_IMAGE_KIND(getArenaRes, "arena")
KESTRAVA_IMAGE_KIND(getAnimaEquipRes, "anima_equip")
KESTRAVA_IMAGE_KIND(getChairRes, "chair")
KESTRAVA_IMAGE_KIND(getBeastRes, "beast")
KESTRAVA_IMAGE_KIND(getGodSoulRes, "godsoul")
KESTRAVA_IMAGE_KIND(getFateStoneRes, "fatestone")
KESTRAVA_IMAGE_KIND(getSoulStarRes, "soulstar")
KESTRAVA_IMAGE_KIND(getEquipRes, "equip")
KESTRAVA_IMAGE_KIND(getChatRes, "chat")
KESTRAVA_IMAGE_KIND(getActionRes, "action")
KESTRAVA_IMAGE_KIND(getActionFuBenRes, "action_fuben")
KESTRAVA_IMAGE_KIND(getTitleRes, "title")
KESTRAVA_IMAGE_KIND(getSkyTreasureRes, "skytreasure")
KESTRAVA_IMAGE_KIND(getSkillRes, "skill")
KESTRAVA_IMAGE_KIND(getRotateTableRes, "rotatetable")
KESTRAVA_IMAGE_KIND(getRankRes, "rank")
KESTRAVA_IMAGE_KIND(getHeroRes, "hero")
KESTRAVA_IMAGE_KIND(getFormRes, "form")
KESTRAVA_IMAGE_KIND(getFbCommon, "fb_common")
KESTRAVA_IMAGE_KIND(getDungEffectRes, "dung_effect")
KESTRAVA_IMAGE_KIND(getFireMapRes, "fire_map")
KESTRAVA_IMAGE_KIND(getBuildRes, "build")
KESTRAVA_IMAGE_KIND(getBattleRes, "battle")
KESTRAVA_IMAGE_KIND(getArtifactRes, "artifact")
KESTRAVA_IMAGE_KIND(getSidebarRes, "sidebar")
KESTRAVA_IMAGE_KIND(getDemonTowerRes, "demontower")
KESTRAVA_IMAGE_KIND(getIconRes, "icon")
KESTRAVA_IMAGE_KIND(getAchieveRes, "achieve")
KESTRAVA_IMAGE_KIND(getConvoyRes, "convoy")
KESTRAVA_IMAGE_KIND(getFestivalBlessingRes, "festival_blessing")
KESTRAVA_IMAGE_KIND(getMainRes, "main")
KESTRAVA_IMAGE_KIND(getMarketRes, "market")
KESTRAVA_IMAGE_KIND(getNavRes, "nav")
KESTRAVA_IMAGE_KIND(getProgressRes, "progress")
KESTRAVA_IMAGE_KIND(getSourceRes, "source")
KESTRAVA_IMAGE_KIND(getSweepMapRes, "sweep_map")
#undef KESTRAVA_IMAGE_KIND

std::string PathTool::getItemResByBid(int64_t bid, bool asFrame, engine::SourceLocation where) {
    const Value row = config::ItemTable::get(bid);
    // An id without a row is reported against the place that asked, taken from the defaulted
    // location argument, rather than against this function.
    if (!row.isTable()) {
        engine::CellCheck::report("item icon", where,
                                  "an id of " + std::to_string(bid) + " that names no item");
        return {};
    }
    // The icon name from the table goes through the same name and file checks as one given by
    // hand, so the result can still be "" for an item that exists.
    return getItemRes(row["item_res"].toText(), asFrame);
}

// The number has no range check. Kind 2 asks for "resource/money/icon_2.png"; a kind with no
// picture ends as a missing image, logged once and given as "".
std::string PathTool::getMoneyIconRes(int64_t kind, bool asFrame) {
    return getImage("money", "icon_" + std::to_string(kind), asFrame);
}

// The server and role ids are accepted but not used. Career 1 and sex 0 ask for the head image
// "role_1_0", always as a file and not as a frame.
std::string PathTool::getHeadResPro(int64_t career, int64_t sex, std::string_view, int64_t) {
    return getHeadRes("role_" + std::to_string(career) + "_" + std::to_string(sex));
}

std::string PathTool::getCareerRes(int64_t career, int64_t sex) {
    // The limits keep each part within two digits, so no two pairs share a number: without them
    // career 1, sex 100 and career 2, sex 0 would both come to 10200. The largest result is 19999,
    // which keeps the number at five digits.
    if (career < 0 || career > 99 || sex < 0 || sex > 99) {
        engine::logError("PathTool: no body for career %lld, sex %lld",
                         static_cast<long long>(career), static_cast<long long>(sex));
        return {};
    }
    return std::string("R").append(std::to_string(10000 + career * 100 + sex));
}

std::string PathTool::getCareerWeaponRes(int64_t career, int64_t sex) {
    const std::string body = getCareerRes(career, sex);
    // With a std::string argument, append(body, 1) copies from position 1 to the end, so "R10100"
    // becomes "W10100". An empty body is passed on as it is, or the result would be a lone "W".
    return body.empty() ? body : std::string("W").append(body, 1);
}

// Only the server id needs the name check, as the role id is a number. The file is not looked for,
// so a path comes back whether or not the photo is there.
std::string PathTool::getHeadPath(std::string_view srvId, int64_t rid) {
    const std::string srv = checked(srvId, "PathTool head photo");
    if (srv.empty()) return {};
    return "head_photo/" + srv + "_" + std::to_string(rid) + ".png";
}

std::string PathTool::getJsonFileByName(std::string_view name) {
    const std::string plain = checked(name, "PathTool layout");
    if (plain.empty()) return {};
    const std::string path = "layouts/" + plain + ".json";
    // A missing layout is logged but its path is still returned, unlike an image, which would give
    // "".
    getInstance().noteIfMissing(path, "layout");
    return path;
}

std::string PathTool::getSound(std::string_view kind, std::string_view name) {
    const std::string k = checked(kind, "PathTool sound kind");
    // The name is checked only once the kind has passed, so a refused kind ends the call at the
    // single test below. No file look-up is made.
    const std::string n = k.empty() ? std::string() : checked(name, "PathTool sound");
    if (n.empty()) return {};
    return "sound/" + k + "/" + n + ".mp3";
}

std::string PathTool::getVoicePath(std::string_view name) {
    return voiceFilePath(name).value_or(std::string());
}

bool PathTool::checkSound(std::string_view name) {
    const auto path = voiceFilePath(name);
    // Asks the file system directly, leaving out the sprite-frame cache and the resource-path test
    // that isFileExist applies.
    return path && engine::FileUtils::getInstance().isFileExist(*path);
}

PathTool::SpineFiles PathTool::spineFilesOf(std::string_view name, std::string_view action) {
    // An empty action is allowed and means the variant named like the skeleton; one that is given
    // must be plain too.
    if (!isPlainResourceName(name) || (!action.empty() && !isPlainResourceName(action))) return {};
    return spineFiles(std::string(name), action);
}

const PathTool::SpineFiles& PathTool::defaultSpine() {
    static const SpineFiles files = spineFiles(kDefaultSpine, "");
    return files;
}

bool PathTool::hasOwnSpine(std::string_view name, std::string_view action) {
    if (!isPlainResourceName(name) || (!action.empty() && !isPlainResourceName(action))) {
        return false;
    }
    const SpineFiles f = spineFiles(std::string(name), action);
    auto& files = engine::FileUtils::getInstance();
    // The png plays no part in the answer: a skeleton with json and atlas counts as present even
    // if its picture is missing.
    return files.isFileExist(f.json) && files.isFileExist(f.atlas);
}

PathTool::SpineFiles PathTool::getSpineByName(std::string_view name, std::string_view action) {
    // What a name gave (its own files or the stand-in) is kept until the file look-ups start
    // afresh: item cells ask for the same few glows by the dozen. Only plain names are kept, so
    // the key is unambiguous; a missing skeleton was reported at its first ask.
    struct Found {
        // The look-up generation under which the entries in the map were found.
        uint64_t generation = 0;
        std::unordered_map<std::string, SpineFiles> byName;
    };
    static Found found;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const uint64_t generation = files.lookupGeneration();
    if (found.generation != generation) {
        found.byName.clear();
        found.generation = generation;
    }
    // The line break keeps name and action apart: "ab" with "c" and "a" with "bc" would otherwise
    // make the same key.
    std::string key(name);
    key.push_back('\n');
    key.append(action);
    if (const auto it = found.byName.find(key); it != found.byName.end()) return it->second;

    const std::string plain = checked(name, "PathTool skeleton");
    const std::string variant =
        action.empty() ? std::string() : checked(action, "PathTool skeleton");
    // A given action that was refused must stop here, because an empty variant passed on would
    // quietly pick the skeleton's own-name files. This return comes before the store, so a refused
    // name is checked afresh at each ask.
    if (plain.empty() || (!action.empty() && variant.empty())) return defaultSpine();
    const SpineFiles own = spineFiles(plain, variant);
    const bool exists = hasOwnSpine(plain, variant);
    // The json path stands for the whole skeleton in the log, even when it is the atlas that is
    // missing.
    if (!exists) getInstance().noteMissing(own.json, "skeleton");
    SpineFiles result = exists ? own : defaultSpine();
    // Stored only if the generation did not move during the look-ups above; otherwise an answer
    // from the old state would be filed under the new one. The key is moved from here and must not
    // be used afterwards.
    if (files.lookupGeneration() == generation) found.byName.emplace(std::move(key), result);
    return result;
}

// The kind is ignored, so two kinds asking for one name and action share the same remembered
// answer.
PathTool::SpineFiles PathTool::getSpine(std::string_view, std::string_view name,
                                        std::string_view action) {
    return getSpineByName(name, action);
}

PathTool::SpineFiles PathTool::getSpineEffect(std::string_view name) {
    return getSpineByName(name, "");
}

std::string PathTool::getSpineTypeByName(std::string_view name) {
    // front() on an empty view is undefined, so this test has to come first.
    if (name.empty()) return {};
    return SpineTypeByFristLetter(name.front()).value_or(std::string());
}

std::string PathTool::getParticleRes(std::string_view name) {
    const std::string plain = checked(name, "PathTool particle");
    if (plain.empty()) return {};
    const std::string path = "particle/" + plain + ".plist";
    // As with layouts, a miss is only logged and the path is returned all the same.
    getInstance().noteIfMissing(path, "particle");
    return path;
}

std::string PathTool::checkRes(std::string_view path) {
    if (!isResourcePath(path)) {
        // A string_view need not end in a zero byte, so the length is passed to the format, cut to
        // 80 characters to keep a long bad path from filling the log.
        engine::logError("PathTool: \"%.*s\" is not a resource path",
                         static_cast<int>(std::min<size_t>(path.size(), 80)), path.data());
        return {};
    }
    std::string p(path);
    getInstance().noteIfMissing(p, "resource");
    return p;
}

bool PathTool::isFileExist(std::string_view path) {
    if (path.empty()) return false;
    const std::string p(path);
    // The frame cache comes first because a frame name such as "btn/a.png" is no path under
    // "resource/" and is found by its cached name. Only paths that pass the resource-path test go
    // on to the file system.
    if (engine::SpriteFrameCache::getInstance().hasSpriteFrame(p)) return true;
    return isResourcePath(path) && engine::FileUtils::getInstance().isFileExist(p);
}

bool PathTool::isUseDefault(std::string_view path) {
    return !isFileExist(path);
}

void PathTool::config() {
    // A repeated set-up therefore logs each miss once more.
    reported_.clear();
    // Entries filled before this set-up (a test's stand-in resources) are kept.
    const auto fill = [](const std::string& name, base::FeatureLinks::Fn fn) {
        if (!base::FeatureLinks::has(name)) base::FeatureLinks::fill(name, std::move(fn));
    };
    for (const ImageKind& k : imageKinds()) {
        // Copied into a string that the lambda captures by value, so the link holds its own folder
        // name.
        const std::string folder = k.folder;
        fill(std::string("PathTool.") + k.member, [folder](const Args& a) {
            // A frame is asked for only when a second argument is present and truthy; with one
            // argument the link gives the file path.
            const bool asFrame = a.size() > 1 && a[1].truthy();
            return Value(getImage(folder, argText(a, 0), asFrame));
        });
    }
    fill("PathTool.getItemResByBid", [](const Args& a) {
        // A missing id is read as 0 and goes through the ordinary item look-up.
        return Value(getItemResByBid(a.empty() ? 0 : a[0].toInt(), a.size() > 1 && a[1].truthy()));
    });
    fill("PathTool.getMoneyIconRes", [](const Args& a) {
        return Value(getMoneyIconRes(a.empty() ? 0 : a[0].toInt(), a.size() > 1 && a[1].truthy()));
    });
    fill("PathTool.getHeadResPro", [](const Args& a) {
        // Only career and sex are passed on; further arguments given to the link are dropped.
        return Value(getHeadResPro(a.empty() ? 0 : a[0].toInt(), a.size() > 1 ? a[1].toInt() : 0));
    });
    fill("PathTool.getCareerRes", [](const Args& a) {
        return Value(getCareerRes(a.empty() ? 0 : a[0].toInt(), a.size() > 1 ? a[1].toInt() : 0));
    });
    fill("PathTool.getCareerWeaponRes", [](const Args& a) {
        return Value(
            getCareerWeaponRes(a.empty() ? 0 : a[0].toInt(), a.size() > 1 ? a[1].toInt() : 0));
    });
    fill("PathTool.getHeadPath", [](const Args& a) {
        return Value(getHeadPath(argText(a, 0), a.size() > 1 ? a[1].toInt() : 0));
    });
    fill("PathTool.getJsonFileByName",
         [](const Args& a) { return Value(getJsonFileByName(argText(a, 0))); });
    fill("PathTool.getSound",
         [](const Args& a) { return Value(getSound(argText(a, 0), argText(a, 1))); });
    fill("PathTool.getVoicePath", [](const Args& a) { return Value(getVoicePath(argText(a, 0))); });
    fill("PathTool.checkSound", [](const Args& a) { return Value(checkSound(argText(a, 0))); });
    fill("PathTool.defaultSpine", [](const Args&) { return filesValue(defaultSpine()); });
    // A left-out action arrives as "", which getSpineByName takes as no action rather than as a
    // refused one.
    fill("PathTool.getSpineByName",
         [](const Args& a) { return filesValue(getSpineByName(argText(a, 0), argText(a, 1))); });
    fill("PathTool.getSpine", [](const Args& a) {
        return filesValue(getSpine(argText(a, 0), argText(a, 1), argText(a, 2)));
    });
    fill("PathTool.getSpineEffect",
         [](const Args& a) { return filesValue(getSpineEffect(argText(a, 0))); });
    fill("PathTool.getSpineTypeByName",
         [](const Args& a) { return Value(getSpineTypeByName(argText(a, 0))); });
    fill("PathTool.getParticleRes",
         [](const Args& a) { return Value(getParticleRes(argText(a, 0))); });
    fill("PathTool.checkRes", [](const Args& a) { return Value(checkRes(argText(a, 0))); });
    fill("PathTool.isFileExist", [](const Args& a) { return Value(isFileExist(argText(a, 0))); });
    // The one link without the "PathTool." prefix; it is filled here with the rest but answers
    // with an object made by getPtBg.
    fill("getPtBg", [](const Args& a) { return Value::object(getPtBg(argText(a, 0))); });
    fill("PathTool.isUseDefault", [](const Args& a) { return Value(isUseDefault(argText(a, 0))); });
}

// Matches capital letters only: "R10100" gives "role" through its 'R', while 'r' gives no value,
// which getSpineTypeByName turns into "".
std::optional<std::string> SpineTypeByFristLetter(char letter) {
    switch (letter) {
        case 'E':
            return "effect";
        case 'R':
            return "role";
        case 'W':
            return "role";
        case 'H':
            return "role";
        case 'M':
            return "monster";
        case 'N':
            return "npc";
        case 'L':
            return "mount";
        case 'P':
            return "pet";
        default:
            return std::nullopt;
    }
}

engine::Value PathTool::defineModule() {
    KESTRAVA_REGISTER_CONTROLLER(PathTool);
    // The empty value carries nothing back; the call is made for the registration above.
    return engine::Value();
}

}  // namespace common
