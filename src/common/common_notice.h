#pragma once

#include <memory>
#include <vector>

#include "base/base_view.h"
#include "common/common_notice_item.h"
#include "engine/core/value.h"

namespace common {

// The dialog listing up to eight received assets or items (editor layout "notice_ui": the
// children "container" with "back", "title_label" and "comfirm_btn"). One instance, reused.
class CommonNotice : public base::BaseView {
  public:
    static constexpr size_t kMaxEntries = 8;

    static CommonNotice& getInstance();

    struct Key {
      private:
        Key() = default;
        friend class CommonNotice;
    };
    explicit CommonNotice(Key);

    // An array of records with bid and count; missing, not a table or empty: nothing happens.
    // Otherwise the dialog opens with one cell per entry (the ninth and later are left out).
    void setData(const engine::Value& list);

    std::vector<std::unique_ptr<CommonNoticeItem>> assets;

  protected:
    void loadCallback() override;
    void closeCallback() override;

  private:
    void clearAssets();
};

}  // namespace common
