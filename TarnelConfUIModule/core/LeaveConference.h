#pragma once

class IQorConfMgrAPI;

// Leaves the meeting through the conference interface: conference command 51
// (leave, keeping the telephone connected) when the computer is asleep or the
// leave window keeps the telephone running, else command 0. Nothing for null.
void leave_conference_by_api(IQorConfMgrAPI* api);
