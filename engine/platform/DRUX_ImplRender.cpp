// The renderer's operations of the engine interface: each forwards to the
// Renderer module.
#include "engine/platform/DRUX_Impl.h"

// Gives the game one flat set of drawing, texture and buffer calls over render_, with no state or
// checks at this level. Where two calls differ in one detail they share a Renderer method: the
// begin and end pairs pass a fixed flag, and vertex and index buffers share the release, lock and
// unlock names. Arguments otherwise pass through unchanged, except for one that DrawVertexBuffer
// drops.
bool DRUX_Impl::BeginDraw(DrawTarget* target) { return render_.BeginDraw(target, false); }
// Same call as BeginDraw but with true for the flag; keep the two in step if the Renderer method
// changes.
bool DRUX_Impl::BeginDrawKeepView(DrawTarget* target) { return render_.BeginDraw(target, true); }
void DRUX_Impl::EndDraw() { render_.EndDraw(true); }
void DRUX_Impl::EndDrawNoBars() { render_.EndDraw(false); }
void DRUX_Impl::ClearTarget(uint32_t colour) { render_.ClearTarget(colour); }
void DRUX_Impl::ClearBuffers(uint32_t colour, bool colourBuffer, bool depth, bool stencil) {
    render_.ClearBuffers(colour, colourBuffer, depth, stencil);
}
void DRUX_Impl::DrawLine(float x1, float y1, float x2, float y2, uint32_t colour, float z) {
    render_.DrawLine(x1, y1, x2, y2, colour, z);
}
void DRUX_Impl::DrawTriangle(const TriangleRecord* tri) { render_.DrawTriangle(tri); }
// Corners must run round the outline. Given row by row (top left, top right, bottom left, bottom
// right), triangles 0-1-2 and 2-3-0 would overlap on the left and leave a gap on the right.
void DRUX_Impl::DrawQuad(const QuadRecord* quad) { render_.DrawQuad(quad); }
// The value of kind is also its vertex count per primitive: with DRUX_PRIM_QUADS (4), 10 quads
// take 40 VertexRecords, or 960 bytes.
VertexRecord* DRUX_Impl::ReserveBatch(int kind, TextureHandle texture, int blend, int* capacity) {
    return render_.ReserveBatch(kind, texture, blend, capacity);
}
void DRUX_Impl::CommitBatch(int count) { render_.CommitBatch(count); }
void DRUX_Impl::SetClipRect(int x, int y, int w, int h) { render_.SetClipRect(x, y, w, h); }
void DRUX_Impl::SetViewTransform(float x, float y, float dx, float dy, float rotation, float hscale, float vscale) {
    render_.SetViewTransform(x, y, dx, dy, rotation, hscale, vscale);
}

DrawTarget* DRUX_Impl::CreateDrawTarget(int w, int h, bool depth) { return render_.CreateDrawTarget(w, h, depth); }
void DRUX_Impl::ReleaseDrawTarget(DrawTarget* target) { render_.ReleaseDrawTarget(target); }
TextureHandle DRUX_Impl::DrawTargetTexture(DrawTarget* target) { return render_.DrawTargetTexture(target); }

TextureHandle DRUX_Impl::CreateBlankTexture(int w, int h) { return render_.CreateBlankTexture(w, h); }
TextureHandle DRUX_Impl::LoadImageTexture(const void* nameOrData, int size, bool mipmaps) {
    return render_.LoadImageTexture(nameOrData, size, mipmaps);
}
void DRUX_Impl::ReleaseTexture(TextureHandle texture) { render_.ReleaseTexture(texture); }
// With asLoaded the answer is the image's own or requested size, otherwise the surface size. Use
// the surface width to step through locked rows.
int DRUX_Impl::TextureWidth(TextureHandle texture, bool asLoaded) { return render_.TextureWidth(texture, asLoaded); }
int DRUX_Impl::TextureHeight(TextureHandle texture, bool asLoaded) { return render_.TextureHeight(texture, asLoaded); }
// Rows lie a full surface width apart, whatever w is: on a surface 256 wide, the next row is 256
// pixels (1024 bytes) further on, even when only 100 columns are locked.
uint32_t* DRUX_Impl::LockTexturePixels(TextureHandle texture, bool readOnly, int x, int y, int w, int h) {
    return render_.LockTexturePixels(texture, readOnly, x, y, w, h);
}
void DRUX_Impl::UnlockTexturePixels(TextureHandle texture) { render_.UnlockTexturePixels(texture); }
void DRUX_Impl::SaveScreenshot(const char* fileName) { render_.SaveScreenshot(fileName); }

Device3D* DRUX_Impl::Direct3DDevice() { return render_.Direct3DDevice(); }
void DRUX_Impl::EndCustomPass() { render_.EndCustomPass(); }
void DRUX_Impl::BeginCustomPass() { render_.BeginCustomPass(); }
void DRUX_Impl::SetAmbientColor(uint32_t colour) { render_.SetAmbientColor(colour); }
void DRUX_Impl::EnableDepthTest(bool on) { render_.EnableDepthTest(on); }
void DRUX_Impl::BindTexture(TextureHandle texture) { render_.BindTexture(texture); }
// The modes are bits to combine: alpha blending with depth writes is 2 + 4 = 6.
void DRUX_Impl::ApplyBlendMode(int blend) { render_.ApplyBlendMode(blend); }
VertexBufferObject* DRUX_Impl::AllocVertexBuffer(unsigned vertexFormat, int count) {
    return render_.AllocVertexBuffer(vertexFormat, count);
}
// The pointer type alone tells the Renderer which kind of buffer this is, here and in the index
// buffer calls below.
void DRUX_Impl::ReleaseVertexBuffer(VertexBufferObject* vb) { render_.ReleaseBuffer(vb); }
void* DRUX_Impl::LockVertexBuffer(VertexBufferObject* vb) { return render_.LockBuffer(vb); }
void DRUX_Impl::UnlockVertexBuffer(VertexBufferObject* vb) { render_.UnlockBuffer(vb); }
IndexBufferObject* DRUX_Impl::AllocIndexBuffer(int count, bool dynamic) { return render_.AllocIndexBuffer(count, dynamic); }
void DRUX_Impl::ReleaseIndexBuffer(IndexBufferObject* ib) { render_.ReleaseBuffer(ib); }
void* DRUX_Impl::LockIndexBuffer(IndexBufferObject* ib) { return render_.LockBuffer(ib); }
void DRUX_Impl::UnlockIndexBuffer(IndexBufferObject* ib) { render_.UnlockBuffer(ib); }
// The unnamed fourth argument is ignored: passing 0 or 500 there draws the same.
void DRUX_Impl::DrawVertexBuffer(int kind, VertexBufferObject* vb, unsigned vertexFormat, int, int count) {
    render_.DrawVertexBuffer(kind, vb, vertexFormat, count);
}

DRUX_TEX* DRUX_Impl::CreateTexObject(int w, int h) { return render_.CreateTexObject(w, h); }
DRUX_TEX* DRUX_Impl::LoadTexObject(const void* nameOrData, int size, bool mipmaps) {
    return render_.LoadTexObject(nameOrData, size, mipmaps);
}
// The destructor of DRUX_TEX is protected, so callers cannot delete a texture object themselves
// and must hand it back here.
void DRUX_Impl::ReleaseTexObject(DRUX_TEX* tex) { render_.ReleaseTexObject(tex); }
