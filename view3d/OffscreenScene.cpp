#include "view3d/OffscreenScene.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLVersionFunctionsFactory>
#include <optional>

namespace varn {

struct OffscreenScene::Parts {
  QOffscreenSurface surface;
  QOpenGLContext context;
  std::unique_ptr<QOpenGLFramebufferObject> buffer;
  QOpenGLFunctions_1_1* gl = nullptr;
  std::optional<SceneRenderer> renderer;

  ~Parts() {
    // The frame buffer belongs to the context: free it while current.
    if (buffer && context.makeCurrent(&surface)) buffer.reset();
    if (QOpenGLContext::currentContext() == &context) context.doneCurrent();
  }
};

OffscreenScene::OffscreenScene() = default;
OffscreenScene::~OffscreenScene() = default;

bool OffscreenScene::Open(const Scene3d& scene, const Project& project, int width, int height) {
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
  p.buffer = std::make_unique<QOpenGLFramebufferObject>(
      width, height, QOpenGLFramebufferObject::CombinedDepthStencil);
  if (!p.buffer->isValid() || !p.buffer->bind()) return false;
  p.renderer.emplace(*p.gl);
  p.renderer->SetUpContext(scene, width, height);
  p.renderer->BuildLists(scene, project);
  return true;
}

void OffscreenScene::Render(Scene3d& scene, const Project& project, bool updateCamera) {
  parts_->renderer->Render(scene, project, updateCamera);
  parts_->gl->glFinish();
}

QImage OffscreenScene::Picture() const { return parts_->buffer->toImage(); }

QImage RenderScenePicture(Scene3d& scene, const Project& project, int width, int height) {
  OffscreenScene offscreen;
  if (!offscreen.Open(scene, project, width, height)) return {};
  offscreen.Render(scene, project);
  return offscreen.Picture();
}

}  // namespace varn
