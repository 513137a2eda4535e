#pragma once

// The share-select window brought up for real by the sharing hub of a real
// meeting, over a small window list of the display services and the
// simulated share service. What the window drives and the test is not about
// records what reaches it: the sending controller, the audio manager and
// the mirroring receiver's manager.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMSegmentedControl.h"
#include "audio/VMAudioMgr.h"
#include "core/VMTimer.h"
#include "devices/test/FakeDisplayBackend.h"
#include "sharing/VMCastrelMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPShareSelectWindowController.h"
#include "sharing/VPShareSelectWindowModel.h"
#include "sharing/select/VMShareSelectWindow.h"
#include "sharing/select/VPShareSelectCollectionView.h"
#include "sharing/select/VPShareSelectCollectionViewItem.h"
#include "sharing/tests/ShareHubTestSupport.h"
#include "ui/Screen.h"

namespace confui::test {

// The sending controller: the share it is asked to start and the options.
struct SelectSendingRecorder final : VPConfSendingSharingController {
    explicit SelectSendingRecorder(ShareLogWriter w) : writer(std::move(w)) { }
    void startShareWithWindowID(uint32_t windowId, uint32_t screenId, int32_t sharingType, bool restart) override
    {
        writer.note("start " + std::to_string(windowId) + " " + std::to_string(screenId) + " " + std::to_string(sharingType) + " "
                    + (restart ? "YES" : "NO"));
        setSharedWindowId(windowId);
        setSharedDisplayId(screenId);
        setSharingType(sharingType);
    }
    void enableVideoShare(bool video, bool audio) override
    {
        writer.note(std::string("enableVideoShare ") + (video ? "YES" : "NO") + " " + (audio ? "YES" : "NO"));
    }
    bool isVideoShareEnabled() const override { return videoShareEnabled; }
    ShareLogWriter writer;
    bool videoShareEnabled { false };
};

// The audio manager's side of sharing the computer's sound.
struct SelectAudioRecorder final : VMAudioMgr {
    explicit SelectAudioRecorder(ShareLogWriter w) : writer(std::move(w)) { }
    bool isAudioDeviceInstalled() const override { return deviceInstalled; }
    bool installAudioDevice() override
    {
        writer.note("installAudioDevice");
        return installStarts;
    }
    bool isAudioShareEnabled() const override { return audioShareEnabled; }
    ShareLogWriter writer;
    bool deviceInstalled { true };
    bool installStarts { true };
    bool audioShareEnabled { false };
};

struct SelectCastrelRecorder final : VMCastrelMgr {
    explicit SelectCastrelRecorder(ShareLogWriter w) : writer(std::move(w)) { }
    bool needDownloadCastrel() const override { return needDownload; }
    void installCastrel() override { writer.note("installCastrel"); }
    void closeWindow() override { writer.note("closeWindow"); }
    ShareLogWriter writer;
    bool needDownload { false };
};

// A window of another application in the window server's list.
inline devices::WindowDescription listedWindow(uint32_t number, std::string owner, std::string title, int32_t layer = 0,
                                               double alpha = 1.0, int32_t pid = 0)
{
    devices::WindowDescription window;
    window.number = number;
    window.ownerPID = pid != 0 ? pid : static_cast<int32_t>(5000 + number);
    window.ownerName = std::move(owner);
    window.name = std::move(title);
    window.bounds = ui::Rect(20, 40, 800, 600);
    window.isOnscreen = true;
    window.layer = layer;
    window.alpha = alpha;
    return window;
}

class ShareSelectTest : public ShareHubTest {
protected:
    static constexpr uint32_t kSelectTestMyUserId = 16778240;

    void SetUp() override
    {
        ShareHubTest::SetUp();
        // The local user: a participant, neither host nor co-host.
        confApp().setMyUserId(kSelectTestMyUserId);
        devices::DisplayBackend::setBackendForTesting(display);
        display->setWindows({ listedWindow(101, "Notes", "Shopping list"), listedWindow(102, "Editor", "draft.txt") });
        ui->swap(&VPConfUIMgr::sharingSendingController, std::shared_ptr<VPConfSendingSharingController>(sending));
        ui->swap(&VPConfUIMgr::audioMgr, std::shared_ptr<VMAudioMgr>(audio));
        ui->swap(&VPConfUIMgr::castrelMgr, std::shared_ptr<VMCastrelMgr>(castrel));
        log->clear();
    }
    void TearDown() override
    {
        devices::DisplayBackend::setBackendForTesting(nullptr);
        ShareHubTest::TearDown();
    }

    // The hub's Share button path: the window shows on the first tab.
    std::shared_ptr<VPShareSelectWindowController> open(int kind = 0)
    {
        hub->showSelections(kind);
        return controller();
    }
    std::shared_ptr<VPShareSelectWindowController> controller() const { return hub->selectShareMgr(); }
    std::shared_ptr<VPShareSelectCollectionView> grid() const { return controller()->shareSelectionView(); }
    std::vector<int32_t> types() const
    {
        std::vector<int32_t> found;
        for (const auto& model : controller()->models())
            found.push_back(model->sharingType());
        return found;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& model : controller()->models())
            found.push_back(model->name());
        return found;
    }
    long indexOfType(int32_t type) const
    {
        const auto& models = controller()->models();
        for (size_t i = 0; i < models.size(); ++i)
            if (models[i]->sharingType() == type)
                return static_cast<long>(i);
        return -1;
    }
    void choose(long index) { grid()->setSelectionIndexes(ui::IndexSet { index }); }
    std::shared_ptr<VPShareSelectCollectionViewItem> item(long index) const
    {
        return std::dynamic_pointer_cast<VPShareSelectCollectionViewItem>(grid()->itemAtIndex(index));
    }
    void allowSecondTab(bool frame, bool sound, bool camera, int cameras)
    {
        auto& answers = confApp().confContext().answers();
        answers.set(&IQorConfContext::CanShareFrame, frame);
        answers.set(&IQorConfContext::CanShareComputerAudioOnly, sound);
        answers.set(&IQorConfContext::CanShareCamera, camera);
        confApp().video().setCameras(std::vector<QorDeviceInfo_s>(static_cast<size_t>(cameras)));
    }
    // Runs every thumbnail operation waiting on the main queue.
    void runThumbnails() { runLoop().runPending(); }

    std::shared_ptr<devices::test::FakeDisplayBackend> display { std::make_shared<devices::test::FakeDisplayBackend>() };
    std::shared_ptr<SelectSendingRecorder> sending { std::make_shared<SelectSendingRecorder>(ShareLogWriter { log, "sending" }) };
    std::shared_ptr<SelectAudioRecorder> audio { std::make_shared<SelectAudioRecorder>(ShareLogWriter { log, "audio" }) };
    std::shared_ptr<SelectCastrelRecorder> castrel { std::make_shared<SelectCastrelRecorder>(ShareLogWriter { log, "castrel" }) };
};

} // namespace confui::test
