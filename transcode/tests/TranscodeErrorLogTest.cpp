/*
 * Checks how error codes are gathered and written out as a report below the home folder. The
 * fixture points HOME at a temporary folder and TZ at UTC, which fixes both the place and the time
 * in the report's name. Codes go in through addErrorCode, and writeErrorMessage puts them into the
 * path that createErrorFile makes from an end time.
 */
#include "transcode/TranscodeErrorLog.h"

#include <fstream>
#include <sstream>

#include "TranscodeTestSupport.h"

namespace {

namespace fs = std::filesystem;

class TranscodeErrorLogTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        home = std::make_unique<base::test::ScopedEnvironment>("HOME", tempDir().string());
        zone = std::make_unique<base::test::ScopedEnvironment>("TZ", "UTC");
        tzset();
    }
    void TearDown() override
    {
        // TZ goes back first and tzset follows, because the C library takes up a changed zone for
        // certain only when tzset runs.
        zone.reset();
        tzset();
        home.reset();
        PlatformTest::TearDown();
    }

    fs::path reports() const { return tempDir() / "Library/Logs/DiagnosticReports"; }

    // 2019-05-01 13:45:01 UTC.
    static constexpr std::time_t kEnd = 1'556'718'301;
    std::unique_ptr<base::test::ScopedEnvironment> home, zone;
};

TEST_F(TranscodeErrorLogTest, NamesTheFileAfterTheLocalTimeInTheUsersDiagnosticReports)
{
    EXPECT_EQ(TranscodeErrorLog::createErrorFile(kEnd), reports() / "ttncrash_2019-05-01-134501.log");
}

TEST_F(TranscodeErrorLogTest, KeepsEachCodeOnceInOrderOfFirstOccurrence)
{
    TranscodeErrorLog errors;
    for (int code : { 613, 613, 5, 614, 5 })
        errors.addErrorCode(code);
    EXPECT_EQ(errors.errorArray(), (std::vector<int> { 613, 5, 614 }));
    errors.writeErrorMessage(TranscodeErrorLog::createErrorFile(kEnd));

    std::ifstream in(reports() / "ttncrash_2019-05-01-134501.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Transcode error\n   Error:613\n   Error:5\n   Error:614\n");
}

TEST_F(TranscodeErrorLogTest, WritesNothingWithoutErrors)
{
    TranscodeErrorLog().writeErrorMessage(TranscodeErrorLog::createErrorFile(kEnd));
    // Neither asking for the path nor writing an empty log creates the folder.
    EXPECT_FALSE(fs::exists(reports()));
}

TEST_F(TranscodeErrorLogTest, ReportsAFileThatCannotBeCreated)
{
    fs::create_directories(tempDir() / "Library/Logs");
    // A plain file under the folder's name keeps the folder from being made, so no report can be
    // created inside it.
    std::ofstream(tempDir() / "Library/Logs/DiagnosticReports") << "a file where the folder should be";
    TranscodeErrorLog errors;
    errors.addErrorCode(613);
    errors.writeErrorMessage(TranscodeErrorLog::createErrorFile(kEnd));
    EXPECT_TRUE(log().contains("create file failed, error:(null)"));
}

} // namespace
