#include "core/KWMPartnerLinks.h"

#include <string>

#include "ui/Workspace.h"

namespace kwm_partner {
namespace {

// The partner's site: ours to choose (the KWM meetings host is one of the sign-in sites).
constexpr const char* kKWMPartnerSite = "http://www.kwm.example";

void openPartnerPage(const char* path) { ui::Workspace::sharedWorkspace()->openURL(std::string(kKWMPartnerSite) + path); }

} // namespace

void openPrivacyPage() { openPartnerPage("/legal/privacy"); }

void openTermsPage() { openPartnerPage("/legal/kwm-tos"); }

} // namespace kwm_partner
