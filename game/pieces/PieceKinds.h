// The piece kinds that differ only by kind code, animation and how the
// animation starts. The wildcard, the chest and the crab have files of
// their own.
#pragma once

#include "game/pieces/cGO_ObjAni.h"

// Ties each simple piece kind to its animation name and its way of starting, and leaves all
// behaviour to cGO_ObjAni. cGameObjMgr::MakePiece builds these classes by kind code, so a new kind
// needs a code in the piece enum, a class here and a case there.
class cGO_Box : public cGO_ObjAni {
public:
    cGO_Box() : cGO_ObjAni(PIECE_BOX, "aniBox", Start::AsShared) {}
};

// Playing calls StartPlaying on the piece's own copy, whatever the shared animation is doing.
class cGO_Meduza : public cGO_ObjAni {
public:
    cGO_Meduza() : cGO_ObjAni(PIECE_MEDUZA, "aniMeduza", Start::Playing) {}
};

// AsShared takes the shared animation's playing state and frame as they are when the piece is
// made; from then on the copy advances by itself.
class cGO_Monet : public cGO_ObjAni {
public:
    cGO_Monet() : cGO_ObjAni(PIECE_MONET, "aniMonet", Start::AsShared) {}
};

class cGO_Rakuska : public cGO_ObjAni {
public:
    cGO_Rakuska() : cGO_ObjAni(PIECE_RAKUSKA, "rakuska", Start::AsShared) {}
};

class cGO_Key : public cGO_ObjAni {
public:
    cGO_Key() : cGO_ObjAni(PIECE_KEY, "key", Start::Playing) {}
};

// The random frame is drawn once, in the constructor, for each new piece.
class cGO_Star : public cGO_ObjAni {
public:
    cGO_Star() : cGO_ObjAni(PIECE_STAR, "aniStar", Start::PlayingRandomFrame) {}
};

class cGO_UrchinBlack : public cGO_ObjAni {
public:
    cGO_UrchinBlack() : cGO_ObjAni(PIECE_URCHIN_BLACK, "seaurchin_black", Start::PlayingRandomFrame) {}
};

class cGO_UrchinBlue : public cGO_ObjAni {
public:
    cGO_UrchinBlue() : cGO_ObjAni(PIECE_URCHIN_BLUE, "seaurchin_blue", Start::PlayingRandomFrame) {}
};

class cGO_UrchinViolet : public cGO_ObjAni {
public:
    cGO_UrchinViolet() : cGO_ObjAni(PIECE_URCHIN_VIOLET, "seaurchin_violet", Start::PlayingRandomFrame) {}
};

class cGO_Ustrica : public cGO_ObjAni {
public:
    cGO_Ustrica() : cGO_ObjAni(PIECE_USTRICA, "aniUstrica", Start::Playing) {}
};

class cGO_Bomb : public cGO_ObjAni {
public:
    cGO_Bomb() : cGO_ObjAni(PIECE_BOMB, "bomb", Start::PlayingRandomFrame) {}
};

class cGO_Clock : public cGO_ObjAni {
public:
    cGO_Clock() : cGO_ObjAni(PIECE_CLOCK, "clock", Start::PlayingRandomFrame) {}
};

class cGO_Groza : public cGO_ObjAni {
public:
    cGO_Groza() : cGO_ObjAni(PIECE_GROZA, "groza", Start::PlayingRandomFrame) {}
};
