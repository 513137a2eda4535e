#pragma once

// Nonverbal feedback of the running meeting's participants.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IQorFeedbackMgrAPI {
protected:
    IQorFeedbackMgrAPI() = default;
    IQorFeedbackMgrAPI(const IQorFeedbackMgrAPI&) = default;
    IQorFeedbackMgrAPI& operator=(const IQorFeedbackMgrAPI&) = default;
    ~IQorFeedbackMgrAPI() = default;
};
