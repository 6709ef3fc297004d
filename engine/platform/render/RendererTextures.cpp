// Textures: images, blank textures, pixel locks, texture objects, screenshots.
#include <algorithm>
#include <string>

#include "engine/platform/render/BmpWriter.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/render/DdsImage.h"
#include "engine/platform/render/DecodeImage.h"
#include "engine/platform/render/DxtBlocks.h"
#include "engine/platform/render/ImageData.h"
#include "engine/platform/render/Renderer.h"
#include "engine/platform/render/TexObject.h"

namespace {

// File data read through the search sources, freed on every way out.
class FileData {
public:
    // The buffer goes back to the owner that supplied it, so the owner must outlive this object.
    FileData(DRUX_Impl& owner, const char* name) : owner_(owner) { data_ = owner.ReadWholeFile(name, &size_); }
    ~FileData() {
        if (data_) owner_.FreeFileData(data_);
    }
    // A copy would free the same buffer a second time.
    FileData(const FileData&) = delete;
    FileData& operator=(const FileData&) = delete;
    const uint8_t* Data() const { return data_; }
    // A missing file and an empty one both give 0, so callers need just this one test.
    size_t Size() const { return data_ && size_ > 0 ? static_cast<size_t>(size_) : 0; }

private:
    DRUX_Impl& owner_;
    unsigned char* data_ = nullptr;
    int size_ = 0;
};

// The image in the top-left corner of a surface, the rest transparent black.
std::vector<uint32_t> PadTexels(const std::vector<uint32_t>& texels, int w, int h, int surfaceW, int surfaceH) {
    std::vector<uint32_t> out(static_cast<size_t>(surfaceW) * surfaceH, 0u);
    for (int y = 0; y < h; ++y) {
        // Rows are spaced by w in the source and by surfaceW in the result. For a 3 by 2 image on
        // a 4 by 2 surface, row 1 moves from texel 3 to texel 4.
        std::copy_n(texels.begin() + static_cast<ptrdiff_t>(y) * w, w, out.begin() + static_cast<ptrdiff_t>(y) * surfaceW);
    }
    return out;
}

// The mipmap choice is part of the key: the same file with and without a
// chain is two textures.
std::string ImageNameKey(const char* name, bool mipmaps) {
    // One character of fixed length in front keeps the two choices apart: "1ship.png" with a
    // chain, "0ship.png" without. The name is compared as spelled.
    std::string key(1, mipmaps ? '1' : '0');
    key += name;
    return key;
}

}  // namespace

TextureHandle Renderer::Register(std::unique_ptr<GpuTexture> texture, TextureOwner owner, int imageW, int imageH) {
    // Taken before the move below, which leaves the pointer empty. The texture's address is both
    // the map key and the handle callers get.
    GpuTexture* key = texture.get();
    TextureEntry& entry = textures_[key];
    entry.texture = std::move(texture);
    entry.owner = owner;
    entry.imageW = imageW;
    entry.imageH = imageH;
    return key;
}

const Renderer::TextureEntry* Renderer::Find(TextureHandle texture) const {
    if (IsNoTexture(texture)) return nullptr;
    const auto it = textures_.find(texture);
    return it == textures_.end() ? nullptr : &it->second;
}

Renderer::TextureEntry* Renderer::Find(TextureHandle texture) {
    return const_cast<TextureEntry*>(static_cast<const Renderer*>(this)->Find(texture));
}

// Handles that name no live texture draw untextured rather than reach freed
// memory.
GpuTexture* Renderer::Resolve(TextureHandle texture) const { return Find(texture) ? texture : nullptr; }

// Before a texture goes: queued primitives that use it are drawn, and the
// device lets go of it, so a later texture at the same address is bound anew.
void Renderer::ForgetTexture(TextureHandle texture) {
    // Must come before the entry is erased, since the key is stored in it; otherwise imagesByName_
    // would keep the address of a freed texture.
    if (TextureEntry* entry = Find(texture)) Unshare(texture, *entry);
    if (texture_ == texture) {
        Flush();
        texture_ = nullptr;
    }
    if (deviceTexture_ == texture) {
        gpu_->BindTexture(nullptr);
        deviceTexture_ = nullptr;
    }
    // Frees the texture where the entry owns it. A draw target's entry holds null, so there just
    // the record goes.
    textures_.erase(texture);
}

// Later loads by the texture's name no longer find it.
void Renderer::Unshare(TextureHandle texture, TextureEntry& entry) {
    if (entry.nameKey.empty()) return;
    const auto it = imagesByName_.find(entry.nameKey);
    // After ForgetImageNames the same key may already stand for a newer texture, whose entry must
    // stay.
    if (it != imagesByName_.end() && it->second == texture) imagesByName_.erase(it);
    entry.nameKey.clear();
}

std::unique_ptr<GpuTexture> Renderer::UploadImage(ImageData& image, bool mipmaps) {
    const int w = image.width, h = image.height;
    // A 300 by 200 image gets a 512 by 256 surface; one of 256 by 128 needs no padding.
    const int surfaceW = NextPowerOfTwo(w), surfaceH = NextPowerOfTwo(h);
    // Tested after rounding up, which can pass a limit that the image itself kept.
    if (surfaceW > gpu_->MaxTextureSize() || surfaceH > gpu_->MaxTextureSize()) return nullptr;
    const bool padded = surfaceW != w || surfaceH != h;

    // Without a chain the device gets the unpadded texels with both sizes, so no padded copy is
    // built here.
    if (!IsCompressed(image.format) && !mipmaps) {
        return gpu_->CreateImageTexture(surfaceW, surfaceH, image.format, w, h, image.texels.data());
    }
    if (!IsCompressed(image.format)) {
        // A mip chain is made from the whole surface, padding included.
        const int levels = FullMipChain(surfaceW, surfaceH);
        // Without padding the texels are moved out and the image is left without them; its width
        // and height stay for TextureFromImage to report.
        std::vector<uint32_t> surface = padded ? PadTexels(image.texels, w, h, surfaceW, surfaceH) : std::move(image.texels);
        auto texture = gpu_->CreateTexture(surfaceW, surfaceH, image.format, levels, surface.data());
        // A 1 by 1 surface has a single level and nothing to generate.
        if (texture && levels > 1) gpu_->GenerateMipmaps(*texture);
        return texture;
    }

    // Compressed levels cannot be generated here: a chain comes only from the
    // file, and only when no padding shifts the smaller levels.
    const int levels = mipmaps && !padded ? static_cast<int>(image.levels.size()) : 1;
    // Created without data; the blocks are written level by level below.
    auto texture = gpu_->CreateTexture(surfaceW, surfaceH, image.format, levels, nullptr);
    if (!texture) return nullptr;
    if (padded) {
        const std::vector<uint8_t> level0 = PadDxt(image.format, image.levels[0].data(), w, h, surfaceW, surfaceH);
        gpu_->WriteCompressed(*texture, 0, level0.data(), level0.size());
    } else {
        // A file with 5 stored levels fills 5 when mipmaps are asked for and 1 when they are not.
        for (int level = 0; level < levels; ++level) {
            const auto& blocks = image.levels[static_cast<size_t>(level)];
            gpu_->WriteCompressed(*texture, level, blocks.data(), blocks.size());
        }
    }
    return texture;
}

std::unique_ptr<GpuTexture> Renderer::TextureFromImage(const uint8_t* data, size_t size, bool mipmaps, int* imageW,
                                                       int* imageH) {
    ImageData image;
    const int maxSize = gpu_->MaxTextureSize();
    std::unique_ptr<GpuTexture> texture;
    // The kind of picture is told from its bytes, so a file's extension plays no part.
    if (IsDdsData(data, size)) {
        if (!DecodeDds(data, size, maxSize, &image)) return nullptr;
        // A DDS keeps its own format; failing that, once more as 32-bit texels.
        if (!IsCompressed(image.format) || gpu_->SupportsCompressed()) texture = UploadImage(image, mipmaps);
        // Reached both when the device lacks compressed formats and when the compressed upload
        // failed. UploadImage leaves the compressed levels in place, so level 0 can still be
        // decoded.
        if (!texture && IsCompressed(image.format)) {
            image.texels = DecodeDxt(image.format, image.levels[0].data(), image.width, image.height);
            image.levels.clear();
            // Must change before the second upload, because the format selects the path there.
            // With mipmaps on, the chain is now generated and not taken from the file.
            image.format = TexelFormat::Argb8;
            texture = UploadImage(image, mipmaps);
        }
    } else {
        if (!DecodePngOrJpeg(data, size, maxSize, &image)) return nullptr;
        texture = UploadImage(image, mipmaps);
    }
    // Reports the picture's own size, not the rounded surface. On failure the outputs are left
    // untouched.
    if (texture) {
        *imageW = image.width;
        *imageH = image.height;
    }
    return texture;
}

std::unique_ptr<GpuTexture> Renderer::TextureFromSource(const void* nameOrData, int size, bool mipmaps, int* imageW,
                                                        int* imageH) {
    if (!gpu_ || !nameOrData || size < 0) return nullptr;
    // A size above 0 means that many bytes in memory; 0 means a file name.
    if (size > 0) return TextureFromImage(static_cast<const uint8_t*>(nameOrData), static_cast<size_t>(size), mipmaps, imageW, imageH);
    const FileData file(owner_, static_cast<const char*>(nameOrData));
    if (file.Size() == 0) return nullptr;
    return TextureFromImage(file.Data(), file.Size(), mipmaps, imageW, imageH);
}

TextureHandle Renderer::LoadImageTexture(const void* nameOrData, int size, bool mipmaps) {
    const bool byName = gpu_ && nameOrData && size == 0;
    const std::string key = byName ? ImageNameKey(static_cast<const char*>(nameOrData), mipmaps) : std::string();
    if (byName) {
        const auto it = imagesByName_.find(key);
        // The stored address is looked up again among the live textures before it is shared, and a
        // hit reads no file.
        if (TextureEntry* shared = it != imagesByName_.end() ? Find(it->second) : nullptr) {
            ++shared->references;
            return it->second;
        }
    }
    int w = 0, h = 0;
    auto texture = TextureFromSource(nameOrData, size, mipmaps, &w, &h);
    // A failed load records nothing under the name, so the next call tries the file again.
    if (!texture) return nullptr;
    const TextureHandle handle = Register(std::move(texture), TextureOwner::Image, w, h);
    if (byName) {
        // The key is kept on both sides: the map finds the texture by name, and Unshare uses the
        // entry's copy to remove it from the map.
        textures_[handle].nameKey = key;
        imagesByName_[key] = handle;
    }
    return handle;
}

TextureHandle Renderer::CreateBlankTexture(int w, int h) {
    // The size is used as asked, without rounding to a power of two.
    if (!gpu_ || w <= 0 || h <= 0 || w > gpu_->MaxTextureSize() || h > gpu_->MaxTextureSize()) return nullptr;
    auto texture = gpu_->CreateTexture(w, h, TexelFormat::Argb8, 1, nullptr);
    return texture ? Register(std::move(texture), TextureOwner::Blank, 0, 0) : nullptr;
}

void Renderer::ReleaseTexture(TextureHandle texture) {
    TextureEntry* entry = Find(texture);
    // A target's or a texture object's texture belongs to its owner.
    if (!entry || entry->owner == TextureOwner::Target || entry->owner == TextureOwner::Object) return;
    // Blank textures keep their single reference, so their first release frees them.
    if (entry->references > 1) {
        --entry->references;
        return;
    }
    ForgetTexture(texture);
}

int Renderer::TextureWidth(TextureHandle texture, bool asLoaded) const {
    const TextureEntry* entry = Find(texture);
    if (!entry) return 0;
    // For a 300 by 200 image on a 512 by 256 surface this gives 300, and the line below gives 512.
    // Blank, object and target textures have no loaded size and give 0.
    if (asLoaded) return entry->owner == TextureOwner::Image ? entry->imageW : 0;
    return texture->width;
}

int Renderer::TextureHeight(TextureHandle texture, bool asLoaded) const {
    const TextureEntry* entry = Find(texture);
    if (!entry) return 0;
    if (asLoaded) return entry->owner == TextureOwner::Image ? entry->imageH : 0;
    return texture->height;
}

uint32_t* Renderer::LockTexturePixels(TextureHandle texture, bool readOnly, int x, int y, int w, int h) {
    TextureEntry* entry = Find(texture);
    if (!entry || entry->locked || texture->renderTarget) return nullptr;
    if (texture->format != TexelFormat::Argb8 && texture->format != TexelFormat::Xrgb8) return nullptr;
    const int surfaceW = texture->width, surfaceH = texture->height;
    // A zero width or height selects the whole surface, whatever x and y are.
    if (w == 0 || h == 0) {
        x = 0;
        y = 0;
        w = surfaceW;
        h = surfaceH;
    }
    // Subtracting x avoids the overflow that x + w could have. On a surface 256 wide, x = 200
    // leaves 56, so w = 60 is refused.
    if (x < 0 || y < 0 || w < 0 || h < 0 || w > surfaceW - x || h > surfaceH - y) return nullptr;
    // Even a small rectangle needs the full surface here, because rows keep the surface's pitch.
    entry->lockCopy.resize(static_cast<size_t>(surfaceW) * surfaceH);
    if (!gpu_->ReadTexels(*texture, entry->lockCopy.data())) {
        // Swapping with an empty vector gives the memory back, which clear() need not do. The lock
        // flag is not yet set, so a later lock can try again.
        std::vector<uint32_t>().swap(entry->lockCopy);
        return nullptr;
    }
    entry->locked = true;
    entry->lockReadOnly = readOnly;
    entry->lockRect = {x, y, w, h};
    // At (10, 2) on a surface 256 wide this is texel 2 x 256 + 10 = 522. The pointer holds until
    // the unlock.
    return &entry->lockCopy[static_cast<size_t>(y) * surfaceW + x];
}

void Renderer::UnlockTexturePixels(TextureHandle texture) {
    TextureEntry* entry = Find(texture);
    if (!entry || !entry->locked) return;
    const GpuRect& r = entry->lockRect;
    if (!entry->lockReadOnly) {
        // Reads from the same offset that the lock handed out, stepping a full surface row each
        // time, so texels changed outside the rectangle are not written.
        gpu_->WriteTexels(*texture, r.x, r.y, r.w, r.h,
                          &entry->lockCopy[static_cast<size_t>(r.y) * texture->width + r.x], texture->width);
        // Its holders keep what was written; a later load reads the file.
        Unshare(texture, *entry);
    }
    // Locks are rare: no texture keeps a CPU copy between them.
    std::vector<uint32_t>().swap(entry->lockCopy);
    entry->locked = false;
}

DRUX_TEX_Impl* Renderer::MakeTexObject(TextureHandle texture, int imageW, int imageH) {
    // The list holds owning pointers, so the address returned stays valid when the list grows.
    texObjects_.push_back(
        std::make_unique<DRUX_TEX_Impl>(*this, texture, texture->width, texture->height, imageW, imageH));
    return texObjects_.back().get();
}

DRUX_TEX* Renderer::CreateTexObject(int w, int h) {
    if (!gpu_ || w <= 0 || h <= 0 || w > gpu_->MaxTextureSize() || h > gpu_->MaxTextureSize()) return nullptr;
    auto texture = gpu_->CreateTexture(w, h, TexelFormat::Argb8, 1, nullptr);
    if (!texture) return nullptr;
    return MakeTexObject(Register(std::move(texture), TextureOwner::Object, 0, 0), w, h);
}

DRUX_TEX* Renderer::LoadTexObject(const void* nameOrData, int size, bool mipmaps) {
    int w = 0, h = 0;
    // Goes past imagesByName_, so each texture object gets a texture of its own even for the same
    // file.
    auto texture = TextureFromSource(nameOrData, size, mipmaps, &w, &h);
    if (!texture) return nullptr;
    // The picture's size is kept in the object; the texture entry records 0 by 0.
    return MakeTexObject(Register(std::move(texture), TextureOwner::Object, 0, 0), w, h);
}

void Renderer::ReleaseTexObject(DRUX_TEX* tex) {
    // Compares addresses without following tex, so a pointer not in the list is ignored.
    const auto it = std::find_if(texObjects_.begin(), texObjects_.end(),
                                 [tex](const auto& object) { return static_cast<DRUX_TEX*>(object.get()) == tex; });
    if (it == texObjects_.end()) return;
    // Fetched first, because erasing the object below would take the handle with it.
    const TextureHandle texture = (*it)->Direct3DTexture();
    // With the device or the texture already gone, just the object is removed.
    if (gpu_ && Find(texture)) ForgetTexture(texture);
    texObjects_.erase(it);
}

void Renderer::SaveScreenshot(const char* fileName) {
    if (!gpu_ || !fileName || !*fileName || backW_ <= 0 || backH_ <= 0) return;
    std::vector<uint32_t> pixels(static_cast<size_t>(backW_) * backH_);
    // If the screen cannot be read, no file is written.
    if (!gpu_->ReadScreen({0, 0, backW_, backH_}, pixels.data())) return;
    std::string path(fileName);
    // A name such as shots\a.bmp becomes shots/a.bmp. The file is written as BMP whatever its
    // extension.
    std::replace(path.begin(), path.end(), '\\', '/');
    WriteBmpFile(path.c_str(), backW_, backH_, pixels.data());
}
