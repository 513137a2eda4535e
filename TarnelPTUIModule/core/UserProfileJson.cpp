/*
 * Gathers the user's profile from the business layer into one JSON tree and writes it out as a
 * single line of text. build_user_profile_json walks from the UI sink to the application interface
 * to the profile, and stops if a link is missing. The add functions then write straight into the
 * shared root, while the object builders each return a subtree for the caller to attach. Some keys
 * are left out when they have nothing to hold, so a reader of the text must accept their absence.
 */
#include "core/UserProfileJson.h"

#include <json/json.h>

#include <memory>
#include <sstream>

#include "QorString.h"
#include "TNPTUI/CTNPTUI.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITTNPTUserProfile.h"
#include "qorlib/QorStringConvert.h"

namespace {

using QorText = Qor::CStringT<char>;

// Texts of the business layer become UTF-8 JSON strings.
Json::Value jsonText(const QorText& text) { return Json::Value(Qor::A2Qor<kQorCodePageUTF8, kQorCodePageLocal>(text).str()); }

// Trims a copy, because the caller's text is const and must stay as it was.
std::string trimmed(const QorText& text)
{
    QorText copy(text);
    return copy.Trim().str();
}

// "First Last" trimmed, or the trimmed e-mail when there is no name.
Json::Value bossObject(const BossInfo& boss)
{
    // Joining only when there is a last name avoids a stray space, and the second trim covers a
    // missing first name: "" and "Lee" join as " Lee" and become "Lee", while "Ann" and "" stay
    // "Ann".
    std::string name = trimmed(boss.firstName);
    const std::string last = trimmed(boss.lastName);
    if (!last.empty())
        name = trimmed(QorText((name + " " + last).c_str()));
    Json::Value object(Json::objectValue);
    object["displayName"] = name.empty() ? trimmed(boss.email) : name;
    object["email"] = trimmed(boss.email);
    // Written as decimal text, since a JSON reader that keeps numbers as doubles would lose digits
    // of a 64-bit value above 2^53.
    object["pmi"] = Qor::Int64ToString(boss.personalMeetingNumber).str();
    object["hostId"] = jsonText(boss.hostID);
    return object;
}

Json::Value trackingObject(const TrackingField_s& field)
{
    Json::Value object(Json::objectValue);
    object["id"] = jsonText(field.id);
    object["trackingField"] = jsonText(field.trackingField);
    object["trackingValue"] = jsonText(field.trackingValue);
    object["mtValue"] = jsonText(field.mtValue);
    // The two casts make this a JSON number taken from one signed byte: 1 stays 1, and a byte of
    // 255 would come out as -1.
    object["required"] = static_cast<int>(static_cast<signed char>(field.required));
    return object;
}

Json::Value textArray(const std::vector<QorText>& texts)
{
    Json::Value array(Json::arrayValue);
    for (const QorText& text : texts)
        array.append(jsonText(text));
    return array;
}

// Each list goes under the key that names it: the record holds the chosen
// countries first and every country second.
Json::Value dialinCountryObject(const DialinCountry_s& countries)
{
    Json::Value object(Json::objectValue);
    object["hash"] = countries.hash.str();
    // Goes out as the number 1 or 0, not as a JSON boolean, unlike the flags that addIdentity and
    // addDefaults set.
    object["includedTollfree"] = countries.includedTollfree ? 1 : 0;
    object["allCountries"] = textArray(countries.allCountries);
    object["selectedCountries"] = textArray(countries.selectedCountries);
    return object;
}

Json::Value upgradeObject(ITTNPTUserProfile& profile)
{
    // Two steps are needed, because the link is looked up by the key that the upgrade record
    // carries. If the lookup fills in nothing, "upgradeLink" is still written, as an empty string.
    const UpgradeInfo_s info = profile.GetUpgradeInfo();
    QorText link;
    profile.GetUpgradeLink(info.linkKey, link);
    Json::Value object(Json::objectValue);
    object["isShowUpgradeLink"] = info.isShowUpgradeLink;
    object["upgradeLink"] = jsonText(link);
    object["contactName"] = jsonText(info.contactName);
    object["contactEmail"] = jsonText(info.contactEmail);
    return object;
}

void addIdentity(Json::Value& root, ITTNPTUserProfile& profile)
{
    // True only when PSTN is not disabled and third-party telephony exists. The next test reads
    // the stored value back, so "thirdPartyAudio" is present exactly when this flag is true.
    root["enableThirdPartyAudio"] = !profile.IsPSTNDisable() && profile.Has3rdPartyTele();
    if (root["enableThirdPartyAudio"].asBool())
        root["thirdPartyAudio"] = jsonText(profile.Get3rdPartyTeleInfo());
    root["userId"] = jsonText(profile.GetUserID());
    root["email"] = jsonText(profile.GetEmail());
    root["bigPictureUrl"] = jsonText(profile.GetBigPictureUrl());
    root["smallPictureUrl"] = jsonText(profile.GetSmallPictureUrl());
    root["pictureLocationPath"] = jsonText(profile.GetPictureLocalPath());
    root["snsId"] = jsonText(profile.GetSnsID());
    root["snsType"] = profile.GetLoginType();
    root["firstName"] = jsonText(profile.GetFirstName());
    root["lastName"] = jsonText(profile.GetLastName());
    root["roomName"] = jsonText(profile.GetRoomName());
    root["roomMeetingId"] = Qor::Int64ToString(profile.GetRoomMeetingID()).str();
    root["accountName"] = jsonText(profile.GetAccountName());
    root["accountLocalPicPath"] = jsonText(profile.GetAccountLocalPicPath());
    root["velaPresenceAddress"] = jsonText(profile.GetPresenceAddress());
    root["velaPresenceToken"] = jsonText(profile.GetPresenceToken());
    root["velaPresencePassword"] = jsonText(profile.GetPresencePassword());
}

void addDefaults(Json::Value& root, ITNPTAppAPI& app, ITTNPTUserProfile& profile)
{
    root["enablePSTN"] = profile.IsPSTNDisable();
    root["canSendFeedback"] = profile.CanSendFeedback();
    root["hasSelfTelephony"] = profile.Has3rdPartyTele();
    root["userOption"] = profile.GetUserOption();
    // Written whatever the PSTN setting is, whereas addIdentity puts the same text under
    // "thirdPartyAudio" only when its flag is true.
    root["myTelephonInfo"] = jsonText(profile.Get3rdPartyTeleInfo());
    root["use3rdPartyAsDefaultAudio"] = profile.AlwaysUse3rdPartyAsDefaultAudio();
    root["useRandomPasswordByDefault"] = profile.AlwaysPreFillRandomPassWord();
    root["isSignedInUserMeetingOn"] = app.IsSignedInUserMeetingOn();
    root["isSpecifiedDomainsMeetingOn"] = app.IsSpecifiedDomainsMeetingOn();
    root["restrictJoinDomains"] = jsonText(profile.GetRestrictJoinUserDomains());
}

// A host whose read fails is still listed, with the empty values of a fresh record.
void addBosses(Json::Value& root, ITNPTAppAPI& app)
{
    Json::Value bosses(Json::arrayValue);
    const int32_t count = app.GetBossCount();
    for (int32_t i = 0; i < count; ++i) {
        BossInfo boss;
        app.GetBossInfo(i, boss);
        bosses.append(bossObject(boss));
    }
    // With no hosts the key is left out altogether, so a reader sees no "bosses" rather than an
    // empty array.
    if (!bosses.empty())
        root["bosses"] = bosses;
}

void addTrackingFields(Json::Value& root, ITNPTAppAPI& app)
{
    Json::Value fields(Json::arrayValue);
    const int32_t count = app.GetTrackingFieldCount();
    for (int32_t i = 0; i < count; ++i) {
        TrackingField_s field;
        // Unlike a host, a field whose read fails is dropped: if the second of three fails, the
        // array holds two entries and positions no longer match the indexes used here.
        if (app.GetTrackingFieldInfo(i, field))
            fields.append(trackingObject(field));
    }
    if (!fields.empty())
        root["trackingFields"] = fields;
}

std::string compactText(const Json::Value& root)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    std::ostringstream text;
    // The builder hands over ownership of the writer. The temporary unique_ptr frees it at the end
    // of this statement, after the write is done.
    std::unique_ptr<Json::StreamWriter>(builder.newStreamWriter())->write(root, &text);
    // The library's compact writer ends its line.
    return text.str() + "\n";
}

} // namespace

void build_user_profile_json(Qor::CStringT<char>& output)
{
    // Emptied before any lookup, so the early return cannot leave the caller with text from a
    // previous call.
    output.Empty();
    CTNPTUI* sink = get_ptui();
    // Each lookup runs only if the one before it gave an object, so testing the last pointer
    // covers all three.
    ITNPTAppAPI* app = sink ? sink->GetPTAppAPI() : nullptr;
    ITTNPTUserProfile* profile = app ? app->GetUserProfile() : nullptr;
    if (!profile)
        return;
    Json::Value root(Json::objectValue);
    addIdentity(root, *profile);
    addDefaults(root, *app, *profile);
    addBosses(root, *app);
    addTrackingFields(root, *app);
    const QorText proto = profile->GetProto();
    if (!proto.IsEmpty())
        root["proto"] = jsonText(proto);
    root["availableDialinCountry"] = dialinCountryObject(profile->GetAvailableDialinCountry());
    // The cast settles which Json::Value constructor is used, whatever integer type the profile
    // returns.
    root["supportFeatureOptions"] = static_cast<Json::Int64>(profile->GetSupportFeatureOptions());
    root["upgradeInfo"] = upgradeObject(*profile);
    output = QorText(std::string_view(compactText(root)));
}
