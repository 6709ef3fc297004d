/*
 * Fills one GameFolder with the whole sample game by calling the area functions in turn. The first
 * one that returns false ends the run, and what earlier areas added stays in the folder. The
 * language texts are packed after the last area, so a new area that adds such texts belongs above
 * that step.
 */
#include "tools/contentgen/content/Content.h"

namespace contentgen {

bool BuildGameContent(GameFolder& game, std::string* error) {
    ResourceScript& main = game.Script(Source::Script, kMainScript);
    main.Comment("The main resource script: everything the game finds by name.");
    if (!AddStartupContent(game, error)) return false;
    // The areas called without a check return void and have no failure to report.
    AddFishContent(game);
    if (!AddPlayerRecordsContent(game, error)) return false;
    if (!AddPresentationContent(game, error)) return false;
    if (!AddEffectContent(game, error)) return false;
    if (!AddParticleContent(game, error)) return false;
    if (!AddLevelPlayContent(game, error)) return false;
    if (!AddDuelContent(game, error)) return false;
    if (!AddAquariumContent(game, error)) return false;
    if (!AddGuiContent(game, error)) return false;
    if (!AddComicContent(game, error)) return false;
    AddStatisticsContent(game);
    AddCreditsContent(game);
    AddBuildPanelContent(game);
    if (!AddMiniGameContent(game, error)) return false;
    if (!AddFrontEndContent(game, error)) return false;
    if (!AddMapContent(game, error)) return false;
    // The language texts travel as a packed archive, as a shipped game's do.
    game.PackSource(Source::Lang);
    return true;
}

}  // namespace contentgen
