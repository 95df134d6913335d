#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace debug {

// A developer scene trying the ways a skeleton node comes into being, on every partner's
// skeleton: "add" makes nodes with the pooled factory and queues the test skeleton in the
// background loader, "get" makes nodes from loaded data and the factory, "default" frees them.
// No screen opens it; the developer console's "@SyncLoad" does.
class SyncLoad : public engine::Scene {
  public:
    struct Entry {
        std::string name;
        std::string json;
        std::string atlas;
        std::string png;
        std::string action_name = "stand";
    };
    static constexpr const char* kTestSkeleton = "H30100";

    static std::shared_ptr<SyncLoad> create();
    void onEnter() override;

    void add();
    void get();
    void clearAll();  // "default"

    const std::vector<Entry>& loadList() const { return list_; }
    // The test nodes made since the last clearing, by number from 1.
    static const std::map<int, engine::NodePtr>& sp_list();
    static std::string js_path();
    static std::string atlas_path();

  private:
    void buildList();
    void place(const engine::NodePtr& node);

    std::vector<Entry> list_;
    bool built_ = false;
};

}  // namespace debug
