// The generated map texts in the generated balloon: every line the heroine
// says on the map fits inside the balloon (the map shows text and balloon at
// one scale), in at most three lines above its buttons.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"
#include "support/GeneratedContent.h"
#include "support/MapDialogueKeys.h"

namespace {

using MapTexts = GeneratedContent;

TEST_F(MapTexts, EveryLineFitsTheBalloon) {
    druxBitmapFont* font = gResMgr->FontByName("sevilla_decor");
    const druxSprite* balloon = gResMgr->SpriteByName("guiDialog");
    ASSERT_NE(font, nullptr);
    ASSERT_NE(balloon, nullptr);
    font->scale = 1.0f;
    // The text starts 95 pixels into the balloon (40 when it is mirrored),
    // and the rim is 5 pixels deep: 20 more keep a letter off the rim.
    const float room = balloon->w - 95.0f - 5.0f - 20.0f;

    for (const std::string& key : test::MapDialogueKeys()) {
        const std::string text = gResMgr->TextByName(key.c_str());
        EXPECT_FALSE(text.empty()) << key;
        std::istringstream lines(text);
        int count = 0;
        for (std::string line; std::getline(lines, line); ++count)
            EXPECT_LE(font->TextWidth(line.c_str(), false), room) << key << ": \"" << line << "\"";
        EXPECT_LE(count, 3) << key;
    }
}

}  // namespace
