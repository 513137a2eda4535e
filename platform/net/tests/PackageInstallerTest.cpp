/*
 * Installs zip packages as named folders under one root and checks that nothing is replaced unless
 * the package passes. The path under test is: verify the digest or signature, unpack into a
 * staging folder, let the caller check the contents, then put the folder in place of the old one.
 * The tests build real archives, call install() and compare rootContents(), which shows hidden
 * staging folders too. One test fetches its packages from the loopback server through a Downloader
 * first.
 */
#include "net/PackageInstaller.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/UserDefaults.h"
#include "base/test/ScopedEnvironment.h"
#include "net/Downloader.h"
#include "net/test/LoopbackTest.h"
#include "net/test/SigningKey.h"
#include "net/test/ZipBuilder.h"
#include "base/test/Files.h"

namespace net {
namespace {

using base::test::readFile;

using test::ZipBuilder;

class PackageInstallerTest : public test::LoopbackTest {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        // The root does not exist yet, so the first install has to create it and its parents.
        m_installer = PackageInstaller(tempDir() / "data" / "app" / "addons");
    }

    std::filesystem::path package(const std::string& name, const ZipBuilder& builder)
    {
        auto path = tempDir() / name;
        // An expectation is used because the function returns a path, and a fatal assertion works
        // only in functions that return void.
        EXPECT_TRUE(builder.write(path));
        return path;
    }

    // The digest is taken from the file itself, so a package checked against its own digest passes
    // and the test reaches what comes after. The file must be readable, since the optional is
    // dereferenced unchecked.
    static Sha256Digest digestOf(const std::filesystem::path& path) { return *PackageVerifier::sha256OfFile(path); }

    // Everything in the install root, hidden staging folders included.
    std::vector<std::string> rootContents() const
    {
        std::vector<std::string> names;
        // Before the first install there is no root. With the error code the iterator is then
        // simply at its end, and the list comes out empty instead of an exception being thrown.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_installer.root(), ignored))
            names.push_back(std::filesystem::relative(entry.path(), m_installer.root()).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    void installVersion1()
    {
        // The second file appears in no later version, so it shows whether an update replaced the
        // folder or only wrote over it.
        auto v1 = package("v1.zip", ZipBuilder().file("editor.so", "version 1").file("old-only.txt", "old"));
        ASSERT_TRUE(m_installer.install(v1, "editor", digestOf(v1)).ok);
    }

    PackageInstaller m_installer;
};

TEST_F(PackageInstallerTest, TheRootIsInTheUsersDataFolder)
{
    EXPECT_EQ(PackageInstaller::defaultRoot(),
              tempDir() / "data" / base::UserDefaults::applicationIdentifier() / "addons");
    // A relative XDG_DATA_HOME does not count, so the root falls back to .local/share under HOME.
    base::test::ScopedEnvironment data("XDG_DATA_HOME", "relative/ignored");
    base::test::ScopedEnvironment home("HOME", (tempDir() / "home").string());
    EXPECT_EQ(PackageInstaller::defaultRoot(), tempDir() / "home" / ".local" / "share" / base::UserDefaults::applicationIdentifier() / "addons");
}

TEST_F(PackageInstallerTest, APackageWithTheAnnouncedDigestInstalls)
{
    auto path = package("editor.zip", ZipBuilder().file("editor.so", "code").file("Embedded.properties", "a=b"));
    InstallResult result = m_installer.install(path, "editor", digestOf(path));

    ASSERT_TRUE(result.ok) << result.problem;
    EXPECT_EQ(result.folder, m_installer.root() / "editor");
    EXPECT_TRUE(m_installer.isInstalled("editor"));
    EXPECT_EQ(readFile(result.folder / "editor.so"), "code");
    EXPECT_EQ(rootContents(), (std::vector<std::string> { "editor", "editor/Embedded.properties", "editor/editor.so" }));
}

TEST_F(PackageInstallerTest, APackageWhoseDigestDiffersIsRefusedBeforeAnythingIsUnpacked)
{
    // Hostile inside as well: had it been unpacked, the archive's own error would show.
    auto path = package("bad.zip", ZipBuilder().file("editor.so", "code").file("../evil", "x"));
    // A SHA-256 digest has 32 bytes, hence 64 hex digits. This one is well formed, so the refusal
    // comes from the comparison and not from parsing.
    auto announced = *Sha256Digest::fromHex(std::string(64, 'a'));
    InstallResult result = m_installer.install(path, "editor", announced);

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.problem.find("not verified"), std::string::npos) << result.problem;
    EXPECT_TRUE(rootContents().empty());
    EXPECT_FALSE(m_installer.isInstalled("editor"));
}

TEST_F(PackageInstallerTest, AnUpdateThatFailsKeepsTheWorkingVersion)
{
    installVersion1();
    auto good = package("v2.zip", ZipBuilder().file("editor.so", "version 2"));
    auto hostile = package("v2-hostile.zip", ZipBuilder().file("editor.so", "version 2").file("/abs", "x"));
    auto garbage = tempDir() / "v2-garbage.zip";
    std::ofstream(garbage) << "not a zip";
    struct Case {
        const char* what;
        std::filesystem::path path;
        PackageCheck check;
    };
    // The first two cases fail at the check of the package. The next two carry their own correct
    // digest, so they pass that check and fail while unpacking. The last has a valid digest but no
    // file to compare it with.
    const Case cases[] = {
        { "digest differs", good, *Sha256Digest::fromHex(std::string(64, 'b')) },
        { "signature by another key", good, SignatureCheck { test::SigningKey().signFile(good), test::SigningKey().publicKey() } },
        { "verified but hostile", hostile, digestOf(hostile) },
        { "verified but not an archive", garbage, digestOf(garbage) },
        { "missing package", tempDir() / "missing.zip", digestOf(good) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstallResult result = m_installer.install(c.path, "editor", c.check);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.problem.empty());
        EXPECT_EQ(readFile(m_installer.root() / "editor" / "editor.so"), "version 1");
        // The list must be the same after each case, which also lets the next one start from an
        // untouched version 1.
        EXPECT_EQ(rootContents(), (std::vector<std::string> { "editor", "editor/editor.so", "editor/old-only.txt" }));
    }
}

TEST_F(PackageInstallerTest, AVerifiedUpdateReplacesTheWholeFolder)
{
    installVersion1();
    test::SigningKey key;
    auto v2 = package("v2.zip", ZipBuilder().file("editor.so", "version 2"));
    // The same key object signs and gives the public key, unlike in the failing case above. With
    // the signature as the check, no digest is needed.
    InstallResult result = m_installer.install(v2, "editor", SignatureCheck { key.signFile(v2), key.publicKey() });

    ASSERT_TRUE(result.ok) << result.problem;
    EXPECT_EQ(readFile(result.folder / "editor.so"), "version 2");
    EXPECT_EQ(rootContents(), (std::vector<std::string> { "editor", "editor/editor.so" }));
}

// The caller looks at the unpacked package before it replaces anything: a
// refusal keeps the working version and leaves no staging folder; a package
// that passes replaces it.
TEST_F(PackageInstallerTest, ThePackagesContentsAreCheckedBeforeTheyReplaceTheWorkingVersion)
{
    installVersion1();
    auto v2 = package("v2.zip", ZipBuilder().file("other.so", "version 2"));
    std::filesystem::path seen;
    // The check gets the unpacked folder, returns whether it may be installed, and fills in the
    // problem when it may not. It also notes the folder, so that the test can see afterwards what
    // became of it.
    const PackageInstaller::ContentCheck needsEditor = [&](const std::filesystem::path& unpacked, std::string& problem) {
        seen = unpacked;
        if (std::filesystem::exists(unpacked / "editor.so"))
            return true;
        problem = "no editor.so";
        return false;
    };

    InstallResult refused = m_installer.install(v2, "editor", digestOf(v2), needsEditor);
    EXPECT_FALSE(refused.ok);
    // The caller's own words are kept in the result, perhaps with other text around them, so the
    // message is searched for and not compared whole.
    EXPECT_NE(refused.problem.find("no editor.so"), std::string::npos) << refused.problem;
    // Without this, the next check would prove nothing: an empty path does not exist either, so a
    // callback that was never called would go unnoticed.
    EXPECT_FALSE(seen.empty());
    EXPECT_FALSE(std::filesystem::exists(seen));
    EXPECT_EQ(rootContents(), (std::vector<std::string> { "editor", "editor/editor.so", "editor/old-only.txt" }));

    auto v3 = package("v3.zip", ZipBuilder().file("editor.so", "version 3"));
    // The same check now passes, and the old version is replaced whole: old-only.txt is gone as
    // well.
    InstallResult installed = m_installer.install(v3, "editor", digestOf(v3), needsEditor);
    ASSERT_TRUE(installed.ok) << installed.problem;
    EXPECT_EQ(rootContents(), (std::vector<std::string> { "editor", "editor/editor.so" }));
}

TEST_F(PackageInstallerTest, StagingLeftByAnInterruptedInstallIsCleared)
{
    // One leftover belongs to "editor" and holds a folder, so clearing it must be recursive. The
    // other belongs to "other", whose install might still be going on.
    std::filesystem::create_directories(m_installer.root() / ".editor.staging-0123456789abcdef" / "half");
    std::filesystem::create_directories(m_installer.root() / ".other.staging-0123456789abcdef");
    auto path = package("editor.zip", ZipBuilder().file("editor.so", "code"));
    ASSERT_TRUE(m_installer.install(path, "editor", digestOf(path)).ok);
    // Only the staging folder of the package being installed is removed; the other one stays.
    EXPECT_EQ(rootContents(), (std::vector<std::string> { ".other.staging-0123456789abcdef", "editor", "editor/editor.so" }));
}

TEST_F(PackageInstallerTest, NamesThatAreNotOnePlainFileNameAreRefused)
{
    auto path = package("editor.zip", ZipBuilder().file("editor.so", "code"));
    // The names cover an empty one, the two dot names, a climb out of the root, a separator, a
    // hidden name and an absolute path. The leading dot matters because staging folders in the
    // root start with one.
    for (const char* name : { "", ".", "..", "../escape", "a/b", ".hidden", "/abs" }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(m_installer.folderFor(name).empty());
        // The package and its digest are good, so the name is the only reason left to refuse.
        EXPECT_FALSE(m_installer.install(path, name, digestOf(path)).ok);
        EXPECT_FALSE(m_installer.uninstall(name));
    }
    EXPECT_TRUE(rootContents().empty());
    // This is where "../escape" would land: one level above the "addons" root.
    EXPECT_FALSE(std::filesystem::exists(tempDir() / "data" / "app" / "escape"));
}

TEST_F(PackageInstallerTest, ADownloadedPackageIsInstalledOnlyWhenItIsTheAnnouncedOne)
{
    auto announced = package("announced.zip", ZipBuilder().file("phone/root_cert_.pem", "pem"));
    auto tampered = package("tampered.zip", ZipBuilder().file("phone/root_cert_.pem", "other pem"));
    server().serveBody("/client/phone.zip", readFile(announced));
    server().serveBody("/client/phone-tampered.zip", readFile(tampered));
    auto downloads = tempDir() / "Downloads";
    std::filesystem::create_directories(downloads);

    // Downloads one file and returns where it was saved, or an empty path if no completion came.
    // The downloader is held in a local until the wait is over, and the handler writes to a local
    // too, so neither may be used after the return.
    auto fetch = [&](std::string_view path) {
        std::optional<DownloadResult> downloaded;
        HttpRequest request;
        request.url = server().url(path);
        DownloaderHandlers handlers;
        handlers.onComplete = [&](const DownloadResult& r) { downloaded = r; };
        auto downloader = Downloader::create(request, downloads, handlers);
        downloader->start();
        EXPECT_TRUE(base::test::runUntil([&] { return downloaded.has_value(); }));
        EXPECT_FALSE(downloaded && downloaded->error);
        return downloaded ? downloaded->path : std::filesystem::path();
    };

    // The tampered package has the same inner file name and downloads without error; only its
    // digest differs from the announced one.
    InstallResult refused = m_installer.install(fetch("/client/phone-tampered.zip"), "phone", digestOf(announced));
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(m_installer.isInstalled("phone"));

    InstallResult installed = m_installer.install(fetch("/client/phone.zip"), "phone", digestOf(announced));
    ASSERT_TRUE(installed.ok) << installed.problem;
    // The first "phone" is the folder named in the call and the second comes from the archive,
    // whose own folders are kept as they are.
    EXPECT_EQ(readFile(installed.folder / "phone" / "root_cert_.pem"), "pem");
    EXPECT_TRUE(m_installer.uninstall("phone"));
    EXPECT_FALSE(m_installer.isInstalled("phone"));
}

} // namespace
} // namespace net
