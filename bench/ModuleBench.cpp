// Benchmarks of the module on the reference shell: the catalogue build, one
// attribute request, and the attributes of every item in turn.
#include <benchmark/benchmark.h>

#include <memory>

#include "refshell/ReferenceShell.h"

namespace {

void CatalogBuild(benchmark::State& state) {
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    for (auto _ : state) {
        refshell::ReferenceShell shell;
        shell.setRecording(false);
        std::unique_ptr<CAttributeCalculationBase> calc(module.getAttributeCalculation());
        calc->init(&shell);
        calc->buildCatalog();
        benchmark::DoNotOptimize(shell.objects().size());
        calc->exit();
    }
}
BENCHMARK(CatalogBuild)->Unit(benchmark::kMillisecond);

void OneAttributeRequest(benchmark::State& state) {
    refshell::Session session(DTM_MODULE_PATH);
    session.shell().setRecording(false);
    auto object = session.copyOf("OperatingMode");
    for (auto _ : state) benchmark::DoNotOptimize(session.calculation().calculateAttributes01(0, object.get()));
}
BENCHMARK(OneAttributeRequest);

void EveryItemsAttributes(benchmark::State& state) {
    refshell::Session session(DTM_MODULE_PATH);
    session.shell().setRecording(false);
    std::vector<std::unique_ptr<CDDObject>> copies;
    for (const auto& o : session.shell().objects()) copies.emplace_back(o->clone());
    for (auto _ : state)
        for (auto& o : copies) benchmark::DoNotOptimize(session.calculation().calculateAttributes01(0, o.get()));
}
BENCHMARK(EveryItemsAttributes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
