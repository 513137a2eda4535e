#pragma once

class IQorAudioAPI;
class IQorConfContext;
class IQorConfMgrAPI;
class IQorVideoAPI;
class ITNPTAppAPI;
class IVelaWebService;

// The business interfaces for the pre-meeting callers that need them raw;
// each answers null while the sink or the interface is missing.
class VMPTHelper {
public:
    static ITNPTAppAPI* getPTAppApi();
    static IQorConfMgrAPI* getConfApi();
    // Conference interface slot 92.
    static IQorConfContext* getConfContext();
    // The video part (conference interface slot 69); null without a bound
    // conference interface or outside a meeting.
    static IQorVideoAPI* getVideoApi();
    // The audio part (conference interface slot 68).
    static IQorAudioAPI* getAudioApi();
    // The web service part (pre-meeting interface slot 13).
    static IVelaWebService* getWebServiceApi();
};
