# The message catalogues: each po/LANG.po checked and compiled by msgfmt (gettext) into LANG.mo in
# ${CATALOGUE_OUT}, which the desktop build copies into its assets and the browser build packs into its
# data. A catalogue that fails `msgfmt --check` (a format that does not match its English, a broken
# header or plural rule) stops the build.
find_program(MSGFMT msgfmt REQUIRED) # gettext
set(CATALOGUE_OUT ${CMAKE_BINARY_DIR}/locale)
file(GLOB CATALOGUE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(CATALOGUE_FILES)
foreach(po ${CATALOGUE_SOURCES})
  get_filename_component(language ${po} NAME_WE)
  set(mo ${CATALOGUE_OUT}/${language}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CATALOGUE_OUT}
    COMMAND ${MSGFMT} --check -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${language} catalogue")
  list(APPEND CATALOGUE_FILES ${mo})
endforeach()
add_custom_target(catalogues ALL DEPENDS ${CATALOGUE_FILES})

# The compiled catalogues go beside the assets, in locale/.
add_custom_target(asset_catalogues ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CATALOGUE_OUT} ${ASSET_OUT}/locale
  DEPENDS ${CATALOGUE_FILES}
  COMMENT "Copying the catalogues into the assets")
add_dependencies(asset_catalogues assets catalogues)
add_dependencies(brainwheel asset_catalogues)
