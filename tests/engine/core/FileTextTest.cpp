/*
 * Runs engine::ReadFileText over a table of paths and byte limits and checks the status it reports
 * along with the text or the problem wording. The fixture builds a scratch folder before the test,
 * with a ten-byte file, an empty one, a subfolder and a pipe, and deletes it afterwards.
 */
#include "engine/core/FileText.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

class FileTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs at the same time out of each other's folder.
        folder = fs::path(::testing::TempDir()) / ("file-text-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "sub");
        std::ofstream(folder / "ten", std::ios::binary) << "0123456789";
        std::ofstream(folder / "empty", std::ios::binary);
        ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(FileTextTest, ReadsRegularFilesUpToTheLimitAndRefusesEverythingElseUnread) {
    using S = engine::FileText::Status;
    struct Case {
        fs::path file;
        std::uintmax_t limit;
        S status;
        // The expected text for Read and the expected problem for Refused; for Missing the problem
        // must be empty.
        const char* textOrProblem;
    } cases[] = {
        {"ten", 10, S::Read, "0123456789"},
        {"empty", 0, S::Read, ""},
        {"absent", 10, S::Missing, ""},
        {"ten", 9, S::Refused, "is larger than 9 bytes"},
        {"sub", 10, S::Refused, "is a folder, not a file"},
        {"pipe", 10, S::Refused, "is not a regular file"},  // would block a plain open for ever
        {"/dev/zero", 10, S::Refused, "is not a regular file"},  // would never end
        {"ten/below", 10, S::Refused, "cannot be opened (Not a directory)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        const engine::FileText got = engine::ReadFileText(c.file.is_absolute() ? c.file : folder / c.file, c.limit);
        EXPECT_EQ(got.status, c.status);
        EXPECT_EQ(c.status == S::Read ? got.text : got.problem, c.status == S::Missing ? "" : c.textOrProblem);
    }
}

}  // namespace
