/*
 * Simulates the annotation tools of a meeting: calls are logged first and then answered from
 * fields or from m_answers. What the tool setters store, the matching getters return, with colours
 * and line widths kept per tool type. State that no interface call changes, such as undo and redo
 * availability, comes from the lower-case setters named in the table of own answers. SaveSnapshot
 * is the one call with an effect outside the object, since it writes a real PNG file.
 */
#include "sim/SimAnnotation.h"

#include <fstream>
#include <string>

#include "qorlib/QorStringConvert.h"
#include "ui/BitmapImageRep.h"

namespace sim {

namespace {

// What the annotation answers from its own state.
const OwnAnswers& simAnnotationOwnAnswers()
{
    // Built once, on the first call, and shared by all SimAnnotation objects. A field entry
    // carries the setter to use instead of a set answer; a call entry has none to offer.
    static const OwnAnswers table("annotation", {
        answeredByCall<&IQorAnnotationAPI::SetToolType>(),
        answeredByField<&IQorAnnotationAPI::GetToolType>("SetToolType(...)"),
        answeredByCall<&IQorAnnotationAPI::SetToolColor>(),
        answeredByField<&IQorAnnotationAPI::GetToolColor>("SetToolColor(...)"),
        answeredByCall<&IQorAnnotationAPI::SetToolLineWidth>(),
        answeredByField<&IQorAnnotationAPI::GetToolLineWidth>("SetToolLineWidth(...)"),
        answeredByCall<&IQorAnnotationAPI::SetTextFont>(),
        answeredByField<&IQorAnnotationAPI::GetTextFont>("textFont()"),
        answeredByField<&IQorAnnotationAPI::HasImprint>("setImprint(...)"),
        answeredByField<&IQorAnnotationAPI::CanUndoRedo>("setUndoRedo(...)"),
        answeredByField<&IQorAnnotationAPI::GetComposerVersion>("setComposerVersion(...)"),
        answeredByField<&IQorAnnotationAPI::GetComposerState>("setComposerState(...)"),
        answeredByField<&IQorAnnotationAPI::GetRemoteComposerInfo>("setRemoteComposer(...)"),
        answeredByCall<&IQorAnnotationAPI::SaveSnapshot>(),
    });
    return table;
}

// A small picture standing for the drawing: 4 x 4 transparent pixels.
bool writeSnapshot(const std::string& path)
{
    auto bitmap = ui::BitmapImageRep::create(4, 4);
    // A failed bitmap and a failed encoding both end as an empty optional, so the one check below
    // covers them before any file is created or truncated.
    const auto png = bitmap ? bitmap->representationUsingType(ui::BitmapImageRep::FileType::PNG) : std::nullopt;
    if (!png)
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    // A file that couldn't be opened leaves the stream failed, the write then does nothing, and
    // this gives false.
    return static_cast<bool>(file);
}

} // namespace

// The index goes into the recorder's name to tell several annotations apart in one log: index 2
// logs as "annotation 2".
SimAnnotation::SimAnnotation(CallLog& log, int32_t index)
    : m_recorder(log, "annotation " + std::to_string(index))
    , m_answers(simAnnotationOwnAnswers())
{
}

bool SimAnnotation::IsAbleToHideSystemCursor(int32_t* value)
{
    const bool answer = logAndAnswer<&IQorAnnotationAPI::IsAbleToHideSystemCursor>(m_recorder, m_answers, value);
    // Written after the answer is taken, so m_cursorMustShow decides the value whatever the call
    // returns. A null pointer is accepted.
    if (value)
        *value = m_cursorMustShow ? 1 : 0;
    return answer;
}

uint32_t SimAnnotation::GetWbContentWindow()
{
    return logAndAnswer<&IQorAnnotationAPI::GetWbContentWindow>(m_recorder, m_answers);
}

bool SimAnnotation::IsSharingWhiteboard()
{
    return logAndAnswer<&IQorAnnotationAPI::IsSharingWhiteboard>(m_recorder, m_answers);
}

void SimAnnotation::SetToolType(int32_t type)
{
    m_recorder.log<&IQorAnnotationAPI::SetToolType>(type);
    m_toolType = type;
}

bool SimAnnotation::GetToolType(int32_t& type)
{
    m_recorder.log<&IQorAnnotationAPI::GetToolType>();
    type = m_toolType;
    return true;
}

void SimAnnotation::SetToolColor(int32_t type, int64_t color)
{
    m_recorder.log<&IQorAnnotationAPI::SetToolColor>(type, color);
    // Stored under the type passed in, which need not be the current tool; m_toolType is neither
    // read nor changed.
    m_colors[type] = color;
}

// A tool whose colour was never set has none to answer.
bool SimAnnotation::GetToolColor(int32_t type, int64_t& color)
{
    m_recorder.log<&IQorAnnotationAPI::GetToolColor>(type);
    const auto found = m_colors.find(type);
    // The caller's `color` keeps its old value here, so it must look at the result before using
    // it.
    if (found == m_colors.end())
        return false;
    color = found->second;
    return true;
}

int32_t SimAnnotation::SetToolLineWidth(int32_t type, int32_t width)
{
    m_recorder.log<&IQorAnnotationAPI::SetToolLineWidth>(type, width);
    // A width of zero or less is logged but refused, and the earlier width stays. After a width of
    // 5, setting 0 returns 0 and GetToolLineWidth still gives 5.
    if (width <= 0)
        return 0;
    m_lineWidths[type] = width;
    return 1;
}

bool SimAnnotation::GetToolLineWidth(int32_t type, int32_t& width)
{
    m_recorder.log<&IQorAnnotationAPI::GetToolLineWidth>(type);
    const auto found = m_lineWidths.find(type);
    if (found == m_lineWidths.end())
        return false;
    width = found->second;
    return true;
}

void SimAnnotation::SetTextFont(const QorString& name, int32_t size, int64_t color, int32_t italic, float weight)
{
    m_recorder.log<&IQorAnnotationAPI::SetTextFont>(name, size, color, italic, weight);
    // All five parts are replaced together; GetTextFont hands back the same five.
    m_textFont = { std::string(name.view()), size, color, italic, weight };
}

void SimAnnotation::GetTextFont(QorString& name, int32_t& size, int64_t& color, int32_t& italic, float& weight)
{
    m_recorder.log<&IQorAnnotationAPI::GetTextFont>();
    name = QorString(m_textFont.name.c_str());
    size = m_textFont.size;
    color = m_textFont.color;
    italic = m_textFont.italic;
    weight = m_textFont.weight;
}

// Undo, Redo and the three clearing calls are only logged. They don't touch m_canUndo or
// m_canRedo, so a test that expects a change after them must call setUndoRedo itself.
void SimAnnotation::Undo() { m_recorder.log<&IQorAnnotationAPI::Undo>(); }
void SimAnnotation::Redo() { m_recorder.log<&IQorAnnotationAPI::Redo>(); }
void SimAnnotation::ClearAll() { m_recorder.log<&IQorAnnotationAPI::ClearAll>(); }
void SimAnnotation::ClearMine() { m_recorder.log<&IQorAnnotationAPI::ClearMine>(); }
void SimAnnotation::ClearOthers() { m_recorder.log<&IQorAnnotationAPI::ClearOthers>(); }

void SimAnnotation::HasImprint(bool& flag)
{
    m_recorder.log<&IQorAnnotationAPI::HasImprint>();
    flag = m_imprint;
}

// Called by the test side, not through the interface, so it leaves no line in the log.
void SimAnnotation::setUndoRedo(bool canUndo, bool canRedo)
{
    m_canUndo = canUndo;
    m_canRedo = canRedo;
}

bool SimAnnotation::CanUndoRedo(bool& canUndo, bool& canRedo)
{
    m_recorder.log<&IQorAnnotationAPI::CanUndoRedo>();
    canUndo = m_canUndo;
    canRedo = m_canRedo;
    return true;
}

void SimAnnotation::GetComposerVersion(int64_t& version)
{
    m_recorder.log<&IQorAnnotationAPI::GetComposerVersion>();
    version = m_composerVersion;
}

void SimAnnotation::GetComposerState(int32_t& state)
{
    m_recorder.log<&IQorAnnotationAPI::GetComposerState>();
    state = m_composerState;
}

void SimAnnotation::GetRemoteComposerInfo(int32_t& info, int32_t& remote)
{
    m_recorder.log<&IQorAnnotationAPI::GetRemoteComposerInfo>();
    // Only `remote` can be scripted; `info` is 0 in every answer.
    info = 0;
    remote = m_remoteComposer;
}

// The log line shows the path as text; the typed argument keeps its bytes.
void SimAnnotation::SaveSnapshot(const std::vector<uint8_t>& path)
{
    // The path arrives as UTF-32LE bytes, four to a character, so "A" is 41 00 00 00. The
    // conversion gives no text for bytes that don't fit, and the log then shows a fixed note in
    // its place.
    const auto text = qor_utf32le_to_utf8(path);
    m_recorder.logWithText<&IQorAnnotationAPI::SaveSnapshot>(text ? quoted(*text) : "(not UTF-32LE text)", path);
    // m_lastSnapshotPath changes only once the file is written. An unreadable path, an empty one
    // or a failed write keeps the previous path, and the caller isn't told, as the call returns
    // nothing.
    if (text && !text->empty() && writeSnapshot(*text))
        m_lastSnapshotPath = *text;
}

} // namespace sim
