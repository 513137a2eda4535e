#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "business/IQorAnnotationAPI.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// Annotation on one share view; its calls are logged as made on
// "annotation <index>". It keeps the tool, colours, widths and text font the
// module sets and answers them back, answers the composer and undo state a
// test sets, and writes a small PNG picture where SaveSnapshot asks.
class SimAnnotation final : public IQorAnnotationAPI {
public:
    // The text font as GetTextFont answers it.
    struct TextFont {
        std::string name;
        int32_t size { 24 };
        int64_t color { 0 };
        int32_t italic { 0 };
        float weight { 0.0f };
    };

    SimAnnotation(CallLog& log, int32_t index);

    // Writes the value set by setCursorMustShow (1) or 0.
    bool IsAbleToHideSystemCursor(int32_t* value) override;
    uint32_t GetWbContentWindow() override;
    bool IsSharingWhiteboard() override;

    void SetToolType(int32_t type) override;
    bool GetToolType(int32_t& type) override;
    void SetToolColor(int32_t type, int64_t color) override;
    bool GetToolColor(int32_t type, int64_t& color) override;
    int32_t SetToolLineWidth(int32_t type, int32_t width) override;
    bool GetToolLineWidth(int32_t type, int32_t& width) override;
    void SetTextFont(const QorString& name, int32_t size, int64_t color, int32_t italic, float weight) override;
    void GetTextFont(QorString& name, int32_t& size, int64_t& color, int32_t& italic, float& weight) override;
    void Undo() override;
    void Redo() override;
    void ClearAll() override;
    void ClearMine() override;
    void ClearOthers() override;
    void HasImprint(bool& flag) override;
    bool CanUndoRedo(bool& canUndo, bool& canRedo) override;
    void GetComposerVersion(int64_t& version) override;
    void GetComposerState(int32_t& state) override;
    void GetRemoteComposerInfo(int32_t& info, int32_t& remote) override;
    // A path that is not whole UTF-32LE text ending in a NUL writes nothing.
    void SaveSnapshot(const std::vector<uint8_t>& path) override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }
    void setCursorMustShow(bool mustShow) { m_cursorMustShow = mustShow; }

    // The state the module reads back.
    int32_t toolType() const { return m_toolType; }
    TextFont& textFont() { return m_textFont; }
    void setComposerVersion(int64_t version) { m_composerVersion = version; }
    void setComposerState(int32_t state) { m_composerState = state; }
    // The second value of the remote-composer information.
    void setRemoteComposer(int32_t remote) { m_remoteComposer = remote; }
    void setUndoRedo(bool canUndo, bool canRedo);
    void setImprint(bool imprint) { m_imprint = imprint; }
    // Where the last picture was written (UTF-8); empty when none was.
    const std::string& lastSnapshotPath() const { return m_lastSnapshotPath; }

private:
    Recorder m_recorder;
    Answers m_answers;
    bool m_cursorMustShow { false };
    int32_t m_toolType { 0 };
    std::map<int32_t, int64_t> m_colors;
    std::map<int32_t, int32_t> m_lineWidths;
    TextFont m_textFont;
    int64_t m_composerVersion { 0 };
    int32_t m_composerState { 0 };
    int32_t m_remoteComposer { 0 };
    bool m_canUndo { false };
    bool m_canRedo { false };
    bool m_imprint { false };
    std::string m_lastSnapshotPath;
};

} // namespace sim
