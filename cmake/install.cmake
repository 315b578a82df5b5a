# `cmake --install`: the two programs, the baked assets where AssetsFolder looks for them, and a desktop entry.

install(TARGETS cricket cricket-server DESTINATION bin)
install(DIRECTORY ${baked_assets}/ DESTINATION share/cricket/assets REGEX "/assets/(layouts|tables)$" EXCLUDE)
install(DIRECTORY assets/layouts assets/tables DESTINATION share/cricket/assets)
install(FILES ${baked_assets}/UI/Icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME dxn-cricket.png)
install(FILES README.md DESTINATION share/doc/cricket)

# The entry names the program by its full path, which is only known once the prefix is.
install(CODE "
  configure_file(${CMAKE_SOURCE_DIR}/cmake/dxn-cricket.desktop.in ${CMAKE_BINARY_DIR}/dxn-cricket.desktop @ONLY)
")
install(FILES ${CMAKE_BINARY_DIR}/dxn-cricket.desktop DESTINATION share/applications)

# The fonts, flags and voices that the game carries or was baked with, each with its licence as its package gives it.
foreach(package fonts-bebas-neue fonts-roboto-unhinted fonts-font-awesome iso-flags-svg flite espeak-ng)
  if(EXISTS /usr/share/doc/${package}/copyright)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/cricket/licences RENAME ${package})
  endif()
endforeach()
