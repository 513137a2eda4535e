#pragma once

// The KWM partner's legal pages, which the KWM edition links to from the
// sign-in window and from About.
namespace kwm_partner {

// Opens the partner's privacy page ("/legal/privacy") in the default browser.
void openPrivacyPage();
// Opens the partner's terms of service ("/legal/kwm-tos") in the default browser.
void openTermsPage();

} // namespace kwm_partner
