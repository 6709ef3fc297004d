/*
 * Runs a hidden-object level by filling the scene and the name list from one level file and
 * matching the two by name afterwards. Tick moves the timers, the sail and the panel whether or
 * not the game runs, while Update stands still unless it does. Update then serves the tutorial, a
 * pending hint and the click in that order, so each sees what the previous frame's click left in
 * the misclick counter. The clock and the tutorial step live in the global profile and outlast
 * this object.
 */
#include "game/hog/cHOG.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "aquarium/HOGObj.h"
#include "aquarium/SceneSound.h"
#include "aquarium/cAquarium.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/OwnedCopy.h"
#include "engine/resources/druxResMgr.h"
#include "game/Dialog.h"
#include "game/ProfileBlock.h"
#include "game/hud/GameGui.h"
#include "game/levels/HogLevelFile.h"
#include "game/levels/LevelFileText.h"

namespace {

constexpr float kPanelSpeed = 300.0f;  // pixels per second
constexpr uint32_t kListColour = 0xFF654943u;

// Null for an empty slot or an object of another kind, so loops over the mixed scene can skip
// those.
HOGObj* AsItem(AquaObj* o) { return o && o->Kind() == AQUA_KIND_HOG_ITEM ? static_cast<HOGObj*>(o) : nullptr; }

}  // namespace

cHOG::cHOG()
    : cGame(GAME_KIND_HOG),
      sail(gResMgr ? gResMgr->SpriteByName("aquaParus") : nullptr),
      dialog(std::make_unique<Dialog>()),
      glow_(OwnedSpriteCopy("RayGlowYellow")) {
    // A finished tutorial (step 9) goes back to 6 and waits for misclicks again, while a player
    // still at steps 0 to 5 carries on there.
    if (gProfile.hogTutorialStep > kMisclickTutorialStep) gProfile.hogTutorialStep = kMisclickTutorialStep;
}

cHOG::~cHOG() = default;

bool cHOG::ReadLevelFile(const char* fileName) {
    std::vector<HogStaticEntry> statics;
    if (!ReadHogLevelFile(platform, fileName, &statics)) return false;
    if (gAquarium) {
        AquaList& objects = gAquarium->objects;
        // Must come before the new items are added below, or they would be marked for removal as
        // well.
        for (int i = 0; i < objects.Count(); ++i)
            if (HOGObj* item = AsItem(objects.Get(i))) item->state = HOGOBJ_STATE_REMOVE;
    }
    list.Clear();
    for (const HogStaticEntry& e : statics) {
        list.Add(e.name.c_str());
        const druxSprite* picture = gResMgr ? gResMgr->SpriteByName(e.sprite.c_str()) : nullptr;
        if (gAquarium) gAquarium->AddObject(new HOGObj(e.x, e.y, e.depth, e.scale, e.name.c_str(), picture));
    }
    list.Merge();
    return true;
}

void cHOG::LoadLevel(const char* levelFile) {
    misclicks = 0;
    turtleCondition = true;
    clockStarted = false;
    ReadLevelFile(LevelFileText::LevelFileName(levelFile).c_str());
    // A new start gets the full limit. SaveForResume clears the flag, so the load after it comes
    // here too.
    if (!gProfile.hasSavedGame) gProfile.timeLeft = float(gProfile.timeLimit);
}

void cHOG::SaveForResume() { gProfile.hasSavedGame = 0; }

bool cHOG::UseHint() {
    if (!IsHintReady()) return false;
    hintRequested = true;
    // Zeroed here already, so a second call before the next Update is refused; Hint zeroes it
    // again when it serves the request.
    hintTimer = 0.0f;
    turtleCondition = false;
    return true;
}

void cHOG::Tick(float dt) {
    // Counted in picture rows: DrawSail's wave repeats every 512/3 rows, so at 80 a second it
    // comes round about every 2.1 s.
    sailPhase += 80.0f * dt;
    hintTimer += dt;
    if (dialog->state != DIALOG_STATE_HIDDEN && dialog->Result() == DIALOG_RESULT_FIRST) {
        gProfile.tutorialDismissed = 1;
        dialog->Close();
    }
    if (panelShown)
        panelX = std::max(kPanelShownX, panelX - kPanelSpeed * dt);
    else
        panelX = std::min(kPanelHiddenX, panelX + kPanelSpeed * dt);
}

void cHOG::Hint(AquaList& scene) {
    if (!hintRequested) return;
    // The request is used up even when the list is empty or no item in the scene bears the name.
    hintRequested = false;
    hintTimer = 0.0f;
    if (list.Empty()) return;
    for (int i = 0; i < scene.Count(); ++i) {
        HOGObj* item = AsItem(scene.Get(i));
        if (!item || std::strcmp(item->name, list.At(0).name) != 0) continue;
        item->hintTime = 0.0f;
        if (item->state == HOGOBJ_STATE_SHOWN) item->state = HOGOBJ_STATE_HINT;
        return;
    }
}

bool cHOG::IsMiss(float x, float y, bool balloonOpen) const {
    // The bar is asked as in a hidden-object game, so its Hint and Skip areas count as buttons.
    // Without a bar no press is excused on its account.
    return clockStarted && !balloonOpen && !(levelBar && levelBar->TakesPressAt(x, y, true));
}

void cHOG::Click(AquaList& scene, bool balloonOpen) {
    if (!platform->KeyWentDown(1)) return;
    float mx = 0.0f, my = 0.0f;
    platform->MousePosition(&mx, &my);
    for (int i = scene.Count() - 1; i >= 0; --i) {
        HOGObj* item = AsItem(scene.Get(i));
        if (!item || !item->HitTest(mx, my)) continue;
        // Only the front-most item under the cursor is looked at.
        const int line = list.FindShown(item->name);
        // An unlisted item hides the listed ones behind it, and the click goes on to count as a
        // misclick.
        if (line < 0) break;
        item->state = HOGOBJ_STATE_FOUND;
        list.Take(line);
        misclicks = 0;
        return;
    }
    // Nothing listed under the cursor (a click on a HUD button counts too).
    if (IsMiss(mx, my, balloonOpen)) turtleCondition = false;
    // Counts 1 to 5 are free; the sixth takes the penalty, never below zero (7000 ms left becomes
    // 0), and starts the count anew. The tutorial runs before Click, so it sees a count of five
    // before a sixth click can reset it.
    if (++misclicks > kMisclicksPenalised) {
        gProfile.timeLeft = std::max(0.0f, gProfile.timeLeft - kMisclickPenaltyMs);
        misclicks = 0;
    }
}

void cHOG::Update(float dt, AquaList& scene) {
    if (!running) return;
    // The press that closes the heroine's balloon is the balloon's.
    const bool balloonOpen = dialog->state != DIALOG_STATE_HIDDEN;
    UpdateTutorial(dt, scene);
    Hint(scene);
    Click(scene, balloonOpen);
}

void cHOG::DrawTexturePart(float x, float y, float sourceX, float sourceY, float width, float height) {
    if (!sail) return;
    const TextureHandle texture = sail->Texture();
    // Source positions are in texels and are divided by the texture's size; the floor of 1 avoids
    // dividing by zero.
    const float tw = std::max(1, platform->TextureWidth(texture, false));
    const float th = std::max(1, platform->TextureHeight(texture, false));
    QuadRecord q{};
    const float xs[4] = {x, x + width, x + width, x}, ys[4] = {y, y, y + height, y + height};
    const float us[4] = {sourceX, sourceX + width, sourceX + width, sourceX};
    const float vs[4] = {sourceY, sourceY, sourceY + height, sourceY + height};
    for (int c = 0; c < 4; ++c) {
        q.v[c].x = xs[c];
        q.v[c].y = ys[c];
        q.v[c].z = 0.5f;
        q.v[c].colour = 0xFFFFFFFFu;
        q.v[c].u = us[c] / tw;
        q.v[c].v = vs[c] / th;
    }
    q.texture = texture;
    q.blend = sail->quad.blend;
    platform->DrawQuad(&q);
}

void cHOG::DrawSail(float x, float y, float phase, float sourceX, float sourceY) {
    if (!sail) return;
    const int rows = int(sail->h);
    for (int r = 0; r < rows; ++r) {
        // The factor r / h holds the top row still and lets the bottom row sway by just under one
        // pixel.
        const float swing = std::sin(3.0f * 3.1415927f * (float(r) + phase) / 256.0f) * float(r) / sail->h;
        DrawTexturePart(x + swing, y + float(r), sourceX, sourceY + float(r), sail->w, 1.0f);
    }
}

void cHOG::Draw() {
    DrawSail(panelX, 0.0f, sailPhase, sail ? sail->srcX : 0.0f, sail ? sail->srcY : 0.0f);
    if (druxBitmapFont* font = gResMgr ? gResMgr->FontByName("arial_pro") : nullptr) {
        // The font is shared with the level bar, so its scale and tint are set afresh before each
        // use.
        font->scale = 1.0f;
        font->SetTint(kListColour);
        for (int i = 0; i < list.ShownLines(); ++i)
            font->DrawString(panelX + 110.0f + 8.0f * float(i), 120.0f + 30.0f * float(i), FONT_ALIGN_LEFT,
                             list.LineText(i).c_str());
    }
    dialog->Draw(1.0f);
}
