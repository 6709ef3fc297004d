// cAquarium::LoadAquarium: the scene file "aquariums.ovx".
//
//   AQUARIUM "name" scale { entries }
//
// Every block of the wanted name is loaded, in file order (the scale of the
// last one wins); a block ends at its first closing bracket. Inside, any
// token that is not an entry keyword is skipped on its own, so a misspelt
// entry costs only itself. Values are one token each; missing ones read as
// 0 or "".
#include <cstring>

#include "aquarium/AlgaeObj.h"
#include "aquarium/BubbleObj.h"
#include "aquarium/CausticObj.h"
#include "aquarium/CrabObj.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/FishObj.h"
#include "aquarium/OysterObj.h"
#include "aquarium/ShadowObj.h"
#include "aquarium/StaticObj.h"
#include "aquarium/SunRayObj.h"
#include "aquarium/TavrilObj.h"
#include "aquarium/cAquarium.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/ScriptValues.h"
#include "engine/resources/druxResMgr.h"
#include "engine/resources/druxTokenizer.h"

namespace {

constexpr const char* kSceneFile = "aquariums.ovx";

// Names are held in 64 bytes as they are read: longer ones are cut.
constexpr size_t kNameSize = 64;

// Fish are made at most this many to a load: every fish meets every other
// each frame, and a count in a damaged file could ask for billions.
constexpr int kMaxFish = 256;

class SceneReader {
public:
    SceneReader(cAquarium& scene, c_DRUX& platform, char* text, int length) : scene_(scene), platform_(platform) {
        tok_.Init(kSceneFile, text, length);
    }

    void Load(const char* wanted) {
        for (;;) {
            const int kind = tok_.NextToken();
            if (kind == TOK_END) return;
            if (kind != TOK_AQUARIUM) continue;
            if (tok_.NextToken() == TOK_END) return;
            if (std::strcmp(tok_.text, wanted) != 0) continue;
            // Set before the entries: their constructors place by this scale.
            gAquariumScale = Float();
            ReadEntries();
        }
    }

private:
    void ReadEntries() {
        for (;;) {
            const int kind = tok_.NextToken();
            if (kind == TOK_END || kind == TOK_CLOSE) return;
            ReadEntry(kind);
        }
    }

    void ReadEntry(int kind) {
        char name[kNameSize];
        switch (kind) {
        case TOK_FON: {
            Name(name, sizeof name);
            const float xOffset = Float();
            SetBackground(name, xOffset);
            break;
        }
        case TOK_CAUSTIC: {
            const float y = Float();
            scene_.AddObject(new CausticObj(y, Int()));
            break;
        }
        case TOK_SUN: {
            const float x = Float();
            scene_.AddObject(new SunRayObj(x, Float()));
            break;
        }
        case TOK_STATIC: {
            Name(name, sizeof name);
            const float x = Float(), height = Float(), depth = Depth(), scale = Float();
            tok_.NextToken();
            scene_.AddObject(new StaticObj(name, x, height, depth, scale, tok_.TokenAsBool()));
            break;
        }
        case TOK_SHADOW: {
            Name(name, sizeof name);
            const float x = Float(), height = Float(), depth = Depth();
            scene_.AddObject(new ShadowObj(name, x, height, depth));
            break;
        }
        case TOK_ALGAE: {
            Name(name, sizeof name);
            const float x = Float(), height = Float(), depth = Depth(), amplitude = Float();
            scene_.AddObject(new AlgaeObj(name, x, height, depth, amplitude));
            break;
        }
        case TOK_BUBBLE: {
            const float x = Float(), height = Float(), depth = Depth(), size = Float();
            const int first = Int(), shortest = Int(), longest = Int();
            scene_.AddObject(new BubbleObj(x, height, depth, size, first, shortest, longest));
            break;
        }
        case TOK_FISH: {
            // The model name gets ".kux", so it keeps four bytes fewer.
            Name(name, sizeof name - 4);
            std::strcat(name, ".kux");
            const int count = Int();
            AddFish(name, count);
            break;
        }
        case TOK_TAVRIL: {
            const float x = Float(), height = Float(), depth = Depth(), scale = Float();
            Int();  // read and of no effect
            scene_.AddObject(new TavrilObj(x, height, depth, scale));
            break;
        }
        case TOK_CRAB: {
            const float x = Float(), height = Float(), depth = Depth();
            scene_.AddObject(new CrabObj(x, height, depth));
            break;
        }
        case TOK_OYSTER: scene_.AddObject(new OysterObj()); break;
        default: break;  // not an entry: skipped on its own
        }
    }

    void SetBackground(const char* textureName, float xOffset) {
        delete scene_.background;
        scene_.background = nullptr;
        const TextureHandle texture = gResMgr ? gResMgr->TextureByName(textureName) : nullptr;
        if (IsNoTexture(texture)) return;
        // The whole surface, padding included, from the offset on.
        const float w = float(platform_.TextureWidth(texture, false));
        const float h = float(platform_.TextureHeight(texture, false));
        auto* sprite = new druxSprite(texture, xOffset, 0.0f, w, h);
        sprite->SetTint(0xFFFFFFFFu);
        sprite->quad.blend = DRUX_BLENDBIT_ALPHABLEND;
        scene_.background = sprite;
    }

    // Count 0: one lone fish; more: a school of that many; below 0: none.
    void AddFish(const char* model, int count) {
        if (count == 0 && fish_ < kMaxFish) {
            scene_.AddObject(new FishObj(model));
            ++fish_;
        }
        for (int i = 0; i < count && fish_ < kMaxFish; ++i, ++fish_) scene_.AddObject(new SmallFishObj(model));
    }

    float Float() {
        tok_.NextToken();
        return tok_.TokenAsFloat();
    }
    float Depth() { return DepthFromFile(Float()); }
    int Int() {
        tok_.NextToken();
        return script::ParseInt(tok_.text);
    }
    void Name(char* out, size_t size) {
        tok_.NextToken();
        script::CopyCut(out, size, tok_.text);
    }

    cAquarium& scene_;
    c_DRUX& platform_;
    druxTokenizer tok_;
    int fish_ = 0;
};

}  // namespace

void cAquarium::LoadAquarium(const char* name) {
    Clear();
    int size = 0;
    unsigned char* data = platform->ReadWholeFile(kSceneFile, &size);
    if (!data) return;
    SceneReader reader(*this, *platform, reinterpret_cast<char*>(data), size);
    reader.Load(name ? name : "");
    platform->FreeFileData(data);
}
