// A device-type module of three items whose texts the real module's data
// never has, for ddshell's golden answers (`--module`): an enumerated
// variable whose enumerators' language codes lie at the edges of the rule
// (`az`, `zz` taken; `EN`, `e1`, `eng` not), and messages with a double
// quote, a backslash and a control character in them. It answers no
// information object, and its registration fails with an HRESULT that ddshell
// has no name for.
#include <cstdint>
#include <string>

#include "shellapi/ModuleInterfaces.h"

#define CRAFTED_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

const CDDDefinition kLanguages(1, "Languages", eDDVariable);
const CDDDefinition kQuoting(2, "Quoting", eDDMethod);
const CDDDefinition kEntry(3, "Entry", eDDMenu);

// Each enumerator's description starts with an untagged text, so that the
// English text a message shows is that text when the codes after it are
// taken, and the whole description when they are not.
constexpr struct {
    int32_t code;
    const char* description;
} kEnumerators[] = {
    {0, "Untagged az|az|first|zz|last"},
    {1, "Untagged EN|EN|Upper"},
    {2, "Untagged e1|e1|digit"},
    {3, "Untagged eng|eng|three"},
};

class CraftedCalculation final : public CAttributeCalculationBase {
public:
    void init(CCalculationHost* host) override { m_host = host; }
    bool isReady() override { return m_host != nullptr; }
    void exit() override { m_host = nullptr; }
    void buildCatalog() override {
        CItemCatalog* catalog = m_host ? m_host->getCatalog() : nullptr;
        if (!catalog) return;
        catalog->putObject(CDDVariable(kLanguages));
        catalog->putObject(CDDMethod(kQuoting));
        catalog->putObject(CDDMenu(kEntry));
    }

    CDDObject* calculateAttributes01(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes02(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes03(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes04(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes05(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes06(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes07(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes08(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes09(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes10(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes11(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes12(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes13(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes14(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes15(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes16(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes17(int32_t, CDDObject* o) override { return attributes(o); }
    CDDObject* calculateAttributes18(int32_t, CDDObject* o) override { return attributes(o); }

    bool calculateVariableValidity(int32_t, CDDObject* o) override { return say("variable validity", o); }
    bool calculateMenuValidity(int32_t, CDDObject* o) override { return say("menu validity", o); }
    bool calculateMethodValidity(int32_t, CDDObject* o) override { return say("method validity", o); }
    int executeMethod(int32_t, CDDObject* o, int, bool) override { return say("run", o) ? -1 : -2; }

private:
    CDDObject* attributes(CDDObject* object) {
        auto* variable = dynamic_cast<CDDVariable*>(object);
        if (!variable || variable->getcDefinition()->getID() != kLanguages.getID()) return object;
        auto* type = new CDDType(eDDEnumerated);
        type->putSize(1);
        for (const auto& e : kEnumerators) {
            CDDEnumerator enumerator;
            enumerator.putValue(e.code);
            enumerator.putDescription(e.description);
            type->getEnumeratorSet()->Add(enumerator);
        }
        variable->setTypeInfo(type);
        variable->putAttributesAvailable(true);
        return object;
    }

    // A message naming the request and the item, with a double quote, a
    // backslash and a tab in it.
    bool say(const char* request, const CDDObject* object) {
        CMessageSink* sink = m_host ? m_host->getMessageSink() : nullptr;
        if (!sink || !object) return false;
        const std::string text = std::string(request) + " of " + object->getcDefinition()->getName().str() +
                                 ": say \"hi\" \\ then\ttab";
        sink->putMessage(CStrPP(text));
        return true;
    }

    CCalculationHost* m_host = nullptr;
};

// A failure that is no SELFREG_E_CLASS nor E_OUTOFMEMORY, with letters among
// its hex digits (E_UNEXPECTED).
constexpr int32_t kFailed = static_cast<int32_t>(0x8000FFFFu);

}  // namespace

CRAFTED_EXPORT CAttributeCalculationBase* GetAttributeCalculation() { return new CraftedCalculation; }
CRAFTED_EXPORT void GetAttributeCalcDataCategory(const uint16_t** table, int32_t* count) {
    if (table) *table = nullptr;
    if (count) *count = 0;
}
CRAFTED_EXPORT CModuleInformationBase* GetInformation() { return nullptr; }
CRAFTED_EXPORT int32_t DllRegisterServer() { return kFailed; }
CRAFTED_EXPORT int32_t DllUnregisterServer() { return kFailed; }
