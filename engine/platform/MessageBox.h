// The platform's message box for the few errors the game shows the player
// itself: a modal box with one OK button on the players' backend, a line on
// standard error on the headless one, so tests and unattended runs never
// wait for a click. Texts are code page 1251.
#pragma once

void DruxMessageBox(const char* text, const char* caption);
