// The working variables of the device identification check: its result and status, the
// silent-mode switch, the block counts of the directory, the number of the block read
// next, the device id, and the placeholders for reply fields the check does not keep.
// All are read-only tool variables with constant attributes.
#include "core/attribute_calculation.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Result of the identification check: one byte, default 0, labelled with its own item name instead
// of a translated text.
CDDObject* CAttributeCalculation::CalcAttributes_ret_CheckDeviceIdentification(CalculationContext context,
                                                                              CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Read handling, as for every variable in this file.
    v.Label("ret_CheckDeviceIdentification").Class({12}).Unsigned(1).Default(0).Handling({kRead});
    return v.Done();
}

// One-byte result of the write-protection check, starting at 0 like the identification result.
CDDObject* CAttributeCalculation::CalcAttributes_ret_CheckWriteProtection(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Write Protection Result").Class({12}).Unsigned(1).Default(0).Handling({kRead});
    return v.Done();
}

// Two choices in one byte: 0 is No and is the default, and 1 is Yes.
CDDObject* CAttributeCalculation::CalcAttributes_id_Method_In_SilentMode(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Method in Silent Mode")
        .Class({12})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, TX("No  |de|Nein  |fr|Non  |it|No  |es|No"))
        .Enumerator(1, TX("Yes  |de|Ja  |fr|Oui  |it|Sì  |es|Sí"))
        .Handling({kRead});
    return v.Done();
}

// Starts at 1, unlike the result and status variables, which start at 0.
CDDObject* CAttributeCalculation::CalcAttributes_id_firstCheck(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("id_firstCheck").Class({12}).Unsigned(1).Default(1).Handling({kRead});
    return v.Done();
}

// Status of the check in one byte, starting at 0.
CDDObject* CAttributeCalculation::CalcAttributes_id_status(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("").Class({12}).Unsigned(1).Default(0).Handling({kRead});
    return v.Done();
}

// ---- placeholders: no default ----

CDDObject* CAttributeCalculation::CalcAttributes_id_dummy_dword(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("").Class({12}).Unsigned(4).Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_id_dummy_word(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("").Class({12}).Unsigned(2).Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_id_dummy_byte(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("").Class({12}).Unsigned(1).Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_id_dummy_array(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // 200 characters, the largest string in this file.
    v.Label("").Class({12}).String(200).Handling({kRead});
    return v.Done();
}

// ---- device id, block number and block counts ----

CDDObject* CAttributeCalculation::CalcAttributes_id_phys_device_id(CalculationContext context, CDDObject* item) {
    // Sixteen characters and no default, unlike the numeric identification variables.
    VariableBuilder v(*this, context, item);
    v.Label(TX("Device ID  |de|Gerätebezeichnung  |fr|Désignation de l'appareil  |it|Denominazione apparecchio  "
               "|es|Identificador del aparato"))
        .Class({12})
        .String(16)
        .Handling({kRead});
    return v.Done();
}

// Four-byte block number starting at 1, so the blocks are counted from the first, not from 0.
CDDObject* CAttributeCalculation::CalcAttributes_id_block_num(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("").Class({12}).Unsigned(4).Default(1).Handling({kRead});
    return v.Done();
}

// The three directory counts are two-byte unsigned values starting at 0, so each can hold up to
// 65535 blocks.
CDDObject* CAttributeCalculation::CalcAttributes_id_num_of_phys_blocks(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Number of Physical Blocks").Class({12}).Unsigned(2).Default(0).Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_id_num_of_trans_blocks(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Number of Transducer Blocks").Class({12}).Unsigned(2).Default(0).Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_id_num_of_func_blocks(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Number of Function Blocks").Class({12}).Unsigned(2).Default(0).Handling({kRead});
    return v.Done();
}
