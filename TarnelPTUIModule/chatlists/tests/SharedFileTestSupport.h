#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/NotificationCenter.h"
#include "business/FileContentMgr.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaFileInterface.h"
#include "business/IVelaGroup.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMFileSharingWindowController.h"
#include "chatlists/tests/ChatListRowsTestSupport.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "sim/SimFileContentMgr.h"
#include "ui/Workspace.h"

namespace ptui::test {

// The module over the simulated messenger with one shared file "w1",
// "report.pdf" of 2048 bytes by Ann, in a Downloads folder of the test's own
// home; the workspace records what it is asked to open or reveal; the
// "Share a File" window is the real one.
class SharedFileTest : public ChatListRowsTest {
protected:
    static constexpr int64_t kFileTime = 1500000999;

    void SetUp() override
    {
        ChatListRowsTest::SetUp();
        if (const char* home = std::getenv("HOME"))
            m_home = home;
        std::filesystem::create_directories(downloads());
        setenv("HOME", (tempDir() / "home").c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request);
            return true;
        });
        // A fresh "Share a File" window for each test.
        VMFileSharingWindowController::setDefaultWindowController(nullptr);
        messenger().addBuddy(QorString("ann@x")).setAnswer(&IVelaBuddy::GetScreenName, QorString("Ann"));
        facade().getMySelfJID();
        storedFile = &files().addFile("w1", "room@conf", "m1");
        storedFile->setAnswer(&IVelaFileInterface::GetFileName, QorString("report.pdf"));
        storedFile->setAnswer(&IVelaFileInterface::GetOwnerJID, QorString("ann@x"));
        storedFile->setAnswer(&IVelaFileInterface::GetFileSize, uint64_t { 2048 });
        storedFile->setAnswer(&IVelaFileInterface::GetTimeStamp, kFileTime);
        storedFile->setAnswer(&IVelaFileInterface::GetFileType, int32_t { 2 });
    }
    void TearDown() override
    {
        VMFileSharingWindowController::setDefaultWindowController(nullptr);
        ui::Workspace::sharedWorkspace()->setOpener({});
        if (m_home)
            setenv("HOME", m_home->c_str(), 1);
        ChatListRowsTest::TearDown();
    }

    std::filesystem::path downloads() const { return tempDir() / "home" / "Downloads"; }
    void putInDownloads(const std::string& name) { std::ofstream(downloads() / name) << "x"; }
    sim::SimFileContentMgr& files() { return ptApp().fileContentMgr(); }
    VMMessengerAdapter& facade() { return *VPPTAppInterfaceAdapter::sharedMessengerAdapter(); }
    std::shared_ptr<VMChatFileItem> record() { return facade().getFileWithWebFileID("w1"); }
    // The path of the last web download asked for.
    std::string lastDownloadPath() { return std::get<1>(calls().last(&FileContentMgr::DownloadWebFile).arguments).str(); }
    // A file on disk the manager reports as the file's download.
    std::string downloadedCopy()
    {
        const auto path = downloads() / "report.pdf";
        std::ofstream(path) << "x";
        storedFile->setAnswer(&IVelaFileInterface::GetLocalPath, QorString(path.string()));
        storedFile->localState().downloaded = true;
        return path.string();
    }
    // A group chat of the messenger: a room or a private group, owned by that JID.
    sim::SimGroup& groupChat(const std::string& id, const std::string& title, bool room, const std::string& owner = "bob@x")
    {
        auto& group = messenger().addGroup(QorString(id), QorString(title));
        group.setAnswer(&IVelaGroup::IsRoom, room);
        group.setAnswer(&IVelaGroup::GetOwnerJID, QorString(owner));
        auto& session = messenger().addSession(QorString(id));
        session.setAnswer(&IVelaChatSession::IsGroup, true);
        session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
        return group;
    }
    static void post(const char* name, base::Dictionary info)
    {
        base::NotificationCenter::defaultCenter()->post(name, {}, std::move(info));
    }

    std::vector<ui::OpenRequest> opened;
    sim::SimFile* storedFile { nullptr };

private:
    std::optional<std::string> m_home;
};

} // namespace ptui::test
