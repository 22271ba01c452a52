#include "engine/render/texture.h"

#include "engine/content/node.h"
#include "engine/core/log.h"

#include <GLES3/gl3.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

Color PixelImage::At(int x, int y) const {
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return Color::Rgb8(p[0], p[1], p[2], p[3]);
}

bool PixelImage::SavePng(const std::string& path) const {
    if (width <= 0 || height <= 0 || !stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        Log::Error("cannot write the picture {}", path);
        return false;
    }
    return true;
}

Texture::Texture(int width, int height, TextureFormat format, std::span<const std::uint8_t> pixels,
                 TextureFilter filter)
    : width_(width), height_(height), format_(format) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool r8 = format == TextureFormat::R8;
    glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, width, height, 0, r8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.empty() ? nullptr : pixels.data());
    GLint f = filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::SetWrap(TextureWrap s, TextureWrap t) {
    wrapS_ = s;
    wrapT_ = t;
    if (id_) ApplyWrap();
}

void Texture::ApplyWrap() const {
    auto gl = [](TextureWrap w) -> GLint {
        return w == TextureWrap::Repeat ? GL_REPEAT : w == TextureWrap::Mirror ? GL_MIRRORED_REPEAT : GL_CLAMP_TO_EDGE;
    };
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, gl(wrapS_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, gl(wrapT_));
}

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool r8 = format_ == TextureFormat::R8;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, r8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

PixelImage PixelImage::Load(const std::string& fullPath, const std::string& displayName) {
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load(fullPath.c_str(), &w, &h, &n, 4);
    if (!data) throw ContentError(displayName + ": cannot decode the picture (" + stbi_failure_reason() + ")");
    PixelImage image;
    image.width = w;
    image.height = h;
    image.pixels.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return image;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& fullPath, const std::string& displayName) {
    int w = 0, h = 0, n = 0;
    if (!stbi_info(fullPath.c_str(), &w, &h, &n))
        throw ContentError(displayName + ": not a picture (" + stbi_failure_reason() + ")");
    std::shared_ptr<Texture> texture(new Texture());
    texture->width_ = w;
    texture->height_ = h;
    texture->pending_ = fullPath;
    texture->pendingName_ = displayName;
    return texture;
}

void Texture::Decode() const {
    PixelImage image;
    try {
        image = PixelImage::Load(pending_, pendingName_);
    } catch (const ContentError& e) {
        Log::Error("{}", e.what());
    }
    pending_.clear();
    pendingName_.clear();
    if (image.width != width_ || image.height != height_)
        image.pixels.assign(static_cast<std::size_t>(width_) * height_ * 4, 255);
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    ApplyWrap();
}

std::shared_ptr<Texture> Texture::FromImage(const PixelImage& image) {
    auto texture = std::make_shared<Texture>(image.width, image.height, TextureFormat::Rgba8, image.pixels);
    // Pictures are drawn smaller than they are (a face picture on a head a few dozen pixels wide): without
    // mipmaps their thin lines break up into dots.
    glBindTexture(GL_TEXTURE_2D, texture->Id());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    return texture;
}

Texture& Texture::White() {
    static const std::uint8_t white[4] = {255, 255, 255, 255};
    static Texture* t = new Texture(1, 1, TextureFormat::Rgba8, white);
    return *t;
}

} // namespace engine
