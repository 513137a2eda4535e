// Command tokens at the start of the input.
#include "chatview/VMChatViewController.h"

// The input box's command parsing comes with the input box's base; until
// then nothing is scheduled.
bool VMChatViewController::parseFirstWordAsCommand() { return false; }
bool VMChatViewController::parseCommandForPaste() { return false; }
bool VMChatViewController::parseCommandCell() { return false; }
