// Time and heap allocations of the module's main paths, on the recording host:
// CreateDefinitions on a new calculation object, one attribute pass over all items, one
// validity pass over every variable, menu and method, and one method run; beside the
// attribute pass its floor, a copy (Clone) of every fully built item object, and the ratio
// of the two measured in the same run.
// Each benchmark reports the time per item (or per run) and the heap allocations of one
// pass, counted by the global operator new of this program. The host's call log is quiet:
// the host still creates every object it answers with (those allocations are counted), but
// the cost of its record is the host's, not the module's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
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

// A calculation object on a quiet recording host, with its definitions created.
struct Module {
    RecordingHost host;
    CAttributeCalculation calculation;
    Module() {
        calculation.Initialize(&host);
        calculation.CreateDefinitions();
        host.resetCalls();
        host.callLog().setQuiet(true);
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

// One attribute pass, and one copy of every built object: functions of their own, so that
// a profiler can count each alone (valgrind --tool=callgrind --toggle-collect=...).
[[gnu::noinline]] void AttributePass(Module& module, std::vector<std::unique_ptr<CDDObject>>& objects) {
    for (auto& object : objects) benchmark::DoNotOptimize(module.calculation.CalculateAttributes(Context(), object.get()));
}
[[gnu::noinline]] void CopyAll(const std::vector<std::unique_ptr<CDDObject>>& built,
                               std::vector<std::unique_ptr<CDDObject>>& copies) {
    for (std::size_t i = 0; i < built.size(); ++i) copies[i].reset(built[i]->Clone());
}

// The median of the values (the mean of the middle two for an even count).
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 != 0) return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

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
        host->callLog().setQuiet(true);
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
        const std::uint64_t before = AllocationCount();
        state.ResumeTiming();
        AttributePass(module, objects);
        state.PauseTiming();
        allocations += AllocationCount() - before;
        objects.clear();
        state.ResumeTiming();
    }
    Report(state, kItemCount, allocations);
}
BENCHMARK(BM_AttributePass)->Unit(benchmark::kMillisecond);

// Every item object as one attribute pass leaves it.
std::vector<std::unique_ptr<CDDObject>> BuiltObjects(Module& module) {
    auto objects = module.Objects();
    for (auto& object : objects) module.calculation.CalculateAttributes(Context(), object.get());
    return objects;
}

// The floor of the attribute pass: copying the objects it builds, parts and texts included.
void BM_CloneBuiltObjects(benchmark::State& state) {
    Module module;
    const auto built = BuiltObjects(module);
    std::vector<std::unique_ptr<CDDObject>> copies(built.size());
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        CopyAll(built, copies);
        state.PauseTiming();
        allocations += AllocationCount() - before;
        for (auto& copy : copies) copy.reset();
        state.ResumeTiming();
    }
    Report(state, kItemCount, allocations);
}
BENCHMARK(BM_CloneBuiltObjects)->Unit(benchmark::kMillisecond);

// The attribute pass against its floor, both in every iteration (in turn first) so that
// both see the same machine. The counters are medians over the iterations, which a
// preempted iteration on a busy machine does not move: `ratio` is the median time of a
// pass over the median time of a copy of all built objects.
void BM_AttributePassToFloor(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    Module module;
    const auto built = BuiltObjects(module);
    std::vector<std::unique_ptr<CDDObject>> copies(built.size());
    std::vector<double> passTimes, floorTimes;
    bool passFirst = true;
    for (auto _ : state) {
        auto objects = module.Objects();
        auto pass = [&] {
            const auto start = Clock::now();
            AttributePass(module, objects);
            passTimes.push_back(Seconds(Clock::now() - start).count());
        };
        auto floor = [&] {
            const auto start = Clock::now();
            CopyAll(built, copies);
            floorTimes.push_back(Seconds(Clock::now() - start).count());
        };
        if (passFirst) {
            pass();
            floor();
        } else {
            floor();
            pass();
        }
        passFirst = !passFirst;
        objects.clear();
        for (auto& copy : copies) copy.reset();
    }
    const double pass = Median(passTimes), floor = Median(floorTimes);
    state.counters["pass_per_item"] = pass / kItemCount;
    state.counters["floor_per_item"] = floor / kItemCount;
    state.counters["ratio"] = pass / floor;
}
BENCHMARK(BM_AttributePassToFloor)->Unit(benchmark::kMillisecond);

void BM_ValidityPass(benchmark::State& state) {
    Module module;
    auto objects = module.Objects({DD_KIND_VARIABLE, DD_KIND_MENU, DD_KIND_METHOD});
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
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
