#pragma once

#include <memory>

class FeedBackWindowController;
class VMCallHistoryHelper;
class VMChatMgr;
class VMDirectShareMgr;
class VMSIPCallHelper;
class VPNewVersionUpdateWindowController;
class VPMeetingListHelper;

namespace ptui::test {

// Members a test puts in the module root's places; a null one is made by the
// root's own factory, as in the running client.
struct RootMembers {
    std::shared_ptr<VMSIPCallHelper> sipCallHelper;
    std::shared_ptr<VPMeetingListHelper> meetingListHelper;
    std::shared_ptr<VMChatMgr> chatMgr;
    std::shared_ptr<VMDirectShareMgr> directShareMgr;
    std::shared_ptr<VPNewVersionUpdateWindowController> updateWindowController;
};

// Puts a new root in the shared place, made as the module makes it with
// these members in their places; the old root is dropped. A test that
// installs one drops it again (setSharedInstance(nullptr)) before the module
// goes down.
// A call history and the feedback window the root makes when first needed
// may be given too.
void installRootWith(RootMembers members, std::shared_ptr<VMCallHistoryHelper> callHistoryHelper = nullptr,
                     std::shared_ptr<FeedBackWindowController> feedbackWindow = nullptr);
// A root whose own factory makes every member but the call history, given here.
void installRootWithCallHistory(std::shared_ptr<VMCallHistoryHelper> callHistory);
// A root whose own factory makes every member but the chat manager: it has none.
void installRootWithoutChatMgr();

} // namespace ptui::test
