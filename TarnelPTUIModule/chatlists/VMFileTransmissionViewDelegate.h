#pragma once

// What a transfer row's view tells its row about the pointer.
class VMFileTransmissionViewDelegate {
public:
    virtual void fileTransmissionViewHoverOn() = 0;
    virtual void fileTransmissionViewHoverOut() = 0;

protected:
    ~VMFileTransmissionViewDelegate() = default;
};
