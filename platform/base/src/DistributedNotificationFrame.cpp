/*
 * Turns a notification into one frame, a magic line followed by tagged JSON with name, sender and
 * optional user info, and reads it back. Both directions keep the same size limit, and encoding
 * ends by decoding its own result. Failures return nullopt and leave a reason in the caller's
 * string, which may be null.
 */
#include "base/DistributedNotificationFrame.h"

#include "base/ValueJson.h"

namespace base {

namespace {

// Every frame starts with this line, so that stray datagrams are told apart at once.
constexpr std::string_view kMagic = "DNC1\n";

// Result appears in no argument, so callers must name it.
template <class Result>
std::optional<Result> fail(std::string* error, std::string reason)
{
    if (error)
        *error = std::move(reason);
    return std::nullopt;
}

} // namespace

std::optional<std::string> DistributedNotificationFrame::encode(std::string_view name, std::string_view sender,
                                                                const std::optional<Dictionary>& userInfo,
                                                                std::string* error)
{
    if (name.empty())
        return fail<std::string>(error, "no name");
    Dictionary message { { "name", std::string(name) }, { "sender", std::string(sender) } };
    if (userInfo)
        message.set("userInfo", *userInfo);
    std::string reason;
    auto json = ValueJson::encode(message, ValueJson::Style::Tagged, false, &reason);
    if (!json)
        return fail<std::string>(error, reason);
    std::string frame = std::string(kMagic) + *json;
    // The limit includes the five bytes of the magic line, so the JSON may take at most kMaxSize -
    // 5.
    if (frame.size() > kMaxSize)
        return fail<std::string>(error, std::to_string(frame.size()) + " bytes is too large");
    // A post must not succeed with a frame that every receiver would drop.
    if (!decode(frame, &reason))
        return fail<std::string>(error, "receivers could not read it: " + reason);
    return frame;
}

std::optional<Notification> DistributedNotificationFrame::decode(std::string_view frame, std::string* reason)
{
    if (frame.size() > kMaxSize)
        return fail<Notification>(reason, "larger than allowed");
    // substr stops at the end of the frame, so one shorter than the magic line simply compares
    // unequal.
    if (frame.substr(0, kMagic.size()) != kMagic)
        return fail<Notification>(reason, "not a notification");
    std::string error;
    auto value = ValueJson::decode(frame.substr(kMagic.size()), ValueJson::Style::Tagged, &error);
    if (!value)
        return fail<Notification>(reason, error);
    // Null when the JSON is not a dictionary; name is then null as well, and the check below
    // refuses the frame.
    const Dictionary* message = value->dictionary();
    const std::string* name = message ? (*message)["name"].string() : nullptr;
    const Value& sender = message ? (*message)["sender"] : Value::null();
    const Value& userInfo = message ? (*message)["userInfo"] : Value::null();
    if (!name || name->empty() || !(sender.isNull() || sender.isString()) || !(userInfo.isNull() || userInfo.isDictionary()))
        return fail<Notification>(reason, "no name, or a sender or user info of the wrong kind");
    // encode() writes a missing sender as an empty string, which becomes null again here.
    Value object = sender.string() && !sender.string()->empty() ? sender : Value::null();
    std::optional<Dictionary> info;
    if (userInfo.dictionary())
        info = *userInfo.dictionary();
    return Notification(*name, std::move(object), std::move(info));
}

} // namespace base
