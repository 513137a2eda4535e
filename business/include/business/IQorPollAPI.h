#pragma once

// Polls of the running meeting.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IQorPollAPI {
protected:
    IQorPollAPI() = default;
    IQorPollAPI(const IQorPollAPI&) = default;
    IQorPollAPI& operator=(const IQorPollAPI&) = default;
    ~IQorPollAPI() = default;
};
