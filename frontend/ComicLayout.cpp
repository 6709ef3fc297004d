/*
 * Returns the fixed page tables by value, so each call builds a fresh layout that ComicScreen can
 * keep. Panels are listed in the order they fade in. A caption's last number indexes the panels of
 * its own page and is used unchecked, so it must stay below that page's panel count.
 */
#include "frontend/ComicLayout.h"

namespace comics {

namespace {

// The briefings and the hidden-object comic: the top and bottom halves.
std::vector<ComicPanel> TwoHalves() { return {{0, 0, 1024, 384, 0, 0}, {0, 384, 1024, 384, 0, 384}}; }

}  // namespace

// The fifth panel of the first page has width 0, so nothing is drawn for it, yet it takes a step
// of its own. Intro_04 and Intro_05 name it and so fade in over the finished picture, after panel
// 3.
ComicLayout Intro() {
    return {{{"comix1.jpg",
              {{0, 0, 446, 396, 0, 0},
               {446, 0, 574, 396, 446, 0},
               {0, 396, 549, 374, 0, 396},
               {549, 396, 475, 372, 549, 396},
               {0, 0, 0, 0, 0, 0}},
              {{"Intro_00", 244, 3, 0},
               {"Intro_01", 574, 3, 1},
               {"Intro_02", 947, 34, 2},
               {"Intro_03", 242, 410, 3},
               {"Intro_04", 596, 580, 4},
               {"Intro_05", 726, 280, 4}}},
             {"comix2.jpg",
              {{0, 0, 446, 397, 0, 0},
               {446, 0, 578, 397, 446, 0},
               {0, 397, 552, 371, 0, 396},
               {552, 397, 472, 371, 552, 396}},
              {{"Intro_06", 175, 190, 0},
               {"Intro_07", 237, 7, 0},
               {"Intro_08", 584, 90, 1},
               {"Intro_09", 835, 7, 1},
               {"Intro_10", 377, 440, 2},
               {"Intro_11", 855, 460, 3}}}},
            0.9f};
}

ComicLayout HogIntro() {
    return {{{"comix3.jpg", TwoHalves(), {{"HOGIntro_00", 575, 174, 0}, {"HOGIntro_01", 510, 480, 1}}}}, 0.85f};
}

ComicLayout Briefing1() {
    return {{{"comix5.jpg", TwoHalves(), {{"Briefing1_00", 390, 63, 0}, {"Briefing1_01", 880, 540, 1}}}}, 0.85f};
}

// Two captions share panel 1 and fade in together with the bottom half.
ComicLayout Briefing2() {
    return {{{"comix6.jpg",
              TwoHalves(),
              {{"Briefing2_00", 390, 60, 0}, {"Briefing2_01", 305, 430, 1}, {"Briefing2_02", 910, 530, 1}}}},
            0.85f};
}

// Panel 2 has no caption, so it fades in alone during its step.
ComicLayout Final1() {
    return {{{"comix4.jpg",
              {{0, 0, 476, 384, 0, 0},
               {476, 0, 548, 384, 476, 0},
               {0, 384, 551, 384, 0, 384},
               {551, 384, 473, 384, 551, 384}},
              {{"Final1_00", 190, 220, 0}, {"Final1_01", 790, 88, 1}, {"Final1_03", 875, 425, 3}}}},
            0.9f};
}

ComicLayout Final2() {
    return {{{"comix7.jpg", {{0, 0, 1024, 768, 0, 0}}, {{"Final2_00", 375, 430, 0}, {"Final2_01", 640, 580, 0}}}},
            0.9f};
}

ComicLayout MainMenuHelp() {
    // Each page whole, in a frame over the comic background.
    const ComicPanel page{0, 0, 1024, 768, 93, 70, 931, 698};
    // With toX and toY set, the 1024 by 768 page is squeezed to 838 by 628 (931 - 93 and 698 -
    // 70).
    return {{{"help_page_01.png", {page}, {}}, {"help_page_02.png", {page}, {}}}, 0.9f};
}

}  // namespace comics
