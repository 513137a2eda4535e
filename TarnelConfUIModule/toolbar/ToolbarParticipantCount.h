#pragma once

#include <cstdint>

// The number of participants the toolbar speaks of: in a webinar the
// panelists and view-only attendees; otherwise everybody counted minus those
// allowed to talk for now and, for a user who is neither host nor co-host,
// minus those in the waiting room. Counted by a walk of every user (which
// also brings the meeting's kept count up to date).
int32_t toolbarParticipantCount();
// The same number, from the count the meeting keeps from the roster's changes
// (a walk only when it cannot be trusted): for a join, a leave or an update.
int32_t toolbarParticipantCountAfterRosterChange();
