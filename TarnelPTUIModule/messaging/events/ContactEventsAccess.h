#pragma once

class VMPTIMContentViewController;

// What the contact and chat events ask beyond the module's doorway: the main
// window's contacts-and-chats panel, whether the pre-meeting sink object is
// there, and the two account queries of the application interface. Each is
// null (or NO) while it does not exist.
namespace contact_events {

VMPTIMContentViewController* panel();

// Whether the pre-meeting sink object is there (without it the contact
// groups are not rebuilt).
bool hasSink();
// The application interface's answers; NO while the business layer is not bound.
bool isAutoResponseON();
bool isDirectoryMode();

} // namespace contact_events
