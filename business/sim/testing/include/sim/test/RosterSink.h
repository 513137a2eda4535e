#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "business/ConfUIRecords.h"
#include "business/IQorConfUIAPI.h"

namespace sim::test {

// An in-meeting sink that writes down the roster, user and conference status
// events it hears: "roster 2: 101/1 102/1", "user 35 101", "status 40 0",
// and the chat messages it is told of by id: "chat chat-1".
class RosterSink final : public IQorConfUIAPI {
public:
    int OnRosterEvent(uint32_t event, const QorRosterChange_s* const* list, uint32_t count) override
    {
        std::string text = "roster " + std::to_string(event) + ":";
        for (uint32_t i = 0; list && *list && i < count; ++i)
            text += " " + std::to_string((*list)[i].userId) + "/" + std::to_string((*list)[i].changeCode);
        heard.push_back(text);
        return 0;
    }
    int OnUserEvent(uint32_t event, uint32_t value) override
    {
        heard.push_back("user " + std::to_string(event) + " " + std::to_string(value));
        return 1;
    }
    int OnConfStatusEvent(uint32_t event, uint32_t value) override
    {
        heard.push_back("status " + std::to_string(event) + " " + std::to_string(value));
        return 1;
    }
    int OnChatMessage(const QorString& messageId) override
    {
        heard.push_back("chat " + messageId.str());
        return 1;
    }
    std::vector<std::string> heard;
};

} // namespace sim::test
