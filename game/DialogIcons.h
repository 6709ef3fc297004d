// The item icons of the build panel's balloon: one board piece per item
// kind (indexes 2-16 the pieces of those kinds, 0 and 1 plain pieces),
// drawn with the piece's scaled draw.
#pragma once

class DialogIcons {
public:
    DialogIcons();
    DialogIcons(const DialogIcons&) = delete;
    DialogIcons& operator=(const DialogIcons&) = delete;
    ~DialogIcons();

    // The kind's piece centred at (x, y); nothing for a kind without one.
    void Draw(int kind, float x, float y, float scale);
};
