/*
 * Draws batches of coloured or textured vertices into an off-screen framebuffer with OpenGL 3.3
 * and reads the result back into the picture that it was given. The factory makes the context, the
 * programs and the lasting objects once; after that, a picture starts with begin, which makes the
 * context current and readies the buffers, and finishes with end. Batches go through draw, which
 * relies on state set before it: the bound texture, the scissor, the depth test and the mask
 * level. Depth grows towards the viewer, from a cleared 0 up to 1.
 */
#include "drawing/display/raster/OpenGlRasterizer.h"

#include "drawing/database/runtime/OdError.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>

namespace {

// The picture is drawn upside down for OpenGL, so that its rows are read back in a QImage's order.
constexpr char kVertexShader[] = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colourIn;
layout(location = 2) in vec3 placeIn;
uniform vec3 scale;
uniform vec3 offset;
out vec4 colour;
out vec3 place;
void main()
{
    gl_Position = vec4(position * scale + offset, 1.0);
    colour = colourIn;
    place = placeIn;
})";

constexpr char kFragmentPreamble[] = R"(#version 330 core
in vec4 colour;
in vec3 place;
uniform sampler2D picture;
out vec4 result;
)";

// Indexes both kFragmentShaders and m_programs, so the order here must match the order of the
// shaders.
enum Shading { Plain, Coverage, Textured, ShadingCount };

// The sampler is left at its initial value, texture unit 0, where all textures are bound. Coverage
// fetches single texels without filtering. Textured divides by place.z for each fragment, which
// keeps a picture in perspective true, and discards what is wholly transparent, because it would
// otherwise still write its depth.
constexpr const char* kFragmentShaders[ShadingCount] = {
    "void main() { result = colour; }",
    "void main() { result = vec4(colour.rgb, colour.a * texelFetch(picture, ivec2(place.xy), 0).r); }",
    R"(void main()
    {
        result = texture(picture, place.xy / place.z / textureSize(picture, 0)) * vec4(1.0, 1.0, 1.0, colour.a);
        if (result.a == 0.0)
            discard;
    })",
};

/// A base, so that the context outlives the functions resolved in it: it frees them only once they have let go.
struct OpenGlContext {
    // Declared before the context, so that it is destroyed after it.
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
};

// The destructor makes the context current because the programs, being members, are destroyed
// after its body has run and need the context to delete what they own.
class OpenGlRasterizer final : public Rasterizer, private OpenGlContext, private QOpenGLFunctions_3_3_Core {
public:
    // The objects made in the context go with it.
    ~OpenGlRasterizer() override { m_context.makeCurrent(&m_surface); }

    // Each step needs the one before it: programs and objects can be made only in a current
    // context whose functions have been resolved.
    bool initialise() { return createContext() && createPrograms() && createObjects(); }

    // With a plain colour the picture's own pixels are not sent, and it serves just for its size
    // and as the place to read back into. Without one, its pixels become the background.
    void begin(QImage picture, std::optional<QRgb> plain) override
    {
        if (!m_context.makeCurrent(&m_surface))
            throw OdError(eNotInitializedYet, QStringLiteral("The OpenGL context was lost."));
        m_picture = std::move(picture);
        const QSize size = m_picture.size();
        // Both resize and the upload below act on whichever texture is bound.
        glBindTexture(GL_TEXTURE_2D, m_colourBuffer);
        if (size != m_size)
            resize(size);
        // Clearing obeys the scissor, so one left by the last view would keep the rest of the
        // buffers from being cleared.
        setScissor(m_picture.rect());
        // Depth and stencil share a buffer, which is cleared much faster whole than one of them at a time.
        if (plain) {
            glClearColor(qRed(*plain) / 255.0f, qGreen(*plain) / 255.0f, qBlue(*plain) / 255.0f, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        } else {
            // Expects four bytes a pixel, in the order blue, green, red, alpha; rows of that kind
            // have no padding.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_BYTE,
                            m_picture.constBits());
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        setMaskLevel(0);
    }

    QImage end() override
    {
        // Reading ignores the scissor, so the whole picture comes back whichever view was drawn
        // last. A picture whose pixels are shared is detached by bits() first, and other holders
        // keep theirs.
        glReadPixels(0, 0, m_size.width(), m_size.height(), GL_BGRA, GL_UNSIGNED_BYTE, m_picture.bits());
        return std::move(m_picture);
    }

    void setScissor(const QRect& rectangle) override
    {
        // A negative size would be an OpenGL error and leave the old scissor in force; an empty
        // rectangle must let nothing through instead.
        glScissor(rectangle.x(), rectangle.y(), std::max(rectangle.width(), 0), std::max(rectangle.height(), 0));
    }

    // Without a mask, the stencil holds nothing but zeros, and clearing it too costs nothing.
    void clearDepth() override { glClear(GL_DEPTH_BUFFER_BIT | (m_maskLevel == 0 ? GL_STENCIL_BUFFER_BIT : 0)); }
    // popMask must be given the same triangles as the matching pushMask, since it lowers just the
    // pixels that they cover.
    void pushMask(std::span<const RasterVertex> triangles) override { moveMask(triangles, m_maskLevel + 1); }
    void popMask(std::span<const RasterVertex> triangles) override { moveMask(triangles, m_maskLevel - 1); }
    void drawTriangles(std::span<const RasterVertex> corners) override { draw(GL_TRIANGLES, corners, Plain); }
    void drawLines(std::span<const RasterVertex> ends) override { draw(GL_LINES, ends, Plain); }

    void drawDots(std::span<const RasterVertex> centres, int size) override
    {
        glPointSize(size);
        draw(GL_POINTS, centres, Plain);
    }

    void drawBlended(std::span<const TexturedVertex> corners, const QImage& coverage) override
    {
        glBindTexture(GL_TEXTURE_2D, m_coverageTexture);
        // The letters of a picture are mostly those that the last one sent.
        if (std::exchange(m_coverageKey, coverage.cacheKey()) != coverage.cacheKey()) {
            // OpenGL takes rows to start at multiples of four bytes unless told otherwise, as
            // QImage's own rows do, so a width that is no such multiple needs no special care.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, coverage.width(), coverage.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                         coverage.constBits());
        }
        // Blended faces are tested against the depths but leave none, so that a letter's faint
        // edge hides nothing drawn after it. The mask must be restored, because clearing the depth
        // obeys it too.
        glDepthMask(GL_FALSE);
        draw(GL_TRIANGLES, corners, Coverage);
        glDepthMask(GL_TRUE);
    }

    void drawTextured(std::span<const TexturedVertex> corners, const QImage& texture) override
    {
        glBindTexture(GL_TEXTURE_2D, m_imageTexture);
        // One texture is kept, so a picture is sent again if another was drawn in between.
        if (std::exchange(m_imageKey, texture.cacheKey()) != texture.cacheKey()) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                         texture.constBits());
        }
        draw(GL_TRIANGLES, corners, Textured);
    }

private:
    bool createContext()
    {
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        m_context.setFormat(format);
        if (!m_context.create())
            return false;
        // The surface must suit the format that the context really got, which may differ from the
        // one asked for.
        m_surface.setFormat(m_context.format());
        m_surface.create();
        return m_context.makeCurrent(&m_surface) && initializeOpenGLFunctions();
    }

    bool createPrograms()
    {
        for (int shading = 0; shading < ShadingCount; ++shading) {
            QOpenGLShaderProgram& program = m_programs[shading];
            const QByteArray fragmentShader = QByteArray(kFragmentPreamble) + kFragmentShaders[shading];
            if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
                !program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentShader) || !program.link())
                return false;
        }
        return true;
    }

    GLuint createTexture(GLint filter)
    {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // The default filter expects mipmaps, and a texture without them would count as
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return texture;
    }

    /// The context is ours alone, so most of these are bound once and for all.
    bool createObjects()
    {
        // The names can be forgotten: these objects stay bound, and a core profile draws nothing
        // without a vertex array.
        GLuint name = 0;
        glGenVertexArrays(1, &name);
        glBindVertexArray(name);
        glGenBuffers(1, &name);
        glBindBuffer(GL_ARRAY_BUFFER, name);
        glGenFramebuffers(1, &name);
        glBindFramebuffer(GL_FRAMEBUFFER, name);
        glGenRenderbuffers(1, &m_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
        m_colourBuffer = createTexture(GL_NEAREST);
        m_coverageTexture = createTexture(GL_NEAREST);
        m_imageTexture = createTexture(GL_LINEAR);

        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        // The larger depth wins, and at equal depths the later drawing does.
        glDepthFunc(GL_GEQUAL);
        glClearDepth(0);
        // Colours blend by the source's alpha, while the picture keeps the alpha that it had.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

        // Without this, depths pass through -1 to 1 and the small ones of a far perspective lose their digits.
        m_hasExactDepth = m_context.hasExtension("GL_ARB_clip_control");
        // The function is not part of OpenGL 3.3, so it has to be looked up by hand.
        if (m_hasExactDepth)
            reinterpret_cast<PFNGLCLIPCONTROLPROC>(m_context.getProcAddress("glClipControl"))(GL_LOWER_LEFT,
                                                                                              GL_ZERO_TO_ONE);
        return glGetError() == GL_NO_ERROR;
    }

    void resize(const QSize& size)
    {
        m_size = size;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width(), size.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH32F_STENCIL8, size.width(), size.height());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colourBuffer, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
        glViewport(0, 0, size.width(), size.height());
        for (QOpenGLShaderProgram& program : m_programs) {
            program.bind();
            // Turns pixels into clip coordinates: in a picture 800 wide, x = 0, 400 and 800 become
            // -1, 0 and 1. Without exact depth, 0.25 becomes -0.5, which OpenGL maps back to 0.25.
            // Programs keep their uniforms, so a change of size is the one time to set them.
            program.setUniformValue("scale", 2.0f / size.width(), 2.0f / size.height(), m_hasExactDepth ? 1.0f : 2.0f);
            program.setUniformValue("offset", -1.0f, -1.0f, m_hasExactDepth ? 0.0f : -1.0f);
        }
    }

    void enable(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

    void setMaskLevel(int level)
    {
        m_maskLevel = level;
        enable(GL_STENCIL_TEST, level > 0);
        // Set even at level 0, where the test is off, because the next pushMask compares with it.
        glStencilFunc(GL_EQUAL, level, ~0u);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }

    // A pixel inside n nested masks holds n. Only pixels that hold the current level are changed,
    // so a new mask counts just within the old one, and where its triangles overlap, the second
    // finds the level already moved and leaves it.
    void moveMask(std::span<const RasterVertex> triangles, int newLevel)
    {
        glEnable(GL_STENCIL_TEST);
        glStencilOp(GL_KEEP, GL_KEEP, newLevel > m_maskLevel ? GL_INCR : GL_DECR);
        // This stops depth writes as well, so a mask neither depends on what was drawn before nor
        // hides what comes after.
        glDisable(GL_DEPTH_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        draw(GL_TRIANGLES, triangles, Plain);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        setMaskLevel(newLevel);
    }

    template <class Vertex>
    void draw(GLenum primitive, std::span<const Vertex> vertices, Shading shading)
    {
        const auto atOffset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
        m_programs[shading].bind();
        enable(GL_BLEND, shading != Plain);
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        // Reads a QRgb as it lies in memory, with blue first. A textured vertex must begin with a
        // whole RasterVertex for this offset, and that of the place below, to hold.
        glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              atOffset(offsetof(RasterVertex, colour)));
        // A plain vertex has no place, and an enabled attribute would read past it.
        if (shading == Plain) {
            glDisableVertexAttribArray(2);
        } else {
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), atOffset(sizeof(RasterVertex)));
        }
        glDrawArrays(primitive, 0, GLsizei(vertices.size()));
    }

    QOpenGLShaderProgram m_programs[ShadingCount];
    GLuint m_colourBuffer = 0;
    GLuint m_depthBuffer = 0;
    GLuint m_coverageTexture = 0;
    GLuint m_imageTexture = 0;
    qint64 m_imageKey = 0;
    qint64 m_coverageKey = 0;
    bool m_hasExactDepth = false;
    int m_maskLevel = 0;
    // Starts out invalid, a size that no picture has, so the first begin sets up the buffers.
    QSize m_size;
    QImage m_picture;
};

} // namespace

std::unique_ptr<Rasterizer> createOpenGlRasterizer()
{
    // Qt's surfaces and contexts need a QGuiApplication; a console program, or none at all, gets
    // no rasterizer.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    auto rasterizer = std::make_unique<OpenGlRasterizer>();
    return rasterizer->initialise() ? std::move(rasterizer) : nullptr;
}
