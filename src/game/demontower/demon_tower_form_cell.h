#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace game {

// The look and the status of one position of a tower line-up grid, shared by the enemy and
// the own cells: a head panel (quality frame and head), a career icon, a name plate and a lock.
class DemonTowerFormCell : public std::enable_shared_from_this<DemonTowerFormCell> {
  public:
    static constexpr double WIDTH = 81;
    static constexpr double HEIGHT = 81;
    static constexpr double kHead = 80;

    virtual ~DemonTowerFormCell();

    void initData(int64_t position) { pos = position; }
    // 1 locked, 2 open and empty, 3 occupied.
    void setPosStatus(int64_t value);
    const engine::LayoutPtr& getRootWnd() const { return root; }

    int64_t pos = 0;
    int64_t status = 0;
    bool is_open = false;
    int64_t bid = 0;
    int64_t rid = 0;
    std::string srv_id;

    const std::string& framePath() const { return frame_path_; }
    const std::string& headPath() const { return head_path_; }
    std::string nameText() const { return name_label ? name_label->getString() : ""; }

  protected:
    DemonTowerFormCell() = default;
    void build();
    // Loads a picture only when its file exists; a named fallback is loaded in any case.
    void setFrame(const std::string& path);
    void setHead(const std::string& path, const std::string& fallback = "");
    void setCareer(int64_t career);
    void setNameText(const std::string& text);

    engine::LayoutPtr root;
    engine::LayoutPtr head_panel;
    std::shared_ptr<engine::ImageView> frame;
    std::shared_ptr<engine::ImageView> head;
    std::shared_ptr<engine::ImageView> career_icon;
    std::shared_ptr<engine::ImageView> name_back;
    std::shared_ptr<engine::ImageView> lock;
    base::SizedLabelPtr name_label;

  private:
    std::string frame_path_;
    std::string head_path_;
};

}  // namespace game
