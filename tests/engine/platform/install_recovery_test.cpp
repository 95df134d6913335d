#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/install_journal.h"
#include "engine/platform/patch_downloader.h"
#include "support/engine_fixture.h"
#include "support/file_bytes.h"
#include "support/install_kill.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using engine::InstallJournal;
using engine::PatchDownloader;

namespace {

using testing_support::readFile;

using testing_support::writeFile;

// Every file below root with its content (folders as "<folder>").
std::map<std::string, std::string> tree(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        out[e.path().lexically_relative(root).generic_string()] =
            e.is_directory() ? "<folder>" : readFile(e.path());
    return out;
}

// Installs of a package of many files over an installed one, cut off at chosen points.
class InstallRecoveryTest : public testing_support::EngineTest {
  protected:
    static constexpr int kReplaced = 150;
    static constexpr int kAdded = 50;

    void SetUp() override {
        EngineTest::SetUp();
        packages_ = fs::temp_directory_path() /
                    ("kestrava_recovery_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(packages_);
        fs::create_directories(packages_);

        // Installed: the files the package replaces, and some it leaves alone.
        for (int i = 0; i < kReplaced; ++i)
            writeFile(writableDir() / name(i), "old " + std::to_string(i));
        writeFile(writableDir() / "config/untouched.json", "untouched");
        writeFile(writableDir() / "UserDefault.sqlite", "the store");
        before_ = tree(writableDir());

        // The package: new copies of those, new files in new folders and one large file.
        const fs::path zip = packages_ / "assets102.zip";
        int err = 0;
        zip_t* za = zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_NE(za, nullptr);
        contents_.clear();
        for (int i = 0; i < kReplaced + kAdded; ++i)
            contents_[name(i)] = "new " + std::to_string(i);
        contents_["res/big/big.bin"] = std::string(3u << 20, 'b');
        for (const auto& [n, bytes] : contents_) {
            zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
            ASSERT_GE(zip_file_add(za, n.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << zip_strerror(za);
        }
        ASSERT_EQ(zip_close(za), 0);
        after_ = before_;
        for (const auto& [n, bytes] : contents_) {
            after_[n] = bytes;
            for (fs::path p = fs::path(n).parent_path(); !p.empty(); p = p.parent_path())
                after_[p.generic_string()] = "<folder>";
        }
        url_ = "file://" + zip.string();
    }

    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(packages_);
    }

    // Replaced files under config/ and data/, added ones in folders of their own.
    static std::string name(int i) {
        if (i >= kReplaced) return "res/added/" + std::to_string(i % 7) + "/" + std::to_string(i);
        return (i % 2 ? "config/" : "data/deep/") + std::to_string(i) + ".json";
    }

    // Back to the installed files alone.
    void restoreInstalled() {
        fs::remove_all(writableDir());
        for (const auto& [n, bytes] : before_) {
            if (bytes == "<folder>")
                fs::create_directories(writableDir() / n);
            else
                writeFile(writableDir() / n, bytes);
        }
        ASSERT_TRUE(tree(writableDir()) == before_);
    }

    // The tree without the staging folder of a download under way.
    std::map<std::string, std::string> installed() const {
        std::map<std::string, std::string> out;
        for (const auto& [n, bytes] : tree(writableDir()))
            if (n.rfind(PatchDownloader::kStagingFolder, 0) != 0) out[n] = bytes;
        return out;
    }

    fs::path staging() const { return writableDir() / PatchDownloader::kStagingFolder; }
    bool journalThere() const { return fs::exists(staging() / "journal"); }

    // A child process installs the package and is killed with SIGKILL on the given frame of
    // the install (1: the journal is written, nothing moved yet; each later frame moves a slice).
    // True when the kill came during the install.
    bool killDuringInstall(int installFrame) {
        PatchDownloader::Package p;
        p.number = 102;
        p.url = url_;
        return testing_support::killDuringInstall(p, staging() / "journal", installFrame,
                                                  [this] { step(0); });
    }

    fs::path packages_;
    std::string url_;
    std::map<std::string, std::string> contents_;
    std::map<std::string, std::string> before_, after_;
};

TEST_F(InstallRecoveryTest, AnInstallKilledDuringTheMoveIsCompletedAtTheNextStart) {
    // 201 files at 64 a frame: the moves take frames 2 to 5.
    for (const int frame : {1, 2, 4}) {
        SCOPED_TRACE(frame);
        ASSERT_TRUE(killDuringInstall(frame));
        ASSERT_TRUE(journalThere());
        // Cut off there, the files are a mix of old and new: the fault to be mended.
        size_t moved = 0;
        for (const auto& [n, bytes] : contents_)
            moved += fs::exists(writableDir() / n) && readFile(writableDir() / n) == bytes;
        if (frame == 1)
            EXPECT_EQ(moved, 0u);
        else
            EXPECT_TRUE(moved > 0 && moved < contents_.size()) << moved;

        testing_support::LogCapture log;
        const InstallJournal::Recovery r = PatchDownloader::recoverInterruptedInstall();
        EXPECT_EQ(r.outcome, InstallJournal::Outcome::Completed);
        EXPECT_EQ(r.package, 102);
        EXPECT_TRUE(log.contains("completed the install of package 102"));
        EXPECT_FALSE(fs::exists(staging()));
        EXPECT_TRUE(tree(writableDir()) == after_) << "all new";

        restoreInstalled();
    }
}

TEST_F(InstallRecoveryTest, AnInstallThatCannotBeCompletedIsRolledBackToTheOldFiles) {
    ASSERT_TRUE(killDuringInstall(3));
    // An unpacked file that has not moved yet is lost meanwhile: completing is impossible.
    std::optional<fs::path> lost;
    for (const auto& e : fs::recursive_directory_iterator(staging() / "files"))
        if (e.is_regular_file()) lost = e.path();
    ASSERT_TRUE(lost);
    fs::remove(*lost);

    testing_support::LogCapture log;
    const InstallJournal::Recovery r = PatchDownloader::recoverInterruptedInstall();
    EXPECT_EQ(r.outcome, InstallJournal::Outcome::RolledBack);
    EXPECT_TRUE(log.contains("rolled back the install of package 102"));
    EXPECT_FALSE(fs::exists(staging()));
    EXPECT_TRUE(tree(writableDir()) == before_) << "all old";
}

TEST_F(InstallRecoveryTest, ADamagedJournalKeepsEveryCopyAsideAndFreesTheNextInstall) {
    ASSERT_TRUE(killDuringInstall(3));
    writeFile(staging() / "journal", "kestrava patch journal 1\npackage 102\nfile 1 ../../etc\n");
    testing_support::LogCapture log;
    const InstallJournal::Recovery r = PatchDownloader::recoverInterruptedInstall();
    EXPECT_EQ(r.outcome, InstallJournal::Outcome::Failed);
    EXPECT_FALSE(log.errors().empty());
    EXPECT_FALSE(fs::exists(staging()));
    ASSERT_TRUE(fs::is_directory(r.keptAt));
    EXPECT_TRUE(fs::is_directory(fs::path(r.keptAt) / "backup")) << "the old copies are kept";

    // The next install runs.
    PatchDownloader d;
    std::optional<int64_t> landed;
    d.setOnSuccess([&](int64_t n) { landed = n; });
    d.setOnError([](PatchDownloader::ErrorCode, const std::string& why) { ADD_FAILURE() << why; });
    PatchDownloader::Package p;
    p.number = 102;
    p.url = url_;
    ASSERT_TRUE(d.download(p));
    for (int i = 0; i < 1000 && !landed; ++i)
        step(0);
    EXPECT_EQ(landed, 102);
    for (const auto& [n, bytes] : contents_)
        EXPECT_TRUE(readFile(writableDir() / n) == bytes) << n;
}

TEST_F(InstallRecoveryTest, AStopDuringTheMovesPutsTheOldFilesBackAndLeavesNoStaging) {
    // The next download finds an interrupted install first, and a cancel halfway undoes its own.
    ASSERT_TRUE(killDuringInstall(4));
    auto d = std::make_unique<PatchDownloader>();
    d->setOnError([](PatchDownloader::ErrorCode, const std::string& why) { ADD_FAILURE() << why; });
    PatchDownloader::Package p;
    p.number = 103;
    p.url = url_;
    testing_support::LogCapture log;
    ASSERT_TRUE(d->download(p));
    EXPECT_TRUE(log.contains("completed the install of package 102"));
    EXPECT_TRUE(installed() == after_);

    // Back to the old files (the staging folder of 103 aside), then 103's own install is cut
    // off halfway.
    fs::remove_all(writableDir() / "res");
    for (const auto& [n, bytes] : before_)
        if (bytes != "<folder>") writeFile(writableDir() / n, bytes);
    int seen = 0;
    for (int i = 0; i < 100000 && seen < 3; ++i) {
        step(0);
        if (journalThere()) ++seen;
    }
    ASSERT_EQ(seen, 3);
    d.reset();  // what a stop of the client does to a running download
    EXPECT_FALSE(fs::exists(staging()));
    EXPECT_TRUE(tree(writableDir()) == before_) << "all old";
}

}  // namespace
