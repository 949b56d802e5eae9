// The converter's standard items: the identification values read from the physical block,
// the values the description expects, and the fill-in variables of the block-object read.
// (Their four read commands are built with all other commands.)
#include "core/attribute_calculation.h"
#include "core/device_constants.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// ---- device values, read from the physical block ----

CDDObject* CAttributeCalculation::CalcAttributes___VNX__phys_device_man_id(CalculationContext context, CDDObject* item) {
    // Items read from the device take class 14 with read-only handling and no label. This one is a
    // 2-byte signed value, the same size as the expected value __VNX__device_man_id, against which
    // it can be compared.
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({14}).Signed(2).Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes___VNX__phys_device_id(CalculationContext context, CDDObject* item) {
    // This is a 16-character string. The expected __VNX__DD_device_id text "ECHOVANE M      " is
    // padded with spaces to the same 16 characters.
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({14}).String(16).Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes___VNX__phys_software_rev(CalculationContext context, CDDObject* item) {
    // This is a 16-character string read from the device. The expected value is the constant
    // __VNX__software_rev below.
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({14}).String(16).Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes___VNX__phys_profile_rev(CalculationContext context, CDDObject* item) {
    // This is a 2-byte signed value, the same size as the 2-byte enumerated constant
    // __VNX__profile_rev.
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({14}).Signed(2).Handling({kRead});
    return v.Done();
}

// ---- expected values, constants of the description ----

CDDObject* CAttributeCalculation::CalcAttributes___VNX__device_man_id(CalculationContext context, CDDObject* item) {
    // Expected values take class 12 with no handling. This one takes its value from the Default
    // kOwnManufacturerCode rather than from an enumerator.
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({12}).Signed(2).Default(kOwnManufacturerCode);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes___VNX__DD_device_id(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The only enumerator has value 0, matching the second Enumerated argument, so the constant's
    // text is its only content.
    v.NoLabel().Class({12}).Enumerated(1, 0).Enumerator(0, TX("ECHOVANE M      "));
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes___VNX__software_rev(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({12}).Enumerated(1, 0).Enumerator(0, TX("01.04.*        "));
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes___VNX__profile_rev(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // This is a 2-byte constant with one enumerator, 768. 768 is 0x0300, whose two bytes 3 and 0
    // match the text "3.0".
    v.NoLabel().Class({12}).Enumerated(2, 768).Enumerator(768, TX("3.0"));
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes___VNX__ident_number(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // This follows the same pattern as the profile constant: 2 bytes, and the single enumerator
    // 5420 equals the second Enumerated argument.
    v.NoLabel().Class({12}).Enumerated(2, 5420).Enumerator(5420, TX("Echovane M / KLT 4x / PA / V4.xx"));
    return v.Done();
}

// ---- fill-in variables for the fields of a read record that nothing keeps ----

CDDObject* CAttributeCalculation::CalcAttributes___VNX__dummy__8bit(CalculationContext context, CDDObject* item) {
    // The three fill-ins take 1, 2 and 4 bytes. A read record can skip a field of that width into
    // one of them. They have no label and no handling, so they are not offered for editing.
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({14}).Unsigned(1);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes___VNX__dummy__16bit(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({14}).Unsigned(2);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes___VNX__dummy__32bit(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({14}).Unsigned(4);
    return v.Done();
}
