# The icon is drawn once, as org.tesmar.TesmarP.svg. The icon theme's bitmaps are made from it
# at build time, and from them the one multi-size icon file that the window carries.
find_program(TESMAR_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(TESMAR_IMAGEMAGICK_CONVERT convert REQUIRED)

set(icon_name org.tesmar.TesmarP)
set(icon_svg ${CMAKE_CURRENT_SOURCE_DIR}/${icon_name}.svg)
set(icon_theme ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor)
# The sizes, one a line, are read by the package's tests too.
file(STRINGS icon-sizes.txt icon_sizes)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS icon-sizes.txt)
set(icon_pngs "")
foreach(size IN LISTS icon_sizes)
  set(icon_dir ${icon_theme}/${size}x${size}/apps)
  add_custom_command(OUTPUT ${icon_dir}/${icon_name}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ${TESMAR_RSVG_CONVERT} --width=${size} --height=${size} --output=${icon_dir}/${icon_name}.png ${icon_svg}
    DEPENDS ${icon_svg} VERBATIM)
  list(APPEND icon_pngs ${icon_dir}/${icon_name}.png)
endforeach()

set(icon_ico ${CMAKE_CURRENT_BINARY_DIR}/${icon_name}.ico)
add_custom_command(OUTPUT ${icon_ico}
  COMMAND ${TESMAR_IMAGEMAGICK_CONVERT} ${icon_pngs} ${icon_ico}
  DEPENDS ${icon_pngs} VERBATIM)
qt_add_resources(tesmar_ui icon PREFIX / BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${icon_ico})

install(DIRECTORY ${icon_theme} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
