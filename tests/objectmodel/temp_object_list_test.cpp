// CTempObjectList: keeps what a function obtains and deletes it newest first, each object
// once, when the function leaves; none may be added without losing anything.
#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/temp_object_list.h"
#include "objectmodel/objectmodel.h"

namespace {

using Order = std::vector<int>;

// Library objects that write their number into a shared order when they are deleted.
class RecordedValue : public CDDCommonVariant {
public:
    RecordedValue(Order& order, int id) : CDDCommonVariant(id), order_(order), id_(id) {}
    ~RecordedValue() override { order_.push_back(id_); }

private:
    Order& order_;
    int id_;
};

class RecordedBlock : public CDDBlock {
public:
    RecordedBlock(Order& order, int id)
        : CDDBlock(CDDDefinition(id, "block", DD_KIND_BLOCK)), order_(order), id_(id) {}
    ~RecordedBlock() override { order_.push_back(id_); }

private:
    Order& order_;
    int id_;
};

TEST(CTempObjectList, ReleasesNewestFirstAndReturnsWhatItWasGiven) {
    Order order;
    {
        CTempObjectList list;
        auto* a = new RecordedValue(order, 1);
        auto* b = new RecordedBlock(order, 2);
        CDDObject* c = new RecordedBlock(order, 3);  // deleted through the base class
        EXPECT_EQ(list.Add(a), a);
        EXPECT_EQ(list.Add(b), b);
        EXPECT_EQ(list.Add(c), c);
        static_assert(std::is_same_v<decltype(list.Add(a)), RecordedValue*>);
        // The value is usable at once, as a builder compares what the host returns.
        EXPECT_TRUE(*list.Add(new RecordedValue(order, 4)) == CDDCommonVariant(4));
        EXPECT_TRUE(order.empty());
    }
    EXPECT_EQ(order, (Order{4, 3, 2, 1}));
}

// Sequences of adds with none among them: each object is deleted exactly once, newest
// first, and the nones are skipped (0 stands for none).
TEST(CTempObjectList, NoneAmongTheObjectsLosesNothing) {
    const Order sequences[] = {
        {},
        {0},
        {0, 0},
        {1, 0},
        {0, 1},
        {1, 0, 2},
        {1, 0, 0, 2, 0},
        {0, 1, 2, 0, 3, 4, 0},
    };
    for (const Order& sequence : sequences) {
        Order order;
        Order expected;
        {
            CTempObjectList list;
            for (int id : sequence) {
                if (id == 0) {
                    EXPECT_EQ(list.Add(static_cast<CDDCommonVariant*>(nullptr)), nullptr);
                } else {
                    list.Add(new RecordedValue(order, id));
                    expected.insert(expected.begin(), id);
                }
            }
        }
        EXPECT_EQ(order, expected) << "sequence of " << sequence.size();
    }

    Order order;
    {
        CTempObjectList list;
        list.Add(new RecordedValue(order, 1));
        EXPECT_EQ(list.Add(nullptr), nullptr);
        list.Add(new RecordedValue(order, 2));
    }
    EXPECT_EQ(order, (Order{2, 1}));
}

TEST(CTempObjectList, ReleasesWhenTheFunctionLeavesByAnException) {
    Order order;
    auto body = [&] {
        CTempObjectList list;
        list.Add(new RecordedValue(order, 1));
        list.Add(new RecordedBlock(order, 2));
        throw -2;
    };
    EXPECT_THROW(body(), int);
    EXPECT_EQ(order, (Order{2, 1}));
}

}  // namespace
