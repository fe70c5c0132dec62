// Reading a key/value table that ends with an entry whose key is empty.
#include "module/ModuleInformation.h"

namespace dtm {

CStrPP keyListOf(const KeyValueEntry* table) {
    CStrPP result;
    for (const KeyValueEntry* entry = table; entry->key && *entry->key; ++entry) {
        if (!entry->value || !*entry->value) continue;
        if (result.Length() > 0) result.AddStr(",");
        result.AddStr(entry->key);
    }
    return result;
}

CStrPP keyValueOf(const KeyValueEntry* table, const CStrPP& key) {
    for (const KeyValueEntry* entry = table; entry->key && *entry->key; ++entry) {
        if (CStrPP::strCompare(entry->key, key.ptr()) == 0) return CStrPP(entry->value);
    }
    return CStrPP();
}

}  // namespace dtm
