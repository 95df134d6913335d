/*
 * Picks the page class by comparing the tab index directly with the skill constants, so tab
 * numbers and skill numbers must stay equal; a matching call runs that class's New, so reuse of a
 * page is left to the caller.
 */
#include "game/build/build_const.h"
#include "game/build/ui/build_page.h"
#include "game/build/ui/cook_ui.h"
#include "game/build/ui/cut_ui.h"
#include "game/build/ui/forge_ui.h"
#include "game/build/ui/mojo_ui.h"

namespace game {

BuildPagePtr makeBuildPage(int64_t index, const engine::NodePtr& parent, BuildMainUI& window) {
    switch (index) {
        case BuildConst::SKILL::MOJO:
            return MojoUI::New(parent, window);
        case BuildConst::SKILL::COOK:
            return CookUI::New(parent, window);
        case BuildConst::SKILL::CUT:
            return CutUI::New(parent, window);
        case BuildConst::SKILL::FORGE:
            return ForgeUI::New(parent, window);
        default:
            return nullptr;
    }
}

}  // namespace game
