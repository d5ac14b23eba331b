/*
 * Runs the render phase and the immediate draws against the current GL device, with the working
 * data in one static State. The hook draws the cameras, then the overlay, then writes screenshots
 * and presents. RenderCameras clears the whole window and hands the cameras in depth order to
 * RenderCamera, which records the camera being drawn so that SetPass can use it. DrawMeshNow draws
 * with whatever pass the last SetPass left.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/Window.h"
#include "engine/render/detail/GlDevice.h"
#include "engine/render/detail/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace Engine {

namespace {

struct State {
    std::function<void()> overlay;
    Camera* drawing = nullptr;
    // Null until a SetPass succeeds and again after one fails, which turns DrawMeshNow into a
    // no-op.
    const Detail::GlProgram* pass = nullptr;
    int lastDrawCalls = 0;
    Detail::SceneRenderer scene;
};

State& Current() {
    static State state;
    return state;
}

} // namespace

void Graphics::RegisterHooks(Loop& loop) {
    loop.AddHook(FramePhase::Render, "Graphics.Render", [] {
        if (!Window::isOpen()) {
            return;
        }
        RenderCameras();
        if (Current().overlay) {
            Current().overlay();
        }
        // Comes before Present because ReadPixels takes the back buffer, whose contents are
        // undefined once the buffers are swapped.
        ScreenCapture::WritePending();
        Present();
    });
}

void Graphics::RenderCameras() {
    Detail::GlDevice* device = Detail::GlDevice::Current();
    if (device == nullptr) {
        return;
    }
    device->BeginFrame();
    device->ResetDrawCalls();
    Shader::SetGlobalFloat("_Time", Time::time());
    // Whatever no camera covers stays black, as on a device.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, Window::drawableWidth(), Window::drawableHeight());
    // glClear obeys the depth mask as it does the scissor box: with depth writes left off by an
    // earlier draw, the old depth values would survive the clear.
    glDepthMask(GL_TRUE);
    glClearColor(0.0F, 0.0F, 0.0F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (Camera* camera : cameras) {
        RenderCamera(*camera);
    }
    // Stored only here, so a direct RenderCamera call leaves the reported number unchanged.
    Current().lastDrawCalls = device->drawCalls();
}

void Graphics::RenderCamera(Camera& camera) {
    Detail::GlDevice* device = Detail::GlDevice::Current();
    if (device == nullptr) {
        return;
    }
    Current().drawing = &camera;
    Current().scene.Render(*device, camera);
    Current().drawing = nullptr;
}

void Graphics::Present() {
    Window::Present();
}

void Graphics::SetOverlay(std::function<void()> overlay) {
    Current().overlay = std::move(overlay);
}

bool Graphics::SetPass(const Material& material, int pass) {
    Detail::GlDevice* device = Detail::GlDevice::Current();
    const Shader& shader = Shader::FindOrStandard(material.shaderName());
    // Inside RenderCamera the camera being drawn wins over the main one; with neither there is no
    // view to project with, and the pass fails.
    Camera* camera = Current().drawing != nullptr ? Current().drawing : Camera::main();
    if (device == nullptr || pass != 0 || shader.traits().skip || camera == nullptr) {
        Current().pass = nullptr;
        return false;
    }
    // The right-hand matrix applies first: world to view, then view to clip space.
    const Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    Current().pass = &device->Use(shader, material, nullptr, viewProjection);
    return true;
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int subMesh) {
    Detail::GlDevice* device = Detail::GlDevice::Current();
    if (device == nullptr || Current().pass == nullptr) {
        return;
    }
    device->SetModel(*Current().pass, matrix);
    device->DrawMesh(mesh, subMesh);
}

std::vector<Color32> Graphics::ReadPixels(int& width, int& height) {
    width = Window::drawableWidth();
    height = Window::drawableHeight();
    std::vector<Color32> pixels;
    if (!Window::isOpen() || width <= 0 || height <= 0) {
        // Zeroed so that the sizes handed back agree with the empty vector.
        width = 0;
        height = 0;
        return pixels;
    }
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Rows follow each other without padding, whatever alignment was set before, to match the
    // vector's layout.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

int Graphics::lastDrawCalls() noexcept {
    return Current().lastDrawCalls;
}

} // namespace Engine
