#pragma once

// The toolbar's menus in a ready meeting: the meeting window's own toolbar
// view over the module's own audio, share, remote-control, captions,
// recording and live-stream managers and notification centre. What the
// conference offers is set on the simulated layer; what a choice did is read
// from the real manager (its windows) or from the layer's recorded calls.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ToolbarActionStandIns.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMAudioWizardWindowController.h"
#include "business/IQorConfContext.h"
#include "business/IQorRecordAPI.h"
#include "business/ITNMeetingItem.h"
#include "confui/test/ReadyMeeting.h"
#include "meetingwindow/VMMenu.h"
#include "sim/SimConfContext.h"
#include "sim/SimMeetingItem.h"
#include "sim/SimRecord.h"
#include "toolbar/VPConfToolbarView.h"
#include "toolbar/view/VPConfToolbarTags.h"

namespace confui::test {

// A text as the user reads it.
inline std::string localizedText(std::string_view key) { return VPBundleHelper::localizedString(key); }

// The recording as the conference answers it, read by the module's own
// recording manager.
struct RecordAnswers {
    bool recordOff { false }, localOff { false }, cloud { false };
    bool recording { false }, local { false }, cloudRunning { false };
    // 1 recording, 2 paused.
    int32_t localStatus { 0 };
};

// The kinds of audio the meeting offers, as the conference answers them.
struct AudioOffer {
    bool computer { true };
    bool callMe { false };
    bool dialIn { false };
};

// The ready meeting of ToolbarActionTest, its toolbar wanting no button
// until a test says which the meeting wants.
class ToolbarMenuTest : public ToolbarActionTest {
protected:
    // The conference makes the meeting ready as it does in a running client.
    bool readyAtStart() const override { return false; }
    void SetUp() override
    {
        ToolbarActionTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(makeMeetingReady(layer()));
        takeMeetingWindow();
        if (HasFatalFailure())
            return;
        toolbar->setButtonState(0);
    }
    void TearDown() override
    {
        if (toolbar)
            toolbar->closeMenu();
        ToolbarActionTest::TearDown();
    }

    void answerRecording(const RecordAnswers& answers)
    {
        auto& record = confApp().record().answers();
        record.set(&IQorRecordAPI::CanStartCloudRecord, answers.cloud);
        record.set(&IQorRecordAPI::GetMyRecordingStatus, answers.recording ? 1 : 0);
        record.set(&IQorRecordAPI::GetMyLocalRecordState, answers.local ? 1 : 0);
        record.set(&IQorRecordAPI::GetLocalRecordStatus, answers.localStatus);
        record.set(&IQorRecordAPI::IsCloudRecordInProgress, answers.cloudRunning);
        confApp().confContext().answers().set(&IQorConfContext::IsRecordDisabled, answers.recordOff);
        confApp().confContext().answers().set(&IQorConfContext::IsLocalRecordDisabled, answers.localOff);
    }
    void offerAudio(const AudioOffer& offer)
    {
        auto& context = confApp().confContext();
        context.answers().set(&IQorConfContext::IsComputerAudioDisabled, !offer.computer);
        context.answers().set(&IQorConfContext::GetPhoneCallInNumber, IQorConfContext::QorString(offer.dialIn ? "+1 555 0100" : ""));
        context.setHasMeetingItem(true);
        context.meetingItem()->setAnswer(&ITNMeetingItem::GetCallOutType, offer.callMe ? 2 : 0);
    }
    bool wants(long tag) const { return (toolbar->buttonState() & toolbar_tag::bitOf(tag)) != 0; }
    // The audio test the toolbar's Troubleshoot item starts, null before.
    static std::shared_ptr<VMAudioWizardWindowController> audioWizard() { return audio().audioWizardWindowController(); }
    static bool audioWizardShows()
    {
        auto wizard = audioWizard();
        return wizard && wizard->isWindowVisible();
    }

    // The menu's items as their titles ("-" for a separator).
    static std::vector<std::string> titlesOf(const std::shared_ptr<VMMenu>& menu)
    {
        std::vector<std::string> titles;
        for (const auto& view : menu->itemArray()) {
            auto item = std::dynamic_pointer_cast<VMMenuItem>(view);
            titles.push_back(item->isSeperatorLine() ? "-" : item->title());
        }
        return titles;
    }
    static std::shared_ptr<VMMenuItem> itemWithTag(const std::shared_ptr<VMMenu>& menu, long tag)
    {
        for (const auto& view : menu->itemArray())
            if (view->tag() == tag)
                return std::dynamic_pointer_cast<VMMenuItem>(view);
        return nullptr;
    }
    static std::shared_ptr<VMMenuItem> itemTitled(const std::shared_ptr<VMMenu>& menu, const std::string& title)
    {
        for (const auto& view : menu->itemArray())
            if (auto item = std::dynamic_pointer_cast<VMMenuItem>(view); item && item->title() == title)
                return item;
        return nullptr;
    }
    static bool ticked(const std::shared_ptr<VMMenuItem>& item) { return item && item->state() == ui::ControlState::On; }
};

} // namespace confui::test
