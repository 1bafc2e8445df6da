/*
 * Runs small jobs into temporary folders and checks what the runner makes, fetches, removes or
 * reports. Writes builds a job whose key depends on its file name and text, so a new text stands
 * for a changed input.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "assetgen/pipeline/Runner.h"
#include "support/ReadBack.h"

namespace {

Job Writes(const std::string& a_file, const std::string& a_text) {
    return {a_file, ContentHash().Add(a_file).Add(a_text).ToString(), [=] { return Outputs{{a_file, a_text}}; }};
}

TEST(AssetRunner, RemakesOnlyWhatChangedAndRemovesWhatIsGone) {
    const TemporaryFolder folder;
    const RunOptions options{.output = folder.Get() / "out"};
    EXPECT_EQ(RunJobs({Writes("a", "1"), Writes("b", "1"), Writes("c", "1"), Writes("d", "1")}, options).made, 4);
    ASSERT_TRUE(Files::Remove(options.output / "d"));

    // b has a new key and the file of d is missing, which makes 2; a is still up to date.
    EXPECT_EQ(RunJobs({Writes("a", "1"), Writes("b", "2"), Writes("d", "1")}, options).made, 2);
    EXPECT_EQ(ReadBack(options.output / "b"), "2");
    EXPECT_FALSE(Files::Exists(options.output / "c"));
}

TEST(AssetRunner, SharesResultsThroughTheCacheUnlessAnEntryIsCutShort) {
    const TemporaryFolder folder;
    const Path cache = folder.Get() / "cache";
    const Job job = Writes("1/a", " two\nlines");
    EXPECT_EQ(RunJobs({job}, {folder.Get() / "first", cache}).made, 1);
    EXPECT_EQ(RunJobs({job}, {folder.Get() / "second", cache}).fetched, 1);
    EXPECT_EQ(ReadBack(folder.Get() / "second/1/a"), " two\nlines");

    // One byte short, the entry must count as absent, so the job runs again.
    std::filesystem::resize_file(cache / job.key, std::filesystem::file_size(cache / job.key) - 1);
    EXPECT_EQ(RunJobs({job}, {folder.Get() / "third", cache}).made, 1);
}

TEST(AssetRunner, ReportsAFailedJobEachTimeAndFinishesTheOthers) {
    const TemporaryFolder folder;
    // The return type is spelled out because a body that only throws would be deduced as void.
    const Job bad{"bad", "key", []() -> Outputs { throw std::runtime_error("no such colour"); }};
    // The second run has the same folder and key, so a failure must not be remembered as done.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(RunJobs({bad, Writes("a", "1")}, {folder.Get() / "out"}).errors,
                    testing::ElementsAre("bad: no such colour"));
        EXPECT_TRUE(Files::Exists(folder.Get() / "out/a"));
    }
}

}  // namespace
