/*
 * Declares the recovery page, which the welfare window drives through the DailySignPage interface.
 * Instances come from New, which builds the nodes and binds the events, and DeleteMe undoes those
 * bindings. The public methods between them are the steps that callbacks and events run, and the
 * accessors let other code see the selection, paging and rows.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "common/custom_button.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"
#include "game/dailysign/assets/daily_sign_return_assets_item.h"
#include "game/dailysign/daily_sign_page.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class TabSelectBar;
}

namespace game {

// The resource recovery tab of the welfare window: yesterday's missed activities of the
// chosen kind (1 perfect, 2 normal), four rows a page loaded as the list scrolls, each
// recovered alone or all at once.
class DailySignReturnAssets : public DailySignPage,
                              public std::enable_shared_from_this<DailySignReturnAssets> {
  public:
    static constexpr double kWidth = 887;
    static constexpr double kHeight = 559;
    static constexpr double kScrollWidth = 887;
    static constexpr double kScrollHeight = 340;
    static constexpr int64_t one_page_num = 4;

    static std::shared_ptr<DailySignReturnAssets> New(const engine::NodePtr& parent);

    engine::NodePtr rootWnd() const override;
    bool updateSecondArgsName(const engine::Value& subName) override;
    bool openTabBarByName() override;
    void DeleteMe() override;

    void selectByName(const engine::Value& name);
    void changeTabBarIndex(int index);
    void updateData(int64_t kind);
    void onFindBackSucc(int64_t kind, int64_t id);
    void createOnePageItem();
    void oneKey();

    std::optional<int64_t> curSelectType() const { return curSelectType_; }
    std::optional<int64_t> curPage() const { return cur_page; }
    int64_t pagesNum() const { return pages_num; }
    const std::map<int64_t, DailySignReturnAssetsItemPtr>& item_list() const { return items_; }
    const engine::ScrollViewPtr& scroll() const { return scroll_; }
    bool hintShown() const;
    common::TabSelectBar* tabBar() const { return tab_bar.get(); }
    const common::CustomButtonPtr& oneKeyButton() const { return one_key_btn; }

    // make_shared needs a public constructor, so the constructor asks for this token instead. The
    // token's own constructor is private, which leads callers to New and keeps a page from
    // existing without its nodes.
    struct Token {
      private:
        Token() = default;
        friend class DailySignReturnAssets;
    };
    explicit DailySignReturnAssets(Token) {}

  private:
    void build(const engine::NodePtr& parent);
    int64_t listSize() const;
    void drawRow(int64_t index);
    void adjustPagesPos();

    engine::LayoutPtr root_;
    std::shared_ptr<common::TabSelectBar> tab_bar;
    engine::ScrollViewPtr scroll_;
    std::shared_ptr<base::SizedLabel> hint;
    common::CustomButtonPtr one_key_btn;
    // Empty until a tab is chosen and again after DeleteMe; otherwise 1 or 2.
    std::optional<int64_t> curSelectType_;
    // The last list accepted for the chosen kind; rows are drawn from it by position.
    engine::Value assetsList;
    // Keyed by position from 1, not by entry id. It may hold more rows than the list has entries,
    // as surplus ones stay hidden for reuse.
    std::map<int64_t, DailySignReturnAssetsItemPtr> items_;
    // The number of pages opened so far. Empty means no list has arrived yet, and the first one
    // turns it into 0 before opening page 1.
    std::optional<int64_t> cur_page;
    int64_t pages_num = 0;
    // Zero means not bound, which DeleteMe checks before unbinding.
    services::GlobalEvent::Handle list_evt = 0;
    services::GlobalEvent::Handle succ_evt = 0;
};

}  // namespace game
