#pragma once

// Questions and answers of a webinar.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IVelaQAComponent {
protected:
    IVelaQAComponent() = default;
    IVelaQAComponent(const IVelaQAComponent&) = default;
    IVelaQAComponent& operator=(const IVelaQAComponent&) = default;
    ~IVelaQAComponent() = default;
};
