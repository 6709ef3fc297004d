// The decoration build panel: a strip along the bottom of the screen offers
// the buildings of "buildings.hdq"; hovering an icon shows a balloon with
// the building's name and its price in board pieces, and a click builds the
// building (its picture at its place, with a bubble burst) or takes it away
// again. A building may stay locked until another one is built.
//
// The application registers it like every screen, but nothing opens it; what
// is built is forgotten at the end of the run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/druxWidget.h"
#include "frontend/BuildingRecord.h"

class Dialog;
class druxSprite;

class cBuildPlace : public druxWidget {
public:
    static constexpr float kStripLeft = 100.0f, kStripRight = 924.0f, kIconGap = 20.0f;

    struct StripEntry {
        int32_t id, x, y;
    };

    // Reads "buildings.hdq".
    cBuildPlace();
    ~cBuildPlace() override;

    void Enter() override;
    bool Update(float dt) override;
    bool Draw() override;

    // Replaces the buildings and the strip with the file's; none for a
    // missing file. Ids are matched as they are; a LOCKER naming no building
    // locks nothing.
    void ReadBuildings(const char* fileName);
    // Builds the building or takes it away; a locked or unknown one stays as
    // it is. With renewBubbles every built building's burst starts anew.
    void ToggleBuilding(int id, bool renewBubbles);

    BuildingRecord* FindBuilding(int id);
    const std::vector<BuildingRecord>& Buildings() const { return buildings_; }
    const std::vector<StripEntry>& Strip() const { return strip_; }
    const std::vector<int32_t>& Built() const { return built_; }
    const Dialog& Balloon() const { return *balloon_; }

    int firstVisible = 0;

private:
    float StripTop() const;  // y of the strip's upper edge
    float IconWidth(const StripEntry& e);
    float IconHeight(const StripEntry& e);
    void RenewBubbles(BuildingRecord& b);
    void DrawStrip(float y0);

    // Taken by name, not owned; null when not declared, and then not drawn.
    druxSprite* back_;
    druxSprite* scrollBack_;
    druxSprite* angleBorder_;
    druxSprite* border_;
    druxSprite* locker_;
    druxSprite* scroll_;
    // Mirrored copies for the strip's other corners, lower edge and right arrow.
    std::unique_ptr<druxSprite> cornerTopRight_, cornerBottomRight_, cornerBottomLeft_, borderBottom_, scrollRight_;

    std::vector<BuildingRecord> buildings_;  // by id
    std::vector<StripEntry> strip_;
    std::vector<int32_t> built_;  // ascending
    std::unique_ptr<Dialog> balloon_;
};
