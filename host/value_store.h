// The current values of the device's variables, by item id, each with the type it was
// stored with.
#pragma once

#include <cstdint>
#include <map>

#include "objectmodel/common_variant.h"

class HostValueStore {
public:
    void set(std::int32_t id, const CDDCommonVariant& value) { values_[id] = value; }
    void erase(std::int32_t id) { values_.erase(id); }
    void clear() { values_.clear(); }

    // The stored value, or null when the item has none.
    const CDDCommonVariant* find(std::int32_t id) const {
        auto it = values_.find(id);
        return it == values_.end() ? nullptr : &it->second;
    }
    // A copy of the stored value; the empty value when the item has none.
    CDDCommonVariant get(std::int32_t id) const {
        const CDDCommonVariant* v = find(id);
        return v ? *v : CDDCommonVariant();
    }

private:
    std::map<std::int32_t, CDDCommonVariant> values_;
};
