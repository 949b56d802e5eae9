#include "tests/validity/validity_fixture.h"

namespace {

struct CountCase {
    int count;
    int lastValidBlock;  // counters of blocks 2 to this one are valid
};

// Up to 20 blocks; the counters keep no upper bound.
const CountCase kCounts[] = {{0, 1}, {1, 1}, {2, 2}, {7, 7}, {19, 19}, {20, 20}, {21, 20}, {255, 20}, {65535, 20}};

}  // namespace

// Each kind reads its own count only; the other kind's count is set to a different row.
TEST_F(ValidityTest, BlockCounterIsValidWhileTheCountReachesItsBlock) {
    const std::size_t rows = std::size(kCounts);
    for (bool asLong : {false, true}) {
        for (std::size_t i = 0; i < rows; ++i) {
            const CountCase trans = kCounts[i];
            const CountCase func = kCounts[rows - 1 - i];
            Set(ID_id_num_of_trans_blocks, asLong ? CDDCommonVariant(DDLong(trans.count)) : CDDCommonVariant(trans.count));
            Set(ID_id_num_of_func_blocks, asLong ? CDDCommonVariant(DDLong(func.count)) : CDDCommonVariant(func.count));
            for (int n = 2; n <= 20; ++n) {
                EXPECT_EQ(Ask(TransducerCounter(n)), (Answer{n <= trans.lastValidBlock, {"id_num_of_trans_blocks"}}))
                    << "block " << n << ", count " << trans.count << (asLong ? " (long)" : "");
                EXPECT_EQ(Ask(FunctionCounter(n)), (Answer{n <= func.lastValidBlock, {"id_num_of_func_blocks"}}))
                    << "block " << n << ", count " << func.count << (asLong ? " (long)" : "");
            }
        }
    }
}

TEST_F(ValidityTest, FirstBlockCounterIsValidWithoutACount) {
    Set(ID_id_num_of_trans_blocks, 0);
    Set(ID_id_num_of_func_blocks, 0);
    EXPECT_EQ(Ask(ID_id_trans01_st_rev), (Answer{true, {}}));
    EXPECT_EQ(Ask(ID_id_func01_st_rev), (Answer{true, {}}));
}
