#pragma once

class VMChatMgr;
class VMMessengerAdapter;
class VMPTIMContentViewController;
class VPLoginWindowController;
class VPMainWindowController;

// Where the contact and chat events find the objects they tell: the
// messenger facade, the chat manager, the sign-in window's main window and
// its contacts-and-chats panel, and the two account queries of the
// application interface. Each is null (or NO) while it does not exist.
namespace contact_events {

VMMessengerAdapter* messenger();
VMChatMgr* chatMgr();
VPLoginWindowController* loginController();
VPMainWindowController* mainWindowController();
VMPTIMContentViewController* panel();

// Whether the pre-meeting sink object is there (without it the contact
// groups are not rebuilt).
bool hasSink();
// The application interface's answers; NO while the business layer is not bound.
bool isAutoResponseON();
bool isDirectoryMode();

} // namespace contact_events
