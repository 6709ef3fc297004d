/*
 * Forwards each call straight to the renderer and holds only a reference to it, so the renderer
 * must outlive this object.
 */
#include "engine/platform/render/Device3D.h"

#include "engine/platform/render/Renderer.h"

void Device3D::SetTransform(int kind, const Matrix4& m) { renderer_.SetDeviceTransform(kind, m); }

Matrix4 Device3D::GetTransform(int kind) const { return renderer_.DeviceTransform(kind); }

void Device3D::SetDepthTest(bool on) { renderer_.EnableDepthTest(on); }

void Device3D::SetDepthWrite(bool on) { renderer_.SetDeviceDepthWrite(on); }

void Device3D::SetAmbient(uint32_t colour) { renderer_.SetAmbientColor(colour); }
