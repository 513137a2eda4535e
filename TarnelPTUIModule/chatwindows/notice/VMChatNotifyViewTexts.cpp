/*
 * Picks the localised sentence for the two decryption notices, which notifyPlainText puts in the
 * bar; another type gives an empty string.
 */
#include "chatwindows/VMChatNotifyView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"

namespace {
constexpr uint64_t kDecryptGeneric = 13;
constexpr uint64_t kDecryptNamed = 14;
} // namespace

std::string VMChatNotifyView::decryptionText(uint64_t type, const std::string& name)
{
    if (type == kDecryptGeneric)
        return VPBundleHelper::localizedString("LN_Decrypt_message_39867");
    if (type != kDecryptNamed)
        return {};
    // Without a name the sentence speaks of some group member instead, so the placeholder below is
    // not filled with an empty string.
    if (name.empty())
        return VPBundleHelper::localizedString("To decrypt the messages, at least one group member must be online and "
                                               "a decryption key must be available.");
    return base::stringWithFormat(VPBundleHelper::localizedString("To decrypt the messages, %@ must be online and a "
                                                                  "decryption key must be available."),
                                  { name });
}
