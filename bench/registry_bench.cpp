// Reading the registry's file on Linux: one load of a 4 MiB store whose values stand ten to
// a key, and of the same store with all of them in one key. Loading is linear in the store's
// size whatever the keys hold, so both read at about the same rate (bytes_per_second).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/registry_store.h"

namespace {

// A store of about `size` bytes of 80-character text values, `perKey` values to a key.
std::string StoreText(std::size_t size, std::size_t perKey) {
    std::string text = "REGISTRY HKEY_LOCAL_MACHINE 1\n";
    for (std::size_t value = 0; text.size() < size; ++value) {
        if (value % perKey == 0) text += "\n[Key " + std::to_string(value / perKey) + "]\n";
        text += "\"value " + std::to_string(value) + "\"=\"" + std::string(80, 'x') + "\"\n";
    }
    return text;
}

void BM_LoadStore(benchmark::State& state) {
    char file[] = "/tmp/dtm-bench-store-XXXXXX";
    const int fd = mkstemp(file);
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    close(fd);
    const std::string text = StoreText(std::size_t{4} << 20, static_cast<std::size_t>(state.range(0)));
    std::ofstream(file, std::ios::binary) << text;
    platform::registry_store::Store store;
    for (auto _ : state) {
        if (platform::registry_store::Load(file, store) != 0) state.SkipWithError("the store does not load");
        benchmark::DoNotOptimize(store);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    std::remove(file);
}
// Ten values to a key; every value in one key.
BENCHMARK(BM_LoadStore)->Arg(10)->Arg(1 << 30)->Unit(benchmark::kMillisecond);

}  // namespace
