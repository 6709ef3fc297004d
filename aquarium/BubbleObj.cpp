#include "aquarium/BubbleObj.h"

#include "aquarium/DepthToScreen.h"
#include "aquarium/SceneSound.h"

BubbleObj::BubbleObj(float x_, float height, float depth, float size_, int first, int shortest_, int longest_)
    : AquaObj(AQUA_KIND_STATIC), x(x_), y(DepthToScreen(height, depth)), z(depth), shortest(shortest_),
      longest(longest_), size(size_) {
    timer.Restart(first);
}

void BubbleObj::Update(float dt, AquaList& /*scene*/) {
    if (burst && !burst->Update(dt)) return;
    if (!timer.Elapsed()) return;
    burst = std::make_unique<Bubbles>(x, y, size);
    // A file may give the two intervals the wrong way round; the random
    // numbers want the smaller first.
    timer.Restart(shortest <= longest ? platform->NextRandomInt(shortest, longest)
                                      : platform->NextRandomInt(longest, shortest));
    PlaySceneSound(platform, "bubbles.ogg");
}

void BubbleObj::Draw() {
    if (burst) burst->Draw();
}
