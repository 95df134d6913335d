/*
 * Declares the boss window as a shared object driven by its base through loadCallBack and
 * closeCallBack. openBoss may name a boss beforehand, and the private methods then render the
 * list, the row changes and the details. The public getters expose the live rows and nodes.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace common {
class RichLabel;
}

namespace engine {
class ScrollView;
class ImageView;
}  // namespace engine

namespace game {

class BossItem;

// The field-boss window: the bosses in order with their state and countdowns, the selected
// boss's model, description and drops, and the teleport to a boss.
class BossView : public common::CommonBackground, public std::enable_shared_from_this<BossView> {
  public:
    static constexpr double kListWidth = 740;
    static constexpr double kListHeight = 510;
    // One row's 80 plus a gap of 5.
    static constexpr double kRowStep = 85;
    // Equals kListHeight / kRowStep, 510 / 85; change the three together, as the scrolling in
    // renderList relies on it.
    static constexpr int kShownRows = 6;

    static std::shared_ptr<BossView> New();
    BossView();
    ~BossView() override;

    void openView();
    void openBoss(std::optional<int64_t> bossId);
    void selectHandler(BossItem& row);
    // Refers to the live vector, which each rebuild of the list empties and refills.
    const std::vector<std::shared_ptr<BossItem>>& rows() const { return items; }
    // Not owning, and null while nothing is selected.
    BossItem* selected() const { return select_item.get(); }
    bool isCompleted() const { return is_completed; }
    const base::SizedLabelPtr& countLabel() const { return count_label; }
    const std::shared_ptr<engine::ScrollView>& listView() const { return list; }
    const std::shared_ptr<common::RichLabel>& description() const { return desc; }
    const base::SizedLabelPtr& bossLabel() const { return boss_label; }

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    void renderList();
    void onItemChange(const engine::Value& record, int64_t kind);
    void showDetails();

    bool is_completed = false;
    // The boss to select at the next rendering; empty when none was asked for.
    std::optional<int64_t> boss_bid;
    std::vector<std::shared_ptr<BossItem>> items;
    // Shares ownership with items, so both have to be released to let a row go.
    std::shared_ptr<BossItem> select_item;
    base::SizedLabelPtr count_label;
    base::SizedLabelPtr boss_label;
    std::shared_ptr<common::RichLabel> desc;
    std::shared_ptr<engine::ScrollView> list;
    std::shared_ptr<engine::ImageView> arrow;
    std::shared_ptr<engine::ImageView> gift;
    engine::LayoutPtr drop_area;
    engine::LayoutPtr model_area;
    // The model now standing in model_area, kept so that showDetails can remove it before adding
    // the next.
    engine::NodePtr skeleton;
};

}  // namespace game
