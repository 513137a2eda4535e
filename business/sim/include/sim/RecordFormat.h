#pragma once

#include <string>

#include "business/BossInfo.h"
#include "business/DialinCountry.h"
#include "business/InvitationItem.h"
#include "business/RoomDevice.h"
#include "business/TrackingField.h"

// The readable form of the records the modules pass to the business layer,
// for the call log (see CallFormat.h).
std::string formatRecord(const BossInfo& host);
std::string formatRecord(const TrackingField_s& field);
std::string formatRecord(const DialinCountry_s& countries);
std::string formatRecord(const roomdevice_s& device);
std::string formatRecord(const InvitationItem& invitation);
