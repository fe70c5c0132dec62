#pragma once
// Methods: the attribute callback (label, class bit, access, validity), and
// the frame every compiled body runs in: a runtime from the host, begun,
// the statements under the method-abort handler, ended, deleted.
#include <cstdint>
#include <span>

#include "core/AttributeCalculation.h"

namespace dtm {

class MethodRun;

// The statements of one method, run through `MethodRun`.
using MethodStatements = void (*)(MethodRun& run);

struct MethodRow {
    int32_t id;
    const char* name;
    const char* label;
    int32_t classBit;
    enumDDAccessType access;
    MethodStatements statements;
};

// What a body's statements do with the method runtime. Items are named by
// their catalogue names; every send is a checked send, and a failed one
// aborts the method unless the run continues on command failure.
class MethodRun {
public:
    MethodRun(const CAttributeCalculation& calc, CMethodRuntime& runtime, bool continueOnCommandFailure)
        : m_calc(calc), m_runtime(runtime), m_continueOnCommandFailure(continueOnCommandFailure) {}

    int32_t readInt(const char* variable);
    int32_t readLong(const char* variable);
    double readFloat(const char* variable);
    void assignInt(const char* variable, int32_t value);
    void assignLong(const char* variable, int32_t value);
    void copy(const char* destination, const char* source);
    void commit();
    void sendRead(const char* command);
    void sendWrite(const char* command);
    // requestAbort, then the method abort.
    [[noreturn]] void abort();
    void addAbortMethod(const char* method);
    void removeAbortMethod(const char* method);

private:
    CStrPP nameOf(const char* item) const;
    void checkSend();

    const CAttributeCalculation& m_calc;
    CMethodRuntime& m_runtime;
    bool m_continueOnCommandFailure;
};

}  // namespace dtm
