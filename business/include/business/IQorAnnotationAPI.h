#pragma once

// Annotation on a share view of the running meeting.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IQorAnnotationAPI {
protected:
    IQorAnnotationAPI() = default;
    IQorAnnotationAPI(const IQorAnnotationAPI&) = default;
    IQorAnnotationAPI& operator=(const IQorAnnotationAPI&) = default;
    ~IQorAnnotationAPI() = default;
};
