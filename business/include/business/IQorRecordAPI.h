#pragma once

// Local and cloud recording of the running meeting.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IQorRecordAPI {
protected:
    IQorRecordAPI() = default;
    IQorRecordAPI(const IQorRecordAPI&) = default;
    IQorRecordAPI& operator=(const IQorRecordAPI&) = default;
    ~IQorRecordAPI() = default;
};
