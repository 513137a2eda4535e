// The chat window's privileges, More menu and saving, forwarded to the two
// collaborators that do them.
#include "chat/window/VPChatInMeetingWindowCtrl.h"

#include "chat/window/privileges/VPChatMoreMenu.h"
#include "chat/window/privileges/VPChatPrivileges.h"

// Passes privilege changes to m_privileges and the More menu's actions, saving among them, to
// m_moreMenuActions, keeping no state of its own. Both are dereferenced without a test, so they
// have to exist before the first event or menu choice. The methods without parameters fit the menu
// items' callbacks, which take a plain member function of this window.
void VPChatInMeetingWindowCtrl::onAttendeeChatPrivilegeChanged() { m_privileges->onAttendeeChatPrivilegeChanged(); }
void VPChatInMeetingWindowCtrl::hostChagne(uint32_t) { m_privileges->hostChagne(); }
// Takes the same path as a change of host; the user id is dropped there, so the collaborator
// learns that a role changed but not whose.
void VPChatInMeetingWindowCtrl::cohostChagne(uint32_t userId) { hostChagne(userId); }
void VPChatInMeetingWindowCtrl::sendtoNoneChecked() { m_privileges->sendtoNoneChecked(); }
void VPChatInMeetingWindowCtrl::sendtoPanelistsChecked() { m_privileges->sendtoPanelistsChecked(); }
void VPChatInMeetingWindowCtrl::sendtoHostOnlyChecked() { m_privileges->sendtoHostOnlyChecked(); }
void VPChatInMeetingWindowCtrl::sendtoEveryoneChecked() { m_privileges->sendtoEveryoneChecked(); }
void VPChatInMeetingWindowCtrl::setInputViewHidden(bool hidden) { m_privileges->setInputViewHidden(hidden); }
void VPChatInMeetingWindowCtrl::closeNotify() { m_privileges->closeNotify(); }
uint8_t VPChatInMeetingWindowCtrl::previousChatpPrivilege() const { return m_privileges->previousChatpPrivilege(); }

void VPChatInMeetingWindowCtrl::updateMoreButton() { m_moreMenuActions->updateMoreButton(); }
void VPChatInMeetingWindowCtrl::resetMenu() { m_moreMenuActions->resetMenu(); }
void VPChatInMeetingWindowCtrl::moreButtonClicked() { m_moreMenuActions->moreButtonClicked(); }
void VPChatInMeetingWindowCtrl::docktoVideoWindow() { m_moreMenuActions->docktoVideoWindow(); }
void VPChatInMeetingWindowCtrl::saveFile() { m_moreMenuActions->saveFile(); }
void VPChatInMeetingWindowCtrl::closeTip() { m_moreMenuActions->closeTip(); }
void VPChatInMeetingWindowCtrl::hideTipView() { m_moreMenuActions->hideTipView(); }
void VPChatInMeetingWindowCtrl::showInFinder() { m_moreMenuActions->showInFinder(); }
