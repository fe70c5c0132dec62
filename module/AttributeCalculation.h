#pragma once
// The calculation object: the one object through which the shell works with
// the device description. It builds the item catalogue, answers attribute,
// validity and method requests by item id, and owns the item definitions.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"
#include "core/CalculationView.h"
#include "shellapi/ModuleInterfaces.h"

class CAttributeCalculation : public CAttributeCalculationBase, public dtm::CalculationView {
public:
    static constexpr std::size_t kTableSize = dtm::ItemRegistry::kTableSize;

    CAttributeCalculation();
    ~CAttributeCalculation() override;
    CAttributeCalculation(const CAttributeCalculation&) = delete;
    CAttributeCalculation& operator=(const CAttributeCalculation&) = delete;

    void init(CCalculationHost* host) noexcept override;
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

    // dtm::CalculationView
    const CDDDefinition* definition(int32_t id) const override;
    bool hasDefinitions() const override { return m_definitionStore != nullptr; }
    CCalculationHost* host() const override { return m_host; }

private:
    CDDObject* calculateAttributes(int32_t context, CDDObject* object);
    bool routeValidity(int32_t context, CDDObject* object, enumDDObjectKind kind, const char* phrase);

    // Catalogue build.
    void makeDefinitions();
    void buildStage(std::initializer_list<enumDDObjectKind> kinds);
    void addItem(const dtm::CatalogRow& row);
    void registerVariableSets();

    CCalculationHost* m_host = nullptr;
    // The attribute callback of every item and the body of every method,
    // filled by init.
    dtm::ItemRegistry m_items;
    // The definition of every item by id (entry 0 stays null), made by the
    // first catalogue build that gets them all and kept in one block: either
    // the block is there and every entry from 1 to 1546 points into it, or
    // there is no block and every entry is null.
    std::array<CDDDefinition*, kTableSize> m_definitions{};
    std::unique_ptr<CDDDefinition[]> m_definitionStore;
};
