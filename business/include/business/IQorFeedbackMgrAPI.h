#pragma once

#include <cstdint>

// Nonverbal feedback of the running meeting's participants: types 0 (none) to
// 10, and 11 as the count of every emoji answer (6 to 10) together.
// Implemented by the business layer; never deleted through this interface.
class IQorFeedbackMgrAPI {
public:
    // How many participants give that feedback now.
    virtual uint32_t GetFeedbackCount(int32_t type) = 0;            // 0
    // Gives the local user's feedback (0 withdraws it); false when refused.
    virtual bool SendFeedback(int32_t type) = 0;                    // 1
    // Clears everybody's feedback (hosts); false when refused.
    virtual bool ClearAllFeedback() = 0;                            // 2

protected:
    IQorFeedbackMgrAPI() = default;
    IQorFeedbackMgrAPI(const IQorFeedbackMgrAPI&) = default;
    IQorFeedbackMgrAPI& operator=(const IQorFeedbackMgrAPI&) = default;
    ~IQorFeedbackMgrAPI() = default;
};
