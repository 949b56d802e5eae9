// The transducer block's own tag and how it is kept in step with the physical block's tag:
// two refresh relations tell the host to re-read one tag when the other has changed, and
// two offline methods copy one tag into the other after an edit.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/method.h"
#include "items/kit/structures.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// Copies one tag into the other while the description has not talked to the device.
void SyncTag(MethodRun& run, std::int32_t destination, std::int32_t source) {
    if (run.GetIntValue(ID_isOnline) != 0) return;
    run.AssignVariable(destination, source);
    run.CommitValues();
}

}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_parTagNumber(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("tag no.|de|Messstelle|fr|N° Repere|es|Messstelle|it|Tag n°|nl|tag nummer"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .String(32)
        .PostEditActions({ID_method_sync_tag1});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_tag1_refresh(CalculationContext, CDDObject* item) {
    return BuildRefresh(*this, item, {ID_parTagNumber}, {ID_phys_tag_desc});
}

CDDObject* CAttributeCalculation::CalcAttributes_tag2_refresh(CalculationContext, CDDObject* item) {
    return BuildRefresh(*this, item, {ID_phys_tag_desc}, {ID_parTagNumber});
}

// ---- method_sync_tag1: parTagNumber into phys_tag_desc ----

CDDObject* CAttributeCalculation::CalcAttributes_method_sync_tag1(CalculationContext context, CDDObject* item) {
    return BuildMethod(*this, context, item, {kOffline, 14, TX("sync tag")});
}

int CAttributeCalculation::ExecuteMethod_method_sync_tag1(CalculationContext context, CDDMethod* method,
                                                          int methodArgument, bool ignoreAbort) {
    return MethodBody_method_sync_tag1(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_method_sync_tag1(CalculationContext context, CDDMethod* method,
                                                       int methodArgument, bool ignoreAbort,
                                                       IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host,
                     [](MethodRun& run) { SyncTag(run, ID_phys_tag_desc, ID_parTagNumber); });
}

// ---- method_sync_tag2: phys_tag_desc into parTagNumber ----

CDDObject* CAttributeCalculation::CalcAttributes_method_sync_tag2(CalculationContext context, CDDObject* item) {
    return BuildMethod(*this, context, item, {kOffline, 14, TX("sync tag")});
}

int CAttributeCalculation::ExecuteMethod_method_sync_tag2(CalculationContext context, CDDMethod* method,
                                                          int methodArgument, bool ignoreAbort) {
    return MethodBody_method_sync_tag2(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_method_sync_tag2(CalculationContext context, CDDMethod* method,
                                                       int methodArgument, bool ignoreAbort,
                                                       IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host,
                     [](MethodRun& run) { SyncTag(run, ID_parTagNumber, ID_phys_tag_desc); });
}
