/*
 * Packs a folder with PackFolder and reads the archive back in two ways: through GrfFileSystem, to
 * look at its method and entries, and through the engine, to look at names and contents. It also
 * checks the cases in which packing must fail and leave no output behind.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "EngineFiles.h"
#include "TempTree.h"
#include "engine/platform/files/GrfFileSystem.h"
#include "tools/packer/GrfPacker.h"

namespace {

// Contents above 40 bytes appear as their size alone, which keeps failure messages short: the
// script shows as "<3000 bytes>".
std::string Show(const std::optional<std::string>& found) {
    if (!found) return "(missing)";
    if (found->size() > 40) return "<" + std::to_string(found->size()) + " bytes>";
    return "\"" + *found + "\"";
}

TEST(PackFolder, FolderBecomesAnArchiveReadByTheEngine) {
    TempTree tree;
    const std::string script(3000, 'S');
    tree.Write("content/Script/Tavril.zev", script);
    tree.Write("content/image/gui/Button.png", "png bytes");
    tree.Write("content/empty.txt", "");
    struct Case {
        const char* what;
        packer::FolderOptions options;
        // How the engine asks for the nested files: separators matter in
        // an archive.
        const char* script;
        const char* nested;
        bool scriptStored;
    };
    const Case cases[] = {
        {"zlib, backslash names", {GRF_METHOD_ZLIB, false, '\\'}, "script\\tavril.zev", "image\\gui\\button.png",
         false},
        {"UCL, forward slash names", {GRF_METHOD_UCL, false, '/'}, "script/tavril.zev", "image/gui/button.png", false},
        {"bzip2, everything stored", {GRF_METHOD_BZIP2, true, '\\'}, "Script\\Tavril.zev",
         "IMAGE\\GUI\\BUTTON.PNG", true},
    };
    // Every case packs the same folder over the same "data" path. The reader's inner block and the
    // engine's lifetime of one pass see to it that neither still holds the archive when the next
    // case writes it.
    for (const Case& c : cases) {
        std::string error;
        ASSERT_TRUE(packer::PackFolder(tree.Path("content"), tree.Path("data"), c.options, &error))
            << c.what << ": " << error;
        {
            GrfFileSystem archive(tree.Path("data"));
            ASSERT_EQ(archive.Entries().size(), 3u) << c.what;
            EXPECT_EQ(archive.Method(), c.options.method) << c.what;
            bool sawScript = false;
            for (const GrfEntry& e : archive.Entries()) {
                // The script is told apart by its size: 3,000 bytes against 9 and 0 for the other
                // two files.
                if (e.unpackedSize != script.size()) continue;
                sawScript = true;
                // A packed size of 0 marks an entry as stored.
                EXPECT_EQ(e.packedSize == 0, c.scriptStored) << c.what;
            }
            // Without this the loop could match no entry and check nothing.
            EXPECT_TRUE(sawScript) << c.what;
        }
        EngineFiles drux;
        ASSERT_TRUE(drux->MountSource("data", false)) << c.what;
        EXPECT_EQ(Show(drux.Read(c.script)), Show(script)) << c.what;
        EXPECT_EQ(Show(drux.Read(c.nested)), Show("png bytes")) << c.what;
        EXPECT_EQ(Show(drux.Read("empty.txt")), Show("")) << c.what;
    }
}

// Names in an archive ignore case, so Fish.png and fish.PNG would share the key "fish.png", which
// the error has to mention. The final check covers both refusals, as they name the same output
// path.
TEST(PackFolder, RefusesNamesThatFallOnOneKeyAndMissingFolders) {
    TempTree tree;
    tree.Write("content/Fish.png", "one");
    tree.Write("content/fish.PNG", "two");
    std::string error;
    EXPECT_FALSE(packer::PackFolder(tree.Path("content"), tree.Path("out"), {}, &error));
    EXPECT_NE(error.find("fish.png"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(packer::PackFolder(tree.Path("missing"), tree.Path("out"), {}, &error));
    EXPECT_FALSE(std::filesystem::exists(tree.Path("out"))) << "nothing written on failure";
}

}  // namespace
