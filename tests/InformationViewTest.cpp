// The information object's view asks getKeyValue for every key getKeyList
// lists, each once, and for the empty key, and shows each under its key.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "refshell/InformationView.h"
#include "refshell/Windows1252.h"

namespace {

using refshell::json;

// An information object with a key list of the test's; every other answer
// empty. Each key asked is answered "value of KEY" and kept.
class KeyedInformation : public CModuleInformationBase {
public:
    explicit KeyedInformation(const char* keyList) : m_keyList(keyList) {}
    std::vector<std::string> asked;

    CStrPP* getKeyList() override { return m_keyList ? new CStrPP(m_keyList) : nullptr; }
    CStrPP* getKeyValue(const CStrPP& key) override {
        asked.push_back(key.str());
        return new CStrPP("value of " + key.str());
    }
    int32_t getInfoCode1() override { return 0; }
    int32_t getManufacturerId() override { return 0; }
    int32_t getInfoCode3() override { return 0; }
    int32_t getInfoCode4() override { return 0; }
    CStrPP* getManufacturerName() override { return nullptr; }
    int32_t getDeviceId() override { return 0; }
    int32_t getInfoCode7() override { return 0; }
    int32_t getInfoCode8() override { return 0; }
    CStrPP* getDeviceTypeName() override { return nullptr; }
    CStrPP* getDescription() override { return nullptr; }
    int32_t getInfoCode11() override { return 0; }
    CStrPP* getHtmlFileName() override { return nullptr; }
    CStrPP* getMenuName(int) override { return nullptr; }
    CStrPP* getSpecialItemName(int) override { return nullptr; }
    CStrPP* getModuleBasePath() override { return nullptr; }
    CStrPP* getModulePath() override { return nullptr; }
    CStrPP* getVersionLabel() override { return nullptr; }
    CStrPP* getFileVersion() override { return nullptr; }
    CStrPP* getSecondaryVersion() override { return nullptr; }
    CStrPP* getTechnicalDescription() override { return nullptr; }
    CStrPP* getGenerationTime() override { return nullptr; }

private:
    const char* m_keyList;
};

TEST(InformationView, EveryListedKeyAndTheEmptyKeyAreAskedOnce) {
    const struct {
        const char* keyList;                 // null: the module gave none
        std::vector<std::string> asked;      // the keys asked, in order (Windows-1252)
        std::vector<std::string> shown;      // the keys of getKeyValue (UTF-8)
    } cases[] = {
        {nullptr, {""}, {""}},
        {"", {""}, {""}},
        {"Port", {"Port", ""}, {"Port", ""}},
        {"b,a,b", {"b", "a", ""}, {"b", "a", ""}},
        {"a,,b,", {"a", "", "b"}, {"a", "", "b"}},
        {"Gr\xF6\xDF" "e", {"Gr\xF6\xDF" "e", ""}, {"Gr\xC3\xB6\xC3\x9F" "e", ""}},
    };
    const refshell::ReferenceShell shell;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyList ? c.keyList : "(none)");
        KeyedInformation information(c.keyList);
        const json view = refshell::informationJson(shell, information);
        EXPECT_EQ(information.asked, c.asked);
        std::vector<std::string> shown;
        for (const auto& [key, value] : view.at("getKeyValue").items()) {
            shown.push_back(key);
            EXPECT_EQ(value, "value of " + key);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(view.at("getKeyList"), c.keyList ? json(refshell::utf8(c.keyList)) : json(nullptr));
    }
}

}  // namespace
