/*
 * Checks the lifetime of the one shared engine instance through its global pointer and reference
 * count. AcquireDrux(1) creates the instance or hands out the existing one and adds a reference;
 * the DropRef that brings the count to zero deletes it. Each test must end with no reference held,
 * because the globals carry over to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/druxBasic.h"
#include "engine/platform/DRUX_Impl.h"

TEST(EngineInstance, VersionOtherThanOneGivesNullAndNoReference) {
    const int before = gDruxRefCount;
    EXPECT_EQ(AcquireDrux(2), nullptr);
    EXPECT_EQ(AcquireDrux(0), nullptr);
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

TEST(EngineInstance, DropWithNoReferenceHeldDoesNothing) {
    c_DRUX* drux = AcquireDrux(1);
    // The count is put back to 1 below so that the last drop really deletes the instance.
    gDruxRefCount = 0;  // as if every holder had already let go
    drux->DropRef();
    EXPECT_EQ(gDruxRefCount, 0);
    EXPECT_EQ(gDruxInstance, drux);
    gDruxRefCount = 1;
    drux->DropRef();
    EXPECT_EQ(gDruxInstance, nullptr);
}

namespace {
struct Thing : druxBasic {};
}  // namespace

TEST(EngineInstance, EveryEngineObjectHoldsOneReferenceForItsLife) {
    {
        Thing first;
        EXPECT_EQ(gDruxRefCount, 1);
        {
            Thing copy = first;
            EXPECT_EQ(gDruxRefCount, 2);
        }
        EXPECT_EQ(gDruxRefCount, 1);
    }
    EXPECT_EQ(gDruxRefCount, 0);
    EXPECT_EQ(gDruxInstance, nullptr);
}
