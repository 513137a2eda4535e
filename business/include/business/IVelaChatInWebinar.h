#pragma once

// Chat between a webinar's panelists and attendees.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IVelaChatInWebinar {
protected:
    IVelaChatInWebinar() = default;
    IVelaChatInWebinar(const IVelaChatInWebinar&) = default;
    IVelaChatInWebinar& operator=(const IVelaChatInWebinar&) = default;
    ~IVelaChatInWebinar() = default;
};
