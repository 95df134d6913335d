/*
 * Declares a list row that is built once through New and can then be refilled with onDataUpdate
 * for another server, since that call rewrites each part that depends on the data.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

// One server of a step: its number, finished mark, progress, first-kill team and claim button.
class ProgUnit : public std::enable_shared_from_this<ProgUnit> {
  public:
    static constexpr double kWidth = 600;
    static constexpr double kHeight = 77;

    static std::shared_ptr<ProgUnit> New(const engine::NodePtr& parent);
    void onDataUpdate(const engine::Value& data, const std::string& no, int64_t step);

    const engine::LayoutPtr& getRoot() const { return root; }
    // 0 means no data yet; onClaim sends only for a step above 0.
    int64_t step = 0;
    // First entry of the last role_list, or an empty value when there was none; onLeader then does
    // nothing.
    engine::Value leaderInfo;

    void onClaim();
    void onHelp(const engine::Vec2& at);
    void onLeader(const engine::Vec2& at);

    std::shared_ptr<engine::TextAtlas> no_label;
    base::SizedLabelPtr prog_label, target_label;
    std::shared_ptr<engine::Node> finish_mark, fu_image;
    std::shared_ptr<common::CustomButton> claim_btn;
    std::shared_ptr<common::RichLabel> first_kill;

  private:
    void build();
    engine::LayoutPtr root;
    std::shared_ptr<engine::Node> help_btn;
};

}  // namespace game
