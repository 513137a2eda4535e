#pragma once

class IQorVideoAPI;

// Accessors of the conference interface's parts for the pre-meeting module.
class VMPTHelper {
public:
    // The video part (conference interface slot 69); null without a bound
    // conference interface or outside a meeting.
    static IQorVideoAPI* getVideoApi();
};
