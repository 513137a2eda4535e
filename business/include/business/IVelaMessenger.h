#pragma once

// The messenger: chat sessions, messages, buddies and presence.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IVelaMessenger {
protected:
    IVelaMessenger() = default;
    IVelaMessenger(const IVelaMessenger&) = default;
    IVelaMessenger& operator=(const IVelaMessenger&) = default;
    ~IVelaMessenger() = default;
};
