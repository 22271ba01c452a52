#include "engine/render/texture.h"

#include "engine/content/node.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stb_image.h>
#include <stb_image_write.h>
#include <thread>
#include <unordered_set>

namespace engine {

namespace {

/// The pictures loaded from files, and the device bytes of those whose pixels are there.
struct FileRegistry {
    std::unordered_set<const Texture*> pictures;
    std::size_t deviceBytes = 0;
    /// Room for what a level and the screens around it show at once (a background with its mipmaps is 10.5 MB),
    /// chosen for the game's whole resident memory: see "Memory over a long session" in docs/benchmarks.md.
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

/// A new texture of RGBA pixels (rows top to bottom) with their mipmaps, linearly filtered: pictures are drawn
/// smaller than they are (a face picture on a head a few dozen pixels wide), and without mipmaps their thin lines
/// break up into dots. The room for the mipmaps is made at once: a picture sent alone would be copied whole again
/// when they are made, and both copies would live for a moment beside the pixels sent.
unsigned SendWithMipmaps(int width, int height, const std::uint8_t* pixels) {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (width > 0 && height > 0) {
        glTexStorage2D(GL_TEXTURE_2D, MipLevels(width, height), GL_RGBA8, width, height);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    return id;
}

/// Frames for which a drawn picture keeps its pixels whatever the budget: a second at 60 frames a second.
constexpr std::int64_t kKeepFrames = 60;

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
    return id_;
}

std::size_t Texture::DeviceBytes() const {
    // The picture and its mipmaps, down to 1x1.
    std::size_t bytes = 0;
    for (int level = 0, w = width_, h = height_; level < MipLevels(width_, height_);
         ++level, w = std::max(1, w / 2), h = std::max(1, h / 2))
        bytes += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    return bytes;
}

void Texture::GiveBack() const {
    glDeleteTextures(1, &id_);
    id_ = 0;
    waiting_ = true;
    Files().deviceBytes -= DeviceBytes();
}

Texture::FileMemory Texture::FilePictures() {
    FileMemory m;
    m.pictures = Files().pictures.size();
    for (const Texture* t : Files().pictures)
        m.onDevice += t->id_ != 0;
    m.deviceBytes = Files().deviceBytes;
    return m;
}

void Texture::SetFileBudget(std::size_t bytes) { Files().budget = bytes; }

std::size_t Texture::FileBudget() { return Files().budget; }

int Texture::TrimFilePictures() { return GiveBackDownTo(Files().budget); }

int Texture::GiveBackDownTo(std::size_t bytes) {
    FileRegistry& files = Files();
    if (files.deviceBytes <= bytes) return 0;
    const std::int64_t spareBefore = Clock::Main().FrameCount() - kKeepFrames;
    std::vector<const Texture*> old;
    for (const Texture* t : files.pictures)
        if (t->id_ && t->lastDrawn_ < spareBefore) old.push_back(t);
    std::sort(old.begin(), old.end(), [](const Texture* a, const Texture* b) { return a->lastUse_ < b->lastUse_; });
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
        for (auto& w : workers_)
            w.join();
        workers_.clear();
        aheadBytes_ = 0;
        on_ = false;
    }

    void Request(const std::shared_ptr<Texture>& texture, std::string path, std::string name) {
        {
            std::lock_guard lock(mutex_);
            requests_.push_back({texture, std::move(path), std::move(name), PixelBytes(*texture), {}, {}});
        }
        wake_.notify_one();
    }

    /// Puts the texture's request first, or makes one first: unless a worker has it or has decoded it already.
    void RequestFirst(const std::shared_ptr<Texture>& texture, std::string path, std::string name) {
        {
            std::lock_guard lock(mutex_);
            const Texture* key = texture.get();
            if (std::find(busy_.begin(), busy_.end(), key) != busy_.end() ||
                std::any_of(results_.begin(), results_.end(), [key](const Job& j) { return Is(j, key); }))
                return;
            auto queued = std::find_if(requests_.begin(), requests_.end(), [key](const Job& j) { return Is(j, key); });
            if (queued != requests_.end()) {
                Job job = std::move(*queued);
                requests_.erase(queued);
                requests_.push_front(std::move(job));
                return;
            }
            requests_.push_front({texture, std::move(path), std::move(name), PixelBytes(*texture), {}, {}});
        }
        wake_.notify_one();
    }

    struct Job {
        std::weak_ptr<Texture> texture;
        std::string path, name;
        /// The decoded pixels' bytes, known from the file's header before decoding.
        std::size_t bytes = 0;
        PixelImage image;
        std::string error;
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
    /// The decoded pixels of this texture, when a worker has them; its request is dropped when it is still queued.
    bool TakeFor(const Texture* texture, Job& out) {
        std::lock_guard lock(mutex_);
        auto same = [texture](const Job& j) { return Is(j, texture); };
        std::erase_if(requests_, same);
        auto found = std::find_if(results_.begin(), results_.end(), same);
        if (found == results_.end()) return false;
        out = std::move(*found);
        results_.erase(found);
        aheadBytes_ -= out.bytes;
        wake_.notify_all();
        return true;
    }
    [[nodiscard]] std::size_t Waiting() {
        std::lock_guard lock(mutex_);
        return requests_.size() + busy_.size() + results_.size();
    }

private:
    static bool Is(const Job& job, const Texture* texture) { return job.texture.lock().get() == texture; }

    static std::size_t PixelBytes(const Texture& texture) {
        return static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height()) * 4;
    }

    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            // Decoded pixels wait in memory for the main thread, and those being decoded will: the next picture
            // starts only when it fits beside them, or when nothing else is ahead.
            wake_.wait(lock, [this] {
                return stopping_ || (!requests_.empty() &&
                                     (aheadBytes_ == 0 || aheadBytes_ + requests_.front().bytes <= kAheadBytes));
            });
            if (stopping_) return;
            Job job = std::move(requests_.front());
            requests_.pop_front();
            const Texture* key = job.texture.lock().get();
            if (!key) continue;
            aheadBytes_ += job.bytes;
            busy_.push_back(key);
            lock.unlock();
            try {
                job.image = PixelImage::Load(job.path, job.name);
            } catch (const ContentError& e) {
                job.error = e.what();
            }
            lock.lock();
            std::erase(busy_, key);
            if (stopping_) return;
            results_.push_back(std::move(job));
        }
    }

    static constexpr std::size_t kAheadBytes = std::size_t{32} << 20;

    bool on_ = false;
    bool stopping_ = false;
    /// The textures the workers are decoding now; only compared, never reached through.
    std::vector<const Texture*> busy_;
    /// The decoded pixels of the pictures being decoded and of those waiting to be taken.
    std::size_t aheadBytes_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> requests_, results_;
    std::vector<std::thread> workers_;
};

/// Milliseconds of each frame spent sending decoded pictures to the device.
constexpr double kUploadBudgetMs = 3.0;

} // namespace

void Texture::SetDecodeAhead(bool on) {
    auto& decoder = AheadDecoder::Get();
    if (!on) {
        decoder.Stop();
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

std::size_t Texture::DecodeAheadWaiting() { return AheadDecoder::Get().Waiting(); }

void Texture::DecodeFirst(std::span<const std::shared_ptr<Texture>> textures) {
    auto& decoder = AheadDecoder::Get();
    if (!decoder.On()) return;
    // The last asked ends up first: ask in reverse so that they decode in the order given.
    for (auto t = textures.rbegin(); t != textures.rend(); ++t)
        if (*t && (*t)->waiting_ && !(*t)->file_.empty()) decoder.RequestFirst(*t, (*t)->file_, (*t)->fileName_);
}

int Texture::UploadDecoded(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    int sent = 0;
    AheadDecoder::Job job;
    while ((sent == 0 || std::chrono::duration<double, std::milli>(Clock::now() - start).count() < budgetMs) &&
           AheadDecoder::Get().TakeResult(job)) {
        auto texture = job.texture.lock();
        // Drawn meanwhile (decoded on the spot) or gone: nothing to send.
        if (!texture || !texture->waiting_) continue;
        if (!job.error.empty()) Log::Error("{}", job.error);
        // Room is made by giving back what was drawn longest ago or sent ahead earliest and not drawn since (a
        // screen read later is likely to show sooner); without it, the picture waits to be drawn to be decoded.
        const std::size_t bytes = texture->DeviceBytes(), budget = Files().budget;
        if (bytes > budget) continue;
        GiveBackDownTo(budget - bytes);
        if (Files().deviceBytes + bytes > budget) continue;
        texture->Upload(job.image);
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
    PixelImage image;
    AheadDecoder::Job decoded;
    if (AheadDecoder::Get().On() && AheadDecoder::Get().TakeFor(this, decoded)) {
        if (!decoded.error.empty()) Log::Error("{}", decoded.error);
        image = std::move(decoded.image);
    } else {
        try {
            image = PixelImage::Load(file_, fileName_);
        } catch (const ContentError& e) {
            Log::Error("{}", e.what());
        }
    }
    Upload(image);
}

void Texture::Upload(PixelImage& image) const {
    if (image.width != width_ || image.height != height_)
        image.pixels.assign(static_cast<std::size_t>(width_) * height_ * 4, 255);
    waiting_ = false;
    Files().deviceBytes += DeviceBytes();
    HookTrim();
    id_ = SendWithMipmaps(width_, height_, image.pixels.data());
    std::vector<std::uint8_t>().swap(image.pixels); // the device has them
    ApplyWrap();
}

std::shared_ptr<Texture> Texture::FromImage(const PixelImage& image) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->width_ = image.width;
    texture->height_ = image.height;
    texture->id_ = SendWithMipmaps(image.width, image.height, image.pixels.data());
    texture->ApplyWrap();
    return texture;
}

Texture& Texture::White() {
    static const std::uint8_t white[4] = {255, 255, 255, 255};
    static Texture* t = new Texture(1, 1, TextureFormat::Rgba8, white);
    return *t;
}

} // namespace engine
