// Placeholder bodies: every operation answers "nothing there".
#include "engine/platform/DRUX_Impl.h"

bool DRUX_Impl::BeginDraw([[maybe_unused]] DrawTarget* target) { return false; }
void DRUX_Impl::EndDraw() { }
void DRUX_Impl::ClearTarget([[maybe_unused]] uint32_t colour) { }
void DRUX_Impl::DrawLine([[maybe_unused]] float x1, [[maybe_unused]] float y1, [[maybe_unused]] float x2, [[maybe_unused]] float y2, [[maybe_unused]] uint32_t colour, [[maybe_unused]] float z) { }
void DRUX_Impl::DrawTriangle([[maybe_unused]] const TriangleRecord* tri) { }
void DRUX_Impl::DrawQuad([[maybe_unused]] const QuadRecord* quad) { }
VertexRecord* DRUX_Impl::ReserveBatch([[maybe_unused]] int kind, [[maybe_unused]] TextureHandle texture, [[maybe_unused]] int blend, [[maybe_unused]] int* capacity) { return nullptr; }
void DRUX_Impl::CommitBatch([[maybe_unused]] int count) { }
void DRUX_Impl::SetClipRect([[maybe_unused]] int x, [[maybe_unused]] int y, [[maybe_unused]] int w, [[maybe_unused]] int h) { }
void DRUX_Impl::SetViewTransform([[maybe_unused]] float x, [[maybe_unused]] float y, [[maybe_unused]] float dx, [[maybe_unused]] float dy, [[maybe_unused]] float rotation, [[maybe_unused]] float hscale, [[maybe_unused]] float vscale) { }
DrawTarget* DRUX_Impl::CreateDrawTarget([[maybe_unused]] int w, [[maybe_unused]] int h, [[maybe_unused]] bool depth) { return nullptr; }
void DRUX_Impl::ReleaseDrawTarget([[maybe_unused]] DrawTarget* target) { }
TextureHandle DRUX_Impl::DrawTargetTexture([[maybe_unused]] DrawTarget* target) { return nullptr; }
TextureHandle DRUX_Impl::CreateBlankTexture([[maybe_unused]] int w, [[maybe_unused]] int h) { return nullptr; }
TextureHandle DRUX_Impl::LoadImageTexture([[maybe_unused]] const void* nameOrData, [[maybe_unused]] int size, [[maybe_unused]] bool mipmaps) { return nullptr; }
void DRUX_Impl::ReleaseTexture([[maybe_unused]] TextureHandle texture) { }
int DRUX_Impl::TextureWidth([[maybe_unused]] TextureHandle texture, [[maybe_unused]] bool asLoaded) { return 0; }
int DRUX_Impl::TextureHeight([[maybe_unused]] TextureHandle texture, [[maybe_unused]] bool asLoaded) { return 0; }
uint32_t* DRUX_Impl::LockTexturePixels([[maybe_unused]] TextureHandle texture, [[maybe_unused]] bool readOnly, [[maybe_unused]] int x, [[maybe_unused]] int y, [[maybe_unused]] int w, [[maybe_unused]] int h) { return nullptr; }
void DRUX_Impl::UnlockTexturePixels([[maybe_unused]] TextureHandle texture) { }
void DRUX_Impl::SaveScreenshot([[maybe_unused]] const char* fileName) { }
Device3D* DRUX_Impl::Direct3DDevice() { return nullptr; }
bool DRUX_Impl::BeginDrawKeepView([[maybe_unused]] DrawTarget* target) { return false; }
void DRUX_Impl::EndDrawNoBars() { }
void DRUX_Impl::ClearBuffers([[maybe_unused]] uint32_t colour, [[maybe_unused]] bool colourBuffer, [[maybe_unused]] bool depth, [[maybe_unused]] bool stencil) { }
void DRUX_Impl::EndCustomPass() { }
void DRUX_Impl::BeginCustomPass() { }
void DRUX_Impl::SetAmbientColor([[maybe_unused]] uint32_t colour) { }
void DRUX_Impl::EnableDepthTest([[maybe_unused]] bool on) { }
void DRUX_Impl::BindTexture([[maybe_unused]] TextureHandle texture) { }
void DRUX_Impl::ApplyBlendMode([[maybe_unused]] int blend) { }
VertexBufferObject* DRUX_Impl::AllocVertexBuffer([[maybe_unused]] unsigned vertexFormat, [[maybe_unused]] int count) { return nullptr; }
void DRUX_Impl::ReleaseVertexBuffer([[maybe_unused]] VertexBufferObject* vb) { }
void* DRUX_Impl::LockVertexBuffer([[maybe_unused]] VertexBufferObject* vb) { return nullptr; }
void DRUX_Impl::UnlockVertexBuffer([[maybe_unused]] VertexBufferObject* vb) { }
IndexBufferObject* DRUX_Impl::AllocIndexBuffer([[maybe_unused]] int count, [[maybe_unused]] bool dynamic) { return nullptr; }
void DRUX_Impl::ReleaseIndexBuffer([[maybe_unused]] IndexBufferObject* ib) { }
void* DRUX_Impl::LockIndexBuffer([[maybe_unused]] IndexBufferObject* ib) { return nullptr; }
void DRUX_Impl::UnlockIndexBuffer([[maybe_unused]] IndexBufferObject* ib) { }
void DRUX_Impl::DrawVertexBuffer([[maybe_unused]] int kind, [[maybe_unused]] VertexBufferObject* vb, [[maybe_unused]] unsigned vertexFormat, [[maybe_unused]] int ignored, [[maybe_unused]] int count) { }
DRUX_TEX* DRUX_Impl::CreateTexObject([[maybe_unused]] int w, [[maybe_unused]] int h) { return nullptr; }
DRUX_TEX* DRUX_Impl::LoadTexObject([[maybe_unused]] const void* nameOrData, [[maybe_unused]] int size, [[maybe_unused]] bool mipmaps) { return nullptr; }
void DRUX_Impl::ReleaseTexObject([[maybe_unused]] DRUX_TEX* tex) { }
