// std_LoadRevisionCounters: reads the device's block directory and, unless it reports more
// than 20 transducer or function blocks, the static revision counter of the physical block
// and of every transducer and function block into the identification copies. The outcome
// (1 loaded, 0 refused) is left in ret_CheckDeviceIdentification.
#include <cstdint>

#include "core/attribute_calculation.h"
#include "items/kit/method.h"
#include "items/kit/method.h"
#include "items/kit/text.h"

namespace {

constexpr int kMaxBlocksOfAKind = 20;

struct Locals {
    std::int32_t n = 0;
    std::int32_t nDefault = 0;
    std::int32_t nStRevOnline = 0;
};

// When a block count exceeds the limit: refuse, and say so unless the method runs silently.
void RefuseIfTooMany(MethodRun& run, const Locals& locals, std::int32_t count, const char* message) {
    if (run.GetIntValue(count) > kMaxBlocksOfAKind) {
        run.PutIntValue(ID_id_status, 0);
        if (run.GetIntValue(ID_id_Method_In_SilentMode) == 0)
            run.Acknowledge(CStrPP(message), {{"n", CDDCommonVariant(locals.n)},
                                              {"nDefault", CDDCommonVariant(locals.nDefault)},
                                              {"nStRevOnline", CDDCommonVariant(locals.nStRevOnline)}});
    }
}

// All 20 elements of the array to the default, then element n to the counter of block n,
// for every block the directory reports (the count read anew before each pass).
void LoadBlockCounters(MethodRun& run, Locals& locals, std::int32_t array, std::int32_t count, std::int32_t read,
                       std::int32_t online) {
    for (locals.n = 1; locals.n <= kMaxBlocksOfAKind; ++locals.n)
        run.PutArrayElement(array, locals.n, CDDCommonVariant(static_cast<int>(locals.nDefault)));
    for (locals.n = 1; locals.n <= run.GetIntValue(count); ++locals.n) {
        run.PutIntValue(ID_id_block_num, locals.n);
        run.SendReadCommand(read);
        locals.nStRevOnline = run.GetLongValue(online);
        run.PutArrayElement(array, locals.n, CDDCommonVariant(static_cast<int>(locals.nStRevOnline)));
    }
}

}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_std_LoadRevisionCounters(CalculationContext context,
                                                                        CDDObject* item) {
    return BuildMethodInOrder(*this, context, item, {kOffline, 2, "std_LoadRevisionCounters"},
                              {MethodStep::Label, MethodStep::Class, MethodStep::Access, MethodStep::Validity});
}

int CAttributeCalculation::ExecuteMethod_std_LoadRevisionCounters(CalculationContext context, CDDMethod* method,
                                                                  int methodArgument, bool ignoreAbort) {
    return MethodBody_std_LoadRevisionCounters(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_std_LoadRevisionCounters(CalculationContext context, CDDMethod* method,
                                                               int methodArgument, bool ignoreAbort,
                                                               IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        Locals locals;
        run.PutIntValue(ID_ret_CheckDeviceIdentification, 0);
        run.PutIntValue(ID_id_status, 1);
        run.PutIntValue(ID_id_block_num, 1);
        run.SendReadCommand(ID_read_id_directory);

        RefuseIfTooMany(run, locals, ID_id_num_of_trans_blocks,
                        TX("The device has more than 20 TRANSDUCER BLOCKs  |de|Das Gerät hat mehr als 20 "
                           "TRANSDUCER-Blocks.  |fr|L'appareil comporte plus de 20 blocs TRANSDUCTEURS.  "
                           "|it|Il dispositivo ha più di 20 blocchi TRANSDUCER.  |es|El aparato tiene más de 20 "
                           "bloques TRANSDUCER."));
        RefuseIfTooMany(run, locals, ID_id_num_of_func_blocks,
                        TX("The device has more than 20 FUNCTION BLOCKs  |de|Das Gerät hat mehr als 20 "
                           "FUNCTION-Blocks.  |fr|L'appareil comporte plus de 20 blocs FONCTIONNELS.  "
                           "|it|Il dispositivo ha più di 20 blocchi FUNCTION.  |es|El aparato tiene más de 20 "
                           "bloques FUNCTION."));

        if (run.GetIntValue(ID_id_status) == 1) {
            run.SendReadCommand(ID_read_id_phys_st_rev);
            run.PutLongValue(ID_id_phys_st_rev, run.GetLongValue(ID_id_phys_st_rev_online));
            locals.nDefault = 0;
            LoadBlockCounters(run, locals, ID_id_trans_st_rev, ID_id_num_of_trans_blocks, ID_read_id_trans_st_rev,
                              ID_id_trans_st_rev_online);
            LoadBlockCounters(run, locals, ID_id_func_st_rev, ID_id_num_of_func_blocks, ID_read_id_func_st_rev,
                              ID_id_func_st_rev_online);
        }
        run.PutIntValue(ID_ret_CheckDeviceIdentification, run.GetIntValue(ID_id_status));
    });
}
