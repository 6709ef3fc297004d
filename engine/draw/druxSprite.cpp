/*
 * Keeps one quad record with four corners and hands it to the platform to draw. Init sets the
 * corner defaults and turns a pixel rectangle into texture coordinates. The draw methods then
 * overwrite only the corner positions, so colour, depth, texture coordinates and flips carry over
 * from one draw to the next. Flips live in the texture coordinates as swapped corners, which is
 * why code that writes fresh coordinates has to apply the flips again. Without a platform a sprite
 * can still be built and positioned, but nothing is loaded or drawn.
 */
#include "engine/draw/druxSprite.h"

#include <cmath>
#include <utility>

void druxSprite::Init(TextureHandle texture, float x, float y, float w_, float h_) {
    for (VertexRecord& v : quad.v) v = VertexRecord{0.0f, 0.0f, 0.5f, 0xFFFFFFFFu, 0.0f, 0.0f};
    quad.texture = texture;
    quad.blend = DRUX_BLENDBIT_ALPHABLEND;
    // Both surface sizes must be set before SetCoordinates below, which divides by them.
    texWidth = SurfaceWidth(texture);
    texHeight = SurfaceHeight(texture);
    srcX = x;
    srcY = y;
    w = w_;
    h = h_;
    SetCoordinates(x, y, w_, h_);
}

float druxSprite::SurfaceWidth(TextureHandle texture) const {
    if (IsNoTexture(texture) || !platform) return 1.0f;
    const int size = platform->TextureWidth(texture, false);
    return size > 0 ? float(size) : 1.0f;
}

float druxSprite::SurfaceHeight(TextureHandle texture) const {
    if (IsNoTexture(texture) || !platform) return 1.0f;
    const int size = platform->TextureHeight(texture, false);
    return size > 0 ? float(size) : 1.0f;
}

druxSprite::druxSprite(TextureHandle texture, float x, float y, float w_, float h_) { Init(texture, x, y, w_, h_); }

druxSprite::druxSprite(const char* fileName, float x, float y, float w_, float h_) {
    // A null handle, from a missing platform or a failed load, still goes through Init, so the
    // sprite ends up with a valid quad and a 1 x 1 surface size.
    const TextureHandle t = platform ? platform->LoadImageTexture(fileName, 0, false) : nullptr;
    Init(t, x, y, w_, h_);
    // Ownership is taken only for a real texture; the destructor and assignment release on this
    // flag.
    ownsTexture = !IsNoTexture(t);
}

druxSprite::druxSprite(const char* fileName, float x, float y) {
    const TextureHandle t = platform ? platform->LoadImageTexture(fileName, 0, false) : nullptr;
    float iw = 1.0f, ih = 1.0f;
    if (!IsNoTexture(t)) {
        // Passing true asks for the image's size as loaded, not the surface size that SurfaceWidth
        // reads with false. If either measure is not positive, both stay 1.
        const int lw = platform->TextureWidth(t, true), lh = platform->TextureHeight(t, true);
        if (lw > 0 && lh > 0) {
            iw = float(lw);
            ih = float(lh);
        }
    }
    Init(t, x, y, iw, ih);
    ownsTexture = !IsNoTexture(t);
}

druxSprite::druxSprite(const druxSprite& other)
    : druxBasic(other),
      quad(other.quad),
      srcX(other.srcX),
      srcY(other.srcY),
      w(other.w),
      h(other.h),
      texWidth(other.texWidth),
      texHeight(other.texHeight),
      hotX(other.hotX),
      hotY(other.hotY),
      flipX(other.flipX),
      flipY(other.flipY),
      flipHotSpot(other.flipHotSpot),
      ownsTexture(false) {}

druxSprite& druxSprite::operator=(const druxSprite& other) {
    // Assigning a sprite to itself would otherwise release its own texture and drop the ownership
    // flag.
    if (this == &other) return *this;
    // Released before the quad is overwritten, since the handle is stored nowhere else in the
    // sprite.
    if (ownsTexture && platform && !IsNoTexture(quad.texture)) platform->ReleaseTexture(quad.texture);
    quad = other.quad;
    srcX = other.srcX;
    srcY = other.srcY;
    w = other.w;
    h = other.h;
    texWidth = other.texWidth;
    texHeight = other.texHeight;
    hotX = other.hotX;
    hotY = other.hotY;
    flipX = other.flipX;
    flipY = other.flipY;
    flipHotSpot = other.flipHotSpot;
    ownsTexture = false;
    return *this;
}

druxSprite::~druxSprite() {
    if (ownsTexture && platform && !IsNoTexture(quad.texture)) platform->ReleaseTexture(quad.texture);
}

void druxSprite::SetCoordinates(float x, float y, float w_, float h_) {
    // A region 32 wide at x = 16 on a surface 128 wide gives u0 = 16 / 128 = 0.125 and u1 = 48 /
    // 128 = 0.375.
    const float u0 = x / texWidth, u1 = (x + w_) / texWidth;
    const float v0 = y / texHeight, v1 = (y + h_) / texHeight;
    quad.v[0].u = u0, quad.v[0].v = v0;
    quad.v[1].u = u1, quad.v[1].v = v0;
    quad.v[2].u = u1, quad.v[2].v = v1;
    quad.v[3].u = u0, quad.v[3].v = v1;
}

void druxSprite::DrawAt(float x, float y) {
    // The hot spot lands on (x, y): with x = 100, w = 32 and hotX = 16 the quad runs from 84 to
    // 116.
    const float l = x - hotX, r = x + w - hotX, t = y - hotY, b = y + h - hotY;
    quad.v[0].x = l, quad.v[0].y = t;
    quad.v[1].x = r, quad.v[1].y = t;
    quad.v[2].x = r, quad.v[2].y = b;
    quad.v[3].x = l, quad.v[3].y = b;
    if (platform) platform->DrawQuad(&quad);
}

void druxSprite::CornerOffsets(float sx, float sy, float dx[4], float dy[4]) const {
    // Offsets are measured from the hot spot, so scaling and turning leave that point fixed. A
    // negative scale puts left beyond right and so mirrors the picture.
    const float left = -hotX * sx, right = (w - hotX) * sx, top = -hotY * sy, bottom = (h - hotY) * sy;
    dx[0] = left, dy[0] = top;
    dx[1] = right, dy[1] = top;
    dx[2] = right, dy[2] = bottom;
    dx[3] = left, dy[3] = bottom;
}

void druxSprite::DrawTransformed(float x, float y, float angle, float sx, float sy) {
    if (sy == 0.0f) sy = sx;
    float dx[4], dy[4];
    CornerOffsets(sx, sy, dx, dy);
    if (angle == 0.0f) {
        for (int i = 0; i < 4; ++i) quad.v[i].x = x + dx[i], quad.v[i].y = y + dy[i];
    } else {
        const float c = std::cos(angle), s = std::sin(angle);
        for (int i = 0; i < 4; ++i) {
            // Rotation in radians that carries +x toward +y: at a quarter turn the offset (10, 0)
            // becomes (0, 10).
            quad.v[i].x = x + dx[i] * c - dy[i] * s;
            quad.v[i].y = y + dx[i] * s + dy[i] * c;
        }
    }
    if (platform) platform->DrawQuad(&quad);
}

void druxSprite::DrawStretched(float x1, float y1, float x2, float y2) {
    quad.v[0].x = x1, quad.v[0].y = y1;
    quad.v[1].x = x2, quad.v[1].y = y1;
    quad.v[2].x = x2, quad.v[2].y = y2;
    quad.v[3].x = x1, quad.v[3].y = y2;
    if (platform) platform->DrawQuad(&quad);
}

void druxSprite::TransformedBounds(float x, float y, float angle, float sx, float sy, druxBounds& out) const {
    float dx[4], dy[4];
    CornerOffsets(sx, sy, dx, dy);
    const float c = std::cos(angle), s = std::sin(angle);
    // Marks the box empty first, so bounds left in it from earlier use do not count.
    out.empty = true;
    for (int i = 0; i < 4; ++i) {
        if (angle == 0.0f)
            out.Extend(x + dx[i], y + dy[i]);
        else
            out.Extend(x + dx[i] * c - dy[i] * s, y + dx[i] * s + dy[i] * c);
    }
}

void druxSprite::ApplyFlip(bool fx, bool fy, bool fhs) {
    // Undo the mirroring the old flag applied, then redo it under the new
    // flag, both with the flips as they stand now: the hot spot follows the
    // flips of before this call.
    if (flipHotSpot) {
        // Mirroring is its own inverse while w is unchanged: with w = 32 a hotX of 10 becomes 22,
        // and 22 becomes 10 again.
        if (flipX) hotX = w - hotX;
        if (flipY) hotY = h - hotY;
    }
    flipHotSpot = fhs;
    if (flipHotSpot) {
        if (flipX) hotX = w - hotX;
        if (flipY) hotY = h - hotY;
    }
    auto swapUv = [this](int a, int b) {
        std::swap(quad.v[a].u, quad.v[b].u);
        std::swap(quad.v[a].v, quad.v[b].v);
    };
    // Swapping is a toggle, so it happens only when the flag really changes; repeating a call with
    // the same flips leaves the picture alone.
    if (fx != flipX) {
        flipX = fx;
        swapUv(0, 1);
        swapUv(3, 2);
    }
    if (fy != flipY) {
        flipY = fy;
        swapUv(0, 3);
        swapUv(1, 2);
    }
}

void druxSprite::ChangeTexture(TextureHandle texture) {
    quad.texture = texture;
    const float nw = SurfaceWidth(texture), nh = SurfaceHeight(texture);
    // Equal surface sizes mean the present coordinates already address the same pixels.
    if (nw == texWidth && nh == texHeight) return;
    // Left and right edges, top and bottom edges, each shared by two corners:
    // rescaling them keeps the pixel rectangle and the flips.
    const float u03 = quad.v[0].u * texWidth / nw, u12 = quad.v[2].u * texWidth / nw;
    // Corners 0 and 2 are diagonal opposites, so between them they hold all four edges, flipped or
    // not. An edge at 0.5 on a surface 64 high is pixel 32, which becomes 0.25 on one 128 high.
    const float v01 = quad.v[0].v * texHeight / nh, v23 = quad.v[2].v * texHeight / nh;
    quad.v[0].u = quad.v[3].u = u03;
    quad.v[1].u = quad.v[2].u = u12;
    quad.v[0].v = quad.v[1].v = v01;
    quad.v[2].v = quad.v[3].v = v23;
    texWidth = nw;
    texHeight = nh;
}

void druxSprite::SetSourceRect(float x, float y, float w_, float h_, bool resize) {
    srcX = x;
    srcY = y;
    if (resize) {
        w = w_;
        h = h_;
    }
    const bool fx = flipX, fy = flipY;
    // SetCoordinates writes unflipped corners, so the flags are cleared to match and ApplyFlip
    // then sees a change and swaps them again. Cleared flags also keep ApplyFlip from mirroring
    // the hot spot, which stays as it was even when w and h change.
    flipX = flipY = false;
    SetCoordinates(x, y, w_, h_);
    ApplyFlip(fx, fy, flipHotSpot);
}

namespace {

// Corner 0..3 sets one vertex, -1 all four; anything else changes nothing.
template <typename Set>
void ForCorners(QuadRecord& quad, int corner, Set set) {
    if (corner >= 0 && corner < 4)
        set(quad.v[corner]);
    else if (corner == -1)
        for (VertexRecord& v : quad.v) set(v);
}

}  // namespace

void druxSprite::SetTint(uint32_t argb, int corner) {
    ForCorners(quad, corner, [argb](VertexRecord& v) { v.colour = argb; });
}

void druxSprite::SetDepth(float z, int corner) {
    ForCorners(quad, corner, [z](VertexRecord& v) { v.z = z; });
}
