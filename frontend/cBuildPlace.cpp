/*
 * Turns a building list into records and runs a panel whose icons toggle those buildings.
 * BuildingsReader fills buildings_, and ReadBuildings derives from it strip_, the icons on offer,
 * while built_ holds the ids now standing; both refer to records by id through FindBuilding. Enter
 * must run after the buildings are read, since it stores the places at which Draw puts the icons.
 * Update handles hovering, clicks and bursts, and Draw shows the result.
 */
#include "frontend/cBuildPlace.h"

#include <algorithm>
#include <cstring>

#include "engine/draw/druxSprite.h"
#include "engine/resources/ScriptValues.h"
#include "engine/resources/druxResMgr.h"
#include "engine/resources/druxTokenizer.h"
#include "frontend/WholeTextFile.h"
#include "game/Dialog.h"

namespace {

constexpr const char* kBuildingsFile = "buildings.hdq";

druxSprite* Shared(const char* name) { return gResMgr ? gResMgr->SpriteByName(name) : nullptr; }

// A copy drawn mirrored, with its hot spot where it was.
std::unique_ptr<druxSprite> Mirrored(const druxSprite* shared, bool flipX, bool flipY) {
    // A null source gives a null copy, so DrawStrip needs to test just the shared original before
    // it uses the mirrored ones.
    if (!shared) return nullptr;
    auto copy = std::make_unique<druxSprite>(*shared);
    copy->ApplyFlip(flipX, flipY, false);
    return copy;
}

bool Has(const char* token, const char* key) { return std::strstr(token, key) != nullptr; }

class BuildingsReader {
public:
    BuildingsReader(char* text, int length) { tok_.Init(kBuildingsFile, text, length); }

    // Every block in file order; one left open ends with the file.
    void Read(std::vector<BuildingRecord>& out) {
        while (tok_.NextToken() != TOK_END) {
            if (!Has(tok_.text, "BUILDING")) continue;
            BuildingRecord b;
            b.id = Int();
            ReadEntries(b);
            out.push_back(std::move(b));
        }
    }

private:
    int Int() {
        tok_.NextToken();
        return script::ParseInt(tok_.text);
    }
    const char* Word() {
        tok_.NextToken();
        return tok_.text;
    }

    void ReadEntries(BuildingRecord& b) {
        while (tok_.NextToken() != TOK_END) {
            const char* t = tok_.text;
            if (Has(t, "}")) return;
            if (Has(t, "NAME")) {
                script::CopyCut(b.name, sizeof b.name, Word());
            } else if (Has(t, "ICON")) {
                b.icon = Shared(Word());
            } else if (Has(t, "SPRITE")) {
                b.sprite = Shared(Word());
            } else if (Has(t, "COST")) {
                for (int32_t& c : b.cost) c = Int();
            } else if (Has(t, "ISDEF")) {
                b.isDefault = Int() != 0;
            } else if (Has(t, "COORDS")) {
                b.x = Int();
                b.y = Int();
            } else if (Has(t, "BUBBLE")) {
                b.bubbleX = Int();
                b.bubbleY = Int();
                // The file gives the scale in hundredths: 150 becomes 1.5.
                b.bubbleScale = float(Int()) / 100.0f;
                b.bubbles = std::make_unique<Bubbles>(float(b.bubbleX), float(b.bubbleY), b.bubbleScale);
            } else if (Has(t, "LOCKER")) {
                // The id of the building that opens this one. It may belong to a block further
                // down, so ReadBuildings checks it after the whole file is read.
                b.locker = Int();
                b.locked = 1;
            }
        }
    }

    druxTokenizer tok_;
};

}  // namespace

// The mirrored copies are made from angleBorder_, border_ and scroll_, so these must stay declared
// before them in the class: members are initialised in order of declaration, not in the order
// written here.
cBuildPlace::cBuildPlace()
    : back_(Shared("b_back")),
      scrollBack_(Shared("scrollBack")),
      angleBorder_(Shared("angleBorder")),
      border_(Shared("Border")),
      locker_(Shared("locker")),
      scroll_(Shared("Scroll")),
      cornerTopRight_(Mirrored(angleBorder_, true, false)),
      cornerBottomRight_(Mirrored(angleBorder_, true, true)),
      cornerBottomLeft_(Mirrored(angleBorder_, false, true)),
      borderBottom_(Mirrored(border_, false, true)),
      scrollRight_(Mirrored(scroll_, true, false)),
      balloon_(std::make_unique<Dialog>(true)) {
    ReadBuildings(kBuildingsFile);
}

cBuildPlace::~cBuildPlace() = default;

void cBuildPlace::ReadBuildings(const char* fileName) {
    buildings_.clear();
    strip_.clear();
    built_.clear();
    WholeTextFile file(fileName);
    if (file.Text()) BuildingsReader(file.Text(), file.Length()).Read(buildings_);
    // Filled before the sort, so the icons keep the order of the file while buildings_ goes by id.
    // Default buildings get no icon, and the zero places hold until Enter.
    for (const BuildingRecord& b : buildings_)
        if (!b.isDefault) strip_.push_back({b.id, 0, 0});
    // Stable, so of two blocks with the same id the earlier one stays first and is the one
    // FindBuilding returns.
    std::stable_sort(buildings_.begin(), buildings_.end(),
                     [](const BuildingRecord& a, const BuildingRecord& b) { return a.id < b.id; });
    // A lock that no building can open would hold for ever.
    for (BuildingRecord& b : buildings_)
        if (b.locker != -1 && !FindBuilding(b.locker)) {
            b.locker = -1;
            b.locked = 0;
        }
}

BuildingRecord* cBuildPlace::FindBuilding(int id) {
    for (BuildingRecord& b : buildings_)
        if (b.id == id) return &b;
    return nullptr;
}

void cBuildPlace::RenewBubbles(BuildingRecord& b) {
    if (b.bubbles) b.bubbles = std::make_unique<Bubbles>(float(b.bubbleX), float(b.bubbleY), b.bubbleScale);
}

// Adds the id to built_ or removes it, then sets the lock of each building that names it as
// locker. If 3 is locked by 2, putting up 2 frees 3 and taking 2 away locks it again; 3 itself, if
// built, stays in built_.
void cBuildPlace::ToggleBuilding(int id, bool renewBubbles) {
    BuildingRecord* building = FindBuilding(id);
    if (!building || building->locked) return;
    const auto at = std::find(built_.begin(), built_.end(), id);
    const bool nowBuilt = at == built_.end();
    if (nowBuilt)
        built_.push_back(id);
    else
        built_.erase(at);
    for (BuildingRecord& b : buildings_)
        if (b.locker == id) b.locked = !nowBuilt;
    // Bursts play and pictures are drawn in this order, so where two overlap the higher id lies on
    // top.
    std::sort(built_.begin(), built_.end());
    if (!renewBubbles) return;
    for (int32_t builtId : built_)
        if (BuildingRecord* b = FindBuilding(builtId)) RenewBubbles(*b);
}

// Leaves the height of two corner pictures above the lower edge of the 768 high screen: with a
// corner 50 high the strip starts at 668.
float cBuildPlace::StripTop() const { return 768.0f - 2.0f * (angleBorder_ ? angleBorder_->h : 0.0f); }

float cBuildPlace::IconWidth(const StripEntry& e) {
    const BuildingRecord* b = FindBuilding(e.id);
    return b && b->icon ? b->icon->w : 0.0f;
}

float cBuildPlace::IconHeight(const StripEntry& e) {
    const BuildingRecord* b = FindBuilding(e.id);
    return b && b->icon ? b->icon->h : 0.0f;
}

// With icons 60 wide the places are 100, 180, 260 and so on. Update and Draw walk by the same
// steps from firstVisible, so their places match these while it is 0.
void cBuildPlace::Enter() {
    firstVisible = 0;
    float x = kStripLeft;
    const int32_t y = int32_t(StripTop() + 5.0f);
    for (StripEntry& e : strip_) {
        e.x = int32_t(x);
        e.y = y;
        x += IconWidth(e) + kIconGap;
    }
}

bool cBuildPlace::Update(float dt) {
    float mx = 0.0f, my = 0.0f;
    platform->MousePosition(&mx, &my);
    const float y0 = StripTop();
    bool hovered = false;
    float x = kStripLeft;
    for (size_t i = size_t(std::max(firstVisible, 0)); i < strip_.size() && !hovered; ++i) {
        const StripEntry& e = strip_[i];
        const float w = IconWidth(e), h = IconHeight(e);
        const float left = x;
        x += w + kIconGap;
        // An icon counts if it and its gap end by 924: 64 wide at 840 just fits, at 841 it is
        // passed over. As x has then passed 924, the icons after it fail too.
        if (left + w + kIconGap > kStripRight) continue;
        if (mx < left || mx > left + w || my < y0 + 5.0f || my > y0 + 5.0f + h) continue;
        hovered = true;
        if (platform->KeyWentDown(DRUX_BUTTON_LEFT)) ToggleBuilding(e.id, true);
        // Opened from the hidden state alone, so a balloon that is already up is not started again
        // in each frame.
        if (balloon_->state == DIALOG_STATE_HIDDEN)
            if (const BuildingRecord* b = FindBuilding(e.id))
                balloon_->ShowItemList(left + w / 2.0f, y0, 0.7f, 0.7f, b->name, b->cost);
    }
    if (!hovered && balloon_->state != DIALOG_STATE_HIDDEN) balloon_->Close();

    // The bursts play in turn: each waits for the one before it, and once
    // all have gone they start over.
    bool allFinished = true;
    // Update returning true means that a burst is over. The first one still playing ends the walk,
    // so those after it stand still; with nothing built there is nothing to renew.
    for (int32_t id : built_) {
        BuildingRecord* b = FindBuilding(id);
        if (!b || !b->bubbles) continue;
        if (!b->bubbles->Update(dt)) {
            allFinished = false;
            break;
        }
    }
    if (allFinished)
        for (int32_t id : built_)
            if (BuildingRecord* b = FindBuilding(id)) RenewBubbles(*b);

    if (balloon_->state != DIALOG_STATE_HIDDEN) balloon_->Update(dt);
    return false;
}

void cBuildPlace::DrawStrip(float y0) {
    if (scrollBack_ && scrollBack_->w > 0.0f)
        scrollBack_->DrawTransformed(0.0f, y0, 0.0f, 1024.0f / scrollBack_->w, 100.0f / scrollBack_->w);
    const float cornerW = angleBorder_ ? angleBorder_->w : 0.0f;
    if (border_ && border_->w > 0.0f) {
        // Stretches the edge from 6 inside the corner to the right side of the screen: a corner 50
        // wide gives a start at 44 and a width of 980, which ends at 1024.
        const float across = (1030.0f - cornerW) / border_->w;
        border_->DrawTransformed(cornerW - 6.0f, y0 - 3.0f, 0.0f, across, 1.0f);
        borderBottom_->DrawTransformed(cornerW - 6.0f, y0 + 94.0f, 0.0f, across, 1.0f);
    }
    if (angleBorder_) {
        angleBorder_->DrawAt(0.0f, y0);
        cornerTopRight_->DrawAt(1024.0f - cornerW, y0);
        cornerBottomRight_->DrawAt(1024.0f - cornerW, y0 + 97.0f - angleBorder_->h);
        cornerBottomLeft_->DrawAt(0.0f, y0 + 97.0f - angleBorder_->h);
    }
    if (scroll_) {
        const float sy = y0 + 50.0f - scroll_->h / 2.0f;
        scroll_->DrawAt(10.0f, sy);
        scrollRight_->DrawAt(1024.0f - scroll_->w - 10.0f, sy);
    }
}

bool cBuildPlace::Draw() {
    if (back_) back_->DrawAt(0.0f, 0.0f);
    const float y0 = StripTop();
    DrawStrip(y0);
    float x = kStripLeft;
    for (size_t i = size_t(std::max(firstVisible, 0)); i < strip_.size(); ++i) {
        const StripEntry& e = strip_[i];
        const float w = IconWidth(e);
        const float left = x;
        x += w + kIconGap;
        if (left + w + kIconGap > kStripRight) continue;
        const BuildingRecord* b = FindBuilding(e.id);
        if (!b || !b->icon) continue;
        b->icon->DrawAt(float(e.x), float(e.y));
        // Centred across the icon: on one 60 wide, a lock 20 wide starts 20 from its left side.
        if (b->locked && locker_)
            locker_->DrawAt(float(e.x) + w / 2.0f - locker_->w / 2.0f, float(e.y) + 50.0f - locker_->h / 2.0f);
    }
    for (int32_t id : built_) {
        BuildingRecord* b = FindBuilding(id);
        if (!b) continue;
        if (b->sprite) b->sprite->DrawAt(float(b->x), float(b->y));
        if (b->bubbles) b->bubbles->Draw();
    }
    if (balloon_->state != DIALOG_STATE_HIDDEN) balloon_->Draw(1.0f);
    return false;
}
