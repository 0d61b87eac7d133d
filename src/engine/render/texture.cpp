/*
 * Creates, fills and reads back GL textures. A texture gets its storage either at once in
 * FromPixels() or, when Deferred(), at its first upload. UploadOnUse() only parks a bitmap; the
 * next Id() call sends it to the GPU, so code that binds a texture must ask for its name through
 * Id() to see the latest picture. Filter and wrap are kept in the object for that later upload.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include "engine/render/bitmap.h"

namespace engine {

namespace {
void ApplyFilter(Texture::Filter filter, bool repeat) {
    GLint min = filter == Texture::Filter::Nearest     ? GL_NEAREST
                : filter == Texture::Filter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST
                                                       : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    // Magnification has no mipmapped modes in GL, so a mipmapped texture falls back to linear
    // here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
}  // namespace

std::shared_ptr<Texture> Texture::FromPixels(const std::uint8_t* rgba, int width, int height, Filter filter,
                                             bool repeat) {
    // The constructor is private, which rules out std::make_shared.
    auto t = std::shared_ptr<Texture>(new Texture());
    t->_width = width;
    t->_height = height;
    t->_filter = filter;
    t->_repeat = repeat;
    t->_allocated = true;
    glGenTextures(1, &t->_id);
    glBindTexture(GL_TEXTURE_2D, t->_id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The filter first: a mipmapped texture is then given room for all its levels at once, not a first level
    // that its mipmaps later copy and replace.
    ApplyFilter(filter, repeat);
    // With null pixels, as from Empty(), GL reserves the storage and leaves its contents
    // undefined.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (filter == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    return t;
}

std::shared_ptr<Texture> Texture::Empty(int width, int height, Filter filter) {
    return FromPixels(nullptr, width, height, filter);
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, Filter filter, bool repeat) {
    auto t = std::shared_ptr<Texture>(new Texture());
    t->_width = width;
    t->_height = height;
    t->_filter = filter;
    t->_repeat = repeat;
    return t;
}

void Texture::UploadOnUse(std::shared_ptr<Bitmap> pixels) {
    // A bitmap of another size is ignored and whatever was waiting stays. Null passes the check
    // and cancels a waiting upload.
    if (pixels && (pixels->width != _width || pixels->height != _height)) return;
    _pending = std::move(pixels);
}

void Texture::UploadPending() const {
    // Needs a waiting bitmap, which Id() checks. Moving it out empties `_pending`, so the next
    // Id() does not upload again, and this reference to the pixels ends with the function.
    const std::shared_ptr<Bitmap> pixels = std::move(_pending);
    // Called while a draw is being set up: the unit's binding is put back as it was.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    if (!_id) glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage that exists already has the right size, so its pixels are overwritten in place; only
    // the first upload allocates.
    if (_allocated) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels->Data());
    } else {
        ApplyFilter(_filter, _repeat);  // first, as in FromPixels
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels->Data());
        _allocated = true;
    }
    if (_filter == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
}

Texture::~Texture() {
    // A deferred texture that was never uploaded has no name, so destroying it makes no GL call.
    if (_id) glDeleteTextures(1, &_id);
}

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* rgba) {
    // Id() first uploads a waiting picture, so the rectangle lands on top of it instead of being
    // overwritten by it later. The texture stays bound afterwards.
    glBindTexture(GL_TEXTURE_2D, Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (_filter == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

std::vector<std::uint8_t> Texture::ReadPixels() const {
    std::vector<std::uint8_t> pixels(std::size_t(_width) * std::size_t(_height) * 4);
    const unsigned id = Id();
    // A deferred texture that never received pixels has no name yet and reads back as all zeros.
    if (!id) return pixels;
    GLuint fbo = 0;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    // GL ES cannot read a texture directly, so it is attached to a temporary framebuffer and read
    // from there.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glDeleteFramebuffers(1, &fbo);
    return pixels;
}

std::shared_ptr<Sprite> Sprite::Whole(std::string name, std::shared_ptr<Texture> texture, Vec4 border) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // The size has to be read before the next line moves `texture` away; the pointer must not be
    // null.
    s->size = Vec2(texture->Width(), texture->Height());
    s->texture = std::move(texture);
    s->border = border;
    return s;
}

}  // namespace engine
