// The match-3 level file: POSITIONS, BALL, CELL and ENEMY besides the keys
// every kind shares. The file is outside input: an entry that would write
// outside the board or read past the BALL table is skipped whole.
#include <cmath>
#include <cstring>

#include "engine/resources/ScriptValues.h"
#include "engine/resources/druxResMgr.h"
#include "game/levels/LevelFileText.h"
#include "game/match3/Enemy.h"
#include "game/match3/cMatch3Snake.h"
#include "game/pieces/cGameObj.h"
#include "game/pieces/cGameObjMgr.h"
#include "game/ProfileBlock.h"

namespace {

bool ValidKind(int kind) { return kind >= PIECE_NONE && kind < PIECE_KIND_COUNT; }

// Kinds a BALL reference places as they are; any other kind is a random
// piece of the level's quotas.
bool PlacedAsIs(int kind) {
    return kind == PIECE_BOX || kind == PIECE_CRAB || kind == PIECE_KEY || kind == PIECE_SUNDUK;
}

// A board coordinate the pieces can stand on: the board's whole-pixel cut
// and the cell steps added to it must stay inside an int, so a position far
// beyond any screen is held at a million pixels and one that is not a
// number reads as 0.
float BoardCoordinate(float v) {
    constexpr float kFarthest = 1.0e6f;
    if (std::isnan(v)) return 0.0f;
    return std::fmax(-kFarthest, std::fmin(kFarthest, v));
}

}  // namespace

bool cMatch3Snake::ReadLevelFile(const char* fileName) {
    LevelFileText file(platform, fileName);
    if (!file.Loaded()) return false;

    pieces->Clear();
    for (BoardCell& c : cells) c = BoardCell();
    duelOn = false;
    lifeAward = manaAward = 0;
    lifeChance = manaChance = lifeIncrement = manaIncrement = 0;
    playerToMove = true;

    // The board position and the BALL list are kept from the level read
    // before when the file has none.
    ReadLevelBlocks(file, [&](int kind) {
        if (ReadCommonLevelKey(file, kind)) return;
        switch (kind) {
            case TOK_POSITIONS:
                boardX = BoardCoordinate(file.NextFloat());
                boardY = BoardCoordinate(file.NextFloat());
                break;
            case TOK_BALL: ReadBallList(file); break;
            case TOK_CELL: ReadCellEntries(file); break;
            case TOK_ENEMY: ReadEnemy(file); break;
            default: break;  // not a key of this reader
        }
    });
    for (int& n : gProfile.piecesCollected) n = 0;
    return true;
}

void cMatch3Snake::ReadBallList(LevelFileText& file) {
    druxTokenizer& t = file.Tokens();
    t.NextToken();  // "=" as the files write it
    t.NextToken();  // the opening brace
    ballCount = 0;
    for (;;) {
        const int k = t.NextToken();
        if (k == TOK_END || k == TOK_CLOSE) return;
        const int kind = script::ParseInt(t.text);
        const int maximum = file.NextInt();
        if (ballCount < kMaxBallPairs && ValidKind(kind)) {
            ballKinds[ballCount] = kind;
            ballMaxima[ballCount] = maximum;
            ++ballCount;
        }
    }
}

void cMatch3Snake::ReadCellEntries(LevelFileText& file) {
    druxTokenizer& t = file.Tokens();
    t.NextToken();  // the opening brace
    for (;;) {
        const int k = t.NextToken();
        if (k == TOK_END || k == TOK_CLOSE) return;
        const int column = script::ParseInt(t.text);
        const int row = file.NextInt();
        const int type = file.NextInt();
        const int gold = file.NextInt();
        const int piece = file.NextInt();
        const int explicitKind = piece == 100 ? file.NextInt() : 0;
        const int ground = file.NextInt();
        const int chain = file.NextInt();
        const int pearl = file.NextInt();

        if (column < 0 || column >= kBoardColumns || row < 0 || row >= kBoardRows) continue;
        if (piece == 100 ? !ValidKind(explicitKind) : piece < 0 || piece > ballCount) continue;

        const int i = row * kBoardColumns + column;
        DeletePiece(i);  // a cell named twice keeps only its last piece
        BoardCell& c = cells[i];
        c.type = type;
        c.gold = gold;
        c.ground = ground;
        c.chain = chain;
        c.pearl = pearl;
        c.bonus = 0;
        if (piece == 100) {
            PutPiece(i, pieces->Create(explicitKind));
        } else if (piece > 0) {
            const int kind = ballKinds[piece - 1];
            PutPiece(i, PlacedAsIs(kind) ? pieces->Create(kind) : NextPiece());
        }
    }
}

namespace {

// The ENEMY sub-keys, found anywhere inside a token.
enum EnemyKey {
    EK_ID, EK_MAX_POINTS, EK_MAX_MAGIC, EK_AWARD, EK_LIFE_CHANCE, EK_MANA_CHANCE, EK_LIFE_INCREMENT,
    EK_MANA_INCREMENT, EK_LIFE_AWARD, EK_MANA_AWARD, EK_POWERUPS,
};

constexpr struct {
    const char* text;
    EnemyKey key;
} kEnemyKeys[] = {
    {"ID", EK_ID},
    {"maxPoints", EK_MAX_POINTS},
    {"maxMagicPoints", EK_MAX_MAGIC},
    {"levelAward", EK_AWARD},
    {"bonusLifePropability", EK_LIFE_CHANCE},
    {"bonusManaPropability", EK_MANA_CHANCE},
    {"bonusLifeIncrement", EK_LIFE_INCREMENT},
    {"bonusManaIncrement", EK_MANA_INCREMENT},
    {"levelLifeAvard", EK_LIFE_AWARD},
    {"levelManaAvard", EK_MANA_AWARD},
    {"POWERUPS", EK_POWERUPS},
};

}  // namespace

void cMatch3Snake::ReadEnemy(LevelFileText& file) {
    druxTokenizer& t = file.Tokens();
    duelOn = true;
    for (;;) {
        if (t.NextToken() == TOK_END) return;
        if (std::strchr(t.text, '}')) return;
        // The token is tested against every sub-key; each found one reads
        // the next token.
        const std::string token = t.text;
        for (const auto& entry : kEnemyKeys) {
            if (token.find(entry.text) == std::string::npos) continue;
            switch (entry.key) {
                case EK_ID: opponent->LoadEnemyConfig(file.NextInt()); break;
                case EK_MAX_POINTS:
                    enemyPoints = enemyMaxPoints = file.NextInt();
                    playerLife = gProfile.playerLife;
                    break;
                case EK_MAX_MAGIC: opponent->manaMaximum = file.NextInt(); break;
                case EK_AWARD: {
                    const std::string name = file.NextName();
                    awardSprite = gResMgr ? gResMgr->SpriteByName(name.c_str()) : nullptr;
                    break;
                }
                case EK_LIFE_CHANCE: lifeChance = file.NextInt(); break;
                case EK_MANA_CHANCE: manaChance = file.NextInt(); break;
                case EK_LIFE_INCREMENT: lifeIncrement = file.NextInt(); break;
                case EK_MANA_INCREMENT: manaIncrement = file.NextInt(); break;
                case EK_LIFE_AWARD: lifeAward = file.NextInt(); break;
                case EK_MANA_AWARD: manaAward = file.NextInt(); break;
                case EK_POWERUPS:
                    // The brace, then "POWERUP <skipped> id enabled cost"
                    // entries up to a token holding "}", which does not end
                    // ENEMY.
                    t.NextToken();
                    for (;;) {
                        if (t.NextToken() == TOK_END) return;
                        if (std::strchr(t.text, '}')) break;
                        if (!std::strstr(t.text, "POWERUP")) continue;
                        t.NextToken();
                        const int id = file.NextInt();
                        const int enabled = file.NextInt();
                        const int cost = file.NextInt();
                        opponent->SetPowerUp(id, enabled != 0, cost);
                    }
                    break;
            }
        }
    }
}
