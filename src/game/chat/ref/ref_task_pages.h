#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_head.h"
#include "common/custom_page_view.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/chat/ref/ref_double_tap.h"
#include "game/chat/ref/ref_partner_widgets.h"
#include "game/chat/ref/ref_view.h"

namespace game {

// A list cell of the mission and achievement pages.
class RefTaskUI : public std::enable_shared_from_this<RefTaskUI> {
  public:
    RefTaskUI();
    void setMisData(const engine::Value& mission);
    void setText(const std::string& text);
    void selected(bool flag);
    bool isSelected() const { return is_selected; }
    void addCallBack(std::function<void()> fn);
    // Deselects the current cell and selects this one in its place.
    static void moveSelection(RefTaskUI*& current, RefTaskUI* cell);
    const std::shared_ptr<engine::ImageView>& root() const { return bg; }
    const std::string& text() const { return text_; }
    engine::Value mis_data;

  private:
    std::shared_ptr<engine::ImageView> bg;
    base::SizedLabelPtr content;
    std::string text_;
    bool is_selected = false;
};

// The details column the mission and achievement pages share: a name and three captions with
// their values, hidden until an entry is shown.
struct RefTaskDetails {
    void build(const engine::NodePtr& parent, const char* const captions[3]);
    void show();
    base::SizedLabelPtr task_name;
    std::vector<base::SizedLabelPtr> captions;
    std::vector<common::RichLabelPtr> values;
};

// The accepted missions, at most ten, the first chosen at once.
class RefMissionUI : public RefPage {
  public:
    static constexpr size_t kMaxCells = 10;
    static std::shared_ptr<RefMissionUI> New();
    RefMissionUI();
    engine::NodePtr node() override { return root_; }
    void sendHandle() override;
    void onTaskTouch(RefTaskUI* cell, const engine::Value& mission);
    void showMission(const engine::Value& mission);
    const std::vector<std::shared_ptr<RefTaskUI>>& cells() const { return cells_; }
    const RefTaskDetails& details() const { return details_; }

  private:
    // Chooses the entry as a tap does, without counting as the player's tap.
    void choose(RefTaskUI* cell, const engine::Value& mission);
    void createTask();
    void addCell(size_t i, const engine::Value& mission);
    engine::LayoutPtr root_;
    std::vector<std::shared_ptr<RefTaskUI>> cells_;
    RefTaskDetails details_;
    engine::NodePtr award_node;
    RefTaskUI* select_unit = nullptr;
    engine::Value select_mis_vo;
    int64_t mis_bid = 0;
    RefDoubleTap doubleTap_;
};

// The achievements the player may show, twelve cells a page, a page more when scrolled to the
// bottom.
class RefAchieveUi : public RefPage {
  public:
    static constexpr int64_t one_page_num = 12;
    static std::shared_ptr<RefAchieveUi> New();
    RefAchieveUi();
    engine::NodePtr node() override { return root_; }
    void sendHandle() override;
    void onTaskTouch(RefTaskUI* cell, const engine::Value& record);
    void showMission(const engine::Value& record);
    void createOnePageItem();
    int64_t curPage() const { return cur_page; }
    int64_t pagesNum() const { return pages_num; }
    const std::vector<std::shared_ptr<RefTaskUI>>& cells() const { return item_list; }
    const RefTaskDetails& details() const { return details_; }
    const engine::ScrollViewPtr& scroll() const { return scroll_view; }

  private:
    void choose(RefTaskUI* cell, const engine::Value& record);
    void layoutCell(int64_t k, double height);
    engine::LayoutPtr root_;
    engine::ScrollViewPtr scroll_view;
    std::vector<std::shared_ptr<RefTaskUI>> item_list;
    std::vector<engine::Value> achieve_list;
    int64_t cur_page = 0;
    int64_t pages_num = 0;
    RefTaskDetails details_;
    RefTaskUI* select_unit = nullptr;
    engine::Value select_mis_vo;
    int64_t achieve_bid = 0;
    RefDoubleTap doubleTap_;
};

// The player's partners as heads, eighteen a page; a chosen one shows its name.
class RefPartnerUI : public RefPage {
  public:
    static constexpr size_t per_page = 18;
    static std::shared_ptr<RefPartnerUI> New();
    RefPartnerUI();
    engine::NodePtr node() override { return root_; }
    void sendHandle() override;
    void onTouchHead(size_t index);
    void showHero(int64_t bid, int64_t id);
    const std::vector<engine::Value>& partners() const { return hero_data_list; }
    const base::SizedLabelPtr& heroName() const { return hero_name; }

    const std::shared_ptr<common::CustomPageView>& pages() const { return scroll_view; }
    const RefAptitudeUI& aptitude() const { return *apt_ui; }
    const RefPartnerSkillUi& skills() const { return *skill_ui; }
    // The head of the i-th partner (from 0), nullptr while not made.
    std::shared_ptr<common::CommonHead> head(size_t index) const {
        return index < heads_.size() ? heads_[index] : nullptr;
    }

  private:
    void bindPages();
    void createPage(int page, const std::shared_ptr<engine::Layout>& layout);
    void makeHead(size_t index, size_t slot, const std::shared_ptr<engine::Layout>& page);
    engine::LayoutPtr root_;
    std::vector<engine::Value> hero_data_list;
    std::shared_ptr<common::CustomPageView> scroll_view;
    std::vector<std::shared_ptr<common::CommonHead>> heads_;
    std::unique_ptr<RefAptitudeUI> apt_ui;
    std::unique_ptr<RefPartnerSkillUi> skill_ui;
    base::SizedLabelPtr hero_name;
    engine::NodePtr use_tips;
    int64_t select_bid = 0;
    int64_t select_id = 0;
    bool chosen_ = false;
    std::optional<size_t> select_head;
    RefDoubleTap doubleTap_;
};

}  // namespace game
