#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/user_default.h"
#include "file_update/file_update.h"
#include "support/config_fixture.h"
#include "support/http_test_server.h"

namespace testing_support {

inline engine::UserDefault& store() {
    return engine::UserDefault::getInstance();
}

// The update stage on a loopback server: the "dev" platform of a Linux build with its CDN on
// the server, a clean global state, and a folder of the test's own for the packages it writes.
class UpdateStageFixture : public ConfigTest {
  protected:
    // Packages go to "<temp>/<folderPrefix><pid>_<test name>".
    explicit UpdateStageFixture(std::string folderPrefix);

    void SetUp() override;
    void TearDown() override;

    static file_update::FileUpdate& stage();
    void start();
    static size_t transfers();

    // Writes a zip of (name, bytes) entries into the package folder; gives its path.
    std::filesystem::path writeZip(const std::string& name,
                                   const std::vector<std::pair<std::string, std::string>>& entries);

    HttpTestServer server;
    file_update::UpdateSettings settings;

  private:
    std::string folder_prefix_;
    std::filesystem::path zips_;
};

}  // namespace testing_support
