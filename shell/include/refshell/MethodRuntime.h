#pragma once
// The reference shell's method runtime over its simulated device: a read
// command copies the device's values of the command's reply variables into
// the shell, a write command copies the shell's values of its request
// variables to the device. Assignments stay pending until commitValues.
#include <map>
#include <string>
#include <vector>

#include "refshell/ReferenceShell.h"

namespace refshell {

class MethodRuntime : public CMethodRuntime {
public:
    MethodRuntime(ReferenceShell& shell, int32_t context);
    ~MethodRuntime() override;

    void beginMethod(int32_t context, CCalculationHost* host, const CDDDefinition& method,
                     int32_t startArgument) override;
    int32_t endMethod() override;
    void abortMethod(int32_t code) override;
    bool lastCommandFailed() override;
    void reportCommandFailure(int32_t code) override;
    bool addAbortMethod(const CStrPP& method) override;
    float getFloatValue(const CStrPP& item) override;
    bool assignInt(const CStrPP& item, int32_t value) override;
    int32_t getIntValue(const CStrPP& item) override;
    bool assignLong(const CStrPP& item, int32_t value) override;
    int32_t getLongValue(const CStrPP& item) override;
    void requestAbort() override;
    bool removeAbortMethod(const CStrPP& method) override;
    void commitValues() override;
    bool assignVariable(const CStrPP& destination, const CStrPP& source) override;
    void sendReadCommand(const CStrPP& command) override;
    void sendWriteCommand(const CStrPP& command) override;

private:
    CDDCommonVariant current(const std::string& name) const;
    void send(const std::string& command, bool write);

    ReferenceShell& m_shell;
    int32_t m_context;
    std::map<std::string, CDDCommonVariant> m_pending;
    std::vector<std::string> m_abortMethods;
    bool m_lastFailed = false;
    bool m_aborted = false;
    bool m_abortRequested = false;
    int32_t m_abortCode = 0;
};

}  // namespace refshell
