#pragma once

#include <array>

// What changes roles, the waiting room, view-only attendees, breakout rooms
// or the meeting as a whole without a roster record per user: what the
// derivations kept from the roster's records start again from.
inline constexpr std::array kRosterResetNotifications {
    "Noti_Host_Changed",
    "Noti_CoHost_Changed",
    "Noti_Silent_Mode_Changed",
    "Noti_Waiting_Room_Data_Ready",
    "Noti_ViewOnly_UserCount_Changed",
    "Noti_ViewOnly_Telephone_UserCount_Changed",
    "Noti_Webinar_Show_Attendee_Count_Changed",
    "Noti_Practice_Status_Changed",
    "Noti_BO_Moderatro_Changed",
    "Noti_Conf_Param",
    "Noti_Conf_Param2",
    "kNoti_Conf_Param3",
    "Noti_ConfStart",
    "Noti_ConfReady",
    "Noti_ConfLeave",
    "Noti_ConfFail",
};
