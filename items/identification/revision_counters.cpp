// The identification check's copies of the static revision counters of up to twenty
// transducer and twenty function blocks, and the two item arrays that number them 1 to 20.
// The counters differ only in their label: "TB n" or "FB n".
#include "core/attribute_calculation.h"
#include "items/identification/shared_texts.h"
#include "items/kit/structures.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// Common shape of all forty counters: two-byte unsigned, default 0, class 12, read handling and
// the shared static-revision help. Only the label varies, and it is passed as given, without TX.
CDDObject* BuildRevisionCounter(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                                const char* label) {
    VariableBuilder v(calc, context, item);
    // Unsigned(2) limits each copy to the range 0 to 65535.
    v.Label(label).Help(TX(shared_texts::kStaticRevisionHelp)).Class({12}).Unsigned(2).Default(0).Handling({kRead});
    return v.Done();
}

}  // namespace

// Defines the CalcAttributes method of one counter by pasting the item name onto the method name;
// the body only forwards to BuildRevisionCounter.
#define REVISION_COUNTER(name, label)                                                                  \
    CDDObject* CAttributeCalculation::CalcAttributes_##name(CalculationContext context, CDDObject* item) { \
        return BuildRevisionCounter(*this, context, item, label);                                      \
    }


// Two-digit item names carry one- or two-digit labels: id_trans01_st_rev gives "TB 1" and
// id_trans10_st_rev gives "TB 10". A new counter needs a line here and an entry in its array
// below.
REVISION_COUNTER(id_trans01_st_rev, "TB 1")
REVISION_COUNTER(id_trans02_st_rev, "TB 2")
REVISION_COUNTER(id_trans03_st_rev, "TB 3")
REVISION_COUNTER(id_trans04_st_rev, "TB 4")
REVISION_COUNTER(id_trans05_st_rev, "TB 5")
REVISION_COUNTER(id_trans06_st_rev, "TB 6")
REVISION_COUNTER(id_trans07_st_rev, "TB 7")
REVISION_COUNTER(id_trans08_st_rev, "TB 8")
REVISION_COUNTER(id_trans09_st_rev, "TB 9")
REVISION_COUNTER(id_trans10_st_rev, "TB 10")
REVISION_COUNTER(id_trans11_st_rev, "TB 11")
REVISION_COUNTER(id_trans12_st_rev, "TB 12")
REVISION_COUNTER(id_trans13_st_rev, "TB 13")
REVISION_COUNTER(id_trans14_st_rev, "TB 14")
REVISION_COUNTER(id_trans15_st_rev, "TB 15")
REVISION_COUNTER(id_trans16_st_rev, "TB 16")
REVISION_COUNTER(id_trans17_st_rev, "TB 17")
REVISION_COUNTER(id_trans18_st_rev, "TB 18")
REVISION_COUNTER(id_trans19_st_rev, "TB 19")
REVISION_COUNTER(id_trans20_st_rev, "TB 20")

REVISION_COUNTER(id_func01_st_rev, "FB 1")
REVISION_COUNTER(id_func02_st_rev, "FB 2")
REVISION_COUNTER(id_func03_st_rev, "FB 3")
REVISION_COUNTER(id_func04_st_rev, "FB 4")
REVISION_COUNTER(id_func05_st_rev, "FB 5")
REVISION_COUNTER(id_func06_st_rev, "FB 6")
REVISION_COUNTER(id_func07_st_rev, "FB 7")
REVISION_COUNTER(id_func08_st_rev, "FB 8")
REVISION_COUNTER(id_func09_st_rev, "FB 9")
REVISION_COUNTER(id_func10_st_rev, "FB 10")
REVISION_COUNTER(id_func11_st_rev, "FB 11")
REVISION_COUNTER(id_func12_st_rev, "FB 12")
REVISION_COUNTER(id_func13_st_rev, "FB 13")
REVISION_COUNTER(id_func14_st_rev, "FB 14")
REVISION_COUNTER(id_func15_st_rev, "FB 15")
REVISION_COUNTER(id_func16_st_rev, "FB 16")
REVISION_COUNTER(id_func17_st_rev, "FB 17")
REVISION_COUNTER(id_func18_st_rev, "FB 18")
REVISION_COUNTER(id_func19_st_rev, "FB 19")
REVISION_COUNTER(id_func20_st_rev, "FB 20")

#undef REVISION_COUNTER

CDDObject* CAttributeCalculation::CalcAttributes_id_trans_st_rev(CalculationContext, CDDObject* item) {
    // Index k of the array names the kth transducer counter, from {1, ID_id_trans01_st_rev} to
    // {20, ID_id_trans20_st_rev}; the context is not used.
    return BuildItemArray(*this, item, "",
                          {{1, ID_id_trans01_st_rev}, {2, ID_id_trans02_st_rev}, {3, ID_id_trans03_st_rev},
                           {4, ID_id_trans04_st_rev}, {5, ID_id_trans05_st_rev}, {6, ID_id_trans06_st_rev},
                           {7, ID_id_trans07_st_rev}, {8, ID_id_trans08_st_rev}, {9, ID_id_trans09_st_rev},
                           {10, ID_id_trans10_st_rev}, {11, ID_id_trans11_st_rev}, {12, ID_id_trans12_st_rev},
                           {13, ID_id_trans13_st_rev}, {14, ID_id_trans14_st_rev}, {15, ID_id_trans15_st_rev},
                           {16, ID_id_trans16_st_rev}, {17, ID_id_trans17_st_rev}, {18, ID_id_trans18_st_rev},
                           {19, ID_id_trans19_st_rev}, {20, ID_id_trans20_st_rev}});
}

// Same numbering for the function-block counters. Indices and item names must stay in step with
// the macro lines above, or an index would name a counter whose label shows another number.
CDDObject* CAttributeCalculation::CalcAttributes_id_func_st_rev(CalculationContext, CDDObject* item) {
    return BuildItemArray(*this, item, "",
                          {{1, ID_id_func01_st_rev}, {2, ID_id_func02_st_rev}, {3, ID_id_func03_st_rev},
                           {4, ID_id_func04_st_rev}, {5, ID_id_func05_st_rev}, {6, ID_id_func06_st_rev},
                           {7, ID_id_func07_st_rev}, {8, ID_id_func08_st_rev}, {9, ID_id_func09_st_rev},
                           {10, ID_id_func10_st_rev}, {11, ID_id_func11_st_rev}, {12, ID_id_func12_st_rev},
                           {13, ID_id_func13_st_rev}, {14, ID_id_func14_st_rev}, {15, ID_id_func15_st_rev},
                           {16, ID_id_func16_st_rev}, {17, ID_id_func17_st_rev}, {18, ID_id_func18_st_rev},
                           {19, ID_id_func19_st_rev}, {20, ID_id_func20_st_rev}});
}
