#pragma once
// Methods: the attribute callback (label, class bit, access, validity), and
// the frame every compiled body runs in: a runtime from the host, begun,
// the statements under the method-abort handler, ended, deleted.
#include <cstdint>
#include <span>

#include "core/CalculationView.h"

namespace dtm {

class MethodRun;

// The statements of one method, run through `MethodRun`.
using MethodStatements = void (*)(MethodRun& run);

struct MethodRow {
    MethodId item;
    const char* label;
    int32_t classBit;
    enumDDAccessType access;
    MethodStatements statements;
};

// What a body's statements do with the method runtime, naming items through
// the catalogue's constants. Every send is a checked send: a failed one
// reports the failure and aborts the method unless the run continues on
// command failure.
class MethodRun {
public:
    MethodRun(const CalculationView& calc, CMethodRuntime& runtime, int startArgument,
              bool continueOnCommandFailure)
        : m_calc(calc),
          m_runtime(runtime),
          m_startArgument(startArgument),
          m_continueOnCommandFailure(continueOnCommandFailure) {}

    int startArgument() const { return m_startArgument; }

    int32_t readInt(VariableId variable);
    int32_t readLong(VariableId variable);
    double readFloat(VariableId variable);
    void assignInt(VariableId variable, int32_t value);
    void assignLong(VariableId variable, int32_t value);
    void copy(VariableId destination, VariableId source);
    void commit();
    void sendRead(CommandId command);
    void sendWrite(CommandId command);
    // A write that a restore must not stop at: a failure is reported as a
    // checked send reports it, but the method goes on.
    void sendWriteNoAbort(CommandId command);
    // requestAbort, then the method abort.
    [[noreturn]] void abort();
    void addAbortMethod(MethodId method);
    void removeAbortMethod(MethodId method);

private:
    CStrPP nameOf(int32_t id) const;
    void checkSend();

    const CalculationView& m_calc;
    CMethodRuntime& m_runtime;
    int m_startArgument;
    bool m_continueOnCommandFailure;
};

}  // namespace dtm
