// The size a new window opens at.
#pragma once

/// The window's size in points: as asked, but shrunk (keeping its shape) to fit the display.
void fitToDisplay(int& width, int& height);
