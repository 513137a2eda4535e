#pragma once

#include "base/Object.h"

class ITNPTAppAPI;

// The base of every helper adapter: the way to the pre-meeting application
// interface. Nothing is kept: each call asks the module's sink again, so an
// adapter made before the interface was bound works once it is, and answers
// its fallback before.
class VPAppAdapterBase : public base::Object {
public:
    // The interface the module's sink holds; null without a sink (logged by
    // the sink's accessor) or before the interface is bound.
    ITNPTAppAPI* getptAppAPI() const;

protected:
    VPAppAdapterBase() = default;
};
