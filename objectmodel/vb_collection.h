// CVBCollection: an ordered collection of named values (the locals of a method run).
#pragma once

#include "objectmodel/api.h"

#include <utility>
#include <vector>

#include "objectmodel/common_variant.h"
#include "objectmodel/strpp.h"

class DD_API CVBCollection {
public:
    struct Entry {
        CStrPP name;
        CDDCommonVariant value;
    };

    CVBCollection() = default;
    CVBCollection(const CVBCollection&) = default;
    CVBCollection& operator=(const CVBCollection&) = default;
    virtual ~CVBCollection();

    // Keeps a copy of the value under the name.
    void Add(const CStrPP& name, const CDDCommonVariant& value) { entries_.push_back({name, value}); }
    int GetCount() const { return static_cast<int>(entries_.size()); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};
