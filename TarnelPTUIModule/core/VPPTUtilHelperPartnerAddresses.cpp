// The sign-in addresses of the partner editions: OAuth authorisation pages of
// the partner's service, all under the base address getLarkspanAPIDomain.
//
// Every address that carries a `state` gets a fresh random one from the
// facade's issuer (which later accepts each value once), never a fixed value:
// a constant state would let any forged authorisation reply pass.
#include "core/VPPTUtilHelper.h"

#include "base/Locale.h"
#include "base/Strings.h"

namespace {

// Builds the sign-in addresses from fixed query strings, one set for each partner edition. The
// getters differ only in their query and suffix and all end in partnerAddress, which puts the base
// address in front and swaps the state placeholder for an issued value. Without a base address, or
// when the issuer yields no state, the result is no value. The issuer is shared by all editions,
// and a call that fills in a state changes it, so these getters are not plain reads.
constexpr std::string_view kStatePlaceholder = "{state}";

// The redirect address is percent-encoded so that its colon and slashes stay part of the
// parameter's value. Keep that form when editing, and keep the placeholder spelled exactly like
// kStatePlaceholder, or it will be sent out as literal text.
constexpr const char* kLarkspanQuery = "/restapi/oauth/authorize?client_id=Rw72hd9Jx514aTE903c26118d4F7BC2eefDA9Cb5F"
                                       "&state={state}&brand_id=1210&response_type=code"
                                       "&redirect_uri=velals%3A%2F%2Fopen&display=touch";
constexpr const char* kMerrinQuery = "/restapi/oauth/authorize?client_id=Pb5u_kWnHs8Lq0YdJe6tMg&state={state}"
                                     "&brand_id=3420&response_type=code&redirect_uri=velamerrin%3A%2F%2Fopen"
                                     "&display=touch";

// Begins with "&", so it can only follow an address that already has its "?" and a first
// parameter.
std::string forgotPasswordSuffix(bool byNumber)
{
    return byNumber ? "&selected_entrance=forgot_password_by_number" : "&selected_entrance=forgot_password_by_email";
}

// Read afresh on each call, so a changed locale shows up in the next address built.
std::string localeIdentifier() { return base::Locale::currentLocale().localeIdentifier(); }

} // namespace

// Both views may point at temporaries made in the caller's argument list: those live until the
// call ends, and the text is copied into the address before that.
std::optional<std::string> VPPTUtilHelper::partnerAddress(std::string_view pathAndQuery, std::string_view suffix)
{
    // Checked before a state is issued, so a missing base address does not use one up.
    const auto base = getLarkspanAPIDomain();
    if (!base || base->empty())
        return std::nullopt;
    // The parts are joined as they stand, with no separator and no escaping. The path brings its
    // own leading slash, and a suffix must arrive ready for use in a query.
    std::string address = *base + std::string(pathAndQuery) + std::string(suffix);
    // Searches the whole address, suffix included. One without the placeholder is returned
    // unchanged and takes nothing from the issuer.
    if (address.find(kStatePlaceholder) == std::string::npos)
        return address;
    // Issued once for each address built, so asking twice for the same page gives two addresses
    // with different states. Open the one that was returned instead of asking again for a copy.
    const auto state = m_authorizationStates.issue();
    if (!state)
        return std::nullopt;
    return base::stringByReplacingOccurrencesOfString(address, kStatePlaceholder, *state);
}

std::optional<std::string> VPPTUtilHelper::getLarkspanSSOURL()
{
    // The first part becomes a std::string because two plain character pointers cannot be added
    // with "+".
    return partnerAddress(std::string(kLarkspanQuery) + "&prompt=sso",
                          "&rememberMe=true&localeId=" + localeIdentifier());
}

std::optional<std::string> VPPTUtilHelper::getLarkspanGoogleURL()
{
    return partnerAddress(std::string(kLarkspanQuery) + "&selected_entrance=google");
}

std::optional<std::string> VPPTUtilHelper::getLarkspanForgotPasswordURL(bool byNumber)
{
    return partnerAddress(kLarkspanQuery, forgotPasswordSuffix(byNumber));
}

std::optional<std::string> VPPTUtilHelper::getLarkspanLoginURL()
{
    // Spells out its own query instead of using kLarkspanQuery, so a change to the shared
    // parameters, such as the brand ID, has to be made here as well. The locale travels as
    // ui_locales here, but as localeId in the single sign-on address.
    return partnerAddress("/restapi/oauth/authorize?client_id=Rw72hd9Jx514aTE903c26118d4F7BC2eefDA9Cb5F"
                          "&response_type=code&state={state}&brand_id=1210&redirect_uri=velals%3A%2F%2Fopen"
                          "&display=touch",
                          "&ui_locales=" + localeIdentifier() + "&ui_options=external_popup&force=true");
}

std::optional<std::string> VPPTUtilHelper::getMerrinSSOURL()
{
    // Kept apart from kMerrinQuery because it asks for display=page where the shared query asks
    // for display=touch.
    return partnerAddress("/restapi/oauth/authorize?client_id=Pb5u_kWnHs8Lq0YdJe6tMg&state={state}"
                          "&response_type=code&redirect_uri=velamerrin%3A%2F%2Fopen&display=page&brand_id=3420"
                          "&selected_entrance=sso");
}

std::optional<std::string> VPPTUtilHelper::getMerrinGoogleURL()
{
    return partnerAddress(std::string(kMerrinQuery) + "&selected_entrance=google");
}

std::optional<std::string> VPPTUtilHelper::getMerrinForgotPasswordURL(bool byNumber)
{
    return partnerAddress(kMerrinQuery, forgotPasswordSuffix(byNumber));
}

std::optional<std::string> VPPTUtilHelper::getBrisanSSOURL()
{
    return partnerAddress("/restapi/oauth/authorize?client_id=Tq4mWc9LzR2pHx7bN1vKdA&state={state}"
                          "&response_type=code&redirect_uri=velabrisan%3A%2F%2Fopen&display=touch&brand_id=7310"
                          "&prompt=sso");
}

std::optional<std::string> VPPTUtilHelper::getBrisanGoogleURL()
{
    return partnerAddress("/restapi/oauth/authorize?client_id=Tq4mWc9LzR2pHx7bN1vKdA&state={state}&brand_id=7310"
                          "&response_type=code&redirect_uri=velabrisan%3A%2F%2Fopen&display=touch"
                          "&selected_entrance=google");
}

std::optional<std::string> VPPTUtilHelper::getBrisanForgotPasswordURL(bool byNumber)
{
    return partnerAddress("/restapi/oauth/authorize?client_id=Tq4mWc9LzR2pHx7bN1vKdA&brand_id=7310"
                          "&response_type=code&redirect_uri=velabrisan%3A%2F%2Fopen&display=touch",
                          forgotPasswordSuffix(byNumber));
}

std::optional<std::string> VPPTUtilHelper::getOXSSOURL()
{
    return partnerAddress("/restapi/oauth/authorize?client_id=ymvo3Ter9Kb7WpXa4S-dNc&brand_id=7710"
                          "&response_type=code&redirect_uri=velaox%3A%2F%2Fopen&prompt=sso");
}

std::optional<std::string> VPPTUtilHelper::getOXGoogleURL()
{
    return partnerAddress("/restapi/oauth/authorize?client_id=ymvo3Ter9Kb7WpXa4S-dNc&state={state}&brand_id=7710"
                          "&response_type=code&redirect_uri=velaox%3A%2F%2Fopen&display=touch"
                          "&selected_entrance=google");
}

std::optional<std::string> VPPTUtilHelper::getOXForgotPasswordURL(bool byNumber)
{
    return partnerAddress("/restapi/oauth/authorize?client_id=ymvo3Ter9Kb7WpXa4S-dNc&brand_id=7710"
                          "&response_type=code&redirect_uri=velaox%3A%2F%2Fopen&display=touch",
                          forgotPasswordSuffix(byNumber));
}
