#pragma once

// Raised hands of a webinar's attendees.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IVelaRaiseHandInWebinar {
protected:
    IVelaRaiseHandInWebinar() = default;
    IVelaRaiseHandInWebinar(const IVelaRaiseHandInWebinar&) = default;
    IVelaRaiseHandInWebinar& operator=(const IVelaRaiseHandInWebinar&) = default;
    ~IVelaRaiseHandInWebinar() = default;
};
