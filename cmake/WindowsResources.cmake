# The Windows resources of an executable: its version information, the program's icon and its
# application manifest; and its signature, where one is asked for.

enable_language(RC)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
set(TOLVENAS_ICO ${CMAKE_BINARY_DIR}/tolvenas.ico)
set(_tolvenas_icon_sizes 16 24 32 48 64 128 256)
list(TRANSFORM _tolvenas_icon_sizes REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/packaging/icons/tolvenas-\\1.png"
     OUTPUT_VARIABLE _tolvenas_icon_pngs)
add_custom_command(OUTPUT ${TOLVENAS_ICO}
  COMMAND ${IMAGEMAGICK_CONVERT} ${_tolvenas_icon_pngs} ${TOLVENAS_ICO}
  DEPENDS ${_tolvenas_icon_pngs}
  COMMENT "Making the Windows icon")
add_custom_target(tolvenas_ico DEPENDS ${TOLVENAS_ICO})

# The version in the four numbers Windows' version resources take: 1.2 is 1.2.0.0.
set(TOLVENAS_VERSION_NUMBERS)
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND TOLVENAS_VERSION_NUMBERS 0)
  else()
    list(APPEND TOLVENAS_VERSION_NUMBERS ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN TOLVENAS_VERSION_NUMBERS "," TOLVENAS_VERSION_COMMAS)
list(JOIN TOLVENAS_VERSION_NUMBERS "." TOLVENAS_VERSION_DOTS)

# tolvenas_windows_resources(<target> <description>)
function(tolvenas_windows_resources target description)
  set(TOLVENAS_RC_NAME ${target})
  set(TOLVENAS_RC_DESCRIPTION ${description})
  set(TOLVENAS_RC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/executable.manifest.in
                 ${TOLVENAS_RC_MANIFEST} @ONLY)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/executable.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${TOLVENAS_ICO};${TOLVENAS_RC_MANIFEST}")
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} tolvenas_ico)
  # Signed as it is linked when TOLVENAS_SIGN_PFX names a certificate.
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${PROJECT_SOURCE_DIR}/packaging/windows/sign $<TARGET_FILE:${target}>)
endfunction()
