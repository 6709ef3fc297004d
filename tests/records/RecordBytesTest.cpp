// The files are the records' bytes at their documented offsets, and a record
// saved and loaded again comes back unchanged.
#include <cstring>
#include <string>

#include "RecordsFixture.h"
#include "SampleRecords.h"
#include "game/PlayerFiles.h"

namespace {

using RecordBytes = RecordsTest;

// A block built by hand: zeros with values put at offsets.
class Block {
public:
    // The size is fixed here. Text and Put copy without a bounds check, so an offset plus its
    // value must end within it.
    explicit Block(size_t size) : bytes_(size, '\0') {}
    // The terminating zero is not copied, as the block is zero already. That also lets an
    // eight-byte magic such as TvixSave fill its field without spilling into the next one.
    Block& Text(size_t at, const char* text) {
        std::memcpy(&bytes_[at], text, std::strlen(text));
        return *this;
    }
    // The argument's type sets the width written: a plain 12 takes four bytes, uint8_t(1) just
    // one. A one-byte flag given as an int would also overwrite the three bytes after it.
    template <typename T>
    Block& Put(size_t at, T value) {
        std::memcpy(&bytes_[at], &value, sizeof value);
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// The fixture zeroes both records first, so the fields not set here must be zero in the files too,
// and a value at a wrong offset breaks the comparison.
TEST_F(RecordBytes, FilesHoldTheFieldsAtTheirOffsets) {
    std::memcpy(gSave.magic, kSaveMagic, 8);
    gSave.format1 = 123;
    gSave.format2 = 463;
    // The slot picks the profile's file name: 7 gives User_7.dat.
    gSave.currentSlot = 7;
    gSave.top10Score[1] = 0x01020304;
    std::strcpy(gSave.top10Name[2], "Ann");
    gSave.bestTime[79] = 95.5f;
    std::strcpy(gSave.bestTimeName[0], "Tim");
    gSave.bestScore[5] = -2;
    std::strcpy(gSave.bestScoreName[79], "Zed");

    std::memcpy(gProfile.magic, kProfileMagic, 8);
    gProfile.format1 = 123;
    gProfile.format2 = 463;
    std::strcpy(gProfile.playerName, "Marina");
    gProfile.soundVolume = 0.5f;
    gProfile.customCursor = 1;
    gProfile.timeLeft = 1.5f;
    gProfile.levelCup[79] = 3;
    gProfile.levelBestTime[1] = 2.0f;
    gProfile.currentLevel = 12;
    gProfile.hasSavedGame = 1;
    std::strcpy(gProfile.levelAquarium, "reef");
    gProfile.storyFlags[6] = 1;
    gProfile.savedCells[191].pieceKind = 16;
    gProfile.playerMana = 9;
    gProfile.piecesCollected[16] = 4;
    gProfile.tutorialDismissed = 1;

    SaveAll();

    // The last elements pin the ends of the tables: bestTime[79] sits at 0x3F8, right before
    // bestTimeName at 0x3FC, and the last name ends at 0x193C + 80 * 64 = 11580, the size of the
    // whole file.
    const Block save = Block(11580)
                           .Text(0x0, "TvixSave")
                           .Put(0x8, 123)
                           .Put(0xC, 463)
                           .Put(0x10, 7)
                           .Put(0x14 + 4, 0x01020304)
                           .Text(0x3C + 2 * 64, "Ann")
                           .Put(0x2BC + 79 * 4, 95.5f)
                           .Text(0x3FC, "Tim")
                           .Put(0x17FC + 5 * 4, -2)
                           .Text(0x193C + 79 * 64, "Zed");
    EXPECT_EQ(ReadFile("user.cfg"), save.Bytes());

    // A saved cell is 20 bytes with pieceKind in its last four, so cell 191 has it at 0x4FC + 3820
    // + 16 = 0x13F8.
    const Block profile = Block(5264)
                              .Text(0x0, "TvixUser")
                              .Put(0x8, 123)
                              .Put(0xC, 463)
                              .Text(0x10, "Marina")
                              .Put(0x54, 0.5f)
                              .Put(0x59, uint8_t(1))
                              .Put(0x5C, 1.5f)
                              .Put(0x84 + 79 * 4, 3)
                              .Put(0x1C4 + 4, 2.0f)
                              .Put(0x458, 12)
                              .Put(0x45C, uint8_t(1))
                              .Text(0x4A4, "reef")
                              .Put(0x4E4 + 6, uint8_t(1))
                              .Put(0x4FC + 191 * 20 + 16, 16)
                              .Put(0x1400, 9)
                              .Put(0x1404 + 16 * 4, 4)
                              .Put(0x148C, uint8_t(1));
    EXPECT_EQ(ReadFile("User_7.dat"), profile.Bytes());
    EXPECT_EQ(Listing(), "User_7.dat user.cfg") << "no temporary file is left behind";
}

// The shared save names slot 3, so LoadSave finds User_3.dat by itself and fills both records.
TEST_F(RecordBytes, EveryFieldComesBackFromTheFiles) {
    const SaveBlock save = SampleSave(3, 3);
    const ProfileBlock profile = SampleProfile(3);
    gSave = save;
    gProfile = profile;
    SaveAll();
    // Wiping the globals makes sure that what is compared below came from the files.
    std::memset(&gSave, 0, sizeof gSave);
    std::memset(&gProfile, 0, sizeof gProfile);

    LoadSave();

    EXPECT_EQ(Bytes(gSave), Bytes(save));
    EXPECT_EQ(Bytes(gProfile), Bytes(profile));
    EXPECT_EQ(ReadFile("user.cfg"), Bytes(save)) << "loading leaves the files as they are";

    // Other slots' profiles are read the same way (the profile screens read
    // every slot's name so), and writing one touches no other file.
    gProfile = SampleProfile(8);
    // The slot is passed in, so gSave.currentSlot stays 3. The negative slot after it must add no
    // file to the listing.
    WriteProfile(8);
    WriteProfile(-1);
    LoadProfile(3);
    EXPECT_EQ(Bytes(gProfile), Bytes(profile));
    LoadProfile(8);
    EXPECT_EQ(Bytes(gProfile), Bytes(SampleProfile(8)));
    EXPECT_EQ(Listing(), "User_3.dat User_8.dat user.cfg");
}

}  // namespace
