/*
 * Forwards calls from the rest of the program to the app object that getptAppHelper() returns,
 * turning standard strings, optionals and adapter references into the Qor texts, records and raw
 * item pointers it takes. The app object is looked up again on each call and not kept, and a call
 * made while there is none ends in a plain fallback: 0, false, kRequestNotSent, nullopt or a null
 * pointer. Simple questions go through ask() and askText(), while requests with arguments convert
 * them and call the app directly or through its account or meeting operations. Pairing codes take
 * another route, through the object from get_ptui(), and invitation items are filled in locally
 * without the app.
 */
#include "core/VPPTAppHelperAdapter.h"

#include <algorithm>
#include <limits>

#include "VCommonUI/VPBundleHelper.h"
#include "TNPTUI/CTNPTUI.h"
#include "business/IAlternativeHostSupport.h"
#include "business/ILarkspanCountryEntry.h"
#include "business/IQorConfMgrAPI.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITNPTRealNameAuthHelper.h"
#include "business/ITTNPTUserProfile.h"
#include "business/InvitationItem.h"
#include "core/AdapterText.h"
#include "core/VPInvitationItemAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTBuddyItemAdapter.h"
#include "phone/VMSIPConfiguration.h"
#include "qorlib/Time.h"

namespace {

using QorText = Qor::CStringT<char>;
using Primary = ITNPTAppPrimaryAPI;
using Meeting = ITNPTAppMeetingAPI;
using Account = ITNPTAppAccountAPI;

// Passed to GetURLByType by getSSOLogoutURLString; getURLByType called with 9 asks the app the
// same question.
constexpr int32_t kSSOLogoutURLKind = 9;
constexpr int32_t kLogoutReason = 102;
// The shift is done on a 64-bit one because bit 42 lies outside a 32-bit int, where shifting by 42
// would be undefined. The value is 4398046511104.
constexpr int64_t kSignInSameAccountBit = int64_t { 1 } << 42;

std::optional<std::string> textOrNil(const QorText& text) { return stringOrNilFromQorText(text); }

// An empty reference becomes a null item, so callers can pass the result on without checking the
// reference themselves.
ITTNBuddyItem* buddyItemOf(const VPPTAppHelperAdapter::BuddyRef& buddy) { return buddy ? buddy->getBuddyItem() : nullptr; }

InvitationItem* invitationOf(const VPPTAppHelperAdapter::InvitationRef& invitation)
{
    return invitation ? invitation->getInvitationItem() : nullptr;
}

std::vector<QorText> qorTexts(const VPPTAppHelperAdapter::Texts& texts)
{
    // Order and count are kept, and empty strings stay in the list as empty texts.
    std::vector<QorText> list;
    for (const std::string& text : texts)
        list.push_back(qorTextFromString(text));
    return list;
}

std::vector<ITTNBuddyItem*> buddyItems(const std::vector<VPPTAppHelperAdapter::BuddyRef>& buddies)
{
    // The list has one entry per buddy in the same order. An empty reference leaves a null entry
    // rather than being dropped, so three buddies with the second one empty give item, null, item.
    // The entries are raw pointers, so the list owns none of the items.
    std::vector<ITTNBuddyItem*> items;
    for (const auto& buddy : buddies)
        items.push_back(buddyItemOf(buddy));
    return items;
}

// One text of the SIP status: set only when it has characters.
void setSipText(WebSipValue_s<QorText>& value, const std::optional<std::string>& text)
{
    // A missing text and an empty one are treated alike: neither the value nor its isSet mark is
    // touched, so the record keeps the state it was created with.
    if (!text || text->empty())
        return;
    value.value = qorTextFromString(*text);
    value.isSet = 1;
}

// Unlike the texts, a number is marked as set whatever its value, so a 0 is reported as a real 0
// and not as absent.
void setSipNumber(WebSipValue_s<int32_t>& value, int32_t number)
{
    value.value = number;
    value.isSet = 1;
}

// The expiry does not fit the record's 32 bits when it is large: it is held at
// the nearest 32-bit value rather than cut to its low bits, which would turn
// 2^32 + 5 seconds into 5.
int32_t clampedToInt32(int64_t value)
{
    // The type is spelled out for clamp because the limits are 32-bit and the value is 64-bit,
    // which it could not deduce as one type. The cast comes after the clamp and so loses nothing:
    // 4294967301 becomes 2147483647, and -3000000000 becomes -2147483648.
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Only kind 1 depends on byPhone, which picks the wording that names the phone number or the
// email. The English sentence is the lookup key given to the bundle helper, so changing its
// wording here also changes the key.
std::string lastLoginErrorMessage(int32_t kind, bool byPhone)
{
    switch (kind) {
    case 1:
        return VPBundleHelper::localizedString(
            byPhone ? "The phone number or password is incorrect. Please try to log in again or reset your password."
                    : "The email or password is incorrect. Please try to log in again or reset your password.");
    case 2:
        return VPBundleHelper::localizedString("Login failed. Please try again later or contact support.");
    case 3:
        return VPBundleHelper::localizedString("Please check your network connection and try again.");
    // Any other kind, including the 0 that getLSLastLoginErr starts from, gives an empty text, to
    // which that method can still add an error code.
    default:
        return {};
    }
}

} // namespace

std::shared_ptr<VPPTAppHelperAdapter> VPPTAppHelperAdapter::create()
{
    // Each call makes a new adapter. The methods here work from the app object and not from data
    // kept in the adapter, so two adapters give access to the same app.
    return std::shared_ptr<VPPTAppHelperAdapter>(new VPPTAppHelperAdapter());
}

// Runs an operation that takes no arguments, or returns the fallback when there is no app. R is
// deduced from both the operation and the fallback, so the two types must match exactly; that is
// why some callers write the fallback as int32_t { ... } or uint32_t { 0 }. Table may be any
// interface that the app object converts to, such as Primary, Meeting or Account.
template <class R, class Table>
R VPPTAppHelperAdapter::ask(R (Table::*operation)(), R fallback)
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return fallback;
    // The implicit conversion to the base interface picks the part of the app object on which the
    // member pointer is then called.
    Table* table = app;
    return (table->*operation)();
}

// ---- Signing in ----

int VPPTAppHelperAdapter::LoginVelaWithEmail(std::string_view email, std::string_view password, bool remember)
{
    ITNPTAppAPI* app = getptAppHelper();
    // Both texts are required: if either is empty, 0 is returned and the app is not asked.
    if (!app || email.empty() || password.empty())
        return 0;
    return app->LoginVelaWithEmail(qorTextFromString(email), qorTextFromString(password), remember);
}

int VPPTAppHelperAdapter::LoginVelaWithLocalToken() { return ask(&Primary::LoginVelaWithLocalToken, 0); }

int VPPTAppHelperAdapter::LoginFacebookWithLocalToken()
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? app->LoginFacebookWithLocalToken(0, 0) : 0;
}

int VPPTAppHelperAdapter::loginFacebookWithUserIDAndToken(std::string_view userID, std::string_view token)
{
    // Uses a fixed expiry of 3600 for callers that have none to give. The check for an empty token
    // happens in the method called here.
    return loginFacebookWithUserID(userID, token, 3600);
}

int VPPTAppHelperAdapter::loginFacebookWithUserID(std::string_view userID, std::string_view token, int32_t expires)
{
    ITNPTAppAPI* app = getptAppHelper();
    // Only the token is required. An empty user ID is passed on as an empty text.
    if (!app || token.empty())
        return 0;
    return app->LoginFacebookWithUserIDAndToken(qorTextFromString(userID), qorTextFromString(token), expires, 0);
}

int VPPTAppHelperAdapter::LoginGoogleWithLocalToken()
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? app->LoginGoogleWithLocalToken(0, 0) : 0;
}

int VPPTAppHelperAdapter::LoginGoogleWithAuthorizationCode(std::string_view code)
{
    ITNPTAppAPI* app = getptAppHelper();
    // The code is passed on even when it is empty, with the encrypted flag fixed at 0.
    // LoginGoogleWithAuthCode makes the same app call, but returns 0 for an empty code and lets
    // the caller choose the flag.
    return app ? app->LoginGoogleWithAuthCode(qorTextFromString(code), 0) : 0;
}

int VPPTAppHelperAdapter::LoginGoogleWithAuthCode(std::string_view code, bool isEncrypted)
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app || code.empty())
        return 0;
    return app->LoginGoogleWithAuthCode(qorTextFromString(code), isEncrypted ? 1 : 0);
}

int VPPTAppHelperAdapter::LoginGoogleWithAccessToken(std::string_view accessToken, std::string_view refreshToken)
{
    ITNPTAppAPI* app = getptAppHelper();
    // One of the two tokens is enough. With only a refresh token, the access token goes out as an
    // empty text; with neither, 0 is returned and nothing is sent.
    if (!app || (accessToken.empty() && refreshToken.empty()))
        return 0;
    GoogleToken_s token;
    token.accessToken = qorTextFromString(accessToken);
    token.refreshToken = qorTextFromString(refreshToken);
    return app->LoginGoogleWithToken(token, 0);
}

int VPPTAppHelperAdapter::loginWithSSOToken(std::string_view token)
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? app->LoginWithSSOToken(qorTextFromString(token)) : 0;
}

int VPPTAppHelperAdapter::loginSSOWithLocalToken() { return ask(&Primary::LoginSSOWithLocalToken, 0); }
int VPPTAppHelperAdapter::RetryLogin() { return ask(&Primary::RetryLogin, 0); }

bool VPPTAppHelperAdapter::logout(int option)
{
    ITNPTAppAPI* app = getptAppHelper();
    // The caller chooses the option, while the reason is the same for each logout made here. The
    // result is false both when there is no app and when the app refuses.
    return app && app->Logout(option, kLogoutReason);
}

int VPPTAppHelperAdapter::LoginLarkspanWithLocalToken()
{
    ITNPTAppAPI* app = getptAppHelper();
    // The Larkspan calls go through accountOperations(), which is reached through the app and so
    // may only be used after the null check.
    return app ? app->accountOperations()->LoginLarkspanWithLocalToken(0) : 0;
}

int VPPTAppHelperAdapter::LoginLarkspan(std::string_view phone, std::string_view extension, std::string_view password,
                                        std::string_view country, bool remember)
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return 0;
    LarkspanLogin_s login;
    // Kind 0 marks a sign-in by phone number and kind 1 one by email. getLSSavedInfo reads the
    // same field to decide which details to return, so the two values must stay in step with it.
    login.kind = 0;
    login.phoneNumber = qorTextFromString(phone);
    login.extension = qorTextFromString(extension);
    login.country = qorTextFromString(country);
    login.password = qorTextFromString(password);
    login.remember = remember ? 1 : 0;
    return app->accountOperations()->LoginLarkspan(login);
}

int VPPTAppHelperAdapter::loginLarkspanWithEmail(std::string_view email, std::string_view password, bool remember)
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return 0;
    LarkspanLogin_s login;
    // Only the fields for an email sign-in are filled in. Phone number, extension and country keep
    // the values the record was created with.
    login.kind = 1;
    login.email = qorTextFromString(email);
    login.password = qorTextFromString(password);
    login.remember = remember ? 1 : 0;
    return app->accountOperations()->LoginLarkspan(login);
}

int VPPTAppHelperAdapter::LoginLarkspanWithAuthCode(std::string_view code)
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? app->accountOperations()->LoginLarkspanWithAuthCode(qorTextFromString(code), "US") : 0;
}

// ---- Sign-in state ----

int VPPTAppHelperAdapter::GetPTLoginType() { return ask(&Primary::GetPTLoginType, int32_t { kLoginTypeUnknown }); }

// The separate check for the app matters because GetPTLoginType falls back to kLoginTypeUnknown.
// Without it, asking for that code with no app would answer true.
bool VPPTAppHelperAdapter::isLoginType(int code) { return getptAppHelper() && GetPTLoginType() == code; }
bool VPPTAppHelperAdapter::isLoginFacebook() { return isLoginType(kLoginTypeFacebook); }
bool VPPTAppHelperAdapter::isLoginGoogle() { return isLoginType(kLoginTypeGoogle); }
bool VPPTAppHelperAdapter::isLoginVelaus() { return isLoginType(kLoginTypeVelaus); }
bool VPPTAppHelperAdapter::isLoginSSO() { return isLoginType(kLoginTypeSSO); }
bool VPPTAppHelperAdapter::isLoginLarkspan() { return isLoginType(kLoginTypeLarkspan); }

bool VPPTAppHelperAdapter::isLogin()
{
    // Signed in means that the current login type is one of these five. Any other type, the
    // unknown one included, counts as not signed in, so a new login type has to be added here too.
    // The type is asked for again in each test until one matches.
    return isLoginFacebook() || isLoginGoogle() || isLoginSSO() || isLoginVelaus() || isLoginLarkspan();
}

bool VPPTAppHelperAdapter::needDoAutoLogin() { return ask(&Primary::NeedDoAutoLogin, false); }
bool VPPTAppHelperAdapter::isLaunchedByWeb() { return ask(&Primary::IsLaunchedByWeb, false); }
bool VPPTAppHelperAdapter::isAuthenticating() { return ask(&Primary::IsAuthenticating, false); }
bool VPPTAppHelperAdapter::isPublicGmailUser() { return ask(&Primary::IsPublicGmailUser, false); }
bool VPPTAppHelperAdapter::hasVelaIM() { return ask(&Primary::HasVelaIM, false); }
bool VPPTAppHelperAdapter::canAccessVelaWebservice() { return ask(&Primary::CanAccessVelaWebservice, false); }

std::optional<std::string> VPPTAppHelperAdapter::getSavedVelaUserName()
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return std::nullopt;
    // The app hands back both saved texts in one call. The second one is returned as the user
    // name, and getSavedVelaUserPassword returns the first, so swapping the arguments would mix up
    // name and password.
    QorText first;
    QorText second;
    app->GetSavedVelaUser(first, second);
    return textOrNil(second);
}

std::optional<std::string> VPPTAppHelperAdapter::getSavedVelaUserPassword()
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return std::nullopt;
    QorText first;
    QorText second;
    app->GetSavedVelaUser(first, second);
    // The password is the first of the two outputs; the user name in the second is dropped.
    return textOrNil(first);
}

std::optional<std::string> VPPTAppHelperAdapter::getSSOURL()
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? textOrNil(app->GetSSOURL()) : std::nullopt;
}

void VPPTAppHelperAdapter::setSSOURL(std::string_view url)
{
    if (ITNPTAppAPI* app = getptAppHelper())
        app->SetSSOURL(qorTextFromString(url));
}

// The counterpart of ask() for operations that take a kind number and return a text. Without an
// app the answer is nullopt, and otherwise the text goes through the same conversion as in the
// other text getters.
std::optional<std::string> VPPTAppHelperAdapter::askText(QorString (Primary::*operation)(int32_t), int32_t kind)
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? textOrNil((app->*operation)(kind)) : std::nullopt;
}

std::optional<std::string> VPPTAppHelperAdapter::getSSOLogoutURLString()
{
    return askText(&Primary::GetURLByType, kSSOLogoutURLKind);
}

bool VPPTAppHelperAdapter::QuerySSOVanityURL(std::string_view vanityURL, std::string_view requestID)
{
    ITNPTAppAPI* app = getptAppHelper();
    // The vanity URL is required, but an empty request ID is passed on. False can therefore mean
    // that no query was started at all.
    if (!app || vanityURL.empty())
        return false;
    return app->QuerySSOVanityURL(qorTextFromString(vanityURL), qorTextFromString(requestID));
}

std::optional<std::string> VPPTAppHelperAdapter::getVelaDomain() { return askText(&Primary::GetVelaDomain, 0); }

// ---- Larkspan partner edition ----

int VPPTAppHelperAdapter::getSavedCountryType()
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return 0;
    // The saved country type is the return value of the call, and the phone and extension are
    // outputs that it needs but that are not used here. getSavedLSPhone and getSavedLSPhoneExt
    // make the same call and each keep one of those outputs.
    QorText phone;
    QorText extension;
    return app->accountOperations()->GetSavedLSPhone(phone, extension);
}

std::optional<std::string> VPPTAppHelperAdapter::getSavedLSPhone()
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return std::nullopt;
    QorText phone;
    QorText extension;
    app->accountOperations()->GetSavedLSPhone(phone, extension);
    return textOrNil(phone);
}

std::optional<std::string> VPPTAppHelperAdapter::getSavedLSPhoneExt()
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return std::nullopt;
    QorText phone;
    QorText extension;
    app->accountOperations()->GetSavedLSPhone(phone, extension);
    return textOrNil(extension);
}

int VPPTAppHelperAdapter::getDefaultCountryTypeByName(std::string_view name)
{
    ITNPTAppAPI* app = getptAppHelper();
    // An empty name gives 0 without asking the app, the same answer as when there is no app.
    if (!app || name.empty())
        return 0;
    return app->accountOperations()->GetDefaultCountryTypeByName(qorTextFromString(name));
}

void VPPTAppHelperAdapter::setCountryType(int type)
{
    if (ITNPTAppAPI* app = getptAppHelper())
        app->accountOperations()->SetCountryType(type);
}

void VPPTAppHelperAdapter::setCountryCode(std::string_view code)
{
    if (ITNPTAppAPI* app = getptAppHelper())
        app->accountOperations()->SetCountryCode(qorTextFromString(code));
}

void VPPTAppHelperAdapter::requestLSCountryInfo()
{
    if (ITNPTAppAPI* app = getptAppHelper())
        app->accountOperations()->RequestLSCountryInfo(1);
}

std::optional<std::map<std::string, std::string>> VPPTAppHelperAdapter::getLSCountryInfo()
{
    ITNPTAppAPI* app = getptAppHelper();
    const auto* entries = app ? app->accountOperations()->GetLSCountryInfo() : nullptr;
    // No app, no list and an empty list all give nullopt, so a caller can tell that there is no
    // country data at all.
    if (!entries || entries->empty())
        return std::nullopt;
    std::map<std::string, std::string> codes;
    // Maps country code to dial code. Null entries and those lacking either code are left out, so
    // a list in which no entry is complete gives an empty map and not nullopt.
    for (ILarkspanCountryEntry* entry : *entries) {
        if (!entry || entry->GetCountryCode().IsEmpty() || entry->GetDialCode().IsEmpty())
            continue;
        // If a country code occurs twice, the later entry wins: "US" with "1" followed by "US"
        // with "01" leaves "01". The map also sorts by country code, so the order of the app's
        // list is lost.
        codes[entry->GetCountryCode().str()] = entry->GetDialCode().str();
    }
    return codes;
}

std::optional<base::Dictionary> VPPTAppHelperAdapter::getLSSavedInfo()
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return std::nullopt;
    LarkspanLogin_s login;
    // Here 0 means success. With any other result the record is not used.
    if (app->accountOperations()->GetLSSavedInfo(login) != 0)
        return std::nullopt;
    base::Dictionary info;
    // A saved phone sign-in needs both country and phone number. The extension may be empty, but
    // its key is still set, so readers can rely on all three keys being there. The saved password
    // and the remember flag are not copied into the dictionary.
    if (login.kind == 0 && !login.country.IsEmpty() && !login.phoneNumber.IsEmpty()) {
        info.set("countrycode", base::Value(login.country.str()));
        info.set("phonenum", base::Value(login.phoneNumber.str()));
        info.set("extensionnum", base::Value(login.extension.str()));
        return info;
    }
    // An email sign-in gives a dictionary with just this one key, so the keys present tell the
    // caller which kind was saved.
    if (login.kind == 1 && !login.email.IsEmpty()) {
        info.set("email", base::Value(login.email.str()));
        return info;
    }
    // Reached for any other kind, and for a record whose required fields are empty.
    return std::nullopt;
}

std::optional<std::string> VPPTAppHelperAdapter::getLSLastLoginErr(bool byPhone)
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return std::nullopt;
    // Starts at 0, which has no message of its own, so the text stays empty if the call leaves the
    // kind unchanged.
    int32_t kind = 0;
    QorText code;
    app->accountOperations()->GetLSLastLoginError(kind, code);
    std::string message = lastLoginErrorMessage(kind, byPhone);
    if (!code.IsEmpty()) {
        // The placeholder is filled in after the lookup, since the localized text decides where
        // the code stands. With code "1002" the untranslated text becomes "Error Code:1002".
        std::string suffix = VPBundleHelper::localizedString("Error Code:%@");
        // The 2 is the length of "%@". A translation without the placeholder is added as it is,
        // without the code, because replacing at npos would throw.
        if (const size_t at = suffix.find("%@"); at != std::string::npos)
            suffix.replace(at, 2, code.str());
        message += suffix;
    }
    // With an unlisted kind and no code this is an empty string. Only a missing app gives nullopt.
    return message;
}

std::optional<std::string> VPPTAppHelperAdapter::getCorvaneLoginURL(std::string_view, std::string_view, std::string_view)
{
    getptAppHelper();
    return std::nullopt;
}

// ---- Real-name authentication ----

std::optional<std::string> VPPTAppHelperAdapter::getClientGUID()
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? textOrNil(app->accountOperations()->GetClientGUID()) : std::nullopt;
}

bool VPPTAppHelperAdapter::registerPhoneNum(std::string_view phoneNumber, std::string_view countryCode)
{
    ITNPTAppAPI* app = getptAppHelper();
    // The helper can be missing even when the app is there, so both are checked before anything is
    // sent.
    ITNPTRealNameAuthHelper* helper = app ? app->GetRealNameAuthHelper() : nullptr;
    if (!helper)
        return false;
    // The client GUID goes along with the phone number here and again in verifyPhoneNume, so both
    // requests carry the value that the app reports for this client.
    const QorText guid = app->accountOperations()->GetClientGUID();
    return helper->RegisterPhoneNum(qorTextFromString(phoneNumber), qorTextFromString(countryCode), guid) == 0;
}

bool VPPTAppHelperAdapter::verifyPhoneNume(std::string_view phoneNumber, std::string_view authCode)
{
    ITNPTAppAPI* app = getptAppHelper();
    ITNPTRealNameAuthHelper* helper = app ? app->GetRealNameAuthHelper() : nullptr;
    if (!helper)
        return false;
    const QorText guid = app->accountOperations()->GetClientGUID();
    // The GUID is the second argument here, whereas it comes last when the number is registered.
    // In both calls 0 means success and is turned into true.
    return helper->VerifyPhoneNum(qorTextFromString(phoneNumber), guid, qorTextFromString(authCode)) == 0;
}

bool VPPTAppHelperAdapter::cancelRealNameAuthentication()
{
    return ask(&Account::CancelRealNameAuthentication, false);
}

// ---- Account ----

void VPPTAppHelperAdapter::userInputUsernamePasswordForProxy(std::string_view proxy, int port, std::string_view userName,
                                                             std::string_view password, int cancel)
{
    // Only a cancel value of exactly 1 is passed on as 1. Any other number, such as 2 or -1,
    // becomes 0.
    if (ITNPTAppAPI* app = getptAppHelper())
        app->UserInputUsernamePasswordForProxy(qorTextFromString(proxy), port, qorTextFromString(userName),
                                               qorTextFromString(password), cancel == 1 ? 1 : 0);
}

void VPPTAppHelperAdapter::setLanguageID(std::string_view languageID)
{
    ITNPTAppAPI* app = getptAppHelper();
    // An empty ID is ignored, so this method cannot be used to clear the language.
    if (app && !languageID.empty())
        app->SetLanguageID(qorTextFromString(languageID));
}

bool VPPTAppHelperAdapter::HandleExternalSchemaAction(std::string_view action)
{
    ITNPTAppAPI* app = getptAppHelper();
    // Only a result of 1 counts as handled; any other number gives false.
    return app && app->accountOperations()->HandleExternalSchemaAction(qorTextFromString(action)) == 1;
}

bool VPPTAppHelperAdapter::isAsyncAvaiable()
{
    ITNPTAppAPI* app = getptAppHelper();
    // The test is for 0, not for 1 as in HandleExternalSchemaAction. The check for the app comes
    // first, so a missing app gives false and is not mistaken for that 0.
    return app && app->accountOperations()->IsAsyncAvaiable() == 0;
}

bool VPPTAppHelperAdapter::isEnableQuillo()
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return false;
    QuilloState_s state;
    // Two things must hold: the query itself returned 0, and the state it filled in says enabled.
    // The call stands on the left of && so that the state is read only after a successful query.
    return app->accountOperations()->GetQuilloState(state) == 0 && state.enabled == 1;
}

// ---- Calls and invitations with contacts ----

int VPPTAppHelperAdapter::inviteToVideoCall(const BuddyRef& buddy, std::string_view templ)
{
    ITNPTAppAPI* app = getptAppHelper();
    // The 1 at the end goes with video invitations; inviteToScreenShareByJID passes 2 in the same
    // place. An empty buddy reference reaches the app as a null item.
    return app ? app->meetingOperations()->InviteToVideoCall(buddyItemOf(buddy), qorTextFromString(templ), 1)
               : kRequestNotSent;
}

int VPPTAppHelperAdapter::inviteToVideoCallByJID(std::string_view jid, std::string_view templ)
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? app->meetingOperations()->InviteToVideoCallByJID(qorTextFromString(jid), qorTextFromString(templ), 1)
               : kRequestNotSent;
}

int VPPTAppHelperAdapter::inviteToScreenShareByJID(std::string_view jid, std::string_view templ)
{
    ITNPTAppAPI* app = getptAppHelper();
    // There is no separate screen share operation in use for JIDs: the video call operation is
    // used with 2 as its last argument. inviteToScreenShare, which takes a buddy, calls an
    // operation of its own.
    return app ? app->meetingOperations()->InviteToVideoCallByJID(qorTextFromString(jid), qorTextFromString(templ), 2)
               : kRequestNotSent;
}

int VPPTAppHelperAdapter::acceptVideoCall(const InvitationRef& invitation, std::string_view templ)
{
    ITNPTAppAPI* app = getptAppHelper();
    // Called directly and not through callWithInvitation, because this operation takes a third
    // argument and does not fit the member pointer type used there.
    return app ? app->meetingOperations()->AcceptVideoCall(invitationOf(invitation), qorTextFromString(templ), 0)
               : kRequestNotSent;
}

// Shared path for the invitation operations that take just an item and a text. The caller names
// the operation, and the check for the app, the conversions and the fallback are done here once.
// An empty invitation reference is passed on as a null item.
int VPPTAppHelperAdapter::callWithInvitation(int32_t (Meeting::*operation)(InvitationItem*, const QorString&),
                                             const InvitationRef& invitation, std::string_view templ)
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? (app->meetingOperations()->*operation)(invitationOf(invitation), qorTextFromString(templ))
               : kRequestNotSent;
}

int VPPTAppHelperAdapter::declineVideoCall(const InvitationRef& invitation, std::string_view templ)
{
    return callWithInvitation(&Meeting::DeclineVideoCall, invitation, templ);
}

int VPPTAppHelperAdapter::hangupVideoCall(const InvitationRef& invitation, std::string_view templ)
{
    return callWithInvitation(&Meeting::HangupVideoCall, invitation, templ);
}

int VPPTAppHelperAdapter::acceptScreenShare(const InvitationRef& invitation, std::string_view templ)
{
    return callWithInvitation(&Meeting::AcceptScreenShare, invitation, templ);
}

int VPPTAppHelperAdapter::declineScreenShare(const InvitationRef& invitation, std::string_view templ)
{
    return callWithInvitation(&Meeting::DeclineScreenShare, invitation, templ);
}

int VPPTAppHelperAdapter::hangupScreenShare(const InvitationRef& invitation, std::string_view templ)
{
    return callWithInvitation(&Meeting::HangupScreenShare, invitation, templ);
}

int VPPTAppHelperAdapter::inviteToScreenShare(const BuddyRef& buddy, std::string_view templ)
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? app->meetingOperations()->InviteToScreenShare(buddyItemOf(buddy), qorTextFromString(templ))
               : kRequestNotSent;
}

int VPPTAppHelperAdapter::startGroupVideoCall(const std::vector<BuddyRef>& buddies, const Texts& emails,
                                              std::string_view templ)
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return kRequestNotSent;
    // The closing 3 is the same kind that startGroupVideoCallByJIDs uses. Empty buddy references
    // stay in the list as null items.
    return app->meetingOperations()->StartGroupVideoCall(buddyItems(buddies), qorTexts(emails), qorTextFromString(templ),
                                                         3);
}

// Serves both kinds of group call, which differ only in the last argument: 3 for video and 4 for
// sharing. The app operation is the same, so the kind alone tells them apart.
int VPPTAppHelperAdapter::startGroupCallByJIDs(const Texts& jids, const Texts& emails, std::string_view templ,
                                               int32_t kind)
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return kRequestNotSent;
    return app->meetingOperations()->StartGroupVideoCallByJIDs(qorTexts(jids), qorTexts(emails),
                                                               qorTextFromString(templ), 0, kind);
}

int VPPTAppHelperAdapter::startGroupVideoCallByJIDs(const Texts& jids, const Texts& emails, std::string_view templ)
{
    return startGroupCallByJIDs(jids, emails, templ, 3);
}

int VPPTAppHelperAdapter::startGroupShareCallByJIDs(const Texts& jids, const Texts& emails, std::string_view templ)
{
    return startGroupCallByJIDs(jids, emails, templ, 4);
}

int VPPTAppHelperAdapter::joinGroupVideoCall(const InvitationRef& invitation)
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? app->meetingOperations()->JoinGroupVideoCall(invitationOf(invitation)) : kRequestNotSent;
}

int VPPTAppHelperAdapter::inviteBuddiesToConf(const std::vector<BuddyRef>& buddies, const Texts& emails,
                                              std::string_view meetingID, uint64_t meetingNumber, std::string_view templ)
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return kRequestNotSent;
    // Buddies and email addresses travel as two separate lists, and either may be empty. The last
    // argument is not offered to callers and goes out as an empty text.
    return app->meetingOperations()->InviteBuddiesToConf(buddyItems(buddies), qorTexts(emails),
                                                         qorTextFromString(meetingID), meetingNumber,
                                                         qorTextFromString(templ), QorText());
}

int VPPTAppHelperAdapter::inviteBuddiesToConfByJIDs(const Texts& jids, const Texts& emails, std::string_view meetingID,
                                                    uint64_t meetingNumber, std::string_view templ)
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return kRequestNotSent;
    return app->meetingOperations()->InviteBuddiesToConfByJIDs(qorTexts(jids), qorTexts(emails),
                                                               qorTextFromString(meetingID), meetingNumber,
                                                               qorTextFromString(templ), QorText());
}

// ---- Call state ----

uint32_t VPPTAppHelperAdapter::getCallStatus() { return ask(&Meeting::GetCallStatus, uint32_t { 0 }); }

bool VPPTAppHelperAdapter::probeUserStatus(std::string_view jid)
{
    ITNPTAppAPI* app = getptAppHelper();
    return app && app->meetingOperations()->ProbeUserStatus(qorTextFromString(jid));
}

std::optional<std::string> VPPTAppHelperAdapter::getActiveCallId()
{
    ITNPTAppAPI* app = getptAppHelper();
    QorText callId;
    // The app is tested first, so the call is skipped when there is none. If the call returns
    // false, whatever it left in callId is dropped and nullopt is returned.
    if (!app || !app->meetingOperations()->GetActiveMeetingNumber(callId))
        return std::nullopt;
    return textOrNil(callId);
}

std::optional<int64_t> VPPTAppHelperAdapter::GetActiveMeetingNo()
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return std::nullopt;
    // The names cross over: this method asks for GetActiveMeetingId, while getActiveCallId asks
    // for GetActiveMeetingNumber. A 0 from the app comes back as a present value of 0; only a
    // missing app gives nullopt.
    return static_cast<int64_t>(app->meetingOperations()->GetActiveMeetingId());
}

void VPPTAppHelperAdapter::cleanUpAllCalls()
{
    if (ITNPTAppAPI* app = getptAppHelper())
        app->meetingOperations()->CleanUpAllCalls();
}

// ---- Joining, starting and meeting addresses ----

bool VPPTAppHelperAdapter::joinMeetingByNumber(int64_t number, std::string_view userName)
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return false;
    // The call reports in two ways, by its return value and through this error number. Both must
    // be good: accepted with error 5 still gives false.
    int32_t error = 0;
    const bool accepted = app->meetingOperations()->JoinMeeting(error, qorTextFromString(userName), number, QorText(), 0, 0);
    return accepted && error == 0;
}

bool VPPTAppHelperAdapter::joinFromIconTray(int)
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return false;
    int32_t error = 0;
    // Sends the same request as joinMeetingByNumber, but with number 0 and no user name. The int
    // parameter of this method has no effect on the request.
    const bool accepted = app->meetingOperations()->JoinMeeting(error, QorText(), 0, QorText(), 0, 0);
    return accepted && error == 0;
}

bool VPPTAppHelperAdapter::JoinFromIconTray4PSO(int64_t number, std::string_view userName, bool isDirectShare)
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return false;
    // This variant packs its arguments into a record and goes through accountOperations(), but it
    // judges the result as the other joins do: accepted and error 0.
    JoinMeetingRequest_s request;
    request.userName = qorTextFromString(userName);
    request.meetingNumber = number;
    request.directShare = isDirectShare ? 1 : 0;
    int32_t error = 0;
    const bool accepted = app->accountOperations()->JoinFromIconTray(error, request);
    return accepted && error == 0;
}

// Passes on the answer to a join request from the web. The two public methods differ only in
// inSIP, 0 or 1, and a missing meeting is sent as a null item.
void VPPTAppHelperAdapter::webJoin(const std::shared_ptr<VPMeetingItemAdapter>& meeting, bool join, int32_t inSIP)
{
    if (ITNPTAppAPI* app = getptAppHelper())
        app->meetingOperations()->WebJoinConfirm(meeting ? meeting->getMeetingItem() : nullptr, join, inSIP);
}

void VPPTAppHelperAdapter::webJoinConfirm(const std::shared_ptr<VPMeetingItemAdapter>& meeting, bool join)
{
    webJoin(meeting, join, 0);
}

void VPPTAppHelperAdapter::webJoinConfirmInSIP(const std::shared_ptr<VPMeetingItemAdapter>& meeting, bool join)
{
    webJoin(meeting, join, 1);
}

bool VPPTAppHelperAdapter::activateConferenceWindow(std::string_view first, std::string_view reason)
{
    ITNPTAppAPI* app = getptAppHelper();
    return app && app->meetingOperations()->ActivateConferenceWindow(qorTextFromString(first), qorTextFromString(reason));
}

std::optional<std::string> VPPTAppHelperAdapter::getCurrentMeetingID()
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? textOrNil(app->meetingOperations()->GetCurrentMeetingID()) : std::nullopt;
}

std::optional<std::string> VPPTAppHelperAdapter::getJoinMeetingURL(int64_t number)
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? textOrNil(app->meetingOperations()->GetJoinMeetingURL(number)) : std::nullopt;
}

std::optional<std::string> VPPTAppHelperAdapter::getMeetingInvitationURL(int64_t number)
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? textOrNil(app->meetingOperations()->GetMeetingInvitationURL(number)) : std::nullopt;
}

bool VPPTAppHelperAdapter::hasPrescheduleMeeting() { return ask(&Meeting::HasPrescheduleMeeting, false); }

void VPPTAppHelperAdapter::switchMeeting(int64_t number, std::string_view userName, std::string_view password)
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return;
    // User name and password are set only when they have characters. Otherwise these fields keep
    // the values the record was created with.
    SwitchMeeting_s meeting;
    meeting.meetingNumber = number;
    if (!userName.empty())
        meeting.userName = qorTextFromString(userName);
    if (!password.empty())
        meeting.password = qorTextFromString(password);
    app->accountOperations()->SwitchMeeting(meeting);
}

std::shared_ptr<VPMeetingItemAdapter> VPPTAppHelperAdapter::createMeetingItem(int64_t number, std::string_view userName,
                                                                              std::string_view password)
{
    ITNPTAppAPI* app = getptAppHelper();
    ITNPTMeetingHelper* helper = app ? app->GetMeetingHelper() : nullptr;
    // Each step runs only if the one before it gave a pointer, so a missing app, a missing helper
    // and a failed creation all end in the same null result.
    ITNMeetingItem* item = helper ? helper->CreateMeetingItem(0, 0) : nullptr;
    if (!item)
        return nullptr;
    item->SetMeetingNumber(static_cast<uint64_t>(number));
    if (!userName.empty())
        item->SetJoinUserName(qorTextFromString(userName));
    if (!password.empty())
        item->SetMeetingPassword(qorTextFromString(password));
    // The item is wrapped last, after its number and any name and password have been set, so
    // callers receive it already filled in.
    return VPMeetingItemAdapter::initWithMeetingItem(item);
}

bool VPPTAppHelperAdapter::needDoWebStart() { return ask(&Primary::NeedDoWebStart, false); }
// The braces give the fallback the same int32_t type as the operation's result, which ask() needs
// to deduce a single type.
int VPPTAppHelperAdapter::launchCallForWebStart() { return ask(&Primary::LaunchCallForWebStart, int32_t { kRequestNotSent }); }

// ---- Call-out, pairing and SIP ----

bool VPPTAppHelperAdapter::inviteCallOutUserWithName(const std::optional<std::string>& name,
                                                     const std::optional<std::string>& phoneNumber)
{
    ITNPTAppAPI* app = getptAppHelper();
    // Both values must be present, but a present and empty string is passed on to the app.
    if (!app || !name || !phoneNumber)
        return false;
    // The app takes the phone number first and the name second, the reverse of this method's own
    // parameters.
    return app->InviteCallOutUser(qorTextFromString(*phoneNumber), qorTextFromString(*name), 0, 0);
}

bool VPPTAppHelperAdapter::isCallOutInProgress(int* status)
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return false;
    // Starts at 0 so that the caller gets a defined status even if the app writes none.
    int32_t value = 0;
    const bool inProgress = app->IsCallOutInProgress(&value);
    // The status pointer is optional. It is written whenever the app was asked, also when no call
    // is in progress, but it is left untouched when there is no app.
    if (status)
        *status = value;
    return inProgress;
}

bool VPPTAppHelperAdapter::cancelCallOut() { return ask(&Primary::CancelCallOut, false); }

int VPPTAppHelperAdapter::getCalloutType()
{
    ITNPTAppAPI* app = getptAppHelper();
    ITNMeetingItem* current = app ? app->GetCurrentMeetingItem() : nullptr;
    // The type belongs to the current meeting, so 0 is returned both when no meeting is current
    // and when there is no app.
    return current ? current->GetCalloutType() : 0;
}

bool VPPTAppHelperAdapter::sendPairingCode(std::string_view code)
{
    if (code.empty())
        return false;
    // This request goes to the conference manager, which is reached through get_ptui() and not
    // through the app object. It can therefore fail while the other methods here still work, and
    // the reverse.
    CTNPTUI* sink = get_ptui();
    IQorConfMgrAPI* conference = sink ? sink->GetConfMgrAPI() : nullptr;
    return conference && conference->SendPairingCode(qorTextFromString(code));
}

bool VPPTAppHelperAdapter::notifyWebSipStatus(const std::shared_ptr<base::Object>& object)
{
    // The cast gives null for an empty pointer as well as for an object of another type, so
    // passing the wrong kind of object ends in false.
    auto configuration = std::dynamic_pointer_cast<VMSIPConfiguration>(object);
    ITNPTAppAPI* app = getptAppHelper();
    if (!configuration || !app)
        return false;
    // The record is filled afresh for each call, so texts from an earlier status cannot linger.
    // Empty texts stay unset, while all four numbers are always marked as set.
    WebSipStatus_s status;
    setSipText(status.authName, configuration->authName);
    setSipText(status.userName, configuration->userName);
    setSipText(status.password, configuration->userPassword);
    setSipText(status.registrarAddress, configuration->regServerAddress);
    setSipText(status.proxy, configuration->proxy);
    setSipText(status.domain, configuration->domain);
    setSipText(status.respDescription, configuration->respDescription);
    setSipNumber(status.protocol, configuration->protocol);
    setSipNumber(status.status, configuration->status);
    setSipNumber(status.respCode, configuration->respCode);
    // This value goes through the clamp because, unlike the record's field, it can be larger than
    // 32 bits.
    setSipNumber(status.registrationExpiry, clampedToInt32(configuration->registrationExpiry));
    return app->NotifyWebSipStatus(status);
}

// ---- Web pages, settings, versions, feedback ----

int VPPTAppHelperAdapter::showSettingDialog(int page)
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? app->ShowSettingDialog(page, 0, 0) : kRequestNotSent;
}

int VPPTAppHelperAdapter::navWebWithDefaultBrowser(int kind, std::string_view url)
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? app->NavWebWithDefaultBrowser(kind, qorTextFromString(url)) : kRequestNotSent;
}

std::optional<std::string> VPPTAppHelperAdapter::getURLByType(int kind) { return askText(&Primary::GetURLByType, kind); }

std::optional<std::string> VPPTAppHelperAdapter::getVersionString()
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? textOrNil(app->GetVersionString()) : std::nullopt;
}

std::optional<std::string> VPPTAppHelperAdapter::getLatestVersionString()
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? textOrNil(app->GetLatestVersionString()) : std::nullopt;
}

std::optional<std::string> VPPTAppHelperAdapter::GetLatestVersionReleaseNote()
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? textOrNil(app->GetLatestVersionReleaseNote()) : std::nullopt;
}

std::optional<std::string> VPPTAppHelperAdapter::getLatestVersionPackageSha256()
{
    ITNPTAppAPI* app = getptAppHelper();
    return app ? textOrNil(app->GetLatestVersionPackageSha256()) : std::nullopt;
}

bool VPPTAppHelperAdapter::checkforUpdates()
{
    ITNPTAppAPI* app = getptAppHelper();
    if (!app)
        return false;
    // True needs both a successful check and an available value of exactly 1. The check stands
    // left of && so that the output is read only after the call has filled it in. False therefore
    // does not prove that the version is up to date; the check may have failed.
    int32_t available = 0;
    return app->CheckForUpdates(available, 1, 0) && available == 1;
}

// Feedback sent this way is marked as not coming from the dialog shown on leaving a conference.
bool VPPTAppHelperAdapter::sendFeedback(std::string_view feedback) { return sendFeedback(feedback, false); }

bool VPPTAppHelperAdapter::sendFeedback(std::string_view feedback, bool fromConfLeaveDialog)
{
    ITNPTAppAPI* app = getptAppHelper();
    // The extra fields are always sent empty, so the text and the dialog flag are all that varies.
    return app && app->SendFeedback(qorTextFromString(feedback), fromConfLeaveDialog, FeedbackFields());
}

void VPPTAppHelperAdapter::energizeIdleProcess()
{
    if (ITNPTAppAPI* app = getptAppHelper())
        app->EnergizeIdleProcess();
}

bool VPPTAppHelperAdapter::pingWeb() { return ask(&Primary::PingWeb, false); }

// ---- Meeting options and account permissions ----

bool VPPTAppHelperAdapter::isGoogleCalenderOFF() { return ask(&Primary::IsGoogleCalenderOFF, false); }
bool VPPTAppHelperAdapter::isAutoResponseON() { return ask(&Primary::IsAutoResponseON, false); }
bool VPPTAppHelperAdapter::isCNMeetingON() { return ask(&Primary::IsCNMeetingON, false); }
bool VPPTAppHelperAdapter::isSignedInUserMeetingOn() { return ask(&Primary::IsSignedInUserMeetingOn, false); }
bool VPPTAppHelperAdapter::isSpecifiedDomainsMeetingOn() { return ask(&Primary::IsSpecifiedDomainsMeetingOn, false); }

bool VPPTAppHelperAdapter::isSignInSameAccountMeetingOn()
{
    ITNPTAppAPI* app = getptAppHelper();
    ITTNPTUserProfile* profile = app ? app->GetUserProfile() : nullptr;
    // The mask is cast to unsigned to match the options. Options of 4398046511105 have bits 42 and
    // 0 set, and masking leaves 4398046511104, so the result is true; options of 1 leave 0 and
    // give false. The test must stay 64 bits wide, as a 32-bit value would lose this bit.
    return profile && (profile->GetUserOptions() & static_cast<uint64_t>(kSignInSameAccountBit)) != 0;
}

bool VPPTAppHelperAdapter::isSupportAlternativeHost()
{
    ITNPTAppAPI* app = getptAppHelper();
    IAlternativeHostSupport* support = app ? app->accountOperations()->GetAlternativeHostSupport() : nullptr;
    // No app and no support object both count as not supported.
    return support && support->IsSupportAlternativeHost();
}

std::optional<std::string> VPPTAppHelperAdapter::getRoomDeviceListInJson()
{
    getptAppHelper();
    return std::nullopt;
}

bool VPPTAppHelperAdapter::generateInvitationItem(std::string_view sender, std::string_view receiver,
                                                  std::string_view meetingID, std::string_view password,
                                                  uint64_t option, InvitationItem* output)
{
    // A missing output is the only case that fails, and nothing is built then. The text arguments
    // are not checked and may be empty.
    if (!output)
        return false;
    // The item is built here and assigned in one step, so whatever the output held before is
    // replaced as a whole, including fields that are not set below.
    InvitationItem item;
    item.senderJID = qorTextFromString(sender);
    item.receiverJID = qorTextFromString(receiver);
    item.meetingID = qorTextFromString(meetingID);
    item.password = qorTextFromString(password);
    // The item stores its options as a signed number, so a value with the top bit set appears
    // negative there; lower values stay the same.
    item.meetingOption = static_cast<int64_t>(option);
    // The time is that of this call, not one supplied by the sender.
    item.time = Qor::Time::Now();
    *output = item;
    return true;
}
