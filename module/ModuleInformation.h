#pragma once
// The information object: what device type the module describes, its entry
// menus, special items and where the module lies.
#include "shellapi/ModuleInterfaces.h"

class CModuleInformation : public CModuleInformationBase {
public:
    int32_t getInfoCode1() override { return 1; }
    int32_t getManufacturerId() override { return 17; }
    int32_t getInfoCode3() override { return 101; }
    int32_t getInfoCode4() override { return 103; }
    CStrPP* getManufacturerName() override;
    int32_t getDeviceId() override { return 5455; }
    int32_t getInfoCode7() override { return 102; }
    int32_t getInfoCode8() override { return 104; }
    CStrPP* getDeviceTypeName() override;
    CStrPP* getDescription() override;
    int32_t getInfoCode11() override { return 401; }
    CStrPP* getHtmlFileName() override;
    CStrPP* getMenuName(int role) override;
    CStrPP* getKeyList() override;
    CStrPP* getKeyValue(const CStrPP& key) override;
    CStrPP* getSpecialItemName(int index) override;
    CStrPP* getModuleBasePath() override;
    CStrPP* getModulePath() override;
    CStrPP* getVersionLabel() override;
    CStrPP* getFileVersion() override;
    CStrPP* getSecondaryVersion() override;
    CStrPP* getTechnicalDescription() override;
    CStrPP* getGenerationTime() override;
};

namespace dtm {

struct KeyValueEntry {
    const char* key;
    const char* value;
};

// The key list of a key/value table that ends with an entry whose key is
// empty: the keys that have a value, separated by commas.
CStrPP keyListOf(const KeyValueEntry* table);
// The value of the first entry whose key equals the key; the empty text when
// there is none.
CStrPP keyValueOf(const KeyValueEntry* table, const CStrPP& key);

}  // namespace dtm
