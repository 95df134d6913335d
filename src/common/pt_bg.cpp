/*
 * Picks between a skeleton and a plain image for a backdrop name. The name's form is tested first
 * and the disk second, so names that cannot be skeletons cost no file lookup.
 */
#include "common/pt_bg.h"

#include <string>

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "engine/drawing/sprite.h"

namespace common {

namespace {

bool skeletonCandidate(std::string_view name) {
    if (name.empty() || !SpineTypeByFristLetter(name.front())) return false;
    // The name is not empty here, so substr cannot throw; a lone letter yields an empty number and
    // is refused. "E12" passes the digit test, "E1_2" fails it, and characters after the sixth are
    // not looked at.
    const std::string_view number = name.substr(1, 5);
    if (number.empty()) return false;
    for (const char c : number) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

engine::NodePtr getPtBg(std::string_view name) {
    if (name == "nil") return engine::Sprite::create();
    if (skeletonCandidate(name)) {
        const char letter = name.front();
        const std::string variant = (letter == 'R' || letter == 'W') ? "stand" : "";
        const PathTool::SpineFiles own = PathTool::spineFilesOf(name, variant);
        // A well-formed name without its own json falls through to the image at the end.
        if (!own.json.empty() && PathTool::isFileExist(own.json)) {
            const std::string n(name);
            auto spine = createSpineByName(n, variant);
            if (letter == 'E') {
                spine->setAnimation(0, n, false);
            } else {
                spine->setAnimation(0, "stand", true);
            }
            return spine;
        }
    }
    return createSprite(PathTool::getParticleBg(name));
}

}  // namespace common
