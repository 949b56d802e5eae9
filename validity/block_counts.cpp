// Static revision counters of blocks 2 to 20: the counter of block n is valid while the
// device reports at least n blocks of its kind. Block 1's counters are always valid.
#include <cstdint>

#include "items/kit/conditions.h"

namespace {

// n <= count, with the block number on the left.
bool BlockPresent(const CAttributeCalculation& calc, CalculationContext context, std::int32_t count, int n) {
    // Builds a new frame on every call, so each block's validity reads its count afresh from the
    // given context.
    ValidityFrame f(calc, context);
    // For example, a reported count of 3 makes blocks 2 and 3 valid and blocks 4 to 20 not valid;
    // a count of 0 or 1 makes every counter from 2 upward not valid.
    return f.AtLeast(count, n);
}

}  // namespace

// Transducer blocks.
bool CAttributeCalculation::CalcValidity_id_trans02_st_rev(CalculationContext context, CDDObject*) {
    // Each transducer method passes only its own block number, and the CDDObject argument is not
    // read; so each method differs from the others only in its constant.
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 2);
}
bool CAttributeCalculation::CalcValidity_id_trans03_st_rev(CalculationContext context, CDDObject*) {
    // With 2 transducer blocks reported, this returns false while block 2's counter stays valid.
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 3);
}
bool CAttributeCalculation::CalcValidity_id_trans04_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 4);
}
bool CAttributeCalculation::CalcValidity_id_trans05_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 5);
}
bool CAttributeCalculation::CalcValidity_id_trans06_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 6);
}
bool CAttributeCalculation::CalcValidity_id_trans07_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 7);
}
bool CAttributeCalculation::CalcValidity_id_trans08_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 8);
}
bool CAttributeCalculation::CalcValidity_id_trans09_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 9);
}
bool CAttributeCalculation::CalcValidity_id_trans10_st_rev(CalculationContext context, CDDObject*) {
    // Block 10 needs a reported count of 10 or more; 9 makes it not valid.
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 10);
}
bool CAttributeCalculation::CalcValidity_id_trans11_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 11);
}
bool CAttributeCalculation::CalcValidity_id_trans12_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 12);
}
bool CAttributeCalculation::CalcValidity_id_trans13_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 13);
}
bool CAttributeCalculation::CalcValidity_id_trans14_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 14);
}
bool CAttributeCalculation::CalcValidity_id_trans15_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 15);
}
bool CAttributeCalculation::CalcValidity_id_trans16_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 16);
}
bool CAttributeCalculation::CalcValidity_id_trans17_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 17);
}
bool CAttributeCalculation::CalcValidity_id_trans18_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 18);
}
bool CAttributeCalculation::CalcValidity_id_trans19_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 19);
}
bool CAttributeCalculation::CalcValidity_id_trans20_st_rev(CalculationContext context, CDDObject*) {
    // Block 20 is the highest counter here; a count of 20 or more makes every transducer counter
    // valid.
    return BlockPresent(*this, context, ID_id_num_of_trans_blocks, 20);
}

// Function blocks.
bool CAttributeCalculation::CalcValidity_id_func02_st_rev(CalculationContext context, CDDObject*) {
    // Function blocks read ID_id_num_of_func_blocks rather than the transducer count, so the two
    // kinds of counters do not depend on each other; for example, 5 transducer blocks and 2
    // function blocks make trans05 valid but func05 not valid.
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 2);
}
bool CAttributeCalculation::CalcValidity_id_func03_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 3);
}
bool CAttributeCalculation::CalcValidity_id_func04_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 4);
}
bool CAttributeCalculation::CalcValidity_id_func05_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 5);
}
bool CAttributeCalculation::CalcValidity_id_func06_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 6);
}
bool CAttributeCalculation::CalcValidity_id_func07_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 7);
}
bool CAttributeCalculation::CalcValidity_id_func08_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 8);
}
bool CAttributeCalculation::CalcValidity_id_func09_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 9);
}
bool CAttributeCalculation::CalcValidity_id_func10_st_rev(CalculationContext context, CDDObject*) {
    // Same rule as trans10, but against the function-block count.
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 10);
}
bool CAttributeCalculation::CalcValidity_id_func11_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 11);
}
bool CAttributeCalculation::CalcValidity_id_func12_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 12);
}
bool CAttributeCalculation::CalcValidity_id_func13_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 13);
}
bool CAttributeCalculation::CalcValidity_id_func14_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 14);
}
bool CAttributeCalculation::CalcValidity_id_func15_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 15);
}
bool CAttributeCalculation::CalcValidity_id_func16_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 16);
}
bool CAttributeCalculation::CalcValidity_id_func17_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 17);
}
bool CAttributeCalculation::CalcValidity_id_func18_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 18);
}
bool CAttributeCalculation::CalcValidity_id_func19_st_rev(CalculationContext context, CDDObject*) {
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 19);
}
bool CAttributeCalculation::CalcValidity_id_func20_st_rev(CalculationContext context, CDDObject*) {
    // The last function counter; any count below 20 makes it not valid.
    return BlockPresent(*this, context, ID_id_num_of_func_blocks, 20);
}
