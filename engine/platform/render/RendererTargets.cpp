// Off-screen draw targets.
#include <algorithm>

#include "engine/platform/render/Renderer.h"
#include "engine/platform/render/ScreenProjection.h"

// While drawing into a target the 3-D code depth-tests against the screen's
// depth buffer, which OpenGL cannot attach to a framebuffer object: a target
// gets a depth buffer of its own in its stead whenever the screen has one.
// Whether the test starts on still follows the caller's depth flag.
bool Renderer::TargetNeedsDepthBuffer(bool depth) const { return depth || ScreenDepth(); }

void Renderer::RegisterTarget(DrawTarget& target) {
    TextureEntry& entry = textures_[target.Texture()];
    entry.texture = nullptr;  // the target owns its colour texture
    entry.owner = TextureOwner::Target;
}

DrawTarget* Renderer::FindTarget(const DrawTarget* target) const {
    if (!target) return nullptr;
    const auto it = std::find_if(targets_.begin(), targets_.end(), [target](const auto& t) { return t.get() == target; });
    return it == targets_.end() ? nullptr : it->get();
}

DrawTarget* Renderer::CreateDrawTarget(int w, int h, bool depth) {
    if (!gpu_ || w <= 0 || h <= 0 || w > gpu_->MaxTextureSize() || h > gpu_->MaxTextureSize()) return nullptr;
    auto gpuTarget = gpu_->CreateTarget(w, h, TargetNeedsDepthBuffer(depth));
    if (!gpuTarget) return nullptr;
    auto target = std::make_unique<DrawTarget>();
    target->width = gpuTarget->width;
    target->height = gpuTarget->height;
    target->depth = depth;
    target->gpu = std::move(gpuTarget);
    RegisterTarget(*target);
    // Creating a target binds nothing: the device stays on what it drew into.
    targets_.insert(targets_.begin(), std::move(target));
    return targets_.front().get();
}

void Renderer::ReleaseDrawTarget(DrawTarget* target) {
    DrawTarget* found = FindTarget(target);
    if (!found) return;
    if (current_ == found) {
        // Drawing into it ends here; the screen becomes the current target.
        Flush();
        frameOpen_ = false;
        current_ = nullptr;
        gpu_->BindTarget(nullptr);
        gpu_->SetDepthTest(ScreenDepth());
        SetProjection(LetterboxProjection(backW_, backH_));
        SetView(MatrixIdentity());
    }
    ForgetTexture(found->Texture());
    targets_.erase(std::find_if(targets_.begin(), targets_.end(), [found](const auto& t) { return t.get() == found; }));
}

TextureHandle Renderer::DrawTargetTexture(DrawTarget* target) const {
    const DrawTarget* found = FindTarget(target);
    return found ? found->Texture() : nullptr;
}
