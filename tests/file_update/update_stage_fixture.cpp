/*
 * Gives each update test a clean start: cleared constants and module list, switches that point at
 * the loopback server, and an empty package folder. SetUp only fills the settings, so a test can
 * still change them until start loads them and begins the version check. TearDown removes the
 * folder with the packages in it.
 */
#include "file_update/update_stage_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include "common/global_constants.h"
#include "engine/platform/http_client.h"
#include "file_update/game_module_list.h"

namespace fs = std::filesystem;

namespace testing_support {

namespace {

common::GlobalConstants& K() {
    return common::GlobalConstants::getInstance();
}

}  // namespace

UpdateStageFixture::UpdateStageFixture(std::string folderPrefix)
    : folder_prefix_(std::move(folderPrefix)) {}

void UpdateStageFixture::SetUp() {
    ConfigTest::SetUp();
    K().reset();
    file_update::GameModuleList::getInstance().clear();
    settings.switches.PLATFORM = common::kPlatformLinux;
    settings.switches.PLATFORM_NAME = "dev";
    settings.switches.DEFAULT_FPS = 30;
    settings.switches.CDN_URL_BASE = server.url("/cdn");
    zips_ = fs::temp_directory_path() /
            (folder_prefix_ + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id and test name may have left.
    fs::remove_all(zips_);
    fs::create_directories(zips_);
}

void UpdateStageFixture::TearDown() {
    ConfigTest::TearDown();  // the director reset resets the stage too
    K().reset();
    file_update::GameModuleList::getInstance().clear();
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of TearDown.
    fs::remove_all(zips_, ec);
}

file_update::FileUpdate& UpdateStageFixture::stage() {
    return file_update::FileUpdate::getInstance();
}

void UpdateStageFixture::start() {
    K().load(settings.switches);
    stage().check_new_version(settings);
}

size_t UpdateStageFixture::transfers() {
    return engine::HttpClient::getInstance().activeCount();
}

fs::path UpdateStageFixture::writeZip(
    const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
    const fs::path path = zips_ / name;
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(za, nullptr);
    if (za == nullptr) return {};
    for (const auto& [n, bytes] : entries) {
        // The final 0 leaves the bytes with the caller, and libzip reads them only in zip_close,
        // so entries must live until then.
        zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
        if (zip_file_add(za, n.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) {
            ADD_FAILURE() << n << ": " << zip_strerror(za);
            // On success the archive owns the source; after a failure it is still the caller's to
            // free.
            zip_source_free(src);
        }
    }
    EXPECT_EQ(zip_close(za), 0);
    return path;
}

}  // namespace testing_support
