#include "sim/RecordFormat.h"

#include "sim/CallFormat.h"

std::string formatRecord(const BossInfo& host)
{
    return "{" + sim::formatArguments(host.hostID, host.email, host.firstName, host.lastName, host.extra,
                                      host.personalMeetingNumber) + "}";
}

std::string formatRecord(const TrackingField_s& field)
{
    return "{" + sim::formatArguments(field.id, field.trackingField, field.trackingValue, field.mtValue, field.required)
           + "}";
}

std::string formatRecord(const DialinCountry_s& countries)
{
    return "{" + sim::formatArguments(countries.hash, countries.includedTollfree) + ", "
           + sim::formatArgument(countries.selectedCountries) + ", " + sim::formatArgument(countries.allCountries) + "}";
}

std::string formatRecord(const roomdevice_s& device)
{
    return "{" + sim::formatArguments(device.name, device.ip, device.e164num, device.type, device.encrypt) + "}";
}

// Passwords stay out of the log.
std::string formatRecord(const InvitationItem& invitation)
{
    return "{" + sim::formatArguments(invitation.senderJID, invitation.receiverJID, invitation.meetingID,
                                      invitation.meetingOption, invitation.meetingNumber, invitation.callFlags,
                                      invitation.senderUserName) + "}";
}
