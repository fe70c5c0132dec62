#pragma once
// A module loaded on the reference shell, shared by the tests of one suite:
// the catalogue is built once; each test sets the values it needs and reads
// back the calls the module made.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "refshell/ReferenceShell.h"

namespace dtmtest {

using AttributeOperation = ::AttributeOperation;
using ::kAttributeOperations;

// A value with its type, for comparisons and failure messages; floats and
// doubles by their bits (doubles also by their digits).
inline std::string describe(const CDDCommonVariant& v) {
    char buffer[64];
    switch (v.getType()) {
        case CDDCommonVariant::Type::Empty: return "empty";
        case CDDCommonVariant::Type::Int: return "int " + std::to_string(v.getInt());
        case CDDCommonVariant::Type::Unsigned: return "unsigned " + std::to_string(v.getUnsigned());
        case CDDCommonVariant::Type::Bool: return v.getBool() ? "bool true" : "bool false";
        case CDDCommonVariant::Type::Float:
            std::snprintf(buffer, sizeof buffer, "float %a", v.getDouble());
            return buffer;
        case CDDCommonVariant::Type::Double:
            std::snprintf(buffer, sizeof buffer, "double %a (%.17g)", v.getDouble(), v.getDouble());
            return buffer;
        case CDDCommonVariant::Type::String: return "string '" + v.getString() + "'";
    }
    return "?";
}
inline std::string describe(double v) { return describe(CDDCommonVariant(v)); }
inline std::string describe(int v) { return describe(CDDCommonVariant(v)); }

struct NamedValue {
    std::string name;
    CDDCommonVariant value;
};

// A reference shell whose values follow a script: each lookup of a scripted
// item first takes the next value of its script (the last one taken stays);
// the items of `absent`, or every item while `noValues`, are answered with no
// value object at all (the lookup is still recorded).
class ScriptedShell : public refshell::ReferenceShell {
public:
    std::map<std::string, std::deque<CDDCommonVariant>> script;
    std::set<std::string> absent;
    bool noValues = false;

    CDDCommonVariant* getItemValue(int32_t context, const CDDDefinition& item) override {
        const std::string name = item.getName().str();
        if (auto it = script.find(name); it != script.end() && !it->second.empty()) {
            setValue(name, it->second.front());
            it->second.pop_front();
        }
        std::unique_ptr<CDDCommonVariant> value(ReferenceShell::getItemValue(context, item));
        return noValues || absent.count(name) ? nullptr : value.release();
    }
};

class ShellTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { session() = std::make_unique<refshell::Session>(DTM_MODULE_PATH); }
    static void TearDownTestSuite() { session().reset(); }
    void SetUp() override { shell().reset(); }

    static std::unique_ptr<refshell::Session>& session() {
        static std::unique_ptr<refshell::Session> s;
        return s;
    }
    static refshell::ReferenceShell& shell() { return session()->shell(); }
    static CAttributeCalculationBase& calc() { return session()->calculation(); }

    // Sets the current values, then forgets the calls made so far.
    static void given(std::initializer_list<NamedValue> values) {
        for (const NamedValue& v : values) shell().setValue(v.name, v.value);
        shell().clearCalls();
    }
    static std::unique_ptr<CDDObject> item(const std::string& name) {
        auto copy = session()->copyOf(name);
        if (!copy) ADD_FAILURE() << "no item " << name;
        return copy;
    }
    // An object whose definition names an id the catalogue may not have.
    static std::unique_ptr<CDDObject> fakeObject(int32_t id, const char* name = "fake",
                                                 enumDDObjectKind kind = eDDVariable) {
        return std::make_unique<CDDVariable>(CDDDefinition(id, CStrPP(name), kind));
    }
};

}  // namespace dtmtest
