/*
 * Converts the elements of an input box to JSON text and back. Writing sends each element through
 * inputDraftEntry; reading parses the text and sends each entry through inputDraftElement, which
 * refuses incomplete ones. Those two functions must agree on the key and type names, because a
 * mismatch makes the reader drop the element without any error.
 */
#include "chatwindows/inputbox/InputDraft.h"

#include <json/json.h>

#include <cmath>
#include <exception>
#include <memory>

namespace input_draft {

namespace {

// An exclusive limit, applied only when reading.
constexpr int kInputDraftEmojiCount = 20;

Json::Value inputDraftEntry(const Element& element)
{
    if (element.kind == Element::Kind::Text)
        return Json::Value(element.text);
    Json::Value entry(Json::objectValue);
    switch (element.kind) {
    case Element::Kind::At:
        entry["type"] = "at";
        entry["name"] = element.text;
        entry["jid"] = element.jid;
        break;
    case Element::Kind::Emoji:
        entry["type"] = "emoji";
        // The index must not be negative here: -1 would be written as 4294967295, which the reader
        // then drops.
        entry["index"] = Json::UInt(element.index);
        break;
    // Text has already returned above, so File is the only kind left for this branch.
    default:
        entry["type"] = "file";
        entry["path"] = element.text;
        break;
    }
    return entry;
}

const Json::Value* inputDraftMember(const Json::Value& entry, std::string_view key)
{
    // Passing both ends means the key needs no terminator. The entry must be an object, which
    // inputDraftElement checks before any lookup.
    return entry.find(key.data(), key.data() + key.size());
}

std::string inputDraftString(const Json::Value& entry, std::string_view key)
{
    const Json::Value* value = inputDraftMember(entry, key);
    // A missing member and one of the wrong type both give an empty string, so callers need a
    // single test.
    return value && value->isString() ? value->asString() : std::string();
}

// The index as a number's integer value would give it; nil outside the table.
std::optional<int> inputDraftIndex(const Json::Value& entry)
{
    const Json::Value* value = inputDraftMember(entry, "index");
    if (!value || !value->isNumeric())
        return std::nullopt;
    const double number = std::trunc(value->asDouble());
    // Checked before the cast, as converting an out-of-range double to int is undefined. With the
    // fraction cut off, 19.9 passes as 19 and 20 is refused; the negated form also refuses NaN.
    if (!(number >= 0 && number < kInputDraftEmojiCount))
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<Element> inputDraftElement(const Json::Value& entry)
{
    if (entry.isString())
        return Element { Element::Kind::Text, entry.asString(), {}, 0 };
    if (!entry.isObject())
        return std::nullopt;
    const std::string type = inputDraftString(entry, "type");
    if (type == "at") {
        Element mention { Element::Kind::At, inputDraftString(entry, "name"), inputDraftString(entry, "jid"), 0 };
        if (mention.text.empty() || mention.jid.empty())
            return std::nullopt;
        return mention;
    }
    if (type == "emoji") {
        const auto index = inputDraftIndex(entry);
        if (!index)
            return std::nullopt;
        return Element { Element::Kind::Emoji, {}, {}, *index };
    }
    if (type == "file") {
        Element file { Element::Kind::File, inputDraftString(entry, "path"), {}, 0 };
        if (file.text.empty())
            return std::nullopt;
        return file;
    }
    return std::nullopt;
}

} // namespace

std::string write(const std::vector<Element>& elements)
{
    if (elements.empty())
        return {};
    Json::Value entries(Json::arrayValue);
    for (const Element& element : elements)
        entries.append(inputDraftEntry(element));
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // Texts go out as they are, so that what was read writes back the same.
    builder["emitUTF8"] = true;
    return Json::writeString(builder, entries);
}

std::optional<std::vector<Element>> read(std::string_view draft)
{
    if (draft.empty())
        return std::nullopt;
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
    std::vector<Element> elements;
    for (const Json::Value& entry : root)
        if (auto element = inputDraftElement(entry))
            elements.push_back(std::move(*element));
    // An array with no usable entry gives an empty list, not nil. Since no elements are written as
    // an empty string, they read back as nil.
    return elements;
}

} // namespace input_draft
