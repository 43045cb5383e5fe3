# Copies the game's assets into the build and adds the fonts it draws text with, taken from the
# system's font packages (fonts-dejavu-core, fonts-wqy-microhei).
file(COPY ${SRC}/ DESTINATION ${DST})
include(${CMAKE_CURRENT_LIST_DIR}/system_fonts.cmake)
file(MAKE_DIRECTORY ${DST}/fonts)
foreach(font ${BRAINWHEEL_SYSTEM_FONTS})
  if(EXISTS ${font})
    file(COPY ${font} DESTINATION ${DST}/fonts)
  else()
    message(WARNING "font missing: ${font} (install fonts-dejavu-core and fonts-wqy-microhei)")
  endif()
endforeach()
