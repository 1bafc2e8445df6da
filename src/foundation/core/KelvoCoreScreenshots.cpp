/*
 * Captures the drawn frame as PNG, to a file or as bytes for a callback, and shrinks pictures that
 * are too large. The public capture methods start a routine on the core, which waits for the end
 * of a frame before it reads the pixels. A file capture goes to a temporary file, is moved to its
 * target, then restricted in size and reported. Downsizing passes through DownsampleImage, which
 * halves once, so a byte limit triggers a reduction but does not bound the result.
 */
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/textures/Texture.h"
#include "foundation/core/KelvoCore.h"
#include "foundation/core/KelvoSystem.h"
#include "foundation/guid/GUID.h"

namespace {

constexpr int k_attemptLimit = 5;
constexpr float k_attemptSeconds = 5.0f;
constexpr int k_albumSuperSizeFactor = 2;
/// A picture of the game window at several times its size.
constexpr std::uintmax_t k_maxPictureBytes = 256 << 20;

void LogSystem(std::string_view a_text) {
    KelvoCore::Log(a_text, {KelvoCore::k_sSystemChannel});
}

/// Bilinear. At half the size, that is the mean of each four pixels.
Bitmap Resized(const Bitmap& a_source, IVec2 a_size) {
    Bitmap result(a_size, a_source.GetChannels());
    const int channels = static_cast<int>(a_source.GetChannels());
    const Vec2 step = Vec2(a_source.Size()) / Vec2(a_size);
    const IVec2 last = a_source.Size() - 1;
    const auto source = a_source.Bytes();
    auto output = result.Bytes().begin();
    for (int y = 0; y < a_size.y; ++y) {
        for (int x = 0; x < a_size.x; ++x) {
            // Pixel centres are matched, hence the two halves. From 4 pixels to 2 the step is 2,
            // and x = 0 lands at 0.5 * 2 - 0.5 = 0.5, midway between pixels 0 and 1. From 2 to 4
            // the step is 0.5 and x = 0 lands at -0.25, which the clamp moves to 0.
            const Vec2 at = glm::clamp((Vec2(x, y) + 0.5f) * step - 0.5f, Vec2(0.0f), Vec2(last));
            const IVec2 low(at);
            // At the last column or row there is no next pixel, so both reads fall on the edge.
            const IVec2 high = glm::min(low + 1, last);
            const Vec2 weight = at - Vec2(low);
            for (int channel = 0; channel < channels; ++channel) {
                // The span starts at the wanted channel of the row, so stepping by the channel
                // count stays on that channel.
                const auto alongRow = [&](int a_row) {
                    const auto row =
                        source.subspan(static_cast<std::size_t>(a_row) * a_source.Size().x * channels + channel);
                    return LerpUnclamped<float>(row[low.x * channels], row[high.x * channels], weight.x);
                };
                *output++ =
                    static_cast<std::uint8_t>(RoundToInt(LerpUnclamped(alongRow(low.y), alongRow(high.y), weight.y)));
            }
        }
    }
    return result;
}

Asset<Texture> Halved(Bitmap a_picture) {
    return KelvoCore::DownsampleImage(Texture(std::move(a_picture), {.mipMaps = true}));
}

/// Call at the end of a frame.
bool CaptureTo(const Path& a_file, int a_superSizeFactor) {
    if (!Host::Current().HasGraphics()) return false;
    Bitmap frame = RenderSystem::Current().ReadPixels();
    // Enlarges the pixels already drawn: a factor of 2 turns 1280x720 into 2560x1440 without
    // rendering more detail.
    if (a_superSizeFactor > 1) frame = Resized(frame, frame.Size() * a_superSizeFactor);
    return static_cast<bool>(Files::Write(a_file, frame.ToPng()));
}

// Parameters are taken by value because the routine goes on after its caller has returned. Each
// path that ends it calls a_onComplete once.
Routine ScreenshotRoutine(Path a_target, int a_maxImageSize, Callback<bool> a_onComplete, int a_superSizeFactor) {
    const Path temporary = Host::Current().DataFolder() / (GUID::Generate().ToString() + ".png");
    for (int attempt = 1;; ++attempt) {
        co_await EndOfFrame();
        if (CaptureTo(temporary, a_superSizeFactor)) break;
        // This wait follows the last failure too, so five failed attempts take about 25 seconds
        // before the callback gets false.
        co_await UnscaledSeconds(k_attemptSeconds);
        if (attempt < k_attemptLimit) continue;
        KelvoCore::Log(Format("KelvoCore.TakeScreenshot: Failed to take screenshot after {0} attempts.", attempt));
        co_return a_onComplete(false);
    }
    if (const auto moved = Files::Move(temporary, a_target); !moved) {
        KelvoCore::LogError("KelvoCore.TakeScreenshot: " + moved.error, {KelvoCore::k_sSystemChannel});
        static_cast<void>(Files::Remove(temporary));
        co_return a_onComplete(false);
    }
    co_await NextFrame();
    LogSystem("KelvoCore.TakeScreenshot: Screenshot taken " + a_target.string());
    bool stored = true;
    if (a_maxImageSize > 0) {
        LogSystem(
            Format("KelvoCore.TakeScreenshot: Resizing ... maxImageSize = {0} {1}", a_maxImageSize, a_target.string()));
        // An exception from reading, decoding or writing must not end the routine here, or the
        // callback would not run; it turns into false instead.
        stored = Log::Guard([&] { KelvoCore::RestrictImageFileSize(a_target, a_maxImageSize); });
    }
    LogSystem("*** About to do screenshot callback ***");
    a_onComplete(stored);
}

Routine BytesRoutine(Callback<const std::string&> a_onComplete, int a_maxImageSize) {
    co_await EndOfFrame();
    if (!Host::Current().HasGraphics()) co_return a_onComplete({});
    KelvoCore::Log("KelvoCore.TakeScreenshotBytes reading screen pixels...");
    Bitmap frame = RenderSystem::Current().ReadPixels();
    KelvoCore::Log("KelvoCore.TakeScreenshotBytes encoding to PNG...");
    std::string png = frame.ToPng();
    KelvoCore::Log("KelvoCore.TakeScreenshotBytes checking max size...");
    // Zero means no limit. One halving is all that is done: 1920x1080 becomes 960x540, whatever
    // its new length.
    if (a_maxImageSize != 0 && a_maxImageSize < std::ssize(png)) {
        LogSystem(Format("KelvoCore.TakeScreenshotBytes downsizing as byte length {0} exceeds {1}", png.size(),
                         a_maxImageSize));
        png = Halved(std::move(frame))->Faces().front().ToPng();
    }
    KelvoCore::Log("KelvoCore.TakeScreenshotBytes sending bytes...");
    a_onComplete(png);
}

}  // namespace

void KelvoCore::TakeScreenshot(std::string a_filename, int a_maxImageSize, Callback<bool> a_onComplete,
                               int a_superSizeFactor) {
    LogSystem("KelvoCore.TakeScreenshot");
    const auto target = Files::JoinInside(GetPictureStorageDirectory(), a_filename);
    if (!target)
        LogError("KelvoCore.TakeScreenshot: not a name inside the pictures folder: " + a_filename, {k_sSystemChannel});
    KelvoCore* core = Get();
    // Both refusals call back with false before this method returns; otherwise the routine does
    // the reporting.
    if (!target || !core) return a_onComplete(false);
    core->StartRoutine(ScreenshotRoutine(*target, a_maxImageSize, std::move(a_onComplete), a_superSizeFactor));
}

void KelvoCore::SaveScreenshotToPhotoAlbum(std::string_view a_filename, int a_maxImageSize,
                                           Callback<bool> a_onComplete) {
    // The name is chosen once and captured by value, since the callback can run after this method
    // has returned and must find the same file.
    const std::string name = CreateNumberedFilenameInPhotoStorage(a_filename);
    const auto addToAlbum = [name, onComplete = std::move(a_onComplete)](bool a_stored) {
        if (a_stored) {
            LogSystem("... Saving screenshot to photo album");
            Device::Current().AddToGallery(Path(GetPictureStorageDirectory()) / name, "image.png");
        }
        onComplete(a_stored);
    };
    TakeScreenshot(name, a_maxImageSize, addToAlbum, k_albumSuperSizeFactor);
}

void KelvoCore::TakeScreenshotBytes(Callback<const std::string&> a_onComplete, int a_maxImageSize) {
    LogSystem("KelvoCore.TakeScreenshotBytes");
    KelvoCore* core = Get();
    if (!core) return a_onComplete({});
    core->StartRoutine(BytesRoutine(std::move(a_onComplete), a_maxImageSize));
}

// Returns the size in bytes that the file ends up with, or 0 when it is missing. A file over the
// limit is overwritten with its halved picture; one above k_maxPictureBytes makes the read throw.
std::int64_t KelvoCore::RestrictImageFileSize(const Path& a_imagePath, std::int64_t a_maxImageFileSize) {
    // Files are written whole and then renamed, so one reading of the size is enough.
    const std::int64_t size = KelvoSystem::FileGetSize(a_imagePath);
    if (size < 0) {
        LogError("Image file not found at " + a_imagePath.string(), {k_sSystemChannel});
        return 0;
    }
    if (size <= a_maxImageFileSize) return size;
    Bitmap picture =
        Bitmap::FromPng(KelvoSystem::FileReadAllBytes(a_imagePath, k_maxPictureBytes), a_imagePath.string());
    LogSystem(Format("KelvoCore: resampling {0}x{1} image as file size too big ({2})", picture.Size().x,
                     picture.Size().y, size));
    const Asset<Texture> half = Halved(std::move(picture));
    const std::string png = half->Faces().front().ToPng();
    KelvoSystem::FileWriteAllBytes(a_imagePath, png);
    LogSystem(
        Format("KelvoCore: image resampled to {0}x{1}, file size now {2}", half->Width(), half->Height(), png.size()));
    return std::ssize(png);
}

// Only the first face is used. Each side is halved with integer division and kept at 1 or more, so
// 5x1 gives 2x1. The mipMaps flag picks the log text here; both cases use the same bilinear
// halving.
Asset<Texture> KelvoCore::DownsampleImage(const Texture& a_original) {
    if (a_original.Faces().empty() || a_original.Faces().front().Bytes().empty())
        throw std::invalid_argument("the texture has no pixels in memory");
    LogSystem(a_original.GetSampling().mipMaps ? "KelvoCore: downsampling using mipmap"
                                               : "KelvoCore: downsampling pixel data");
    return std::make_shared<Texture>(Resized(a_original.Faces().front(), glm::max(a_original.Size() / 2, 1)));
}
