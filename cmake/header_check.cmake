# Every header of the runtime, the game and the content compiles on its own:
# one generated .cpp per header (included twice, so a missing include guard
# shows too), built as part of the default build so a header that leans on
# what its includer happened to include first fails here.
file(GLOB_RECURSE VELDRUN_CHECKED_HEADERS CONFIGURE_DEPENDS
  RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/engine/*.h
  ${PROJECT_SOURCE_DIR}/game/*.h
  ${PROJECT_SOURCE_DIR}/content/*.h)

set(VELDRUN_HEADER_CHECK_DIR ${PROJECT_BINARY_DIR}/header_check)
set(VELDRUN_HEADER_CHECK_SOURCES)
set(VELDRUN_HEADER_CHECK_SDL_SOURCES)
foreach(header IN LISTS VELDRUN_CHECKED_HEADERS)
  string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
  set(source ${VELDRUN_HEADER_CHECK_DIR}/${source})
  # Rewritten only when the text changes, so a reconfigure rebuilds nothing.
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n#include \"${header}\"\n" @ONLY)
  if(header MATCHES "^engine/platform/sdl/")
    list(APPEND VELDRUN_HEADER_CHECK_SDL_SOURCES ${source})
  else()
    list(APPEND VELDRUN_HEADER_CHECK_SOURCES ${source})
  endif()
endforeach()

add_library(veldrun_header_check OBJECT ${VELDRUN_HEADER_CHECK_SOURCES})
target_link_libraries(veldrun_header_check PRIVATE veldrun_content veldrun_warnings)

# The desktop layer's headers may include SDL itself.
if(VELDRUN_HEADER_CHECK_SDL_SOURCES)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(VELDRUN_HEADER_CHECK_SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
  add_library(veldrun_header_check_sdl OBJECT ${VELDRUN_HEADER_CHECK_SDL_SOURCES})
  target_link_libraries(veldrun_header_check_sdl PRIVATE veldrun_engine PkgConfig::VELDRUN_HEADER_CHECK_SDL2 veldrun_warnings)
endif()
