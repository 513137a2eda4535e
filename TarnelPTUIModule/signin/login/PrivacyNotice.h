#pragma once

#include <memory>
#include <string>

#include "ui/Alert.h"
#include "ui/TextField.h"

// The Pelto edition's notice of its updated privacy policy: "Notice" with
// "Agree" and "Disagree", the text in a selectable field whose two names
// link to the edition's pages.
std::shared_ptr<ui::Alert> makePrivacyNoticeAlert();
// Fills the field with the notice's text and links.
void configureTextFieldString(const ui::TextFieldRef& field);

// The pages the notice links to, on the edition's web site (the service's address).
inline constexpr const char* kPrivacyPolicyPath = "/PrivacyPolicy.html";
inline constexpr const char* kTermsAndConditionsPath = "/TermsAndConditions.html";
