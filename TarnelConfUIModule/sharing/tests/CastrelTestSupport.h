#pragma once

// The meeting's own mirroring receiver's manager with the real share-select
// window, the user's home and Downloads folder in the test's temporary
// folder, and a loopback server that serves the archives.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/test/Files.h"
#include "base/test/RunLoopWait.h"
#include "base/test/ScopedEnvironment.h"
#include "net/PackageVerifier.h"
#include "net/test/LoopbackServer.h"
#include "net/test/ZipBuilder.h"
#include "sharing/VMCastrelMgr.h"
#include "sharing/castrel/VMCastrelDownloadWindowController.h"
#include "sharing/tests/ShareSelectTestSupport.h"

namespace confui::test {

// The property list of a receiver of that version.
inline std::string castrelPropertyList(const std::string& version)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "  <key>CFBundleName</key>\n  <string>castrel</string>\n"
           "  <key>CFBundleVersion</key>\n  <string>" + version + "</string>\n</dict>\n</plist>\n";
}

class CastrelTest : public ShareSelectTest {
protected:
    void SetUp() override
    {
        ShareSelectTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(server.start());
        receiver = managers::castrelMgr();
        ASSERT_TRUE(receiver) << "the meeting makes the mirroring receiver's manager";
    }
    void TearDown() override
    {
        receiver = nullptr;
        server.stop();
        ShareSelectTest::TearDown();
    }

    std::filesystem::path downloads() const { return tempDir() / "home" / "Downloads"; }
    // An installed receiver of that version, as its own installer leaves it.
    void installReceiver(const std::string& version)
    {
        const auto contents = VMCastrelMgr::getCastrelPath() / "Contents";
        std::filesystem::create_directories(contents);
        std::ofstream(contents / "Info.plist") << castrelPropertyList(version);
    }
    std::string installedVersion() const { return receiver->getCurrentCastrelVersion().value_or("none"); }
    // Writes an archive and answers its bytes.
    std::string archiveBytes(const net::test::ZipBuilder& builder)
    {
        const auto path = tempDir() / "made.zip";
        EXPECT_TRUE(builder.write(path));
        return base::test::readFile(path);
    }
    static net::test::ZipBuilder receiverArchive(const std::string& version)
    {
        return net::test::ZipBuilder().file("castrel.app/Contents/Info.plist", castrelPropertyList(version));
    }
    std::string sha256Of(const std::string& bytes) const
    {
        const auto path = tempDir() / "digest.bin";
        std::ofstream(path, std::ios::binary) << bytes;
        return net::PackageVerifier::sha256OfFile(path)->hex();
    }
    // The update answer the simulated conference sends for a served archive.
    void answerUpdate(const std::string& path, const std::string& sha256)
    {
        confApp().setCastrelUpdate(sim::SimConfApp::CastrelUpdate { "5.0.2.1", server.url(path), sha256 });
    }
    // The download window the manager opened; null when none.
    std::shared_ptr<VMCastrelDownloadWindowController> downloadWindow() const { return receiver->downloadWindowController(); }
    // Install clicked in the download window, then the update answer and
    // the whole download awaited.
    void clickInstallAndWait()
    {
        auto window = downloadWindow();
        ASSERT_NE(window, nullptr);
        clickView(window->installButton());
        runLoop().runPending();
        ASSERT_TRUE(base::test::runUntil([&] {
            auto shown = downloadWindow();
            return !shown || !shown->download() || !shown->download()->isDownloading();
        }));
    }
    std::string failText() const
    {
        auto window = downloadWindow();
        return window && window->installFailView()->superview() ? window->downloadFailTextField()->attributedStringValue().string() : "";
    }

    net::test::LoopbackServer server;
    std::shared_ptr<VMCastrelMgr> receiver;
};

} // namespace confui::test
