/*
 * Draws the 3D scene into a frame buffer object instead of a window. Open creates, in order, an
 * offscreen surface, a compatibility-profile context with a 24-bit depth buffer, a frame buffer of
 * the asked size and a SceneRenderer, which then sets up the context and compiles its lists. Every
 * later call goes through MakeCurrent, which makes the context current and binds the frame buffer,
 * and does nothing or returns false, null or empty until Open has fully succeeded. Parts owns all
 * the OpenGL objects, so resetting one pointer destroys them together. RenderScenePicture runs
 * Open, Render and Picture once.
 */
#include "view3d/OffscreenScene.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLVersionFunctionsFactory>
#include <optional>

#include "scene3d/BmpPicture.h"

namespace varn {

struct OffscreenScene::Parts {
  QOffscreenSurface surface;
  QOpenGLContext context;
  std::unique_ptr<QOpenGLFramebufferObject> buffer;
  QOpenGLFunctions_1_1* gl = nullptr;
  // Optional so the renderer is only built once the function table has initialised; IsOpen tests
  // it, which makes a failed Open count as not open.
  std::optional<SceneRenderer> renderer;

  ~Parts() {
    // The frame buffer and the surface's buffers belong to the context:
    // free them while it is current.
    if (context.makeCurrent(&surface)) {
      renderer.reset();
      buffer.reset();
    }
    // Releases the context only when it is this one, so a failed makeCurrent leaves another
    // context current.
    if (QOpenGLContext::currentContext() == &context) context.doneCurrent();
  }
};

OffscreenScene::OffscreenScene() = default;
OffscreenScene::~OffscreenScene() = default;

bool OffscreenScene::Open(const Scene3d& scene, const Project& project, int width, int height) {
  // Replaces any earlier Parts, whose destructor frees its buffers with its own context current. A
  // false return leaves Parts without a renderer, so IsOpen stays false.
  parts_ = std::make_unique<Parts>();
  Parts& p = *parts_;
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setDepthBufferSize(24);
  p.surface.setFormat(format);
  p.surface.create();
  p.context.setFormat(format);
  if (!p.surface.isValid() || !p.context.create() || !p.context.makeCurrent(&p.surface)) {
    return false;
  }
  p.gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(&p.context);
  if (p.gl == nullptr || !p.gl->initializeOpenGLFunctions()) return false;
  // Created only after the context is current, since the frame buffer belongs to the current
  // context.
  p.buffer = std::make_unique<QOpenGLFramebufferObject>(
      width, height, QOpenGLFramebufferObject::CombinedDepthStencil);
  // Bound so that all drawing goes into the frame buffer rather than the surface.
  if (!p.buffer->isValid() || !p.buffer->bind()) return false;
  p.renderer.emplace(*p.gl);
  p.renderer->SetUpContext(scene, width, height);
  p.renderer->BuildLists(scene, project);
  return true;
}

bool OffscreenScene::IsOpen() const { return parts_ && parts_->renderer.has_value(); }

bool OffscreenScene::MakeCurrent() {
  if (!IsOpen()) return false;
  Parts& p = *parts_;
  return p.context.makeCurrent(&p.surface) && p.buffer->bind();
}

void OffscreenScene::Render(Scene3d& scene, const Project& project, bool updateCamera,
                            Detail detail) {
  if (!MakeCurrent()) return;
  parts_->renderer->Render(scene, project, updateCamera, detail);
  // Blocks until OpenGL has drawn everything, so Picture or ReadPixels right after see the whole
  // frame.
  parts_->gl->glFinish();
}

bool OffscreenScene::LighterWhileMoving() const {
  return IsOpen() && parts_->renderer->LighterWhileMoving();
}

QImage OffscreenScene::Picture() const {
  if (!IsOpen() || !parts_->context.makeCurrent(&parts_->surface)) return {};
  // The clear colour's alpha is 0: the picture itself is opaque.
  return parts_->buffer->toImage().convertToFormat(QImage::Format_RGB32);
}

bool OffscreenScene::Resize(int width, int height) {
  if (!MakeCurrent()) return false;
  Parts& p = *parts_;
  // The old frame buffer is destroyed here while the context is current. The display lists and
  // surface buffers are kept; only the viewport and projection change.
  p.buffer = std::make_unique<QOpenGLFramebufferObject>(
      width, height, QOpenGLFramebufferObject::CombinedDepthStencil);
  if (!p.buffer->isValid() || !p.buffer->bind()) return false;
  p.renderer->Resize(width, height);
  return true;
}

void OffscreenScene::Rebuild(const Scene3d& scene, const Project& project) {
  if (!MakeCurrent()) return;
  // Keeps the present frame buffer size, so a rebuild does not resize.
  const QSize size = parts_->buffer->size();
  parts_->renderer->SetUpContext(scene, size.width(), size.height());
  parts_->renderer->BuildLists(scene, project);
}

void OffscreenScene::RebuildGround(const Scene3d& scene) {
  if (MakeCurrent()) parts_->renderer->BuildGroundList(scene);
}

QByteArray OffscreenScene::ReadPixels(int& width, int& height) {
  width = height = 0;
  QByteArray pixels;
  if (!MakeCurrent()) return pixels;
  QOpenGLFunctions_1_1& gl = *parts_->gl;
  GLint viewport[4] = {0, 0, 0, 0};
  gl.glGetIntegerv(GL_VIEWPORT, viewport);
  // The size comes from the viewport, which Open, Resize and Rebuild set to the frame buffer size.
  width = viewport[2];
  height = viewport[3];
  const std::size_t size = BmpRowSize(width) * static_cast<std::size_t>(height);
  // The caller refuses more than a picture may hold; nothing is read for it.
  if (width <= 0 || height <= 0 || size > kMaxBmpImageBytes) return pixels;
  pixels.resize(static_cast<qsizetype>(size));
  // Resets the pack state left by earlier code: rows start at four-byte boundaries with nothing
  // skipped, so a width of 101 gives rows of 303 bytes padded to 304.
  gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
  gl.glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  gl.glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  gl.glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  gl.glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

QImage RenderScenePicture(Scene3d& scene, const Project& project, int width, int height) {
  OffscreenScene offscreen;
  if (!offscreen.Open(scene, project, width, height)) return {};
  offscreen.Render(scene, project);
  return offscreen.Picture();
}

}  // namespace varn
