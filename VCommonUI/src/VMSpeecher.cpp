/*
 * Records the strings it is asked to speak, logs them and passes them to an optional listener. The
 * record is shared by the whole process and guarded by a mutex.
 */
#include "VCommonUI/VMSpeecher.h"

#include <memory>
#include <mutex>

#include "base/Log.h"
#include "base/Singleton.h"

namespace {

struct SpeechRecord {
    std::mutex mutex;
    std::vector<std::string> spoken;
    VMSpeecher::Listener listener;
};

SpeechRecord* record()
{
    static base::Singleton<SpeechRecord> instance([] { return std::make_shared<SpeechRecord>(); });
    return instance.get();
}

void speak(std::string_view text)
{
    auto* speech = record();
    // Empty text is neither recorded, logged nor reported.
    if (text.empty() || !speech)
        return;
    VMSpeecher::Listener listener;
    {
        std::lock_guard lock(speech->mutex);
        speech->spoken.emplace_back(text);
        // Copied under the lock, so a speak already past this point still calls the old listener
        // after setListener replaces it.
        listener = speech->listener;
    }
    base::Log::info("speech", text);
    // Called outside the lock, so that a listener may speak or read the record.
    if (listener)
        listener(std::string(text));
}

} // namespace

// Both entry points take the same path and leave the same record.
void VMSpeecher::speakString(std::string_view text) { speak(text); }

void VMSpeecher::speakStringWithSynthesizer(std::string_view text) { speak(text); }

std::vector<std::string> VMSpeecher::spokenStrings()
{
    auto* speech = record();
    if (!speech)
        return {};
    std::lock_guard lock(speech->mutex);
    return speech->spoken;
}

// The listener stays in place.
void VMSpeecher::clearSpokenStrings()
{
    if (auto* speech = record()) {
        std::lock_guard lock(speech->mutex);
        speech->spoken.clear();
    }
}

void VMSpeecher::setListener(Listener listener)
{
    if (auto* speech = record()) {
        std::lock_guard lock(speech->mutex);
        speech->listener = std::move(listener);
    }
}
