// The toolbar buttons that follow the user's role and the meeting's
// features: Q&A, polls, recording, raised hand, captions and breakout rooms.
#include "toolbar/VPConfToolbarView.h"
#include "toolbar/view/ToolbarLocalUser.h"
#include "toolbar/tips/ToolbarTipText.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfContext.h"
#include "business/IVelaRaiseHandInWebinar.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "qa_polls/PollingMgr.h"
#include "qa_polls/VMQAUIMgr.h"
#include "toolbar/buttons/VMToolbarRecordButton.h"
#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "video/VPConfImageHelper.h"

namespace {

using namespace toolbar_tag;
using namespace toolbar_state;

// Q&A exists in webinars only. A missing Q&A manager does not rule the button out; a present one
// does so when it reports an old webinar, a stream conflict or Q&A switched off.
bool qaButtonAvailable()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || !helper->isWebinar())
        return false;
    auto qa = managers::qaMgr();
    return !(qa && (qa->isOldWebinar() || qa->isStreamConflict() || qa->isQAOff()));
}

// The red "!" the record button carries when cloud recording needs a warning.
void showCloudRecordWarning(VMButton& recordButton)
{
    // The colour parts are scaled from 0-255 to 0-1, so 59 becomes about 0.23.
    const ui::AttributedString mark("!", ui::TextAttributes { .foregroundColor = ui::Color::whiteColor() });
    recordButton.showBadgeWithAttributeString(mark, ui::Color::colorWithSRGBRed(250 / 255.0, 59 / 255.0, 59 / 255.0, 1),
                                              ui::Color::colorWithSRGBRed(208 / 255.0, 1 / 255.0, 27 / 255.0, 1), 1, 8, -8, 8);
}

// Tells whether the button belongs on the toolbar at all. View-only users and meetings with
// recording disabled get none.
bool recordButtonWanted(const VMRecordMgr& record, const LocalUser& local)
{
    const bool cloud = record.canStartCMR();
    // Disabled local recording matters only when cloud recording cannot start either: local off
    // with cloud possible still gives a button.
    bool wanted = !record.isRecordDisabled() && !(record.isLocalRecordDisabled() && !cloud) && !local.viewOnly;
    // During the user's own recording with neither pause nor resume possible, the button is kept
    // only if it can at least stop the recording.
    if (record.amIRecording() && !record.canResumeRecording() && !record.canPauseRecording())
        wanted = wanted && record.canStopRecording();
    return wanted;
}

// Gives the button its two-part look: the left part pauses or resumes, the right part stops. The
// tooltip of the whole button is emptied because each part has its own.
void showRecordButtonRecording(VMToolbarRecordButton& button, const VMRecordMgr& record)
{
    setButtonImages(button, "toolbar_stop_record_normal", "toolbar_stop_record_press");
    button.setIsRecording(true);
    button.setToolTip("");
    // The stop shortcut matches the kind of recording: Shift-Command-R for local, Shift-Command-C
    // for cloud.
    button.setRightBtnCustomTooltip(toolbarTipWithShortcut("Stop Recording", record.amILocalRecording() ? "\u21E7\u2318R" : "\u21E7\u2318C"));
    // This one flag picks the images, the title and the left tooltip, so the three cannot
    // disagree.
    const bool paused = record.isRecordingPaused();
    const char* images = paused ? "toolbar_record_resume" : "toolbar_record_pause";
    button.setPauseResumeNormalImage(VPConfImageHelper::getConfImage(std::string(images) + "_normal"));
    button.setPauseResumePressImage(VPConfImageHelper::getConfImage(std::string(images) + "_press"));
    button.setTitle(VPBundleHelper::localizedString(paused ? "Resume/Stop Recording" : "Pause/Stop Recording"));
    button.setLeftBtnCustomTooltip(toolbarTipWithShortcut(paused ? "Resume Recording" : "Pause Recording", "\u21E7\u2318P"));
}

// Undoes the two-part look before setting the idle one. Without the clearing, the pause and stop
// tooltips of an earlier recording would remain.
void showRecordButtonStart(VMToolbarRecordButton& button, const VMRecordMgr& record)
{
    button.setLeftBtnCustomTooltip("");
    button.setRightBtnCustomTooltip("");
    button.setIsRecording(false);
    button.setTitle(VPBundleHelper::localizedString("Record"));
    // Local off and cloud off together cannot occur here, as recordButtonWanted has already
    // refused that case. What remains is both kinds, local only, or cloud only.
    const bool localOff = record.isLocalRecordDisabled();
    const bool cloud = record.canStartCMR();
    if (!localOff && cloud) {
        // Both kinds: the click opens the record menu.
        setButtonImages(button, "toolbar_start_recordcloud_normal", "toolbar_start_recordcloud_press");
        button.setToolTip("");
    } else {
        // Cloud-only recording shares the local images; the shortcut in the tooltip is what
        // differs.
        setButtonImages(button, "toolbar_start_recordlocal_normal", "toolbar_start_recordlocal_press");
        button.setToolTip(toolbarTipWithShortcut("Record", localOff ? "\u21E7\u2318C" : "\u21E7\u2318R"));
    }
    // Cloud recording must be able to start for the warning to show. The caller has hidden any
    // earlier badge, so an outdated "!" does not stay.
    auto* context = VMConfHelper::getConfContext();
    if (cloud && context && context->NeedCloudRecordWarning())
        showCloudRecordWarning(button);
}

// The pointers are not owned and must refer to string literals. The title is a localization key,
// translated by updateBOButton.
struct BreakoutButtonLook {
    const char* title;
    const char* normal;
    const char* press;
};

// Chooses the look by the first rule that fits, so the order matters: hosts and co-hosts get
// "Breakout Rooms" even while inside a session. The manager may be null.
BreakoutButtonLook breakoutButtonLookFor(const LocalUser& local, const VMBreakoutSessionMgr* breakout)
{
    const BreakoutButtonLook rooms { "Breakout Rooms", "toolbar_bo_normal", "toolbar_bo_press" };
    if (local.host || local.coHost || (breakout && breakout->isBOHost()))
        return rooms;
    // Not in a session, or no manager: the remaining users can only join.
    if (!(breakout && breakout->isBOSession()))
        return { "Join Breakout Room", rooms.normal, rooms.press };
    // Inside a session, a user displayed as co-host, or one whose session is stopping, is not
    // offered help.
    if (breakout->IsDisplayAsCoHost(0) || breakout->isBOInStopping())
        return rooms;
    return { "Ask for Help", "toolbar_askhelp_normal", "toolbar_askhelp_press" };
}

} // namespace

// Updates whether the button is wanted, then its badge and width. An unwanted button is hidden by
// setWanted and needs no further work.
void VPConfToolbarView::updateQAButton()
{
    auto qaButton = std::dynamic_pointer_cast<VMButton>(button(kQA));
    if (!qaButton)
        return;
    setWanted(kQA, qaButtonAvailable());
    if (!(m_buttonState & bitOf(kQA)))
        return;
    auto qa = managers::qaMgr();
    // View-only users see their unread count, everyone else the number of open questions. Without
    // a manager the count is 0, which hides the badge.
    const int32_t count = !qa ? 0 : readLocalUser().viewOnly ? qa->getUnreadCount() : qa->getOpenQuestionCount();
    if (count >= 1)
        qaButton->showBadgeWithNumber(count, true);
    else
        qaButton->hideBadge();
    fitWidth(kQA, 84);
}

void VPConfToolbarView::updatePollingButton()
{
    auto* polls = PollingMgr::sharedInstance();
    setWanted(kPolling, polls && polls->hasPollCapability());
    if (m_buttonState & bitOf(kPolling))
        fitWidth(kPolling, 84);
}

// Chooses between the idle and the recording look. Without the button, the record manager or the
// local user, nothing changes, not even the wanted bit.
void VPConfToolbarView::updateRecordButton()
{
    auto recordButton = std::dynamic_pointer_cast<VMToolbarRecordButton>(button(kRecord));
    auto record = managers::recordMgr();
    const LocalUser local = readLocalUser();
    if (!recordButton || !record || !local.exists)
        return;
    const bool wanted = recordButtonWanted(*record, local);
    // Also shows a wanted button at once, which setWanted alone would not do.
    recordButton->setHidden(!wanted);
    setWanted(kRecord, wanted);
    if (!wanted)
        return;
    // Must come before the look is applied, because showRecordButtonStart may put the warning
    // badge back.
    recordButton->hideBadge();
    if (record->amIRecording())
        showRecordButtonRecording(*recordButton, *record);
    else
        showRecordButtonStart(*recordButton, *record);
    // Measured after the title is set, since "Pause/Stop Recording" needs more room than "Record".
    fitWidth(kRecord, 84);
    recordButton->setNeedsDisplay(true);
    refreshTouchBar(true);
}

// Only view-only users in a meeting that lets attendees raise their hand get this button.
void VPConfToolbarView::updateHandButton()
{
    auto handButton = std::dynamic_pointer_cast<VMButton>(button(kRaiseHand));
    if (!handButton)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool wanted = readLocalUser().viewOnly && helper && helper->isAllowAttendeeRaiseHand();
    setWanted(kRaiseHand, wanted);
    // The hand API is fetched only for a wanted button. If it is null, the button stays wanted and
    // keeps its previous title and images.
    auto* hands = wanted ? VMConfHelper::getWebinarHandApi() : nullptr;
    if (!hands)
        return;
    const bool raised = hands->IsMyHandRaised();
    // The title names what a click will do, while the images show the present state.
    handButton->setTitle(VPBundleHelper::localizedString(raised ? "Lower Hand" : "Raise Hand"));
    if (raised)
        setButtonImages(*handButton, "toolbar_hand_active_normal", "toolbar_hand_active_press");
    else
        setButtonImages(*handButton, "toolbar_hand_normal", "toolbar_hand_press");
}

void VPConfToolbarView::updateClosedCaptionButton()
{
    auto captionButton = std::dynamic_pointer_cast<VMButton>(button(kClosedCaption));
    if (!captionButton)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    auto captions = managers::closedCaptionMgr();
    // Either source is enough: the conference helper or the caption manager.
    setWanted(kClosedCaption, (helper && helper->canShowCCButton()) || (captions && captions->isNeedShowCCButton()));
    if (!(m_buttonState & bitOf(kClosedCaption)))
        return;
    // The same test as captionPanelShowing, so the images and the accessibility text agree on what
    // counts as on.
    const bool on = captions && (captions->getCCWindowVisible() || captions->isCCRecvTurnOn());
    if (on)
        setButtonImages(*captionButton, "toolbar_cc_enabled", "toolbar_cc_enabled_press");
    else
        setButtonImages(*captionButton, "toolbar_cc_normal", "toolbar_cc_press");
    captionButton->setNeedsDisplay(true);
    // A hidden button is not worth a refresh. The refresh checks visibility again when it runs, as
    // that may change during the delay.
    if (!captionButton->isHidden())
        scheduleRefresh("updateClosedCaptionButtonAccessibility", [](VPConfToolbarView& view) { view.updateClosedCaptionButtonAccessibility(); });
    fitWidth(kClosedCaption, 72);
}

// The result says whether the button exists, not whether it is visible.
bool VPConfToolbarView::updateBOButton()
{
    auto roomsButton = std::dynamic_pointer_cast<VMButton>(button(kBreakoutRooms));
    if (!roomsButton)
        return false;
    auto breakout = managers::BOMgr();
    // The look is set even when the button is about to be hidden. A null manager is allowed here
    // and hides the button below.
    const BreakoutButtonLook look = breakoutButtonLookFor(readLocalUser(), breakout.get());
    roomsButton->setTitle(VPBundleHelper::localizedString(look.title));
    setButtonImages(*roomsButton, look.normal, look.press);
    const bool visible = breakout && breakout->isBOButtonVisible();
    roomsButton->setHidden(!visible);
    setWanted(kBreakoutRooms, visible);
    fitWidth(kBreakoutRooms, 72);
    return true;
}

// Reads the real visibility, not the wanted bit: a wanted button can still be hidden for lack of
// width.
bool VPConfToolbarView::isCloseCaptionBtnVisible()
{
    auto captionButton = button(kClosedCaption);
    return captionButton && !captionButton->isHidden();
}

void VPConfToolbarView::redisplayClosedCaptionButton()
{
    auto captionButton = std::dynamic_pointer_cast<VMButton>(button(kClosedCaption));
    if (!captionButton)
        return;
    captionButton->setBackgroundColor(nullptr);
    captionButton->setNeedsDisplay(true);
}
