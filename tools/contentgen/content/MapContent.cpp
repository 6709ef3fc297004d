// The level map: its pictures, its music "map", its texts and the level
// list of the sample campaign.
#include "tools/contentgen/Audio.h"
#include "tools/contentgen/content/Content.h"
#include "tools/contentgen/content/MapArt.h"
#include "tools/contentgen/content/MapLevels.h"

namespace contentgen {

bool AddMapContent(GameFolder& game, std::string* error) {
    ResourceScript& main = game.Script(Source::Script, kMainScript);
    main.Include("map.zev");
    main.Include("map_texts.zev");

    ResourceScript& script = game.Script(Source::Script, "map.zev");
    script.Comment("The level map: pearls, the top bar, the octopus and the music.");
    if (!AddMapPictures(game, script, error)) return false;

    // A calm tune for choosing the next level.
    std::vector<uint8_t> ogg;
    if (!EncodeVorbis(ComposeLoop(41, 8, 90.0f, {53, 57, 50, 55}, 22050), 0.1f, &ogg, error)) return false;
    game.AddFile(Source::Sound, "map.ogg", std::move(ogg));
    script.Music({"map", "map.ogg"});

    const std::vector<MapLevel> levels = MapLevels();
    ResourceScript& texts = game.Script(Source::Lang, "map_texts.zev");
    texts.Comment("English texts of the level map: level names, hints and the heroine's lines.");
    AddMapTexts(texts, levels);
    game.AddText(Source::Data, "level_list.txt", LevelListText(levels));
    return true;
}

}  // namespace contentgen
