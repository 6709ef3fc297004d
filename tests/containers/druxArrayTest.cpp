/*
 * Fixes how the growable array sizes itself and what it leaves in its slots. Append and At both
 * raise the count and grow the storage with 32 slots to spare, but they decide differently when to
 * grow, so the capacities are checked exactly. Removing and clearing change the count without
 * wiping the slots. The later tests use elements that own memory, which growth and copying must
 * handle as objects, not as raw bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/druxArray.h"

namespace {

TEST(druxArray, GrowthNumbers) {
    struct Case {
        const char* what;
        int initial;
        int appends;
        int capacity;
        int count;
    };
    // Append grows when it would fill the last slot, to count + 1 + 32. With 32 items in 33 slots
    // the next append makes 32 + 1 + 32 = 65; with 41 in 42 it makes 74.
    const Case cases[] = {
        {"fresh array", 0, 0, 0, 0},
        {"first append on a fresh array", 0, 1, 33, 1},
        {"filling all but the last slot does not grow", 0, 32, 33, 32},
        {"filling the last free slot grows first", 0, 33, 65, 33},
        {"initial 10 holds 42", 10, 0, 42, 0},
        {"initial 10: 41 appends fit", 10, 41, 42, 41},
        {"initial 10: the 42nd append grows", 10, 42, 74, 42},
    };
    for (const Case& c : cases) {
        druxArray<int> a(c.initial);
        for (int i = 0; i < c.appends; ++i) a.Append(i + 1);
        EXPECT_EQ(a.Capacity(), c.capacity) << c.what;
        EXPECT_EQ(a.Count(), c.count) << c.what;
        for (int i = 0; i < a.Count(); ++i) ASSERT_EQ(a.At(i), i + 1) << c.what << " index " << i;
    }
}

TEST(druxArray, AtPastTheEndAppendsAndFreshSlotsReadZero) {
    druxArray<int*> a(10);
    int x = 0;
    // Unlike Append, At may use the last slot without growing. The count becomes index + 1.
    a.At(41) = &x;
    EXPECT_EQ(a.Capacity(), 42) << "At(41) fits in 42 slots";
    EXPECT_EQ(a.Count(), 42);
    a.At(42) = &x;
    // 42 is past the last slot, so the new size is 42 + 1 + 32.
    EXPECT_EQ(a.Capacity(), 75);
    EXPECT_EQ(a.Count(), 43);
    for (int i = 0; i < 41; ++i) EXPECT_EQ(a.At(i), nullptr) << "slot " << i;
    EXPECT_EQ(a.At(41), &x) << "moved over on growth";
    EXPECT_EQ(a.Count(), 43) << "reading inside the count does not change it";
}

TEST(druxArray, RemoveAtAndClear) {
    int A = 1, B = 2, C = 3;
    druxArray<int*> a;
    a.Append(&A);
    a.Append(&B);
    a.Append(&C);
    EXPECT_EQ(a.RemoveAt(-1), nullptr);
    EXPECT_EQ(a.RemoveAt(3), nullptr);
    EXPECT_EQ(a.Count(), 3) << "a bad index changes nothing";

    // Later items move down one place and keep their order.
    EXPECT_EQ(a.RemoveAt(0), &A);
    ASSERT_EQ(a.Count(), 2);
    EXPECT_EQ(a.At(0), &B);
    EXPECT_EQ(a.At(1), &C);
    EXPECT_EQ(a.Items()[2], &C) << "the slot past the new end keeps its old value";

    a.Clear();
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.Capacity(), 33) << "storage kept";
    // At raises the count over a slot that was used before, so it shows the old pointer, not null.
    EXPECT_EQ(a.At(0), &B) << "contents kept";
    EXPECT_EQ(a.Count(), 1);
}

// Records that own storage of their own (model groups own index arrays)
// must survive the outer array's growth with their storage intact.
TEST(druxArray, RecordsOwningArraysSurviveGrowth) {
    struct Group {
        int id;
        druxArray<unsigned short> indices;
        std::string label;
    };
    druxArray<Group> groups;
    for (int g = 0; g < 100; ++g) {
        // The reference is good only until a later At grows the array and moves the records.
        Group& rec = groups.At(g);
        EXPECT_EQ(rec.id, 0) << "fresh record is zero";
        EXPECT_EQ(rec.indices.Count(), 0);
        rec.id = g;
        rec.label = "group " + std::to_string(g);
        for (int i = 0; i <= g % 5; ++i) rec.indices.Append(static_cast<unsigned short>(g * 10 + i));
    }
    EXPECT_EQ(groups.Capacity(), 132) << "At grows to i + 1 + 32: 33, 66, 99, 132";
    for (int g = 0; g < 100; ++g) {
        const Group& rec = groups.Get(g);
        ASSERT_EQ(rec.id, g);
        EXPECT_EQ(rec.label, "group " + std::to_string(g));
        ASSERT_EQ(rec.indices.Count(), g % 5 + 1) << "group " << g;
        for (int i = 0; i <= g % 5; ++i) EXPECT_EQ(rec.indices.Get(i), g * 10 + i);
    }
    druxArray<Group> copy = groups;
    groups.At(3).indices.At(0) = 999;
    // Group 3 began with 3 * 10 + 0 = 30; shared storage would show 999.
    EXPECT_EQ(copy.Get(3).indices.Get(0), 30) << "a copy owns its own storage";
}

#ifndef NDEBUG
TEST(druxArrayDeathTest, AtNegativeIndexIsAProgrammingError) {
    druxArray<int> a;
    EXPECT_DEATH(a.At(-1), "index >= 0");
}
#endif

}  // namespace
