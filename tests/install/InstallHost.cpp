// The plainest shell there is, for the install test. It links neither the
// object model nor the registry, only the C and C++ run-time libraries: it
// loads the installed module with RTLD_NOW | RTLD_LOCAL, which brings in the
// module's libraries from wherever the module's RUNPATH finds them, builds
// the catalogue on a catalogue of its own and answers one attribute request.
//
// The object model reaches it only through its headers and the objects the
// module hands over: it calls their virtual operations (clone, the
// destructors) and inline getters, never anything the library defines, so it
// links without the library; a call that needed it would not link.
//
//   install_host MODULE ITEM-ID
//
// prints one fact a line, then exits with 0 (1 when something failed, with
// the reason on stderr):
//   mapped PATH                every file mapped into the process, once each
//   objects N                  the catalogue build's calls, by operation
//   requestSets N
//   replySets N
//   variableSets N
//   modulePath TEXT            the information object's module path
//   item ID KIND AVAILABLE     the item object after the attribute request
//   label TEXT
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "shellapi/ModuleInterfaces.h"

namespace {

// The catalogue keeps a copy of each object; values it has none of.
class Host final : public CCalculationHost, public CItemCatalog, public CMessageSink {
public:
    CMethodRuntime* createMethodRuntime(int32_t) override { return nullptr; }
    CItemCatalog* getCatalog() override { return this; }
    CMessageSink* getMessageSink() override { return this; }

    bool putObject(const CDDObject& object) override {
        objects.emplace_back(object.clone());
        return true;
    }
    bool putTransactionRequestSet(const CDDTransactionRef&, const CDDDefinitionSet&) override {
        ++requestSets;
        return true;
    }
    bool putTransactionReplySet(const CDDTransactionRef&, const CDDDefinitionSet&) override {
        ++replySets;
        return true;
    }
    bool putVariableSet(const CDDDefinition&, const CDDDefinitionSet&) override {
        ++variableSets;
        return true;
    }
    CDDObject* getItemObject(int32_t, const CDDDefinition& item) override {
        const CDDObject* known = find(item.getID());
        return known ? known->clone() : nullptr;
    }
    CDDCommonVariant* getItemValue(int32_t, const CDDDefinition&) override { return nullptr; }
    bool putMessage(const CStrPP& text) override {
        std::fprintf(stderr, "message from the module: %s\n", text.ptr());
        return true;
    }

    const CDDObject* find(int32_t id) const {
        for (const auto& object : objects)
            if (object->getcDefinition()->getID() == id) return object.get();
        return nullptr;
    }

    std::vector<std::unique_ptr<CDDObject>> objects;
    int requestSets = 0;
    int replySets = 0;
    int variableSets = 0;
};

// Every file mapped into this process, once each.
std::set<std::string> mappedFiles() {
    std::set<std::string> files;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash != std::string::npos) files.insert(line.substr(slash));
    }
    return files;
}

template <typename F>
F exported(void* module, const char* name) {
    void* symbol = dlsym(module, name);
    if (!symbol) throw std::runtime_error(std::string("the module does not export ") + name);
    return reinterpret_cast<F>(symbol);
}

// Everything between loading the module and unloading it; whatever the
// module made is gone when it returns.
void use(void* module, int32_t itemId) {
    const auto getInformation = exported<GetInformationFn>(module, "GetInformation");
    const auto getCalculation = exported<GetAttributeCalculationFn>(module, "GetAttributeCalculation");

    Host host;
    const std::unique_ptr<CAttributeCalculationBase> calculation(getCalculation());
    if (!calculation) throw std::runtime_error("the module gave no calculation object");
    calculation->init(&host);
    calculation->buildCatalog();

    const CDDObject* item = host.find(itemId);
    if (!item) throw std::runtime_error("the catalogue holds no item " + std::to_string(itemId));
    const std::unique_ptr<CDDObject> copy(item->clone());
    const CDDObject* filled = calculation->calculateAttributes01(0, copy.get());
    if (!filled) throw std::runtime_error("the request answered no object");
    const CDDDefinition& definition = *filled->getcDefinition();

    const std::unique_ptr<CModuleInformationBase> information(getInformation());
    if (!information) throw std::runtime_error("the module gave no information object");
    const std::unique_ptr<CStrPP> modulePath(information->getModulePath());

    for (const std::string& file : mappedFiles()) std::printf("mapped %s\n", file.c_str());
    std::printf("objects %zu\nrequestSets %d\nreplySets %d\nvariableSets %d\n", host.objects.size(),
                host.requestSets, host.replySets, host.variableSets);
    std::printf("modulePath %s\n", modulePath ? modulePath->ptr() : "");
    std::printf("item %d %d %d\n", definition.getID(), static_cast<int>(definition.getKind()),
                filled->getAttributesAvailable() ? 1 : 0);
    std::printf("label %s\n", filled->getLabel() ? filled->getLabel()->ptr() : "");
    calculation->exit();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: install_host MODULE ITEM-ID\n");
        return 2;
    }
    void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "install_host: %s\n", dlerror());
        return 1;
    }
    int status = 0;
    try {
        use(module, static_cast<int32_t>(std::atoi(argv[2])));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "install_host: %s\n", e.what());
        status = 1;
    }
    std::fflush(stdout);
    if (dlclose(module) != 0) {
        std::fprintf(stderr, "install_host: %s\n", dlerror());
        status = 1;
    }
    return status;
}
