#pragma once

// The six event groups of the pre-meeting sink. A wrapper carries no state:
// while it exists, the sink slots of its group handle their events.
class VPPTSinkAppEventWrapper {
public:
    virtual ~VPPTSinkAppEventWrapper() = default;
};

class VPPTSinkIMEventWrapper {
public:
    virtual ~VPPTSinkIMEventWrapper() = default;
};

class VPPTSinkIPCEventWrapper {
public:
    virtual ~VPPTSinkIPCEventWrapper() = default;
};

class VPPTSinkScheduleEventWrapper {
public:
    virtual ~VPPTSinkScheduleEventWrapper() = default;
};

class VMPTSinkFavoriteEventWrapper {
public:
    virtual ~VMPTSinkFavoriteEventWrapper() = default;
};

class VPPTAuxEventWrapper {
public:
    virtual ~VPPTAuxEventWrapper() = default;
};
