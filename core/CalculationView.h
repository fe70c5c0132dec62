#pragma once
// What the item families need of the calculation object, and the functions
// every callback shares: the definition of an item id, the shell's host, the
// item value lookup, the class and handling resets, error messages to the
// shell. The calculation object implements the view; the families and the
// validity conditions know it only through this interface.
#include <array>
#include <cassert>
#include <cstdint>
#include <span>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"
#include "core/Catalog.h"
#include "core/Formula.h"
#include "core/TempObjectList.h"
#include "shellapi/ModuleInterfaces.h"

namespace dtm {

class CalculationView {
public:
    // The definition of an item id, null before the catalogue is built or for
    // an id outside 1 to 1546.
    virtual const CDDDefinition* definition(int32_t id) const = 0;
    // Whether the definitions exist. The catalogue build makes all 1546 of
    // them or none (a build that fails leaves none), and once made they stay
    // unchanged until the calculation object goes.
    virtual bool hasDefinitions() const = 0;
    // The definition of an item that item code names: a menu entry, an edit
    // action, a relation's variable, a collection's member, an array's
    // element, a command's data item. Item code runs only once the
    // definitions exist: the routing runs an item's callback or body only
    // when hasDefinitions() holds, and the catalogue build registers its sets
    // only after making them. So the definition of every item exists here.
    const CDDDefinition& definitionOf(ItemId item) const { return definitionOf(item.id); }
    const CDDDefinition& definitionOf(int32_t id) const {
        const CDDDefinition* found = definition(id);
        assert(found && "item code runs only once the definitions exist");
        return *found;
    }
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

// Whether a condition holds, each of its item occurrences one lookup as
// above, adopted by the request's list. The empty condition does not hold.
bool holds(const Condition& condition, const CalculationView& calc, int32_t context, CTempObjectList& list);

// Every item's attribute callback and every method's body, by item id: a
// table of fixed size that the item folders fill from their constant rows
// without allocating. An item given twice keeps its first entry; the second
// is noted as a conflict (the first few ids, and how many).
class ItemRegistry {
public:
    static constexpr std::size_t kTableSize = static_cast<std::size_t>(kItemCount) + 1;
    static constexpr std::size_t kConflictsKept = 8;

    void clear() noexcept;
    void addCallback(int32_t id, AttributeCallback callback) noexcept;
    void addBody(int32_t id, MethodBody body) noexcept;

    const AttributeCallback& callback(int32_t id) const noexcept;
    const MethodBody& body(int32_t id) const noexcept;
    // Ids given twice (callbacks or bodies), in the order noticed: the first
    // kConflictsKept of them; conflictCount() counts all.
    std::span<const int32_t> conflicts() const noexcept;
    std::size_t conflictCount() const noexcept { return m_conflictCount; }

private:
    void noteConflict(int32_t id) noexcept;

    std::array<AttributeCallback, kTableSize> m_callbacks{};
    std::array<MethodBody, kTableSize> m_bodies{};
    std::array<int32_t, kConflictsKept> m_conflicts{};
    std::size_t m_conflictCount = 0;
};

}  // namespace dtm
