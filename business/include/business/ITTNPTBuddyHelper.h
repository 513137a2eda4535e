#pragma once

// The business layer's buddy helper: the user's contacts and their groups.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class ITTNPTBuddyHelper {
protected:
    ITTNPTBuddyHelper() = default;
    ITTNPTBuddyHelper(const ITTNPTBuddyHelper&) = default;
    ITTNPTBuddyHelper& operator=(const ITTNPTBuddyHelper&) = default;
    ~ITTNPTBuddyHelper() = default;
};
