#include "chatwindows/inputbox/InputDraft.h"

#include <json/json.h>

#include <exception>
#include <memory>

#include "VCommonUI/VMPTTokenCells.h"
#include "emoji/BuiltInEmojiCell.h"
#include "ui/FileWrapper.h"
#include "ui/Image.h"
#include "ui/TextAttachmentCell.h"

namespace input_draft {

namespace {

Json::Value tokenEntry(const ui::TextAttachment& attachment)
{
    Json::Value entry(Json::objectValue);
    const ui::TextAttachmentCell* cell = attachment.cell.get();
    if (const auto* mention = dynamic_cast<const VMPTAtUserCell*>(cell)) {
        entry["mention"] = mention->name().value_or("");
        entry["jid"] = mention->jid().value_or("");
    } else if (const auto* emoji = dynamic_cast<const VMPTEmojiCell*>(cell)) {
        entry["emoji"] = emoji->name().value_or("");
        entry["index"] = emoji->index();
        entry["byPanel"] = emoji->addByPanel();
    } else if (const auto* command = dynamic_cast<const VMPTCommandCell*>(cell)) {
        entry["command"] = command->command().value_or("");
    } else if (attachment.fileWrapper && !attachment.fileWrapper->filename().empty()) {
        entry["picture"] = attachment.fileWrapper->filename();
    }
    return entry;
}

std::string stringOf(const Json::Value& entry, const char* key)
{
    const Json::Value& value = entry[key];
    return value.isString() ? value.asString() : std::string();
}

std::optional<ui::AttributedString> tokenOf(const Json::Value& entry)
{
    if (entry["mention"].isString()) {
        auto mention = VMPTAtUserCell::create();
        mention->setName(stringOf(entry, "mention"));
        mention->setJid(stringOf(entry, "jid"));
        return mention->attachmentString();
    }
    if (entry["emoji"].isString() && entry["index"].isInt()) {
        auto emoji = built_in_emoji::makeCell(entry["index"].asInt(), stringOf(entry, "emoji"),
                                              entry["byPanel"].isBool() && entry["byPanel"].asBool());
        return emoji ? std::optional(emoji->attachmentString()) : std::nullopt;
    }
    if (entry["command"].isString()) {
        auto command = VMPTCommandCell::create();
        command->setCommand(stringOf(entry, "command"));
        return command->attachmentString();
    }
    if (entry["picture"].isString()) {
        // A picture that is gone since the draft was saved is left out.
        auto file = ui::FileWrapper::createWithPath(stringOf(entry, "picture"));
        if (!file)
            return std::nullopt;
        file->setFilename(stringOf(entry, "picture"));
        ui::TextAttachment attachment;
        attachment.fileWrapper = file;
        attachment.cell = ui::TextAttachmentCell::create(ui::Image::imageWithData(file->regularFileContents()));
        return ui::AttributedString::withAttachment(std::move(attachment));
    }
    return std::nullopt;
}

} // namespace

std::string write(const ui::AttributedString& text)
{
    if (text.empty())
        return {};
    Json::Value entries(Json::arrayValue);
    for (const auto& run : text.runs()) {
        if (!run.attributes.attachment) {
            Json::Value entry(Json::objectValue);
            entry["text"] = text.attributedSubstring(run.range).string();
            entries.append(entry);
            continue;
        }
        for (uint64_t i = 0; i < run.range.length; ++i)
            entries.append(tokenEntry(*run.attributes.attachment));
    }
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, entries);
}

std::optional<ui::AttributedString> read(const std::string& draft)
{
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    try {
        if (!reader->parse(draft.data(), draft.data() + draft.size(), &root, nullptr) || !root.isArray())
            return std::nullopt;
    } catch (const std::exception&) {
        // Too deep a nesting: the reader refuses by throwing.
        return std::nullopt;
    }
    ui::AttributedString text;
    for (const Json::Value& entry : root) {
        if (!entry.isObject())
            continue;
        if (entry["text"].isString())
            text.append(entry["text"].asString());
        else if (auto token = tokenOf(entry))
            text.append(*token);
    }
    return text;
}

} // namespace input_draft
