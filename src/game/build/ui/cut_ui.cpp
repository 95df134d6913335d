/*
 * Supplies the shared product page with the tailoring skill's texts, background and effect, and
 * creates it in two steps, since build needs a page that a shared_ptr already owns.
 */
#include "game/build/ui/cut_ui.h"

#include "game/build/build_const.h"

namespace game {

namespace {

const BuildSkillPage::Look kCut{BuildConst::SKILL::CUT,
                                "裁缝",
                                "cut_bg",
                                "消耗活力，你可以制作出一张与技能等级相符的裁缝符",
                                "E60506",
                                0.3};

}  // namespace

CutUI::CutUI(BuildMainUI& window) : BuildProductPage(kCut, window) {}

std::shared_ptr<CutUI> CutUI::New(const engine::NodePtr& parent, BuildMainUI& window) {
    auto page = std::make_shared<CutUI>(window);
    page->build(parent);
    return page;
}

}  // namespace game
