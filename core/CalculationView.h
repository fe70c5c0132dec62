#pragma once
// What the item families need of the calculation object, and the functions
// every callback shares: the definition of an item id, the shell's host, the
// item value lookup, the class and handling resets, error messages to the
// shell. The calculation object implements the view; the families and the
// validity conditions know it only through this interface.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"
#include "core/Catalog.h"
#include "core/TempObjectList.h"
#include "shellapi/ModuleInterfaces.h"

namespace dtm {

class CalculationView {
public:
    // The definition of an item id, null before the catalogue is built or for
    // an id outside 1 to 1546.
    virtual const CDDDefinition* definition(int32_t id) const = 0;
    // The shell's host, null before init and after exit.
    virtual CCalculationHost* host() const = 0;
    // The validity of a method object, as the shell's validity request
    // answers it (method callbacks store it).
    virtual bool calculateMethodValidity(int32_t context, CDDObject* object) = 0;

protected:
    ~CalculationView() = default;
};

// Item value lookup: a fresh getCatalog and getItemValue for the item, the
// value adopted by the request's list. Null when there is no host, no
// catalogue or the shell returns nothing.
const CDDCommonVariant* lookupValue(const CalculationView& calc, int32_t context, int32_t id, CTempObjectList& list);

// Sends ":   0,  0 : " and the text to the shell's message sink, when there is
// a host.
void reportError(const CalculationView& calc, const CStrPP& text);

// The resets every variable and method callback makes before setting its own
// class bits and handling.
void clearVariableClassBits(CDDVariableClass* classInfo);
void clearMethodClassBits(CDDMethodClass* classInfo);
void clearVariableHandling(CDDVariable* variable);

// An item's attribute callback: the interpreter of the item's family and the
// item's row in that family's table.
struct AttributeCallback {
    using Run = CDDObject* (*)(CalculationView& calc, int32_t context, CDDObject* object, const void* row);
    Run run = nullptr;
    const void* row = nullptr;
    explicit operator bool() const { return run != nullptr; }
};

// A method's compiled body: runs in the body frame and returns endMethod's
// result.
struct MethodBody {
    using Run = int (*)(CalculationView& calc, int32_t context, CDDObject* object, int startArgument,
                        bool continueOnCommandFailure, const void* row);
    Run run = nullptr;
    const void* row = nullptr;
    explicit operator bool() const { return run != nullptr; }
};

// Every item's attribute callback and every method's body, by item id. An
// item given twice keeps its first entry; the second is noted as a conflict.
class ItemRegistry {
public:
    static constexpr std::size_t kTableSize = static_cast<std::size_t>(kItemCount) + 1;

    void addCallback(int32_t id, AttributeCallback callback);
    void addBody(int32_t id, MethodBody body);

    const AttributeCallback& callback(int32_t id) const;
    const MethodBody& body(int32_t id) const;
    // Ids given twice (callbacks or bodies), in the order noticed.
    const std::vector<int32_t>& conflicts() const { return m_conflicts; }

    // Keeps what a family prepared for its callbacks (rows with their
    // conditions compiled) as long as the registry lives.
    template <typename T>
    const T& keep(T value) {
        auto held = std::make_shared<const T>(std::move(value));
        m_kept.push_back(held);
        return *held;
    }

private:
    std::array<AttributeCallback, kTableSize> m_callbacks{};
    std::array<MethodBody, kTableSize> m_bodies{};
    std::vector<int32_t> m_conflicts;
    std::vector<std::shared_ptr<const void>> m_kept;
};

}  // namespace dtm
