# The icon, drawn once as packaging/squadbench.svg and rendered at build time at the sizes Windows
# and the desktops ask for: PNG files for the windows and the hicolor theme, and a .ico for the
# Windows programs (its 256 pixel image kept as PNG, as Windows Vista and later read it).
find_program(SB_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SB_ICOTOOL icotool REQUIRED)
set(SB_ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/packaging/squadbench.svg)
set(SB_ICON_DIR ${CMAKE_BINARY_DIR}/icon)
set(SB_ICON_ICO ${SB_ICON_DIR}/squadbench.ico)
set(SB_ICON_SIZES 16 24 32 48 64 256)
set(SB_ICON_PNGS "")
foreach(size ${SB_ICON_SIZES})
  set(png ${SB_ICON_DIR}/squadbench-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SB_ICON_DIR}
    COMMAND ${SB_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${SB_ICON_SVG}
    DEPENDS ${SB_ICON_SVG} VERBATIM)
  list(APPEND SB_ICON_PNGS ${png})
endforeach()
set(small_pngs ${SB_ICON_PNGS})
list(FILTER small_pngs EXCLUDE REGEX "-256\\.png$")
add_custom_command(OUTPUT ${SB_ICON_ICO}
  COMMAND ${SB_ICOTOOL} -c -o ${SB_ICON_ICO} ${small_pngs} -r ${SB_ICON_DIR}/squadbench-256.png
  DEPENDS ${SB_ICON_PNGS} VERBATIM)
set(SB_ICON_IMAGES ${SB_ICON_PNGS} ${SB_ICON_ICO})

# The installer's Welcome and Finish pages show a picture 164 by 314 pixels at their left, read as
# a 24-bit BMP: the icon on the pitch's darker green.
if(WIN32)
  find_program(SB_MAGICK_CONVERT convert REQUIRED)
  set(SB_WIZARD_BITMAP ${SB_ICON_DIR}/wizard.bmp)
  set(wizard_png ${SB_ICON_DIR}/wizard.png)
  add_custom_command(OUTPUT ${SB_WIZARD_BITMAP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SB_ICON_DIR}
    COMMAND ${SB_RSVG_CONVERT} -w 128 -h 128 --page-width 164 --page-height 314 --left 18 --top 93
            -b "#124d1d" -o ${wizard_png} ${SB_ICON_SVG}
    COMMAND ${SB_MAGICK_CONVERT} ${wizard_png} -alpha off -type TrueColor BMP3:${SB_WIZARD_BITMAP}
    DEPENDS ${SB_ICON_SVG} VERBATIM)
  list(APPEND SB_ICON_IMAGES ${SB_WIZARD_BITMAP})
endif()
add_custom_target(sb_icon_images ALL DEPENDS ${SB_ICON_IMAGES})
