// The waiting-for-the-host card: the texts it shows for the meeting item.
#include "dialogs/VMJBHWindowController.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Date.h"
#include "base/DateFormatter.h"
#include "base/StringFormat.h"
#include "base/Strings.h"
#include "business/IQorConfContext.h"
#include "business/ITNMeetingItem.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "ui/Color.h"
#include "ui/Font.h"

namespace {

// Some keys are LN_ names, others are the English sentences themselves; rewording such a sentence
// in the code changes the key that is looked up.
std::string jbhText(std::string_view key) { return VPBundleHelper::localizedString(key); }

// The meeting's start in the local time zone, in a date pattern ("h:mma",
// "yyyy/M/d").
std::string jbhStartTime(ITNMeetingItem& item, const char* pattern)
{
    base::DateFormatter formatter;
    formatter.setDateFormat(pattern);
    // The start time is taken as seconds since 1970.
    return formatter.stringFromDate(base::Date::dateWithTimeIntervalSince1970(static_cast<double>(item.GetStartTime())));
}

// Such a meeting has no start to show, so the callers below use a phrase in place of a time or a
// date.
bool jbhIsRecurringWithoutTime(ITNMeetingItem& item)
{
    return item.GetScheduleType() == VMJBHWindowController::kRecurringWithoutFixedTime;
}

// Only the Vela US build uses a bold font, with the system's bold font standing in when Helvetica
// is not found.
ui::FontRef jbhLinkFont()
{
    if (!VMProductBuildMgr::isBuildForVelaUs())
        return ui::Font::systemFontOfSize(11);
    if (auto font = ui::Font::fontWithName("Helvetica-Bold", 11))
        return font;
    return ui::Font::boldSystemFontOfSize(11);
}

} // namespace

// Gives nothing when there is no meeting item, so that updateMeetingTime leaves the field alone.
// Otherwise it is a phrase for recurring meetings without a fixed time, or a label and the time,
// such as "2:05PM" after the colon.
std::optional<std::string> VMJBHWindowController::getMeetingTime() const
{
    ITNMeetingItem* item = VMConfHelper::getMeetingItem();
    if (!item)
        return std::nullopt;
    if (jbhIsRecurringWithoutTime(*item))
        return jbhText(item->IsWebinarMeeting() ? "LN_JBH_Login_Recuring_Webinar_23405" : "LN_JBH_Login_Recuring_Meeting_23405");
    return base::stringWithFormat("%@: %@", { jbhText("LN_JBH_Login_Start_23405"), jbhStartTime(*item, "h:mma") });
}

// An empty string stands for no meeting item as well as for an empty topic; updateMeetingTitle
// treats both alike.
std::string VMJBHWindowController::getMeetingTitle() const
{
    ITNMeetingItem* item = VMConfHelper::getMeetingItem();
    return item ? item->GetMeetingTopic().str() : std::string();
}

std::string VMJBHWindowController::getTitltStrOfOut12Hours(ITNMeetingItem& item)
{
    // Without a fixed time there is no date to name, so the general waiting sentence is used.
    if (jbhIsRecurringWithoutTime(item))
        return getDefaultTitleString(item);
    const char* format = item.IsWebinarMeeting() ? "The webinar is scheduled for %@." : "The meeting is scheduled for %@.";
    // The translated sentence must keep its %@, where the date goes; the pattern writes month and
    // day without leading zeros.
    return base::stringWithFormat(jbhText(format), { jbhStartTime(item, "yyyy/M/d") });
}

std::string VMJBHWindowController::getDefaultTitleString(ITNMeetingItem& item)
{
    // A host busy elsewhere takes precedence over the webinar and meeting sentences.
    if (item.IsHostInAnotherMeeting())
        return jbhText("The host has another meeting in progress.");
    return jbhText(item.IsWebinarMeeting() ? "LN_Waiting_Host_Webinar_35641" : "LN_Waiting_Host_Meeting_35641");
}

void VMJBHWindowController::updateMeetingTime()
{
    // With no item or an empty text the field keeps its last value instead of being blanked.
    if (auto time = getMeetingTime(); time && !time->empty())
        m_meetingTimeTextField->setStringValue(*time);
}

void VMJBHWindowController::updateMeetingTitle()
{
    if (const std::string title = getMeetingTitle(); !title.empty())
        m_meetingTitleTextField->setStringValue(title);
}

// Picks the title and the visible controls from the item's waiting state. Without an item the card
// stays as it was. Hiding and showing changes the sizes needed, so resetControlSizeToFit and then
// relayoutUI have to follow before the card looks right.
void VMJBHWindowController::updateWaitingInfo()
{
    ITNMeetingItem* item = VMConfHelper::getMeetingItem();
    if (!item)
        return;
    switch (item->GetWaitingState()) {
    case kWaitingStartFarAhead:
        setTitle(getTitltStrOfOut12Hours(*item));
        // Only the texts remain: the sign-in text, the test button and the indicator all go.
        showWaitingControls(false, false, false);
        break;
    case kWaitingPracticeSession:
        setTitle(jbhText("Please wait. The webinar will begin soon."));
        // The sign-in text is left out here, but the test button and the indicator stay.
        showWaitingControls(false, true, true);
        break;
    default:
        setTitle(getDefaultTitleString(*item));
        showWaitingControls(true, true, true);
        updateUIPSO();
        break;
    }
    // Runs for each state, even when the button is hidden, so its title is already right when it
    // shows again.
    updateAudioButtonTitle();
}

// The arguments say what to show, so each is turned round for setHidden.
void VMJBHWindowController::showWaitingControls(bool loginText, bool testButton, bool indicator)
{
    m_loginScrollView->setHidden(!loginText);
    m_testAudioButton->setHidden(!testButton);
    m_loadingView->setHidden(!indicator);
}

void VMJBHWindowController::updateAudioButtonTitle()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // A missing helper counts as not view-only, which gives the audio title. The two titles can
    // differ in width, so the button has to be measured again afterwards.
    const bool viewOnly = helper && helper->isViewOnly();
    m_testAudioButton->setTitle(jbhText(viewOnly ? "LN_JBH_Login_Test_Speaker_23405" : "LN_JBH_Login_Test_Audio_23405"));
}

void VMJBHWindowController::updateTurnOnVideoControls()
{
    // The notice does not exist until initTurnOnVideoTextField has run.
    if (!m_turnOnVideoTextField)
        return;
    IQorConfContext* context = VMConfHelper::getConfContext();
    ITNMeetingItem* item = VMConfHelper::getMeetingItem();
    const bool webinar = item && item->IsWebinarMeeting();
    // The notice shows when the context asks for it, except in a webinar whose video flag is on.
    // The item is read only after `webinar` is true, which already implies that it is not null.
    const bool shown = context && context->NeedVideoNoticeOnWaiting() && !(webinar && item->IsWebinarVideoFlagOn());
    m_turnOnVideoTextField->setHidden(!shown);
    if (shown)
        m_turnOnVideoTextField->setStringValue(
            jbhText(webinar ? "LN_Waiting_TurnOn_Video_Webinar_35641" : "LN_Waiting_TurnOn_Video_Meeting_35641"));
}

// Gives the whole text one centred look and lays the link over the part equal to urlString, which
// is the visible word and not the address. Empty text gives nothing.
std::optional<ui::AttributedString> VMJBHWindowController::getHyperLinkStringWithOriginalString(
    const std::string& text, const std::string& urlString, const std::optional<std::string>& url)
{
    if (text.empty())
        return std::nullopt;
    ui::ParagraphStyle paragraph;
    paragraph.setAlignment(ui::TextAlignment::Center);
    paragraph.setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
    ui::TextAttributes look;
    look.font = jbhLinkFont();
    look.foregroundColor = ui::Color::colorWithSRGBRed(166.0 / 255, 166.0 / 255, 186.0 / 255, 1);
    look.paragraphStyle = paragraph;
    ui::AttributedString linked(text, look);
    // In "Please sign in here" the word "sign in" gives location 7 and length 7. If the word is
    // not found, or there is no url, the text comes back styled but without a link.
    const base::Range range = base::rangeOfString(text, urlString);
    if (range.location != base::kNotFound && url) {
        ui::TextAttributes link;
        link.link = *url;
        link.underlineStyle = 1;
        // The link asks for the same colour as the text around it, so the underline is what sets
        // it apart.
        link.foregroundColor = look.foregroundColor;
        linked.addAttributes(link, range);
    }
    return linked;
}
