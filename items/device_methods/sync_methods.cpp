// Small methods that keep bookkeeping variables and the output damping in step with values
// just read or edited: the flags that the range maxima of the lengths test, the damping
// that fits the process condition, and the software version classified from the revision.
#include <cstring>

#include "core/attribute_calculation.h"
#include "items/device_methods/method_rule.h"
#include "items/kit/method.h"

namespace {

// Once set, nothing sets the flags back. No commit follows the maximum flag.
void SetAbsMax(MethodRun& run) { run.PutIntValue(ID_parMaxAbs, 1); }

// Unlike SetAbsMax, this flag is followed by a commit within the same step.
void SetReadDevice(MethodRun& run) {
    run.PutIntValue(ID_parReadDevice, 1);
    run.CommitValues();
}

// The damping in seconds that fits a process condition: long for a calm surface, none for
// fast changes and solids, the standard otherwise. No commit follows.
float DampingFor(int processCondition) {
    // Condition 1 gives 20 s and conditions 4 to 8 give 0 s. Every other value falls to the
    // default of 5 s, for example 0, 2, 3, 9 or a negative one.
    switch (processCondition) {
        case 1: return 20.0f;
        case 4: case 5: case 6: case 7: case 8: return 0.0f;
        default: return 5.0f;
    }
}

void SynchronizeDamping(MethodRun& run) {
    // The condition is read from the run's current value when the method runs. For example,
    // condition 6 puts 0.0 into parOutputDamping, and condition 3 puts 5.0.
    run.PutFloatValue(ID_parOutputDamping, DampingFor(run.GetIntValue(ID_parProcessCondition)));
}

// The first five characters of the revision text the host delivers decide the version.
void ClassifySoftwareRevision(MethodRun& run) {
    // Zeroed whole, the sixth byte included, so the text ends within the buffer whatever the
    // host leaves in it.
    char revision[6] = {};
    (void)run.GetStringValue(revision, 5);
    // The comparison is exact on five characters. "01.02" gives version 2 and "01.01" gives 1.
    // Anything else gives 0, for example "01.03", or a shorter text such as "1.1" that the zeroed
    // buffer ends early.
    if (std::strcmp(revision, "01.01") == 0)
        run.PutIntValue(ID_parSoftwareVersion, 1);
    else if (std::strcmp(revision, "01.02") == 0)
        run.PutIntValue(ID_parSoftwareVersion, 2);
    else
        run.PutIntValue(ID_parSoftwareVersion, 0);
    // The version is committed once, after whichever branch wrote it, so all three outcomes are
    // committed alike.
    run.CommitValues();
}

}  // namespace

// ---- setAbsMax ----

CDDObject* CAttributeCalculation::CalcAttributes_setAbsMax(CalculationContext context, CDDObject* item) {
    // Each method is registered twice, once with kOffline and once with kOnline. The two
    // registrations share one step function and differ only in that access value.
    return BuildDeviceMethod(*this, context, item, {kOffline, 14, ""});
}

// Execute supplies the current host() and forwards every other argument unchanged. The body takes
// the host as a parameter, and every method in this file follows this pattern.
int CAttributeCalculation::ExecuteMethod_setAbsMax(CalculationContext context, CDDMethod* method, int methodArgument,
                                                   bool ignoreAbort) {
    return MethodBody_setAbsMax(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_setAbsMax(CalculationContext context, CDDMethod* method, int methodArgument,
                                                bool ignoreAbort, IAttributeCalculationHost* host) {
    // RunMethod drives the run on the given host and hands the MethodRun to SetAbsMax, which is
    // the only work of the body.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, SetAbsMax);
}

// ---- setAbsMax_online ----

CDDObject* CAttributeCalculation::CalcAttributes_setAbsMax_online(CalculationContext context, CDDObject* item) {
    return BuildDeviceMethod(*this, context, item, {kOnline, 14, ""});
}

int CAttributeCalculation::ExecuteMethod_setAbsMax_online(CalculationContext context, CDDMethod* method,
                                                          int methodArgument, bool ignoreAbort) {
    return MethodBody_setAbsMax_online(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_setAbsMax_online(CalculationContext context, CDDMethod* method,
                                                       int methodArgument, bool ignoreAbort,
                                                       IAttributeCalculationHost* host) {
    // The online body runs the same step as the offline one and sets the identical flag.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, SetAbsMax);
}

// ---- setReadDevice ----

CDDObject* CAttributeCalculation::CalcAttributes_setReadDevice(CalculationContext context, CDDObject* item) {
    return BuildDeviceMethod(*this, context, item, {kOffline, 14, ""});
}

int CAttributeCalculation::ExecuteMethod_setReadDevice(CalculationContext context, CDDMethod* method,
                                                       int methodArgument, bool ignoreAbort) {
    return MethodBody_setReadDevice(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_setReadDevice(CalculationContext context, CDDMethod* method, int methodArgument,
                                                    bool ignoreAbort, IAttributeCalculationHost* host) {
    // SetReadDevice both sets and commits its flag, so this body ends with the value committed.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, SetReadDevice);
}

// ---- setReadDevice_online ----

CDDObject* CAttributeCalculation::CalcAttributes_setReadDevice_online(CalculationContext context, CDDObject* item) {
    return BuildDeviceMethod(*this, context, item, {kOnline, 14, ""});
}

int CAttributeCalculation::ExecuteMethod_setReadDevice_online(CalculationContext context, CDDMethod* method,
                                                              int methodArgument, bool ignoreAbort) {
    return MethodBody_setReadDevice_online(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_setReadDevice_online(CalculationContext context, CDDMethod* method,
                                                           int methodArgument, bool ignoreAbort,
                                                           IAttributeCalculationHost* host) {
    // The online variant differs from the offline one only in its registration, not in what it
    // runs.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, SetReadDevice);
}

// ---- synchronizeParProcessConditionToParOutputDamping ----

CDDObject* CAttributeCalculation::CalcAttributes_synchronizeParProcessConditionToParOutputDamping(
    CalculationContext context, CDDObject* item) {
    return BuildDeviceMethod(*this, context, item, {kOffline, 14, ""});
}

int CAttributeCalculation::ExecuteMethod_synchronizeParProcessConditionToParOutputDamping(CalculationContext context,
                                                                                          CDDMethod* method,
                                                                                          int methodArgument,
                                                                                          bool ignoreAbort) {
    return MethodBody_synchronizeParProcessConditionToParOutputDamping(context, method, methodArgument, ignoreAbort,
                                                                       host());
}

int CAttributeCalculation::MethodBody_synchronizeParProcessConditionToParOutputDamping(
    CalculationContext context, CDDMethod* method, int methodArgument, bool ignoreAbort,
    IAttributeCalculationHost* host) {
    // The damping comes from DampingFor, using the process condition as read during this run.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, SynchronizeDamping);
}

// ---- synchronizeParProcessConditionToParOutputDamping_online ----

CDDObject* CAttributeCalculation::CalcAttributes_synchronizeParProcessConditionToParOutputDamping_online(
    CalculationContext context, CDDObject* item) {
    return BuildDeviceMethod(*this, context, item, {kOnline, 14, ""});
}

int CAttributeCalculation::ExecuteMethod_synchronizeParProcessConditionToParOutputDamping_online(
    CalculationContext context, CDDMethod* method, int methodArgument, bool ignoreAbort) {
    return MethodBody_synchronizeParProcessConditionToParOutputDamping_online(context, method, methodArgument,
                                                                              ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_synchronizeParProcessConditionToParOutputDamping_online(
    CalculationContext context, CDDMethod* method, int methodArgument, bool ignoreAbort,
    IAttributeCalculationHost* host) {
    // Both damping bodies run the same step, so online and offline results agree for the same
    // condition.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, SynchronizeDamping);
}

// ---- PostReadId_phys_software_rev ----

CDDObject* CAttributeCalculation::CalcAttributes_PostReadId_phys_software_rev(CalculationContext context,
                                                                              CDDObject* item) {
    // Only the software-revision methods pass a name in the third attribute. The online variant
    // passes the same name, without the _online suffix.
    return BuildDeviceMethod(*this, context, item, {kOffline, 14, "PostReadId_phys_software_rev"});
}

int CAttributeCalculation::ExecuteMethod_PostReadId_phys_software_rev(CalculationContext context, CDDMethod* method,
                                                                      int methodArgument, bool ignoreAbort) {
    return MethodBody_PostReadId_phys_software_rev(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_PostReadId_phys_software_rev(CalculationContext context, CDDMethod* method,
                                                                   int methodArgument, bool ignoreAbort,
                                                                   IAttributeCalculationHost* host) {
    // The revision text comes from the run's GetStringValue. The step writes only
    // parSoftwareVersion and commits it.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, ClassifySoftwareRevision);
}

// ---- PostReadId_phys_software_rev_online ----

CDDObject* CAttributeCalculation::CalcAttributes_PostReadId_phys_software_rev_online(CalculationContext context,
                                                                                     CDDObject* item) {
    return BuildDeviceMethod(*this, context, item, {kOnline, 14, "PostReadId_phys_software_rev"});
}

int CAttributeCalculation::ExecuteMethod_PostReadId_phys_software_rev_online(CalculationContext context,
                                                                             CDDMethod* method, int methodArgument,
                                                                             bool ignoreAbort) {
    return MethodBody_PostReadId_phys_software_rev_online(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_PostReadId_phys_software_rev_online(CalculationContext context,
                                                                          CDDMethod* method, int methodArgument,
                                                                          bool ignoreAbort,
                                                                          IAttributeCalculationHost* host) {
    // Online and offline classification are identical, and both commit the result.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, ClassifySoftwareRevision);
}
