#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace common {
class CustomButton;
}

namespace game {

class RefCtrl;
class RefEditUI;
class RefMainUI;

// A page of the link window: shown one at a time; the send button calls its sendHandle.
class RefPage : public std::enable_shared_from_this<RefPage> {
  public:
    virtual ~RefPage() = default;
    virtual engine::NodePtr node() = 0;
    virtual void sendHandle() = 0;
};

// The strip along the bottom of the screen that a chat input's link or face button opens: the
// quick phrases and link types, the face grids or a link page. It never edits an input itself:
// it fires events carrying the name of the input that opened it.
class RefView : public base::BaseView, public std::enable_shared_from_this<RefView> {
  public:
    static constexpr double kHeight = 369;

    static constexpr const char* Default = "default";
    static constexpr const char* Faces = "faces";
    static constexpr const char* FacesVip = "facesVip";

    // Makes the page of a link-type name (goods, partner ...); nullptr for one not built.
    using PageFactory = std::function<std::shared_ptr<RefPage>()>;
    static void setPageFactory(const std::string& name, PageFactory factory);

    explicit RefView(RefCtrl& ctrl);
    ~RefView() override;

    void openFlag(const std::string& name, bool plain = false);
    void openEditUI(bool on);
    void updateGrayBg(bool on);
    void updateWords();

    const std::string& selectName() const { return select_name; }
    RefPage* selectView() const { return select_view; }
    RefEditUI* editUI() const { return edit_ui.get(); }
    const engine::LayoutPtr& touchArea() const { return touch_area; }
    bool isVipFaceEnabled() const { return is_vip_face_enable; }

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void autoCallback() override;
    void closeCallback() override;

  private:
    std::shared_ptr<RefPage> makePage(const std::string& name);

    RefCtrl& ctrl;
    std::map<std::string, std::shared_ptr<RefPage>> view_list;
    std::string select_name;
    RefPage* select_view = nullptr;
    bool is_vip_face_enable = false;
    std::shared_ptr<RefEditUI> edit_ui;
    engine::LayoutPtr touch_area;
    engine::NodePtr panels_[2];
    engine::NodePtr back_btn;
    services::GlobalEvent::Handle word_listener = 0;
};

}  // namespace game
