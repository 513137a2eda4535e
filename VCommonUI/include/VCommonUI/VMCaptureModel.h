#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

// One thing the user may capture and share: a screen or a window, with its
// picture, where it is and whose it is.
class VMCaptureModel : public base::Object {
public:
    enum ModelType { kModelTypeScreen = 0, kModelTypeWindow = 1 };

    static std::shared_ptr<VMCaptureModel> create() { return std::shared_ptr<VMCaptureModel>(new VMCaptureModel()); }

    const std::string& name() const { return m_fields.name; }
    void setName(std::string name) { m_fields.name = std::move(name); }
    int32_t modelType() const { return m_fields.modelType; }
    void setModelType(int32_t type) { m_fields.modelType = type; }
    const ui::Rect& frame() const { return m_fields.frame; }
    void setFrame(const ui::Rect& frame) { m_fields.frame = frame; }
    int32_t order() const { return m_fields.order; }
    void setOrder(int32_t order) { m_fields.order = order; }
    const ui::ImageRef& image() const { return m_fields.image; }
    void setImage(ui::ImageRef image) { m_fields.image = std::move(image); }
    int32_t PID() const { return m_fields.PID; }
    void setPID(int32_t pid) { m_fields.PID = pid; }
    const std::string& appName() const { return m_fields.appName; }
    void setAppName(std::string name) { m_fields.appName = std::move(name); }
    const std::string& windowName() const { return m_fields.windowName; }
    void setWindowName(std::string name) { m_fields.windowName = std::move(name); }
    // The screen's number; 0 for what is not a screen.
    uint32_t displayID() const { return m_fields.displayID; }
    void setDisplayID(uint32_t displayId) { m_fields.displayID = displayId; }
    // The window's number; 0 for what is not a window.
    uint32_t windowID() const { return m_fields.windowID; }
    void setWindowID(uint32_t windowId) { m_fields.windowID = windowId; }
    int32_t level() const { return m_fields.level; }
    void setLevel(int32_t level) { m_fields.level = level; }
    double alphaValue() const { return m_fields.alphaValue; }
    void setAlphaValue(double alpha) { m_fields.alphaValue = alpha; }

protected:
    VMCaptureModel() = default;
    // Takes every field of another model (models made from a capture model).
    void copyCaptureFields(const VMCaptureModel& other) { m_fields = other.m_fields; }

private:
    struct Fields {
        std::string name;
        int32_t modelType { kModelTypeScreen };
        ui::Rect frame;
        int32_t order { 0 };
        ui::ImageRef image;
        int32_t PID { 0 };
        std::string appName;
        std::string windowName;
        uint32_t displayID { 0 };
        uint32_t windowID { 0 };
        int32_t level { 0 };
        double alphaValue { 1.0 };
    };
    Fields m_fields;
};
