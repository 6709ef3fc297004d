#include <gtest/gtest.h>

#include "engine/platform/DRUX_Impl.h"

TEST(EngineInstance, VersionOtherThanOneGivesNullAndNoReference) {
    const int before = gDruxRefCount;
    EXPECT_EQ(AcquireDrux(2), nullptr);
    EXPECT_EQ(gDruxRefCount, before);
}

TEST(EngineInstance, CreatedOnceAndDeletedAfterTheLastDrop) {
    c_DRUX* a = AcquireDrux(1);
    c_DRUX* b = AcquireDrux(1);
    c_DRUX* c = AcquireDrux(1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b, c);
    EXPECT_EQ(gDruxRefCount, 3);
    a->DropRef();
    b->DropRef();
    EXPECT_NE(gDruxInstance, nullptr);
    c->DropRef();
    EXPECT_EQ(gDruxInstance, nullptr);
    EXPECT_EQ(gDruxRefCount, 0);
}
