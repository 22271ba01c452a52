#pragma once
/// Pictures on the graphics device. A texture is RGBA8 (pictures, render targets) or R8 (glyph atlases, whose
/// red channel is coverage). Textures load by path through engine::Assets ("pictures/x.png"); PNG and JPG.
///
/// A picture from a file holds its pixels on the device only while there is room for it: catalogs and screens
/// name far more pictures than a player sees at once (every face, every background). Past the picture budget,
/// the pictures drawn longest ago give their pixels back at the end of a frame, and decode again from their
/// file when next drawn. A picture drawn within the last second is never given back.
#include "engine/core/math.h"
#include "engine/render/opaque_cells.h"

#include <cstdint>
#include <limits>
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
    /// The smaller copies a picture is drawn from when drawn smaller, each half the one before (rounded down, at
    /// least 1), down to 1x1, back to back in one block: freed, a large picture's chain goes back to the system
    /// whole, where its small levels, each a block of its own, would stay in the heap of the thread that made them.
    /// Empty until MakeMipmaps.
    std::vector<std::uint8_t> mipmaps;
    /// Which parts of it are wholly opaque, when its decoder looked.
    OpaqueCells opaque;
    /// Makes the mipmaps from the pixels, each pixel the mean of the four below it. Worker threads make them for
    /// what they decode, so that sending a picture to the device is a copy.
    void MakeMipmaps();
    /// Leaves out the largest levels (at most every mipmap): the first one left becomes the picture, those below
    /// it its mipmaps, each in a block of its own. Makes the mipmaps first when there are none.
    void LeaveOutLevels(int levels);
    /// How many mipmaps a picture of this size has (none for a single pixel), and where mipmap level (1 the first,
    /// half the picture) starts in the chain.
    [[nodiscard]] static int MipmapCount(int width, int height);
    [[nodiscard]] static std::size_t MipmapOffset(int width, int height, int level);
    [[nodiscard]] Color At(int x, int y) const;
    /// Writes a PNG; false (and an error in the log) when the file cannot be written.
    bool SavePng(const std::string& path) const;
    /// Decodes a PNG or JPG file as RGBA, rows top to bottom; a ContentError naming displayName when it cannot.
    static PixelImage Load(const std::string& fullPath, const std::string& displayName);
};

class Texture : public std::enable_shared_from_this<Texture> {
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
    /// Decoding ahead: while on, each picture loaded from a file is decoded on worker threads, its mipmaps made
    /// there too, as soon as it is loaded, and the decoded ones are sent to the device within a small time budget
    /// a frame (at the end of each frame's late update), so that a screen's first frame finds its pictures ready
    /// instead of decoding them all at once. What is sent ahead shares the budget of pictures from files: to make room,
    /// it displaces what was drawn longest ago or sent ahead earliest and not drawn since, never a picture asked for
    /// (DecodeFirst, DecodeSoon) in the last minute and not drawn since unless it was asked for itself; without room
    /// it waits to be decoded when drawn. The decoders run no further ahead than 32 MB of decoded pixels and mipmaps,
    /// those being decoded included, but for pictures a screen asks for first. Off by default: a run that starts the
    /// game only to test it would otherwise decode every picture its templates name. Turning it off drops what waits,
    /// decoded or not.
    static void SetDecodeAhead(bool on);
    [[nodiscard]] static bool DecodingAhead();
    /// Sends decoded pictures to the device until budgetMs is spent, their rows and mipmaps a strip at a time (a
    /// strip at least), so that a large picture goes over several frames; the number that are now there whole.
    static int UploadDecoded(double budgetMs);
    /// Whether a decoded picture is part way to the device. Drawn meanwhile, it sends the rest there and then.
    [[nodiscard]] static bool SendingAhead();
    /// Pictures loaded while decoding ahead that are not yet on the device.
    [[nodiscard]] static std::size_t DecodeAheadWaiting();
    /// For a screen about to show: puts these pictures before any other in the decoders' queue, those of them from
    /// files whose pixels are not on the device and not already being decoded or waiting to be sent. They reach
    /// the device through the same slice of each frame, within the same budget. Each of them, on the device or on
    /// its way, then keeps its place there against pictures merely sent ahead until it is drawn, for a minute at
    /// most. Nothing while not decoding ahead.
    static void DecodeFirst(std::span<const std::shared_ptr<Texture>> textures);
    /// Asks the decoders for these pictures after those already asked for: wanted soon, but not before what a
    /// screen about to show waits for. Nothing for those on the device, on their way or asked for already, but
    /// that they too keep their place there as DecodeFirst's do.
    static void DecodeSoon(std::span<const std::shared_ptr<Texture>> textures);
    /// For pictures of which one shows at a time (the levels' backdrops): drops their requests to be decoded
    /// ahead, and what was decoded of them and not yet sent, so that loading them does not send them all, each
    /// pushing the one before off the device. From then on each is decoded when asked for (DecodeFirst,
    /// DecodeSoon), or drawn.
    static void DecodeWhenAsked(std::span<const std::shared_ptr<Texture>> textures);

    /// What the pictures loaded from files hold: how many there are, how many have their pixels on the
    /// device, and the bytes those take there (mipmaps included); how many keep every level, drawn large.
    struct FileMemory {
        std::size_t pictures = 0, onDevice = 0, deviceBytes = 0, whole = 0;
    };
    [[nodiscard]] static FileMemory FilePictures();
    /// The device bytes that pictures from files may hold at full detail before the least recently drawn give theirs
    /// back. Each level the pictures leave out halves it: their copies are a quarter of the size, so it holds twice
    /// as many.
    static void SetFileBudget(std::size_t bytes);
    [[nodiscard]] static std::size_t FileBudget();
    /// How many of their largest levels the device copies of pictures from files leave out, so that they hold the
    /// detail the window draws them at (Display sets it from the game area): 0, the whole picture, by default. A
    /// picture keeps its size (Width, Height, and so every layout); only its copy on the device is smaller, never
    /// below a pixel. On a change, the pictures on the device at another detail give their pixels back and decode
    /// again when next drawn.
    static void SetLevelsLeftOut(int levels);
    [[nodiscard]] static int LevelsLeftOut();
    /// Gives back the pixels of pictures from files, those drawn longest ago first, until they fit the budget,
    /// sparing those drawn within the last second; the number given back. Runs at the end of every frame.
    static int TrimFilePictures();
    /// Whether this texture's pixels are on the device now.
    [[nodiscard]] bool OnDevice() const { return id_ != 0; }
    /// Whether they are there at the detail it is drawn at: for a picture from a file, not its smaller copy while
    /// the whole one is wanted.
    [[nodiscard]] bool ReadyToDraw() const { return id_ != 0 && (file_.empty() || OnDeviceAsNeeded()); }
    /// The size of its copy on the device: its own, or smaller by the levels a picture from a file left out.
    [[nodiscard]] ivec2 DeviceSize() const;
    /// Told by what draws it how large it is drawn, in screen pixels per pixel of the picture. A picture from a file
    /// drawn so large that its smaller copy would show blurred (a small picture stretched by its layout, an icon
    /// scaled up) keeps every level from then on. While decoding ahead, it goes on drawing from its smaller copy
    /// until the decoders have sent the whole one, asked for first; otherwise it is given back now and decodes whole
    /// when next drawn.
    void DrawnAt(float screenPixelsPerPixel) const;
    /// Told by what draws a quad of it where the quad's corners land, in screen pixels, and the texture coordinates
    /// at them: DrawnAt from the quads that hold a corner of the picture (a whole picture, a nine-slice's corners),
    /// as the middle and edges of a nine-slice stretch whatever the picture's detail.
    void DrawnOver(const vec2 (&uvs)[4], const vec2 (&pixels)[4]) const;
    /// Whether every pixel that drawing from uvMin to uvMax can read is wholly opaque, `reach` pixels of its copy on
    /// the device around them included; false when not known (a picture from a file not yet decoded, a texture of
    /// any other kind).
    [[nodiscard]] bool OpaqueOver(vec2 uvMin, vec2 uvMax, float reach) const;
    /// Whether it keeps every level whatever the window, having been drawn large.
    [[nodiscard]] bool KeepsEveryLevel() const { return whole_; }
    /// A picture, with mipmaps so that it stays clean when drawn smaller.
    /// Its mipmaps are made here unless it brings them; its pixels are freed once sent.
    static std::shared_ptr<Texture> FromImage(PixelImage image);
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
    /// The device name; for the render module, as it draws. A picture not yet decoded (or whose pixels were given
    /// back) is decoded and sent to the device here.
    [[nodiscard]] unsigned Id() const;

private:
    friend class RenderTarget;
    Texture() = default;
    void Decode() const;
    /// Takes the device copy that was sent for it (in strips, over frames, or at once), with so many of its largest
    /// levels left out: the picture is on the device.
    void Adopt(unsigned id, int levelsLeftOut, OpaqueCells opaque) const;
    void ApplyWrap() const;
    /// Deletes the device copy of a picture from a file; it decodes again when next drawn.
    void GiveBack() const;
    [[nodiscard]] std::size_t DeviceBytes() const;
    /// The levels its copy on the device leaves out, or would if it were sent now.
    [[nodiscard]] int LevelsLeftOutNow() const;
    /// Whether its pixels are on the device at the detail it needs now: nothing to send.
    [[nodiscard]] bool OnDeviceAsNeeded() const { return id_ != 0 && levelsLeftOut_ == LevelsLeftOutNow(); }
    mutable unsigned id_ = 0;
    mutable int levelsLeftOut_ = 0;
    mutable bool whole_ = false;
    /// The file and the name it was asked for by, for a picture from a file; empty for any other texture.
    std::string file_, fileName_;
    /// A picture from a file whose pixels are not on the device: not yet decoded, or given back.
    mutable bool waiting_ = false;
    /// Decoded ahead only once asked for (DecodeWhenAsked), and whether it has been since it was last sent.
    bool whenAsked_ = false;
    mutable bool asked_ = false;
    /// Asked for by what is about to draw it (DecodeFirst, DecodeSoon) and not drawn since, for a minute at most
    /// (what asked may never draw it, a sprite swapped in only in some state): the frame until which a level
    /// waiting behind home keeps its pictures while pictures merely sent ahead come and go.
    mutable std::int64_t wantedUntil_ = std::numeric_limits<std::int64_t>::min();
    [[nodiscard]] bool Wanted() const;
    void Want() const;
    /// What of a picture from a file was opaque when last decoded; kept while its pixels are given back.
    mutable OpaqueCells opaque_;
    /// Gives back pictures from files, drawn longest ago or sent ahead earliest first and those wanted last,
    /// sparing those drawn within the last second (and, `sparingWanted`, those wanted), until they hold at most
    /// this many device bytes; the number given back.
    static int GiveBackDownTo(std::size_t bytes, bool sparingWanted = false);
    /// The frame at which it was last drawn or sent to the device ahead of its drawing, and last drawn.
    mutable std::int64_t lastUse_ = 0, lastDrawn_ = std::numeric_limits<std::int64_t>::min();
    int width_ = 0, height_ = 0;
    TextureFormat format_ = TextureFormat::Rgba8;
    TextureWrap wrapS_ = TextureWrap::Clamp, wrapT_ = TextureWrap::Clamp;
};

} // namespace engine
