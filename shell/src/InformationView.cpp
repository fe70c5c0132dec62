#include "refshell/InformationView.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "refshell/RequestViews.h"
#include "refshell/Windows1252.h"

namespace refshell {

namespace {

// A text the module gave, in UTF-8; null when it gave none.
json text(CStrPP* s) {
    std::unique_ptr<CStrPP> owned(s);
    return owned ? json(utf8(owned->str())) : json(nullptr);
}

// A path is bytes, kept as they are (the output shows them exactly).
json pathText(CStrPP* s) {
    std::unique_ptr<CStrPP> owned(s);
    return owned ? json(owned->str()) : json(nullptr);
}

// An item the information object names: a reference, its id null when the
// catalogue holds no item of that name (an empty name among them); null
// when the module gave no text.
json itemText(const ReferenceShell& shell, CStrPP* s) {
    std::unique_ptr<CStrPP> owned(s);
    return owned ? referenceTo(shell, owned->str()) : json(nullptr);
}

// The keys a key list names, each once, in order: the list separates them
// with commas. The empty key comes last unless the list names it.
std::vector<std::string> keysOf(const CStrPP* list) {
    std::vector<std::string> keys;
    const auto add = [&keys](std::string key) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    };
    if (list) {
        const std::string text = list->str();
        for (std::size_t start = 0;;) {
            const std::size_t comma = text.find(',', start);
            add(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    add("");
    return keys;
}

}  // namespace

json informationJson(const ReferenceShell& shell, CModuleInformationBase& info) {
    json j;
    j["getInfoCode1"] = info.getInfoCode1();
    j["getManufacturerId"] = info.getManufacturerId();
    j["getInfoCode3"] = info.getInfoCode3();
    j["getInfoCode4"] = info.getInfoCode4();
    j["getManufacturerName"] = text(info.getManufacturerName());
    j["getDeviceId"] = info.getDeviceId();
    j["getInfoCode7"] = info.getInfoCode7();
    j["getInfoCode8"] = info.getInfoCode8();
    j["getDeviceTypeName"] = text(info.getDeviceTypeName());
    j["getDescription"] = text(info.getDescription());
    j["getInfoCode11"] = info.getInfoCode11();
    j["getHtmlFileName"] = text(info.getHtmlFileName());
    json menus = json::object();
    for (int role : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 10001, 10002, 10003, 10004,
                     10005, 10006, 10007, 10008})
        menus[std::to_string(role)] = itemText(shell, info.getMenuName(role));
    j["getMenuName"] = menus;
    const std::unique_ptr<CStrPP> keyList(info.getKeyList());
    j["getKeyList"] = keyList ? json(utf8(keyList->str())) : json(nullptr);
    json values = json::object();
    for (const std::string& key : keysOf(keyList.get()))
        values[utf8(key)] = text(info.getKeyValue(CStrPP(key)));
    j["getKeyValue"] = values;
    json special = json::object();
    for (int index = 0; index <= 3; ++index)
        special[std::to_string(index)] = itemText(shell, info.getSpecialItemName(index));
    j["getSpecialItemName"] = special;
    j["getModuleBasePath"] = pathText(info.getModuleBasePath());
    j["getModulePath"] = pathText(info.getModulePath());
    j["getVersionLabel"] = text(info.getVersionLabel());
    j["getFileVersion"] = text(info.getFileVersion());
    j["getSecondaryVersion"] = text(info.getSecondaryVersion());
    j["getTechnicalDescription"] = text(info.getTechnicalDescription());
    j["getGenerationTime"] = text(info.getGenerationTime());
    return j;
}

}  // namespace refshell
