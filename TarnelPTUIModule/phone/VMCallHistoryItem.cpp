/*
 * Makes the user interface's call items, either blank or filled in one step with a record's
 * values.
 */
#include "phone/VMCallHistoryItem.h"

// The constructor is protected, so make_shared could not reach it.
std::shared_ptr<VMCallHistoryItem> VMCallHistoryItem::create() { return std::shared_ptr<VMCallHistoryItem>(new VMCallHistoryItem()); }

// Texts come by value and are moved in, so temporaries are not copied again. The integers at the
// end convert silently; keep the order start time, status, duration, direction.
std::shared_ptr<VMCallHistoryItem> VMCallHistoryItem::getCallHistoryItemWithCall(
    int callType, std::string callId, std::string callNumber, std::string callerURI, std::string callerJid,
    std::string callerDisplayName, std::string calleeURI, std::string calleeJid, std::string calleeDisplayName,
    int64_t startTime, int callStatus, int64_t callDuration, int callDirection)
{
    auto item = create();
    item->callType = callType;
    item->callId = std::move(callId);
    item->callNumber = std::move(callNumber);
    item->callerURI = std::move(callerURI);
    item->callerJid = std::move(callerJid);
    item->callerDisplayName = std::move(callerDisplayName);
    item->calleeURI = std::move(calleeURI);
    item->calleeJid = std::move(calleeJid);
    item->calleeDisplayName = std::move(calleeDisplayName);
    item->callStartTime = startTime;
    item->callStatus = callStatus;
    item->callDuration = callDuration;
    item->callDirection = callDirection;
    return item;
}
