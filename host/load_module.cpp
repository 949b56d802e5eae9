// Loads the module as a host would (dlopen), drives it through its exports on the
// recording host and prints what it answers: the start of every session of a real host.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "host/recording_host.h"
#include "platform/attribute_calculation_interface.h"

int main(int argc, char** argv) {
    // The first argument overrides the path that the build gives as MODULE_DEFAULT_PATH.
    std::string path = argc > 1 ? argv[1] : std::string(MODULE_DEFAULT_PATH);
    // RTLD_NOW resolves every symbol at load, so a missing dependency fails here rather than in
    // mid-call.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), dlerror());
        return 1;
    }
    using GetCalculation = IAttributeCalculation* (*)();
    using GetCategories = void (*)(const std::uint16_t**, std::int32_t*);
    // Both exports are required; dlerror gives the loader's reason.
    auto getCalculation = reinterpret_cast<GetCalculation>(dlsym(module, "GetAttributeCalculation"));
    auto getCategories = reinterpret_cast<GetCategories>(dlsym(module, "GetAttributeCalcDataCategory"));
    if (!getCalculation || !getCategories) {
        std::fprintf(stderr, "%s lacks an export: %s\n", path.c_str(), dlerror());
        return 1;
    }
    const std::uint16_t* categories = nullptr;
    std::int32_t count = 0;
    // Only the count is printed; the entries are not read.
    getCategories(&categories, &count);
    std::printf("data categories: %d entries\n", count);

    {
        // Inside this scope the object and the host are destroyed before dlclose, while the
        // module's code is still loaded.
        RecordingHost host;
        std::unique_ptr<IAttributeCalculation> calc(getCalculation());
        calc->Initialize(&host);
        calc->CreateDefinitions();
        std::printf("items registered: %zu, command item sets: %zu, dependency sets: %zu\n",
                    host.repository().items().size(), host.repository().requestItems().size(),
                    host.repository().dependencies().size());
        const char* name = argc > 2 ? argv[2] : "read__VNX__profile_rev";
        CDDObject* item = host.repository().item(name);
        if (!item) {
            std::fprintf(stderr, "no item %s\n", name);
            return 1;
        }
        // A copy with its log enabled is calculated under a null context, and the operations it
        // records are printed.
        std::unique_ptr<CDDObject> copy(item->Clone());
        copy->log().enable(true);
        calc->CalculateAttributes(nullptr, copy.get());
        std::printf("%s (id %d):\n", name, copy->definition().getID());
        for (const auto& record : copy->log().records()) std::printf("  %s\n", record.op.c_str());
        // Detach runs before the unique_ptr destroys the object at the end of the scope.
        calc->Detach();
    }
    dlclose(module);
    return 0;
}
