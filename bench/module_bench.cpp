// Time and heap allocations of the module's main paths, on the recording host:
// CreateDefinitions on a new calculation object, one attribute pass over all items, one
// validity pass over every variable, menu and method, and one method run.
// Each benchmark reports the time per item (or per run) and the heap allocations of one
// pass, counted by the global operator new of this program (the recording host's own
// allocations, such as its copies and its call log, are part of the count).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/allocation_counter.h"
#include "core/attribute_calculation.h"
#include "host/recording_host.h"

namespace {

CalculationContext Context() {
    static char tag;
    return reinterpret_cast<CalculationContext>(&tag);
}

// A calculation object on a recording host, with its definitions created.
struct Module {
    RecordingHost host;
    CAttributeCalculation calculation;
    Module() {
        calculation.Initialize(&host);
        calculation.CreateDefinitions();
        host.resetCalls();
    }
    // Copies of the registered objects of the given kinds (all kinds when none are given).
    std::vector<std::unique_ptr<CDDObject>> Objects(std::initializer_list<std::int32_t> kinds = {}) const {
        std::vector<std::unique_ptr<CDDObject>> out;
        for (const auto& item : host.repository().items()) {
            bool wanted = kinds.size() == 0;
            for (std::int32_t k : kinds) wanted = wanted || item->classKind() == k;
            if (wanted) out.emplace_back(item->Clone());
        }
        return out;
    }
};

// Reports the time per item and the allocations of one pass.
void Report(benchmark::State& state, double itemsPerPass, std::uint64_t allocations) {
    state.counters["time_per_item"] = benchmark::Counter(
        itemsPerPass, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_pass"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_CreateDefinitions(benchmark::State& state) {
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<RecordingHost>();
        auto calculation = std::make_unique<CAttributeCalculation>();
        calculation->Initialize(host.get());
        const std::uint64_t before = AllocationCount();
        state.ResumeTiming();
        calculation->CreateDefinitions();
        state.PauseTiming();
        allocations += AllocationCount() - before;
        calculation.reset();
        host.reset();
        state.ResumeTiming();
    }
    Report(state, kItemCount, allocations);
}
BENCHMARK(BM_CreateDefinitions)->Unit(benchmark::kMillisecond);

void BM_AttributePass(benchmark::State& state) {
    Module module;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto objects = module.Objects();
        module.host.resetCalls();
        const std::uint64_t before = AllocationCount();
        state.ResumeTiming();
        for (auto& object : objects) benchmark::DoNotOptimize(module.calculation.CalculateAttributes(Context(), object.get()));
        state.PauseTiming();
        allocations += AllocationCount() - before;
        objects.clear();
        state.ResumeTiming();
    }
    Report(state, kItemCount, allocations);
}
BENCHMARK(BM_AttributePass)->Unit(benchmark::kMillisecond);

void BM_ValidityPass(benchmark::State& state) {
    Module module;
    auto objects = module.Objects({DD_KIND_VARIABLE, DD_KIND_MENU, DD_KIND_METHOD});
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        module.host.resetCalls();
        const std::uint64_t before = AllocationCount();
        state.ResumeTiming();
        for (auto& object : objects) {
            CDDObject* o = object.get();
            bool valid = false;
            switch (o->classKind()) {
                case DD_KIND_VARIABLE:
                    valid = module.calculation.CalculateVariableValidity(Context(), static_cast<CDDVariable*>(o));
                    break;
                case DD_KIND_MENU:
                    valid = module.calculation.CalculateMenuValidity(Context(), static_cast<CDDMenu*>(o));
                    break;
                default:
                    valid = module.calculation.CalculateMethodValidity(Context(), static_cast<CDDMethod*>(o));
                    break;
            }
            benchmark::DoNotOptimize(valid);
        }
        state.PauseTiming();
        allocations += AllocationCount() - before;
        state.ResumeTiming();
    }
    Report(state, static_cast<double>(objects.size()), allocations);
}
BENCHMARK(BM_ValidityPass)->Unit(benchmark::kMicrosecond);

// post_edit_CommErrorSetting with the default pattern after a change: it reads the
// setting, writes the 26 choices and shows its message.
void BM_MethodRun(benchmark::State& state) {
    Module module;
    module.host.setValue("CommErrorSetting", CDDCommonVariant(2));
    module.host.setValue("CommErrorSettingSav", CDDCommonVariant(0));
    std::unique_ptr<CDDObject> method(module.host.repository().item("post_edit_CommErrorSetting")->Clone());
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        benchmark::DoNotOptimize(
            module.calculation.ExecuteMethod(Context(), static_cast<CDDMethod*>(method.get()), 0, false));
        allocations += AllocationCount() - before;
    }
    Report(state, 1, allocations);
}
// The recording host keeps the record of every run: a fixed number of runs bounds it.
BENCHMARK(BM_MethodRun)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
