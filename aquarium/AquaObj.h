// The base of every object of the aquarium scene, and of the game kinds that
// the level screen puts into the scene so their board is drawn among the
// scenery.
//
// A new scene object:
//   - derives from AquaObj, passes its AQUA_KIND_* to the constructor and
//     supplies Draw and Position (the scene sorts by Position().z, larger
//     first, so larger z is farther back);
//   - overrides Update for anything that moves, DrawShadow for what lies on
//     the sea floor under it, Extent when fish must steer around it (only
//     kinds with the AQUA_KIND_SOLID bit are tested), IsFinished to be
//     removed and deleted by the scene, IsOnTop to be drawn over everything;
//   - is handed to cAquarium::AddObject, after which the scene owns it
//     (except AQUA_KIND_GAME objects, which their screen owns).
// Update receives the scene's own list: objects may search it and append to
// it (an appended object gets its first update in the next frame), but
// never remove from it; they finish instead.
#pragma once

#include <optional>
#include <string>

#include "engine/core/druxArray.h"
#include "engine/core/druxBasic.h"
#include "engine/core/druxVector3.h"

// Kind ids. Bit AQUA_KIND_SOLID marks what fish steer around.
enum : int {
    AQUA_KIND_SUNRAY = 0,
    AQUA_KIND_CAUSTIC = 1,
    AQUA_KIND_FISH = 2,
    AQUA_KIND_SHADOW = 3,
    AQUA_KIND_TAVRIL = 5,
    AQUA_KIND_PEARL = 8,
    AQUA_KIND_CHIP = 10,
    AQUA_KIND_KEY = 13,
    AQUA_KIND_OSMINOG = 14,
    AQUA_KIND_HOG_ITEM = 15,
    AQUA_KIND_SOLID = 0x1000,
    AQUA_KIND_STATIC = 0x1000,
    AQUA_KIND_OYSTER = 0x1004,
    AQUA_KIND_MEDUSE = 0x1006,
    AQUA_KIND_CRAB = 0x1007,
    AQUA_KIND_GAME = 0x1009,
    AQUA_KIND_TREASURE = 0x100C,
    AQUA_KIND_OYSTER_MINI = 0x1010,
};

// Screen pixels: the left and right x an object covers and its height above
// its Position().y. Zeros for objects fish never meet.
struct AquaExtent {
    float left = 0.0f, right = 0.0f, height = 0.0f;
};

class AquaObj;
using AquaList = druxArray<AquaObj*>;

class AquaObj : public druxBasic {
public:
    explicit AquaObj(int kind) : kind_(kind) {}
    AquaObj(const AquaObj&) = delete;
    AquaObj& operator=(const AquaObj&) = delete;
    ~AquaObj() override = default;

    virtual int Kind() const { return kind_; }
    virtual void Draw() = 0;
    virtual void DrawShadow() {}
    virtual void Update(float /*dt*/, AquaList& /*scene*/) {}
    virtual bool IsFinished() const { return false; }
    // z is the depth the scene sorts by; what x and y hold is each class's
    // own (screen x and y for scenery, x, height and depth for fish).
    virtual druxVector3 Position() const = 0;
    virtual AquaExtent Extent() const { return {}; }
    virtual bool IsOnTop() const { return false; }

    bool IsSolid() const { return (Kind() & AQUA_KIND_SOLID) != 0; }
    // Null unless the object was given one (static pieces keep their
    // sprite's name).
    const char* Name() const { return name_ ? name_->c_str() : nullptr; }

protected:
    void SetName(const char* name) { name_ = std::string(name ? name : ""); }

private:
    std::optional<std::string> name_;
    int kind_;
};
