#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"

namespace game {

// The promotion guide's state: the last rise (20100) and resource (20101) answers, and the
// sorted rows, ratings and recommendation lines the guide window shows.
class AdvanceModel : public base::Controller<AdvanceModel> {
  public:
    enum UIType : int64_t { Rise = 1, Reso = 2, Ways = 3 };

    struct Values {
        int64_t p = 0, c = 0, t = 0, r = 0;
        bool four = false;
    };
    struct RiseRow {
        int64_t id = 0;
        engine::Value conf;
        std::optional<std::map<int64_t, int64_t>> srvD;
        int64_t rate = 0;
    };
    struct ResoRow {
        int64_t id = 0;
        engine::Value conf;
        std::string desc;
        int64_t priority = 0;
    };
    struct WayRow {
        int64_t id = 0;
        engine::Value conf;
        bool finish = false;
        int64_t priority = 1;
    };
    struct Band {
        int64_t index = 1;
        const char* word = "";
        engine::Color4B color;
        const char* bar = "";
        double percent = 5;
    };

    void setRiseData(const engine::Value& answer);
    const engine::Value& getRiseData() const { return srvRiseD; }
    void setResoData(const engine::Value& answer) { srvResoD = answer; }
    const engine::Value& getResoData() const { return srvResoD; }

    std::vector<RiseRow> getRiseList() const;
    std::vector<ResoRow> getResourceList() const;
    std::vector<WayRow> getResourceWays(int64_t catalogId);
    static Band getProgressData(int64_t rate);
    static int64_t getPowerRange(int64_t power, int64_t recommended);
    // The power grade of the stored answer (1 without one).
    int64_t powerGrade() const;
    int64_t powerOf(int64_t code) const;
    // P, C, T and R of one growth system.
    Values valuesOf(int64_t id) const;
    // The recommendation line of a rise row: the filled template and "(C/T)".
    std::string recommendLine(int64_t id) const;

  private:
    friend class base::Controller<AdvanceModel>;
    AdvanceModel() = default;
    void config() override;

    engine::Value srvRiseD;
    std::map<int64_t, std::map<int64_t, int64_t>> srvRiseList;
    engine::Value srvResoD;
    std::optional<std::map<int64_t, std::vector<engine::Value>>> resourceWays;
};

}  // namespace game
