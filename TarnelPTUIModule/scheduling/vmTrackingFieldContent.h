/*
 * Carries the values of one tracking field between the code that fills them in and the rows that
 * show them. Setters take their text by value and move it into place, and nothing is checked or
 * split here.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

// One tracking field on the window side: its id, its name, the values
// offered, the value chosen for the meeting and whether one is required.
class vmTrackingFieldContent : public base::Object {
public:
    // The way in from outside, since the constructor is protected. The new object has no texts and
    // is not required.
    static std::shared_ptr<vmTrackingFieldContent> create();

    // The text getters return references into the object, valid only while it lives and changed by
    // the next set.
    const std::optional<std::string>& id() const { return m_id; }
    void setId(std::optional<std::string> id) { m_id = std::move(id); }
    const std::optional<std::string>& trackingField() const { return m_trackingField; }
    void setTrackingField(std::optional<std::string> field) { m_trackingField = std::move(field); }
    const std::optional<std::string>& trackingValue() const { return m_trackingValue; }
    void setTrackingValue(std::optional<std::string> value) { m_trackingValue = std::move(value); }
    // No value at all (nullopt) and an empty text are different states here.
    const std::optional<std::string>& mtValue() const { return m_mtValue; }
    void setMtValue(std::optional<std::string> value) { m_mtValue = std::move(value); }
    bool required() const { return m_required; }
    void setRequired(bool required) { m_required = required; }

protected:
    vmTrackingFieldContent() = default;

private:
    std::optional<std::string> m_id;
    std::optional<std::string> m_trackingField;
    std::optional<std::string> m_trackingValue;
    std::optional<std::string> m_mtValue;
    bool m_required { false };
};
