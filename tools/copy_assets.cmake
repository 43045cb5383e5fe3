# Copies the game's assets into the build and adds the fonts it draws text with, taken from the
# system's font packages (fonts-dejavu-core, fonts-wqy-microhei).
file(COPY ${SRC}/ DESTINATION ${DST})
set(FONTS
  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
  "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
file(MAKE_DIRECTORY ${DST}/fonts)
foreach(font ${FONTS})
  if(EXISTS ${font})
    file(COPY ${font} DESTINATION ${DST}/fonts)
  else()
    message(WARNING "font missing: ${font} (install fonts-dejavu-core and fonts-wqy-microhei)")
  endif()
endforeach()
