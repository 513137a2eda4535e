// What assistive technology reads for the Participants and Q&A buttons,
// computed each time it is asked.
#include "toolbar/VPConfToolbarView.h"

#include <string>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "participants/VPHCWindowController.h"
#include "qa_polls/VMQAUIMgr.h"
#include "toolbar/ToolbarParticipantCount.h"

namespace {

using namespace toolbar_tag;

// Picks one of four texts from two questions: is the panel open, and does the user manage
// participants. A host or co-host gets the manage wording except in a webinar, where the plain
// wording is used. For example, a co-host in an ordinary meeting with the panel closed hears the
// open-manage text, with the toolbar's participant count filled in.
std::string participantsDescription()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto* users = VMUserHelper::sharedHelper();
    auto list = managers::plistMgr();
    const bool showing = list && list->isPlistViewShowing();
    const bool plain = !(users && users->amIHostCoHost()) || (helper && helper->isWebinar());
    const char* key = showing ? (plain ? "LN_Toolbar_Close_Participants_Panel_39047" : "LN_Toolbar_Close_Manage_Participants_Panel_39047")
                              : (plain ? "LN_Toolbar_Open_Participants_Panel_39047" : "LN_Toolbar_Open_Manage_Participants_Panel_39047");
    return fillPlaceholders(VPBundleHelper::localizedString(key), { std::to_string(static_cast<int64_t>(toolbarParticipantCount())) });
}

std::string questionsDescription()
{
    auto qa = managers::qaMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool attendee = helper && helper->isViewOnly();
    // A view-only attendee is told of unread items, others of open questions. A count of 3 is
    // filled into the text; zero, or no Q&A manager, gives the plain button title.
    const int32_t count = !qa ? 0 : attendee ? qa->getUnreadCount() : qa->getOpenQuestionCount();
    if (count <= 0)
        return VPBundleHelper::localizedString("Q&A");
    return fillPlaceholders(VPBundleHelper::localizedString("LN_Meeting_QA_Unread_Questions_40651"), { std::to_string(count) });
}

} // namespace

// Passes the functions themselves, not their results, so the counts and panel state are current at
// each reading. Must run after initButtons, because a button not found by its tag gets no
// description.
void VPConfToolbarView::installAccessibilityDescriptions()
{
    if (auto participants = std::dynamic_pointer_cast<VMButton>(button(kParticipants)))
        participants->setAccessibilityDescriptionBlock(participantsDescription);
    if (auto questions = std::dynamic_pointer_cast<VMButton>(button(kQA)))
        questions->setAccessibilityDescriptionBlock(questionsDescription);
}
