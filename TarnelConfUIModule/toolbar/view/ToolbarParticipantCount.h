#pragma once

#include <cstdint>

// The number of participants the toolbar speaks of: in a webinar the
// panelists and view-only attendees; otherwise everybody counted minus those
// allowed to talk for now and, for a user who is neither host nor co-host,
// minus those in the waiting room.
int32_t toolbarParticipantCount();
