// A shell that unloads the module keeps what the module made or filled: its
// own item objects with the parts the module put into them, the catalogue's
// copies, the information object's texts. It copies and deletes them after
// the module is gone. And a shell may load and unload the module many times.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TemporaryFiles.h"
#include "refshell/ItemObjects.h"

#include "platform/registry.h"
#include "refshell/ReferenceShell.h"

namespace {

namespace fs = std::filesystem;

// Whether the module file is mapped into this process.
bool moduleMapped(const std::string& path = DTM_MODULE_PATH) {
    const std::string module = fs::canonical(path).string();
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.size() > module.size() && line.compare(line.size() - module.size(), module.size(), module) == 0 &&
            line[line.size() - module.size() - 1] == ' ')
            return true;
    return false;
}

// Whether the loader still knows the module.
bool moduleLoaded(const std::string& path = DTM_MODULE_PATH) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

int count(const CDDDefinitionList* list) { return list ? list->GetCount() : -1; }
int count(const CDDDefinitionSet* set) { return set ? set->GetCount() : -1; }

// What an object holds, in short: its class (found through its type
// information) and its parts, down to the type's enumerators and texts.
std::string contents(const CDDObject& object) {
    std::string s = object.getcDefinition()->getName().str();
    if (object.getLabel()) s += " label '" + object.getLabel()->str() + "'";
    if (const auto* v = dynamic_cast<const CDDVariable*>(&object)) {
        s += " variable";
        if (const CDDType* type = v->getTypeInfo()) {
            s += " type " + std::to_string(type->getType());
            for (const CDDEnumerator& e : type->enumerators().items())
                s += " " + std::to_string(e.getValue()) + "=" + e.getDescription().str();
            for (const CDDBitEnumerator& e : type->bitEnumerators().items())
                s += " bit " + std::to_string(e.getValue()) + "=" + e.getDescription().str();
            if (type->getDefaultValue()) s += " default " + std::to_string(type->getDefaultValue()->getDouble());
            s += " ranges " + std::to_string(type->getMinValues().size());
        }
        if (v->getConstantUnit()) s += " unit '" + v->getConstantUnit()->str() + "'";
        s += " actions " + std::to_string(count(v->getPreEditActions())) + "," +
             std::to_string(count(v->getPostEditActions()));
    } else if (const auto* c = dynamic_cast<const CDDCommand*>(&object)) {
        s += " command";
        if (c->getSlot()) s += " slot " + std::to_string(c->getSlot()->getSlot());
        if (c->getIndex()) s += " index " + std::to_string(c->getIndex()->getIndex());
        if (c->getBlock()) s += " block " + c->getBlock()->getcDefinition()->getName().str();
        if (const CDDTransactionSet* set = c->getTransactionSet())
            for (const CDDTransaction& t : set->items())
                s += " transaction " + std::to_string(t.getNumber()) + " " +
                     std::to_string(t.getRequest() ? t.getRequest()->GetCount() : -1) + "/" +
                     std::to_string(t.getReply() ? t.getReply()->GetCount() : -1);
    } else if (const auto* m = dynamic_cast<const CDDMenu*>(&object)) {
        s += " menu";
        if (const CDDMenuItemList* items = m->getMenuItems())
            for (const CDDMenuItem& item : items->items()) s += " " + item.getItem().getName().str();
        s += " actions " + std::to_string(count(m->getPreReadActions()));
    } else if (const auto* method = dynamic_cast<const CDDMethod*>(&object)) {
        s += " method classes " + std::to_string(method->methodClass().getMask());
    } else if (const auto* r = dynamic_cast<const CDDRefresh*>(&object)) {
        s += " refresh " + std::to_string(count(r->getReread())) + "," + std::to_string(count(r->getChanged()));
    } else if (const auto* u = dynamic_cast<const CDDUnit*>(&object)) {
        s += " unit " + std::to_string(count(u->getReread()));
    } else if (const auto* collection = dynamic_cast<const CDDCollection*>(&object)) {
        s += " collection";
        if (const CDDMemberSet* members = collection->getMemberSet())
            for (const CDDMember& member : members->items()) s += " " + member.getKey().str();
    } else if (const auto* array = dynamic_cast<const CDDItemArray*>(&object)) {
        s += " item array";
        if (const CDDElementSet* elements = array->getElementSet())
            for (const auto& [index, element] : elements->items())
                s += " " + std::to_string(index) + "=" + element.getDescription().str();
    } else if (dynamic_cast<const CDDBlock*>(&object)) {
        s += " block";
    }
    return s;
}

TEST(ModuleUnload, ObjectsTheModuleMadeOrFilledOutliveIt) {
    refshell::ReferenceShell shell;  // keeps the catalogue's copies past the unload
    std::vector<std::unique_ptr<CDDObject>> filled;
    std::vector<std::string> before;
    std::unique_ptr<CStrPP> deviceTypeName;
    {
        refshell::ModuleLibrary module(DTM_MODULE_PATH);
        ASSERT_TRUE(moduleMapped());
        CAttributeCalculationBase* calculation = module.getAttributeCalculation();
        ASSERT_NE(calculation, nullptr);
        shell.setCalculation(calculation);
        calculation->init(&shell);
        calculation->buildCatalog();
        ASSERT_FALSE(shell.objects().empty());
        // The shell's own objects, one per catalogue item, filled by the module.
        for (const auto& item : shell.objects()) {
            std::unique_ptr<CDDObject> object = refshell::newItemObject(*item->getcDefinition());
            ASSERT_NE(object, nullptr) << item->getcDefinition()->getName().str();
            EXPECT_EQ(calculation->calculateAttributes01(0, object.get()), object.get());
            before.push_back(contents(*object));
            filled.push_back(std::move(object));
        }
        std::unique_ptr<CModuleInformationBase> information(module.getInformation());
        ASSERT_NE(information, nullptr);
        deviceTypeName.reset(information->getDeviceTypeName());
        ASSERT_NE(deviceTypeName, nullptr);
        information.reset();
        calculation->exit();
        delete calculation;
        shell.setCalculation(nullptr);
    }
    ASSERT_FALSE(moduleMapped()) << "the module stayed mapped after dlclose";
    ASSERT_FALSE(moduleLoaded()) << "the loader still has the module";

    // Copies made now hold the same as the objects the module filled, and
    // both can be deleted.
    ASSERT_EQ(filled.size(), before.size());
    int enumerated = 0;
    for (std::size_t i = 0; i < filled.size(); ++i) {
        std::unique_ptr<CDDObject> copy(filled[i]->clone());
        EXPECT_EQ(contents(*copy), before[i]);
        if (const auto* variable = dynamic_cast<const CDDVariable*>(copy.get()))
            if (variable->getTypeInfo() && variable->getTypeInfo()->enumerators().GetCount() > 0) ++enumerated;
        filled[i].reset();
        EXPECT_EQ(contents(*copy), before[i]);
    }
    EXPECT_GT(enumerated, 0);  // the types and enumerators were the module's

    // The catalogue's copies, made by the module, likewise.
    for (const auto& item : shell.objects()) {
        std::unique_ptr<CDDObject> copy(item->clone());
        EXPECT_EQ(contents(*copy), contents(*item));
    }
    const std::string name = deviceTypeName->str();
    const CStrPP nameCopy = *deviceTypeName;
    deviceTypeName.reset();
    EXPECT_EQ(nameCopy.str(), name);
    EXPECT_EQ(name, "Sondrel S / XRB41 / PA / V4.00.xx");
}

// A shell may load its modules with RTLD_GLOBAL. Two of them (two copies of
// the module file) then share nothing but the libraries they both use: each
// answers for itself, and each is unloaded by its own dlclose, the first
// while the second is still loaded.
TEST(ModuleUnload, TwoCopiesLoadedGloballyUnloadEachOnItsOwn) {
    char pattern[] = "/tmp/dtm-copies-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    const std::string copies[] = {(dir / "first.so").string(), (dir / "second.so").string()};
    void* handles[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        fs::copy_file(DTM_MODULE_PATH, copies[i]);
        handles[i] = dlopen(copies[i].c_str(), RTLD_NOW | RTLD_GLOBAL);
        ASSERT_NE(handles[i], nullptr) << dlerror();
    }
    // Each builds the catalogue into a shell of its own and fills every item
    // (which runs the standard library's code over object-model types), and
    // tells its own path.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(copies[i]);
        const auto getCalculation =
            reinterpret_cast<GetAttributeCalculationFn>(dlsym(handles[i], "GetAttributeCalculation"));
        const auto getInformation = reinterpret_cast<GetInformationFn>(dlsym(handles[i], "GetInformation"));
        ASSERT_TRUE(getCalculation && getInformation);
        std::unique_ptr<CModuleInformationBase> information(getInformation());
        ASSERT_NE(information, nullptr);
        const std::unique_ptr<CStrPP> path(information->getModulePath());
        EXPECT_EQ(path->str(), copies[i]);
        refshell::ReferenceShell shell;
        std::unique_ptr<CAttributeCalculationBase> calculation(getCalculation());
        ASSERT_NE(calculation, nullptr);
        shell.setCalculation(calculation.get());
        calculation->init(&shell);
        calculation->buildCatalog();
        ASSERT_EQ(shell.objects().size(), 1546u);
        for (const auto& item : shell.objects()) {
            std::unique_ptr<CDDObject> object = refshell::newItemObject(*item->getcDefinition());
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(calculation->calculateAttributes01(0, object.get()), object.get());
        }
        calculation->exit();
        calculation.reset();
        shell.setCalculation(nullptr);
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(copies[i]);
        ASSERT_EQ(dlclose(handles[i]), 0);
        EXPECT_FALSE(moduleLoaded(copies[i])) << "the loader still has the module";
        EXPECT_FALSE(moduleMapped(copies[i])) << "the module stayed mapped after dlclose";
    }
    fs::remove_all(dir);
}

using testfiles::TemporaryRegistry;

bool registered() {
    for (const platform::RegistryKey& key : platform::registrySnapshot())
        if (key.path == "SOFTWARE\\Zolvix\\PB\\DTMs\\E15\\Sondrel S / XRB41 / PA / V4.00.xx")
            return key.values.size() == 5;
    return false;
}

TEST(ModuleUnload, LoadRegisterUnregisterAndUnloadTenTimes) {
    TemporaryRegistry registry;
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        {
            refshell::ModuleLibrary module(DTM_MODULE_PATH);
            ASSERT_NE(module.dllRegisterServer, nullptr);
            ASSERT_NE(module.dllUnregisterServer, nullptr);
            ASSERT_EQ(module.dllRegisterServer(), 0);
            ASSERT_TRUE(registered());
            ASSERT_EQ(module.dllUnregisterServer(), 0);
            ASSERT_FALSE(registered());
        }
        ASSERT_FALSE(moduleMapped());
        ASSERT_FALSE(moduleLoaded());
    }
}

}  // namespace
