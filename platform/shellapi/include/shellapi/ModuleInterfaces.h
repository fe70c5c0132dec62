#pragma once
// What a device-type module gives the shell: the calculation object, the
// information object and the exported functions by which the shell finds them.
#include <cstdint>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"
#include "shellapi/ShellInterfaces.h"

// The calculation object belongs to the shell, which ends it with exit and
// deletes it.
class CAttributeCalculationBase {
public:
    virtual ~CAttributeCalculationBase() = default;
    // The host stays the shell's: the module keeps it until exit and never
    // deletes it.
    virtual void init(CCalculationHost* host) = 0;
    virtual bool isReady() = 0;
    virtual void exit() = 0;
    virtual void buildCatalog() = 0;
    // The item object of every request below stays the shell's: an attribute
    // request fills it in place and answers with it.
    virtual CDDObject* calculateAttributes01(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes02(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes03(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes04(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes05(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes06(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes07(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes08(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes09(int32_t context, CDDObject* object) = 0;
    virtual bool calculateMenuValidity(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes10(int32_t context, CDDObject* object) = 0;
    virtual bool calculateMethodValidity(int32_t context, CDDObject* object) = 0;
    virtual int executeMethod(int32_t context, CDDObject* object, int startArgument,
                              bool continueOnCommandFailure) = 0;
    virtual CDDObject* calculateAttributes11(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes12(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes13(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes14(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes15(int32_t context, CDDObject* object) = 0;
    virtual bool calculateVariableValidity(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes16(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes17(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes18(int32_t context, CDDObject* object) = 0;
};

// The 18 attribute operations, in the order of the interface; they all take
// a context and an item object and answer with the object.
using AttributeOperation = CDDObject* (CAttributeCalculationBase::*)(int32_t, CDDObject*);
inline constexpr AttributeOperation kAttributeOperations[] = {
    &CAttributeCalculationBase::calculateAttributes01, &CAttributeCalculationBase::calculateAttributes02,
    &CAttributeCalculationBase::calculateAttributes03, &CAttributeCalculationBase::calculateAttributes04,
    &CAttributeCalculationBase::calculateAttributes05, &CAttributeCalculationBase::calculateAttributes06,
    &CAttributeCalculationBase::calculateAttributes07, &CAttributeCalculationBase::calculateAttributes08,
    &CAttributeCalculationBase::calculateAttributes09, &CAttributeCalculationBase::calculateAttributes10,
    &CAttributeCalculationBase::calculateAttributes11, &CAttributeCalculationBase::calculateAttributes12,
    &CAttributeCalculationBase::calculateAttributes13, &CAttributeCalculationBase::calculateAttributes14,
    &CAttributeCalculationBase::calculateAttributes15, &CAttributeCalculationBase::calculateAttributes16,
    &CAttributeCalculationBase::calculateAttributes17, &CAttributeCalculationBase::calculateAttributes18,
};

// The information object and each text it answers (a new CStrPP, or null)
// belong to the caller, who deletes them.
class CModuleInformationBase {
public:
    virtual ~CModuleInformationBase() = default;
    virtual int32_t getInfoCode1() = 0;
    virtual int32_t getManufacturerId() = 0;
    virtual int32_t getInfoCode3() = 0;
    virtual int32_t getInfoCode4() = 0;
    virtual CStrPP* getManufacturerName() = 0;
    virtual int32_t getDeviceId() = 0;
    virtual int32_t getInfoCode7() = 0;
    virtual int32_t getInfoCode8() = 0;
    virtual CStrPP* getDeviceTypeName() = 0;
    virtual CStrPP* getDescription() = 0;
    virtual int32_t getInfoCode11() = 0;
    virtual CStrPP* getHtmlFileName() = 0;
    virtual CStrPP* getMenuName(int role) = 0;
    virtual CStrPP* getKeyList() = 0;
    virtual CStrPP* getKeyValue(const CStrPP& key) = 0;
    virtual CStrPP* getSpecialItemName(int index) = 0;
    virtual CStrPP* getModuleBasePath() = 0;
    virtual CStrPP* getModulePath() = 0;
    virtual CStrPP* getVersionLabel() = 0;
    virtual CStrPP* getFileVersion() = 0;
    virtual CStrPP* getSecondaryVersion() = 0;
    virtual CStrPP* getTechnicalDescription() = 0;
    virtual CStrPP* getGenerationTime() = 0;
};

// The exported functions, looked up by name. GetAttributeCalcDataCategory's
// table is the module's constant data, valid while the module is loaded.
extern "C" {
using GetAttributeCalculationFn = CAttributeCalculationBase* (*)();
using GetAttributeCalcDataCategoryFn = void (*)(const uint16_t** table, int32_t* count);
using GetInformationFn = CModuleInformationBase* (*)();
using DllRegisterServerFn = int32_t (*)();
using DllUnregisterServerFn = int32_t (*)();
}
