#pragma once

namespace Qor {

// The one-operation interface of an object that a library timer ticks.
// Its only virtual operation, slot 0, is the tick; it has no virtual
// destructor, so it is never deleted through this interface.
class CTimerProc {
public:
    virtual void OnTimer() = 0; // 0

protected:
    CTimerProc() = default;
    CTimerProc(const CTimerProc&) = default;
    CTimerProc& operator=(const CTimerProc&) = default;
    ~CTimerProc() = default;
};

} // namespace Qor
