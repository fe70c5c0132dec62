#pragma once
// The calculation object: the one object through which the shell works with
// the device description. It builds the item catalogue, answers attribute,
// validity and method requests by item id, and owns the item definitions.
#include <array>
#include <cstdint>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"
#include "core/TempObjectList.h"
#include "core/catalog_table.h"
#include "shellapi/ModuleInterfaces.h"

class CAttributeCalculation;

// An item's attribute callback: the interpreter of the item's family and the
// item's row in that family's table.
struct AttributeCallback {
    using Run = CDDObject* (*)(CAttributeCalculation& calc, int32_t context, CDDObject* object, const void* row);
    Run run = nullptr;
    const void* row = nullptr;
    explicit operator bool() const { return run != nullptr; }
};

class CAttributeCalculation : public CAttributeCalculationBase {
public:
    static constexpr int32_t kTableSize = dtm::kItemCount + 1;

    CAttributeCalculation();
    ~CAttributeCalculation() override;
    CAttributeCalculation(const CAttributeCalculation&) = delete;
    CAttributeCalculation& operator=(const CAttributeCalculation&) = delete;

    void init(CCalculationHost* host) override;
    bool isReady() override;
    void exit() override;
    void buildCatalog() override;
    CDDObject* calculateAttributes01(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes02(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes03(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes04(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes05(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes06(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes07(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes08(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes09(int32_t context, CDDObject* object) override;
    bool calculateMenuValidity(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes10(int32_t context, CDDObject* object) override;
    bool calculateMethodValidity(int32_t context, CDDObject* object) override;
    int executeMethod(int32_t context, CDDObject* object, int startArgument, bool continueOnCommandFailure) override;
    CDDObject* calculateAttributes11(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes12(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes13(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes14(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes15(int32_t context, CDDObject* object) override;
    bool calculateVariableValidity(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes16(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes17(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes18(int32_t context, CDDObject* object) override;

    // --- Shared by the item families -------------------------------------

    CCalculationHost* host() const { return m_host; }
    // The definition of an item id, null before the catalogue is built or for
    // an id outside 1 to 1546.
    const CDDDefinition* definition(int32_t id) const;
    // Item value lookup: a fresh getCatalog and getItemValue for the item,
    // the value adopted by the request's list. Null when there is no host,
    // no catalogue or the shell returns nothing.
    const CDDCommonVariant* lookupValue(int32_t context, int32_t id, dtm::CTempObjectList& list) const;
    // Sends ":   0,  0 : " and the text to the shell's message sink, when
    // there is a host.
    void reportError(const CStrPP& text) const;

    static void clearVariableClassBits(CDDVariableClass* classInfo);
    static void clearMethodClassBits(CDDMethodClass* classInfo);
    static void clearVariableHandling(CDDVariable* variable);

    // Direct access for tests of the tables.
    const AttributeCallback& callback(int32_t id) const { return m_callbacks[static_cast<std::size_t>(id)]; }

private:
    CDDObject* calculateAttributes(int32_t context, CDDObject* object);
    void fillCallbackTable();
    void onInit() {}

    // Catalogue build.
    void buildBlocks();
    void buildItemArrays();
    void buildVariables();
    void buildCommands();
    void buildMenus();
    void buildMethods();
    void buildCollections();
    void buildRelations();
    void buildStage(std::initializer_list<enumDDObjectKind> kinds);
    void addItem(const dtm::CatalogRow& row);
    void registerTransactionSets();
    void registerVariableSets();

    CCalculationHost* m_host = nullptr;
    std::array<AttributeCallback, kTableSize> m_callbacks{};
    std::array<CDDDefinition*, kTableSize> m_definitions{};
};
