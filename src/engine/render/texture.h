#pragma once
/// Pictures on the graphics device. A texture is RGBA8 (pictures, render targets) or R8 (glyph atlases, whose
/// red channel is coverage). Textures load by path through engine::Assets ("pictures/x.png"); PNG and JPG.
#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class TextureFormat { Rgba8, R8 };
enum class TextureFilter { Linear, Nearest };
/// What a texture shows outside 0-1: its edge (the default), or itself again (printed fabrics tile).
enum class TextureWrap { Clamp, Repeat, Mirror };

/// Pixels in memory, rows top to bottom, RGBA8.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    [[nodiscard]] Color At(int x, int y) const;
    /// Writes a PNG; false (and an error in the log) when the file cannot be written.
    bool SavePng(const std::string& path) const;
    /// Decodes a PNG or JPG file as RGBA, rows top to bottom; a ContentError naming displayName when it cannot.
    static PixelImage Load(const std::string& fullPath, const std::string& displayName);
};

class Texture {
public:
    /// A texture of the given size; pixels (rows top to bottom) may be empty for an uninitialised one.
    /// Needs an open Display.
    Texture(int width, int height, TextureFormat format, std::span<const std::uint8_t> pixels = {},
            TextureFilter filter = TextureFilter::Linear);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A PNG or JPG file; a ContentError naming the file when it is not a picture. Its pixels are decoded the
    /// first time the texture is drawn: a screen's templates name every picture they might show (each of her
    /// faces, every state of a button), and most are never drawn. A file whose pixels then prove broken logs an
    /// error and draws white.
    static std::shared_ptr<Texture> LoadFile(const std::string& fullPath, const std::string& displayName);
    /// Decoding ahead: while on, each picture loaded from a file is decoded on worker threads as soon as it is
    /// loaded, and the decoded ones are sent to the device a few a frame (within a small time budget, at the
    /// end of each frame's late update), so that a screen's first frame finds its pictures ready instead of
    /// decoding them all at once. Off by default: a run that starts the game only to test it would otherwise
    /// decode every picture its templates name. Turning it off drops what waits, decoded or not.
    static void SetDecodeAhead(bool on);
    [[nodiscard]] static bool DecodingAhead();
    /// Sends decoded pictures to the device until budgetMs is spent (at least one); the number sent.
    static int UploadDecoded(double budgetMs);
    /// Pictures loaded while decoding ahead that are not yet on the device.
    [[nodiscard]] static std::size_t DecodeAheadWaiting();
    /// A picture, with mipmaps so that it stays clean when drawn smaller.
    static std::shared_ptr<Texture> FromImage(const PixelImage& image);
    /// A 1x1 white texture, for untextured quads.
    static Texture& White();

    /// Replaces a region (glyph atlas growth); rows top to bottom, in this texture's format.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    /// How coordinates outside 0-1 read, across (s) and down (t).
    void SetWrap(TextureWrap s, TextureWrap t);
    [[nodiscard]] TextureWrap WrapS() const { return wrapS_; }
    [[nodiscard]] TextureWrap WrapT() const { return wrapT_; }

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] ivec2 Size() const { return {width_, height_}; }
    [[nodiscard]] TextureFormat Format() const { return format_; }
    /// The device name; for the render module. A picture not yet decoded is decoded and sent to the device here.
    [[nodiscard]] unsigned Id() const {
        if (!pending_.empty()) Decode();
        return id_;
    }

private:
    friend class RenderTarget;
    Texture() = default;
    void Decode() const;
    /// Sends decoded pixels to the device, with mipmaps; white when they do not fit the size read at load.
    void Upload(PixelImage& image) const;
    void ApplyWrap() const;
    mutable unsigned id_ = 0;
    /// The file and the name it was asked for by, while its pixels wait to be decoded.
    mutable std::string pending_, pendingName_;
    int width_ = 0, height_ = 0;
    TextureFormat format_ = TextureFormat::Rgba8;
    TextureWrap wrapS_ = TextureWrap::Clamp, wrapT_ = TextureWrap::Clamp;
};

} // namespace engine
