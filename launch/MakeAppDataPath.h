// A folder of the game below the user's application-data folder.
#pragma once

// Makes sure <application-data folder>/<subfolder>/ exists and copies that
// path, with its trailing '/', into out. False (out empty) when the folder
// cannot be found or made, or the path does not fit in size bytes.
bool MakeAppDataPath(const char* subfolder, char* out, int size);
