# squadbench's own licence, the GPL version 3 or later (LICENSE). Its full text is taken at build
# time from Debian's common licences (package base-files), as the packages' other licence texts are.
#   SB_LICENCE_TEXT        the file's path
#   sb_embed_licence(TARGET)  puts it into TARGET as the Qt resource :/licence/GPL-3 (for the About box)
set(SB_LICENCE_TEXT /usr/share/common-licenses/GPL-3 CACHE FILEPATH "The full text of the GPL, version 3")
if(NOT EXISTS ${SB_LICENCE_TEXT})
  message(FATAL_ERROR "No GPL-3 text at ${SB_LICENCE_TEXT}: install Debian's base-files, or set SB_LICENCE_TEXT")
endif()

function(sb_embed_licence target)
  set_source_files_properties(${SB_LICENCE_TEXT} PROPERTIES QT_RESOURCE_ALIAS GPL-3)
  qt_add_resources(${target} sb_licence PREFIX /licence BASE ${PROJECT_SOURCE_DIR} FILES ${SB_LICENCE_TEXT})
endfunction()
