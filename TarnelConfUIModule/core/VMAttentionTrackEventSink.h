#pragma once

// The module's attention-tracking sink, which the participants panel
// registers once the meeting is ready: part of the core's public face.
#include "core/attention/VMAttentionTrackEventSink.h"
