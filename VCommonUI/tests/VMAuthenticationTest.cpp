/*
 * Checks how privileged requests travel from the shared authenticator to a backend and how the
 * answers come back. A recording backend logs the requests and answers from preset values, while a
 * made-up process table in the temporary folder serves the lookups by name. The delegate supplies
 * the prompt text and hears the results of kill requests. SetUp joins these parts anew for each
 * test, because the authenticator is one shared object.
 */
#include "VCommonUI/VMAuthentication.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "VCommonUI/VMAuthenticationRecorder.h"
#include "base/ProcessTable.h"
#include "base/test/PlatformTest.h"

namespace {

// Answers with a fixed prompt, which the log lines must repeat, and keeps the result codes in
// order.
struct AuthTestDelegate final : VMAuthenticationDelegate {
    std::vector<int32_t> results;
    std::string authenticationGetPromptText() override { return "Enter your password"; }
    void authenticationDidFinish(int32_t resultCode) override { results.push_back(resultCode); }
};

class VMAuthenticationTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // Lookups must not see the machine's real processes, so the table reads from this test's
        // own folder.
        base::ProcessTable::shared()->setRoot(tempDir() / "proc");
        auth().setBackend(recorder);
        auth().setDelegate(delegate);
    }
    static VMAuthentication& auth() { return *VMAuthentication::sharedAuthentication(); }
    // Imitates a Linux /proc entry: comm holds the name, and the Uid line in status gives four
    // zero ids, which means root.
    void addProcess(int32_t id, const std::string& name)
    {
        const auto folder = tempDir() / "proc" / std::to_string(id);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "comm") << name << "\n";
        std::ofstream(folder / "status") << "Uid:\t0\t0\t0\t0\n";
    }

    std::shared_ptr<VMAuthenticationRecorder> recorder { std::make_shared<VMAuthenticationRecorder>() };
    std::shared_ptr<AuthTestDelegate> delegate { std::make_shared<AuthTestDelegate>() };
};

TEST_F(VMAuthenticationTest, PassesRequestsWithTheDelegatesPromptAndAnswersWhatTheBackendAnswers)
{
    // Answers are keyed by the tool's path; /bin/rm has none here and so gets 0, meaning granted.
    recorder->authorizeAnswers["/bin/cp"] = VMAuthentication::kErrAuthorizationCanceled;
    recorder->executeAnswers["/bin/cp"] = 1;
    recorder->scriptAnswer = 2;
    recorder->scriptError = "failed";

    EXPECT_EQ(auth().authenticate("/bin/rm"), 0);
    EXPECT_EQ(auth().authenticate("/bin/cp"), -60006);
    // Executing a command goes straight to the backend and adds no authorize line of its own to
    // the log.
    EXPECT_EQ(auth().executeCommandSynced("/bin/cp", { "-r", "a b", "/dest" }), 1);
    std::string error;
    EXPECT_EQ(auth().runAppleScript("do it", error), 2);
    EXPECT_EQ(error, "failed");
    EXPECT_EQ(recorder->log, (std::vector<std::string> { "authorize /bin/rm | Enter your password",
                                                         "authorize /bin/cp | Enter your password",
                                                         "execute /bin/cp -r a b /dest", "script do it" }));
}

// The named process is found in the process table; the delegate hears every
// result, also that nothing runs under the name.
TEST_F(VMAuthenticationTest, SignalsTheNamedProcessAndTellsTheDelegate)
{
    addProcess(310, "soundd");
    EXPECT_EQ(auth().getPID("soundd"), 310);
    EXPECT_EQ(auth().getPID("absent"), 0);

    recorder->signalAnswer = VMAuthentication::kErrAuthorizationCanceled;
    EXPECT_EQ(auth().killProcess("soundd", 3), -60006);
    EXPECT_EQ(auth().killProcess("absent", 3), VMAuthentication::kErrProcessNotFound);
    // The absent name ends at the lookup, so one signal request reaches the backend, yet both
    // outcomes reach the delegate.
    EXPECT_EQ(recorder->log, (std::vector<std::string> { "signal 310 3 | Enter your password" }));
    EXPECT_EQ(delegate->results, (std::vector<int32_t> { -60006, VMAuthentication::kErrProcessNotFound }));
}

// Without an installed backend every privileged request is refused and
// nothing runs; the delegate is not retained.
TEST_F(VMAuthenticationTest, TheDefaultBackendRefusesEverything)
{
    addProcess(311, "soundd");
    // A null backend brings the refusing default back, and the recorder, now detached, must stay
    // empty.
    auth().setBackend(nullptr);
    std::string error;
    EXPECT_EQ(auth().authenticate("/bin/rm"), VMAuthentication::kErrAuthorizationDenied);
    EXPECT_EQ(auth().executeCommandSynced("/bin/rm", { "-rf", "/x" }), VMAuthentication::kErrAuthorizationDenied);
    EXPECT_EQ(auth().runAppleScript("do it", error), VMAuthentication::kErrAuthorizationDenied);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(auth().killProcess("soundd", 9), VMAuthentication::kErrAuthorizationDenied);
    EXPECT_TRUE(recorder->log.empty());

    // This drops the last owner, so the authenticator's link turns null, and a kill still has to
    // return its result.
    delegate.reset();
    EXPECT_EQ(auth().delegate(), nullptr);
    EXPECT_EQ(auth().killProcess("soundd", 9), VMAuthentication::kErrAuthorizationDenied) << "no delegate to tell";
}

// The file operations ask once with the delegate's prompt and run the
// system's tool with the path as one argument; a refusal answers NO; an
// empty path or a missing source asks nothing.
TEST_F(VMAuthenticationTest, PrivilegedRemoveAndCopyAskWithThePromptAndRunTheTool)
{
    const auto source = tempDir() / "piece";
    std::filesystem::create_directories(source);
    EXPECT_TRUE(auth().authRemovePath(source.string()));
    // The recorder removes nothing, so the source is still there when the copy looks for it.
    EXPECT_TRUE(auth().authCopyPath(source.string(), (tempDir() / "copy").string()));
    EXPECT_EQ(recorder->log, (std::vector<std::string> {
                                 "authorize /bin/rm | Enter your password", "execute /bin/rm -rf " + source.string(),
                                 "authorize /bin/cp | Enter your password",
                                 "execute /bin/cp -R " + source.string() + " " + (tempDir() / "copy").string() }));

    recorder->log.clear();
    recorder->authorizeAnswers["/bin/cp"] = VMAuthentication::kErrAuthorizationCanceled;
    EXPECT_FALSE(auth().authCopyPath(source.string(), (tempDir() / "copy").string()));
    EXPECT_EQ(recorder->log.size(), 1u) << "nothing runs after a refusal";
    EXPECT_FALSE(auth().authRemovePath(""));
    EXPECT_FALSE(auth().authCopyPath((tempDir() / "missing").string(), (tempDir() / "copy").string()));
    // The count is still 1 from the refused copy, so the empty path and the missing source added
    // no request.
    EXPECT_EQ(recorder->log.size(), 1u);
}

} // namespace
