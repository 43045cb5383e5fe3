# The system's font files the game draws its text with (fonts-dejavu-core, fonts-wqy-microhei): copied
# into the build's assets, and linked from an installed game's assets, so an installed game uses the
# system's own fonts.
set(BRAINWHEEL_SYSTEM_FONTS
  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
  "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
