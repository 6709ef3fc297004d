// Process entry: the game runs from WinMain.
int WinMain();

int main() { return WinMain(); }
