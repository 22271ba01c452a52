#include "engine/render/texture.h"

#include "engine/content/node.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stb_image.h>
#include <stb_image_write.h>
#include <thread>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace engine {

namespace {

/// The pictures loaded from files, and the device bytes of those whose pixels are there.
struct FileRegistry {
    std::unordered_set<const Texture*> pictures;
    std::size_t deviceBytes = 0;
    /// Room for what a level and the screens around it show at once (a background with its mipmaps is 10.5 MB at
    /// full detail), chosen for the game's whole resident memory: see "Memory over a long session" in
    /// docs/benchmarks.md.
    std::size_t budget = std::size_t{64} << 20;
};
FileRegistry& Files() {
    static FileRegistry* registry = new FileRegistry(); // outlives textures freed at exit
    return *registry;
}

/// A picture and its mipmaps down to 1x1: how many levels.
int MipLevels(int width, int height) {
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2)
        ++levels;
    return levels;
}

/// The bytes of the first levels of a picture of this size: level 0 the picture, then each mipmap.
std::size_t BytesOfLevels(int width, int height, int levels) {
    std::size_t bytes = 0;
    for (int level = 0, w = width, h = height; level < levels; ++level, w = std::max(1, w / 2), h = std::max(1, h / 2))
        bytes += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    return bytes;
}

/// The bytes of a picture of this size with its mipmaps, down to 1x1.
std::size_t BytesWithMipmaps(int width, int height) { return BytesOfLevels(width, height, MipLevels(width, height)); }

/// A side of a picture with so many of its largest levels left out.
int SideLeftOut(int side, int levels) { return std::max(1, side >> levels); }

/// The levels that the device copies of pictures from files leave out; the decoders read it as they start a picture.
std::atomic<int>& LeftOut() {
    static std::atomic<int> levels{0};
    return levels;
}

/// The levels a picture of this size leaves out now: never down past its last mipmap.
int LevelsLeftOutOf(ivec2 size) { return std::min(LeftOut().load(), PixelImage::MipmapCount(size.x, size.y)); }

/// The budget at the detail the pictures are sent at: halved for each level they leave out.
std::size_t BudgetNow() { return Files().budget >> LeftOut().load(); }

/// Frames for which a drawn picture keeps its pixels whatever the budget: a second at 60 frames a second.
constexpr std::int64_t kKeepFrames = 60;

/// Frames for which a picture asked for keeps its place undrawn: a minute at 60 frames a second.
constexpr std::int64_t kWantFrames = 3600;

/// The end of every frame gives back what the budget has no room for.
void HookTrim() {
    static const bool hooked = [] {
        World::Main().AddHook(Phase::LateUpdate, 1001, [] { Texture::TrimFilePictures(); });
        return true;
    }();
    (void)hooked;
}

} // namespace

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
    if (!file_.empty()) {
        Files().pictures.erase(this);
        if (id_) Files().deviceBytes -= DeviceBytes();
    }
    if (id_) glDeleteTextures(1, &id_);
}

unsigned Texture::Id() const {
    if (waiting_) Decode();
    lastUse_ = lastDrawn_ = Clock::Main().FrameCount();
    wantedUntil_ = std::numeric_limits<std::int64_t>::min();
    return id_;
}

std::size_t Texture::DeviceBytes() const {
    const ivec2 size = DeviceSize();
    return BytesWithMipmaps(size.x, size.y);
}

ivec2 Texture::DeviceSize() const {
    return {SideLeftOut(width_, levelsLeftOut_), SideLeftOut(height_, levelsLeftOut_)};
}

bool Texture::Wanted() const { return Clock::Main().FrameCount() < wantedUntil_; }

void Texture::Want() const { wantedUntil_ = Clock::Main().FrameCount() + kWantFrames; }

int Texture::LevelsLeftOutNow() const { return whole_ ? 0 : LevelsLeftOutOf(Size()); }

void Texture::GiveBack() const {
    glDeleteTextures(1, &id_);
    id_ = 0;
    waiting_ = true;
    Files().deviceBytes -= DeviceBytes();
}

Texture::FileMemory Texture::FilePictures() {
    FileMemory m;
    m.pictures = Files().pictures.size();
    for (const Texture* t : Files().pictures) {
        m.onDevice += t->id_ != 0;
        m.whole += t->whole_;
    }
    m.deviceBytes = Files().deviceBytes;
    return m;
}

void Texture::SetFileBudget(std::size_t bytes) { Files().budget = bytes; }

std::size_t Texture::FileBudget() { return Files().budget; }

int Texture::TrimFilePictures() { return GiveBackDownTo(BudgetNow()); }

int Texture::GiveBackDownTo(std::size_t bytes, bool sparingWanted) {
    FileRegistry& files = Files();
    if (files.deviceBytes <= bytes) return 0;
    const std::int64_t spareBefore = Clock::Main().FrameCount() - kKeepFrames;
    std::vector<const Texture*> old;
    for (const Texture* t : files.pictures)
        if (t->id_ && t->lastDrawn_ < spareBefore && !(sparingWanted && t->Wanted())) old.push_back(t);
    std::sort(old.begin(), old.end(), [](const Texture* a, const Texture* b) {
        const bool aWanted = a->Wanted(), bWanted = b->Wanted();
        return std::tie(aWanted, a->lastUse_) < std::tie(bWanted, b->lastUse_);
    });
    int given = 0;
    for (const Texture* t : old) {
        if (files.deviceBytes <= bytes) break;
        t->GiveBack();
        ++given;
    }
    return given;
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

namespace {

/// The mipmaps of a picture in one block, each pixel the mean of the four below it (a side of one pixel is its own
/// pair).
std::vector<std::uint8_t> MipmapsOf(const PixelImage& image) {
    std::vector<std::uint8_t> mipmaps;
    const int width = image.width, height = image.height;
    if (width <= 0 || height <= 0 || image.pixels.size() != static_cast<std::size_t>(width) * height * 4)
        return mipmaps;
    const int count = PixelImage::MipmapCount(width, height);
    mipmaps.resize(PixelImage::MipmapOffset(width, height, count + 1));
    const std::uint8_t* from = image.pixels.data();
    std::uint8_t* out = mipmaps.data();
    for (int level = 1, w = width, h = height; level <= count; ++level) {
        const int halfW = std::max(1, w / 2), halfH = std::max(1, h / 2);
        const std::size_t stride = static_cast<std::size_t>(w) * 4;
        std::uint8_t* const start = out;
        for (int y = 0; y < halfH; ++y) {
            const std::uint8_t* top = from + static_cast<std::size_t>(std::min(2 * y, h - 1)) * stride;
            const std::uint8_t* bottom = from + static_cast<std::size_t>(std::min(2 * y + 1, h - 1)) * stride;
            for (int x = 0; x < halfW; ++x) {
                const std::size_t left = static_cast<std::size_t>(std::min(2 * x, w - 1)) * 4;
                const std::size_t right = static_cast<std::size_t>(std::min(2 * x + 1, w - 1)) * 4;
                for (std::size_t c = 0; c < 4; ++c)
                    *out++ = static_cast<std::uint8_t>(
                        (top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c] + 2) / 4);
            }
        }
        from = start;
        w = halfW;
        h = halfH;
    }
    return mipmaps;
}

} // namespace

int PixelImage::MipmapCount(int width, int height) {
    return width > 0 && height > 0 ? MipLevels(width, height) - 1 : 0;
}

std::size_t PixelImage::MipmapOffset(int width, int height, int level) {
    return BytesOfLevels(width, height, level) - BytesOfLevels(width, height, 1);
}

void PixelImage::MakeMipmaps() { mipmaps = MipmapsOf(*this); }

void PixelImage::LeaveOutLevels(int levels) {
    levels = std::min(levels, MipmapCount(width, height));
    if (levels <= 0) return;
    if (mipmaps.empty()) MakeMipmaps();
    const int w = SideLeftOut(width, levels), h = SideLeftOut(height, levels);
    const auto top = mipmaps.begin() + static_cast<std::ptrdiff_t>(MipmapOffset(width, height, levels));
    const auto below = top + static_cast<std::ptrdiff_t>(w) * h * 4;
    // Copied out rather than shrunk in place, so that the larger blocks go back whole.
    std::vector<std::uint8_t> picture(top, below), rest(below, mipmaps.end());
    pixels = std::move(picture);
    mipmaps = std::move(rest);
    width = w;
    height = h;
}

namespace {

/// White pixels in place of those that do not fit the size read at load (a broken or changed file).
void FitToSize(PixelImage& image, ivec2 size) {
    if (image.width == size.x && image.height == size.y) return;
    image.width = size.x;
    image.height = size.y;
    image.pixels.assign(static_cast<std::size_t>(size.x) * size.y * 4, 255);
    image.mipmaps.clear();
}

/// A picture from a file as its device copy holds it: decoded and fitted to the size read at load (white when its
/// pixels are broken, the reason in error), its mipmaps made and its largest levels left out.
PixelImage ForDevice(const std::string& path, const std::string& name, ivec2 size, int levelsLeftOut,
                     std::string& error) {
    PixelImage image;
    try {
        image = PixelImage::Load(path, name);
    } catch (const ContentError& e) {
        error = e.what();
    }
    FitToSize(image, size);
    image.MakeMipmaps();
    image.LeaveOutLevels(levelsLeftOut);
    image.opaque = OpaqueCells(image);
    return image;
}

} // namespace

namespace {

/// Decodes pictures on worker threads for Texture's decoding ahead; the main thread takes the results.
class AheadDecoder {
public:
    static AheadDecoder& Get() {
        static AheadDecoder decoder;
        return decoder;
    }
    ~AheadDecoder() { Stop(); }

    [[nodiscard]] bool On() const { return on_; }
    void Start() {
        if (on_) return;
        on_ = true;
        stopping_ = false;
        // Leave a core or two to the frame itself and the rasteriser.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const unsigned count = std::clamp(cores / 4, 1u, 3u);
        for (unsigned i = 0; i < count; ++i)
            workers_.emplace_back([this] { Work(); });
    }
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            requests_.clear();
            results_.clear();
        }
        wake_.notify_all();
        decoded_.notify_all();
        for (auto& w : workers_)
            w.join();
        workers_.clear();
        aheadBytes_ = 0;
        on_ = false;
    }

    void Request(const std::shared_ptr<Texture>& texture, std::string path, std::string name) {
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(NewJob(texture, std::move(path), std::move(name), false));
        }
        wake_.notify_one();
    }

    /// Puts the texture's request first, or makes one first, unless a worker has it; already decoded, it is sent
    /// first. A request asked first is decoded even when what is ahead already fills the limit.
    void RequestFirst(const std::shared_ptr<Texture>& texture, std::string path, std::string name) {
        {
            std::lock_guard lock(mutex_);
            const Texture* key = texture.get();
            if (std::find(busy_.begin(), busy_.end(), key) != busy_.end()) return;
            if (auto done = std::find_if(results_.begin(), results_.end(), [key](const Job& j) { return Is(j, key); });
                done != results_.end()) {
                Job job = std::move(*done);
                results_.erase(done);
                results_.push_front(std::move(job));
                return;
            }
            auto queued = std::find_if(requests_.begin(), requests_.end(), [key](const Job& j) { return Is(j, key); });
            if (queued != requests_.end()) {
                Job job = std::move(*queued);
                requests_.erase(queued);
                job.first = true;
                job.whole = texture->KeepsEveryLevel();
                requests_.push_front(std::move(job));
            } else {
                requests_.push_front(NewJob(texture, std::move(path), std::move(name), true));
            }
        }
        wake_.notify_all();
    }

    /// Asks for the texture after those already asked for, unless a worker has it, it waits to be sent or is asked
    /// for already.
    void RequestSoon(const std::shared_ptr<Texture>& texture, std::string path, std::string name) {
        {
            std::lock_guard lock(mutex_);
            const Texture* key = texture.get();
            const auto same = [key](const Job& j) { return Is(j, key); };
            if (std::find(busy_.begin(), busy_.end(), key) != busy_.end() ||
                std::any_of(results_.begin(), results_.end(), same) ||
                std::any_of(requests_.begin(), requests_.end(), same))
                return;
            requests_.push_back(NewJob(texture, std::move(path), std::move(name), false));
        }
        wake_.notify_one();
    }

    /// Drops the texture's queued request and its decoded pixels, unless it was asked for first.
    void Drop(const Texture* key) {
        std::lock_guard lock(mutex_);
        std::erase_if(requests_, [key](const Job& j) { return !j.first && Is(j, key); });
        std::erase_if(results_, [this, key](const Job& j) {
            if (j.first || !Is(j, key)) return false;
            aheadBytes_ -= j.bytes;
            return true;
        });
    }

    struct Job {
        std::weak_ptr<Texture> texture;
        std::string path, name;
        /// The picture's size, read at load, and whether it keeps every level.
        ivec2 size{0};
        bool whole = false;
        /// The decoded pixels' bytes with their mipmaps, known from the file's header before decoding; once decoded,
        /// those of the levels kept.
        std::size_t bytes = 0;
        PixelImage image;
        std::string error;
        bool first = false; // asked for first
        /// The largest levels left out of the image (the detail as it was decoded).
        int levelsLeftOut = 0;
    };

    /// The oldest decoded picture, if any.
    bool TakeResult(Job& out) {
        {
            std::lock_guard lock(mutex_);
            if (results_.empty()) return false;
            out = std::move(results_.front());
            results_.pop_front();
            aheadBytes_ -= out.bytes;
        }
        wake_.notify_all();
        return true;
    }
    /// The decoded pixels of this texture, when a worker has them or is decoding them (waited for: it is part way,
    /// sooner done than a decode started afresh, and its pixels are not held twice); its request is dropped when it
    /// is still queued.
    bool TakeFor(const Texture* texture, Job& out) {
        {
            std::unique_lock lock(mutex_);
            auto same = [texture](const Job& j) { return Is(j, texture); };
            std::erase_if(requests_, same);
            decoded_.wait(lock, [this, texture] {
                return stopping_ || std::find(busy_.begin(), busy_.end(), texture) == busy_.end();
            });
            auto found = std::find_if(results_.begin(), results_.end(), same);
            if (found == results_.end()) return false;
            out = std::move(*found);
            results_.erase(found);
            aheadBytes_ -= out.bytes;
        }
        wake_.notify_all();
        return true;
    }
    [[nodiscard]] std::size_t Waiting() {
        std::lock_guard lock(mutex_);
        return requests_.size() + busy_.size() + results_.size();
    }

private:
    static bool Is(const Job& job, const Texture* texture) { return job.texture.lock().get() == texture; }
    static Job NewJob(const std::shared_ptr<Texture>& texture, std::string path, std::string name, bool first) {
        return {texture,
                std::move(path),
                std::move(name),
                texture->Size(),
                texture->KeepsEveryLevel(),
                BytesWithMipmaps(texture->Width(), texture->Height()),
                {},
                {},
                first};
    }

    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            // Decoded pictures wait in memory for the main thread, and those being decoded will: the next one
            // starts only when it fits beside them, when nothing else is ahead, or when a screen asked for it first.
            wake_.wait(lock, [this] {
                if (stopping_) return true;
                if (requests_.empty()) return false;
                const Job& next = requests_.front();
                return next.first || aheadBytes_ == 0 || aheadBytes_ + next.bytes <= kAheadBytes;
            });
            if (stopping_) return;
            Job job = std::move(requests_.front());
            requests_.pop_front();
            const Texture* key = job.texture.lock().get();
            if (!key) continue;
            aheadBytes_ += job.bytes;
            busy_.push_back(key);
            lock.unlock();
            job.levelsLeftOut = job.whole ? 0 : LevelsLeftOutOf(job.size);
            job.image = ForDevice(job.path, job.name, job.size, job.levelsLeftOut, job.error);
            const std::size_t sent = BytesWithMipmaps(job.image.width, job.image.height);
            lock.lock();
            // What waits to be sent is the picture at the detail the device holds, smaller than it was decoded.
            aheadBytes_ = aheadBytes_ - job.bytes + sent;
            job.bytes = sent;
            std::erase(busy_, key);
            decoded_.notify_all();
            if (stopping_) return;
            if (job.first)
                results_.push_front(std::move(job));
            else
                results_.push_back(std::move(job));
        }
    }

    /// What decoding ahead holds at most: the pictures being decoded and those waiting to be sent, each with its
    /// mipmaps.
    static constexpr std::size_t kAheadBytes = std::size_t{32} << 20;

    bool on_ = false;
    bool stopping_ = false;
    /// The textures the workers are decoding now; only compared, never reached through.
    std::vector<const Texture*> busy_;
    /// The bytes of the pictures being decoded and of those waiting to be taken, their mipmaps included.
    std::size_t aheadBytes_ = 0;
    std::mutex mutex_;
    /// wake_: a request came, or room did; decoded_: a worker finished a picture.
    std::condition_variable wake_, decoded_;
    std::deque<Job> requests_, results_;
    std::vector<std::thread> workers_;
};

/// Milliseconds of each frame spent sending decoded pictures to the device.
constexpr double kUploadBudgetMs = 3.0;

/// Bytes sent to the device between two looks at the clock: a 1080x1920 backdrop with its mipmaps goes in about
/// 40 strips, so that the slice of a frame sends part of one rather than a whole one at least.
constexpr std::size_t kStripBytes = std::size_t{256} << 10;

/// A decoded picture on its way to the device, with its mipmaps (made here when it brings none), a strip of rows at
/// a time; on its own device name until the whole of it is there. Pictures are drawn smaller than they are (a face
/// picture on a head a few dozen pixels wide), and without mipmaps their thin lines break up into dots. Room for
/// every level is made at once; the picture's pixels are freed as soon as the device has them, its mipmaps' chain
/// once the device has the last of them.
class Strips {
public:
    using Time = std::chrono::steady_clock::time_point;
    explicit Strips(PixelImage image) : image_(std::move(image)) {
        if (image_.mipmaps.empty()) image_.MakeMipmaps();
    }
    ~Strips() {
        if (id_) glDeleteTextures(1, &id_);
    }
    Strips(Strips&& other) noexcept
        : image_(std::move(other.image_)), id_(std::exchange(other.id_, 0)), level_(other.level_), row_(other.row_) {}
    Strips(const Strips&) = delete;
    Strips& operator=(const Strips&) = delete;
    Strips& operator=(Strips&&) = delete;

    /// Sends strips until the deadline has passed, one at least; whether the whole picture is there.
    bool SendUntil(Time deadline) {
        if (!id_) Allocate();
        do {
            if (Done()) return true;
            SendStrip();
        } while (std::chrono::steady_clock::now() < deadline);
        return Done();
    }
    /// Sends what is left, then gives up the device name to its texture.
    unsigned Finish() {
        SendUntil(Time::max());
        return std::exchange(id_, 0);
    }
    /// What of the picture is opaque, for its texture.
    OpaqueCells TakeOpaque() { return std::move(image_.opaque); }

private:
    [[nodiscard]] int LevelWidth() const { return std::max(1, image_.width >> level_); }
    [[nodiscard]] int LevelHeight() const { return std::max(1, image_.height >> level_); }
    [[nodiscard]] const std::uint8_t* LevelPixels() const {
        return level_ == 0 ? image_.pixels.data()
                           : image_.mipmaps.data() + PixelImage::MipmapOffset(image_.width, image_.height, level_);
    }
    [[nodiscard]] bool Done() const {
        const int mipmaps = image_.mipmaps.empty() ? 0 : PixelImage::MipmapCount(image_.width, image_.height);
        return image_.width <= 0 || image_.height <= 0 || level_ > mipmaps;
    }

    void Allocate() {
        glGenTextures(1, &id_);
        glBindTexture(GL_TEXTURE_2D, id_);
        if (!Done())
            glTexStorage2D(GL_TEXTURE_2D, MipLevels(image_.width, image_.height), GL_RGBA8, image_.width,
                           image_.height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    void SendStrip() {
        const int width = LevelWidth(), height = LevelHeight();
        const std::size_t stride = static_cast<std::size_t>(width) * 4;
        const int rows = std::clamp(static_cast<int>(kStripBytes / stride), 1, height - row_);
        glBindTexture(GL_TEXTURE_2D, id_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, level_, 0, row_, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        LevelPixels() + static_cast<std::size_t>(row_) * stride);
        row_ += rows;
        if (row_ == height) {
            // The device has them: the picture's pixels go at once, the mipmaps' chain with its last level.
            if (level_ == 0) std::vector<std::uint8_t>().swap(image_.pixels);
            ++level_;
            row_ = 0;
            if (Done()) std::vector<std::uint8_t>().swap(image_.mipmaps);
        }
    }

    PixelImage image_;
    unsigned id_ = 0;
    int level_ = 0, row_ = 0; // the next strip: its level (0 the picture, then its mipmaps) and first row
};

/// The decoded picture the upload slice is sending, when one is part way.
struct InFlight {
    std::weak_ptr<Texture> texture;
    Strips strips;
    int levelsLeftOut = 0;
};
std::optional<InFlight>& Sending() {
    static auto* sending = new std::optional<InFlight>(); // never freed at exit, when no device is left to tell
    return *sending;
}

} // namespace

void Texture::SetLevelsLeftOut(int levels) {
    levels = std::max(0, levels);
    if (LeftOut().exchange(levels) == levels) return;
    // What was decoded at the old detail is decoded again: the picture on its way now, and those the decoders hold
    // as they come to be sent.
    if (std::optional<InFlight>& sending = Sending()) {
        if (auto texture = sending->texture.lock())
            AheadDecoder::Get().Request(texture, texture->file_, texture->fileName_);
        sending.reset();
    }
    for (const Texture* t : Files().pictures)
        if (t->id_ && t->levelsLeftOut_ != t->LevelsLeftOutNow()) t->GiveBack();
}

int Texture::LevelsLeftOut() { return LeftOut().load(); }

void Texture::SetDecodeAhead(bool on) {
    auto& decoder = AheadDecoder::Get();
    if (!on) {
        decoder.Stop();
        Sending().reset();
        return;
    }
    decoder.Start();
    static const bool hooked = [] {
        // Late in the frame, after the game's own work, so a long upload never delays this frame's input.
        World::Main().AddHook(Phase::LateUpdate, 1000, [] {
            if (AheadDecoder::Get().On()) UploadDecoded(kUploadBudgetMs);
        });
        return true;
    }();
    (void)hooked;
}

bool Texture::DecodingAhead() { return AheadDecoder::Get().On(); }

void Texture::DrawnAt(float screenPixelsPerPixel) const {
    // A pixel of the smaller copy spread over more than this many of the screen's is seen blurred; below it the
    // copy's own mipmaps blend as the whole picture's would.
    constexpr float kSpreadSeen = 1.2f;
    const int levels = LeftOut().load();
    if (whole_ || file_.empty() || levels == 0) return;
    if (screenPixelsPerPixel * static_cast<float>(1 << levels) <= kSpreadSeen) return;
    whole_ = true;
    if (!id_ || levelsLeftOut_ == 0) return;
    if (AheadDecoder::Get().On())
        AheadDecoder::Get().RequestFirst(std::const_pointer_cast<Texture>(shared_from_this()), file_, fileName_);
    else
        GiveBack();
}

void Texture::DrawnOver(const vec2 (&uvs)[4], const vec2 (&pixels)[4]) const {
    vec2 low(1e30f), high(-1e30f);
    for (const vec2& uv : uvs) {
        low = glm::min(low, uv);
        high = glm::max(high, uv);
    }
    constexpr float kEdge = 1e-3f;
    if ((low.x > kEdge && high.x < 1 - kEdge) || (low.y > kEdge && high.y < 1 - kEdge)) return;
    const vec2 size(static_cast<float>(width_), static_cast<float>(height_));
    float largest = 0;
    for (int i = 0; i < 2; ++i) {
        const float span = glm::length((uvs[i + 1] - uvs[i]) * size);
        if (span > 0) largest = std::max(largest, glm::length(pixels[i + 1] - pixels[i]) / span);
    }
    DrawnAt(largest);
}

bool Texture::SendingAhead() { return Sending().has_value(); }

std::size_t Texture::DecodeAheadWaiting() { return AheadDecoder::Get().Waiting() + (Sending() ? 1 : 0); }

void Texture::DecodeFirst(std::span<const std::shared_ptr<Texture>> textures) {
    auto& decoder = AheadDecoder::Get();
    if (!decoder.On()) return;
    // The last asked ends up first: ask in reverse so that they decode in the order given.
    for (auto t = textures.rbegin(); t != textures.rend(); ++t) {
        if (!*t || (*t)->file_.empty()) continue;
        (*t)->Want();
        if ((*t)->waiting_) {
            (*t)->asked_ = true;
            decoder.RequestFirst(*t, (*t)->file_, (*t)->fileName_);
        }
    }
}

void Texture::DecodeSoon(std::span<const std::shared_ptr<Texture>> textures) {
    auto& decoder = AheadDecoder::Get();
    if (!decoder.On()) return;
    for (const std::shared_ptr<Texture>& t : textures) {
        if (!t || t->file_.empty()) continue;
        t->Want();
        if (t->waiting_) {
            t->asked_ = true;
            decoder.RequestSoon(t, t->file_, t->fileName_);
        }
    }
}

void Texture::DecodeWhenAsked(std::span<const std::shared_ptr<Texture>> textures) {
    for (const std::shared_ptr<Texture>& t : textures) {
        if (!t || t->file_.empty()) continue;
        t->whenAsked_ = true;
        t->asked_ = false;
        AheadDecoder::Get().Drop(t.get());
    }
}

int Texture::UploadDecoded(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(budgetMs));
    std::optional<InFlight>& sending = Sending();
    int sent = 0;
    AheadDecoder::Job job;
    for (bool first = true; first || Clock::now() < deadline; first = false) {
        if (!sending) {
            if (!AheadDecoder::Get().TakeResult(job)) break;
            auto texture = job.texture.lock();
            // Drawn meanwhile (decoded on the spot) or gone: nothing to send. One decoded ahead only when asked
            // for, and decoded before it was: let go (a worker had it when its request was dropped).
            if (!texture || texture->OnDeviceAsNeeded()) continue;
            if (texture->whenAsked_ && !texture->asked_) continue;
            // Decoded before the window changed the detail it needs: decoded again.
            if (job.levelsLeftOut != texture->LevelsLeftOutNow()) {
                AheadDecoder::Get().Request(texture, texture->file_, texture->fileName_);
                continue;
            }
            if (!job.error.empty()) Log::Error("{}", job.error);
            // Room is made by giving back what was drawn longest ago or sent ahead earliest and not drawn since (a
            // screen read later is likely to show sooner), but what is asked for only for what is asked for too;
            // without it, the picture waits to be drawn to be decoded.
            const std::size_t bytes = job.bytes, budget = BudgetNow();
            if (bytes > budget) continue;
            GiveBackDownTo(budget - bytes, !texture->Wanted());
            if (Files().deviceBytes + bytes > budget) continue;
            sending.emplace(InFlight{texture, Strips(std::move(job.image)), job.levelsLeftOut});
        }
        auto texture = sending->texture.lock();
        if (!texture || texture->OnDeviceAsNeeded()) {
            sending.reset();
            continue;
        }
        if (!sending->strips.SendUntil(deadline)) break;
        texture->Adopt(sending->strips.Finish(), sending->levelsLeftOut, sending->strips.TakeOpaque());
        sending.reset();
        texture->lastUse_ = engine::Clock::Main().FrameCount();
        ++sent;
    }
    return sent;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& fullPath, const std::string& displayName) {
    int w = 0, h = 0, n = 0;
    if (!stbi_info(fullPath.c_str(), &w, &h, &n))
        throw ContentError(displayName + ": not a picture (" + stbi_failure_reason() + ")");
    std::shared_ptr<Texture> texture(new Texture());
    texture->width_ = w;
    texture->height_ = h;
    texture->file_ = fullPath;
    texture->fileName_ = displayName;
    texture->waiting_ = true;
    Files().pictures.insert(texture.get());
    if (AheadDecoder::Get().On()) AheadDecoder::Get().Request(texture, fullPath, displayName);
    return texture;
}

void Texture::Decode() const {
    // Part way to the device: the rest is sent now.
    std::optional<InFlight>& sending = Sending();
    if (sending && sending->texture.lock().get() == this) {
        Adopt(sending->strips.Finish(), sending->levelsLeftOut, sending->strips.TakeOpaque());
        sending.reset();
        return;
    }
    const int levels = LevelsLeftOutNow();
    PixelImage image;
    std::string error;
    AheadDecoder::Job decoded;
    if (AheadDecoder::Get().On() && AheadDecoder::Get().TakeFor(this, decoded) && decoded.levelsLeftOut == levels) {
        image = std::move(decoded.image);
        error = std::move(decoded.error);
    } else {
        image = ForDevice(file_, fileName_, Size(), levels, error);
    }
    if (!error.empty()) Log::Error("{}", error);
    Strips strips(std::move(image));
    Adopt(strips.Finish(), levels, strips.TakeOpaque());
}

bool Texture::OpaqueOver(vec2 uvMin, vec2 uvMax, float reach) const {
    // Repeated, what lies past an edge is the far side's.
    const auto within = [](float a, float b) { return std::min(a, b) >= 0.f && std::max(a, b) <= 1.f; };
    if (wrapS_ != TextureWrap::Clamp && !within(uvMin.x, uvMax.x)) return false;
    if (wrapT_ != TextureWrap::Clamp && !within(uvMin.y, uvMax.y)) return false;
    return opaque_.Opaque(uvMin, uvMax, reach);
}

void Texture::Adopt(unsigned id, int levelsLeftOut, OpaqueCells opaque) const {
    // A picture drawn large had gone on drawing from its smaller copy until now.
    if (id_) {
        glDeleteTextures(1, &id_);
        Files().deviceBytes -= DeviceBytes();
    }
    id_ = id;
    levelsLeftOut_ = levelsLeftOut;
    opaque_ = std::move(opaque);
    waiting_ = false;
    asked_ = false;
    Files().deviceBytes += DeviceBytes();
    HookTrim();
    ApplyWrap();
}

std::shared_ptr<Texture> Texture::FromImage(PixelImage image) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->width_ = image.width;
    texture->height_ = image.height;
    texture->id_ = Strips(std::move(image)).Finish();
    texture->ApplyWrap();
    return texture;
}

Texture& Texture::White() {
    static const std::uint8_t white[4] = {255, 255, 255, 255};
    static Texture* t = new Texture(1, 1, TextureFormat::Rgba8, white);
    return *t;
}

} // namespace engine
