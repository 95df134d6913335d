#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/source_location.h"

namespace common {

// Resource paths by kind and name; the layout is docs/resources.md. Every image kind gives the
// file "resource/<folder>/<name>.png", or with `asFrame` the sprite-frame name
// "<folder>/<name>.png" under which the kind's sheet holds it. Names are looked up as plain
// names only (no separator, no ".."): a refused name gives "" with a logged error. A missing
// image is logged once per path and gives "", the empty image every node factory takes (and
// isFileExist / isUseDefault tell it); a missing skeleton gives the default skeleton's files;
// other kinds keep their path and leave the test to the caller.
//
// A singleton: its set-up fills the "PathTool.*" feature links for the layers that still call
// through them, and clears the once-logged set.
class PathTool : public base::Controller<PathTool> {
  public:
    // One image kind: the member that gives it and its folder under "resource/".
    struct ImageKind {
        const char* member;
        const char* folder;
    };
    static const std::vector<ImageKind>& imageKinds();
    // The kind of a member name ("getBgRes"), or null.
    static const ImageKind* imageKind(std::string_view member);

    // The name of an image of a kind given by folder, unchecked ("" for a name that is not
    // plain).
    static std::string imagePath(std::string_view folder, std::string_view name,
                                 bool asFrame = false);
    // An image of a kind given by folder, checked as above.
    static std::string getImage(std::string_view folder, std::string_view name,
                                bool asFrame = false);

    // The language placed in language-bound image names ("txt_<lang>_...").
    static constexpr const char* kLang = "cn";

    static std::string getBgRes(std::string_view name, bool asFrame = false);
    static std::string getCommonRes(std::string_view name, bool asFrame = false);
    static std::string getBtnRes(std::string_view name, bool asFrame = false);
    static std::string getTxtRes(std::string_view name, bool asFrame = false);
    static std::string getItemRes(std::string_view name, bool asFrame = false);
    static std::string getAttrRes(std::string_view name, bool asFrame = false);
    static std::string getNumberRes(std::string_view name, bool asFrame = false);
    static std::string getHeadRes(std::string_view name, bool asFrame = false);
    static std::string getViewDecorateRes(std::string_view name, bool asFrame = false);
    static std::string getLoadingRes(std::string_view name, bool asFrame = false);
    static std::string getLoginRes(std::string_view name, bool asFrame = false);
    static std::string getParticleBg(std::string_view name, bool asFrame = false);
    static std::string getChongzhiRes(std::string_view name, bool asFrame = false);
    static std::string getChongzhiNewRes(std::string_view name, bool asFrame = false);
    static std::string getVipRes(std::string_view name, bool asFrame = false);
    static std::string getMoneyRes(std::string_view name, bool asFrame = false);
    static std::string getArenaRes(std::string_view name, bool asFrame = false);
    static std::string getAnimaEquipRes(std::string_view name, bool asFrame = false);
    static std::string getChairRes(std::string_view name, bool asFrame = false);
    static std::string getBeastRes(std::string_view name, bool asFrame = false);
    static std::string getGodSoulRes(std::string_view name, bool asFrame = false);
    static std::string getFateStoneRes(std::string_view name, bool asFrame = false);
    static std::string getSoulStarRes(std::string_view name, bool asFrame = false);
    static std::string getEquipRes(std::string_view name, bool asFrame = false);
    static std::string getChatRes(std::string_view name, bool asFrame = false);
    static std::string getActionRes(std::string_view name, bool asFrame = false);
    static std::string getActionFuBenRes(std::string_view name, bool asFrame = false);
    static std::string getTitleRes(std::string_view name, bool asFrame = false);
    static std::string getSkyTreasureRes(std::string_view name, bool asFrame = false);
    static std::string getSkillRes(std::string_view name, bool asFrame = false);
    static std::string getRotateTableRes(std::string_view name, bool asFrame = false);
    static std::string getRankRes(std::string_view name, bool asFrame = false);
    static std::string getHeroRes(std::string_view name, bool asFrame = false);
    static std::string getFormRes(std::string_view name, bool asFrame = false);
    static std::string getFbCommon(std::string_view name, bool asFrame = false);
    static std::string getDungEffectRes(std::string_view name, bool asFrame = false);
    static std::string getFireMapRes(std::string_view name, bool asFrame = false);
    static std::string getBuildRes(std::string_view name, bool asFrame = false);
    static std::string getBattleRes(std::string_view name, bool asFrame = false);
    static std::string getArtifactRes(std::string_view name, bool asFrame = false);
    static std::string getSidebarRes(std::string_view name, bool asFrame = false);
    static std::string getDemonTowerRes(std::string_view name, bool asFrame = false);
    static std::string getIconRes(std::string_view name, bool asFrame = false);
    static std::string getAchieveRes(std::string_view name, bool asFrame = false);
    static std::string getConvoyRes(std::string_view name, bool asFrame = false);
    static std::string getFestivalBlessingRes(std::string_view name, bool asFrame = false);
    static std::string getMainRes(std::string_view name, bool asFrame = false);
    static std::string getMarketRes(std::string_view name, bool asFrame = false);
    static std::string getNavRes(std::string_view name, bool asFrame = false);
    static std::string getProgressRes(std::string_view name, bool asFrame = false);
    static std::string getSourceRes(std::string_view name, bool asFrame = false);
    static std::string getSweepMapRes(std::string_view name, bool asFrame = false);
    // The icon of an item id: the item image of its row's `item_res`. The one lookup of an item's
    // icon by its id: an id with no row of the item tables gives "" and reports `where` as a cell
    // given it does (engine/core/cell_check.h).
    static std::string getItemResByBid(
        int64_t bid, bool asFrame = false,
        engine::SourceLocation where = engine::SourceLocation::current());
    // The currency icons of the recharge cells: 1 ingot, 2 copper, 3 silver.
    static std::string getMoneyIconRes(int64_t kind, bool asFrame = false);
    // A role's head by career and sex (srv_id and rid name the role; every role of a career and
    // sex shares one head picture).
    static std::string getHeadResPro(int64_t career, int64_t sex, std::string_view srvId = "",
                                     int64_t rid = 0);
    // The body skeleton name of a career and sex: "R" and 10000 + career × 100 + sex
    // ("R10100" for career 1, sex 0); "" for a career or sex outside 0..99.
    static std::string getCareerRes(int64_t career, int64_t sex);
    // The weapon skeleton of a career and sex: the body's number after "W" ("W10100").
    static std::string getCareerWeaponRes(int64_t career, int64_t sex);
    // An uploaded head photo in the writable folder: "head_photo/<srv_id>_<rid>.png".
    static std::string getHeadPath(std::string_view srvId, int64_t rid);
    // The editor layout of a name: "layouts/<name>.json".
    static std::string getJsonFileByName(std::string_view name);

    // Sounds: "sound/<kind>/<name>.mp3" (kinds "battle", "common", "scene").
    static std::string getSound(std::string_view kind, std::string_view name);
    // A chat voice recording in the writable folder: "voice/<name>".
    static std::string getVoicePath(std::string_view name);
    // Whether that recording is on the device already.
    static bool checkSound(std::string_view name);

    // Skeletons: "spine/<name>/<variant>.json", ".atlas" and ".png", the variant being the
    // action when one is given ("stand"), else the name itself.
    struct SpineFiles {
        std::string json;
        std::string atlas;
        std::string png;
        friend bool operator==(const SpineFiles&, const SpineFiles&) = default;
    };
    static const SpineFiles& defaultSpine();
    // The files a skeleton of its own would have, with no check and no substitution ({} for a
    // name that is not plain).
    static SpineFiles spineFilesOf(std::string_view name, std::string_view action = "");
    // The files of a skeleton; the default's when its json or atlas is missing (logged once).
    static SpineFiles getSpineByName(std::string_view name, std::string_view action = "");
    // The same for a resource kind (ObjResType: "role", "monster" …); every kind shares one
    // folder, the kind only names the caller's use.
    static SpineFiles getSpine(std::string_view kind, std::string_view name,
                               std::string_view action = "");
    static SpineFiles getSpineEffect(std::string_view name);
    // Whether the skeleton has files of its own (no default in its place).
    static bool hasOwnSpine(std::string_view name, std::string_view action = "");
    // The kind of a skeleton name by its first letter ("role" for R…), "" for none.
    static std::string getSpineTypeByName(std::string_view name);

    // Particle property files: "particle/<name>.plist".
    static std::string getParticleRes(std::string_view name);

    // A full resource path ("resource/common/bg/bg_1.png", "spine/shadow.png") as given when it
    // stays inside the resource roots, else "" (logged). A missing file is logged once.
    static std::string checkRes(std::string_view path);
    // Whether an image or file exists: a sprite frame of that name, or a file on the search
    // paths (the writable folder first).
    static bool isFileExist(std::string_view path);
    // Whether the image of this path would be the missing-image fallback (nothing to draw).
    static bool isUseDefault(std::string_view path);

    // Forgets which misses were logged.
    void clearReported() { reported_.clear(); }

    // The module's define function: registers the global "PathTool" for the boot's initInstance
    // walk (add it to the game module list as "common/path_tool").
    static engine::Value defineModule();

  private:
    friend class base::Controller<PathTool>;
    PathTool() = default;
    void config() override;
    // Logs a missing resource once per path; the path is returned unchanged.
    const std::string& noteMissing(const std::string& path, const char* what);
    // noteMissing for a path that is not there; a path already reported is not looked up again.
    void noteIfMissing(const std::string& path, const char* what);
    static std::string checked(std::string_view name, const char* what);

    std::unordered_set<std::string> reported_;
};

// The skeleton kind of a resource name's first letter (E effect, R and W role …), if any.
std::optional<std::string> SpineTypeByFristLetter(char letter);

}  // namespace common
