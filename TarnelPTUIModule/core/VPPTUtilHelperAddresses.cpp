// The utility facade's versions, system facts, paths, service addresses and
// the user's language.
#include "core/VPPTUtilHelper.h"

#include "TNPTUI/CTNPTUI.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Locale.h"
#include "base/Strings.h"
#include "base/UserDefaults.h"
#include "business/IQorConfMgrAPI.h"
#include "business/ITNPTAppAPI.h"
#include "PTSettingsKeys.h"
#include "PTSettingsStore.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "qorlib/CFileName.h"
#include "qorlib/ClientAddresses.h"
#include "qorlib/QorSettings.h"
#include "qorlib/QorStringConvert.h"
#include "qorlib/Version.h"
#include "ui/SystemInfo.h"
#include "ui/WindowConstants.h"

namespace {

// The built-in address used until the business layer stores its own (the
// product domain's is shared with the in-meeting module).
constexpr const char* kBuiltInLarkspanAPIDomain = "https://api.larkspan.com";

// These are keys, not levels; ui::windowLevelForKey turns them into levels.
constexpr int kMainMenuWindowLevelKey = 8;
constexpr int kModalPanelWindowLevelKey = 10;

// Turns the library's empty text into nil, so callers have a single "no value" case to test.
std::optional<std::string> nonEmpty(std::string text)
{
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

} // namespace

// The global may be null, so the pointer is looked up on each call and callers have to test it.
ITNPTAppAPI* VPPTUtilHelper::getPTAppApi() { return g_pPTUI ? g_pPTUI->GetPTAppAPI() : nullptr; }

IQorConfMgrAPI* VPPTUtilHelper::getConfApi() { return g_pPTUI ? g_pPTUI->GetConfMgrAPI() : nullptr; }

IQorConfContext* VPPTUtilHelper::getConfContext()
{
    // Two steps can fail, the configuration interface and its context; both end in nullptr.
    auto* confApi = getConfApi();
    return confApi ? confApi->GetConfContext() : nullptr;
}

std::optional<std::string> VPPTUtilHelper::getVelaVersionNumber() { return nonEmpty(Qor::GetCurrentVersion().str()); }

std::optional<std::string> VPPTUtilHelper::getVelaDisplayingVersionNumber()
{
    return nonEmpty(Qor::GetDisplayVersion().str());
}

int VPPTUtilHelper::getSystemVersion()
{
    const auto productVersion = ui::SystemInfo::shared()->productVersion();
    return productVersion ? minorVersionOfProductVersion(*productVersion) : 0;
}

int VPPTUtilHelper::minorVersionOfProductVersion(std::string_view productVersion)
{
    const auto parts = base::componentsSeparatedByString(productVersion, ".");
    // Splitting "10.12.6" gives three parts and the second, 12, is the answer; "10" has one part
    // and gives 0.
    return parts.size() < 2 ? 0 : static_cast<int>(Qor::StringToInt64(parts[1]));
}

std::optional<std::string> VPPTUtilHelper::getVelaLogDirectory()
{
    // The path comes from the utility library, but it is given out only while the application
    // interface exists.
    if (!getPTAppApi())
        return std::nullopt;
    return nonEmpty(Qor::CFileName::GetLogParentPath().str());
}

std::optional<std::string> VPPTUtilHelper::getAvatarImagePath(std::string_view jid)
{
    Qor::CStringT<char> path;
    // The login type is part of the lookup along with the jid, so it is read anew on each call.
    // The result is only a file name; whether the file exists is not checked here.
    const int loginType = VPPTAppHelperAdapter::create()->GetPTLoginType();
    Qor::VMGetVCardFileName(loginType, Qor::CStringT<char>(jid), 0, path);
    return nonEmpty(path.str());
}

ui::ImageRef VPPTUtilHelper::resBundleImageForResource(std::string_view name, std::string_view /*type*/)
{
    // Only the name selects the image; the type is ignored.
    return VPBundleHelper::getImageByName(name);
}

int VPPTUtilHelper::getPopUpWindowLevel()
{
    // In own full screen mode the pop-up sits three levels above the main menu's level, so the
    // menu bar does not cover it.
    return isOwnFullScreenMode() ? ui::windowLevelForKey(kMainMenuWindowLevelKey) + 3
                                 : ui::windowLevelForKey(kModalPanelWindowLevelKey);
}

std::optional<std::string> VPPTUtilHelper::getPTUserName()
{
    VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    return profile ? profile->getUserName() : std::nullopt;
}

// ---- Service addresses ----

std::optional<std::string> VPPTUtilHelper::getProductDomain()
{
    // Without an application context the answer is nil, not the built-in domain. With one there is
    // always a value: the stored domain, or the built-in one when the store has none or an empty
    // text. getLarkspanAPIDomain follows the same rule with its own key and default.
    if (!Qor::GetAppContext())
        return std::nullopt;
    return PTSettingsStore::readNonEmptyString(kProductDomainKey).value_or(kBuiltInProductDomain);
}

std::optional<std::string> VPPTUtilHelper::getTellYourFriendsURL() { return nonEmpty(Qor::VMGetShareAppUrl().str()); }

std::optional<std::string> VPPTUtilHelper::getVMShareToJoinUrl(uint64_t meetingNumber)
{
    Qor::CStringT<char> url;
    // A failed call and an empty address both come back as nil.
    if (!Qor::VMGetShareToJoinUrl(meetingNumber, url))
        return std::nullopt;
    return nonEmpty(url.str());
}

std::optional<std::string> VPPTUtilHelper::getLarkspanAPIDomain()
{
    if (!Qor::GetAppContext())
        return std::nullopt;
    return PTSettingsStore::readNonEmptyString(kLarkspanAPIDomainKey).value_or(kBuiltInLarkspanAPIDomain);
}

// ---- Language ----

std::string VPPTUtilHelper::getCurrentLanguage()
{
    auto* defaults = base::UserDefaults::standardUserDefaults();
    auto selected = defaults ? defaults->stringForKey(kUserSelectLanguageKey) : std::nullopt;
    // The user's own choice wins unless it is the marker for following the system; only then, or
    // when nothing was chosen, is the system list consulted.
    if (selected && *selected != kFollowSystemLanguage)
        return *selected;
    const auto languages = defaults ? defaults->arrayForKey(base::kAppleLanguagesKey) : std::nullopt;
    // The system list is in order of preference, so its first entry is the language in use. If
    // there is none, the empty text returned below becomes identifier 1 and so "en" for the web
    // service.
    if (languages && !languages->empty())
        return (*languages)[0].stringValue();
    return {};
}

int VPPTUtilHelper::getCurrentLaguageIdentifer() { return languageIdentifierForLanguage(getCurrentLanguage()); }

std::string VPPTUtilHelper::getCurrentLanguageCodeForWebService()
{
    // Goes through the identifier, so regional variants collapse: "fr-CA" becomes 5 and then "fr".
    return webServiceCodeForLanguageIdentifier(getCurrentLaguageIdentifer());
}

int VPPTUtilHelper::languageIdentifierForLanguage(const std::optional<std::string>& language)
{
    // A nil or one-letter language cannot hold a two-letter code and gets 1, the same as a
    // language not in the table.
    if (!language || language->size() < 2)
        return 1;
    const std::string upper = base::asciiUppercase(*language);
    const std::string prefix = upper.substr(0, 2);
    // Chinese is the one language where more than the first two letters count. "zh-Hans-CN" starts
    // with ZH-HANS and gives 2; "zh-Hant" and a bare "zh" give 3.
    if (prefix == "ZH")
        return upper.compare(0, 7, "ZH-HANS") == 0 && upper.size() >= 7 ? 2 : 3;
    // These numbers and the cases of webServiceCodeForLanguageIdentifier belong together; a
    // language added to one but not the other ends up as "en".
    static const std::pair<const char*, int> kIdentifiers[] = {
        { "DE", 6 }, { "JA", 8 }, { "FR", 5 }, { "IT", 4 }, { "ES", 7 }, { "PT", 9 }, { "RU", 10 },
    };
    for (const auto& [code, identifier] : kIdentifiers) {
        if (prefix == code)
            return identifier;
    }
    return 1;
}

// The inverse of the mapping above, with one fixed code for each identifier: 9 gives "pt-pt" for
// any Portuguese. 1 and unknown numbers give "en".
std::string VPPTUtilHelper::webServiceCodeForLanguageIdentifier(int identifier)
{
    switch (identifier) {
    case 2: return "zh-CN";
    case 3: return "zh-TW";
    case 4: return "it";
    case 5: return "fr";
    case 6: return "de";
    case 7: return "es";
    case 8: return "ja";
    case 9: return "pt-pt";
    case 10: return "ru";
    default: return "en";
    }
}
