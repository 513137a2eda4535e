#pragma once

class IQorConfContext;
class IQorConfMgrAPI;
class IQorVideoAPI;

// Class-level access to the conference interface that the module sink holds
// and to the sub-interfaces asked of it anew on every call; each answers null
// while the one before it is missing.
class VMConfHelper {
public:
    static IQorConfMgrAPI* getConfApi();
    static IQorConfContext* getConfContext();
    static IQorVideoAPI* getVideoApi();
};
