#pragma once
// The item families, each putting its members' callbacks into the table.
#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "core/AttributeCalculation.h"
#include "items/MenuFamily.h"
#include "items/MethodFamily.h"
#include "items/RefreshFamily.h"
#include "items/VariableFamily.h"

namespace dtm {

using CallbackTable = std::array<AttributeCallback, CAttributeCalculation::kTableSize>;

// The physical block, whose object the identification reads address.
inline constexpr int32_t kPhysicalBlockId = 47;

// Every command.
void addCommandCallbacks(CallbackTable& table);
// The physical block.
void addBlockCallbacks(CallbackTable& table);

struct CompiledVariable;

// Variable rows with the items they name resolved, built once; a row that
// names no such item, or that does not match the catalogue, is refused with
// std::invalid_argument.
class VariableTable {
public:
    explicit VariableTable(std::initializer_list<std::span<const VariableRow>> tables);
    ~VariableTable();
    VariableTable(const VariableTable&) = delete;
    VariableTable& operator=(const VariableTable&) = delete;
    void addTo(CallbackTable& table) const;

private:
    std::vector<std::unique_ptr<CompiledVariable>> m_compiled;
};

// Method rows by id: their attribute callbacks and their bodies.
class MethodTable {
public:
    explicit MethodTable(std::initializer_list<std::span<const MethodRow>> tables);
    void addTo(CallbackTable& table) const;
    bool has(int32_t id) const;
    // Runs the method's body in the body frame; the result is endMethod's.
    int execute(int32_t id, CAttributeCalculation& calc, int32_t context, CDDObject* object, int startArgument,
                bool continueOnCommandFailure, CCalculationHost* host) const;

private:
    std::array<const MethodRow*, CAttributeCalculation::kTableSize> m_byId{};
};

struct CompiledRefresh;

// Refresh relation rows with their variables resolved.
class RefreshTable {
public:
    explicit RefreshTable(std::initializer_list<std::span<const RefreshRow>> tables);
    ~RefreshTable();
    RefreshTable(const RefreshTable&) = delete;
    RefreshTable& operator=(const RefreshTable&) = delete;
    void addTo(CallbackTable& table) const;

private:
    std::vector<std::pair<int32_t, std::unique_ptr<CompiledRefresh>>> m_rows;
};

struct CompiledMenu;

// Menu rows with their entries, actions and conditions resolved.
class MenuTable {
public:
    explicit MenuTable(std::initializer_list<std::span<const MenuRow>> tables);
    ~MenuTable();
    MenuTable(const MenuTable&) = delete;
    MenuTable& operator=(const MenuTable&) = delete;
    void addTo(CallbackTable& table) const;

private:
    std::vector<std::unique_ptr<CompiledMenu>> m_compiled;
};

}  // namespace dtm
