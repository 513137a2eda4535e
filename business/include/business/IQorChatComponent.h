#pragma once

// Chat in the running meeting.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IQorChatComponent {
protected:
    IQorChatComponent() = default;
    IQorChatComponent(const IQorChatComponent&) = default;
    IQorChatComponent& operator=(const IQorChatComponent&) = default;
    ~IQorChatComponent() = default;
};
