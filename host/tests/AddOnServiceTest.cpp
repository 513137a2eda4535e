/*
 * Tests the offer of an add-on folder as a signed package, seen from the client's side. SetUp
 * builds a small folder in the test's temporary directory; a test calls offer() and then uses
 * fetch() to get the package and its signature from the service's addresses. trustedKey() reads
 * the key offer() leaves in the user defaults, a setting that services share, so a later offer
 * replaces an earlier key. The tests cover contents and signature, a new key for each service, the
 * transcript's lines, and folders with nothing to offer.
 */
#include "host/AddOnService.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/UserDefaults.h"
#include "base/test/PlatformTest.h"
#include "base/test/RunLoopWait.h"
#include "host/Transcript.h"
#include "net/HttpTask.h"
#include "net/PackageVerifier.h"
#include "net/ZipExtractor.h"
#include "sim/SimBusinessLayer.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// An add-on folder as the build lays it out, served to a client that
// fetches it over loopback HTTP.
class AddOnServiceTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        addOn.checkCode = 5;
        addOn.version = "1.0.0.1";
        addOn.folder = tempDir() / "addon";
        addOn.packageName = "Editor.zip";
        // The path is only named here, not created: the transcript test creates it later to stand
        // for a finished install.
        addOn.installedAt = tempDir() / "installed" / "Editor.framework";
        fs::create_directories(addOn.folder / "Editor.framework");
        std::ofstream(addOn.folder / "Editor.framework" / "Editor") << "library";
        // Sets the executable bit that the first test looks for again after unpacking.
        fs::permissions(addOn.folder / "Editor.framework" / "Editor", fs::perms::owner_exec, fs::perm_options::add);
        std::ofstream(addOn.folder / "Embedded.properties") << "menu.language=Text|txt\n";
    }

    // The body at the address; nullopt when the fetch fails.
    std::optional<std::string> fetch(const std::string& url)
    {
        net::HttpRequest request;
        request.url = url;
        std::optional<net::HttpResult> answer;
        net::HttpTaskHandlers handlers;
        handlers.onComplete = [&answer](const net::HttpResult& result) { answer = result; };
        auto task = net::HttpTask::create(std::move(request), std::move(handlers));
        task->start();
        // The handler fills in the answer while the run loop turns. If the wait ends without one,
        // the || stops before answer->error, so an empty optional is never read.
        if (!base::test::runUntil([&answer] { return answer.has_value(); }) || answer->error)
            return std::nullopt;
        return answer->body;
    }
    std::string trustedKey() const
    {
        return base::UserDefaults::standardUserDefaults()->stringForKey(AddOnService::kSigningKeySetting).value_or("");
    }

    // Members are destroyed in reverse order, so the service goes before the business layer passed
    // to its offer().
    AddOnService::AddOn addOn;
    sim::SimBusinessLayer business;
    AddOnService service;
};

TEST_F(AddOnServiceTest, ThePackageHoldsTheFolderAndCarriesTheSignatureOfTheKeyTheClientTrusts)
{
    std::string problem;
    ASSERT_TRUE(service.offer(addOn, business, problem)) << problem;
    // rfind from position 0 can match only at the very start, so this checks a prefix and leaves
    // the port open.
    EXPECT_EQ(service.packageURL().rfind("http://127.0.0.1:", 0), 0u) << service.packageURL();
    EXPECT_TRUE(service.packageURL().ends_with("/addons/Editor.zip"));

    const auto package = fetch(service.packageURL());
    const auto signature = fetch(service.packageURL() + AddOnService::kSignatureSuffix);
    ASSERT_TRUE(package && signature);
    const fs::path file = tempDir() / "Editor.zip";
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before verify() reads it.
    std::ofstream(file, std::ios::binary) << *package;
    const auto key = net::Ed25519PublicKey::fromHex(trustedKey());
    const auto signed_ = net::Ed25519Signature::fromBase64(*signature);
    ASSERT_TRUE(key && signed_) << "the key is set as 64 hexadecimal digits, the signature in base64";
    std::string refused;
    EXPECT_TRUE(net::PackageVerifier::verify(file, net::SignatureCheck { *signed_, *key }, &refused)) << refused;

    ASSERT_TRUE(net::ZipExtractor::extract(file, tempDir() / "unpacked", {}, &refused)) << refused;
    const fs::path library = tempDir() / "unpacked" / "Editor.framework" / "Editor";
    EXPECT_TRUE(fs::exists(tempDir() / "unpacked" / "Embedded.properties"));
    ASSERT_TRUE(fs::exists(library)) << "files keep their paths inside the folder";
    EXPECT_NE(fs::status(library).permissions() & fs::perms::owner_exec, fs::perms::none) << "the library stays runnable";

    // Same key and signature, but eight more bytes at the end of the file: verification has to
    // fail once the file differs from what was signed.
    std::ofstream(file, std::ios::binary | std::ios::app) << "tampered";
    EXPECT_FALSE(net::PackageVerifier::verify(file, net::SignatureCheck { *signed_, *key }));
}

TEST_F(AddOnServiceTest, EachRunSignsWithAKeyOfItsOwn)
{
    std::string problem;
    ASSERT_TRUE(service.offer(addOn, business, problem)) << problem;
    // Copied before the second offer, which writes its key to the same setting.
    const std::string first = trustedKey();
    AddOnService second;
    ASSERT_TRUE(second.offer(addOn, business, problem)) << problem;
    // An Ed25519 public key is 32 bytes long, which makes 64 hexadecimal digits.
    EXPECT_EQ(first.size(), 64u);
    EXPECT_NE(trustedKey(), first) << "the latest service's key is the one trusted";
}

TEST_F(AddOnServiceTest, TheTranscriptTellsOfEachFetchAndOfTheInstallOnce)
{
    std::string problem;
    ASSERT_TRUE(service.offer(addOn, business, problem)) << problem;
    Transcript transcript;
    service.report(transcript);
    EXPECT_EQ(transcript.total(), 0u) << "nothing happened yet";

    ASSERT_TRUE(fetch(service.packageURL()));
    ASSERT_TRUE(fetch(service.packageURL() + AddOnService::kSignatureSuffix));
    // Creating the folder is all the install there is here; report() is expected to tell of it
    // from that alone.
    fs::create_directories(addOn.installedAt);
    service.report(transcript);
    // The second call must add nothing: two fetches and one install make the total of 3.
    service.report(transcript);
    EXPECT_TRUE(transcript.contains("the client fetched Editor.zip (version 1.0.0.1)"));
    EXPECT_TRUE(transcript.contains("the client fetched the signature of Editor.zip"));
    EXPECT_TRUE(transcript.contains("installed: Editor.framework in " + addOn.installedAt.parent_path().string()));
    EXPECT_EQ(transcript.total(), 3u) << "each is told once";
}

// A folder that is missing or holds no files offers nothing: no address,
// no key trusted.
TEST_F(AddOnServiceTest, AnEmptyOrMissingFolderOffersNothing)
{
    const fs::path empty = tempDir() / "empty";
    fs::create_directories(empty);
    for (const fs::path& folder : { empty, tempDir() / "missing" }) {
        addOn.folder = folder;
        // A new service for each folder, so that no state of the first round reaches the second.
        AddOnService nothing;
        std::string problem;
        EXPECT_FALSE(nothing.offer(addOn, business, problem)) << folder;
        EXPECT_NE(problem.find(folder.string()), std::string::npos) << problem;
        EXPECT_EQ(nothing.packageURL(), "");
        EXPECT_EQ(trustedKey(), "");
    }
}

} // namespace
} // namespace host
