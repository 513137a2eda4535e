#pragma once

#include <map>
#include <string>
#include <vector>

#include "VCommonUI/VMAuthentication.h"

// A backend that runs nothing: it writes each privileged request to its log
// and answers what was scripted for it (0 by default), so that tests and the
// stand-in host can play a granted, refused or failing password prompt.
// Log lines: "authorize <tool> | <prompt>", "execute <tool> <arg>...",
// "signal <pid> <signal> | <prompt>", "script <text>".
class VMAuthenticationRecorder final : public VMAuthenticationBackend {
public:
    std::vector<std::string> log;
    // Answers by tool path; a tool not named answers 0.
    std::map<std::string, int32_t> authorizeAnswers;
    std::map<std::string, int32_t> executeAnswers;
    int32_t signalAnswer { 0 };
    int32_t scriptAnswer { 0 };
    std::string scriptError;

    int32_t authorize(const std::string& toolPath, const std::string& prompt) override
    {
        log.push_back("authorize " + toolPath + " | " + prompt);
        return answerFor(authorizeAnswers, toolPath);
    }
    int32_t execute(const std::string& toolPath, const std::vector<std::string>& args) override
    {
        std::string line = "execute " + toolPath;
        for (const std::string& arg : args)
            line += " " + arg;
        log.push_back(line);
        return answerFor(executeAnswers, toolPath);
    }
    int32_t sendSignal(int32_t processId, int32_t signal, const std::string& prompt) override
    {
        log.push_back("signal " + std::to_string(processId) + " " + std::to_string(signal) + " | " + prompt);
        return signalAnswer;
    }
    int32_t runScript(const std::string& script, std::string& errorDescription) override
    {
        log.push_back("script " + script);
        errorDescription = scriptError;
        return scriptAnswer;
    }

private:
    static int32_t answerFor(const std::map<std::string, int32_t>& answers, const std::string& tool)
    {
        auto found = answers.find(tool);
        return found == answers.end() ? 0 : found->second;
    }
};
